// The banded solver of the frame and the purlin beams: closed-form
// solutions of small systems in both storages, held unknowns, and the
// refusal of a singular system at the pivot threshold.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/banded_solver.h"

namespace {

using namespace kv;

constexpr BandStorage kStorages[] = {BandStorage::Symmetric, BandStorage::Full};

// A symmetric matrix given densely, put into a band of half-bandwidth hb.
BandMatrix Band_Of(const std::vector<std::vector<double>>& dense, std::size_t hb, BandStorage storage) {
  BandMatrix K;
  Reset_Band_Matrix(K, dense.size(), hb, storage);
  for (std::size_t i = 0; i < dense.size(); ++i)
    for (std::size_t j = 0; j < dense.size(); ++j) {
      const std::size_t d = i > j ? i - j : j - i;
      if (d > hb || (j < i && storage == BandStorage::Symmetric)) continue;
      Band_At(K, i, j) = dense[i][j];
    }
  return K;
}

// A chain of three springs of stiffness k: ground - point 0 - point 1 -
// point 2 (free end), K = k [2 -1 0; -1 2 -1; 0 -1 1].
// F = (0, 0, P) at the free end stretches every spring by P/k:
// D = (P/k, 2P/k, 3P/k); F = (P, 0, 0) at the first point moves all
// three by P/k (only the spring to the ground is stretched).
TEST(BandedSolver, SpringChainGivesTheClosedForm) {
  const double k = 50.0, P = 2.0;
  const std::vector<std::vector<double>> dense = {{2 * k, -k, 0}, {-k, 2 * k, -k}, {0, -k, k}};
  for (BandStorage storage : kStorages) {
    BandMatrix K = Band_Of(dense, 1, storage);
    std::vector<double> rhs = {0, P, 0, 0, P, 0};  // unknown by unknown, two cases
    ASSERT_TRUE(Solve_Band_System(K, rhs, 2));
    const double u = P / k;
    const double expected[] = {u, u, 2 * u, u, 3 * u, u};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(rhs[i], expected[i], 1e-12) << i;
  }
}

// A pentadiagonal system (half-bandwidth 2) with a chosen solution D: the
// right-hand side is K D multiplied out here, the solver must give D back.
TEST(BandedSolver, WiderBandReturnsTheChosenSolution) {
  const std::vector<std::vector<double>> dense = {{6, -2, 1, 0, 0},
                                                  {-2, 6, -2, 1, 0},
                                                  {1, -2, 6, -2, 1},
                                                  {0, 1, -2, 6, -2},
                                                  {0, 0, 1, -2, 6}};
  const std::vector<double> D = {1, -2, 3, 0.5, 4};
  std::vector<double> F(5, 0.0);
  for (std::size_t i = 0; i < 5; ++i)
    for (std::size_t j = 0; j < 5; ++j) F[i] += dense[i][j] * D[j];
  for (BandStorage storage : kStorages) {
    BandMatrix K = Band_Of(dense, 2, storage);
    EXPECT_EQ(Band_Value(K, 3, 1), 1.0) << "the mirror below the diagonal";
    EXPECT_EQ(Band_Value(K, 0, 4), 0.0) << "outside the band";
    std::vector<double> rhs = F;
    ASSERT_TRUE(Solve_Band_System(K, rhs, 1));
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(rhs[i], D[i], 1e-12) << i;
  }
}

// Holding the middle point of the spring chain leaves two springs to the
// fixed points: D = (F0 / 2k, 0, F2 / k) with the last spring alone.
TEST(BandedSolver, AHeldUnknownStaysZeroAndDecouples) {
  const double k = 10.0;
  const std::vector<std::vector<double>> dense = {{2 * k, -k, 0}, {-k, 2 * k, -k}, {0, -k, k}};
  for (BandStorage storage : kStorages) {
    BandMatrix K = Band_Of(dense, 1, storage);
    std::vector<double> rhs = {4, 7, 3};
    Hold_Unknown(K, rhs, 1, 1);
    ASSERT_TRUE(Solve_Band_System(K, rhs, 1));
    EXPECT_NEAR(rhs[0], 4 / (2 * k), 1e-12);
    EXPECT_EQ(rhs[1], 0.0);
    EXPECT_NEAR(rhs[2], 3 / k, 1e-12);
  }
}

// A free spring (both ends unsupported) is a mechanism: its second pivot is
// 0. The threshold itself is accepted, anything below it or not a number
// is refused.
TEST(BandedSolver, RefusesASingularSystem) {
  struct Case { std::vector<std::vector<double>> dense; bool solvable; };
  const Case cases[] = {
      {{{1, -1}, {-1, 1}}, false},
      {{{SINGULAR_PIVOT}}, true},
      {{{0.5 * SINGULAR_PIVOT}}, false},
      {{{-1}}, false},
      {{{std::nan("")}}, false},
      {{{INFINITY}}, false},
  };
  for (BandStorage storage : kStorages)
    for (const Case& c : cases) {
      BandMatrix K = Band_Of(c.dense, c.dense.size() - 1, storage);
      std::vector<double> rhs(c.dense.size(), 1.0);
      EXPECT_EQ(Solve_Band_System(K, rhs, 1), c.solvable) << c.dense[0][0];
    }
}

}  // namespace
