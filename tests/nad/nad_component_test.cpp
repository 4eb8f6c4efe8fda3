// A component's national-annex set through the whole program: the batch run
// reads the stored name, falls back to "Deutschland" with the warning when
// the set is gone, and saves the active name with the action table.
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "../test_support.h"

namespace kv {
namespace {

struct BatchRun {
  kv_test::TempDir dir;
  HeadlessHost host;
  std::string saved;  // the component file after the run (UTF-8)

  explicit BatchRun(const std::string& component_text) {
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    std::filesystem::create_directories(dir.path / "dram");
    EXPECT_TRUE(Write_Text_File(dir.path / "NADT.INP", component_text));
    host.use_process_env = false;
    host.env["EXEC"] = std::string(KV_BINARY_DIR "/exec");
    host.env["DRAM"] = (dir.path / "dram").string();
    std::ostringstream out, err;
    Kv_Main({"kv-tolp2", "--batch", "NADT"}, host, out, err);
    Read_Text_File(dir.path / "NADT.INP", saved);
    std::filesystem::current_path(old);
  }
};

TEST(NadComponent, SetThatNoLongerExistsFallsBackToGermanyWithTheWarning) {
  BatchRun run("\n#EINWIRKUNGEN\n 0 0 -1 1 1.40 1.00 1.00 1.00 1.00 1.00 1.00 1.00 0.60 1.00 1.00\n"
               " 3 3 2 0 1.50 0.00 1.00 0.00 1.00 0.00 0.00 0.00 0.90 0.00 0.00\n"
               " 0 2 0 0 1.50 0.00 1.00 0.70 1.00 0.00 0.50 0.30 0.80 0.70 0.30\n"
               " 8 5 1 0 1.50 0.00 1.00 0.60 1.00 0.00 0.20 0.00 1.00 0.60 0.00\n"
               " 1 3 2 0 1.50 0.00 1.00 0.50 2.30 2.30 1.00 1.00 0.90 0.50 0.00\n"
               "\n\nACTIV_NADNAME\n«Gelöschtes NAD»\n");
  ASSERT_EQ(run.host.sheets_run.size(), 1u);
  EXPECT_EQ(run.host.sheets_run[0], "Warnung");
  EXPECT_NE(run.saved.find("\n\nACTIV_NADNAME\n«Deutschland»\n"), std::string::npos);
  // The action table was read and is written back (G expanded). Its gamma_sup
  // follows the standard, as the calculation used it, while the switch of
  // the standard's values is on. Its load-case count is that of the default
  // mono-pitch roof: self weight, outer skin and lining 1 (lining 2 loads
  // only a collar beam).
  EXPECT_NE(run.saved.find("\n#EINWIRKUNGEN\n 3 0 -1 1 1.35"), std::string::npos);
}

TEST(NadComponent, ComponentWithoutTheEntryTakesGermanySilently) {
  BatchRun run("\n#PFETTEN\n-1\n");
  EXPECT_TRUE(run.host.sheets_run.empty());
  EXPECT_NE(run.saved.find("ACTIV_NADNAME\n«Deutschland»"), std::string::npos);
}

}  // namespace
}  // namespace kv
