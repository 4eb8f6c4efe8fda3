// Points and load cases of a purlin (see purlin_loads.h).
#include "purlins/purlin_loads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kv {
namespace {

constexpr double kTol = 0.01;  // points closer than this are one point [m]

// The first point entered wins: a later one closer than kTol is dropped, not averaged, so the
// order of calls decides which coordinate stays.
void Add_Point(std::vector<double>& xs, double x) {
  for (double v : xs)
    if (std::abs(v - x) < kTol) return;
  xs.push_back(x);
}

// Inner spans carry a man load at mid-span. In an end span with a cantilever the load goes to the
// free end (see Add_Man_Loads), which is already a point as a span end.
bool Man_Position(const Purlin& p, int j, int n) {
  if (j > 0 && j < n - 1) return true;
  if (j == 0 && p.left_end == PURLIN_END_SUPPORTED) return true;
  return j == n - 1 && p.right_end == PURLIN_END_SUPPORTED;
}

// The name must match exactly and the first match counts. Callers may keep the -1, since Reversed
// turns it into a zero load.
int Find_Case(const WorkingData& work, const std::string& name) {
  for (std::size_t i = 0; i < work.load_cases.size(); ++i)
    if (work.load_cases[i].name == name) return static_cast<int>(i);
  return -1;
}

// The reversed reactions (force on the purlin) of rafter case c [kN].
double Reversed(const std::vector<double>& reactions, int c) {
  return c >= 0 && static_cast<std::size_t>(c) < reactions.size() ? -reactions[static_cast<std::size_t>(c)] : 0.0;
}

std::string Numbered(const char* base, int k) { return std::string(base) + " (" + std::to_string(k) + ")"; }

// Only the first `count` entries of rafter_case are read. With a single zone both x1 and x2 are L.
struct Zone {
  double x1 = 0, x2 = 0;
  int count = 1;
  std::array<int, 3> rafter_case{-1, -1, -1};
};

PurlinLoadCase Zoned_Case(int action, const std::string& name, const Zone& z, const FrameNode& node,
                          double spacing) {
  PurlinLoadCase c;
  c.action_kind = action;
  c.name = name;
  c.zone_count = z.count;
  c.x1 = z.x1;
  c.x2 = z.x2;
  c.rafter_case = z.rafter_case;
  for (std::size_t k = 0; k < 3; ++k) {
    if (static_cast<int>(k) >= z.count) break;
    c.h_loads[k] = Reversed(node.reactions_x, z.rafter_case[k]) / spacing;
    c.v_loads[k] = Reversed(node.reactions_z, z.rafter_case[k]) / spacing;
  }
  return c;
}

// Also used by Build_Purlin_Points, so the zone ends of the load cases fall on points of the beam.
// Length 12 and h 5 give 10.
double Eaves_Wind_Edge(const RoofSystem& roof) { return std::min(roof.wind.length, 2 * roof.wind.h); }
double Gable_Wind_Edge(const RoofSystem& roof) { return std::min(roof.wind.width, 2 * roof.wind.h); }

// Wind from the left or right, sub-case k (1..4): middle and edge zones.
void Add_Eaves_Wind(const RoofSystem& roof, const WorkingData& work, const FrameNode& node, double L,
                    const char* base, PurlinResult& r) {
  const double e = Eaves_Wind_Edge(roof);
  for (int k = 1; k <= 4; ++k) {
    // Rafter cases 1 to 4 belong to the middle zone and 5 to 8 to the edge: purlin case 2 pairs
    // (2) with (6). If one of the pair is absent, the other loads all zones.
    int middle = Find_Case(work, Numbered(base, k));
    int edge = Find_Case(work, Numbered(base, k + 4));
    if (middle < 0 && edge < 0) continue;
    if (middle < 0) middle = edge;
    if (edge < 0) edge = middle;
    Zone z;
    // Needs room for an edge zone of e/4 at both ends. With e = 10, L = 12 gives zones ending at
    // 2.5 and 9.5; L = 4 leaves no middle, so the edge case covers the whole purlin.
    // Build_Purlin_Points tests the same condition; change both together.
    if (L * 0.5 > e / 4) {
      z = {e / 4, L - e / 4, 3, {edge, middle, edge}};
    } else {
      z = {L, L, 1, {edge, -1, -1}};
    }
    r.load_cases.push_back(Zoned_Case(ACTION_W, Numbered(base, k), z, node, roof.rafter_spacing));
  }
}

void Add_Gable_Wind(const RoofSystem& roof, const WorkingData& work, const FrameNode& node, double L,
                    PurlinResult& r) {
  int g1 = Find_Case(work, "Wind auf Giebel (1)");
  int g2 = Find_Case(work, "Wind auf Giebel (2)");
  int g3 = Find_Case(work, "Wind auf Giebel (3)");
  if (g1 < 0 && g2 < 0 && g3 < 0) return;
  // At least one case exists here, so after the substitution no index is -1. Cases 1 and 3 fall
  // back on 2 first, case 2 on 1 first.
  const int o1 = g1, o2 = g2, o3 = g3;
  if (g1 < 0) g1 = o2 >= 0 ? o2 : o3;
  if (g2 < 0) g2 = o1 >= 0 ? o1 : o3;
  if (g3 < 0) g3 = o2 >= 0 ? o2 : o1;
  const double e = Gable_Wind_Edge(roof);
  // Number of zones that fit into L. For e = 10 the limits are 1 and 5: L = 0.8 gives one zone, L
  // = 4 two, L = 6 three.
  const int o = e / 10 >= L ? 1 : (e / 2 >= L ? 2 : 3);
  Zone front, back;
  if (o == 1) {
    front = back = {L, L, 1, {g1, -1, -1}};
  } else if (o == 2) {
    front = {e / 10, L, 2, {g1, g2, -1}};
    back = {L - e / 10, L, 2, {g2, g1, -1}};
  } else {
    front = {e / 10, e / 2, 3, {g1, g2, g3}};
    // Mirror image of the front case, with distances taken from the far end: e = 10 and L = 8 give
    // ends 1 and 5 in front, 3 and 7 here.
    back = {L - e / 2, L - e / 10, 3, {g3, g2, g1}};
  }
  r.load_cases.push_back(Zoned_Case(ACTION_W, "Wind von vorne", front, node, roof.rafter_spacing));
  r.load_cases.push_back(Zoned_Case(ACTION_W, "Wind von hinten", back, node, roof.rafter_spacing));
}

void Add_Permanent(const Purlin& p, const WorkingData& work, const FrameNode& node, double spacing,
                   PurlinResult& r) {
  // Looked up literally; unlike the names made by Numbered, these have no space before the
  // bracket.
  static const char* const kNames[5] = {"Eigengewicht", "Außenhaut", "Innenausbau(1)", "Innenausbau(2)",
                                        "Innenausbau(3)"};
  double sum_h = 0, sum_v = 0;
  for (std::size_t k = 0; k < 5; ++k) {
    const int c = Find_Case(work, kNames[k]);
    r.permanent_case[k] = c;
    r.permanent_h[k] = Reversed(node.reactions_x, c);
    r.permanent_v[k] = Reversed(node.reactions_z, c);
    sum_h += r.permanent_h[k];
    sum_v += r.permanent_v[k];
  }
  // 0.0001 converts cm² to m²: 10 x 20 cm at 5 kN/m³ gives 0.1 kN/m.
  r.self_weight = p.width_cm * p.height_cm * 0.0001 * p.unit_weight;
  r.permanent_line_load_h = sum_h / spacing;
  // Self-weight and extra load are already per metre of purlin, so they are not divided by the
  // spacing, and they act vertically only.
  r.permanent_line_load_v = sum_v / spacing + r.self_weight + p.extra_load;
  PurlinLoadCase c;
  c.action_kind = ACTION_G;
  c.name = "ständige Lasten";
  c.description = "ständige Lasten";
  c.h_loads[0] = r.permanent_line_load_h;
  c.v_loads[0] = r.permanent_line_load_v;
  r.load_cases.push_back(c);
}

void Add_Man_Loads(const RoofSystem& roof, const Purlin& p, PurlinResult& r) {
  const int n = Purlin_Span_Count(p);
  double start = 0;
  for (int j = 0; j < n; ++j) {
    const double l = p.span_lengths[static_cast<std::size_t>(j)];
    PurlinLoadCase c;
    c.action_kind = ACTION_M;
    // Zero zones marks a point load at x1.
    c.zone_count = 0;
    c.name = "Mannlast Stellung " + std::to_string(j + 1);
    c.description = "Mannlast in Feld " + std::to_string(j + 1);
    c.point_load = roof.live_loads.man_load;
    // Mid-span, unless the span is a cantilever: spans of 1 m (left cantilever) and 4 m put the
    // loads at 0 and 3 m.
    c.x1 = start + l / 2;
    if (j == 0 && p.left_end == PURLIN_END_CANTILEVER) c.x1 = 0;
    if (j == n - 1 && p.right_end == PURLIN_END_CANTILEVER) c.x1 = start + l;
    r.load_cases.push_back(c);
    start += l;
  }
}

void Add_Action_Cases(const WorkingData& work, const FrameNode& node, double spacing, int action,
                      const char* base, double L, PurlinResult& r) {
  int k = 0;
  for (std::size_t i = 0; i < work.load_cases.size(); ++i) {
    if (work.load_cases[i].action != action) continue;
    const Zone z{L, L, 1, {static_cast<int>(i), -1, -1}};
    // The number counts only cases of this action, not the rafter case index; the rafter's own
    // name goes into the description.
    PurlinLoadCase c = Zoned_Case(action, Numbered(base, ++k), z, node, spacing);
    c.description = work.load_cases[i].name;
    r.load_cases.push_back(c);
  }
}

}  // namespace

void Build_Purlin_Points(const RoofSystem& roof, const Purlin& p, PurlinResult& r) {
  const int n = Purlin_Span_Count(p);
  const double L = Purlin_Span_Sum(p);
  std::vector<double> xs{0.0};
  std::vector<double> span_end;
  double x = 0;
  for (int j = 0; j < n; ++j) {
    const double l = p.span_lengths[static_cast<std::size_t>(j)];
    if (roof.switches[SW_MAN_LOAD] && Man_Position(p, j, n)) Add_Point(xs, x + l / 2);
    x += l;
    span_end.push_back(x);
    Add_Point(xs, x);
  }
  if (roof.switches[SW_WIND_LEFT] || roof.switches[SW_WIND_RIGHT]) {
    const double e = Eaves_Wind_Edge(roof);
    if (L * 0.5 > e / 4) {
      Add_Point(xs, e / 4);
      Add_Point(xs, L - e / 4);
    }
  }
  if (roof.switches[SW_WIND_GABLE]) {
    const double e = Gable_Wind_Edge(roof);
    // Both distances are also mirrored, because wind from the back measures its zones from the
    // other end.
    for (double d : {e / 10, e / 2})
      if (d < L) {
        Add_Point(xs, d);
        Add_Point(xs, L - d);
      }
  }
  // Points were added span by span and then by wind zone; the lengths to the next point and the
  // end supports below rely on ascending order.
  std::sort(xs.begin(), xs.end());
  r.points.clear();
  r.support_point_count = 0;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    PurlinPoint pt{xs[k], k + 1 < xs.size() ? xs[k + 1] - xs[k] : 0.0, 0};
    if (k == 0 && p.left_end == PURLIN_END_SUPPORTED) pt.support = 1;
    if (k + 1 == xs.size() && p.right_end == PURLIN_END_SUPPORTED) pt.support = 1;
    // Inner span ends are always supports. The tolerance equals that of Add_Point, so a span end
    // merged into a neighbouring point still marks that point.
    for (int j = 0; j + 1 < n; ++j)
      if (std::abs(xs[k] - span_end[static_cast<std::size_t>(j)]) < kTol) pt.support = 1;
    r.support_point_count += pt.support;
    r.points.push_back(pt);
  }
}

void Build_Purlin_Load_Cases(const RoofSystem& roof, const Purlin& p, const WorkingData& work,
                             const FrameNode& node, PurlinResult& r) {
  const double spacing = roof.rafter_spacing > 0 ? roof.rafter_spacing : 1.0;
  const double L = Purlin_Span_Sum(p);
  r.load_cases.clear();
  // Must come first: the checks read load_cases[0] as the permanent case.
  Add_Permanent(p, work, node, spacing, r);
  if (roof.switches[SW_MAN_LOAD]) Add_Man_Loads(roof, p, r);
  Add_Action_Cases(work, node, spacing, ACTION_N, "Nutzlast", L, r);
  if (roof.switches[SW_WIND_LEFT]) Add_Eaves_Wind(roof, work, node, L, "Wind von links", r);
  if (roof.switches[SW_WIND_RIGHT]) Add_Eaves_Wind(roof, work, node, L, "Wind von rechts", r);
  if (roof.switches[SW_WIND_GABLE]) Add_Gable_Wind(roof, work, node, L, r);
  Add_Action_Cases(work, node, spacing, ACTION_S, "Schnee", L, r);
  // Counted afresh from the finished list; the checks skip actions whose count is zero.
  r.cases_per_action.fill(0);
  for (const PurlinLoadCase& c : r.load_cases) ++r.cases_per_action[static_cast<std::size_t>(c.action_kind)];
}

}  // namespace kv
