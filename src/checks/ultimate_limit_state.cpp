// Calc_Traglast: ultimate limit state checks (see ultimate_limit_state.h).
#include "checks/ultimate_limit_state.h"

#include <algorithm>

#include "design/stability.h"

namespace kv {
namespace {

constexpr int BIT_M = 1 << (ACTION_M - 1);
constexpr int BIT_S = 1 << (ACTION_S - 1);

int Slot_Of_Mode(UlsMode mode) {
  return mode == MODE_FIRE ? ULS_FIRE : mode == MODE_SPECIAL ? ULS_SPECIAL : ULS_MAIN;
}

// f_d = f_k / gamma_M; f_v,d further x k_cr (1.0 for the DIN 1052 grades).
// Source: EN 1995-1-1, 2.4.1, Eq. (2.14); 6.1.7 (2)
DesignStrengths Design_Strengths(const StrengthValues& fk, double gamma, double k_cr) {
  return {fk.fm_k / gamma, fk.ft0_k / gamma, fk.fc0_k / gamma, fk.fv_k / gamma * k_cr};
}

// Which actions act in combination q: bit f-1 for action f. Mode 1: snow
// always, the man load never; the others skip man load with snow (-1).
int Acting_Mask(int q, UlsMode mode) {
  if (mode == MODE_SPECIAL) return (q | BIT_S) & ~BIT_M;
  if ((q & BIT_M) && (q & BIT_S)) return -1;
  return q;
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
  SectionFactors factors;     // of the section at this point (net section where notched)
  double notch = 0;           // notch depth t [cm] of a net-section point; 0 otherwise
  double kc = 0;              // buckling factor; 0 without
  bool use_kc = false;        // the buckling factor applies at this point
  DesignStrengths f;          // design strengths
  UlsMode mode = MODE_MAIN;
  ConnectionSlot conn;
  ConnectionForces* cf = nullptr;
};

// Which combination is evaluated (for the governing record).
struct CombinationTag {
  int leading = 0;      // 1..4, or -f for a single-action combination
  int combination = 0;  // acting variable actions, bits as GoverningPoint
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
  best.at.net_section = pc.notch > 0;
  best.at.notch = pc.notch;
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
  Note_If_Larger(best, pc, tag, Axial_Bending_Check(row[0], row[1], pc.f, pc.kc, pc.use_kc),
                 kind_offset, k, k_mod, group);
  Note_If_Larger(best, pc, tag, Shear_Check(row[2], pc.f), kind_offset, k, k_mod, group);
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
  if (pc.notch > 0) {
    Add_Notch_Eccentricity(b.A, pc.notch);
    Add_Notch_Eccentricity(b.B, pc.notch);
  }
  // A block to which no action contributed gives no utilisation.
  const bool has_A = b.kA > 0, has_B = b.kB > 0;
  const ForceMatrix sA = has_A ? Block_Stresses(b.A, pc.factors, b.kA) : ForceMatrix{};
  const ForceMatrix sB = has_B ? Block_Stresses(b.B, pc.factors, b.kB) : ForceMatrix{};
  for (int k = 0; k < 3; ++k) {
    if (has_A) Check_Block_Row(sA, k, pc, tag, 0, b.kA, group_A, best);
    if (has_B) Check_Block_Row(sB, k, pc, tag, 3, b.kB, group_B, best);
  }
}

// Combinations already evaluated at a point, by (acting leader or 0, mask):
// a combination whose leader does not act, or whose mask mode 1 overrides,
// repeats an earlier one and gives the same utilisation.
using SeenCombinations = std::array<bool, N_ACTIONS * 16>;

// The 16 combinations of the variable actions with leading action L.
void Run_Leading_Action(int L, const ModeFactors& mf, const PointContext& pc, PointBest& best,
                        SeenCombinations& seen) {
  for (int q = 0; q < 16; ++q) {
    const int mask = Acting_Mask(q, pc.mode);
    if (mask < 0) continue;
    // Repeats are skipped except at connection ends, whose recorder keeps
    // the last design forces of every combination in loop order.
    const int lead = (mask & (1 << (L - 1))) ? L : 0;
    const auto key = static_cast<std::size_t>(lead * 16 + mask);
    if (pc.conn.side < 0 && seen[key]) continue;
    seen[key] = true;
    DesignBlocks b;
    if (pc.x[ACTION_G]) Add_Action_To_Blocks(b, *pc.x[ACTION_G], mf.acc[ACTION_G]);
    for (int f = 1; f < N_ACTIONS; ++f) {
      if (!(mask & (1 << (f - 1))) || !pc.x[static_cast<std::size_t>(f)]) continue;
      const auto i = static_cast<std::size_t>(f);
      Add_Action_To_Blocks(b, *pc.x[i], f == L ? mf.lead[i] : mf.acc[i]);
    }
    Evaluate_Combination(b, pc, {L, mask}, best);
  }
}

// Combination rule 2: G with one variable action at a time, the variable
// action with psi_dom. Source: DIN 1052:2008, 5.2
void Run_Single_Action_Combinations(const ActionTable& table, const PointContext& pc,
                                    PointBest& best) {
  const Action& g = table.action[ACTION_G];
  const CombinationFactors g_factors{g.gamma_sup, g.gamma_inf, 1.0, g.k_mod, g.kled};
  for (int f = 1; f < N_ACTIONS; ++f) {
    const auto i = static_cast<std::size_t>(f);
    if (!pc.x[i]) continue;
    const Action& a = table.action[i];
    DesignBlocks b;
    if (pc.x[ACTION_G]) Add_Action_To_Blocks(b, *pc.x[ACTION_G], g_factors);
    Add_Action_To_Blocks(b, *pc.x[i], {a.gamma_sup, a.gamma_inf, a.psi_dom, a.k_mod, a.kled});
    Evaluate_Combination(b, pc, {-f, 0}, best);
  }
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
  if (p == 0 && ec.notch_start > 0) pc.notch = ec.notch_start;
  else if (p == el.point_count - 1 && ec.notch_end > 0) pc.notch = ec.notch_end;
  pc.factors = Section_Factors(ec.h - pc.notch, ec.b);
  pc.kc = ec.kc;
  pc.use_kc = s.stability_check && ec.kc > 0 && !(pc.notch > 0 && s.no_stability_in_notches);
  pc.f = ec.f;
  pc.mode = mode;
  return pc;
}

void Check_Element(const RoofSystem& roof, const ActionTable& table, const CheckSettings& s,
                   const WorkingData& work, int e, UlsMode mode, const DesignStrengths& ambient,
                   CheckResults& r) {
  const FrameElement& el = work.elements[static_cast<std::size_t>(e)];
  const int slot = Slot_Of_Mode(mode);
  const int rule = mode == MODE_MAIN ? Effective_Combination_Rule(s, roof.design_standard) : 1;
  const ModeFactors mf = Mode_Factors(table, mode, rule);
  const ElementContext ec = Element_Context(roof, s, work, el, mode, ambient);
  std::vector<double>& util = r.elements[static_cast<std::size_t>(e)].uls_util[static_cast<std::size_t>(slot)];
  util.assign(static_cast<std::size_t>(std::max(el.point_count, 0)), 0.0);
  MemberChecks& member = r.members[static_cast<std::size_t>(ec.member)];
  for (int p = 0; p < el.point_count; ++p) {
    PointContext pc = Point_Context(table, s, el, ec, p, mode);
    if (mode != MODE_FIRE) pc.conn = Connection_At(r.connection, e, p);
    pc.cf = &r.connection;
    PointBest best;
    SeenCombinations seen{};
    for (int L = 1; L < N_ACTIONS; ++L) {
      Run_Leading_Action(L, mf, pc, best, seen);
      if (rule == 2) break;  // rule 2 runs the first leading action only
    }
    if (rule == 2) Run_Single_Action_Combinations(table, pc, best);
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
  for (int e = 0; e < static_cast<int>(work.elements.size()); ++e)
    Check_Element(roof, actions, s, work, e, mode, ambient, r);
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
