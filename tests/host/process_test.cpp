// Program start without waiting leaves no zombie; directory listings never
// throw.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>

#include "host/headless_host.h"
#include "host/process.h"
#include "../test_support.h"

using namespace kv;

namespace {

// True when this process has no child at all (running or finished).
bool Has_No_Child() {
  errno = 0;
  // With WNOHANG a running child gives 0 and a finished one its process id; -1 with ECHILD is left
  // for having none.
  return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

}  // namespace

TEST(Process, AProgramStartedWithoutWaitingIsNoChildOfOurs) {
  // A child left over from before would spoil the later checks, so the test stops here if there is
  // one.
  ASSERT_TRUE(Has_No_Child());
  EXPECT_EQ(Spawn_Program("/bin/true", {"true"}, false), 1);
  EXPECT_TRUE(Has_No_Child()) << "a child would stay a zombie until we wait for it";
  EXPECT_EQ(Spawn_Program("/nonexistent/program", {"x"}, false), 0);
  EXPECT_TRUE(Has_No_Child());
  EXPECT_EQ(Spawn_Program("/bin/true", {"true"}, true), 1);
  // With waiting, the result follows the exit status: this program starts but ends with a failure,
  // so it counts as 0.
  EXPECT_EQ(Spawn_Program("/bin/false", {"false"}, true), 0);
  EXPECT_TRUE(Has_No_Child());
}

TEST(Process, ListingADirectoryThatCannotBeReadGivesNothingAndNeverThrows) {
  kv_test::TempDir dir;
  kv_test::Write_Bytes(dir.path / "a.txt", "x");
  std::filesystem::create_directory(dir.path / "sub");
  HeadlessHost host;
  const auto files = host.List_Directory(dir.path, false);
  // The directory "sub" is left out of the listing when the flag is false.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "a.txt");
  for (const auto& p : {dir.path / "missing", dir.path / "a.txt"}) {
    EXPECT_NO_THROW(EXPECT_TRUE(host.List_Directory(p, false).empty())) << p;
  }
}
