// The load-case counts of the saved "#EINWIRKUNGEN" section follow the
// inputs being saved, not the file read last: a switch changed before a
// save changes the count of its action by the load cases it stands for.
#include <gtest/gtest.h>

#include <sstream>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "../test_support.h"
#include "app/component.h"
#include "app/program_state.h"
#include "host/headless_host.h"
#include "host/text_file.h"

using namespace kv;

namespace {

// The first number of each of the five action lines of the saved file.
std::array<int, N_ACTIONS> Saved_Counts(ProgramState& p, HeadlessHost& host) {
  EXPECT_TRUE(Save_Component(p, host, 0));
  std::string text;
  EXPECT_EQ(Read_Text_File(Component_Path(p, ".INP"), text), FileStatus::Ok);
  std::istringstream in(text.substr(text.find("#EINWIRKUNGEN\n") + 14));
  std::array<int, N_ACTIONS> counts{};
  for (int& c : counts) {
    std::string line;
    std::getline(in, line);
    c = std::atoi(line.c_str());
  }
  return counts;
}

}  // namespace

TEST(SavedLoadCaseCounts, FollowTheSwitchesOfTheSavedInputs) {
  kv_test::TempDir dir;
  ProgramState p;
  p.component_id = "LC";
  p.dirs.component = dir.path;
  const std::filesystem::path exec = kv_test::Installed_Exec();
  Nad_Configure(p.nad, exec / "KV-TOLP2" / "DATA", dir.path, exec, Logger{});
  Set_System_Defaults(p.roof);
  p.roof.roof_type = ROOF_COLLAR;
  Validate_System(p.roof);
  // Counts as an older file might hold them: none of them true.
  for (Action& a : p.actions.action) a.load_case_count = 9;
  HeadlessHost host;
  const std::array<int, N_ACTIONS> before = Saved_Counts(p, host);
  // Self weight, outer skin and linings 1 and 2 (lining 3 is off).
  EXPECT_EQ(before[ACTION_G], 4);
  ASSERT_GT(before[ACTION_M], 0);
  // They are the counts a calculation of the same inputs generates.
  ASSERT_TRUE(Calculate_Results(p));
  for (int a = 0; a < N_ACTIONS; ++a)
    EXPECT_EQ(before[static_cast<std::size_t>(a)], p.calc.actions.action[static_cast<std::size_t>(a)].load_case_count) << a;

  // Lining 3 (flagged on every field of a new system) with a layer adds one
  // permanent case; without man loads the man-load action has none.
  p.roof.switches[SW_LINING_3] = 1;
  p.roof.dead_loads.lining[2].layers[0] = {1, "Gipskartonplatte", 0.12};
  p.roof.switches[SW_MAN_LOAD] = 0;
  const std::array<int, N_ACTIONS> after = Saved_Counts(p, host);
  EXPECT_EQ(after[ACTION_G], before[ACTION_G] + 1);
  EXPECT_EQ(after[ACTION_M], 0);
  for (int a : {ACTION_N, ACTION_W, ACTION_S}) EXPECT_EQ(after[static_cast<std::size_t>(a)], before[static_cast<std::size_t>(a)]) << a;
  // The save writes the file and leaves the inputs as they are.
  EXPECT_EQ(p.actions.action[ACTION_G].load_case_count, 9);
}
