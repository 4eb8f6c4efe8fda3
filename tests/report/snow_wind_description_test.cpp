// The snow and wind derivations print what the generators used: s_k from
// the snow-load zone and altitude, mu_1 from the pitch and the line loads
// e mu_1 s_k that the "Schnee voll" load case carries; q(h) from wind zone,
// terrain and height and the pressure coefficients c_pe of the duopitch
// table with their line loads c_pe q(h) e. Expected values are worked out
// here from the standards. Also the edge cases of the description blocks
// and that every picture a load chapter places exists in data/pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>

#include "model/input_clamps.h"
#include "load_chapter_fixture.h"
#include "report/load_case_roles.h"

namespace kv {
namespace {

using kv_test::CalculatedRoof;
using kv_test::Load_Resultant;

// The value of a graphic text at a position: the line starting with `prefix`
// (e.g. "  2 566 55 «"), read as a number up to the first blank or "»".
double Text_Value(const std::string& doc, const std::string& prefix) {
  const std::size_t p = doc.find("\n" + prefix);
  EXPECT_NE(p, std::string::npos) << prefix;
  if (p == std::string::npos) return NAN;
  return std::stod(doc.substr(p + 1 + prefix.size()));
}

// Characteristic ground snow load, DIN EN 1991-1-3/NA:2010-12, NDP 4.1(1):
// s_k = a + b ((A + 140) / 760)² with its lower bound; zones 1a and 2a are
// 1.25 times zones 1 and 2.
double Ground_Snow_Load_By_Hand(int zone, double A) {
  const double r = (A + 140.0) / 760.0;
  const double z1 = std::max(0.65, 0.19 + 0.91 * r * r);
  const double z2 = std::max(0.85, 0.25 + 1.91 * r * r);
  const double z3 = std::max(1.10, 0.31 + 2.91 * r * r);
  const double by_zone[5] = {z1, 1.25 * z1, z2, 1.25 * z2, z3};
  return by_zone[zone];
}

// Roof shape coefficient mu_1, EN 1991-1-3, Table 5.2.
double Mu1_By_Hand(double alpha) { return alpha <= 30 ? 0.8 : alpha >= 60 ? 0.0 : 0.8 * (60 - alpha) / 30; }

struct SnowCase {
  int zone;
  double altitude, pitch;
};

TEST(SnowDescription, PrintsGroundSnowLoadShapeCoefficientAndTheLineLoadsOfTheFullSnowCase) {
  const SnowCase cases[] = {{0, 60, 42.5}, {2, 400, 25}, {3, 520, 35}, {4, 300, 48}};
  for (const SnowCase& t : cases) {
    CalculatedRoof roof(ROOF_GABLE);
    roof.s.roof.snow.zone = t.zone;
    roof.s.roof.site_altitude = t.altitude;
    roof.s.roof.pitch_left = roof.s.roof.pitch_right = t.pitch;
    Validate_System(roof.s.roof);
    ASSERT_TRUE(roof.Calculate());
    const std::string doc = roof.Chapters({PO_ACTION_DESCRIPTION, PO_LOAD_CASE_DESCRIPTION});
    const double sk = Ground_Snow_Load_By_Hand(t.zone, t.altitude);
    const double mu1 = Mu1_By_Hand(t.pitch);
    const double e = roof.s.roof.rafter_spacing;
    char sk_text[64];
    std::snprintf(sk_text, sizeof sk_text, "  2 3.000000 1.400000 «%.2f kN/m²»", sk);
    EXPECT_NE(doc.find(sk_text), std::string::npos) << t.zone << " " << t.altitude << "\n" << sk_text;
    EXPECT_NEAR(Text_Value(doc, "  2 566 55 «"), mu1, 0.005);
    EXPECT_NEAR(Text_Value(doc, "  2 566 108 «"), mu1, 0.005);
    EXPECT_NEAR(Text_Value(doc, "  2 1110 55 «"), e * mu1 * sk, 0.005);
    // The printed line load per metre of plan, over the plan length of both
    // rafters, plus the printed overhang point loads, is the load of the
    // "Schnee voll" case in memory.
    const LoadCaseRoles roles = Find_Load_Case_Roles(roof.s.calc.work);
    const double plan = roof.s.calc.roof.members[0].dx + roof.s.calc.roof.members[1].dx;
    const double printed = Text_Value(doc, "  2 1110 55 «") * plan + Text_Value(doc, "  2 1110 201 «") +
                           Text_Value(doc, "  2 1110 253 «");
    EXPECT_NEAR(printed, Load_Resultant(roof.s.calc.work, roles.snow[SNOW_FULL]).z, 0.005 * plan + 0.01);
  }
}

// Peak velocity pressure, DIN EN 1991-1-4/NA, Table NA.B.3, inland
// ("Binnenland") for 7 m < z <= 50 m: q(z) = 1.7 q_b (z/10)^0.37; q_b of
// wind zone 2 is 0.39 kN/m² (Table NA.A.1).
double Peak_Pressure_Inland(double qb, double z) { return 1.7 * qb * std::pow(z / 10.0, 0.37); }

// c_pe,10 of a duopitch roof, EN 1991-1-4, Table 7.4a (theta = 0°), at 30°
// and 45°, linear between: {F, G, H, I, J} of the suction set, then the
// pressure set.
constexpr double kCpe30[2][5] = {{-0.5, -0.5, -0.2, -0.4, -0.5}, {0.7, 0.7, 0.4, 0.0, 0.0}};
constexpr double kCpe45[2][5] = {{0.0, 0.0, 0.0, -0.2, -0.3}, {0.7, 0.7, 0.6, 0.0, 0.0}};

TEST(WindDescription, PrintsVelocityPressureAndTheCoefficientsOfWindFromTheLeft) {
  CalculatedRoof roof(ROOF_GABLE);  // pitches 42.5°, h = 10.25 m, wind zone 2, inland
  ASSERT_TRUE(roof.Calculate());
  const RoofSystem& r = roof.s.calc.roof;
  ASSERT_EQ(r.wind.terrain, TERRAIN_INLAND);
  ASSERT_EQ(r.wind.wind_zone, 1);
  const std::string doc = roof.Chapters({PO_ACTION_DESCRIPTION, PO_LOAD_CASE_DESCRIPTION});
  const double qh = Peak_Pressure_Inland(0.39, r.wind.h);
  // "q(h):" stands 0.6 cm below the "d:" row (y = 3.4 with the site rows).
  EXPECT_NEAR(Text_Value(doc, "  2 2.300000 4.000000 «"), qh, 0.005);
  const double t = (r.pitch_left - 30.0) / 15.0;
  const double e = r.rafter_spacing;
  const std::size_t from_left = doc.find(" Wind von links\n");
  ASSERT_NE(from_left, std::string::npos);
  const std::string grid = doc.substr(from_left, doc.find("0\n\n", from_left) - from_left);
  for (int set = 0; set < 2; ++set)
    for (int k = 0; k < 5; ++k) {
      const double c = kCpe30[set][k] + t * (kCpe45[set][k] - kCpe30[set][k]);
      const int x = 201 + 142 * k;
      char prefix[40];
      std::snprintf(prefix, sizeof prefix, " 2 %d.0 %d.0 «", x, set == 0 ? 358 : 462);
      EXPECT_NEAR(Text_Value(grid, prefix), c, 0.005) << prefix;
      std::snprintf(prefix, sizeof prefix, " 2 %d.0 %d.0 «", x, set == 0 ? 410 : 514);
      EXPECT_NEAR(Text_Value(grid, prefix), c * qh * e, 0.006) << prefix;
    }
}

TEST(WindDescription, RoughnessLineAndRowPositions) {
  struct Case {
    int standard;
    int qh_auto;
    const char* annex;
    const char* roughness;  // "" none
    const char* h_row;
  };
  const Case cases[] = {
      {STANDARD_EUROCODE, 1, "Deutschland", "0 2 0\n \n Bodenrauhigkeitsprofil nach EC 1-1-4\\NA-DE:  Binnenland\n",
       "  7 4\n  2 0.100000 2.400000 «h:»\n"},
      {STANDARD_EUROCODE, 1, "EC-Standardparameter", "", "  7 4\n  2 0.100000 2.400000 «h:»\n"},
      {STANDARD_DIN, 1, "EC-Standardparameter", "0 2 0\n \n Bodenrauhigkeitsprofil nach DIN 1055-4:  Binnenland\n",
       "  7 4\n  2 0.100000 2.400000 «h:»\n"},
      {STANDARD_EUROCODE, 0, "Deutschland", "", "  7 4\n  2 0.100000 1.400000 «h:»\n"},
  };
  for (const Case& t : cases) {
    CalculatedRoof roof(ROOF_GABLE);
    roof.s.roof.design_standard = t.standard;
    roof.s.roof.wind.qh_auto = t.qh_auto;
    ASSERT_TRUE(roof.Calculate()) << roof.s.calc.failure;
    const std::string doc = roof.Chapters({PO_ACTION_DESCRIPTION}, t.annex);
    const std::size_t block = doc.find("#SHOWGRAFIC\n", doc.find("Einwirkung der Windlasten"));
    ASSERT_NE(block, std::string::npos);
    const std::string caption = std::string("#SHOWGRAFIC\n") + (*t.roughness ? t.roughness : "0 0 0\n") + "0 0 0\n-1\n";
    EXPECT_EQ(doc.substr(block, caption.size()), caption) << t.annex;
    EXPECT_NE(doc.find(t.h_row, block), std::string::npos) << t.annex;
    EXPECT_EQ(doc.find("Windzone:") != std::string::npos, t.qh_auto == 1);
  }
}

TEST(WindDescription, SixSubCasesOfAGableRoofWrapIntoASecondRow) {
  CalculatedRoof roof(ROOF_GABLE);
  // At 15° the edge zone F differs from G in suction only (Table 7.4a:
  // F -0.9, G -0.8; pressure both +0.2): sub-cases 1 to 4, 7 and 8.
  roof.s.roof.pitch_left = roof.s.roof.pitch_right = 15.0;
  roof.s.roof.switches[SW_WIND_RIGHT] = roof.s.roof.switches[SW_WIND_GABLE] = 0;
  Validate_System(roof.s.roof);
  ASSERT_TRUE(roof.Calculate());
  const std::string doc = roof.Chapters({PO_ACTION_DESCRIPTION, PO_LOAD_CASE_DESCRIPTION});
  const std::size_t row = doc.find(" untersuchte Lastfälle (Wind von links)\n");
  ASSERT_NE(row, std::string::npos);
  EXPECT_EQ(doc.substr(row).find(" untersuchte Lastfälle (Wind von links)\n0 0 0\n-2\n 0 1938 760 0\n"), 0u);
  const std::pair<const char*, int> pictures[] = {
      {"27 0.0 0.0 %%FONT%%\\Wind_SL1.ocm", 1},     {"27 480.0 0.0 %%FONT%%\\Wind_SL2.ocm", 2},
      {"27 960.0 0.0 %%FONT%%\\Wind_SL3.ocm", 3},   {"27 1440.0 0.0 %%FONT%%\\Wind_SL4.ocm", 4},
      {"27 0.0 380.0 %%FONT%%\\Wind_SL7.ocm", 7},   {"27 480.0 380.0 %%FONT%%\\Wind_SL8.ocm", 8}};
  std::size_t at = row;
  for (const auto& [line, k] : pictures) {
    const std::size_t p = doc.find(std::string("\n") + line + "\n", at);
    EXPECT_NE(p, std::string::npos) << line;
    if (p != std::string::npos) at = p;
  }
  EXPECT_EQ(doc.find("Wind_SL5"), std::string::npos);
  EXPECT_EQ(doc.find(" untersuchte Lastfälle (Wind von rechts)"), std::string::npos);
}

TEST(SnowDescription, SnowGuardNoteNamesTheSidesWhereSlidingIsPrevented) {
  const struct {
    int left, right;
    const char* where;
  } cases[] = {{1, 1, nullptr}, {0, 1, "der linken Dachhälfte"}, {1, 0, "der rechten Dachhälfte"},
               {0, 0, "beiden Dachhälfte"}};
  for (const auto& t : cases) {
    CalculatedRoof roof(ROOF_GABLE);
    roof.s.roof.snow.pitch_shape_left = t.left;
    roof.s.roof.snow.pitch_shape_right = t.right;
    ASSERT_TRUE(roof.Calculate());
    const std::string doc = roof.Chapters({PO_ACTION_DESCRIPTION, PO_LOAD_CASE_DESCRIPTION});
    const std::size_t note = doc.find(" Anmerkung: Das Abrutschen des Schnees wird auf ");
    EXPECT_EQ(note != std::string::npos, t.where != nullptr);
    if (t.where) {
      EXPECT_NE(doc.find(std::string(" Anmerkung: Das Abrutschen des Schnees wird auf ") + t.where +
                         " durch Schneefanggitter o. ä. verhindert. Es wird hier mit ã╬\\1╬r = 0.8 gerechnet.\n"),
                std::string::npos);
    }
    // mu_1 = 0.8 on a side with snow guards, else 0.8 (60 - 42.5) / 30.
    EXPECT_NEAR(Text_Value(doc, "  2 566 55 «"), t.left ? Mu1_By_Hand(42.5) : 0.8, 0.005);
    EXPECT_NEAR(Text_Value(doc, "  2 566 108 «"), t.right ? Mu1_By_Hand(42.5) : 0.8, 0.005);
  }
}

// Without option 5 a snow case starts with its caption instead of a picture.
TEST(SnowDescription, CaseCaptionWithoutOptionFive) {
  CalculatedRoof roof(ROOF_GABLE);
  ASSERT_TRUE(roof.Calculate());
  const LoadCase& full = roof.s.calc.work.load_cases[static_cast<std::size_t>(
      Find_Load_Case_Roles(roof.s.calc.work).snow[SNOW_FULL])];
  const std::string doc = roof.Chapters({PO_LOAD_CASE_DEFORMATION});
  EXPECT_NE(doc.find("#SHOWTABLE\n 1 1 0\n Lastfall " + std::to_string(full.number) + ": Schnee voll\n \n 0 0 0 0 0\n"),
            std::string::npos);
  EXPECT_EQ(doc.find("SchneeVoll.ocm"), std::string::npos);
}

// Every picture that the load chapters of these roofs place is one of ours.
TEST(LoadChapterPictures, EveryPlacedPictureExists) {
  const std::filesystem::path dir = std::filesystem::path(KV_SOURCE_DIR) / "data" / "pictures";
  const std::regex picture("%%FONT%%\\\\([A-Za-z0-9_-]+)\\.ocm");
  struct Variant {
    RoofType type;
    double pitch;
    int drift_type;
  };
  const Variant variants[] = {{ROOF_MONO_PITCH, 20, 0}, {ROOF_MONO_PITCH, 35, 1}, {ROOF_GABLE, 15, 0},
                              {ROOF_GABLE, 42.5, 1},    {ROOF_COLLAR, 35, 2},     {ROOF_COLLAR, 50, 3}};
  std::set<std::string> names;
  for (const Variant& v : variants) {
    CalculatedRoof roof(v.type);
    roof.s.roof.pitch_left = roof.s.roof.pitch_right = v.pitch;
    roof.s.roof.switches[SW_DRIFT_TYPE] = v.drift_type;
    Validate_System(roof.s.roof);
    ASSERT_TRUE(roof.Calculate()) << roof.s.calc.failure;
    const std::string doc = roof.Chapters({PO_ACTION_DESCRIPTION, PO_LOAD_CASE_DESCRIPTION});
    for (std::sregex_iterator it(doc.begin(), doc.end(), picture), end; it != end; ++it) names.insert((*it)[1]);
  }
  EXPECT_GE(names.size(), 20u);
  for (const std::string& name : names) EXPECT_TRUE(std::filesystem::exists(dir / (name + ".pic"))) << name;
}

}  // namespace
}  // namespace kv
