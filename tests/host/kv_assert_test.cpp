// The always-on invariant check: it aborts with its message in every build
// type (the test build is optimised with NDEBUG, where `assert` is empty),
// and the section factors guard a section that is not positive with it.
#include <gtest/gtest.h>

#include "checks/check_formulas.h"
#include "host/kv_assert.h"

TEST(KvAssertDeathTest, AbortsWithConditionAndMessageInEveryBuild) {
  const int h = 0;
  EXPECT_DEATH(KV_ASSERT(h > 0, "height must be positive"),
               "KV_ASSERT failed: h > 0 \\(height must be positive\\) at .*kv_assert_test.cpp");
  KV_ASSERT(h == 0, "a condition that holds passes");
}

TEST(KvAssertDeathTest, SectionFactorsRefuseASectionThatIsNotPositive) {
  EXPECT_DEATH(kv::Section_Factors(-15, 12), "section dimensions must be positive");
  EXPECT_DEATH(kv::Section_Factors(16, 0), "section dimensions must be positive");
}
