// Table lookups and the wind coefficient routines on tables whose cells say
// where they stand: cell (row, col) holds 100 x row + col, so every lookup
// shows which rows it used and how it weighted them.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "loads/wind_coefficients.h"

using namespace kv;

namespace {

struct TableSet {
  std::array<std::vector<double>, N_WIND_TABLES> cells;
  WindTables tables;
};

// All six tables in their layout sizes, cell = 100 x row + col.
TableSet Marked_Tables() {
  TableSet s;
  for (int i = 0; i < N_WIND_TABLES; ++i) {
    const int rows = kWindTableRows[i], cols = kWindTableCols[i];
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) s.cells[i].push_back(100.0 * r + c);
  }
  for (int i = 0; i < N_WIND_TABLES; ++i)
    s.tables[i] = WindTable{kWindTableRows[i], kWindTableCols[i], s.cells[i]};
  return s;
}

Logger Quiet_Log(std::ostringstream& out) { return Logger{false, &out}; }

}  // namespace

TEST(WindTables, InterpolateIsTheStraightLineAndTakesY0ForOnePoint) {
  EXPECT_DOUBLE_EQ(Interpolate(10, 1.0, 15, 2.0, 12), 1.4);
  EXPECT_DOUBLE_EQ(Interpolate(10, 1.0, 10, 2.0, 12), 1.0);
}

TEST(WindTables, RowsArePickedByPitchAndHeightRatio) {
  const TableSet s = Marked_Tables();
  const WindTable& duo = *s.tables[WIND_TAB_DUO_EAVES];
  struct Case { double pitch; double value; };
  const Case duo_cases[] = {
      {2.0, 300 + 0.7 * 100},               // rows 3 (-5°) and 4 (5°): y(-5) + 0.7 (y(5) - y(-5))
      {5.0, 400}, {10.0, 500}, {15.0, 600}, {30.0, 700}, {45.0, 800}, {60.0, 900},
      {75.0, 1000},                          // on a row: that row exactly
      {42.5, 700 + 12.5 / 15.0 * 100},       // rows 7 (30°) and 8 (45°)
      {80.0, 1000},                          // steeper than 75°: the 75° row, no extrapolation
  };
  for (const Case& c : duo_cases)
    EXPECT_DOUBLE_EQ(Duopitch_Coefficient(duo, c.pitch, 3), c.value + 3) << c.pitch;

  const WindTable& mono = *s.tables[WIND_TAB_MONO_EAVES];
  const double flat = -50.0;
  const Case mono_cases[] = {
      {0.0, flat}, {2.5, flat + 0.5 * (0 - flat)},  // towards the flat-roof value below 5°
      {5.0, 0}, {12.0, 100 + 0.4 * 100}, {75.0, 600}, {80.0, 600},
  };
  for (const Case& c : mono_cases)
    EXPECT_DOUBLE_EQ(Monopitch_Coefficient(mono, flat + 7, c.pitch, 7), c.value + 7) << c.pitch;

  const WindTable& walls = *s.tables[WIND_TAB_WALLS];  // rows h/d = 5, 1, 0.25
  const Case wall_cases[] = {{10.0, 0}, {5.0, 0}, {3.0, 100 - 0.5 * 100}, {1.0, 100},
                             {0.625, 200 - 0.5 * 100}, {0.25, 200}, {0.1, 200}};
  for (const Case& c : wall_cases)
    EXPECT_DOUBLE_EQ(Wall_Coefficient(walls, c.pitch, 6), c.value + 6) << "h/d " << c.pitch;
}

// Each zone reads its own column pair: first set, then the set 10 columns
// later; the line load is c x q(h) x e.
TEST(WindCoefficients, DuopitchEavesTakesEachZoneFromItsColumnAndPitch) {
  const TableSet s = Marked_Tables();
  const WindQuery q{3.0, 15.0, 30.0, 0.5, 0.8};  // h/d, windward 15° (row 6), leeward 30° (row 7)
  WindZoneValues v;
  std::ostringstream log_text;
  ASSERT_TRUE(Wind_Coefficients_Duopitch_Eaves(s.tables, q, v, Quiet_Log(log_text)));
  EXPECT_DOUBLE_EQ(v.D.c, 56);  // wall column 6 at h/d 3: 106 + 0.5 (6 - 106)
  EXPECT_DOUBLE_EQ(v.E.c, 58);
  EXPECT_DOUBLE_EQ(v.D.q, 56 * 0.5 * 0.8);
  const struct { const ZoneValue* zone; double c1, c2; } zones[] = {
      {&v.F, 600, 610}, {&v.G, 602, 612}, {&v.H, 604, 614}, {&v.I, 706, 716}, {&v.J, 708, 718}};
  for (const auto& z : zones) {
    EXPECT_DOUBLE_EQ(z.zone->c1, z.c1);
    EXPECT_DOUBLE_EQ(z.zone->c2, z.c2);
    EXPECT_DOUBLE_EQ(z.zone->q1, z.c1 * 0.5 * 0.8);
    EXPECT_DOUBLE_EQ(z.zone->q2, z.c2 * 0.5 * 0.8);
  }
  EXPECT_TRUE(log_text.str().empty());
}

TEST(WindCoefficients, MonopitchRoutinesReadTheirEaveAndTheFlatRoofPartner) {
  const TableSet s = Marked_Tables();
  const WindQuery q{1.0, 2.5, 0, 1.0, 1.0};  // 2.5°: halfway between flat roof and the 5° row
  std::ostringstream log_text;
  WindZoneValues low, high;
  ASSERT_TRUE(Wind_Coefficients_Monopitch_Low_Eave(s.tables, q, low, Quiet_Log(log_text)));
  ASSERT_TRUE(Wind_Coefficients_Monopitch_High_Eave(s.tables, q, high, Quiet_Log(log_text)));
  // Flat roof (row 0 of table 1): F 0/8, G 2/10, H 4/12.
  EXPECT_DOUBLE_EQ(low.G.c1, 0.5 * (2 + 2));    // flat G first set, table 2 column 2
  EXPECT_DOUBLE_EQ(low.H.c2, 0.5 * (12 + 16));  // flat H second set, table 2 column 16
  EXPECT_DOUBLE_EQ(high.F.c1, 0.5 * (0 + 6));
  EXPECT_DOUBLE_EQ(high.H.c2, 0.5 * (12 + 22));
  EXPECT_DOUBLE_EQ(low.I.c1, 0);  // a mono-pitch roof has no leeward side
  EXPECT_DOUBLE_EQ(low.J.q2, 0);

  WindGableValues g;
  const WindQuery qg{1.0, 30.0, 0, 1.0, 1.0};  // row 3
  ASSERT_TRUE(Wind_Coefficients_Monopitch_Gable(s.tables, qg, g, Quiet_Log(log_text)));
  EXPECT_DOUBLE_EQ(g.A.c, 100);
  EXPECT_DOUBLE_EQ(g.C.c, 104);
  EXPECT_DOUBLE_EQ(g.F_up.c1, 300);
  EXPECT_DOUBLE_EQ(g.F_low.c1, 302);
  EXPECT_DOUBLE_EQ(g.I.c2, 318);

  const WindQuery qd{1.0, 10.0, 45.0, 1.0, 1.0};  // rows 5 and 8
  ASSERT_TRUE(Wind_Coefficients_Duopitch_Gable(s.tables, qd, g, Quiet_Log(log_text)));
  EXPECT_DOUBLE_EQ(g.side[0].F.c1, 500);
  EXPECT_DOUBLE_EQ(g.side[0].I.c2, 514);
  EXPECT_DOUBLE_EQ(g.side[1].G.c1, 802);
  EXPECT_DOUBLE_EQ(g.side[1].H.c2, 812);
}

// A table the parameter set lacks, or one too small for its layout, must
// never be read: the routine names it in the log and leaves its record alone.
TEST(WindCoefficients, AMissingOrShortTableIsNamedAndNotRead) {
  TableSet s = Marked_Tables();
  s.tables[WIND_TAB_DUO_EAVES].reset();
  s.tables[WIND_TAB_WALLS]->rows = 2;  // one row short of h/d = 0.25
  std::ostringstream log_text;
  WindZoneValues v;
  v.D.c = 42;
  EXPECT_FALSE(Wind_Coefficients_Duopitch_Eaves(s.tables, WindQuery{}, v, Quiet_Log(log_text)));
  EXPECT_EQ(v.D.c, 42);
  EXPECT_EQ(log_text.str(),
            "FEHLER: Windlasten (Tab=0) sind nicht ermittelbar\n"
            "FEHLER: Windlasten (Tab=4) sind nicht ermittelbar\n");

  s.tables[WIND_TAB_DUO_GABLE]->values = s.tables[WIND_TAB_DUO_GABLE]->values.first(20);
  WindGableValues g;
  log_text.str("");
  EXPECT_FALSE(Wind_Coefficients_Duopitch_Gable(s.tables, WindQuery{}, g, Quiet_Log(log_text)));
  EXPECT_EQ(log_text.str(), "FEHLER: Windlasten (Tab=5) sind nicht ermittelbar\n");
}

namespace {

// A duopitch eaves table whose 15° row (row 6) holds the given first-set
// (suction) and second-set (pressure) coefficients of F, G, H, I, J.
struct ZoneRow { double F1, G1, H1, I1, J1, F2, G2, H2, I2, J2; };

std::array<int, 8> Duopitch_Existence(const ZoneRow& z) {
  TableSet s = Marked_Tables();
  std::vector<double>& cells = s.cells[WIND_TAB_DUO_EAVES];
  const double first[5] = {z.F1, z.G1, z.H1, z.I1, z.J1};
  const double second[5] = {z.F2, z.G2, z.H2, z.I2, z.J2};
  for (int zone = 0; zone < 5; ++zone) {
    cells[6 * 20 + 2 * zone] = first[zone];
    cells[6 * 20 + 10 + 2 * zone] = second[zone];
  }
  WindZoneValues v;
  std::ostringstream log_text;
  EXPECT_TRUE(Wind_Coefficients_Duopitch_Eaves(s.tables, WindQuery{1.0, 15.0, 15.0, 1.0, 1.0}, v,
                                   Quiet_Log(log_text)));
  return v.exists;
}

}  // namespace

// Sub-case 1 (Druck,Druck) needs pressure on a side, 2 (Druck,Sog) windward
// pressure or leeward suction, 3 (Sog,Sog) suction, 4 (Sog,Druck) windward
// suction or leeward pressure; 5 to 8 repeat them with F when F differs from G.
TEST(WindCoefficients, DuopitchSubCasesExistOnlyWithLoadsOfTheirKind) {
  struct Case { ZoneRow z; std::array<int, 8> exists; };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                 // all zero
      {{-0.009, 0, 0, 0, 0.009, 0, 0, 0, 0.009, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},   // all below 0.01
      {{-0.9, -0.8, -0.3, -0.4, -1.0, 0.2, 0.2, 0.2, 0, 0}, {1, 1, 1, 1, 0, 0, 1, 1}},  // EN 15°
      {{0, 0, 0, 0, 0, 0.7, 0.7, 0.4, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}},          // pressure only
      {{0, 0, 0, -0.4, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0, 0}},             // leeward suction
      {{-1.7, -1.2, 0, 0, 0, 0, 0, 0, 0.2, 0}, {1, 0, 1, 1, 0, 0, 1, 1}},        // F differs in suction
      {{0, 0, 0, 0, 0, 0.5, 0.3, 0, 0, 0}, {1, 1, 0, 0, 1, 1, 0, 0}},            // F differs in pressure
  };
  for (const Case& c : cases) EXPECT_EQ(Duopitch_Existence(c.z), c.exists) << c.z.G1 << " " << c.z.G2;
}

TEST(WindCoefficients, MonopitchSubCasesExistOnlyWithLoadsOfTheirKind) {
  TableSet s = Marked_Tables();
  std::vector<double>& cells = s.cells[WIND_TAB_MONO_EAVES];
  // Low eave at 5° (row 0): first set F 0, G 2, H 4; second set F 12, G 14, H 16 (EN Table 7.3a).
  for (auto [col, value] : {std::pair{0, -1.7}, {2, -1.2}, {4, -0.6}, {12, 0.0}, {14, 0.0}, {16, 0.0}})
    cells[static_cast<std::size_t>(col)] = value;
  WindZoneValues v;
  std::ostringstream log_text;
  ASSERT_TRUE(Wind_Coefficients_Monopitch_Low_Eave(s.tables, WindQuery{1.0, 5.0, 0, 1.0, 1.0}, v,
                                                   Quiet_Log(log_text)));
  EXPECT_EQ(v.exists, (std::array<int, 8>{0, 1, 0, 1, 0, 0, 0, 0}));
}
