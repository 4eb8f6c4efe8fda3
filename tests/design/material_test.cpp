// Timber material tables and design factor rules: every grade against the
// tabled values, the report names and selection lists, the fifth-percentile
// rule and the factor rules of both standards.
#include <gtest/gtest.h>

#include "design/material.h"
#include "design/material_factors.h"
#include "host/codec_cp850.h"

namespace kv {
namespace {

// One grade as tabled in N/mm^2, each value as (DIN set, Eurocode set);
// families with one set repeat the value.
struct TabledGrade {
  MaterialFamily family;
  int grade;
  double e_din, e_ec, g_din, g_ec, fm_din, fm_ec, ft_din, ft_ec, fc_din, fc_ec;
  double fc90_din, fc90_ec, fv_din, fv_ec;
};

constexpr TabledGrade kTabled[] = {
    {FAMILY_SOFTWOOD, 0, 7000, 7000, 440, 440, 14, 14, 8, 7.2, 16, 16, 2.0, 2.0, 2.0, 3.0},
    {FAMILY_SOFTWOOD, 1, 8000, 8000, 500, 500, 16, 16, 10, 8.5, 17, 17, 2.2, 2.2, 2.0, 3.2},
    {FAMILY_SOFTWOOD, 2, 9000, 9000, 560, 560, 18, 18, 11, 10, 18, 18, 2.2, 2.2, 2.0, 3.4},
    {FAMILY_SOFTWOOD, 3, 9500, 9500, 590, 590, 20, 20, 12, 11.5, 19, 19, 2.3, 2.3, 2.0, 3.6},
    {FAMILY_SOFTWOOD, 4, 10000, 10000, 630, 630, 22, 22, 13, 13, 20, 20, 2.4, 2.4, 2.0, 3.8},
    {FAMILY_SOFTWOOD, 5, 11000, 11000, 690, 690, 24, 24, 14, 14.5, 21, 21, 2.5, 2.5, 2.0, 4.0},
    {FAMILY_SOFTWOOD, 6, 11500, 11500, 720, 720, 27, 27, 16, 16.5, 22, 22, 2.6, 2.5, 2.0, 4.0},
    {FAMILY_SOFTWOOD, 7, 12000, 12000, 750, 750, 30, 30, 18, 19, 23, 24, 2.7, 2.7, 2.0, 4.0},
    {FAMILY_SOFTWOOD, 8, 13000, 13000, 810, 810, 35, 35, 21, 22.5, 25, 25, 2.8, 2.7, 2.0, 4.0},
    {FAMILY_SOFTWOOD, 9, 14000, 14000, 880, 880, 40, 40, 24, 26, 26, 27, 2.9, 2.8, 2.0, 4.0},
    {FAMILY_SOFTWOOD, 10, 15000, 15000, 940, 940, 45, 45, 27, 30, 27, 29, 3.1, 2.9, 2.0, 4.0},
    {FAMILY_SOFTWOOD, 11, 16000, 16000, 1000, 1000, 50, 50, 30, 33.5, 29, 30, 3.2, 3.0, 2.0, 4.0},
    {FAMILY_HARDWOOD, 0, 9500, 9500, 590, 590, 18, 18, 11, 11, 18, 18, 7.5, 7.5, 2.3, 3.4},
    {FAMILY_HARDWOOD, 1, 10000, 10000, 620, 620, 24, 24, 14, 14, 21, 21, 7.8, 7.8, 2.7, 4.0},
    {FAMILY_HARDWOOD, 2, 10000, 11000, 600, 690, 30, 30, 18, 18, 23, 23, 8.0, 8.0, 3.0, 4.0},
    {FAMILY_HARDWOOD, 3, 10000, 12000, 650, 750, 35, 35, 21, 21, 25, 25, 8.4, 8.1, 3.4, 4.0},
    {FAMILY_HARDWOOD, 4, 11000, 13000, 700, 810, 40, 40, 24, 24, 26, 26, 8.8, 8.3, 3.8, 4.0},
    {FAMILY_HARDWOOD, 5, 14000, 14000, 880, 880, 50, 50, 30, 30, 29, 29, 9.7, 9.3, 4.6, 4.0},
    {FAMILY_HARDWOOD, 6, 17000, 17000, 1060, 1060, 60, 60, 36, 36, 32, 32, 10.5, 10.5, 5.3, 4.5},
    {FAMILY_HARDWOOD, 7, 20000, 20000, 1250, 1250, 70, 70, 42, 42, 34, 34, 13.5, 13.5, 6.0, 5.0},
    {FAMILY_GLULAM_DIN, 0, 11600, 11600, 720, 720, 24, 24, 16.5, 16.5, 24, 24, 2.7, 2.7, 2.5, 2.7},
    {FAMILY_GLULAM_DIN, 1, 11600, 11600, 590, 590, 24, 24, 14, 14, 21, 21, 2.4, 2.4, 2.5, 2.2},
    {FAMILY_GLULAM_DIN, 2, 12600, 12600, 780, 780, 28, 28, 19.5, 19.5, 26.5, 26.5, 3.0, 3.0, 2.5, 3.2},
    {FAMILY_GLULAM_DIN, 3, 12600, 12600, 720, 720, 28, 28, 16.5, 16.5, 24, 24, 2.7, 2.7, 2.5, 2.7},
    {FAMILY_GLULAM_DIN, 4, 13700, 13700, 850, 850, 32, 32, 22.5, 22.5, 29, 29, 3.3, 3.3, 2.5, 3.8},
    {FAMILY_GLULAM_DIN, 5, 13700, 13700, 780, 780, 32, 32, 19.5, 19.5, 26.5, 26.5, 3.0, 3.0, 2.5, 3.2},
    {FAMILY_GLULAM_DIN, 6, 14700, 14700, 910, 910, 36, 36, 26, 26, 31, 31, 3.6, 3.6, 2.5, 4.3},
    {FAMILY_GLULAM_DIN, 7, 14700, 14700, 850, 850, 36, 36, 22.5, 22.5, 29, 29, 3.3, 3.3, 2.5, 3.8},
    {FAMILY_GLULAM_EC, 0, 8400, 8400, 650, 650, 20, 20, 16, 16, 20, 20, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 1, 10500, 10500, 650, 650, 22, 22, 17.6, 17.6, 22.5, 22.5, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 2, 11500, 11500, 650, 650, 24, 24, 19.2, 19.2, 24, 24, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 3, 12100, 12100, 650, 650, 26, 26, 20.8, 20.8, 26, 26, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 4, 12600, 12600, 650, 650, 28, 28, 22.3, 22.3, 28, 28, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 5, 13600, 13600, 650, 650, 30, 30, 24, 24, 30, 30, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 6, 14200, 14200, 650, 650, 32, 32, 25.6, 25.6, 32, 32, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 7, 10400, 10400, 650, 650, 20, 20, 15, 15, 18.5, 18.5, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 8, 10400, 10400, 650, 650, 22, 22, 16, 16, 20, 20, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 9, 11000, 11000, 650, 650, 24, 24, 17, 17, 21.5, 21.5, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 10, 12000, 12000, 650, 650, 26, 26, 19, 19, 23.5, 23.5, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 11, 12500, 12500, 650, 650, 28, 28, 19.5, 19.5, 24, 24, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 12, 13000, 13000, 650, 650, 30, 30, 19.5, 19.5, 24.5, 24.5, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_GLULAM_EC, 13, 13500, 13500, 650, 650, 32, 32, 19.5, 19.5, 24.5, 24.5, 2.5, 2.5, 3.5, 3.5},
    {FAMILY_BEECH_LVL, 0, 16700, 16700, 850, 850, 70, 70, 55, 55, 49.5, 49.5, 8.5, 8.5, 4.0, 4.0},
    {FAMILY_BEECH_LVL, 1, 16800, 16800, 850, 850, 80, 80, 60, 60, 57.5, 57.5, 10, 10, 8.0, 8.0},
    {FAMILY_BEECH_LVL, 2, 16800, 16800, 760, 760, 75, 75, 60, 60, 57.5, 57.5, 14, 14, 8.0, 8.0},
    {FAMILY_BEECH_LVL, 3, 11800, 11800, 430, 430, 70, 70, 45, 45, 45.6, 45.6, 13, 13, 3.8, 3.8},
    {FAMILY_BEECH_LVL, 4, 11800, 11800, 820, 820, 54, 54, 45, 45, 45.6, 45.6, 37, 37, 7.8, 7.8},
    {FAMILY_BEECH_LVL, 5, 13200, 13200, 430, 430, 75, 75, 51, 51, 53.3, 53.3, 13, 13, 3.8, 3.8},
    {FAMILY_BEECH_LVL, 6, 13200, 13200, 820, 820, 60, 60, 51, 51, 53.3, 53.3, 19, 19, 7.8, 7.8},
    {FAMILY_KERTO, 0, 13800, 13800, 600, 600, 50, 50, 35, 35, 35, 35, 1.8, 1.8, 2.3, 2.3},
    {FAMILY_KERTO, 1, 13800, 13800, 600, 600, 44, 44, 35, 35, 35, 35, 6.0, 6.0, 4.1, 4.1},
    {FAMILY_KERTO, 2, 10000, 10000, 60, 60, 32, 32, 19, 19, 19, 19, 2.2, 2.2, 1.3, 1.3},
    {FAMILY_KERTO, 3, 10000, 10000, 600, 600, 28, 28, 19, 19, 19, 19, 9.0, 9.0, 4.5, 4.5},
    {FAMILY_KERTO, 4, 10500, 10500, 120, 120, 36, 36, 26, 26, 26, 26, 2.2, 2.2, 1.3, 1.3},
    {FAMILY_KERTO, 5, 10500, 10500, 600, 600, 32, 32, 26, 26, 26, 26, 9.0, 9.0, 4.5, 4.5},
    {FAMILY_STEICO, 0, 14000, 14000, 0, 0, 50, 50, 36, 36, 40, 40, 3.6, 3.6, 2.6, 2.6},
    {FAMILY_STEICO, 1, 14000, 14000, 0, 0, 44, 44, 36, 36, 40, 40, 7.5, 7.5, 4.6, 4.6},
    {FAMILY_STEICO, 2, 10000, 10000, 0, 0, 32, 32, 21, 21, 26, 26, 4.0, 4.0, 1.1, 1.1},
    {FAMILY_STEICO, 3, 10000, 10000, 0, 0, 30, 30, 21, 21, 26, 26, 9.0, 9.0, 4.6, 4.6},
    {FAMILY_STEICO, 4, 10600, 10600, 0, 0, 36, 36, 22, 22, 30, 30, 4.0, 4.0, 1.1, 1.1},
    {FAMILY_STEICO, 5, 10600, 10600, 0, 0, 32, 32, 22, 22, 30, 30, 9.0, 9.0, 4.6, 4.6},
};

TEST(Material, EveryGradeReturnsItsTabledValuesInKnPerSquareMetre) {
  int per_family[N_MATERIAL_FAMILIES] = {};
  for (const TabledGrade& t : kTabled) {
    SCOPED_TRACE(Get_Material_Name(t.family, t.grade));
    ++per_family[Enum_Int(t.family)];
    for (int standard : {0, 1}) {
      const bool din = standard == 0;
      StrengthValues s;
      StiffnessValues k;
      double fc90 = 0;
      ASSERT_EQ(Get_Strength_Values(standard, t.family, t.grade, 1, s), 1);
      ASSERT_EQ(Get_Stiffness_Values(standard, t.family, t.grade, k), 1);
      ASSERT_EQ(Get_Fc90_Value(standard, t.family, t.grade, fc90), 1);
      EXPECT_DOUBLE_EQ(k.e0_mean, 1000 * (din ? t.e_din : t.e_ec));
      EXPECT_DOUBLE_EQ(k.g_mean, 1000 * (din ? t.g_din : t.g_ec));
      EXPECT_DOUBLE_EQ(s.fm_k, 1000 * (din ? t.fm_din : t.fm_ec));
      EXPECT_DOUBLE_EQ(s.ft0_k, 1000 * (din ? t.ft_din : t.ft_ec));
      EXPECT_DOUBLE_EQ(s.fc0_k, 1000 * (din ? t.fc_din : t.fc_ec));
      EXPECT_DOUBLE_EQ(fc90, 1000 * (din ? t.fc90_din : t.fc90_ec));
      EXPECT_DOUBLE_EQ(s.fv_k, 1000 * (din ? t.fv_din : t.fv_ec));
    }
  }
  const int counts[N_MATERIAL_FAMILIES] = {12, 8, 8, 14, 7, 6, 6};
  for (int f = 0; f < N_MATERIAL_FAMILIES; ++f) {
    EXPECT_EQ(per_family[f], counts[f]);
    EXPECT_EQ(Grade_Count(*Enum_From_Int(f, kMaterialFamilies)), counts[f]);
  }
}

// Independent figures from the product standards for grades that the
// Eurocode set takes from them unchanged.
TEST(Material, EurocodeSetAgreesWithEn338AndEn14080) {
  // EN 338:2016, Table 1, C24: f_m 24, f_t,0 14.5, f_c,0 21, f_v 4.0, E_0,mean 11000.
  StrengthValues s;
  ASSERT_EQ(Get_Strength_Values(1, FAMILY_SOFTWOOD, 5, 1, s), 1);
  EXPECT_DOUBLE_EQ(s.fm_k, 24000);
  EXPECT_DOUBLE_EQ(s.ft0_k, 14500);
  EXPECT_DOUBLE_EQ(s.fc0_k, 21000);
  EXPECT_DOUBLE_EQ(s.fv_k, 4000);
  // EN 14080:2013, Table 5, GL24h: f_t,0 19.2, f_c,0 24, f_v 3.5, E_0,mean 11500, G 650.
  StiffnessValues k;
  ASSERT_EQ(Get_Strength_Values(1, FAMILY_GLULAM_EC, 2, 1, s), 1);
  ASSERT_EQ(Get_Stiffness_Values(1, FAMILY_GLULAM_EC, 2, k), 1);
  EXPECT_DOUBLE_EQ(s.ft0_k, 19200);
  EXPECT_DOUBLE_EQ(s.fv_k, 3500);
  EXPECT_DOUBLE_EQ(k.e0_mean, 11500 * 1000.0);
  EXPECT_DOUBLE_EQ(k.g_mean, 650 * 1000.0);
}

TEST(Material, FifthPercentilesAreTwoThirdsForSoftwoodAndFiveSixthsOtherwise) {
  StiffnessValues k;
  ASSERT_EQ(Get_Stiffness_Values(0, FAMILY_SOFTWOOD, 5, k), 1);  // C24: 11000 / 690
  EXPECT_DOUBLE_EQ(k.e0_05, 11000 * 1000.0 * 2 / 3);
  EXPECT_DOUBLE_EQ(k.g_05, 690 * 1000.0 * 2 / 3);
  ASSERT_EQ(Get_Stiffness_Values(1, FAMILY_KERTO, 0, k), 1);     // S 21-90: 13800 / 600
  EXPECT_DOUBLE_EQ(k.e0_05, 13800 * 1000.0 * 5 / 6);
  EXPECT_DOUBLE_EQ(k.g_05, 600 * 1000.0 * 5 / 6);
  ASSERT_EQ(Get_Stiffness_Values(1, FAMILY_STEICO, 3, k), 1);    // no shear modulus
  EXPECT_EQ(k.g_mean, 0.0);
  EXPECT_EQ(k.g_05, 0.0);
}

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
  const Ec5Block ec5;
  for (int standard : {0, 1})
    for (int kled = 0; kled < 6; ++kled) {
      EXPECT_DOUBLE_EQ(Kmod_Value(standard, kled, 0, ec5), sc12[kled]);
      EXPECT_DOUBLE_EQ(Kmod_Value(standard, kled, 1, ec5), sc12[kled]);
      EXPECT_DOUBLE_EQ(Kmod_Value(standard, kled, 2, ec5), sc3[kled]);
    }
  EXPECT_DOUBLE_EQ(Kmod_Value(0, 5, 0, ec5), 1.0);
  EXPECT_DOUBLE_EQ(Kmod_Value(0, 5, 2, ec5), 0.8);
  Ec5Block own;
  own.k_mod[2][1] = 0.77;
  EXPECT_DOUBLE_EQ(Kmod_Value(1, 2, 1, own), 0.77);
  EXPECT_DOUBLE_EQ(Kmod_Value(0, 2, 1, own), 0.8);  // DIN ignores the block
  // k_def: DIN 1052 and EN 1995-1-1, Table 3.2, solid timber: 0.6, 0.8, 2.0.
  EXPECT_DOUBLE_EQ(Refresh_Kdef(0.7, 1, 0, 2, ec5), 2.0);
  EXPECT_DOUBLE_EQ(Refresh_Kdef(0.7, 1, 1, 1, ec5), 0.8);
  EXPECT_DOUBLE_EQ(Refresh_Kdef(0.7, 0, 1, 1, ec5), 0.7);
}

}  // namespace
}  // namespace kv
