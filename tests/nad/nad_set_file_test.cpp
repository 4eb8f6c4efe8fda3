// Set files of the national-annex store: the installed sets against the
// standards, old "#EC5" and "#EC0" blocks, foreign blocks kept on writing
// back, damaged files.
#include <gtest/gtest.h>

#include "host/text_file.h"
#include "nad/nad_set_file.h"

namespace kv {
namespace {

NadSetContent Read_Installed(const char* file) {
  std::string text;
  EXPECT_EQ(Read_Text_File(std::string(KV_SOURCE_DIR "/data/NAD/") + file, text), FileStatus::Ok);
  NadSetContent set;
  EXPECT_EQ(Read_Nad_Set_Text(text, set, Logger{}), 1);
  return set;
}

// Source: EN 1990, Table A1.1 and DIN EN 1990/NA, Table NA.A.1.1 (equal for
// these categories): psi_0, psi_1, psi_2.
void Expect_Psi_Table(const Ec0Block& ec0) {
  const struct { PsiCategory c; double psi0, psi1, psi2; } rows[] = {
      {PSI_A_RESIDENTIAL, 0.7, 0.5, 0.3}, {PSI_C_ASSEMBLY, 0.7, 0.7, 0.6},
      {PSI_E_STORAGE, 1.0, 0.9, 0.8},     {PSI_F_VEHICLES_30, 0.7, 0.7, 0.6},
      {PSI_G_VEHICLES_160, 0.7, 0.5, 0.3}, {PSI_H_ROOFS, 0.0, 0.0, 0.0},
      {PSI_SNOW_LOW, 0.5, 0.2, 0.0},      {PSI_SNOW_HIGH, 0.7, 0.5, 0.2},
      {PSI_WIND, 0.6, 0.2, 0.0},          {PSI_TEMPERATURE, 0.6, 0.5, 0.0},
  };
  for (const auto& r : rows) {
    EXPECT_DOUBLE_EQ(ec0.psi[r.c].psi0, r.psi0) << r.c;
    EXPECT_DOUBLE_EQ(ec0.psi[r.c].psi1, r.psi1) << r.c;
    EXPECT_DOUBLE_EQ(ec0.psi[r.c].psi2, r.psi2) << r.c;
  }
  // EN 1990, Table A1.2(B): gamma_G 1.35 / 1.00, gamma_Q 1.50 / 0; accidental 1.0.
  EXPECT_DOUBLE_EQ(ec0.gamma[EC0_PERSISTENT][EC0_PERMANENT].sup, 1.35);
  EXPECT_DOUBLE_EQ(ec0.gamma[EC0_PERSISTENT][EC0_PERMANENT].inf, 1.00);
  EXPECT_DOUBLE_EQ(ec0.gamma[EC0_PERSISTENT][EC0_VARIABLE].sup, 1.50);
  EXPECT_DOUBLE_EQ(ec0.gamma[EC0_PERSISTENT][EC0_VARIABLE].inf, 0.00);
  EXPECT_DOUBLE_EQ(ec0.gamma[EC0_ACCIDENTAL][EC0_PERMANENT].sup, 1.00);
  EXPECT_DOUBLE_EQ(ec0.gamma[EC0_ACCIDENTAL][EC0_VARIABLE].sup, 1.00);
}

// Source: EN 1995-1-1, Tables 3.1 (k_mod, solid timber), 3.2 (k_def) and 7.2
// (limits inside the recommended ranges); equal in DIN EN 1995-1-1/NA.
void Expect_Timber_Tables(const Ec5Block& ec5) {
  const double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65},
                             {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  for (int k = 0; k < 5; ++k)
    for (int sc = 0; sc < 3; ++sc) EXPECT_DOUBLE_EQ(ec5.k_mod[k][sc], kmod[k][sc]);
  EXPECT_DOUBLE_EQ(ec5.k_def[0], 0.6);
  EXPECT_DOUBLE_EQ(ec5.k_def[1], 0.8);
  EXPECT_DOUBLE_EQ(ec5.k_def[2], 2.0);
  EXPECT_DOUBLE_EQ(ec5.limit_inst, 300);
  EXPECT_DOUBLE_EQ(ec5.limit_fin, 200);
  EXPECT_DOUBLE_EQ(ec5.limit_net_fin, 300);
  EXPECT_DOUBLE_EQ(ec5.limit_inst_cantilever, 150);
  EXPECT_DOUBLE_EQ(ec5.gamma_m_solid, 1.3);
  EXPECT_DOUBLE_EQ(ec5.gamma_m_accidental, 1.0);
  EXPECT_DOUBLE_EQ(ec5.gamma_m_fire, 1.0);
}

TEST(NadSetFile, InstalledStandardSetHoldsTheRecommendedValues) {
  const NadSetContent set = Read_Installed("Standard.NAD");
  EXPECT_EQ(set.header.name, "EC-Standardparameter");
  EXPECT_EQ(set.header.flag_index, 19);
  Expect_Psi_Table(set.ec0);
  Expect_Timber_Tables(set.ec5);
  EXPECT_DOUBLE_EQ(set.ec5.gamma_m_glulam, 1.25);       // EN 1995-1-1, Table 2.3
  EXPECT_DOUBLE_EQ(set.ec5.gamma_m_other[0], 1.2);      // LVL, plywood, OSB
  EXPECT_EQ(set.ec5.wind_short_instant, 0);             // wind "kurz"
  EXPECT_EQ(set.ec5.crack_rule, 1);                     // EN 1995-1-1, 6.1.7(2): k_cr 0.67
  EXPECT_DOUBLE_EQ(set.ec5.k_cr, 0.67);
}

TEST(NadSetFile, InstalledGermanSetHoldsTheNationalAnnexValues) {
  const NadSetContent set = Read_Installed("Deutschland.NAD");
  EXPECT_EQ(set.header.name, "Deutschland");
  EXPECT_EQ(set.header.flag_index, 18);
  Expect_Psi_Table(set.ec0);
  Expect_Timber_Tables(set.ec5);
  // DIN EN 1995-1-1/NA: gamma_M 1.3 for timber and wood-based products,
  // wind "kurz/sehr kurz", k_cr derived from f_v,k.
  EXPECT_DOUBLE_EQ(set.ec5.gamma_m_glulam, 1.3);
  EXPECT_DOUBLE_EQ(set.ec5.gamma_m_other[0], 1.3);
  EXPECT_EQ(set.ec5.wind_short_instant, 1);
  EXPECT_EQ(set.ec5.crack_rule, 2);
}

// An "#EC5" block of version 14: everything up to the four trailing integers.
std::string Ec5_Version14(int first_int) {
  return "NAD/Version 1\n 5 «Alt» 0\n\n\n#EC5\n 14\n " + std::to_string(first_int) +
         "\n 0\n 1 0.600000 0.600000 1.000000\n 0\n"
         " 1.30 1.30 1.20 1.30 1.30 1.30\n 1.30 1.30 1.30 1.25 1.00\n 1.30 1.30\n"
         " 0\n 0\n 0\n 0 0\n 1 1.30 1.30 1.00\n"
         " 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
         " 0.60 0.80 2.00\n 300 200 300\n 150 100 150\n 2 0.60 1.00\n 1\n 1 1.00\n"
         " 7\n 8\n 9\n 10\n";
}

TEST(NadSetFile, OldEc5BlockTakesTheDefaultsOfNewerFields) {
  NadSetContent set;
  ASSERT_EQ(Read_Nad_Set_Text(Ec5_Version14(0), set, Logger{}), 1);
  EXPECT_EQ(set.ec5.version, 14);
  EXPECT_EQ(set.ec5.crack_rule, 2);
  EXPECT_DOUBLE_EQ(set.ec5.k_cr, 0.60);
  EXPECT_EQ(set.ec5.wind_short_instant, 1);
  EXPECT_EQ(set.ec5.trailing_ints[3], 10);
  EXPECT_DOUBLE_EQ(set.ec5.trailing_doubles[0], 0.15);  // introduced in version 15
  EXPECT_DOUBLE_EQ(set.ec5.trailing_doubles[1], 2.0);
  EXPECT_DOUBLE_EQ(set.ec5.last_double, 1.3);
  NadSetContent other;
  ASSERT_EQ(Read_Nad_Set_Text(Ec5_Version14(4), other, Logger{}), 1);
  EXPECT_DOUBLE_EQ(other.ec5.trailing_doubles[0], 0.05);
  EXPECT_DOUBLE_EQ(other.ec5.trailing_doubles[1], 1.3);
  // Version 0: the crack line holds the inverse of the rule (1: derived k_cr);
  // the four trailing integers default to 1 when the first integer is set.
  SectionFile f{" 2\n 0\n 1 0.5 0.5 1.0\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 0.9\n"
                " 1.3 1.3\n"};
  Ec5Block b;
  ASSERT_EQ(Read_Ec5_Body(f, 0, b), 1);
  EXPECT_EQ(b.crack_rule, 0);
  EXPECT_DOUBLE_EQ(b.gamma_m_accidental, 0.9);
  EXPECT_DOUBLE_EQ(b.k_mod[4][0], 1.1);  // not in the block: default
  for (int v : b.trailing_ints) EXPECT_EQ(v, 1);
}

TEST(NadSetFile, WrittenBackKeepsForeignBlocksAndEveryValue) {
  NadSetContent set;
  set.header = {1, 7, "Österreich", 3};
  set.ec0.psi[PSI_WIND] = {0.6, 0.2, 0.0, 0.1};
  set.ec0.bridge_pairs[3][14] = {1.45, 0.5};
  set.ec5.k_mod[3][2] = 0.72;
  set.ec5.limit_fin_cantilever = 125;
  set.ec5.crack_rule = 2;
  set.foreign.text[0] = " Betonparameter\n 1.50 1.15\n";
  set.foreign.text[3] = " Aluminium\n 1.10\n";
  std::string first;
  Write_Nad_Set_Text(first, set);
  EXPECT_NE(first.find("\n\n#EC2\n Betonparameter\n 1.50 1.15\n\n\n#EC5\n"), std::string::npos);
  NadSetContent back;
  ASSERT_EQ(Read_Nad_Set_Text(first, back, Logger{}), 1);
  EXPECT_EQ(back.header.name, "Österreich");
  EXPECT_EQ(back.header.extra, 3);
  EXPECT_DOUBLE_EQ(back.ec0.psi[PSI_WIND].psi2e, 0.1);
  EXPECT_DOUBLE_EQ(back.ec0.bridge_pairs[3][14].sup, 1.45);
  EXPECT_DOUBLE_EQ(back.ec5.k_mod[3][2], 0.72);
  EXPECT_DOUBLE_EQ(back.ec5.limit_fin_cantilever, 125);
  EXPECT_EQ(back.ec5.crack_rule, 2);
  EXPECT_EQ(back.foreign.text[0], set.foreign.text[0]);
  EXPECT_FALSE(back.foreign.text[1].has_value());
  EXPECT_EQ(back.foreign.text[3], set.foreign.text[3]);
  std::string second;
  Write_Nad_Set_Text(second, back);
  EXPECT_EQ(second, first);
}

TEST(NadSetFile, OldEc0BlockWithShortBridgeGroups) {
  // Version 3: 7 pairs per bridge group; the missing pairs repeat the 7th.
  std::string body;
  for (int i = 0; i < 28; ++i) body += " 1.00 1.00\n";
  for (int i = 0; i < 12; ++i) body += " 0.10 0.20 0.30\n";
  body += " 3\n";
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 7; ++i) body += " " + std::to_string(g + 1) + "." + std::to_string(i) + " 0\n";
  for (int i = 0; i < N_BRIDGE_TRIPLES; ++i) body += " 0.5 0.5 0.5\n";
  body += " 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9\n";  // not read in version 3
  SectionFile f{body};
  Ec0Block b = Default_Ec0_Block();
  ASSERT_EQ(Read_Ec0_Body(f, b), 1);
  EXPECT_DOUBLE_EQ(b.bridge_pairs[2][6].sup, 3.6);
  EXPECT_DOUBLE_EQ(b.bridge_pairs[2][14].sup, 3.6);
  EXPECT_DOUBLE_EQ(b.bridge_triples[52][2], 0.5);
  EXPECT_DOUBLE_EQ(b.psi[PSI_SNOW_LOW].psi2e, 0.5);  // default kept
  EXPECT_DOUBLE_EQ(b.psi[PSI_WIND].psi1, 0.2);
}

TEST(NadSetFile, DamagedFilesNeverReadPastTheirData) {
  NadSetContent set;
  set.header.name = "unverändert";
  EXPECT_EQ(Read_Nad_Set_Text("", set, Logger{}), 0);
  EXPECT_EQ(Read_Nad_Set_Text("NAD/Version x\n 1 «A» 0\n", set, Logger{}), 0);
  EXPECT_EQ(Read_Nad_Set_Text("NAD/Version 1\n 1 «ohne Ende\n", set, Logger{}), 0);
  EXPECT_EQ(set.header.name, "unverändert");
  // Truncated "#EC0" after two pairs; "#EC5" of an unknown version.
  const std::string text = "NAD/Version 1\n 3 «" + std::string(150, 'x') + "» 0\n#EC0\n 1.40 0.90\n 1.60";
  ASSERT_EQ(Read_Nad_Set_Text(text + "\n#EC5\n 18\n 5\n", set, Logger{}), 1);
  EXPECT_EQ(set.header.name.size(), NAD_NAME_MAX);
  EXPECT_DOUBLE_EQ(set.ec0.gamma[0][0].sup, 1.40);
  EXPECT_DOUBLE_EQ(set.ec0.gamma[0][1].sup, 1.60);
  EXPECT_DOUBLE_EQ(set.ec0.gamma[0][1].inf, 0.00);   // default
  EXPECT_DOUBLE_EQ(set.ec0.psi[PSI_WIND].psi0, 0.6);  // default
  EXPECT_EQ(set.ec5.first_int, 0);                    // block refused
  EXPECT_EQ(set.ec5.version, EC5_VERSION);
}

}  // namespace
}  // namespace kv
