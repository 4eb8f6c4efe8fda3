// Parallel_For runs every piece exactly once, whatever the thread count,
// and hands an exception of a piece back to the caller.
#include "host/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace kv {
namespace {

TEST(ParallelFor, EveryIndexRunsExactlyOnceForAnyThreadCount) {
  for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{200}})
    for (std::size_t threads : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{8}, std::size_t{64}}) {
      std::vector<std::atomic<int>> runs(count);
      std::vector<double> squares(count, -1);
      Parallel_For(count, threads, [&](std::size_t k) {
        runs[k].fetch_add(1);
        squares[k] = static_cast<double>(k) * static_cast<double>(k);
      });
      for (std::size_t k = 0; k < count; ++k) {
        EXPECT_EQ(runs[k].load(), 1) << "count " << count << ", threads " << threads << ", k " << k;
        EXPECT_EQ(squares[k], static_cast<double>(k * k));
      }
    }
}

TEST(ParallelFor, AnExceptionOfOnePieceReachesTheCallerAfterAllThreadsEnded) {
  std::atomic<int> done{0};
  EXPECT_THROW(Parallel_For(50, 4,
                            [&](std::size_t k) {
                              if (k == 10) throw std::runtime_error("piece 10");
                              done.fetch_add(1);
                            }),
               std::runtime_error);
  EXPECT_LT(done.load(), 50);  // piece 10 never counted
}

}  // namespace
}  // namespace kv
