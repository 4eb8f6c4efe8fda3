// Calc_Traglast: ultimate limit state checks (see ultimate_limit_state.h).
#include "checks/ultimate_limit_state.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "checks/uls_combinations.h"
#include "checks/utilisation_bound.h"
#include "design/stability.h"
#include "host/kv_assert.h"

namespace kv {
namespace {

int Slot_Of_Mode(UlsMode mode) {
  return mode == MODE_FIRE ? ULS_FIRE : mode == MODE_SPECIAL ? ULS_SPECIAL : ULS_MAIN;
}

// f_d = f_k / gamma_M; f_v,d further x k_cr (1.0 for the DIN 1052 grades).
// Source: EN 1995-1-1, 2.4.1, Eq. (2.14); 6.1.7 (2)
DesignStrengths Design_Strengths(const StrengthValues& fk, double gamma, double k_cr) {
  return {fk.fm_k / gamma, fk.ft0_k / gamma, fk.fc0_k / gamma, fk.fv_k / gamma * k_cr};
}

// The best utilisation of one point so far and where it came from.
struct PointBest {
  double U = 0;
  GoverningPoint at;
};

// One connection end at this point, if any.
struct ConnectionSlot {
  int side = -1;      // -1: the point is no connection end
  int position = 0;
};

// Everything fixed for one result point.
struct PointContext {
  std::array<const ActionExtremes*, N_ACTIONS> x{};  // per action; null when absent
  PointSection sec;           // section, notch, buckling factor and strengths
  UlsMode mode = MODE_MAIN;
  ConnectionSlot conn;
  ConnectionForces* cf = nullptr;
};

void Note_If_Larger(PointBest& best, const PointContext& pc, const CombinationTag& tag,
                    CheckValue v, int kind_offset, int row, double k_mod, int group) {
  if (!(v.U > best.U)) return;  // strictly larger: the first reaching the maximum stays
  best.U = v.U;
  best.at.leading = tag.leading;
  best.at.combination = tag.combination;
  best.at.kind = v.kind + kind_offset;
  best.at.row = row;
  best.at.k_mod = k_mod;
  best.at.net_section = pc.sec.notch > 0;
  best.at.notch = pc.sec.notch;
  if (pc.conn.side >= 0)
    Record_Connection_Maximum(*pc.cf, pc.conn.side, pc.conn.position, pc.mode, group,
                              kind_offset == 0, row);
}

// The checks of row k of a block's design stresses: axial force with
// bending (with kc where it applies), then shear; a utilisation above the
// point's best so far replaces it.
void Check_Block_Row(const ForceMatrix& stress, int k, const PointContext& pc,
                     const CombinationTag& tag, int kind_offset, double k_mod, int group,
                     PointBest& best) {
  const auto& row = stress[static_cast<std::size_t>(k)];
  const PointSection& sec = pc.sec;
  Note_If_Larger(best, pc, tag, Axial_Bending_Check(row[0], row[1], sec.f, sec.kc, sec.use_kc),
                 kind_offset, k, k_mod, group);
  Note_If_Larger(best, pc, tag, Shear_Check(row[2], sec.f), kind_offset, k, k_mod, group);
}

// One combination's design forces at a point: recorded for a collar-beam
// connection, the notch eccentricity added, then every row of both blocks
// checked.
void Evaluate_Combination(DesignBlocks b, const PointContext& pc, const CombinationTag& tag,
                          PointBest& best) {
  const int group_A = b.kA > 0 ? Kmod_Group(b.kled_A) : -1;
  const int group_B = b.kB > 0 ? Kmod_Group(b.kled_B) : -1;
  if (pc.conn.side >= 0)
    Record_Connection_Forces(*pc.cf, pc.conn.side, pc.conn.position, pc.mode, group_A, b.A,
                             group_B, b.B);
  if (pc.mode == MODE_FIRE) {
    if (b.kA > 0) b.kA = 1.0;  // timber strengths in fire carry no k_mod
    if (b.kB > 0) b.kB = 1.0;
  }
  if (pc.sec.notch > 0) {
    Add_Notch_Eccentricity(b.A, pc.sec.notch);
    Add_Notch_Eccentricity(b.B, pc.sec.notch);
  }
  // A block to which no action contributed gives no utilisation.
  const bool has_A = b.kA > 0, has_B = b.kB > 0;
  const ForceMatrix sA = has_A ? Block_Stresses(b.A, pc.sec.factors, b.kA) : ForceMatrix{};
  const ForceMatrix sB = has_B ? Block_Stresses(b.B, pc.sec.factors, b.kB) : ForceMatrix{};
  for (int k = 0; k < 3; ++k) {
    if (has_A) Check_Block_Row(sA, k, pc, tag, 0, b.kA, group_A, best);
    if (has_B) Check_Block_Row(sB, k, pc, tag, 3, b.kB, group_B, best);
  }
}

bool Runs_At(const Combination& c, const PointContext& pc) {
  return c.needs < 0 || pc.x[static_cast<std::size_t>(c.needs)];
}

// The design forces of a combination: the actions in index order, G first.
DesignBlocks Combination_Blocks(const Combination& c, const RoleFactors& rf, const PointContext& pc) {
  DesignBlocks b;
  for (std::size_t f = 0; f < N_ACTIONS; ++f)
    if (c.role[f] != ROLE_NONE && pc.x[f])
      Add_Action_To_Blocks(b, *pc.x[f], rf[f][static_cast<std::size_t>(c.role[f])]);
  return b;
}

// Everything one design situation checks with.
struct ModeContext {
  UlsMode mode = MODE_MAIN;
  RoleFactors factors{};
  RoleClasses classes{};
  CombinationList combinations;
  DesignStrengths ambient;
};

// Per action and role what the action can add at a point (utilisation_bound.h).
using PointBounds = std::array<std::array<ActionBound, N_ROLES>, N_ACTIONS>;

PointBounds Point_Bounds(const ModeContext& mc, const PointContext& pc) {
  PointBounds pb{};
  for (std::size_t f = 0; f < N_ACTIONS; ++f)
    for (std::size_t r = 0; r < N_ROLES; ++r)
      if (pc.x[f] && mc.combinations.used[f][r]) pb[f][r] = Action_Bound(*pc.x[f], mc.factors[f][r]);
  return pb;
}

// The larger of two bounds; NaN when either is NaN.
double Larger_Bound(double a, double b) { return a > b || std::isnan(a) ? a : b; }

// No utilisation of the combination at the point exceeds this bound: the
// actions' bounds summed per block in the order the actions enter, each
// block's k_mod as Add_Action_To_Blocks sets it.
double Combination_Bound(const Combination& c, const ModeContext& mc, const PointBounds& pb,
                         const PointContext& pc) {
  ForceTriple S_A{}, S_B{};
  double kA = 0, kB = 0;
  for (std::size_t f = 0; f < N_ACTIONS; ++f) {
    if (c.role[f] == ROLE_NONE || !pc.x[f]) continue;
    const auto r = static_cast<std::size_t>(c.role[f]);
    const ActionBound& t = pb[f][r];
    const double k_mod = mc.factors[f][r].k_mod;
    if (t.adds_A) {
      for (std::size_t i = 0; i < 3; ++i) S_A[i] += t.A[i];
      if (k_mod > kA) kA = k_mod;
    }
    if (t.adds_B) {
      for (std::size_t i = 0; i < 3; ++i) S_B[i] += t.B[i];
      if (k_mod > kB) kB = k_mod;
    }
  }
  if (pc.mode == MODE_FIRE) {
    if (kA > 0) kA = 1.0;
    if (kB > 0) kB = 1.0;
  }
  double U = 0;
  if (kA > 0) U = Block_Utilisation_Bound(S_A, kA, pc.sec);
  if (kB > 0) U = Larger_Bound(U, Block_Utilisation_Bound(S_B, kB, pc.sec));
  return U * kUtilisationBoundMargin;
}

// What a combination adds at a point, as a number of base 4 over the
// actions: 0 where an action adds nothing there (no envelope, or a factor
// of zero on every row), else 1 + the class of its factors. Combinations
// with the same number form the same design forces in the same order, so
// the same utilisations.
int Combination_Signature(const Combination& c, const ModeContext& mc, const PointBounds& pb,
                          const PointContext& pc) {
  int signature = 0;
  for (std::size_t f = 0; f < N_ACTIONS; ++f) {
    int code = 0;
    if (c.role[f] != ROLE_NONE && pc.x[f]) {
      const auto r = static_cast<std::size_t>(c.role[f]);
      if (pb[f][r].adds_A || pb[f][r].adds_B) code = 1 + mc.classes[f][r];
    }
    signature = 4 * signature + code;
  }
  return signature;
}

void Evaluate_At(const Combination& c, const ModeContext& mc, const PointContext& pc, PointBest& best) {
  Evaluate_Combination(Combination_Blocks(c, mc.factors, pc), pc, c.tag, best);
}

// Room for the bounds of a design situation's distinct combinations.
constexpr std::size_t kMaxCombinations = (N_ACTIONS - 1) * 16 + (N_ACTIONS - 1);

// The distinct combinations at a point that is no connection end. A
// combination is skipped when it repeats the design forces of an earlier
// one there (the same utilisations cannot replace the best), when its
// bound does not exceed what the point has reached so far, or when its
// bound lies below what one combination reaches there (it cannot give the
// point's maximum, nor its first occurrence). For that last threshold the
// combination with the largest bound is evaluated first. What is kept is
// what the whole loop keeps: the first check in loop order that reaches the
// point's maximum.
PointBest Best_Of_Bounded_Point(const ModeContext& mc, const PointContext& pc) {
  const std::vector<Combination>& list = mc.combinations.distinct;
  KV_ASSERT(list.size() <= kMaxCombinations, "more combinations than room for their bounds");
  const PointBounds pb = Point_Bounds(mc, pc);
  std::array<double, kMaxCombinations> bound{};
  std::array<bool, kMaxCombinations> runs{};
  std::bitset<1 << (2 * N_ACTIONS)> formed;  // signatures of the combinations met so far
  std::size_t probe = list.size();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!Runs_At(list[i], pc)) continue;
    const auto signature = static_cast<std::size_t>(Combination_Signature(list[i], mc, pb, pc));
    if (formed[signature]) continue;
    formed[signature] = true;
    runs[i] = true;
    bound[i] = Combination_Bound(list[i], mc, pb, pc);
    if (probe == list.size() || bound[i] > bound[probe]) probe = i;
  }
  PointBest best;
  if (probe == list.size()) return best;
  PointBest first;
  Evaluate_At(list[probe], mc, pc, first);
  const double reached = first.U;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!runs[i] || bound[i] < reached || bound[i] <= best.U) continue;
    Evaluate_At(list[i], mc, pc, best);
  }
  return best;
}

// Every combination at a point: at a connection end all of them in loop
// order, since the recorder keeps the design forces of each.
PointBest Best_Of_Point(const ModeContext& mc, const PointContext& pc) {
  if (pc.conn.side < 0) return Best_Of_Bounded_Point(mc, pc);
  PointBest best;
  for (const Combination& c : mc.combinations.every)
    if (Runs_At(c, pc)) Evaluate_At(c, mc, pc, best);
  return best;
}

// The section data of one element in this mode.
struct ElementContext {
  int member = 0;
  double h = 0, b = 0;          // section [cm]
  double kc = 0;                // buckling factor of the mode
  double notch_start = 0;       // notch depth at the start support [cm]
  double notch_end = 0;         // at the end support [cm]
  DesignStrengths f;
};

ElementContext Element_Context(const RoofSystem& roof, const CheckSettings& s,
                               const WorkingData& work, const FrameElement& el, UlsMode mode,
                               const DesignStrengths& ambient) {
  ElementContext ec;
  ec.member = std::clamp(el.member_type, 0, N_MEMBERS - 1);
  const Member& m = roof.members[static_cast<std::size_t>(ec.member)];
  ec.h = m.h;
  ec.b = m.b;
  // Out of the frame plane a collar beam not held laterally buckles over
  // its whole length; the same check takes the smaller factor.
  ec.kc = Governing_Buckling_Factor(el.kc, m.kc_lateral);
  ec.f = ambient;
  if (mode == MODE_FIRE) {
    const FireSection& fs = s.fire_sections[static_cast<std::size_t>(ec.member)];
    ec.h = fs.h;
    ec.b = fs.b;
    ec.kc = el.kc_fire;
    ec.f.f_m = fs.f_m;
    ec.f.f_t0 = fs.f_t0;
    ec.f.f_c0 = fs.f_c0;  // f_v,d stays the ambient f_v,k / gamma_M,fi
  }
  // The net section at a notched support applies in every design situation;
  // in fire it is the residual section less the notch depth.
  ec.notch_start = Notch_Depth_In_Check(roof, s, work, ec.member, el.node_start);
  ec.notch_end = Notch_Depth_In_Check(roof, s, work, ec.member, el.node_end);
  return ec;
}

// True when every point of the element has a section with positive sides:
// h - t > 0 at the (clamped) notches, h > 0 and b > 0 elsewhere.
bool Net_Sections_Positive(const ElementContext& ec) {
  return ec.b > 0 && ec.h - std::max({ec.notch_start, ec.notch_end, 0.0}) > 0;
}

// The four connection ends: per rafter the last point of its segment 0's
// last field and the first point of its segment 1's first field.
void Note_Connection_Ends(const RoofSystem& roof, const WorkingData& work, ConnectionForces& cf) {
  cf.ends = {};
  for (std::size_t a = 0; a < 2; ++a) {
    const Member& m = roof.members[a];
    if (m.segment_count < 2) continue;
    const Segment& s0 = m.segments[0];
    const Segment& s1 = m.segments[1];
    if (s0.field_count < 1 || s1.field_count < 1) continue;
    const int e0 = Field_Element_Index(work, static_cast<int>(a), 0, s0.field_count - 1);
    const int e1 = Field_Element_Index(work, static_cast<int>(a), 1, 0);
    if (e0 >= 0) cf.ends[a][0] = {e0, work.elements[static_cast<std::size_t>(e0)].point_count - 1};
    if (e1 >= 0) cf.ends[a][1] = {e1, 0};
  }
}

ConnectionSlot Connection_At(const ConnectionForces& cf, int e, int p) {
  for (int a = 0; a < 2; ++a)
    for (int pos = 0; pos < 2; ++pos) {
      const ConnectionEnd& end = cf.ends[static_cast<std::size_t>(a)][static_cast<std::size_t>(pos)];
      if (end.element == e && end.point == p) return {a, pos};
    }
  return {};
}

// Everything a point needs: envelopes, section (net at a notched end), kc.
PointContext Point_Context(const ActionTable& table, const CheckSettings& s,
                           const FrameElement& el, const ElementContext& ec, int p, UlsMode mode) {
  PointContext pc;
  for (std::size_t f = 0; f < N_ACTIONS; ++f) {
    const auto& x = el.extremes[f];
    if (table.action[f].load_case_count != 0 && static_cast<int>(x.size()) > p)
      pc.x[f] = &x[static_cast<std::size_t>(p)];
  }
  PointSection& sec = pc.sec;
  if (p == 0 && ec.notch_start > 0) sec.notch = ec.notch_start;
  else if (p == el.point_count - 1 && ec.notch_end > 0) sec.notch = ec.notch_end;
  sec.factors = Section_Factors(ec.h - sec.notch, ec.b);
  sec.kc = ec.kc;
  sec.use_kc = s.stability_check && ec.kc > 0 && !(sec.notch > 0 && s.no_stability_in_notches);
  sec.f = ec.f;
  pc.mode = mode;
  return pc;
}

void Check_Element(const RoofSystem& roof, const ActionTable& table, const CheckSettings& s,
                   const WorkingData& work, int e, const ModeContext& mc, CheckResults& r) {
  const FrameElement& el = work.elements[static_cast<std::size_t>(e)];
  const UlsMode mode = mc.mode;
  const int slot = Slot_Of_Mode(mode);
  const ElementContext ec = Element_Context(roof, s, work, el, mode, mc.ambient);
  std::vector<double>& util = r.elements[static_cast<std::size_t>(e)].uls_util[static_cast<std::size_t>(slot)];
  util.assign(static_cast<std::size_t>(std::max(el.point_count, 0)), 0.0);
  MemberChecks& member = r.members[static_cast<std::size_t>(ec.member)];
  for (int p = 0; p < el.point_count; ++p) {
    PointContext pc = Point_Context(table, s, el, ec, p, mode);
    if (mode != MODE_FIRE) pc.conn = Connection_At(r.connection, e, p);
    pc.cf = &r.connection;
    PointBest best = Best_Of_Point(mc, pc);
    util[static_cast<std::size_t>(p)] = best.U;
    if (best.U > member.max_util[static_cast<std::size_t>(mode)]) {
      member.max_util[static_cast<std::size_t>(mode)] = best.U;
      best.at.element = e;
      best.at.point = p;
      member.uls_governing[static_cast<std::size_t>(slot)] = best.at;
    }
  }
}

}  // namespace

double Mode_Gamma_M(const CheckSettings& s, UlsMode mode) {
  if (mode == MODE_SPECIAL) return s.gamma_m_accidental;
  if (mode == MODE_FIRE) return s.gamma_m_fire;
  return s.gamma_m;
}

ModeFactors Mode_Factors(const ActionTable& table, UlsMode mode, int rule) {
  ModeFactors mf;
  for (std::size_t f = 0; f < N_ACTIONS; ++f) {
    const Action& a = table.action[f];
    CombinationFactors c{a.gamma_sup, a.gamma_inf, a.psi_dom, a.k_mod, a.kled};
    double psi_acc = a.psi_sub;
    if (mode == MODE_MAIN && rule == 2) c.psi = a.psi_sub;  // every variable action with psi_sub
    if (mode == MODE_SPECIAL) {
      c = {a.acc_gamma_sup, a.acc_gamma_inf, a.acc_psi_dom, a.k_mod, a.kled};
      psi_acc = a.acc_psi_sub;
    }
    if (mode == MODE_FIRE) {
      c = {a.fire_gamma_sup, a.fire_gamma_inf, a.fire_psi_dom, a.k_mod, a.kled};
      psi_acc = a.fire_psi_sub;
    }
    mf.lead[f] = c;
    mf.acc[f] = c;
    mf.acc[f].psi = psi_acc;
  }
  return mf;
}

void Add_Action_To_Blocks(DesignBlocks& blocks, const ActionExtremes& x,
                          const CombinationFactors& f) {
  for (std::size_t k = 0; k < 3; ++k) {
    const double a = (x.max[k][k] <= 0 ? f.gamma_inf : f.gamma_sup) * f.psi;
    if (a > 0) {
      for (std::size_t c = 0; c < 3; ++c) blocks.A[k][c] += a * x.max[k][c];
      if (f.k_mod > blocks.kA) blocks.kA = f.k_mod, blocks.kled_A = f.kled;
    }
    const double b = (x.min[k][k] >= 0 ? f.gamma_inf : f.gamma_sup) * f.psi;
    if (b > 0) {
      for (std::size_t c = 0; c < 3; ++c) blocks.B[k][c] += b * x.min[k][c];
      if (f.k_mod > blocks.kB) blocks.kB = f.k_mod, blocks.kled_B = f.kled;
    }
  }
}

bool Mode_Runs(const CheckSettings& s, UlsMode mode) {
  if (mode == MODE_SPECIAL) return s.special_check;
  if (mode == MODE_FIRE) return s.fire_check && s.fire_status == FIRE_OK;
  return true;
}

double Notch_Depth_In_Check(const RoofSystem& roof, const CheckSettings& s, const WorkingData& work,
                            int member, int node) {
  if (!s.use_net_section || member < 0 || member >= N_MEMBERS || member == MEMBER_COLLAR_BEAM) return 0.0;
  if (node < 0 || node >= static_cast<int>(work.nodes.size())) return 0.0;
  // A node's notch may come from the member on the other side of the node
  // (the ridge node carries the right rafter's notch): each member takes at
  // most its own height less 1 cm, so the net section at ambient
  // temperature keeps at least 1 cm.
  const double h = roof.members[static_cast<std::size_t>(member)].h;
  return std::clamp(work.nodes[static_cast<std::size_t>(node)].notch_depth, 0.0, std::max(h - 1.0, 0.0));
}

std::optional<int> Member_Without_Net_Section(const RoofSystem& roof, const CheckSettings& s,
                                              const WorkingData& work, UlsMode mode) {
  for (const FrameElement& el : work.elements) {
    const ElementContext ec = Element_Context(roof, s, work, el, mode, DesignStrengths{});
    if (!Net_Sections_Positive(ec)) return ec.member;
  }
  return std::nullopt;
}

bool Check_Ultimate_Limit_State(const RoofSystem& roof, const ActionTable& actions,
                                const CheckSettings& s, const WorkingData& work,
                                const StrengthValues& fk, UlsMode mode, CheckResults& r) {
  if (mode != MODE_MAIN && mode != MODE_SPECIAL && mode != MODE_FIRE) return false;
  if (!Mode_Runs(s, mode)) return true;
  if (Member_Without_Net_Section(roof, s, work, mode)) return false;
  r.fm_k = fk.fm_k;
  r.ft0_k = fk.ft0_k;
  r.fc0_k = fk.fc0_k;
  r.fv_k = fk.fv_k;
  const bool connections = Has_Collar_Beam(roof) && mode != MODE_FIRE;
  if (connections) {
    Clear_Connection_Forces(r.connection, mode);
    Note_Connection_Ends(roof, work, r.connection);
  }
  const DesignStrengths ambient = Design_Strengths(fk, Mode_Gamma_M(s, mode), s.k_cr);
  r.elements.resize(work.elements.size());
  for (MemberChecks& m : r.members) {
    m.max_util[static_cast<std::size_t>(mode)] = 0;
    m.uls_governing[static_cast<std::size_t>(Slot_Of_Mode(mode))] = {};
  }
  ModeContext mc;
  mc.mode = mode;
  const int rule = mode == MODE_MAIN ? Effective_Combination_Rule(s, roof.design_standard) : 1;
  mc.factors = Role_Factors(actions, Mode_Factors(actions, mode, rule));
  mc.classes = Role_Classes(mc.factors);
  mc.combinations = Combinations_Of_Mode(mode, rule);
  mc.ambient = ambient;
  for (int e = 0; e < static_cast<int>(work.elements.size()); ++e)
    Check_Element(roof, actions, s, work, e, mc, r);
  if (connections) Remove_Duplicate_Connection_Forces(r.connection, mode);
  return true;
}

bool Calc_Traglast(const CheckInput& in, UlsMode mode, CheckResults& r, const Logger& log) {
  if (mode != MODE_MAIN && mode != MODE_SPECIAL && mode != MODE_FIRE) return false;
  if (!Mode_Runs(in.settings, mode)) return true;
  const RoofSystem& roof = in.roof;
  StrengthValues fk;
  if (!Get_Strength_Values(roof.design_standard, roof.material_family, roof.grade, in.crack_rule,
                           fk))
    return false;
  if (const std::optional<int> member = Member_Without_Net_Section(roof, in.settings, in.work, mode)) {
    // Written whether or not the step trace is on, so that a batch run
    // shows on stderr why the results are invalid.
    Logger always = log;
    always.verbose = true;
    Log_Line(always, "FEHLER: Querschnitt nicht positiv (Nachweis %d): %s", static_cast<int>(mode),
             Member_Name(roof, *member));
    return false;
  }
  return Check_Ultimate_Limit_State(roof, in.actions, in.settings, in.work, fk, mode, r);
}

}  // namespace kv
