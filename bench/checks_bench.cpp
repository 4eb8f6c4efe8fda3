// Speed of the whole pipeline with every timber check on: the largest model
// the limits allow (both rafters with two segments of ten fields, a collar
// beam of ten fields, both overhangs, every load-case switch on) in the
// Eurocode mode with the special check (accidental snow), the fire check and
// all three serviceability checks. Run:
// build/tolp_bench --benchmark_filter=AllChecks --benchmark_repetitions=10
#include <benchmark/benchmark.h>

#include "app/program_state.h"
#include "calculation/calculation.h"

namespace {

using namespace kv;

// Splits the segment's last field in halves until it has ten fields.
void Split_To_Ten_Fields(Segment& seg) {
  while (seg.field_count < N_FIELDS) {
    const double dx = seg.fields[static_cast<std::size_t>(seg.field_count - 1)].dx;
    if (Insert_Support(seg, seg.field_count - 1, 0.5 * dx, 0.5 * dx) < 0) return;
  }
}

void BM_Calculate_Results_Largest_AllChecks(benchmark::State& bs) {
  ProgramState s;
  RoofSystem& r = s.roof;
  Set_System_Defaults(r);
  r.roof_type = ROOF_COLLAR;
  r.design_standard = STANDARD_EUROCODE;
  r.span_left = r.span_right = 7.5;
  r.collar_depth = 3.0;
  r.switches.fill(1);
  r.switches[SW_DRIFT_TYPE] = 0;
  Validate_System(r);
  for (int m = 0; m < 2; ++m)
    for (Segment& seg : r.members[static_cast<std::size_t>(m)].segments) Split_To_Ten_Fields(seg);
  Split_To_Ten_Fields(r.members[2].segments[0]);
  s.checks.special_check = 1;
  s.checks.fire_check = 1;
  s.checks.sls_check_3 = 1;
  for (auto _ : bs) {
    const int ok = Calculate_Results(s);
    benchmark::DoNotOptimize(ok);
    if (!ok) bs.SkipWithError("calculation failed");
  }
  bs.counters["elements"] = static_cast<double>(s.calc.work.elements.size());
  bs.counters["fire_status"] = s.checks.fire_status;
}
BENCHMARK(BM_Calculate_Results_Largest_AllChecks)->Unit(benchmark::kMicrosecond);

}  // namespace
