// The section search (see section_search.h).
#include "sizing/section_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <atomic>
#include <thread>

#include "checks/check_results.h"
#include "connections/connection_program.h"
#include "connections/joint_layout_choice.h"
#include "design/check_refresh.h"
#include "purlins/purlin_analysis.h"
#include "host/parallel_for.h"
#include "report/governing_utilisation.h"

namespace kv {
namespace {

constexpr double kCm2ToM2 = 1e-4;
constexpr double kLimitTolerance = 1e-9;  // a utilisation printed as the limit passes
constexpr int kRafterLeft = 0, kRafterRight = 1;

// One calculation of a candidate roof.
struct Evaluation {
  bool passes = false;
  double utilisation = 0;
  std::string governing;
  double surface = 0;                              // rafter lengths [m]: roof surface per m of building
  std::array<double, N_MEMBERS> lengths{};         // member lengths [m]
  std::array<double, N_PURLINS> purlin_util{};     // designed purlins' largest utilisation
  std::array<bool, N_PURLINS> purlin_solved{};
  std::array<bool, N_PURLINS> purlin_designed{};   // the calculation designed it (solved or not)
};

std::size_t Threads() { return std::max(1u, std::thread::hardware_concurrency()); }

bool Sections_As_Calculated(const RoofSystem& typed, const RoofSystem& used) {
  for (int i = 0; i < N_MEMBERS; ++i) {
    const Member& a = typed.members[static_cast<std::size_t>(i)];
    const Member& b = used.members[static_cast<std::size_t>(i)];
    if (Member_Is_Present(typed, i) && (a.b != b.b || a.h != b.h)) return false;
  }
  return typed.rafter_spacing == used.rafter_spacing;
}

// A purlin's largest utilisation over its checks and bearing rows; a
// purlin burnt through in the fire has none left.
double Purlin_Utilisation(const PurlinResult& r) {
  if (r.fire.burnt_through) return 99.99;
  double u = 0;
  for (int k = 0; k < PCHECK_OVERALL; ++k)
    if (r.checks[static_cast<std::size_t>(k)].ran) u = std::max(u, r.checks[static_cast<std::size_t>(k)].max);
  for (const BearingRow& b : r.bearing) u = std::max(u, b.U);
  return u;
}

// The bearing pressure of the purlins counts like every other check.
void Note_Purlin_Bearing(const Calculation& calc, Evaluation& e) {
  for (const PurlinResult& r : calc.purlins.purlins) {
    double bearing = 0;
    for (const BearingRow& b : r.bearing) bearing = std::max(bearing, b.U);
    if (bearing > e.utilisation) {
      e.utilisation = bearing;
      e.governing = std::string("Pfette ") + Purlin_Letter(r.index) + ": Auflagerpressung";
    }
  }
}

// The collar-beam joints that are switched on, designed as the connection
// program designs them when the document is written (the stored layout, or
// the proposal): a section whose joint does not hold does not pass.
void Note_Joints(const SizingInput& in, const Calculation& calc, Evaluation& e) {
  if (!Has_Collar_Beam(calc.roof)) return;
  const ConnectionJob job{calc.roof, calc.checks, calc.work, calc.results.connection, calc.connection_table,
                          in.nad.active_name, calc.results_invalid};
  for (int joint = 1; joint <= 2; ++joint) {
    if (!(joint == 1 ? calc.checks.connection_left : calc.checks.connection_right)) continue;
    const char* name = joint == 1 ? "Kehlbalkenanschluss links" : "Kehlbalkenanschluss rechts";
    const std::string exchange = Connection_Exchange_Text(job, joint, 0);
    JointInput joint_in;
    std::string reason;
    LayoutOrigin origin = LayoutOrigin::PROPOSED;
    JointDesign d;
    if (Read_Joint_Exchange(exchange, joint_in, reason)) d = Design_With_Layout(joint_in, exchange, joint, origin);
    else d.failure = reason;
    if (d.utilisation < 0) {
      e.utilisation = std::max(e.utilisation, 99.99);  // no valid utilisation: the candidate fails
      // The reason's first clause ("Anordnung passt nicht"): the distances
      // are on the joint's own page, the row has one line.
      e.governing = std::string(name) + ": " + d.failure.substr(0, d.failure.find(": "));
    } else if (d.utilisation > e.utilisation) {
      e.utilisation = d.utilisation;
      e.governing = std::string(name) + ": Verbindungsmittel";
    }
  }
}

Evaluation Evaluate(const SizingInput& in, const RoofSystem& roof, double limit) {
  Evaluation e;
  Calculation calc;
  const Logger quiet;
  const bool ok = Calculate_Results(CalculationInput{roof, in.actions, in.checks, in.nad, in.wind, quiet}, calc);
  for (int i = 0; i < N_MEMBERS; ++i)
    if (Member_Is_Present(calc.roof, i)) e.lengths[static_cast<std::size_t>(i)] = calc.roof.members[static_cast<std::size_t>(i)].length;
  e.surface = e.lengths[kRafterLeft] + e.lengths[kRafterRight];
  for (const PurlinResult& r : calc.purlins.purlins) {
    e.purlin_solved[static_cast<std::size_t>(r.index)] = r.status == PURLIN_SOLVED;
    e.purlin_designed[static_cast<std::size_t>(r.index)] = true;
    e.purlin_util[static_cast<std::size_t>(r.index)] = Purlin_Utilisation(r);
  }
  if (!ok || calc.results_invalid || !calc.problem.empty() || calc.purlins_unsolvable) {
    e.governing = calc.failure.empty() ? calc.problem : calc.failure;
    return e;
  }
  const GoverningUtilisation g = Governing_Utilisation(calc);
  e.utilisation = g.value;
  e.governing = g.member.empty() ? "" : g.member + ": " + g.check;
  Note_Purlin_Bearing(calc, e);
  Note_Joints(in, calc, e);
  e.passes = Sections_As_Calculated(roof, calc.roof) && e.utilisation <= limit + kLimitTolerance;
  return e;
}

// ---- candidates of the rafter system ----

std::vector<int> Grades_To_Try(const SizingInput& in, const SizingOptions& o, const SectionCatalogue& c) {
  std::vector<int> wanted = o.grades.empty() ? std::vector<int>{in.roof.grade} : o.grades;
  std::vector<int> grades;
  for (int g : wanted) {
    const CatalogueGrade* entry = Find_Catalogue_Grade(c, g);
    if (entry && entry->available) grades.push_back(g);
  }
  return grades;
}

std::vector<double> Spacings_To_Try(const SizingInput& in, const SizingOptions& o) {
  if (!o.vary_spacing) return {in.roof.rafter_spacing};
  std::vector<double> s;
  for (int k = 0;; ++k) {
    const double v = std::round((o.spacing_min + k * o.spacing_step) * 1000.0) / 1000.0;
    if (v > o.spacing_max + 1e-9 || o.spacing_step <= 0 || k > 100) break;
    s.push_back(v);
  }
  return s;
}

bool Fits_Options(const CatalogueSection& s, const SizingOptions& o) {
  if (o.width && std::fabs(s.b - *o.width) > 1e-9) return false;
  if (o.height && std::fabs(s.h - *o.height) > 1e-9) return false;
  return s.available;
}

std::vector<const CatalogueSection*> Rafter_Sections(const SectionCatalogue& c, const SizingOptions& o) {
  std::vector<const CatalogueSection*> list;
  for (const CatalogueSection& s : c.sections)
    if (Fits_Options(s, o)) list.push_back(&s);
  return list;
}

// Every combination of left (and right) rafter and collar beam sections.
struct SectionSet {
  const CatalogueSection* left = nullptr;
  const CatalogueSection* right = nullptr;   // nullptr: no right rafter
  const CatalogueSection* collar = nullptr;  // nullptr: no collar beam
};

std::vector<SectionSet> Section_Sets(const RoofSystem& roof, const SectionCatalogue& c, const SizingOptions& o) {
  const std::vector<const CatalogueSection*> rafters = Rafter_Sections(c, o);
  std::vector<SectionSet> sets;
  for (const CatalogueSection* left : rafters) {
    std::vector<const CatalogueSection*> rights = {Is_Mono_Pitch(roof) ? nullptr : left};
    if (!Is_Mono_Pitch(roof) && o.rafters_may_differ) {
      rights.clear();
      for (const CatalogueSection* r : rafters)
        if (r->b == left->b) rights.push_back(r);
    }
    std::vector<const CatalogueSection*> collars = {nullptr};
    if (Has_Collar_Beam(roof)) {
      collars.clear();
      for (const CatalogueSection* k : rafters)
        if (o.collar_any_width || k->b == left->b) collars.push_back(k);
    }
    for (const CatalogueSection* right : rights)
      for (const CatalogueSection* collar : collars) sets.push_back({left, right, collar});
  }
  return sets;
}

MemberSection Section_Of(const CatalogueSection* s) { return s ? MemberSection{s->b, s->h} : MemberSection{}; }

std::vector<SizingCandidate> Rafter_Candidates(const SizingInput& in, const SizingOptions& o,
                                               const SectionCatalogue& c) {
  std::vector<SizingCandidate> list;
  const std::vector<SectionSet> sets = Section_Sets(in.roof, c, o);
  for (int grade : Grades_To_Try(in, o, c))
    for (double spacing : Spacings_To_Try(in, o))
      for (const SectionSet& s : sets) {
        SizingCandidate k;
        k.members = {Section_Of(s.left), Section_Of(s.right), Section_Of(s.collar)};
        k.grade = grade;
        k.spacing = spacing;
        list.push_back(k);
      }
  return list;
}

// ---- volume and cost ----

const CatalogueSection* Find_Row(const SectionCatalogue* c, const MemberSection& s) {
  if (!c) return nullptr;
  for (const CatalogueSection& row : c->sections)
    if (row.b == s.b && row.h == s.h) return &row;
  return nullptr;
}

// Price per m³ of a section of a grade; none when the catalogue has none.
std::optional<double> Price_Of(const SectionCatalogue* c, const MemberSection& s, int grade) {
  const CatalogueSection* row = Find_Row(c, s);
  if (!row || !row->price) return std::nullopt;
  const CatalogueGrade* g = Find_Catalogue_Grade(*c, grade);
  return *row->price + (g ? g->surcharge : 0.0);
}

// Volume and cost per m² of roof surface of the candidate's parts.
void Price_Candidate(const SizingInput& in, const Evaluation& e, SizingCandidate& k) {
  if (e.surface <= 0) return;
  const SectionCatalogue* roof_catalogue = in.catalogue(in.roof.material_family);
  double volume = 0, cost = 0;
  bool priced = true;
  auto add = [&](const MemberSection& s, double per_m2, const SectionCatalogue* c, int grade) {
    const double v = s.b * s.h * kCm2ToM2 * per_m2;
    volume += v;
    const std::optional<double> price = Price_Of(c, s, grade);
    if (price) cost += v * *price;
    else priced = false;
  };
  for (int i = 0; i < N_MEMBERS; ++i)
    if (Member_Is_Present(in.roof, i))
      add(k.members[static_cast<std::size_t>(i)], e.lengths[static_cast<std::size_t>(i)] / (k.spacing * e.surface),
          roof_catalogue, k.grade);
  for (int p = 0; p < N_PURLINS; ++p)
    if (k.purlins[static_cast<std::size_t>(p)]) {
      const Purlin& typed = in.roof.purlins.purlin[static_cast<std::size_t>(p)];
      add(*k.purlins[static_cast<std::size_t>(p)], 1.0 / e.surface, in.catalogue(typed.material_family), typed.grade);
    }
  k.volume = volume;
  k.cost = priced ? std::optional<double>(cost) : std::nullopt;
}


// ---- the stages ----

// The purlin sections to try for each designed purlin, lightest first; the
// typed section alone when its family has no catalogue.
using PurlinLists = std::array<std::vector<MemberSection>, N_PURLINS>;

PurlinLists Purlin_Lists(const SizingInput& in, const std::array<bool, N_PURLINS>& designed) {
  PurlinLists lists;
  for (int p = 0; p < N_PURLINS; ++p) {
    if (!designed[static_cast<std::size_t>(p)]) continue;
    const Purlin& typed = in.roof.purlins.purlin[static_cast<std::size_t>(p)];
    std::vector<MemberSection>& list = lists[static_cast<std::size_t>(p)];
    if (const SectionCatalogue* c = in.catalogue(typed.material_family))
      for (const CatalogueSection& s : c->sections)
        if (s.available) list.push_back({s.b, s.h});
    std::stable_sort(list.begin(), list.end(),
                     [](const MemberSection& a, const MemberSection& b) { return a.b * a.h < b.b * b.h; });
    if (list.empty()) list.push_back({typed.width_cm, typed.height_cm});
  }
  return lists;
}

std::size_t Longest(const PurlinLists& lists) {
  std::size_t n = 0;
  for (const auto& l : lists) n = std::max(n, l.size());
  return n;
}

// The candidate with purlin section k of every list (the last one where a
// list is shorter).
SizingCandidate With_Purlin_Try(SizingCandidate c, const PurlinLists& lists, std::size_t k) {
  for (std::size_t p = 0; p < lists.size(); ++p)
    if (!lists[p].empty()) c.purlins[p] = lists[p][std::min(k, lists[p].size() - 1)];
  return c;
}

// The roof of the first stage: the designed purlins only described (their
// sections change nothing in the frame, and their design is the second stage).
RoofSystem Without_Purlin_Design(RoofSystem roof) {
  for (Purlin& p : roof.purlins.purlin)
    if (p.action_mode == PURLIN_DESIGNED) p.action_mode = PURLIN_DESCRIBED;
  return roof;
}

// The purlins of a try on the row's solved frame: a purlin's section changes
// nothing in the frame, so only the purlin step runs again, on the purlin
// inputs as the derivation makes them for the try.
void Purlin_Try(const SizingInput& in, const Calculation& row, const SizingCandidate& c, Evaluation& e) {
  const DerivedInputs d = Derive_Inputs(Roof_With_Candidate(in.roof, c), in.actions, in.checks, in.nad);
  RoofSystem roof = row.roof;
  roof.purlins = d.roof.purlins;
  PurlinResults results;
  static_cast<void>(Calc_Pfetten({roof, row.actions, row.checks, row.work, Active_Ec5(roof, in.nad)}, results));
  for (const PurlinResult& r : results.purlins) {
    e.purlin_solved[static_cast<std::size_t>(r.index)] = r.status == PURLIN_SOLVED;
    e.purlin_util[static_cast<std::size_t>(r.index)] = Purlin_Utilisation(r);
  }
}

// Each designed purlin's lightest passing section for the candidate's
// loads: the lists are tried lightest first, one chunk of the machine's
// threads at a time, until every purlin has one. False when a purlin has
// none in its list (or the row's frame has no valid result).
bool Size_Purlins(const SizingInput& in, const PurlinLists& lists, double limit, SizingCandidate& c) {
  Calculation row;
  const Logger quiet;
  const RoofSystem frame = Without_Purlin_Design(Roof_With_Candidate(in.roof, c));
  if (!Calculate_Results(CalculationInput{frame, in.actions, in.checks, in.nad, in.wind, quiet}, row) ||
      row.results_invalid)
    return false;
  std::array<std::optional<std::size_t>, N_PURLINS> found{};
  const std::size_t total = Longest(lists), chunk = Threads();
  auto all_found = [&] {
    for (std::size_t p = 0; p < lists.size(); ++p)
      if (!lists[p].empty() && !found[p]) return false;
    return true;
  };
  for (std::size_t start = 0; start < total && !all_found(); start += chunk) {
    const std::size_t n = std::min(chunk, total - start);
    std::vector<Evaluation> ev(n);
    Parallel_For(n, chunk, [&](std::size_t j) { Purlin_Try(in, row, With_Purlin_Try(c, lists, start + j), ev[j]); });
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t p = 0; p < lists.size(); ++p)
        if (!lists[p].empty() && !found[p] && start + j < lists[p].size() && ev[j].purlin_solved[p] &&
            ev[j].purlin_util[p] <= limit + kLimitTolerance)
          found[p] = start + j;
  }
  if (!all_found()) return false;
  for (std::size_t p = 0; p < lists.size(); ++p)
    if (found[p]) c.purlins[p] = lists[p][*found[p]];
  return true;
}

// The final proof of a candidate: everything together, purlins designed.
void Prove(const SizingInput& in, double limit, SizingCandidate& c) {
  const Evaluation e = Evaluate(in, Roof_With_Candidate(in.roof, c), limit);
  c.passes = e.passes;
  c.utilisation = e.utilisation;
  c.governing = e.governing;
  Price_Candidate(in, e, c);
}

bool Same_Choice(const SizingCandidate& a, const SizingCandidate& b) {
  return a.members == b.members && a.grade == b.grade && std::fabs(a.spacing - b.spacing) < 1e-9 &&
         a.purlins == b.purlins;
}

// The roof as typed, as a candidate of its own.
SizingCandidate Current_Choice(const SizingInput& in, const std::array<bool, N_PURLINS>& designed) {
  SizingCandidate c;
  for (int i = 0; i < N_MEMBERS; ++i)
    if (Member_Is_Present(in.roof, i))
      c.members[static_cast<std::size_t>(i)] = {in.roof.members[static_cast<std::size_t>(i)].b,
                                                in.roof.members[static_cast<std::size_t>(i)].h};
  c.grade = in.roof.grade;
  c.spacing = in.roof.rafter_spacing;
  for (int p = 0; p < N_PURLINS; ++p)
    if (designed[static_cast<std::size_t>(p)])
      c.purlins[static_cast<std::size_t>(p)] = MemberSection{in.roof.purlins.purlin[static_cast<std::size_t>(p)].width_cm,
                                                             in.roof.purlins.purlin[static_cast<std::size_t>(p)].height_cm};
  c.is_current = true;
  return c;
}

// Every rafter-system candidate with its volume and cost (the member
// lengths do not depend on the sections: those of the typed roof serve), in
// the order of the objective, the lightest (or cheapest) first.
std::vector<SizingCandidate> Ranked_Candidates(const SizingInput& in, const SizingOptions& o, const SectionCatalogue& c,
                                               const Evaluation& typed, bool& by_cost) {
  std::vector<SizingCandidate> cands = Rafter_Candidates(in, o, c);
  for (SizingCandidate& k : cands) Price_Candidate(in, typed, k);
  by_cost = !cands.empty() && std::all_of(cands.begin(), cands.end(), [](const SizingCandidate& k) { return k.cost.has_value(); });
  std::stable_sort(cands.begin(), cands.end(), [&](const SizingCandidate& a, const SizingCandidate& b) {
    return by_cost ? *a.cost < *b.cost : a.volume < b.volume;
  });
  return cands;
}

// A candidate that passed the first stage becomes a row: its purlins sized,
// then proved with everything together. False when it does not.
bool Complete_Row(const SizingInput& in, const PurlinLists& lists, double limit, SizingCandidate& c) {
  if (Longest(lists) > 0 && !Size_Purlins(in, lists, limit, c)) return false;
  Prove(in, limit, c);
  return c.passes;
}

// The candidates in the order of the objective, one chunk of the machine's
// threads at a time, until the list is full: every candidate not calculated
// is at least as heavy (or dear) as the last row, so the list is that of a
// search through all of them.
void Search_In_Order(const SizingInput& in, const SizingOptions& o, const std::vector<SizingCandidate>& order,
                     const PurlinLists& lists, SizingResult& out, const SizingProgress& progress) {
  const RoofSystem base = Without_Purlin_Design(in.roof);
  const std::size_t chunk = Threads();
  for (std::size_t start = 0; start < order.size() && static_cast<int>(out.rows.size()) < o.rows; start += chunk) {
    const std::size_t n = std::min(chunk, order.size() - start);
    std::vector<Evaluation> ev(n);
    Parallel_For(n, chunk, [&](std::size_t j) { ev[j] = Evaluate(in, Roof_With_Candidate(base, order[start + j]), o.limit); });
    out.candidates += static_cast<int>(n);
    for (std::size_t j = 0; j < n && static_cast<int>(out.rows.size()) < o.rows; ++j) {
      if (!ev[j].passes) continue;
      ++out.passing;
      SizingCandidate c = order[start + j];
      if (!Complete_Row(in, lists, o.limit, c)) continue;
      c.is_current = Same_Choice(c, out.current);
      out.rows.push_back(c);
    }
    if (progress) progress(static_cast<int>(start + n), static_cast<int>(order.size()));
  }
}

}  // namespace

std::string Section_Text(const MemberSection& s) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%g/%g", s.b, s.h);
  return buf;
}

RoofSystem Roof_With_Candidate(const RoofSystem& roof, const SizingCandidate& c) {
  RoofSystem r = roof;
  for (int i = 0; i < N_MEMBERS; ++i)
    if (Member_Is_Present(roof, i)) {
      r.members[static_cast<std::size_t>(i)].b = c.members[static_cast<std::size_t>(i)].b;
      r.members[static_cast<std::size_t>(i)].h = c.members[static_cast<std::size_t>(i)].h;
    }
  r.grade = c.grade;
  r.rafter_spacing = c.spacing;
  for (int p = 0; p < N_PURLINS; ++p)
    if (c.purlins[static_cast<std::size_t>(p)]) {
      r.purlins.purlin[static_cast<std::size_t>(p)].width_cm = c.purlins[static_cast<std::size_t>(p)]->b;
      r.purlins.purlin[static_cast<std::size_t>(p)].height_cm = c.purlins[static_cast<std::size_t>(p)]->h;
    }
  return r;
}

}  // namespace kv

namespace kv {

bool Run_Section_Search(const SizingInput& in, const SizingOptions& options, SizingResult& out,
                        const SizingProgress& progress) {
  out = SizingResult{};
  const SectionCatalogue* catalogue = in.catalogue(in.roof.material_family);
  if (!catalogue) {
    out.problem = "Für die Materialgruppe des Dachs gibt es keinen Querschnittskatalog.";
    return false;
  }
  const Evaluation typed = Evaluate(in, in.roof, options.limit);
  if (typed.surface <= 0) {
    out.problem = "Das Dach lässt sich nicht berechnen: " + typed.governing;
    return false;
  }
  out.current = Current_Choice(in, typed.purlin_designed);
  Prove(in, options.limit, out.current);
  const std::vector<SizingCandidate> order = Ranked_Candidates(in, options, *catalogue, typed, out.by_cost);
  out.total = static_cast<int>(order.size());
  if (order.empty()) {
    out.problem = "Nach den Vorgaben bleibt kein Querschnitt des Katalogs übrig.";
    return false;
  }
  Search_In_Order(in, options, order, Purlin_Lists(in, typed.purlin_designed), out, progress);
  return true;
}

}  // namespace kv
