// Lookups in the wind pressure coefficient tables (see wind_tables.h).
#include "loads/wind_tables.h"

#include <algorithm>
#include <cstddef>

namespace kv {
namespace {

constexpr std::array<double, 8> kDuopitchPitches = {-5, 5, 10, 15, 30, 45, 60, 75};
constexpr int kDuopitchFirstRow = 3;  // row of -5°
constexpr std::array<double, 7> kMonopitchPitches = {5, 10, 15, 30, 45, 60, 75};

// Interpolates over rows first_row.. whose keys are `keys`: between the
// rows whose keys enclose p (a key equal to p gives its row exactly); below
// the first key between (x_below, y_below) and the first row; above the
// last key the last row.
template <std::size_t N>
double Pitch_Lookup(const WindTable& t, const std::array<double, N>& keys, int first_row,
                    double x_below, double y_below, double p, int col) {
  auto y = [&](std::size_t i) { return Table_At(t, first_row + static_cast<int>(i), col); };
  if (p == keys[0]) return y(0);
  if (p < keys[0]) return Interpolate(x_below, y_below, keys[0], y(0), p);
  for (std::size_t i = 1; i < N; ++i) {
    if (p == keys[i]) return y(i);
    if (p < keys[i]) return Interpolate(keys[i - 1], y(i - 1), keys[i], y(i), p);
  }
  return y(N - 1);  // steeper than the last row: its value, no extrapolation
}

}  // namespace

bool Wind_Table_Usable(const WindTables& tables, int index) {
  if (index < 0 || index >= N_WIND_TABLES) return false;
  const std::optional<WindTable>& t = tables[static_cast<std::size_t>(index)];
  if (!t) return false;
  const auto i = static_cast<std::size_t>(index);
  if (t->rows < kWindTableRows[i] || t->cols < kWindTableCols[i]) return false;
  return t->values.size() >= static_cast<std::size_t>(t->rows) * static_cast<std::size_t>(t->cols);
}

double Interpolate(double x0, double y0, double x1, double y1, double x) {
  if (x0 == x1) return y0;
  return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

double Table_At(const WindTable& table, int row, int col) {
  return table.values[static_cast<std::size_t>(row) * static_cast<std::size_t>(table.cols) +
                      static_cast<std::size_t>(col)];
}

// Source: EN 1991-1-4, 7.2.2, Table 7.1 (linear interpolation over h/d)
double Wall_Coefficient(const WindTable& walls, double h_d, int col) {
  const double r = std::clamp(h_d, 0.25, 5.0);
  // <=: h/d = 1 takes the row 1 value from the lower pair.
  if (r <= 1.0) return Interpolate(0.25, Table_At(walls, 2, col), 1.0, Table_At(walls, 1, col), r);
  return Interpolate(1.0, Table_At(walls, 1, col), 5.0, Table_At(walls, 0, col), r);
}

// Source: EN 1991-1-4, 7.2.5, Tables 7.4a and 7.4b (linear interpolation between pitches)
double Duopitch_Coefficient(const WindTable& table, double pitch, int col) {
  // Below -5° (not a pitch of a real duopitch roof) the -5° row holds.
  const double first = Table_At(table, kDuopitchFirstRow, col);
  return Pitch_Lookup(table, kDuopitchPitches, kDuopitchFirstRow, kDuopitchPitches[0], first,
                      pitch, col);
}

// Source: EN 1991-1-4, 7.2.4, Tables 7.3a and 7.3b; below 5° towards the flat roof, 7.2.3, Table 7.2
double Monopitch_Coefficient(const WindTable& table, double flat, double pitch, int col) {
  return Pitch_Lookup(table, kMonopitchPitches, 0, 0.0, flat, pitch, col);
}

}  // namespace kv
