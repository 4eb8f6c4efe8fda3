// The snow generator (see snow_load_cases.h).
#include "loads/snow_load_cases.h"

#include <algorithm>
#include <cmath>

#include "host/angles.h"
#include "model/action_table.h"
#include "loads/snow_load.h"

namespace kv {
namespace {

// What the snow cases need of the roof.
struct SnowRoof {
  bool gable = false;       // two rafters
  double e = 0;             // rafter spacing [m]
  double sk = 0;            // ground snow load [kN/m²]
  double alpha_L = 0, alpha_R = 0;  // pitches [deg]
  double Lh_L = 0, Lh_R = 0;        // horizontal rafter lengths, overhangs included [m]
  double f_L = 1, f_R = 1;          // L_h / L of each rafter (cosine of the pitch) [-]
  double mu1_L = 0, mu1_R = 0;      // mu_1 of each side, 0.8 where sliding is prevented [-]
  double overhang_L = 0, overhang_R = 0;  // overhang lengths in use [m]; 0 when none
};

double Slope_Ratio(const Member& m) { return m.length > 0 ? m.dx / m.length : 1.0; }

// The overhang length the snow loads act on; 0 without an overhang.
double Snow_Overhang(EavesType eaves_type, double length) {
  return Eaves_Has_Overhang(eaves_type) && length > 0 ? length : 0.0;
}

SnowRoof Describe_Roof(const RoofSystem& r) {
  SnowRoof s;
  s.gable = !Is_Mono_Pitch(r);
  s.e = r.rafter_spacing;
  s.sk = r.snow.sk;
  s.alpha_L = r.pitch_left;
  s.alpha_R = s.gable ? r.pitch_right : r.pitch_left;
  s.Lh_L = r.members[0].dx;
  s.Lh_R = r.members[1].dx;
  s.f_L = Slope_Ratio(r.members[0]);
  s.f_R = Slope_Ratio(r.members[1]);
  s.mu1_L = Side_Mu1(s.alpha_L, r.snow.pitch_shape_left);
  s.mu1_R = Side_Mu1(s.alpha_R, r.snow.pitch_shape_right);
  s.overhang_L = Snow_Overhang(r.eaves_left, r.overhang_left);
  s.overhang_R = Snow_Overhang(r.eaves_right, r.overhang_right);
  return s;
}

PlannedLoadCase New_Case(const char* name) { return {ACTION_S, name, "", {}}; }

// Line load per metre of rafter: e x mu x s_k x f.
double Line(const SnowRoof& s, double mu, double f) { return s.e * mu * s.sk * f; }

void Uniform(PlannedLoadCase& c, int member, double L, double q) {
  Plan_Member_Load(c, member, L, 0, L, q, q, DIRECTION_VERTICAL);
}

// Snow overhanging the eaves: s_e = k s² / gamma per metre of eave, here per rafter.
// Source: EN 1991-1-3, 6.3, Eq. (6.4), k = 0.4 m after DIN EN 1991-1-3/NA
double Overhanging_Snow(const SnowRoof& s, double mu1) {
  const double snow = mu1 * s.sk;
  return s.e * SNOW_OVERHANG_K * snow * snow / SNOW_OVERHANG_GAMMA;
}

PlannedLoadCase Full_Snow(const SnowRoof& s) {
  PlannedLoadCase c = New_Case("Schnee voll");
  Uniform(c, MEMBER_LEFT_RAFTER, s.Lh_L, Line(s, s.mu1_L, s.f_L));
  if (s.gable) Uniform(c, MEMBER_RIGHT_RAFTER, s.Lh_R, Line(s, s.mu1_R, s.f_R));
  // Point loads at the free ends: the left overhang starts at its tip, the
  // right one ends there. A mono-pitch roof's upper overhang carries none.
  if (s.overhang_L > 0)
    c.loads.push_back({TARGET_LEFT_OVERHANG, MEMBER_LEFT_RAFTER, LOAD_POINT, DIRECTION_VERTICAL, 0,
                       0, Overhanging_Snow(s, s.mu1_L), 0});
  if (s.gable && s.overhang_R > 0)
    c.loads.push_back({TARGET_RIGHT_OVERHANG, MEMBER_RIGHT_RAFTER, LOAD_POINT, DIRECTION_VERTICAL,
                       s.overhang_R, 0,
                       Overhanging_Snow(s, s.mu1_R), 0});
  return c;
}

// Drift against adjoining roofs (building models 1 to 3): mu_1 and mu_2 at
// the mean pitch, mu_2 limited by the height of the roof, mu_2 <= gamma h / s_k + mu_1.
// Each rafter's values are converted with its own f.
// Source: EN 1991-1-3, 5.3.4, Table 5.2; DIN EN 1991-1-3/NA, NCI to 5.3.4 (gamma = 2 kN/m³)
PlannedLoadCase Drift(const SnowRoof& s, int type) {
  const double h_L = std::tan(s.alpha_L * kDegToRad) * s.Lh_L;
  const double h_R = std::tan(s.alpha_R * kDegToRad) * s.Lh_R;
  const double h = s.gable ? std::max(h_L, h_R) : h_L;
  const double mean = s.gable ? 0.5 * (s.alpha_L + s.alpha_R) : s.alpha_L;
  const ShapeCoefficients mu = Shape_Coefficients(mean);
  const double mu2 = std::min(mu.mu2, SNOW_DRIFT_GAMMA * h / s.sk + mu.mu1);
  PlannedLoadCase c = New_Case("Schneeverwehung");
  // Left rafter from its eave (start) to the ridge; right rafter from the ridge to its eave.
  const double q1_L = Line(s, mu.mu1, s.f_L), q2_L = Line(s, mu2, s.f_L);
  const double q1_R = Line(s, mu.mu1, s.f_R), q2_R = Line(s, mu2, s.f_R);
  if (type == 1 && s.gable)
    Uniform(c, MEMBER_LEFT_RAFTER, s.Lh_L, Line(s, s.mu1_L, s.f_L));
  else
    Plan_Member_Load(c, MEMBER_LEFT_RAFTER, s.Lh_L, 0, s.Lh_L, q2_L, q1_L, DIRECTION_VERTICAL);
  if (!s.gable) return c;
  if (type == 3)
    Uniform(c, MEMBER_RIGHT_RAFTER, s.Lh_R, Line(s, s.mu1_R, s.f_R));
  else
    Plan_Member_Load(c, MEMBER_RIGHT_RAFTER, s.Lh_R, 0, s.Lh_R, q1_R, q2_R, DIRECTION_VERTICAL);
  return c;
}

// One side with half the snow (free-standing gable roof).
PlannedLoadCase Half_Side(const SnowRoof& s, const char* name, double left, double right) {
  PlannedLoadCase c = New_Case(name);
  Uniform(c, MEMBER_LEFT_RAFTER, s.Lh_L, left * Line(s, s.mu1_L, s.f_L));
  Uniform(c, MEMBER_RIGHT_RAFTER, s.Lh_R, right * Line(s, s.mu1_R, s.f_R));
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
