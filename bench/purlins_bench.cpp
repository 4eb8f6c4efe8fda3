// Speed of the whole pipeline with every purlin position designed: the
// largest roof (bench_support.h) with all checks on and every purlin set to
// "berechnen" with ten spans. Run:
// build/tolp_bench --benchmark_filter=Purlins --benchmark_repetitions=10
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using namespace kv;

void BM_Calculate_Results_Largest_AllPurlins(benchmark::State& bs) {
  ProgramState s;
  kv_bench::Largest_Roof_All_Checks(s);
  for (Purlin& p : s.roof.purlins.purlin) {
    p.action_mode = PURLIN_DESIGNED;
    p.field_count_index = N_PURLIN_SPANS - 1;
  }
  kv_bench::Run(bs, s);
  bs.counters["purlins"] = static_cast<double>(s.calc.purlins.purlins.size());
}
BENCHMARK(BM_Calculate_Results_Largest_AllPurlins)->Unit(benchmark::kMicrosecond);

}  // namespace
