// Developer tool: a hash over every result of a set of roofs, to show that a
// change meant only for speed leaves the results bit for bit as they were.
// It hashes the rafter frame (reactions, end values, result points, action
// envelopes), the timber check results and every purlin result (cases per
// direction, envelopes, utilisations, bearing rows) of the benchmark roofs
// and of roofs with other families, standards, spans and cantilevers.
// Not part of the build (bench/*.cpp only); build against a built library:
//   g++ -std=c++20 -O2 -Isrc -Ibench bench/tools/result_hash.cpp \
//       build/libkvtolp2.a -lbenchmark -DKV_BENCH_EXEC='"'$PWD/build/exec'"' -o /tmp/result_hash
//   /tmp/result_hash        (one line per roof, then the total)
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/input_clamps.h"
#include "bench_support.h"

namespace {

using namespace kv;

struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void D(double v) { Bytes(&v, sizeof v); }
  void I(int v) { Bytes(&v, sizeof v); }
  void S(const std::string& s) { I(static_cast<int>(s.size())); Bytes(s.data(), s.size()); }
  void V(const std::vector<double>& v) { I(static_cast<int>(v.size())); for (double x : v) D(x); }
  template <std::size_t N> void A(const std::array<double, N>& a) { for (double x : a) D(x); }
};

void Ext(Hash& h, const PurlinExtremeValues& e) {
  for (double v : {e.w_min, e.w_max, e.M_min, e.M_max, e.V_min, e.V_max}) h.D(v);
}

void Purlin_Hash(Hash& h, const PurlinResult& r) {
  h.I(r.index); h.I(r.status); h.I(r.direction_mask); h.I(Enum_Int(r.material_family)); h.I(r.grade);
  for (const PurlinPoint& p : r.points) { h.D(p.x); h.D(p.next); h.I(p.support); }
  h.I(r.support_point_count); h.V(r.samples);
  for (int s : r.sample_span) h.I(s);
  h.A(r.EI); h.A(r.permanent_h); h.A(r.permanent_v);
  h.D(r.self_weight); h.D(r.permanent_line_load_h); h.D(r.permanent_line_load_v);
  for (const PurlinLoadCase& c : r.load_cases) {
    h.I(c.action_kind); h.I(c.zone_count); h.S(c.name); h.S(c.description);
    h.D(c.x1); h.D(c.x2); h.D(c.point_load); h.A(c.h_loads); h.A(c.v_loads);
    for (const PurlinCaseDirection& d : c.dir) {
      h.V(d.reactions); h.V(d.w); h.V(d.M); h.V(d.V); Ext(h, d.ext); h.I(d.no_effect); h.I(d.relevant);
    }
  }
  for (int n : r.cases_per_action) h.I(n);
  for (const PurlinActionExtremes& x : r.extremes) {
    h.I(x.action_kind); h.S(x.name);
    for (const PurlinEnvelope& e : x.dir) {
      h.I(e.no_effect);
      for (const auto* v : {&e.w_min, &e.w_max, &e.M_min, &e.M_max, &e.V_min, &e.V_max}) h.V(*v);
      Ext(h, e.ext);
    }
  }
  for (const PurlinCheck& c : r.checks) { h.I(c.ran); h.V(c.util); h.D(c.max); }
  const PurlinFireValues& f = r.fire;
  h.I(f.burnt_through); h.D(f.h_red); h.D(f.b_red); h.D(f.k_fi); h.D(f.k_mod_fi); h.D(f.f_md);
  for (const BearingRow& b : r.bearing) {
    h.I(b.kled); h.I(b.support);
    for (double v : {b.F_d, b.A, b.sigma, b.k_mod, b.f_d, b.kc90, b.U}) h.D(v);
  }
  h.D(r.fc90k); h.D(r.bearing_gamma_m);
}

void Frame_Hash(Hash& h, const WorkingData& w) {
  for (const FrameNode& n : w.nodes) {
    h.V(n.reactions_x); h.V(n.reactions_z);
    for (const ReactionExtremes& e : n.reaction_extremes) { h.A(e.max_x); h.A(e.max_z); h.A(e.min_x); h.A(e.min_z); }
  }
  for (const FrameElement& e : w.elements) {
    for (const Vector6& v : e.end_values) h.A(v);
    h.V(e.positions);
    for (const ResultPoint& p : e.results)
      for (double v : {p.n, p.q, p.Pn, p.Pq, p.u, p.phi, p.w, p.N, p.M, p.V}) h.D(v);
    for (const auto& xs : e.extremes)
      for (const ActionExtremes& x : xs) {
        for (const auto& row : x.max) h.A(row);
        for (const auto& row : x.min) h.A(row);
        h.D(x.w_min); h.D(x.w_max);
      }
  }
}

void Checks_Hash(Hash& h, const CheckResults& c) {
  for (const ElementChecks& e : c.elements) {
    for (const auto& u : e.uls_util) h.V(u);
    for (const auto& s : e.sls_util) h.A(s);
    h.V(e.overall_util);
  }
  for (const MemberChecks& m : c.members) {
    h.A(m.max_util);
    for (const GoverningPoint& g : m.uls_governing) {
      h.I(g.element); h.I(g.point); h.I(g.leading); h.I(g.combination); h.I(g.kind); h.I(g.row);
      h.D(g.k_mod); h.I(g.net_section); h.D(g.notch);
    }
  }
}

std::uint64_t Roof_Hash(const Calculation& calc) {
  Hash h;
  Frame_Hash(h, calc.work);
  Checks_Hash(h, calc.results);
  h.I(calc.purlins.position_count); h.I(calc.purlins.supports_without_purlin);
  for (const PurlinResult& r : calc.purlins.purlins) Purlin_Hash(h, r);
  return h.h;
}

void All_Checks(ProgramState& s) {
  s.checks.special_check = 1;
  s.checks.fire_check = 1;
  s.checks.sls_check_3 = 1;
}

// Every purlin designed with `spans` spans; `variant` varies family, ends
// and span lengths from purlin to purlin.
void Design_Purlins(ProgramState& s, int spans, bool variant) {
  int i = 0;
  for (Purlin& p : s.roof.purlins.purlin) {
    p.action_mode = PURLIN_DESIGNED;
    p.field_count_index = spans - 1;
    if (variant) {
      p.material_family = *Enum_From_Int(i % 4, kMaterialFamilies);
      p.grade = i % 3;
      p.left_end = i % 3 == 1 ? PURLIN_END_CANTILEVER : PURLIN_END_SUPPORTED;
      p.right_end = i % 4 == 2 ? PURLIN_END_CANTILEVER : PURLIN_END_SUPPORTED;
      for (std::size_t k = 0; k < p.span_lengths.size(); ++k) p.span_lengths[k] = 2.5 + 0.7 * ((k + i) % 4);
      p.height_cm = 24 + 2 * (i % 5);
      p.width_cm = 12 + 2 * (i % 3);
    }
    ++i;
  }
}

struct Case {
  const char* name;
  void (*make)(ProgramState&);
};

const Case kCases[] = {
    {"largest EC all checks all purlins", [](ProgramState& s) {
       kv_bench::Largest_Roof(s, STANDARD_EUROCODE); All_Checks(s); Design_Purlins(s, 10, false); }},
    {"largest DIN all checks all purlins", [](ProgramState& s) {
       kv_bench::Largest_Roof(s, STANDARD_DIN); All_Checks(s); Design_Purlins(s, 10, false); }},
    {"largest EC default checks", [](ProgramState& s) { kv_bench::Largest_Roof(s, STANDARD_EUROCODE); }},
    {"largest EC varied purlins 3 spans", [](ProgramState& s) {
       kv_bench::Largest_Roof(s, STANDARD_EUROCODE); All_Checks(s); Design_Purlins(s, 3, true); }},
    {"largest DIN varied purlins 7 spans", [](ProgramState& s) {
       kv_bench::Largest_Roof(s, STANDARD_DIN); All_Checks(s); Design_Purlins(s, 7, true); }},
    {"default roof purlins 1 span", [](ProgramState& s) {
       Set_System_Defaults(s.roof); Validate_System(s.roof); Design_Purlins(s, 1, false); }},
    {"default roof varied purlins 2 spans EC", [](ProgramState& s) {
       Set_System_Defaults(s.roof); s.roof.design_standard = STANDARD_EUROCODE; Validate_System(s.roof);
       All_Checks(s); Design_Purlins(s, 2, true); }},
    {"gable roof varied purlins 5 spans", [](ProgramState& s) {
       Set_System_Defaults(s.roof); s.roof.roof_type = ROOF_GABLE; Validate_System(s.roof);
       All_Checks(s); Design_Purlins(s, 5, true); }},
    {"mono-pitch roof varied purlins 4 spans EC", [](ProgramState& s) {
       Set_System_Defaults(s.roof); s.roof.roof_type = ROOF_MONO_PITCH; s.roof.design_standard = STANDARD_EUROCODE;
       Validate_System(s.roof); All_Checks(s); Design_Purlins(s, 4, true); }},
};

// The hash of the case calculated into `calc` (fresh, or kept from the
// previous roofs when reused).
std::uint64_t Case_Hash(const Case& c, Calculation& calc, int& ok, std::size_t& purlins) {
  ProgramState s;
  kv_bench::Use_Installed_Data(s);
  c.make(s);
  std::swap(s.calc, calc);
  ok = Calculate_Results(s);
  const std::uint64_t h = Roof_Hash(s.calc);
  purlins = s.calc.purlins.purlins.size();
  if (!ok) std::printf("  %s\n", s.calc.failure.c_str());
  std::swap(s.calc, calc);
  return h;
}

}  // namespace

// Every roof fresh, then all of them again through one Calculation that
// keeps what the previous roof left: both hashes must agree.
int main() {
  std::uint64_t total = 0;
  int status = 0;
  Calculation reused;
  for (const Case& c : kCases) {
    Calculation fresh;
    int ok = 0, ok2 = 0;
    std::size_t purlins = 0, purlins2 = 0;
    const std::uint64_t h = Case_Hash(c, fresh, ok, purlins);
    const std::uint64_t h2 = Case_Hash(c, reused, ok2, purlins2);
    std::printf("%016llx ok=%d purlins=%zu %s%s\n", static_cast<unsigned long long>(h), ok, purlins, c.name,
                h == h2 && ok == ok2 ? "" : "  REUSED RUN DIFFERS");
    status |= h != h2 || ok != ok2;
    total = total * 31 + h;
  }
  std::printf("%016llx total\n", static_cast<unsigned long long>(total));
  return status;
}
