// Banded equation systems (see banded_solver.h).
#include "analysis/banded_solver.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// The last column of every row that holds a non-zero entry; the row
// operations of the elimination stop there (zeros beyond it stay zero, and
// the fill-in of a pivot row reaches no further than its own last column).
std::vector<std::size_t> Row_Ends(const BandMatrix& K) {
  std::vector<std::size_t> last(K.n);
  for (std::size_t i = 0; i < K.n; ++i) {
    last[i] = i;
    for (std::size_t c = std::min(K.width, K.n - i); c-- > 1;)
      if (K.upper[i * K.width + c] != 0.0) {
        last[i] = i + c;
        break;
      }
  }
  return last;
}

// Forward elimination: row i -= K(i, k) / K(k, k) x row k for every row i
// below the pivot k that the pivot row reaches, right-hand sides alike. A
// symmetric matrix updates only the upper band of the row.
bool Eliminate(BandMatrix& K, std::vector<double>& rhs, std::size_t cases, std::vector<std::size_t>& last) {
  const bool full = !K.lower.empty();
  const std::size_t w = K.width;
  for (std::size_t k = 0; k < K.n; ++k) {
    const double* row_k = &K.upper[k * w];  // row_k[j - k] = K(k, j)
    const double pivot = row_k[0];
    if (!(pivot >= SINGULAR_PIVOT) || !std::isfinite(pivot)) return false;
    const double* bk = &rhs[k * cases];
    for (std::size_t i = k + 1; i <= last[k]; ++i) {
      double* lower_i = full ? &K.lower[i * w] : nullptr;  // lower_i[i - j] = K(i, j)
      double* upper_i = &K.upper[i * w];                   // upper_i[j - i] = K(i, j)
      const double factor = (full ? lower_i[i - k] : row_k[i - k]) / pivot;
      if (factor == 0.0) continue;
      if (full)
        for (std::size_t j = k + 1; j < i; ++j) lower_i[i - j] -= factor * row_k[j - k];
      for (std::size_t j = i; j <= last[k]; ++j) upper_i[j - i] -= factor * row_k[j - k];
      last[i] = std::max(last[i], last[k]);
      double* bi = &rhs[i * cases];
      for (std::size_t c = 0; c < cases; ++c) bi[c] -= factor * bk[c];
    }
  }
  return true;
}

// D_i = (F_i - sum over j > i of K(i, j) D_j) / K(i, i), from the last unknown up.
void Back_Substitute(BandMatrix& K, std::vector<double>& rhs, std::size_t cases, const std::vector<std::size_t>& last) {
  for (std::size_t i = K.n; i-- > 0;) {
    double* bi = &rhs[i * cases];
    for (std::size_t j = i + 1; j <= last[i]; ++j) {
      const double kij = Band_At(K, i, j);
      if (kij == 0.0) continue;
      const double* bj = &rhs[j * cases];
      for (std::size_t c = 0; c < cases; ++c) bi[c] -= kij * bj[c];
    }
    const double kii = Band_At(K, i, i);
    for (std::size_t c = 0; c < cases; ++c) bi[c] /= kii;
  }
}

// `from` as a rows x cols matrix (rows first), transposed.
std::vector<double> Transposed(const std::vector<double>& from, std::size_t rows, std::size_t cols) {
  std::vector<double> to(rows * cols);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < cols; ++c) to[c * rows + r] = from[r * cols + c];
  return to;
}

}  // namespace

std::vector<double> By_Unknown(const std::vector<double>& by_case, std::size_t n, std::size_t cases) {
  return Transposed(by_case, cases, n);
}

std::vector<double> By_Case(const std::vector<double>& by_unknown, std::size_t n, std::size_t cases) {
  return Transposed(by_unknown, n, cases);
}

void Reset_Band_Matrix(BandMatrix& K, std::size_t n, std::size_t half_bandwidth, BandStorage storage) {
  K.n = n;
  K.width = n == 0 ? 0 : std::min(half_bandwidth, n - 1) + 1;
  K.upper.assign(K.n * K.width, 0.0);
  if (storage == BandStorage::Full) K.lower.assign(K.n * K.width, 0.0);
  else K.lower.clear();
}

double Band_Value(const BandMatrix& K, std::size_t i, std::size_t j) {
  const std::size_t c = j >= i ? j - i : i - j;
  if (c >= K.width) return 0.0;
  if (j >= i) return K.upper[i * K.width + c];
  return K.lower.empty() ? K.upper[j * K.width + c] : K.lower[i * K.width + c];
}

void Hold_Unknown(BandMatrix& K, std::vector<double>& rhs, std::size_t cases, std::size_t i) {
  const bool full = !K.lower.empty();
  const std::size_t first = i >= K.width ? i - K.width + 1 : 0;
  const std::size_t end = std::min(K.n, i + K.width);
  for (std::size_t j = first; j < end; ++j) {
    if (j == i) continue;
    if (j > i || full) Band_At(K, i, j) = 0.0;  // row i
    if (j < i || full) Band_At(K, j, i) = 0.0;  // column i
  }
  Band_At(K, i, i) = 1.0;
  for (std::size_t c = 0; c < cases; ++c) rhs[i * cases + c] = 0.0;
}

bool Solve_Band_System(BandMatrix& K, std::vector<double>& rhs, std::size_t cases) {
  const bool lower_fits = K.lower.empty() || K.lower.size() == K.upper.size();
  if (K.upper.size() != K.n * K.width || !lower_fits || rhs.size() != K.n * cases) return false;
  std::vector<std::size_t> last = Row_Ends(K);
  if (!Eliminate(K, rhs, cases, last)) return false;
  Back_Substitute(K, rhs, cases, last);
  return true;
}

}  // namespace kv
