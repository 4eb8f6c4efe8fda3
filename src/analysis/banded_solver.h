// Banded equation systems [K]{D} = {F} with several right-hand sides: the
// stiffness equations of the rafter frame (analysis/equation_system) and of
// a purlin's continuous beam (purlins/continuous_beam) are solved here, by
// Gaussian elimination without pivot search (a supported stiffness matrix
// is symmetric and positive definite, so no row exchange is needed)
// (model -> frame -> loads -> [solution] -> envelopes -> checks).
#pragma once
#include <cstddef>
#include <vector>

namespace kv {

// The smallest pivot the elimination accepts, in the units of the matrix
// (frame: kN/m and kNm/rad; purlin beam, EI in MN·m² and w in mm: kN/mm).
// A pivot is the stiffness a degree of freedom keeps once those before it
// are eliminated. Every real member gives far more (a rafter's 12 EI/L³ is
// some 10² kN/m, a purlin's some 10⁻¹ kN/mm), while a degree of freedom that
// nothing holds keeps only the rounding left over from its neighbours, about
// 10⁻¹⁶ of theirs (< 10⁻¹⁰): below this threshold the system is a mechanism
// (a frame without horizontal support, a purlin with fewer than two
// supports).
constexpr double SINGULAR_PIVOT = 0.0001;

// What a band matrix keeps of the triangle below its diagonal.
enum class BandStorage {
  Symmetric,  // nothing: K(i, j) = K(j, i) is read from the upper band
  Full        // its own lower band: the assembly rounds the two triangles
              // apart (the frame's T^T k T), and the elimination takes its
              // factors from the lower one
};

// An n x n matrix stored as bands: row i holds K(i, i) to K(i, i + width - 1)
// and, with Full storage, K(i, i - width + 1) to K(i, i - 1); entries beyond
// the band are zero.
struct BandMatrix {
  std::size_t n = 0;          // unknowns
  std::size_t width = 0;      // stored values per row and triangle: half-bandwidth + 1
  std::vector<double> upper;  // K(i, i + c) at [i * width + c]
  std::vector<double> lower;  // Full: K(i, i - c) at [i * width + c], c >= 1; Symmetric: empty
};

// Makes K the n x n zero matrix with room for the half-bandwidth (at most
// n - 1). Keeps the storage of an earlier matrix. Cannot fail.
void Reset_Band_Matrix(BandMatrix& K, std::size_t n, std::size_t half_bandwidth, BandStorage storage);

// K(i, j) inside the band (|i - j| < width, both < n); below the diagonal
// only with Full storage.
inline double& Band_At(BandMatrix& K, std::size_t i, std::size_t j) {
  return j >= i ? K.upper[i * K.width + (j - i)] : K.lower[i * K.width + (i - j)];
}

// K(i, j) for any i, j < n: 0 outside the band.
double Band_Value(const BandMatrix& K, std::size_t i, std::size_t j);

// Holds unknown i at zero: its row and column become those of the unit
// matrix and its right-hand sides 0 (`rhs` as for Solve_Band_System).
// Cannot fail; i < n.
void Hold_Unknown(BandMatrix& K, std::vector<double>& rhs, std::size_t cases, std::size_t i);

// The right-hand sides held case by case (unknown i of case c at
// [c * n + i]) in the layout of Solve_Band_System, and its displacements
// back. Cannot fail.
std::vector<double> By_Unknown(const std::vector<double>& by_case, std::size_t n, std::size_t cases);
std::vector<double> By_Case(const std::vector<double>& by_unknown, std::size_t n, std::size_t cases);

// Solves K D = F for `cases` right-hand sides at once. `rhs` holds F
// unknown by unknown (F of unknown i, case c at [i * cases + c]) and
// returns D in the same layout; K is overwritten by its elimination.
// Returns true, or false (K and rhs then unusable) when a pivot is below
// SINGULAR_PIVOT or not a finite number: the system is singular.
[[nodiscard]] bool Solve_Band_System(BandMatrix& K, std::vector<double>& rhs, std::size_t cases);

}  // namespace kv
