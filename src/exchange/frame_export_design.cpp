// Frame export: the design data of every element ("TESK_MAT", "BEAM_BEM",
// "#STBBEM_OPT2005"), the element loads and the check definitions (see
// frame_export.h). The fixed numbers are what the target programs read.
#include <cmath>

#include "design/material.h"
#include "exchange/frame_export.h"
#include "host/out_printf.h"

namespace kv {
namespace {

// Degrees to radians (pi / 180). std::cos takes radians, so Loads_Of multiplies the roof pitch by
// this first; a pitch of 30 becomes 0.5236.
constexpr double kDegree = 0.017453292519943295;

// What the design blocks need of one element.
struct ElementDesign {
  Field field;              // its field, or the substitute of an overhang
  double h = 0, b = 0;      // cross-section [cm]
  int fire_exposure = 0;
  int notch_start = 0, notch_end = 0;  // 3 with a notch, else 0
  double depth_start = 0, depth_end = 0;  // notch depths [cm]
};

// Finds the field that belongs to element e by asking Field_Element_Index for each field slot of
// the roof, then adds the cross-section of the element's member and the notch depths of its two
// end nodes. e must be a valid index into work.elements.
ElementDesign Design_Of(const FrameExport& in, int e) {
  const WorkingData& w = in.work;
  const FrameElement& el = w.elements[static_cast<std::size_t>(e)];
  ElementDesign d;
  bool found = false;
  // The loops run over the array limits, not the counts in use. A slot without an element has a
  // negative index, so it cannot match e. The flag is tested in each loop header because one hit
  // has to end all three.
  for (int m = 0; m < N_MEMBERS && !found; ++m)
    for (int s = 0; s < N_SEGMENTS && !found; ++s)
      for (int k = 0; k < N_FIELDS && !found; ++k)
        if (Field_Element_Index(w, m, s, k) == e) {
          d.field = in.roof.members[static_cast<std::size_t>(m)].segments[static_cast<std::size_t>(s)]
                        .fields[static_cast<std::size_t>(k)];
          found = true;
        }
  // No slot matched, so the element has no field of its own. Its record still needs a value in
  // each position, so the overhang settings of the roof and the checks fill a default field. An
  // element that is not the left overhang is taken as the right one.
  if (!found) {  // an overhang: the substitute field
    const bool left = e == w.left_overhang;
    d.field = Field{};
    d.field.ref_length_auto = left ? in.checks.ref_length_standard_1 : in.checks.ref_length_standard_2;
    d.field.deflection_check = left ? in.roof.overhang_check_left : in.roof.overhang_check_right;
    // The records print these three values, so they are set to 1.0 explicitly instead of keeping
    // the defaults of Field.
    d.field.buckling_coefficient = d.field.effective_length = d.field.kc = 1.0;
    d.field.ref_length = left ? in.roof.overhang_ref_length_left : in.roof.overhang_ref_length_right;
  }
  const Member& m = in.roof.members[static_cast<std::size_t>(el.member_type)];
  d.h = m.h;
  d.b = m.b;
  // Members of type 2 are written with exposure 0, whatever the fire setting says; the other types
  // take the setting unchanged.
  d.fire_exposure = el.member_type == 2 ? 0 : in.checks.fire_exposure;
  d.depth_start = w.nodes[static_cast<std::size_t>(el.node_start)].notch_depth;
  d.depth_end = w.nodes[static_cast<std::size_t>(el.node_end)].notch_depth;
  // The code depends on the depth alone: a depth of 2.5 gives 3, a depth of 0 gives 0. Code and
  // depth therefore cannot contradict each other in the file.
  d.notch_start = d.depth_start > 0 ? 3 : 0;
  d.notch_end = d.depth_end > 0 ? 3 : 0;
  return d;
}

// Material values in N/mm2.
struct MaterialValues {
  StrengthValues f;
  StiffnessValues e;
};

// Looks up strengths and stiffnesses for the roof's standard, family and grade, then scales the
// eight listed values from kN/m2 to N/mm2, so 24000 becomes 24. A value added to the output later
// must also join that list, or it is written 1000 times too large.
MaterialValues Material_Of(const FrameExport& in) {
  MaterialValues v;
  const RoofSystem& r = in.roof;
  // The export runs on valid results only, so the material is in the tables;
  // values that were not found stay 0.
  static_cast<void>(
      Get_Strength_Values(r.design_standard, r.material_family, r.grade, in.crack_rule, v.f));
  static_cast<void>(Get_Stiffness_Values(r.design_standard, r.material_family, r.grade, v.e));
  for (double* x : {&v.f.fm_k, &v.f.ft0_k, &v.f.fc0_k, &v.f.fv_k, &v.e.e0_mean, &v.e.g_mean,
                    &v.e.e0_05, &v.e.g_05})
    *x *= 0.001;
  return v;
}

// One digit for both ends: 1 for a hinge at the start, 2 at the end, 3 for both, 0 for none.
int Hinge_Code(const FrameElement& el) {
  return el.hinge_start && el.hinge_end ? 3 : el.hinge_start ? 1 : el.hinge_end ? 2 : 0;
}

// The design record; `notched` is variant A.
void Write_Design_Record(std::string& out, const FrameExport& in, const FrameElement& el,
                         const ElementDesign& d, const MaterialValues& v, double section,
                         bool notched) {
  const RoofSystem& r = in.roof;
  const CheckSettings& c = in.checks;
  // These two flags come from the element's own values: a ref_length or kc of zero switches the
  // matching entry off. They are ints because they are printed with %d.
  const int ref = el.ref_length > 0, buckling = el.kc > 0;
  // The first five calls build a single line of 22 integers (four times five, then two). Only the
  // last of them ends the line, so a value added or dropped here shifts the position of those
  // after it.
  Out_Printf(out, " %d %d %d %d %d", 1, Enum_Int(r.material_family), r.grade, 1, 1);
  Out_Printf(out, " %d %d %d %d %d", 0, 1, buckling, 1, 0);
  Out_Printf(out, " %d %d %d %d %d", 1, el.free_end, ref, el.free_end, ref);
  Out_Printf(out, " %d %d %d %d %d", 0, 1, d.fire_exposure, c.charring_standard, r.beech);
  // The unnotched variant has to suppress the notch in three places: these two codes, the start
  // depth further down and the end depth in the last line. They must change together, or the
  // record would name a notch without a depth.
  Out_Printf(out, " %d %d\n", notched ? d.notch_start : 0, notched ? d.notch_end : 0);
  Out_Printf(out, " %f %f %f %f %f %f\n", section, v.e.e0_mean, v.e.e0_05, v.e.g_mean, v.e.g_05,
             v.f.fm_k);
  // kc is the element's value here, while Write_Tesk_Mat_Element prints the one of the field. The
  // 1.0 that Design_Of gives an overhang field therefore does not reach this line.
  Out_Printf(out, " %f %f %f %f %f %f\n", v.f.ft0_k, v.f.fc0_k, v.f.fv_k, 1.0, el.kc,
             d.field.effective_length);
  Out_Printf(out, " %f %f %f %f %f %f\n", 1.0, 1.0, 1.0, d.field.ref_length, 1.0, 0.0);
  Out_Printf(out, " %f %f %f %f 1 %d %f 1\n", 0.0, c.fire_duration, c.charring_depth,
             notched ? d.depth_start : 0.0, 0, 0.0);
  // The element length is written twice, filling two separate positions.
  Out_Printf(out, " %d %d 1 %f %f %f %f\n", d.field.ref_length_auto, 1,
             d.field.buckling_coefficient, 1.0, el.length, el.length);
  // Both branches write the same five positions. Without the notch the line reads 1 1 1 0.000000
  // 0, so the line count of the record does not depend on the variant.
  if (notched)
    Out_Printf(out, " 1 1 1 %f 0\n", d.depth_end);
  else
    Out_Printf(out, " %d %d 1 %f 0\n", 1, 1, 0.0);
}

// The fixed 44-line block; `beam_bem` picks the "BEAM_BEM" column, else
// "#STBBEM_OPT2005" (lines marked for one column only are skipped).
void Write_Fixed_Block(std::string& out, bool beam_bem) {
  struct Row {
    const char* stbbem;  // nullptr: not in this block
    const char* beam;    // nullptr: the same as stbbem
  };
  // The row order is the line order in the file. Four of the 44 rows exist for BEAM_BEM only, so
  // that block has 44 lines and the other one 40. A row with two texts has the same place in both
  // blocks but different values, such as 195 against 175 in the second number.
  static constexpr Row kRows[] = {
      {nullptr, "1 47"},
      {"1 1 0 1 2 2 1 1 0 1 0 1 0 1 1", nullptr},
      {"1 0 8 2 2 1 1 0 1 1 1 -1 0", nullptr},
      {"2 2 28 0 0 0 2 0 1", nullptr},
      {"8 2 2 1 1 0 1 1 1 0", nullptr},
      {"2 28 0 0 0 2 0 1", nullptr},
      {"18 2 2 1 1 0 1 0", nullptr},
      {"2 0 0 2 0", nullptr},
      {"1 1 1 1", nullptr},
      {"0 0", nullptr},
      {"0 0 0 0 0 0 0", nullptr},
      {"0 0 1 1 1 1", "0 0 0 0 1 1"},
      {"0 90 0 10 0", nullptr},
      {"0 90 0 10 0", nullptr},
      {"15 15 0 0", nullptr},
      {"1 1 0 0", nullptr},
      {"0 0 0 0", nullptr},
      {"0 2 2", nullptr},
      {"0 1 1 0 1 1", nullptr},
      {nullptr, "0 0 0 0 0"},
      {nullptr, "0 0 0 0"},
      {"0", nullptr},
      {"5.000000 5.000000 5.000000 5.000000 0.200000 0.000000 0.000000 0.000000 0.000000 "
       "0.000000 0.000000",
       "5.000000 5.000000 5.000000 5.000000 0.200000 0.000000 0.000000 0.000000 0.000000 "
       "0.000000 0.000000 0.000000"},
      {"0.000000 0.000000 0.000000 0.000000 16.000000 16.000000 16.000000 16.000000 0.250000 "
       "180.000000",
       nullptr},
      {"2200.000000 195.000000 -12.000000 400.000000 0.300000 16.000000 16.000000 16.000000 "
       "16.000000",
       "2200.000000 175.000000 -12.000000 400.000000 0.300000 16.000000 16.000000 16.000000 "
       "16.000000"},
      {"20.000000 0.850000 -2.000000 -3.500000 2.000000 500.000000 525.000000 25.000000 "
       "200000.000000 500.000000 525.000000 25.000000 200000.000000",
       nullptr},
      {"1.000000 1.000000 0.000000 8.000000 24913.832247 90.000000", nullptr},
      {"2200.000000 162.500000 -12.000000 400.000000 0.300000 16.000000 16.000000 16.000000 "
       "16.000000",
       nullptr},
      {"20.000000 1.000000 -2.000000 -3.500000 2.000000 500.000000 525.000000 25.000000 "
       "200000.000000 500.000000 525.000000 25.000000 200000.000000",
       nullptr},
      {"1.000000 0.000000 8.000000 29961.951055 90.000000", nullptr},
      {"0.300000 16.000000 16.000000 16.000000 16.000000", nullptr},
      {"18.800000 -2.000000 -3.500000 2.000000 550.000000 550.000000 20.000000 200000.000000 "
       "550.000000 550.000000 20.000000 200000.000000",
       nullptr},
      {"1.000000 0.000000 8.000000 29000.000000 90.000000", nullptr},
      {"0.000000 0.000000 0.000000 1.000000 2.000000 0.700000", nullptr},
      {"0.000000 0.000000 0.000000 1.000000 1.000000 1.000000", nullptr},
      {"3.000000 2.500000 -0.460000 2.500000 -0.460000", "3.000000 2.500000 0.000000 2.500000 0.000000"},
      {"119.000000 99.000000", nullptr},
      {"2.210419 2.210419 2.200000", nullptr},
      {"0.300000 0.300000 0.300000", nullptr},
      {"1.500000 3.000000 300.000000 400.000000", nullptr},
      {"1.500000 0.000000 300.000000 400.000000", "1.500000 3.000000 300.000000 400.000000"},
      {"0.000000 0.000000 0.600000 0.600000", nullptr},
      {"500.000000 500.000000 4.200000 4.200000", nullptr},
      {nullptr, "3.000000 3.000000 400.000000 400.000000"},
  };
  for (const Row& row : kRows) {
    // BEAM_BEM prefers its own text and falls back to the shared one. The first row thus gives "1
    // 47" in BEAM_BEM and null, hence no line, in #STBBEM_OPT2005.
    const char* line = beam_bem ? (row.beam ? row.beam : row.stbbem) : row.stbbem;
    if (!line) continue;
    Out_Text(out, line);
    Out_Text(out, "\n");
  }
}

// Writes the timber data of one element in three parts: general and section lines, the design
// lines with their switches, and last the common design record. Lengths of the cross-section stay
// in cm, material values are those scaled by Material_Of.
void Write_Tesk_Mat_Element(std::string& out, const FrameExport& in, int e,
                            const MaterialValues& v) {
  const RoofSystem& r = in.roof;
  const CheckSettings& c = in.checks;
  const FrameElement& el = in.work.elements[static_cast<std::size_t>(e)];
  const ElementDesign d = Design_Of(in, e);
  const double h = d.h, b = d.b;
  // Slender sections get 1.0, the others 0.7. With b = 8 the limit is h = 32, so h = 24 gives 0.7
  // and h = 40 gives 1.0.
  const double section = h > 4 * b ? 1.0 : 0.7;
  // Elements are numbered from 1 in the file and from 0 in the record, hence e + 1.
  Out_Printf(out, "8 %d 0 1 %d 1 0 8 0 0 0 0 1 1 0 68 «IPE300          »\n", e + 1, r.grade);
  Out_Printf(out, "1600.0 1.0 %f %f 0.5 30.000000 15.000000 0.710000 1.070000 0.000000\n",
             v.e.e0_mean, v.e.g_mean);
  // The section line is written twice with the same values: h, b, area, second moment of area,
  // section modulus (two times) and half the height. For b = 8 and h = 20 these are 160, 5333.33,
  // 533.33 and 10.
  for (int i = 0; i < 2; ++i)
    Out_Printf(out, "%f %f 40.0 1.0 1.0 1.0 15.0 15.0 15.0 %f %f %f %f 0.000 %f\n", h, b, h * b,
               b * h * h * h / 12, b * h * h / 6, b * h * h / 6, h / 2);
  Out_Printf(out, "%d 0 0 3 509 1.000 0.000 0.000 0.000 %f %f 1.000 1.000\n", Hinge_Code(el), h, h);
  // A check is switched on only if the setting asks for it and the element has the value it needs:
  // kc for stability, a reference length for the two deflection checks. An element without that
  // value is written with 0 although the setting is on.
  const int stability = c.stability_check && el.kc > 0;
  const int defl1 = c.sls_check_1 && el.ref_length > 0, defl2 = c.sls_check_2 && el.ref_length > 0;
  // The free_end flag stands before each of the two deflection flags, and the material family
  // appears twice. The arguments have to stay in step with the 14 placeholders.
  Out_Printf(out, "2 %d  1 %d %d 1 1 0 1 %d 1 0 1 %d %d %d %d 0 %d %d %d %d %d %d\n",
             Enum_Int(r.material_family), Enum_Int(r.material_family), r.grade, stability, el.free_end, defl1,
             el.free_end, defl2, c.fire_check, d.fire_exposure, c.charring_standard, r.beech,
             d.notch_start, d.notch_end);
  Out_Printf(out, " %f %f %f %f %f %f\n", section, v.e.e0_mean, v.e.e0_05, v.e.g_mean, v.e.g_05,
             v.f.fm_k);
  Out_Printf(out, " %f %f %f %f %f %f\n", v.f.ft0_k, v.f.fc0_k, v.f.fv_k,
             d.field.effective_length, d.field.kc, el.length);
  Out_Printf(out, " 1.000000 5.000000 1.000000 %f 6.000000 0.0\n", el.ref_length);
  Out_Printf(out, " 0.0 %f %f %f 1 0 0.0 1\n", c.fire_duration, c.charring_depth, d.depth_start);
  // The first number tells whether the reference length equals the element length, with a
  // tolerance of 0.001 m because both are computed values. A length of 4.200 against 4.2004 gives
  // 1, against 4.250 gives 0.
  Out_Printf(out, " %d 1 1 %f 1.0 %f %f\n", std::fabs(el.length - el.ref_length) < 0.001 ? 1 : 0,
             d.field.buckling_coefficient, el.length, el.length);
  Out_Printf(out, " 1 1 1 %f 0\n", d.depth_end);
  // The closing record is the unnotched variant; the notch codes and depths of this element are
  // already in the lines above.
  Write_Design_Record(out, in, el, d, v, section, false);
}

// A load as the target sees it: snow per horizontal projection.
struct ExportLoad {
  // Points into in.work and owns nothing, so an ExportLoad must not outlive the calculation record
  // or a change to its load lists.
  const ElementLoad* load;
  int element;  // index
  int number;   // load-case number
  bool snow;
  // Start and end value after the conversion in Loads_Of. For distributed snow they differ from
  // load->qa and load->qe, so the writers print these.
  double qa, qe;
};

// Collects the loads of one element in their stored order, with load-case number and snow flag
// resolved. Both target writers start from this list, so filter and conversion apply equally to
// them.
std::vector<ExportLoad> Loads_Of(const FrameExport& in, int element) {
  std::vector<ExportLoad> out;
  const FrameElement& el = in.work.elements[static_cast<std::size_t>(element)];
  const double pitch = el.member_type == 0 ? in.roof.pitch_left : in.roof.pitch_right;
  for (const ElementLoad& l : el.loads) {
    // Loads that point to no existing load case are dropped here. Self_Weight indexes the load
    // cases without a check of its own and relies on this.
    if (l.load_case < 0 || l.load_case >= static_cast<int>(in.work.load_cases.size())) continue;
    const LoadCase& lc = in.work.load_cases[static_cast<std::size_t>(l.load_case)];
    const bool snow = lc.action == ACTION_S;
    // Distributed snow is divided by the cosine of the pitch to refer it to the horizontal
    // projection: 0.75 at 30 degrees becomes 0.866. Point loads and other actions keep their
    // value. The pitch must stay below 90 degrees, where the cosine reaches zero.
    const double f = snow && l.kind == LOAD_DISTRIBUTED ? 1.0 / std::cos(pitch * kDegree) : 1.0;
    out.push_back({&l, element, lc.number, snow, l.qa * f, l.qe * f});
  }
  return out;
}

bool Self_Weight(const FrameExport& in, const ElementLoad& l) {
  return Is_Self_Weight_Case(in.work.load_cases[static_cast<std::size_t>(l.load_case)]);
}

// The number of snow load cases is also the offset of the special-snow copies: with three snow
// cases, the copy of case 4 is written as case 7.
int Snow_Cases(const FrameExport& in) { return in.actions.action[ACTION_S].load_case_count; }

// Writes point loads, distributed loads and self-weight as three lists. Each list is preceded by
// its length, so the entries are counted first, and the conditions of the count must match those
// of the loops that write.
void Write_Rimo_Loads(std::string& out, const FrameExport& in) {
  const int ne = static_cast<int>(in.work.elements.size());
  const bool special = Export_Special_Snow(in);
  std::vector<ExportLoad> all;
  for (int e = 0; e < ne; ++e)
    for (const ExportLoad& x : Loads_Of(in, e)) all.push_back(x);
  // With special snow exported, a snow load is written twice, once under its own number and once
  // under the shifted one, so it counts double.
  auto copies = [&](const ExportLoad& x) { return special && x.snow ? 2 : 1; };
  int points = 0, lines = 0, self = 0;
  for (const ExportLoad& x : all) {
    // Self-weight is tested first, so it enters neither of the other lists. Of its loads only the
    // distributed ones count, as in the loop that writes them.
    if (Self_Weight(in, *x.load)) self += x.load->kind == LOAD_DISTRIBUTED;
    else if (x.load->kind == LOAD_POINT) points += copies(x);
    else lines += copies(x);
  }
  Out_Printf(out, "\nLOADPICTURES\n 0\n %d\n", points);
  for (int pass = 0; pass < (special ? 2 : 1); ++pass)
    for (const ExportLoad& x : all) {
      // The second pass repeats the snow loads only. The other conditions mirror the count of
      // points above.
      if (Self_Weight(in, *x.load) || x.load->kind != LOAD_POINT || (pass == 1 && !x.snow)) continue;
      Out_Printf(out, " %5d %d 0 %f", x.number + (pass ? Snow_Cases(in) : 0), x.element + 1,
                 x.load->a);
      Out_Printf(out, " 0.0 0.0 %f 0.0 0.0 0.0\n", x.qa);
    }
  Out_Printf(out, " %d\n", lines);
  for (int pass = 0; pass < (special ? 2 : 1); ++pass)
    for (const ExportLoad& x : all) {
      const ElementLoad& l = *x.load;
      if (Self_Weight(in, l) || l.kind != LOAD_DISTRIBUTED || (pass == 1 && !x.snow)) continue;
      // Snow is tested before the stored direction because its values now refer to the horizontal
      // projection and need the code for that: 1 for snow, 0 for vertical, 2 for the rest.
      const int direction = x.snow ? 1 : l.direction == DIRECTION_VERTICAL ? 0 : 2;
      const bool whole = l.a == 0 && l.e == 0;
      const bool uniform = std::fabs(l.qe - l.qa) < 0.0001;
      // The shape combines extent and course: 0 and 1 for a load over the whole element, 4 and 5
      // for a part of it, the higher number when start and end value differ. A uniform load with a
      // = 1.2 gives 4.
      const int shape = whole ? (uniform ? 0 : 1) : (uniform ? 4 : 5);
      Out_Printf(out, " %5d %d %d %d  1 0 1  %f 0.0 %f  ", x.number + (pass ? Snow_Cases(in) : 0),
                 x.element + 1, direction, shape, l.a, l.e);
      Out_Printf(out, " 0.0 0.0 %f 0.0    0.0 0.0 %f 0.0\n", x.qa, x.qe);
    }
  // Self-weight entries carry the unit weight instead of a load value, because the target computes
  // the load itself.
  Out_Printf(out, " 0\n 0\n %d\n", self);
  for (const ExportLoad& x : all)
    if (Self_Weight(in, *x.load) && x.load->kind == LOAD_DISTRIBUTED)
      Out_Printf(out, " %5d %d %f\n", 1, x.element + 1, in.roof.dead_loads.unit_weight);
}

// Writes one load in the TESK form, whose shape and direction codes differ from those in
// Write_Rimo_Loads. The element length is needed because this form also states the distance to the
// far end or the loaded length.
void Write_Tesk_Load_Line(std::string& out, const ExportLoad& x, double length) {
  const ElementLoad& l = *x.load;
  if (l.kind == LOAD_POINT) {
    Out_Printf(out, "  11 1 3 %f 0.0 %f %f %f\n", x.qa, l.a, length, length - l.a);
    return;
  }
  const int direction = x.snow ? 2 : l.direction == DIRECTION_VERTICAL ? 1 : 3;
  // Base 1 for the full length or 5 for a part, plus 3 when the values differ: the results are 1,
  // 4, 5 and 8.
  const int shape = (l.a <= 0 && l.e <= 0 ? 1 : 5) + (std::fabs(x.qa - x.qe) > 0.001 ? 3 : 0);
  // The middle length is what remains between the two distances: 5.0 long with a = 1.0 and e = 0.5
  // leaves 3.5.
  Out_Printf(out, "  %d %d 3 %f %f %f %f %f\n", shape, direction, x.qa, x.qe, l.a,
             length - l.a - l.e, l.e);
}

// Groups the loads by load-case number and element, because this form has one header per pair
// followed by its load lines. The number of pairs has to be known before the first header is
// written.
void Write_Tesk_Loads(std::string& out, const FrameExport& in) {
  const WorkingData& w = in.work;
  const int ne = static_cast<int>(w.elements.size());
  const bool special = Export_Special_Snow(in);
  // The table is indexed by the load-case number itself, so it needs highest + 1 rows. Numbers
  // have to start at 1: the writing loop begins there, while the count below runs over the whole
  // table.
  int highest = 0;
  for (const LoadCase& lc : w.load_cases) highest = std::max(highest, lc.number);
  // Loads per (load-case number, element), in load-case then element order.
  std::vector<std::vector<std::vector<ExportLoad>>> by(static_cast<std::size_t>(highest + 1),
                                                       std::vector<std::vector<ExportLoad>>(
                                                           static_cast<std::size_t>(ne)));
  for (int e = 0; e < ne; ++e)
    for (const ExportLoad& x : Loads_Of(in, e))
      by[static_cast<std::size_t>(x.number)][static_cast<std::size_t>(e)].push_back(x);
  // Each non-empty cell is one pair, or two if it holds snow and the special snow is exported. The
  // first load of a cell stands for the rest, since they share one load-case number.
  int pairs = 0;
  for (const auto& row : by)
    for (const auto& cell : row)
      if (!cell.empty()) pairs += special && cell.front().snow ? 2 : 1;
  Out_Printf(out, "\nPOINT_LOADS 0\n\nTESKBEAM_LOADS 1\n %d\n", pairs);
  for (int pass = 0; pass < (special ? 2 : 1); ++pass)
    for (int L = 1; L <= highest; ++L)
      for (int e = 0; e < ne; ++e) {
        const auto& cell = by[static_cast<std::size_t>(L)][static_cast<std::size_t>(e)];
        // Must skip the same cells as the count above, or the announced number of pairs would not
        // match the headers.
        if (cell.empty() || (pass == 1 && !cell.front().snow)) continue;
        // A self-weight pair has a header with zero load lines and the unit weight; the target
        // computes the load from it. It still counts as a pair.
        if (Self_Weight(in, *cell.front().load)) {
          Out_Printf(out, "%d %d %d 1 0 1 1 %f 0.0 0.0 1.0 1.2\n", e + 1, 1, 0,
                     in.roof.dead_loads.unit_weight);
          continue;
        }
        // The third number announces how many load lines follow, one per load in the cell.
        Out_Printf(out, "%d %d %d 0 0 1 1 0.0 0.0 0.0 1.0 1.2\n", e + 1,
                   L + (pass ? Snow_Cases(in) : 0), static_cast<int>(cell.size()));
        for (const ExportLoad& x : cell)
          Write_Tesk_Load_Line(out, x, w.elements[static_cast<std::size_t>(e)].length);
      }
}

}  // namespace

// Writes two sections, each with one entry per element in element order. The material is looked up
// once, as it is the same for the whole roof.
void Write_Export_Materials(std::string& out, const FrameExport& in) {
  const MaterialValues v = Material_Of(in);
  const int ne = static_cast<int>(in.work.elements.size());
  Out_Printf(out, "\nTESK_MAT %d\n", ne);
  for (int e = 0; e < ne; ++e) Write_Tesk_Mat_Element(out, in, e, v);
  Out_Printf(out, "\nBEAM_BEM %d\n", ne);
  for (int e = 0; e < ne; ++e) Write_Fixed_Block(out, true);
}

// Writes for each element its number, the fixed block, one option line and then the design record
// twice, first with the notches and then without them.
void Write_Export_Design_Options(std::string& out, const FrameExport& in) {
  const MaterialValues v = Material_Of(in);
  Out_Text(out, "\n#STBBEM_OPT2005\n");
  for (int e = 0; e < static_cast<int>(in.work.elements.size()); ++e) {
    const FrameElement& el = in.work.elements[static_cast<std::size_t>(e)];
    const ElementDesign d = Design_Of(in, e);
    // Tests the side ratio in both directions: 0.7 as long as neither side exceeds four times the
    // other, else 1.0. A section of 8 by 24 gives 0.7, one of 8 by 40 gives 1.0.
    const double section = 4 * d.b >= d.h && 4 * d.h >= d.b ? 0.7 : 1.0;
    Out_Printf(out, "%d 39\n", e + 1);
    Write_Fixed_Block(out, false);
    Out_Printf(out,
               " 4 1 1 1 1 5 15 3 115.00 115.00 70.00 150.00 130.00 130.00 80.00 160.00 3 1.00 %d\n",
               Enum_Int(in.roof.material_family));
    Write_Design_Record(out, in, el, d, v, section, true);
    Write_Design_Record(out, in, el, d, v, section, false);
  }
}

// A target other than EXPORT_RIMO gets the TESK form.
void Write_Export_Loads(std::string& out, const FrameExport& in, int target) {
  if (target == EXPORT_RIMO)
    Write_Rimo_Loads(out, in);
  else
    Write_Tesk_Loads(out, in);
}

}  // namespace kv
