// Speed of the whole analysis pipeline (Calculate_Results) with the
// installed data: the default roof and the largest model the limits allow
// (bench_support.h). Run: build/tolp_bench --benchmark_repetitions=10.
#include <benchmark/benchmark.h>

#include "model/input_clamps.h"
#include "bench_support.h"

namespace {

using namespace kv;

void BM_Calculate_Results_Default(benchmark::State& bs) {
  ProgramState s;
  kv_bench::Use_Installed_Data(s);
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  kv_bench::Run(bs, s);
}
BENCHMARK(BM_Calculate_Results_Default)->Unit(benchmark::kMicrosecond);

// The largest roof with the checks a new component has (persistent design
// situation, serviceability): the counterpart of the all-checks case.
void BM_Calculate_Results_Largest(benchmark::State& bs) {
  ProgramState s;
  kv_bench::Use_Installed_Data(s);
  kv_bench::Largest_Roof(s, STANDARD_EUROCODE);
  kv_bench::Run(bs, s);
}
BENCHMARK(BM_Calculate_Results_Largest)->Unit(benchmark::kMicrosecond);

}  // namespace
