// Timber material tables and design factor rules: grades against the values
// of their standards, the report names and selection lists, the
// fifth-percentile rule and the factor rules of both standards.
#include <gtest/gtest.h>

#include "design/material.h"
#include "design/material_factors.h"
#include "host/codec_cp850.h"
#include "../typed_field_printing.h"

namespace kv {
namespace {

// Characteristic values of a grade in N/mm² as the standards table them;
// the program holds them in kN/m² (x 1000). `standard` chooses the set:
// 0 the DIN 1052 set, 1 the Eurocode set.
struct StandardGrade {
  int standard;
  MaterialFamily family;
  int grade;
  const char* name;  // as the report names the grade
  double e0_mean, g_mean, fm, ft0, fc0, fc90, fv;
};

constexpr int DIN = 0, EC = 1;

constexpr StandardGrade kStandardGrades[] = {
    // DIN 1052:2008, Table F.5 (softwood): EN 338:2003 with f_v,k = 2.0 throughout.
    {DIN, FAMILY_SOFTWOOD, 0, "Nadelholz: C14", 7000, 440, 14, 8, 16, 2.0, 2.0},
    {DIN, FAMILY_SOFTWOOD, 5, "Nadelholz: C24 (S10)", 11000, 690, 24, 14, 21, 2.5, 2.0},
    {DIN, FAMILY_SOFTWOOD, 7, "Nadelholz: C30 (S13)", 12000, 750, 30, 18, 23, 2.7, 2.0},
    {DIN, FAMILY_SOFTWOOD, 11, "Nadelholz: C50", 16000, 1000, 50, 30, 29, 3.2, 2.0},
    // EN 338:2016, Table 1 (softwood).
    {EC, FAMILY_SOFTWOOD, 0, "Nadelholz: C14", 7000, 440, 14, 7.2, 16, 2.0, 3.0},
    {EC, FAMILY_SOFTWOOD, 5, "Nadelholz: C24 (S10)", 11000, 690, 24, 14.5, 21, 2.5, 4.0},
    {EC, FAMILY_SOFTWOOD, 7, "Nadelholz: C30 (S13)", 12000, 750, 30, 19, 24, 2.7, 4.0},
    {EC, FAMILY_SOFTWOOD, 11, "Nadelholz: C50", 16000, 1000, 50, 33.5, 30, 3.0, 4.0},
    // DIN 1052:2008, Table F.7 (hardwood; EN 338:2003).
    {DIN, FAMILY_HARDWOOD, 2, "Laubholz: D30", 10000, 600, 30, 18, 23, 8.0, 3.0},
    {DIN, FAMILY_HARDWOOD, 7, "Laubholz: D70", 20000, 1250, 70, 42, 34, 13.5, 6.0},
    // DIN 1052:2008, Table F.9 (glulam; EN 1194 with f_v,k = 2.5 throughout).
    {DIN, FAMILY_GLULAM_DIN, 0, "BSH (DIN): GL24h (BS11)", 11600, 720, 24, 16.5, 24, 2.7, 2.5},
    {DIN, FAMILY_GLULAM_DIN, 3, "BSH (DIN): GL28c (BS14)", 12600, 720, 28, 16.5, 24, 2.7, 2.5},
    {DIN, FAMILY_GLULAM_DIN, 6, "BSH (DIN): GL36h (BS18)", 14700, 910, 36, 26, 31, 3.6, 2.5},
    // EN 1194:1999, Table 1 (the same grades in the Eurocode set).
    {EC, FAMILY_GLULAM_DIN, 0, "BSH (DIN): GL24h (BS11)", 11600, 720, 24, 16.5, 24, 2.7, 2.7},
    {EC, FAMILY_GLULAM_DIN, 1, "BSH (DIN): GL24c (BS11)", 11600, 590, 24, 14, 21, 2.4, 2.2},
    {EC, FAMILY_GLULAM_DIN, 6, "BSH (DIN): GL36h (BS18)", 14700, 910, 36, 26, 31, 3.6, 4.3},
    // EN 14080:2013, Table 5 (homogeneous) and Table 4 (combined glulam).
    {EC, FAMILY_GLULAM_EC, 2, "BSH (EC): GL24h", 11500, 650, 24, 19.2, 24, 2.5, 3.5},
    {EC, FAMILY_GLULAM_EC, 5, "BSH (EC): GL30h", 13600, 650, 30, 24, 30, 2.5, 3.5},
    {EC, FAMILY_GLULAM_EC, 9, "BSH (EC): GL24c", 11000, 650, 24, 17, 21.5, 2.5, 3.5},
    {EC, FAMILY_GLULAM_EC, 13, "BSH (EC): GL32c", 13500, 650, 32, 19.5, 24.5, 2.5, 3.5},
    // Kerto-S, certificate VTT-C-184-03: flat (w) and on edge (s).
    {EC, FAMILY_KERTO, 0, "Kerto: S 21-90 (w)", 13800, 600, 50, 35, 35, 1.8, 2.3},
    {EC, FAMILY_KERTO, 1, "Kerto: S 21-90 (s)", 13800, 600, 44, 35, 35, 6.0, 4.1},
};

TEST(Material, GradesCarryTheValuesOfTheirStandardsInKnPerSquareMetre) {
  for (const StandardGrade& t : kStandardGrades) {
    SCOPED_TRACE(std::string(t.name) + (t.standard == DIN ? " (DIN)" : " (EC)"));
    EXPECT_EQ(Get_Material_Name(t.family, t.grade), t.name);
    StrengthValues s;
    StiffnessValues k;
    double fc90 = 0;
    ASSERT_EQ(Get_Strength_Values(t.standard, t.family, t.grade, 1, s), 1);
    ASSERT_EQ(Get_Stiffness_Values(t.standard, t.family, t.grade, k), 1);
    ASSERT_EQ(Get_Fc90_Value(t.standard, t.family, t.grade, fc90), 1);
    EXPECT_DOUBLE_EQ(k.e0_mean, 1000 * t.e0_mean);
    EXPECT_DOUBLE_EQ(k.g_mean, 1000 * t.g_mean);
    EXPECT_DOUBLE_EQ(s.fm_k, 1000 * t.fm);
    EXPECT_DOUBLE_EQ(s.ft0_k, 1000 * t.ft0);
    EXPECT_DOUBLE_EQ(s.fc0_k, 1000 * t.fc0);
    EXPECT_DOUBLE_EQ(fc90, 1000 * t.fc90);
    EXPECT_DOUBLE_EQ(s.fv_k, 1000 * t.fv);
  }
}

// Grades per family (C14 to C50, D18 to D70, the eight DIN and fourteen
// EN 14080 glulam grades, the panels by position), each with a name and
// values in both sets.
TEST(Material, EveryFamilyOffersItsGrades) {
  const int counts[N_MATERIAL_FAMILIES] = {12, 8, 8, 14, 7, 6, 6};
  for (int i = 0; i < N_MATERIAL_FAMILIES; ++i) {
    const MaterialFamily f = static_cast<MaterialFamily>(i);
    EXPECT_EQ(Grade_Count(f), counts[i]) << i;
    for (int g = 0; g < Grade_Count(f); ++g) {
      EXPECT_NE(Get_Material_Name(f, g), "nicht definiertes Material") << i << "/" << g;
      for (const int standard : {DIN, EC}) {
        StrengthValues s;
        StiffnessValues k;
        ASSERT_EQ(Get_Strength_Values(standard, f, g, 1, s), 1) << i << "/" << g;
        ASSERT_EQ(Get_Stiffness_Values(standard, f, g, k), 1) << i << "/" << g;
        EXPECT_GT(s.fm_k, 0) << i << "/" << g;
        EXPECT_GT(k.e0_mean, 0) << i << "/" << g;
      }
    }
  }
}

TEST(Material, FifthPercentilesAreTwoThirdsForSoftwoodAndFiveSixthsOtherwise) {
  StiffnessValues k;
  ASSERT_EQ(Get_Stiffness_Values(0, FAMILY_SOFTWOOD, 5, k), 1);  // C24: 11000 / 690
  // The factor 1000.0 comes before the division so that the whole product is a double: 11000000 *
  // 2 / 3 = 7333333.33. With integers the fraction would be cut off, and writing (2 / 3) would
  // give zero.
  EXPECT_DOUBLE_EQ(k.e0_05, 11000 * 1000.0 * 2 / 3);
  EXPECT_DOUBLE_EQ(k.g_05, 690 * 1000.0 * 2 / 3);
  ASSERT_EQ(Get_Stiffness_Values(1, FAMILY_KERTO, 0, k), 1);     // S 21-90: 13800 / 600
  // 13800000 * 5 / 6 = 11500000, and for G 600000 * 5 / 6 = 500000.
  EXPECT_DOUBLE_EQ(k.e0_05, 13800 * 1000.0 * 5 / 6);
  EXPECT_DOUBLE_EQ(k.g_05, 600 * 1000.0 * 5 / 6);
  ASSERT_EQ(Get_Stiffness_Values(1, FAMILY_STEICO, 3, k), 1);    // no shear modulus
  // The lookup still returns 1 for this grade, so a missing shear modulus shows only as a zero
  // value. Code that divides by G has to test for it.
  EXPECT_EQ(k.g_mean, 0.0);
  EXPECT_EQ(k.g_05, 0.0);
}

// The tabled shear strength is replaced only when three conditions meet: Eurocode set, DIN glulam
// and crack rule 2. All eight grades then give the same 3.5, whatever their row says (2.2 to 3.8).
// The two calls after the loop each drop one condition and get the table value back.
TEST(Material, GlulamDinShearIsThreePointFiveWhenTheAnnexDerivesTheCrackFactor) {
  StrengthValues s;
  for (int grade = 0; grade < 8; ++grade) {
    ASSERT_EQ(Get_Strength_Values(1, FAMILY_GLULAM_DIN, grade, 2, s), 1);
    EXPECT_DOUBLE_EQ(s.fv_k, 3500);
  }
  ASSERT_EQ(Get_Strength_Values(0, FAMILY_GLULAM_DIN, 0, 2, s), 1);  // DIN set keeps 2.5
  EXPECT_DOUBLE_EQ(s.fv_k, 2500);
  ASSERT_EQ(Get_Strength_Values(1, FAMILY_GLULAM_DIN, 0, 1, s), 1);  // fixed k_cr: table 2.7
  EXPECT_DOUBLE_EQ(s.fv_k, 2700);
}

// A family value made from an integer outside the tables (which no reader
// lets through) fails like a grade outside the family's table.
TEST(Material, OutOfRangeFailsAndLeavesOutputsUntouched) {
  const struct { MaterialFamily family; int grade; } cases[] = {
      {static_cast<MaterialFamily>(-1), 0}, {static_cast<MaterialFamily>(7), 0}, {FAMILY_SOFTWOOD, -1},
      {FAMILY_SOFTWOOD, 12}, {FAMILY_GLULAM_DIN, 8}, {FAMILY_STEICO, 6}};
  for (const auto& c : cases) {
    StrengthValues s{1, 2, 3, 4};
    StiffnessValues k{5, 6, 7, 8};
    double fc90 = 9;
    EXPECT_EQ(Get_Strength_Values(1, c.family, c.grade, 1, s), 0);
    EXPECT_EQ(Get_Stiffness_Values(1, c.family, c.grade, k), 0);
    EXPECT_EQ(Get_Fc90_Value(1, c.family, c.grade, fc90), 0);
    EXPECT_EQ(s.fm_k, 1);
    EXPECT_EQ(s.fv_k, 4);
    EXPECT_EQ(k.e0_mean, 5);
    EXPECT_EQ(fc90, 9);
    EXPECT_EQ(Get_Material_Name(c.family, c.grade), "nicht definiertes Material");
  }
}

TEST(Material, ReportNamesAndTheirBytesOnDisk) {
  const struct { MaterialFamily family; int grade; const char* cp850; } cases[] = {
      {FAMILY_SOFTWOOD, 5, "Nadelholz: C24 (S10)"},
      {FAMILY_GLULAM_DIN, 0, "BSH (DIN): GL24h (BS11)"},
      {FAMILY_GLULAM_EC, 13, "BSH (EC): GL32c"},
      {FAMILY_BEECH_LVL, 0, "FSH Buche: Tr\x84ger GL70"},
      {FAMILY_KERTO, 1, "Kerto: S 21-90 (s)"},
      {FAMILY_STEICO, 4, "Steico: LVL X t\xF2" "27 (w)"},  // 0xF2: shown as greater-or-equal
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8_To_Cp850(Get_Material_Name(c.family, c.grade)), c.cp850);
}

TEST(Material, SelectionLists) {
  const auto families = Family_Selection_List();
  ASSERT_EQ(families.size(), 7u);
  EXPECT_EQ(families[2].text, "BSH (DIN)");
  EXPECT_EQ(families[4].text, "FSH Baubuche");
  const auto classes = Service_Class_Selection_List();
  ASSERT_EQ(classes.size(), 3u);
  EXPECT_EQ(classes[2].text, " 3");
  const auto kerto = Grade_Selection_List(FAMILY_KERTO);
  ASSERT_EQ(kerto.size(), 6u);
  EXPECT_EQ(Utf8_To_Cp850(kerto[0].text), "S 21-90  \xF0");  // 0xF0: lying flat
  EXPECT_EQ(kerto[1].text, "S 21-90  lll");
  for (const auto& e : kerto) EXPECT_EQ(e.color, 0);
  EXPECT_TRUE(Grade_Selection_List(static_cast<MaterialFamily>(7)).empty());
}

// --- factor rules --------------------------------------------------------------

TEST(MaterialFactors, GammaMRules) {
  Ec5Block ec5;
  ec5.gamma_m_solid = 1.3;
  ec5.gamma_m_glulam = 1.25;
  EXPECT_DOUBLE_EQ(Refresh_Gamma_M(0.9, 0, 1, FAMILY_SOFTWOOD, ec5), 1.0);   // raised to 1.0
  EXPECT_DOUBLE_EQ(Refresh_Gamma_M(1.1, 0, 1, FAMILY_SOFTWOOD, ec5), 1.1);   // the user's value stays
  EXPECT_DOUBLE_EQ(Refresh_Gamma_M(1.1, 1, 0, FAMILY_GLULAM_EC, ec5), 1.3);   // DIN 1052
  EXPECT_DOUBLE_EQ(Refresh_Gamma_M(1.1, 1, 1, FAMILY_HARDWOOD, ec5), 1.3);   // hardwood: solid timber
  for (MaterialFamily family : {FAMILY_GLULAM_DIN, FAMILY_GLULAM_EC, FAMILY_BEECH_LVL, FAMILY_KERTO, FAMILY_STEICO})
    EXPECT_DOUBLE_EQ(Refresh_Gamma_M(1.5, 1, 1, family, ec5), 1.25);  // glulam value
}

TEST(MaterialFactors, CrackFactorFollowsTheRuleOfTheBlock) {
  Ec5Block ec5;
  ec5.crack_rule = 2;
  ec5.gamma_m_accidental = 1.05;
  ec5.gamma_m_fire = 1.1;
  const struct { MaterialFamily family; int grade; double k_cr; } cases[] = {
      {FAMILY_SOFTWOOD, 5, 2.0 / 4.0},    // C24: 2.0 / f_v,k = 2.0 / 4.0
      {FAMILY_SOFTWOOD, 0, 2.0 / 3.0},    // C14: 2.0 / 3.0
      {FAMILY_HARDWOOD, 3, 0.67},         // hardwood
      {FAMILY_GLULAM_DIN, 4, 2.5 / 3.5},  // glulam (DIN grades) with f_v,k 3.5
      {FAMILY_GLULAM_EC, 0, 2.5 / 3.5},   // EN 14080 glulam
      {FAMILY_KERTO, 2, 1.0},             // LVL
  };
  for (const auto& c : cases) {
    const SpecialFactors f = Special_Material_Factors(1, c.family, c.grade, ec5);
    EXPECT_NEAR(f.k_cr, c.k_cr, 1e-12) << Enum_Int(c.family) << "/" << c.grade;
    EXPECT_DOUBLE_EQ(f.gamma_m_accidental, 1.05);
    EXPECT_DOUBLE_EQ(f.gamma_m_fire, 1.1);
  }
  ec5.crack_rule = 1;
  ec5.k_cr = 0.67;
  EXPECT_DOUBLE_EQ(Special_Material_Factors(1, FAMILY_SOFTWOOD, 5, ec5).k_cr, 0.67);
  const SpecialFactors din = Special_Material_Factors(0, FAMILY_SOFTWOOD, 5, ec5);
  EXPECT_DOUBLE_EQ(din.k_cr, 1.0);
  EXPECT_DOUBLE_EQ(din.gamma_m_accidental, 1.0);
  EXPECT_DOUBLE_EQ(din.gamma_m_fire, 1.0);
}

TEST(MaterialFactors, KmodAndKdefTables) {
  // DIN 1052:2008 k_mod (service classes 1 and 2 | 3) and EN 1995-1-1, Table 3.1
  // (solid timber) hold the same numbers; class 5 is the mean of classes 3 and 4.
  const double sc12[6] = {0.6, 0.7, 0.8, 0.9, 1.1, (0.9 + 1.1) / 2};
  const double sc3[6] = {0.5, 0.55, 0.65, 0.7, 0.9, (0.7 + 0.9) / 2};
  // A default block must already carry the recommended k_mod values, because the Eurocode pass of
  // the loop reads them from it.
  const Ec5Block ec5;
  for (int standard : {0, 1})
    for (int kled = 0; kled < 6; ++kled) {
      EXPECT_DOUBLE_EQ(Kmod_Value(standard, kled, 0, ec5), sc12[kled]);
      EXPECT_DOUBLE_EQ(Kmod_Value(standard, kled, 1, ec5), sc12[kled]);
      // Service class index 2 is class 3, the only one with lower values; indices 0 and 1 share a
      // column.
      EXPECT_DOUBLE_EQ(Kmod_Value(standard, kled, 2, ec5), sc3[kled]);
    }
  // Repeats the two averaged values as plain numbers, so they do not rest on the formula used in
  // the arrays above.
  EXPECT_DOUBLE_EQ(Kmod_Value(0, 5, 0, ec5), 1.0);
  EXPECT_DOUBLE_EQ(Kmod_Value(0, 5, 2, ec5), 0.8);
  Ec5Block own;
  // The first index is the load duration class, the second the service class. The value 0.77
  // occurs nowhere in the tables, so it can only come from this block.
  own.k_mod[2][1] = 0.77;
  EXPECT_DOUBLE_EQ(Kmod_Value(1, 2, 1, own), 0.77);
  EXPECT_DOUBLE_EQ(Kmod_Value(0, 2, 1, own), 0.8);  // DIN ignores the block
  // k_def: DIN 1052 and EN 1995-1-1, Table 3.2, solid timber: 0.6, 0.8, 2.0.
  EXPECT_DOUBLE_EQ(Refresh_Kdef(0.7, 1, 0, 2, ec5), 2.0);
  // The arguments are the user's value, the switch for the standard value, the standard and the
  // service class index. Index 1 gives 0.8; with the switch at 0 the user's 0.7 comes back.
  EXPECT_DOUBLE_EQ(Refresh_Kdef(0.7, 1, 1, 1, ec5), 0.8);
  EXPECT_DOUBLE_EQ(Refresh_Kdef(0.7, 0, 1, 1, ec5), 0.7);
}

}  // namespace
}  // namespace kv
