// Speed of the section search: the largest roof (bench_support.h) with every
// check on, every section of the installed softwood catalogue, the collar
// beam of the rafters' width; and the same roof with three designed purlins
// sized per row. Wall time is what the user waits for; "process_cpu_s" adds
// the CPU time of every thread. Run:
// build/tolp_bench --benchmark_filter=Section_Search --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench_support.h"
#include "sizing/catalogue_files.h"
#include "sizing/section_search.h"

namespace {

using namespace kv;

double Process_Cpu_Seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

void Search(benchmark::State& bs, ProgramState& s) {
  Prepare_Design_Data(s);
  const CatalogueSet catalogues = Load_Catalogues(kv_bench::Exec_Dir() / "KV-TOLP2" / "DATA", "/nonexistent-kv-tolp2-dram");
  const SizingInput in{s.roof, s.actions, s.checks, s.nad, s.wind,
                       [&](MaterialFamily f) { return Catalogue_Of(catalogues, f); }};
  SizingResult r;
  const double cpu_start = Process_Cpu_Seconds();
  for (auto _ : bs) {
    if (!Run_Section_Search(in, SizingOptions{}, r) || r.rows.empty()) {
      bs.SkipWithError("search failed or found nothing");
      return;
    }
  }
  bs.counters["candidates"] = r.candidates;
  bs.counters["process_cpu_s"] = benchmark::Counter((Process_Cpu_Seconds() - cpu_start), benchmark::Counter::kAvgIterations);
}

ProgramState Largest_All_Checks() {
  ProgramState s;
  kv_bench::Largest_Roof_All_Checks(s);
  return s;
}

void BM_Section_Search_Largest_AllChecks(benchmark::State& bs) {
  ProgramState s = Largest_All_Checks();
  Search(bs, s);
}
BENCHMARK(BM_Section_Search_Largest_AllChecks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Section_Search_Largest_ThreePurlins(benchmark::State& bs) {
  ProgramState s = Largest_All_Checks();
  for (int p = 0; p < 3; ++p) s.roof.purlins.purlin[static_cast<std::size_t>(p)].action_mode = PURLIN_DESIGNED;
  Search(bs, s);
}
BENCHMARK(BM_Section_Search_Largest_ThreePurlins)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
