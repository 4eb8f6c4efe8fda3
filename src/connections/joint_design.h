// Design of one collar-beam joint: the collar beam lapped onto the side of
// the rafter (one shear plane) or a double collar on both faces (two), held
// by a pattern of rows x columns of one fastener kind. For every design
// force pair of the exchange record: the resultant and its angles to both
// grains, the embedment strengths, the failure modes, n_ef, k_mod and
// gamma_M; the spacing table of the lap; the rafter's net section at holes.
// Mechanics only: no file, no text beyond the failure reason.
//   exchange record -> [joint design] -> "#AUSNUTZUNG" and the document
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "connections/fastener_resistance.h"
#include "connections/joint_exchange.h"
#include "connections/joint_spacing.h"

namespace kv {

struct JointLayout {
  FastenerKind kind = FastenerKind::BOLT;
  double d = 12;               // diameter [mm]
  int rows = 1;                // rows across the collar
  int columns = 2;             // fasteners per row, along the collar
  bool double_collar = false;  // two boards, one on each face of the rafter
  bool predrilled = false;     // nails: holes drilled
  double length = 0;           // nails and screws [mm]; 0: t1 + 12 d, at most through the rafter
  bool operator==(const JointLayout&) const = default;
};

// Fasteners of the joint: rows x columns, on both faces for nails and
// screws of a double collar.
int Fastener_Count(const JointLayout& layout);

// One design force pair checked.
struct JointCase {
  JointLoad load;
  double F_d = 0;            // resultant [kN]
  double alpha_collar = 0;   // angle force to the collar's grain [degrees]
  double alpha_rafter = 0;   // angle force to the rafter's grain [degrees]
  double f_h1 = 0, f_h2 = 0; // [N/mm^2]
  double k_mod = 0, gamma_M = 0;
  ShearPlaneCapacity plane;  // per fastener and shear plane
  double n_ef = 0;           // effective number of fasteners per shear plane
  int planes = 1;            // shear planes per fastener (or faces nailed)
  double F_v_Rd = 0;         // [kN]
  double utilisation = 0;
};

// The rafter's net section at the holes for one force triple.
struct NetSectionCase {
  int side = 0;  // 0 below, 1 above the joint
  RafterForce force;
  double k_mod = 0;
  double sigma_n = 0, sigma_m = 0;  // [N/mm^2], sigma_n tension positive
  double f_n = 0, f_m = 0;          // design strengths [N/mm^2]
  double utilisation = 0;
};

struct JointDesign {
  JointLayout layout;
  JointStandard standard = JointStandard::EUROCODE;
  double rho_k = 0;      // [kg/m^3]
  double M_y = 0;        // [Nmm]
  double t1 = 0, t2 = 0; // [mm]
  double F_ax = 0;       // [N]
  PatternSpacing spacing;
  std::vector<SpacingCheck> spacings;
  std::vector<JointCase> cases;
  int governing = -1;    // index into cases
  bool net_section = false;  // the rafter is weakened by holes
  double net_h = 0;          // depth of the net section [mm]
  int holes = 0;             // holes in one section
  std::vector<NetSectionCase> net;
  int net_governing = -1;
  double utilisation = -1;   // largest of all checks; negative: none (see failure)
  std::string failure;       // German reason when there is no utilisation
};

// Designs the joint with `layout`. Returns true and `out.utilisation` >= 0
// when the layout fits; returns false with `out.failure` (German) when it
// does not fit, the material has no density or the input is unusable; the
// tables in `out` then hold what was worked out.
[[nodiscard]] bool Design_Joint(const JointInput& in, const JointLayout& layout, JointDesign& out);

// The lightest layout of `kind` that fits and holds: the fewest fasteners,
// then the smallest diameter (of the usual diameters of the kind), then the
// fewest rows. Empty when none up to 36 fasteners does.
std::optional<JointLayout> Propose_Layout(const JointInput& in, FastenerKind kind, bool double_collar);

}  // namespace kv
