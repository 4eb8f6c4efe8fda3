// The "#EINWIRKUNGEN" section: the exact text of a new component's table,
// reading it back, files from before the fire block, damaged values.
#include <gtest/gtest.h>

#include "model/actions.h"

namespace kv {
namespace {

// The initial values of the five actions, one line each, then the fire block.
constexpr const char* kInitialSection =
    "\n#EINWIRKUNGEN\n"
    " 0 0 -1 0 1.35 1.00 1.00 1.00 1.00 1.00 1.00 1.00 0.60 1.00 1.00\n"
    " 0 3 2 0 1.50 0.00 1.00 0.00 1.00 0.00 0.00 0.00 0.90 0.00 0.00\n"
    " 0 2 0 0 1.50 0.00 1.00 0.70 1.00 0.00 0.50 0.30 0.80 0.70 0.30\n"
    " 0 3 1 0 1.50 0.00 1.00 0.60 1.00 0.00 0.50 0.00 0.90 0.60 0.00\n"
    " 0 3 2 0 1.50 0.00 1.00 0.50 2.30 2.30 1.00 1.00 0.90 0.50 0.00\n"
    " 1\n"
    " 1.00 1.00 1.00 1.00\n"
    " 1.00 0.00 0.00 0.00\n"
    " 1.00 0.00 0.50 0.30\n"
    " 1.00 0.00 0.50 0.00\n"
    " 1.00 0.00 0.20 0.00\n"
    " 0\n";

TEST(Einwirkungen, NewComponentWritesTheInitialValues) {
  std::string out;
  Write_Einwirkungen(out, ActionTable{});
  EXPECT_EQ(out, kInitialSection);
  EXPECT_STREQ(ActionTable{}.action[ACTION_N].name, "Kehlbalkennutzlast");
  EXPECT_STREQ(Kled_Name(5, true), "k. - s.k.");
  EXPECT_STREQ(Kled_Name(0, true), "ständig  ");
  EXPECT_STREQ(Kled_Name(4, false), "sehr kurz");
  EXPECT_STREQ(Kled_Name(6, false), "");
}

TEST(Einwirkungen, ChangedValuesSurviveAtTwoDecimals) {
  ActionTable t;
  t.action[ACTION_S].kled = 2;
  t.action[ACTION_S].psi_sub = 0.7;
  t.action[ACTION_W].fire_psi_dom = 0.2;
  t.action[ACTION_G].expanded = 1;
  t.action[ACTION_M].gamma_sup = 1.234;  // written as 1.23
  std::string out;
  Write_Einwirkungen(out, t);
  SectionFile f{"#SYSTEM\n 1 2 3\n" + out};
  ActionTable back;
  ASSERT_EQ(Read_Einwirkungen(f, back), 1);
  EXPECT_EQ(back.action[ACTION_S].kled, 2);
  EXPECT_DOUBLE_EQ(back.action[ACTION_S].psi_sub, 0.7);
  EXPECT_DOUBLE_EQ(back.action[ACTION_W].fire_psi_dom, 0.2);
  EXPECT_EQ(back.action[ACTION_G].expanded, 1);
  EXPECT_DOUBLE_EQ(back.action[ACTION_M].gamma_sup, 1.23);
}

TEST(Einwirkungen, FileFromBeforeTheFireBlockKeepsTheFireDefaults) {
  // Marker 0 after the five lines: fire values of the initial table stay.
  SectionFile f{"#EINWIRKUNGEN\n"
                " 2 0 -1 0 1.35 1.00 1.00 1.00 1.00 1.00 1.00 1.00 0.60 1.00 1.00\n"
                " 1 3 2 0 1.50 0.00 1.00 0.00 1.00 0.00 0.00 0.00 0.90 0.00 0.00\n"
                " 0 2 0 0 1.50 0.00 1.00 0.70 1.00 0.00 0.50 0.30 0.80 0.70 0.30\n"
                " 3 3 1 0 1.50 0.00 1.00 0.60 1.00 0.00 0.50 0.00 0.90 0.60 0.00\n"
                " 1 2 2 0 1.50 0.00 1.00 0.70 2.30 2.30 1.00 1.00 0.80 0.70 0.20\n"
                " 0\n"};
  ActionTable t;
  t.action[ACTION_S].fire_psi_dom = 0.2;
  ASSERT_EQ(Read_Einwirkungen(f, t), 1);
  EXPECT_EQ(t.action[ACTION_W].load_case_count, 3);
  EXPECT_EQ(t.action[ACTION_S].kled, 2);
  EXPECT_DOUBLE_EQ(t.action[ACTION_S].sls_psi2, 0.2);
  EXPECT_DOUBLE_EQ(t.action[ACTION_S].fire_psi_dom, 0.2);
  EXPECT_DOUBLE_EQ(t.action[ACTION_N].fire_psi_sub, 0.3);
  EXPECT_DOUBLE_EQ(t.action[ACTION_G].fire_gamma_sup, 1.0);
}

TEST(Einwirkungen, MissingSectionAndDamagedValues) {
  ActionTable t;
  t.action[ACTION_G].gamma_sup = 1.5;
  SectionFile none{"#SYSTEM\n 1\n"};
  EXPECT_EQ(Read_Einwirkungen(none, t), 0);
  EXPECT_DOUBLE_EQ(t.action[ACTION_G].gamma_sup, 1.5);
  // A KLED of 9 would index past the k_mod table: skipped, the line goes on.
  // "x" stops the section: the values after it keep theirs.
  SectionFile bad{"#EINWIRKUNGEN\n 0 9 -1 0 1.40 1.00 1.00 1.00 1.00 1.00 1.00 1.00 0.60 1.00 1.00\n"
                  " 0 3 2 0 x\n"};
  ActionTable u;
  ASSERT_EQ(Read_Einwirkungen(bad, u), 1);
  EXPECT_EQ(u.action[ACTION_G].kled, 0);
  EXPECT_DOUBLE_EQ(u.action[ACTION_G].gamma_sup, 1.40);
  EXPECT_DOUBLE_EQ(u.action[ACTION_M].gamma_sup, 1.50);
  EXPECT_DOUBLE_EQ(u.action[ACTION_S].acc_gamma_sup, 2.3);
}

}  // namespace
}  // namespace kv
