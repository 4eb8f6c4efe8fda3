// Load-carrying capacity of one dowel-type fastener in a timber-to-timber
// joint loaded laterally: embedment strengths, the fastener's yield moment,
// its withdrawal (rope-effect) share and the failure modes of the European
// yield model for one or two shear planes. Units: N, mm, N/mm^2, Nmm.
// Mechanics only; the joint design (connections/joint_design) chooses the
// members, the angles and the fastener and sums the fasteners.
//   ... connection forces -> [fastener resistance] -> joint design -> document
#pragma once
#include <array>
#include <string>

#include "model/material_family.h"

namespace kv {

// Fastener kinds of the collar-beam joint; the integers are those of the
// layout section in the component file.
enum class FastenerKind : int {
  NAIL = 0,         // round smooth nail, not predrilled unless stated
  BOLT = 1,         // bolt with washers (hole d + 1 mm)
  DOWEL = 2,        // dowel (Stabdübel), tight fit
  FITTED_BOLT = 3,  // fitted bolt (Passbolzen): a dowel with head, nut and washers
  SCREW = 4,        // self-tapping wood screw, d the effective diameter
};
constexpr int N_FASTENER_KINDS = 5;

// German name for the document and the page ("Nagel", "Bolzen", ...).
const char* Fastener_Name(FastenerKind kind);

// The design rules a joint is checked to.
enum class JointStandard : int { EUROCODE = 0, DIN_1052 = 1 };

// A fastener that is designed with the rules of bolts (embedment depending
// on the angle to the grain, spacings of bolts or dowels): bolts, dowels,
// fitted bolts, screws with d > 6 mm and nails with d > 8 mm.
bool Uses_Bolt_Rules(FastenerKind kind, double d);

// Tensile strength f_u,k of the fastener's steel [N/mm^2] as this program
// assumes it (nails and screws 600, bolts and fitted bolts grade 4.6: 400,
// dowels S235: 360).
double Fastener_Tensile_Strength(FastenerKind kind);

// Embedment strength f_h,alpha,k [N/mm^2] of a member of characteristic
// density rho_k [kg/m^3] at `alpha_deg` between force and grain. Cannot fail.
double Embedment_Strength(FastenerKind kind, double d, double rho_k, double alpha_deg,
                          bool predrilled, MaterialFamily family);

// k_90 of the member's timber for a fastener of diameter d [mm].
double K90_Factor(double d, MaterialFamily family);

// Characteristic yield moment M_y,Rk [Nmm]. Cannot fail.
double Yield_Moment(FastenerKind kind, double d);

// The failure modes of one shear plane and the capacity they give.
struct ShearPlaneCapacity {
  int mode_count = 0;                 // 6 single shear, 4 double shear, 1 DIN
  std::array<double, 6> modes{};      // each mode's value with its rope share [N]
  std::array<double, 6> johansen{};   // each mode's value without the rope share [N]
  double rope = 0;                    // F_ax,Rk / 4 before the limit [N]
  double F_v_Rk = 0;                  // smallest mode: per fastener and shear plane [N]
  int governing = 0;                  // index of the smallest mode
};

// Inputs of one shear plane: the members' embedment strengths and the
// thicknesses they hold the fastener with (t1 the side member: the collar
// beam; t2 the rafter, or its point-side penetration).
struct ShearPlaneInput {
  double f_h1 = 0, f_h2 = 0;  // [N/mm^2]
  double t1 = 0, t2 = 0;      // [mm]
  double d = 0;               // [mm]
  double M_y = 0;             // [Nmm]
  double F_ax = 0;            // withdrawal capacity F_ax,Rk [N]
  double rope_limit = 0;      // the rope share's limit as a fraction of the mode's value
};

// Letters of the modes ("a" .. "f" single shear, "g" .. "k" double shear).
std::string Mode_Name(int mode_count, int index);

// Single shear (one plane), EN 1995-1-1 Eq. (8.6). Cannot fail.
ShearPlaneCapacity Single_Shear_Capacity(const ShearPlaneInput& in);
// Double shear, per shear plane, t1 each side member, t2 the middle member,
// EN 1995-1-1 Eq. (8.7). Cannot fail.
ShearPlaneCapacity Double_Shear_Capacity(const ShearPlaneInput& in);
// DIN 1052:2008 simplified capacity per shear plane with the reduction for
// thinner members. Cannot fail.
ShearPlaneCapacity Din_Shear_Capacity(const ShearPlaneInput& in, bool double_shear);

// The rope share's limit as a fraction of the Johansen part (round nails
// 0.15, bolts and fitted bolts 0.25, dowels 0, screws 1.0).
double Rope_Effect_Limit(FastenerKind kind);

// Withdrawal capacity F_ax,Rk [N] behind the rope effect: nails and screws
// with `t_pen` [mm] of penetration, bolts and fitted bolts over their washer
// (`fc90_k` [N/mm^2] of the timber under it); dowels none.
double Withdrawal_Capacity(FastenerKind kind, double d, double rho_k, double t_pen, double fc90_k);

// Effective number of fasteners of a row of n along the grain at a spacing
// a1 [mm], force at alpha_deg to the grain (bolts, dowels, fitted bolts and
// screws above 6 mm; n for every other fastener). Cannot fail.
double Effective_Number(FastenerKind kind, int n, double a1, double d, double alpha_deg);

}  // namespace kv
