// Speed of the whole analysis pipeline (Calculate_Results): the default roof
// and the largest model the limits allow (both rafters with two segments of
// ten fields, a collar beam of ten fields, both overhangs, every load-case
// switch on). Run: build/tolp_bench --benchmark_repetitions=10.
#include <benchmark/benchmark.h>

#include <fstream>

#include "app/program_state.h"
#include "calculation/calculation.h"

namespace {

using namespace kv;

// Splits the segment's last field in halves until it has ten fields.
void Fill_Segment(Segment& seg, int flags) {
  while (seg.field_count < N_FIELDS) {
    const int k = seg.field_count - 1;
    const double dx = seg.fields[static_cast<std::size_t>(k)].dx;
    const int added = Insert_Support(seg, k, 0.5 * dx, 0.5 * dx);
    if (added < 0) return;
    seg.fields[static_cast<std::size_t>(added)].support_flags = flags;
  }
}

void Largest_Roof(ProgramState& s) {
  Set_System_Defaults(s.roof);
  RoofSystem& r = s.roof;
  r.roof_type = ROOF_COLLAR;
  r.span_left = r.span_right = 7.5;
  r.collar_depth = 3.0;
  r.switches.fill(1);
  r.switches[SW_DRIFT_TYPE] = 0;
  r.switches[SW_SLS_SITUATIONS] = 2;
  Validate_System(r);
  for (int m = 0; m < 2; ++m)
    for (Segment& seg : r.members[static_cast<std::size_t>(m)].segments) Fill_Segment(seg, 0);
  Fill_Segment(r.members[2].segments[0], 0);
}

// Resident set size of the process [kB] (Linux), 0 when unknown.
double Resident_Kb() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4.0;
}

// Runs the pipeline repeatedly; rss_growth_kb is the growth of the resident
// set from after the first run to after the last: repeated runs reuse what
// they free, so it stays at 0 (a page or two of allocator noise at most).
void Run(benchmark::State& bs, ProgramState& s) {
  Calculate_Results(s);
  const double rss_start = Resident_Kb();
  for (auto _ : bs) {
    const int ok = Calculate_Results(s);
    benchmark::DoNotOptimize(ok);
    if (!ok) bs.SkipWithError("calculation failed");
  }
  bs.counters["rss_growth_kb"] = Resident_Kb() - rss_start;
  bs.counters["load_cases"] = static_cast<double>(s.calc.work.load_cases.size());
  bs.counters["elements"] = static_cast<double>(s.calc.work.elements.size());
  bs.counters["nodes"] = static_cast<double>(s.calc.work.nodes.size());
}

void BM_Calculate_Results_Default(benchmark::State& bs) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  Run(bs, s);
}
BENCHMARK(BM_Calculate_Results_Default)->Unit(benchmark::kMicrosecond);

void BM_Calculate_Results_Largest(benchmark::State& bs) {
  ProgramState s;
  Largest_Roof(s);
  Run(bs, s);
}
BENCHMARK(BM_Calculate_Results_Largest)->Unit(benchmark::kMicrosecond);

}  // namespace
