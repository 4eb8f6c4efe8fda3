// What a save stores reads back as the value the calculation used: for every
// real input the component file holds, a value at its lower bound and a
// value below the file's resolution are either refused by the field's range
// or survive save -> load. A value such as a buckling coefficient 4e-7 that
// the range accepts but the file writes as 0.000000 (read back as "default
// 1.0") is the fault this catches.
#include "../../fuzz/component_oracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace kv {
namespace {

const NadStore& Installed_Store() {
  static const NadStore nad = kv_oracle::Prepared_Nad_Store(std::string(KV_SOURCE_DIR) + "/data");
  return nad;
}

struct NumericField {
  std::string name;
  double* value;
  const ValueRange* range;
};

void Add_Extent(std::vector<NumericField>& out, const std::string& at, double& x1, double& z1, double& x2,
                double& z2) {
  out.insert(out.end(), {{at + " x1", &x1, &kRangeCoordinate}, {at + " z1", &z1, &kRangeCoordinate},
                         {at + " x2", &x2, &kRangeCoordinate}, {at + " z2", &z2, &kRangeCoordinate}});
}

// The members, and the segments and fields the file stores.
void Add_Members(std::vector<NumericField>& out, RoofSystem& r) {
  for (std::size_t i = 0; i < r.members.size(); ++i) {
    Member& m = r.members[i];
    const std::string at = "member " + std::to_string(i);
    Add_Extent(out, at, m.x1, m.z1, m.x2, m.z2);
    out.insert(out.end(), {{at + " length", &m.length, &kRangeLength}, {at + " overhang", &m.overhang, &kRangeOverhang},
                           {at + " h", &m.h, &kRangeSection}, {at + " b", &m.b, &kRangeSection}});
    for (int s = 0; s < m.segment_count; ++s) {
      Segment& seg = m.segments[static_cast<std::size_t>(s)];
      Add_Extent(out, at + " segment " + std::to_string(s), seg.x1, seg.z1, seg.x2, seg.z2);
      for (int k = 0; k < seg.field_count; ++k) {
        Field& f = seg.fields[static_cast<std::size_t>(k)];
        const std::string fat = at + " field " + std::to_string(k);
        out.insert(out.end(), {{fat + " notch", &f.notch_depth, &kRangeNotchDepth},
                               {fat + " beta", &f.buckling_coefficient, &kRangeBucklingCoefficient},
                               {fat + " l_ef", &f.effective_length, &kRangeEffectiveLength},
                               {fat + " kc", &f.kc, &kRangeBucklingFactor},
                               {fat + " ref length", &f.ref_length, &kRangeRefLength}});
      }
    }
  }
}

void Add_Loads(std::vector<NumericField>& out, RoofSystem& r) {
  DeadLoadInput& d = r.dead_loads;
  out.push_back({"unit weight", &d.unit_weight, &kRangeUnitWeight});
  auto group = [&](LayerGroup& g, const std::string& at) {
    for (std::size_t i = 0; i < g.layers.size(); ++i)
      out.push_back({at + " layer " + std::to_string(i), &g.layers[i].value, &kRangeSurfaceLoad});
  };
  group(d.skin, "skin");
  for (std::size_t i = 0; i < d.lining.size(); ++i) group(d.lining[i], "lining " + std::to_string(i));
  LiveLoadInput& l = r.live_loads;
  out.insert(out.end(), {{"man load", &l.man_load, &kRangePointLoad},
                         {"collar free start", &l.collar_free_start, &kRangeLength},
                         {"collar free end", &l.collar_free_end, &kRangeLength},
                         {"collar live load", &l.collar_live_load, &kRangeSurfaceLoad}});
  WindInput& w = r.wind;
  out.insert(out.end(), {{"qb", &w.qb, &kRangeVelocityPressure}, {"altitude factor", &w.altitude_factor, &kRangeWindFactor},
                         {"qb eff", &w.qb_eff, &kRangeVelocityPressure}, {"building h", &w.h, &kRangeBuildingSize},
                         {"building width", &w.width, &kRangeBuildingSize},
                         {"building length", &w.length, &kRangeBuildingSize}, {"qh", &w.qh, &kRangeVelocityPressure}});
  out.push_back({"sk", &r.snow.sk, &kRangeSnowLoad});
}

void Add_Factors(std::vector<NumericField>& out, ActionTable& t, CheckSettings& c) {
  for (std::size_t i = 0; i < t.action.size(); ++i) {
    Action& a = t.action[i];
    const std::string at = "action " + std::to_string(i);
    for (double* v : {&a.gamma_sup, &a.gamma_inf, &a.acc_gamma_sup, &a.acc_gamma_inf, &a.fire_gamma_sup, &a.fire_gamma_inf})
      out.push_back({at + " gamma", v, &kRangePartialFactor});
    for (double* v : {&a.psi_dom, &a.psi_sub, &a.acc_psi_dom, &a.acc_psi_sub, &a.sls_psi0, &a.sls_psi2, &a.fire_psi_dom,
                      &a.fire_psi_sub})
      out.push_back({at + " psi", v, &kRangeCombinationFactor});
    out.push_back({at + " k_mod", &a.k_mod, &kRangeKmod});
  }
  out.insert(out.end(), {{"gamma_M", &c.gamma_m, &kRangeGammaM}, {"k_def", &c.kdef, &kRangeKdef},
                         {"fire duration", &c.fire_duration, &kRangeFireDuration},
                         {"charring depth", &c.charring_depth, &kRangeCharringDepth}});
  for (double* v : {&c.limit_inst, &c.limit_inst_cantilever, &c.limit_fin, &c.limit_fin_cantilever, &c.limit_net_fin,
                    &c.limit_net_fin_cantilever})
    out.push_back({"deflection limit", v, &kRangeDeflectionDivisor});
}

// Every real of the component file, in one fixed order for a given roof.
std::vector<NumericField> Numeric_Fields(ProgramState& s) {
  RoofSystem& r = s.roof;
  std::vector<NumericField> out = {
      {"span left", &r.span_left, &kRangeSpan}, {"span right", &r.span_right, &kRangeSpan},
      {"pitch left", &r.pitch_left, &kRangePitch}, {"pitch right", &r.pitch_right, &kRangePitch},
      {"collar depth", &r.collar_depth, &kRangeCollarDepth}, {"overhang left", &r.overhang_left, &kRangeOverhang},
      {"overhang right", &r.overhang_right, &kRangeOverhang}, {"spacing", &r.rafter_spacing, &kRangeSpacing},
      {"end notch", &r.end_notch_depth, &kRangeNotchDepth}, {"altitude", &r.site_altitude, &kRangeAltitude},
      {"overhang ref left", &r.overhang_ref_length_left, &kRangeRefLength},
      {"overhang ref right", &r.overhang_ref_length_right, &kRangeRefLength}};
  Add_Members(out, r);
  Add_Loads(out, r);
  Add_Factors(out, s.actions, s.checks);
  std::map<std::string, int> seen;  // names made unique: "action 0 gamma 2"
  for (NumericField& f : out) f.name += " " + std::to_string(seen[f.name]++);
  return out;
}

// The field called `name` in `s`; nullptr when the roof stores no such
// field (a probe that removed a member takes its fields with it).
const double* Field_Named(ProgramState& s, const std::string& name) {
  for (const NumericField& f : Numeric_Fields(s))
    if (f.name == name) return f.value;
  return nullptr;
}

// The stored inputs of `s` as a state, so that their fields can be listed.
ProgramState Stored_State(ProgramState& s) {
  const InputsAsShown stored = Inputs_To_Store(s);
  ProgramState t = s;
  t.roof = stored.roof;
  t.actions = stored.actions;
  t.checks = stored.checks;
  return t;
}

TEST(SavedValue, EveryRealAtItsLowerBoundOrBelowTheResolutionIsRefusedOrReadsBack) {
  ProgramState fresh;
  kv_oracle::Fresh_State(fresh, Installed_Store());
  ProgramState base = Stored_State(fresh);  // the default roof as its file holds it
  const std::vector<NumericField> fields = Numeric_Fields(base);
  ASSERT_GT(fields.size(), 100u);
  std::size_t checked = 0;
  for (const NumericField& listed : fields) {
    for (const double probe : {listed.range->min, 4e-7}) {
      ProgramState s = base;
      *Numeric_Fields(s)[static_cast<std::size_t>(&listed - fields.data())].value = probe;
      ProgramState stored = Stored_State(s);
      ProgramState back;
      kv_oracle::Fresh_State(back, Installed_Store());
      const SectionFile file = kv_oracle::Load_Text(back, kv_oracle::Save_Text(s));
      const double* saved = Field_Named(stored, listed.name);
      const double* read = Field_Named(back, listed.name);
      if (saved == nullptr) continue;  // counted below: the probe removed the field from the roof
      ASSERT_NE(read, nullptr) << listed.name << ": stored, but not read back";
      ++checked;
      // The file keeps six (factors: two) decimals: a value reads back
      // within half of that, and never as 0 when it was not (4e-7 written
      // as 0.000000), while its range calls it valid.
      const double half_step = 0.5 * listed.range->resolution * (1 + 1e-9);
      const bool survives = std::fabs(*read - *saved) <= half_step && (*read == 0) == (*saved == 0);
      EXPECT_TRUE(!In_Range(*saved, *listed.range) || survives)
          << listed.name << ": " << probe << " stored as " << *saved << ", read back as " << *read;
      EXPECT_TRUE(file.damage.empty() || !In_Range(*saved, *listed.range))
          << listed.name << ": " << *saved << " reads as damaged: " << Describe_Damage(file.damage).front();
    }
  }
  // Only the probes that make a member vanish (a span of 0) leave fields
  // unstored.
  EXPECT_GT(checked, fields.size() * 2 * 9 / 10);
}

// The figures: 4e-7 is refused, the smallest coefficient the sheet
// offers (0.01) and the default marker 0 read back.
TEST(SavedValue, BucklingCoefficientKeepsWhatTheFileCanHold) {
  EXPECT_FALSE(In_Range(4e-7, kRangeBucklingCoefficient));
  EXPECT_FALSE(In_Range(1e-6, kRangeBucklingCoefficient));
  EXPECT_TRUE(In_Range(0.01, kRangeBucklingCoefficient));
  EXPECT_TRUE(In_Range(0.0, kRangeBucklingCoefficient));
  EXPECT_FALSE(In_Range(4e-7, kRangeSurfaceLoad));
  EXPECT_FALSE(In_Range(0.004, kRangeCombinationFactor));
  EXPECT_TRUE(In_Range(0.0, kRangeSurfaceLoad));
}

}  // namespace
}  // namespace kv
