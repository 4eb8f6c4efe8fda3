// Speed of the whole pipeline with every timber check on: the largest model
// the limits allow (bench_support.h) in the Eurocode mode with the special
// check (accidental snow), the fire check and all three serviceability
// checks; BM_Calculate_Results_Largest is the same roof with the checks a
// new component has. Run:
// build/tolp_bench --benchmark_filter=Largest --benchmark_repetitions=10
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using namespace kv;

void BM_Calculate_Results_Largest_AllChecks(benchmark::State& bs) {
  ProgramState s;
  kv_bench::Largest_Roof_All_Checks(s);
  kv_bench::Run(bs, s);
  bs.counters["fire_status"] = s.calc.checks.fire_status;
}
BENCHMARK(BM_Calculate_Results_Largest_AllChecks)->Unit(benchmark::kMicrosecond);

}  // namespace
