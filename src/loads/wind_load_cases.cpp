// The wind generator (see wind_load_cases.h).
#include "loads/wind_load_cases.h"

#include <string>

#include "model/action_table.h"
#include "loads/wind_pressure.h"
#include "loads/wind_table_set.h"

namespace kv {
namespace {


// One eaves sub-case: which zone lies in the windward strip (G, or F at the
// gable ends) and which set (1 suction, 2 pressure) each roof side takes.
struct EavesSubCase {
  const char* from_left;   // description with wind from the left
  const char* from_right;  // description with wind from the right (left side named first)
  bool edge;               // the strip is zone F ("Randbereich"), else G ("Mittelbereich")
  int windward_set;        // 1 suction set, 2 pressure set
  int leeward_set;         // the same for the leeward side; on a mono-pitch roof the
                           // windward set (it decides the leeward overhang)
};

constexpr EavesSubCase kGableSubCases[N_EAVES_SUBCASES] = {
    {"Mittelbereich (Druck,Druck)", "Mittelbereich (Druck, Druck)", false, 2, 2},
    {"Mittelbereich (Druck,Sog)", "Mittelbereich (Sog, Druck)", false, 2, 1},
    {"Mittelbereich (Sog,Sog)", "Mittelbereich (Sog, Sog)", false, 1, 1},
    {"Mittelbereich (Sog,Druck)", "Mittelbereich (Druck, Sog)", false, 1, 2},
    {"Randbereich (Druck,Druck)", "Randbereich (Druck, Druck)", true, 2, 2},
    {"Randbereich (Druck,Sog)", "Randbereich (Sog, Druck)", true, 2, 1},
    {"Randbereich (Sog,Sog)", "Randbereich (Sog, Sog)", true, 1, 1},
    {"Randbereich (Sog,Druck)", "Randbereich (Druck, Sog)", true, 1, 2},
};

constexpr int N_MONO_SUBCASES = 4;
constexpr EavesSubCase kMonoSubCases[N_MONO_SUBCASES] = {
    {"Mittelbereich (Druck)", "Mittelbereich (Druck)", false, 2, 2},
    {"Mittelbereich (Sog)", "Mittelbereich (Sog)", false, 1, 1},
    {"Randbereich (Druck)", "Randbereich (Druck)", true, 2, 2},
    {"Randbereich (Sog)", "Randbereich (Sog)", true, 1, 1},
};

constexpr const char* kGableDescriptions[N_GABLE_SUBCASES] = {
    "Randbereich", "mittlerer Bereich", "hinterer Bereich"};

// A rafter as the wind sees it: its member, its horizontal length and
// whether the zone strip lies at its start (member position 0) or its end.
struct WindSide {
  int member = 0;
  double L = 0;                // horizontal length, overhangs included [m]
  bool strip_at_start = true;
};

struct RoofSides {
  bool gable = false;           // two rafters
  WindSide left, right;         // left and right rafter (mono-pitch: left only)
  bool left_overhang = false;   // the left overhang exists
  bool right_overhang = false;  // the right (mono-pitch: upper) overhang exists
};

RoofSides Describe_Sides(const RoofSystem& r) {
  RoofSides s;
  s.gable = !Is_Mono_Pitch(r);
  s.left = {MEMBER_LEFT_RAFTER, r.members[MEMBER_LEFT_RAFTER].dx, true};
  s.right = {MEMBER_RIGHT_RAFTER, r.members[MEMBER_RIGHT_RAFTER].dx, true};
  s.left_overhang = Eaves_Has_Overhang(r.eaves_left) && r.overhang_left > 0;
  s.right_overhang = Eaves_Has_Overhang(r.eaves_right) && r.overhang_right > 0;
  return s;
}

double Set_Value(const ZoneValue& z, int set) { return set == 1 ? z.q1 : z.q2; }

std::string Case_Name(const char* base, int k) {
  return std::string(base) + " (" + std::to_string(k + 1) + ")";
}

void Uniform(PlannedLoadCase& c, int member, double L, double a, double b, double q) {
  Plan_Member_Load(c, member, L, a, b, q, q, DIRECTION_PERPENDICULAR);
}

// `strip_q` on the strip of width `w`, `rest_q` on the rest of the rafter,
// in the order of member positions.
void Place_Side(PlannedLoadCase& c, const WindSide& s, double w, double strip_q, double rest_q) {
  if (s.strip_at_start) {
    Uniform(c, s.member, s.L, 0, w, strip_q);
    Uniform(c, s.member, s.L, w, s.L, rest_q);
  } else {
    Uniform(c, s.member, s.L, 0, s.L - w, rest_q);
    Uniform(c, s.member, s.L, s.L - w, s.L, strip_q);
  }
}

// The wall pressure acts on the overhang's underside: minus the wall's line
// load over the whole overhang element. The windward wall's pressure D joins
// the suction cases, the leeward wall's suction E the pressure cases.
void Place_Overhang(PlannedLoadCase& c, int target, bool exists, bool windward,
                    const EavesSubCase& sc, const WindZoneValues& v) {
  if (!exists) return;
  double wall_q = 0;
  if (windward && sc.windward_set == 1) wall_q = v.D.q;
  if (!windward && sc.leeward_set == 2) wall_q = v.E.q;
  if (wall_q == 0) return;
  c.loads.push_back(
      {target, MEMBER_LEFT_RAFTER, LOAD_DISTRIBUTED, DIRECTION_PERPENDICULAR, 0, 0, -wall_q, -wall_q});
}

// Sub-case k of wind on an eaves side. From the left the windward strip lies
// at the left eave and the leeward strip J at the ridge, i.e. at the start
// of the right rafter; from the right at the right eave and at the ridge end
// of the left rafter. On a mono-pitch roof the one rafter is windward.
PlannedLoadCase Eaves_Case(const RoofSides& s, const WindZoneValues& v, double o, bool from_left,
                           int k) {
  const EavesSubCase& sc = s.gable ? kGableSubCases[k] : kMonoSubCases[k];
  PlannedLoadCase c{ACTION_W, Case_Name(from_left ? "Wind von links" : "Wind von rechts", k),
                    from_left ? sc.from_left : sc.from_right, {}};
  const double strip = Set_Value(sc.edge ? v.F : v.G, sc.windward_set);
  const double rest = Set_Value(v.H, sc.windward_set);
  WindSide left = s.left, right = s.right;
  left.strip_at_start = right.strip_at_start = from_left;
  if (!s.gable) {
    Place_Side(c, left, o, strip, rest);
  } else if (from_left) {
    Place_Side(c, left, o, strip, rest);
    Place_Side(c, right, o, Set_Value(v.J, sc.leeward_set), Set_Value(v.I, sc.leeward_set));
  } else {
    Place_Side(c, left, o, Set_Value(v.J, sc.leeward_set), Set_Value(v.I, sc.leeward_set));
    Place_Side(c, right, o, strip, rest);
  }
  Place_Overhang(c, TARGET_LEFT_OVERHANG, s.left_overhang, from_left, sc, v);
  Place_Overhang(c, TARGET_RIGHT_OVERHANG, s.right_overhang, !from_left, sc, v);
  return c;
}

// Sub-case k of wind on the gable, first set only: 1 the edge strips F of
// width u along the eaves with G between, 2 zone H, 3 zone I.
PlannedLoadCase Gable_Case(const RoofSides& s, const WindGableValues& g, double u, int k) {
  PlannedLoadCase c{ACTION_W, Case_Name("Wind auf Giebel", k), kGableDescriptions[k], {}};
  const WindSide& L = s.left;
  if (!s.gable) {
    if (k == 0) {
      Uniform(c, L.member, L.L, 0, u, g.F_low.q1);
      Uniform(c, L.member, L.L, u, L.L - u, g.G.q1);
      Uniform(c, L.member, L.L, L.L - u, L.L, g.F_up.q1);
      return c;
    }
    Uniform(c, L.member, L.L, 0, L.L, (k == 1 ? g.H : g.I).q1);
    return c;
  }
  const GableSideValues& gl = g.side[0];
  const GableSideValues& gr = g.side[1];
  WindSide right = s.right;
  right.strip_at_start = false;  // F along the right eave, at the end of the right rafter
  if (k == 0) {
    Place_Side(c, L, u, gl.F.q1, gl.G.q1);
    Place_Side(c, right, u, gr.F.q1, gr.G.q1);
    return c;
  }
  const ZoneValue GableSideValues::*zone = k == 1 ? &GableSideValues::H : &GableSideValues::I;
  Uniform(c, L.member, L.L, 0, L.L, (gl.*zone).q1);
  Uniform(c, right.member, right.L, 0, right.L, (gr.*zone).q1);
  return c;
}

// The sub-cases of wind from the left or from the right.
void Plan_Eaves(const RoofSystem& r, const RoofSides& s, const WindEavesLoadValues& values, bool from_left,
                std::vector<PlannedLoadCase>& out) {
  const WindZoneValues& v = values.zones;
  const auto& chosen = from_left ? r.wind.left_case_on : r.wind.right_case_on;
  const int n = s.gable ? N_EAVES_SUBCASES : N_MONO_SUBCASES;
  for (int k = 0; k < n; ++k)
    if (v.exists[static_cast<std::size_t>(k)] && chosen[static_cast<std::size_t>(k)])
      out.push_back(Eaves_Case(s, v, values.strips.strip, from_left, k));
}

// The three sub-cases of wind on the gable.
void Plan_Gable(const RoofSystem& r, const RoofSides& s, const WindGableLoadValues& values,
                std::vector<PlannedLoadCase>& out) {
  for (int k = 0; k < N_GABLE_SUBCASES; ++k)
    if (r.wind.gable_case_exists[static_cast<std::size_t>(k)] &&
        r.wind.gable_case_on[static_cast<std::size_t>(k)])
      out.push_back(Gable_Case(s, values.zones, values.strips.strip, k));
}

// The values of every switched-on direction, in the order left, right,
// gable; false at the first direction whose table is missing.
bool Switched_On_Values(const RoofSystem& roof, const WindTables& tables, const Logger& log, WindLoadValues& out) {
  constexpr int kSwitch[N_WIND_DIRECTIONS] = {SW_WIND_LEFT, SW_WIND_RIGHT, SW_WIND_GABLE};
  for (int direction = 0; direction < N_WIND_DIRECTIONS; ++direction)
    if (roof.switches[static_cast<std::size_t>(kSwitch[direction])] &&
        !Wind_Direction_Values(roof, tables, direction, log, out))
      return false;
  return true;
}

}  // namespace

bool Wind_Eaves_Values(const RoofSystem& r, const WindTables& t, bool from_left,
                      WindZoneValues& v, const Logger& log) {
  const bool gable = !Is_Mono_Pitch(r);
  const double windward = from_left || !gable ? r.pitch_left : r.pitch_right;
  const double leeward = from_left ? r.pitch_right : r.pitch_left;
  const WindQuery q{Eaves_Zone_Sizes(r.wind).h_d, windward, leeward, r.wind.qh, r.rafter_spacing};
  if (gable) return Wind_Coefficients_Duopitch_Eaves(t, q, v, log);
  if (from_left) return Wind_Coefficients_Monopitch_Low_Eave(t, q, v, log);
  return Wind_Coefficients_Monopitch_High_Eave(t, q, v, log);
}

bool Wind_Gable_Values(const RoofSystem& r, const WindTables& t, WindGableValues& g,
                      const Logger& log) {
  const bool gable = !Is_Mono_Pitch(r);
  const double h_d = Gable_Zone_Sizes(r.wind, !gable, r.members[0].dx).h_d;
  const WindQuery q{h_d, r.pitch_left, gable ? r.pitch_right : r.pitch_left, r.wind.qh,
                    r.rafter_spacing};
  return gable ? Wind_Coefficients_Duopitch_Gable(t, q, g, log)
               : Wind_Coefficients_Monopitch_Gable(t, q, g, log);
}

bool Wind_Direction_Values(const RoofSystem& roof, const WindTables& tables, int direction, const Logger& log,
                           WindLoadValues& out) {
  if (direction == WIND_ON_GABLE) {
    WindGableLoadValues g;
    g.strips = Gable_Zone_Sizes(roof.wind, Is_Mono_Pitch(roof), roof.members[MEMBER_LEFT_RAFTER].dx);
    if (!Wind_Gable_Values(roof, tables, g.zones, log)) return false;
    out.on_gable = g;
    return true;
  }
  const bool from_left = direction == WIND_FROM_LEFT;
  WindEavesLoadValues v;
  v.strips = Eaves_Zone_Sizes(roof.wind);
  if (!Wind_Eaves_Values(roof, tables, from_left, v.zones, log)) return false;
  (from_left ? out.from_left : out.from_right) = v;
  return true;
}

bool Plan_Wind_Load_Cases(const RoofSystem& roof, const WindTables& tables, const Logger& log,
                          std::vector<PlannedLoadCase>& cases, WindLoadValues* values) {
  cases.clear();
  if (values) *values = {};
  WindLoadValues v;
  if (!Switched_On_Values(roof, tables, log, v)) return false;
  const RoofSides s = Describe_Sides(roof);
  if (v.from_left) Plan_Eaves(roof, s, *v.from_left, true, cases);
  if (v.from_right) Plan_Eaves(roof, s, *v.from_right, false, cases);
  if (v.on_gable) Plan_Gable(roof, s, *v.on_gable, cases);
  if (values) *values = std::move(v);
  return true;
}

bool Create_Wind_Load_Pictures(const RoofSystem& roof, const WindSnowBlock& block, const Logger& log,
                               WorkingData& work, WindLoadValues* values) {
  if (values) *values = {};
  const bool any_direction =
      roof.switches[SW_WIND_LEFT] || roof.switches[SW_WIND_RIGHT] || roof.switches[SW_WIND_GABLE];
  if (!any_direction) return true;
  std::vector<PlannedLoadCase> cases;
  if (!Plan_Wind_Load_Cases(roof, Get_Wind_Tables(block), log, cases, values)) return false;
  if (Apply_Load_Plan(roof, work, cases)) return true;
  if (values) *values = {};  // no wind load case was made with them
  return false;
}

}  // namespace kv
