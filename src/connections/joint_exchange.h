// The connection program's side of the exchange file: the record of one
// collar-beam joint as the hand-off writes it ("#CALL", "#EUROCODE",
// "#SYSTEM", "#LOADS", "#SPARREN"), read strictly, and the lines the
// program appends ("#AUSNUTZUNG" with the utilisation or a negative value
// and a message line, then "#NACHWEISWERTE" with the design values).
//   hand-off -> ID_0n.X -> [exchange record] -> joint design -> "#AUSNUTZUNG"
#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/material_family.h"

namespace kv {

struct JointSection {
  double h = 0;  // depth [cm]
  double b = 0;  // width [cm]; a double collar's two boards together
};

// A design force pair of the collar beam at the joint.
struct JointLoad {
  int group = 0;      // load-duration group 0..5
  int situation = 0;  // 0 persistent and transient, 1 accidental
  double N = 0;       // normal force of the collar beam [kN], tension positive
  double V = 0;       // shear force of the collar beam [kN]
};

// A design force triple of the rafter beside the joint.
struct RafterForce {
  int group = 0;  // load-duration group 0..5
  int mode = 0;   // 0 main check, 1 special (accidental) check
  double N = 0;   // [kN], tension positive
  double M = 0;   // [kNm]
  double V = 0;   // [kN]
};

struct RafterPosition {
  double kc = 1;     // buckling factor of the element
  double notch = 0;  // notch depth at the joint [cm]
  std::vector<RafterForce> forces;
};

struct JointInput {
  int interactive = 0;    // 1 when the user opened the joint
  bool eurocode = false;  // "#EUROCODE" present: EN 1995-1-1 with its annex
  std::string nad_name;   // the annex set's name
  MaterialFamily family = FAMILY_SOFTWOOD;
  int grade = 0;
  JointSection rafter, collar;
  int service_class = 0;  // stored 0..2 (printed 1..3)
  double pitch = 0;       // pitch of this joint's rafter [degrees]
  std::vector<JointLoad> loads;
  std::array<RafterPosition, 2> rafter_sides;  // below and above the joint
};

// Reads the exchange text (UTF-8, LF). Returns true and fills `out`;
// returns false with a German reason in `error` (section and line) when a
// section is missing or a value does not read; `out` is then incomplete.
[[nodiscard]] bool Read_Joint_Exchange(const std::string& text, JointInput& out, std::string& error);

// The design values a joint reports back, besides its utilisation.
struct JointFigures {
  std::string fastener;  // German name of the fastener kind
  double d = 0;          // diameter [mm]
  int n = 0;             // fasteners per joint
  double t1 = 0, t2 = 0; // thicknesses of the shear plane [mm]
  double rho_k = 0;      // [kg/m^3]
  double f_h1k = 0, f_h2k = 0;  // embedment strengths of the governing case [N/mm^2]
  double M_yRk = 0;      // [Nmm]
  double F_vRk = 0;      // per fastener and shear plane [N]
  double n_ef = 0;       // effective number of fasteners
  double F_vRd = 0;      // design capacity of the joint [kN]
  double F_d = 0;        // governing design force [kN]
  double alpha = 0;      // governing angle force to the collar's grain [degrees]
  double utilisation = 0;
};

// Appends "#AUSNUTZUNG", the value ("%.4f") and, for a negative value, the
// message line; then, with figures, "#NACHWEISWERTE" and one "key value"
// line per figure. Cannot fail.
void Write_Joint_Answer(std::string& out, double utilisation, const std::string& message,
                        const JointFigures* figures);

// Reads "#NACHWEISWERTE" of an answered exchange text. Returns true and
// fills `out` when the section is there and every value reads; false and
// `out` unchanged otherwise.
[[nodiscard]] bool Read_Joint_Figures(const std::string& text, JointFigures& out);

}  // namespace kv
