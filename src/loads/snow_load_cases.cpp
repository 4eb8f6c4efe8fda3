// The snow generator (see snow_load_cases.h).
#include "loads/snow_load_cases.h"

#include "model/action_table.h"

namespace kv {
namespace {

// What the snow cases need of the roof: the snow values and the rafters.
struct SnowRoof {
  bool gable = false;       // two rafters
  SnowLoadValues v;         // mu, line loads, overhanging snow, drift factors
  double Lh_L = 0, Lh_R = 0;        // horizontal rafter lengths, overhangs included [m]
  double f_L = 1, f_R = 1;          // L_h / L of each rafter (cosine of the pitch) [-]
  double overhang_R = 0;            // right overhang length [m]: the tip of its point load
};

double Slope_Ratio(const Member& m) { return m.length > 0 ? m.dx / m.length : 1.0; }

SnowRoof Describe_Roof(const RoofSystem& r) {
  SnowRoof s;
  s.gable = !Is_Mono_Pitch(r);
  s.v = Snow_Load_Values(r);
  s.Lh_L = r.members[0].dx;
  s.Lh_R = r.members[1].dx;
  s.f_L = Slope_Ratio(r.members[0]);
  s.f_R = Slope_Ratio(r.members[1]);
  s.overhang_R = r.overhang_right;
  return s;
}

PlannedLoadCase New_Case(const char* name) { return {ACTION_S, name, "", {}}; }

// Line load per metre of rafter: e x mu x s_k x f.
double Line(const SnowRoof& s, double mu, double f) { return s.v.e * mu * s.v.sk * f; }

// The undrifted line load of a side per metre of rafter: e x mu_1 x s_k x f.
double Side_Line(const SnowRoof& s, int side, double f) {
  return s.v.side[static_cast<std::size_t>(side)].line_load * f;
}

void Uniform(PlannedLoadCase& c, int member, double L, double q) {
  Plan_Member_Load(c, member, L, 0, L, q, q, DIRECTION_VERTICAL);
}

PlannedLoadCase Full_Snow(const SnowRoof& s) {
  PlannedLoadCase c = New_Case("Schnee voll");
  Uniform(c, MEMBER_LEFT_RAFTER, s.Lh_L, Side_Line(s, 0, s.f_L));
  if (s.gable) Uniform(c, MEMBER_RIGHT_RAFTER, s.Lh_R, Side_Line(s, 1, s.f_R));
  // Point loads at the free ends: the left overhang starts at its tip, the
  // right one ends there. A mono-pitch roof's upper overhang carries none.
  const SnowSideValues& left = s.v.side[0];
  const SnowSideValues& right = s.v.side[1];
  if (left.overhang)
    c.loads.push_back({TARGET_LEFT_OVERHANG, MEMBER_LEFT_RAFTER, LOAD_POINT, DIRECTION_VERTICAL, 0,
                       0, left.overhang_load, 0});
  if (right.overhang)
    c.loads.push_back({TARGET_RIGHT_OVERHANG, MEMBER_RIGHT_RAFTER, LOAD_POINT, DIRECTION_VERTICAL,
                       s.overhang_R, 0, right.overhang_load, 0});
  return c;
}

// Drift against adjoining roofs (building models 1 to 3) with the drift
// factors of the snow values; each rafter's values are converted with its own f.
PlannedLoadCase Drift(const SnowRoof& s, int type) {
  const SnowDriftValues& d = s.v.drift;
  PlannedLoadCase c = New_Case("Schneeverwehung");
  // Left rafter from its eave (start) to the ridge; right rafter from the ridge to its eave.
  const double q1_L = Line(s, d.mu1, s.f_L), q2_L = Line(s, d.mu2_used, s.f_L);
  const double q1_R = Line(s, d.mu1, s.f_R), q2_R = Line(s, d.mu2_used, s.f_R);
  if (type == 1 && s.gable)
    Uniform(c, MEMBER_LEFT_RAFTER, s.Lh_L, Side_Line(s, 0, s.f_L));
  else
    Plan_Member_Load(c, MEMBER_LEFT_RAFTER, s.Lh_L, 0, s.Lh_L, q2_L, q1_L, DIRECTION_VERTICAL);
  if (!s.gable) return c;
  if (type == 3)
    Uniform(c, MEMBER_RIGHT_RAFTER, s.Lh_R, Side_Line(s, 1, s.f_R));
  else
    Plan_Member_Load(c, MEMBER_RIGHT_RAFTER, s.Lh_R, 0, s.Lh_R, q1_R, q2_R, DIRECTION_VERTICAL);
  return c;
}

// One side with half the snow (free-standing gable roof).
PlannedLoadCase Half_Side(const SnowRoof& s, const char* name, double left, double right) {
  PlannedLoadCase c = New_Case(name);
  Uniform(c, MEMBER_LEFT_RAFTER, s.Lh_L, left * Side_Line(s, 0, s.f_L));
  Uniform(c, MEMBER_RIGHT_RAFTER, s.Lh_R, right * Side_Line(s, 1, s.f_R));
  return c;
}

}  // namespace

std::vector<PlannedLoadCase> Plan_Snow_Load_Cases(const RoofSystem& roof) {
  const SnowRoof s = Describe_Roof(roof);
  const int type = roof.switches[SW_DRIFT_TYPE];
  std::vector<PlannedLoadCase> cases;
  if (roof.switches[SW_SNOW_FULL]) cases.push_back(Full_Snow(s));
  if (roof.switches[SW_DRIFT] && type >= 1 && type <= 3) cases.push_back(Drift(s, type));
  if (type == 0 && s.gable) {
    if (roof.switches[SW_DRIFT_LEFT]) cases.push_back(Half_Side(s, "Verwehung links", 0.5, 1.0));
    if (roof.switches[SW_DRIFT_RIGHT]) cases.push_back(Half_Side(s, "Verwehung rechts", 1.0, 0.5));
  }
  return cases;
}

bool Create_Snow_Load_Pictures(const RoofSystem& roof, WorkingData& work) {
  return Apply_Load_Plan(roof, work, Plan_Snow_Load_Cases(roof));
}

}  // namespace kv
