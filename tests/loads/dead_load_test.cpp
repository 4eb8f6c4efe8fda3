// Dead loads: unit weight rule, the generated G load cases with their
// totals worked out by hand, and the "#EIGENGEWICHT" section.
#include <gtest/gtest.h>

#include <cmath>

#include "model/input_clamps.h"
#include "app/program_state.h"
#include "loads/load_pictures.h"
#include "analysis/frame_model.h"
#include "analysis/load_cases.h"
#include "loads/dead_load.h"
#include "model/dead_load_file.h"

namespace {

using namespace kv;

TEST(DeadLoad, UnitWeightFollowsTheMaterial) {
  struct Case { MaterialFamily family; int grade; double gamma; };
  // Softwood 5.0; hardwood D18/D24/D30 7.0, D35 8.0, D40 9.0, D50..D70 11.0;
  // glulam and the others 5.0.
  const Case cases[] = {{FAMILY_SOFTWOOD, 5, 5.0},  {FAMILY_HARDWOOD, 0, 7.0},   {FAMILY_HARDWOOD, 2, 7.0},
                        {FAMILY_HARDWOOD, 3, 8.0},  {FAMILY_HARDWOOD, 4, 9.0},   {FAMILY_HARDWOOD, 5, 11.0},
                        {FAMILY_HARDWOOD, 6, 11.0}, {FAMILY_HARDWOOD, 7, 11.0},  {FAMILY_GLULAM_DIN, 0, 5.0},
                        {FAMILY_STEICO, 5, 5.0}};
  for (const Case& c : cases) {
    DeadLoadInput d;
    d.unit_weight = 1.0;
    Update_Unit_Weight(d, c.family, c.grade);
    EXPECT_EQ(d.unit_weight, c.gamma) << Enum_Int(c.family) << "/" << c.grade;
  }
  DeadLoadInput d;
  Update_Unit_Weight(d, FAMILY_HARDWOOD, 3);
  d.unit_weight_auto = 0;
  Update_Unit_Weight(d, FAMILY_SOFTWOOD, 5);
  EXPECT_EQ(d.unit_weight, 8.0);  // manual keeps the last value
  d.unit_weight = 0.001;
  Update_Unit_Weight(d, FAMILY_SOFTWOOD, 5);
  EXPECT_EQ(d.unit_weight, 0.01);
}

struct Generated {
  ProgramState s;
  explicit Generated(RoofType roof_type) {
    Set_System_Defaults(s.roof);
    s.roof.roof_type = roof_type;
    Validate_System(s.roof);
  }
  void Run() {
    ASSERT_EQ(Build_Frame(s.roof, 11e6, s.calc.work, s.log), 1);
    Update_Load_Inputs(s.roof);
    ASSERT_TRUE(Create_Dead_Load_Pictures(s.roof, s.calc.work));
  }
  // Total vertical load of a load case: intensity x element length.
  double Total(int lc) const {
    double sum = 0;
    for (const FrameElement& el : s.calc.work.elements)
      for (const ElementLoad& l : el.loads)
        if (l.load_case == lc) sum += 0.5 * (l.qa + l.qe) * (el.length - l.a - l.e);
    return sum;
  }
};

TEST(DeadLoad, DefaultCollarRoofGetsFourCasesWithHandTotals) {
  Generated g(ROOF_COLLAR);
  g.Run();
  const WorkingData& w = g.s.calc.work;
  ASSERT_EQ(w.load_cases.size(), 4u);
  EXPECT_EQ(w.load_cases[0].name, "Eigengewicht");
  EXPECT_EQ(w.load_cases[0].description, "Eigengewicht der tragenden Konstruktion");
  EXPECT_EQ(w.load_cases[1].name, "Außenhaut");
  EXPECT_EQ(w.load_cases[2].name, "Innenausbau(1)");
  EXPECT_EQ(w.load_cases[3].name, "Innenausbau(2)");
  EXPECT_EQ(w.load_cases[3].description, "Eigengewicht des Innenausbaus");
  for (const LoadCase& lc : w.load_cases) EXPECT_EQ(lc.action, ACTION_G);
  // Rafter 4.9 m / cos 42.5 deg incl. overhang; collar beam 2 x 2.0 / tan 42.5.
  const double a = 42.5 * M_PI / 180, Lr = 4.9 / std::cos(a), Lc = 4.0 / std::tan(a);
  const double e = 0.7;
  EXPECT_NEAR(g.Total(0), 0.16 * 0.12 * 5.0 * (2 * Lr + Lc), 1e-9);
  EXPECT_NEAR(g.Total(1), (0.55 + 0.02 + 0.06) * e * 2 * Lr, 1e-9);
  EXPECT_NEAR(g.Total(2), (0.03 + 0.10) * e * (2 * Lr + Lc), 1e-9);  // every field and both overhangs
  EXPECT_NEAR(g.Total(3), 0.15 * e * Lc, 1e-9);                      // collar beam only
  EXPECT_NEAR(g.s.roof.dead_loads.skin.line_load, 0.63 * 0.7, 1e-12);
}

TEST(DeadLoad, SwitchedOnGroupsWithoutLoadMakeNoCase) {
  Generated g(ROOF_MONO_PITCH);
  for (Layer& l : g.s.roof.dead_loads.skin.layers) l.active = 0;
  g.s.roof.switches[SW_LINING_3] = 1;
  g.s.roof.switches[SW_LINING_2] = 1;  // lining 2 lies only on collar-beam fields
  for (Member& m : g.s.roof.members) {
    m.lining_on_overhang[2] = 0;
    for (Segment& seg : m.segments)
      for (Field& f : seg.fields) f.lining[2] = 0;
  }
  g.s.roof.dead_loads.lining[2].layers[0] = {1, "Gipskarton", 0.2};
  g.Run();
  const WorkingData& w = g.s.calc.work;
  ASSERT_EQ(w.load_cases.size(), 2u);
  EXPECT_EQ(w.load_cases[0].name, "Eigengewicht");
  EXPECT_EQ(w.load_cases[1].name, "Innenausbau(1)");
  // Mono-pitch: the one rafter, 4.9 m at 42.5 deg with both overhangs.
  EXPECT_NEAR(g.Total(0), 0.0192 * 5.0 * 4.9 / std::cos(42.5 * M_PI / 180), 1e-9);
}

TEST(DeadLoad, SectionRoundTripKeepsEveryValue) {
  DeadLoadInput d;
  d.unit_weight_auto = 0;
  d.unit_weight = 6.25;
  d.lining[2].layers[3] = {1, "Gipskarton 12,5 mm «doppelt»", 0.25};
  d.lining[2].load_sum = 0.25;
  std::string text;
  Write_Eigengewicht(text, d);
  EXPECT_NE(text.find("\n#EIGENGEWICHT\n 0 6.250000\n 1 0.550000 «Falzziegel nach DIN 456 einschl. Lattung"
                      "                »\n"),
            std::string::npos);
  SectionFile f{text};
  DeadLoadInput r;
  r.skin.layers[3].text = "stays";
  ASSERT_EQ(Read_Eigengewicht(f, r), 1);
  EXPECT_EQ(r.unit_weight_auto, 0);
  EXPECT_EQ(r.unit_weight, 6.25);
  EXPECT_EQ(r.skin.layers[2].text, "6 cm Faserdämmstoffe nach DIN 18 165");
  EXPECT_EQ(r.skin.layers[3].text, "");
  EXPECT_EQ(r.lining[2].layers[3].text, "Gipskarton 12,5 mm \"doppelt\"");
  EXPECT_EQ(r.lining[2].layers[3].value, 0.25);
  EXPECT_EQ(r.lining[2].load_sum, 0.25);
  EXPECT_EQ(r.lining[0].layers[1].value, 0.10);
}

TEST(DeadLoad, DamagedLayerTextsStayInTheirField) {
  // A text longer than 59 characters is cut; a missing closing guillemet
  // ends the text at the line end and the next line still reads.
  const std::string long_text(70, 'x');
  const std::string text =
      "#EIGENGEWICHT\n 1 5.0\n"
      " 1 0.5 «" + long_text + "»\n"
      " 1 0.25 «ohne Ende\n"
      " 0 0.0 «»\n 1 0.125 «vierte»\n 0.875 0.6125\n 0\n";
  SectionFile f{text};
  DeadLoadInput r;
  ASSERT_EQ(Read_Eigengewicht(f, r), 1);
  EXPECT_EQ(r.skin.layers[0].text, std::string(59, 'x'));
  EXPECT_EQ(r.skin.layers[1].text, "ohne Ende");
  EXPECT_EQ(r.skin.layers[1].value, 0.25);
  EXPECT_EQ(r.skin.layers[2].active, 0);
  EXPECT_EQ(r.skin.layers[3].text, "vierte");
  EXPECT_EQ(r.skin.load_sum, 0.875);
  EXPECT_EQ(r.skin.line_load, 0.6125);
  // A missing section leaves the input as it was.
  SectionFile none{"#SYSTEM\n"};
  DeadLoadInput keep;
  keep.unit_weight = 3.0;
  EXPECT_EQ(Read_Eigengewicht(none, keep), 0);
  EXPECT_EQ(keep.unit_weight, 3.0);
}

}  // namespace

// The largest layers the reader takes, 4 x 50 kN/m2 on a spacing of 10 m,
// give sums of 200 kN/m2 and 2000 kN/m: the save writes them and they read
// back undamaged.
TEST(DeadLoad, TheLargestLayersSaveSumsThatReadBack) {
  DeadLoadInput d;
  for (Layer& l : d.skin.layers) l = {1, "schwer", 50.0};
  Update_Layer_Sums(d, 10.0);
  ASSERT_DOUBLE_EQ(d.skin.load_sum, 200.0);
  std::string text;
  Write_Eigengewicht(text, d);
  SectionFile f{text};
  DeadLoadInput r;
  ASSERT_EQ(Read_Eigengewicht(f, r), 1);
  EXPECT_TRUE(f.damage.empty()) << f.damage.front().reason;
  EXPECT_DOUBLE_EQ(r.skin.load_sum, 200.0);
  EXPECT_DOUBLE_EQ(r.skin.line_load, 2000.0);
}
