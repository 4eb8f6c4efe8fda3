// The wind pressure coefficient tables as the wind routines address them:
// a read-only view of each of the six tables (slots 0 to 5 of the wind and
// snow parameter block), the linear interpolation and the lookups by h/d and
// by roof pitch. Pure lookups; which parameter set supplies the tables is
// decided in wind_table_set.h (model -> loads).
//
// Table layout (rows; columns, each zone c_pe,10 then c_pe,1):
//   0 walls                       rows h/d = 5, 1, 0.25; A 0, B 2, C 4, D 6, E 8
//   1 flat roof                   one row; first set F 0, G 2, H 4, I 6, second set 8..14
//   2 mono-pitch, wind on eave    rows 5, 10, 15, 30, 45, 60, 75°; low eave F 0, G 2, H 4,
//                                 high eave F 6, G 8, H 10, second sets 12..16 and 18..22
//   3 mono-pitch, wind on gable   rows as 2; F_up 0, F_low 2, G 4, H 6, I 8, second set 10..18
//   4 duopitch, wind on eave      rows -45, -30, -15, -5, 5, 10, 15, 30, 45, 60, 75°
//                                 (rows 0 to 2 unused); F 0, G 2, H 4, I 6, J 8, second set 10..18
//   5 duopitch, wind on gable     rows as 4; F 0, G 2, H 4, I 6, second set 8..14
// On the eaves tables the first set is the suction set, the second the pressure set.
#pragma once
#include <array>
#include <optional>
#include <span>

namespace kv {

constexpr int N_WIND_TABLES = 6;
enum WindTableIndex {
  WIND_TAB_WALLS = 0,
  WIND_TAB_FLAT_ROOF = 1,
  WIND_TAB_MONO_EAVES = 2,
  WIND_TAB_MONO_GABLE = 3,
  WIND_TAB_DUO_EAVES = 4,
  WIND_TAB_DUO_GABLE = 5
};

// Smallest size of each table that the routines read: a table that is
// smaller counts as missing, so no lookup can read past its values.
constexpr std::array<int, N_WIND_TABLES> kWindTableRows = {3, 1, 7, 7, 11, 11};
constexpr std::array<int, N_WIND_TABLES> kWindTableCols = {10, 16, 24, 20, 20, 16};

struct WindTable {
  int rows = 0;                    // row count
  int cols = 0;                    // column count
  std::span<const double> values;  // rows x cols coefficients c_pe, row by row; + pressure
};

// The six tables; an empty slot is a table the parameter set does not provide.
using WindTables = std::array<std::optional<WindTable>, N_WIND_TABLES>;

// Whether slot `index` holds a table with at least the rows and columns the
// routines read (and as many values as rows x cols says).
bool Wind_Table_Usable(const WindTables& tables, int index);

// y0 + (x - x0)(y1 - y0)/(x1 - x0); y0 when x0 equals x1.
double Interpolate(double x0, double y0, double x1, double y1, double x);

// Value at (row, col); the caller has checked the table with Wind_Table_Usable.
double Table_At(const WindTable& table, int row, int col);

// Wall coefficient of column `col` of table 0 for h/d, held within 0.25..5:
// between the rows h/d = 0.25 and 1, or 1 and 5.
double Wall_Coefficient(const WindTable& walls, double h_d, int col);

// Duopitch tables 4 and 5: column `col` at pitch p [deg], interpolated
// between the rows -5, 5, 10, 15, 30, 45, 60, 75 (rows 3 to 10); the 75°
// row above 75° and the -5° row below -5°; a pitch on a row gives that
// row's value exactly.
double Duopitch_Coefficient(const WindTable& table, double pitch, int col);

// Mono-pitch tables 2 and 3: column `col` at pitch p [deg] between the rows
// 5 .. 75 (rows 0 to 6); below 5° between the flat-roof value `flat` at 0°
// and the 5° row; the 75° row above 75°.
double Monopitch_Coefficient(const WindTable& table, double flat, double pitch, int col);

}  // namespace kv
