// The print options' built-in defaults, as the options sheet shows them at
// program start: the rafter list prints everything but the per-load-case
// deformations, force diagrams and tables, the formal check, the extreme
// reactions and the connection forces; the purlin list prints everything.
#include "model/print_options.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PrintOptions, DefaultsAtProgramStart) {
  const PrintOptions p;
  const int off[] = {6, 7, 8, 13, 14, 15};
  for (int i = 0; i < N_PRINT_OPTIONS; ++i) {
    bool expected = true;
    for (int o : off) expected = expected && i != o;
    EXPECT_EQ(p.on[static_cast<std::size_t>(i)], expected) << "option " << i;
  }
  EXPECT_TRUE(p[PO_PURLIN_BEARING_PRESSURE]);
  EXPECT_FALSE(p[PO_CHECK_FORMAL]);
}

}  // namespace
}  // namespace kv
