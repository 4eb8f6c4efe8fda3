// What the benchmarks share: the installed data a real run reads (the
// national-annex sets and the wind coefficient tables under
// EXEC/KV-TOLP2/DATA) and the largest roof the limits allow.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "model/input_clamps.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "nad/nad_store.h"

namespace kv_bench {

// EXEC as a real run takes it from the environment; without it the build's
// staged installation tree (<build>/exec).
inline std::filesystem::path Exec_Dir() {
  const char* exec = std::getenv("EXEC");
  return exec && *exec ? std::filesystem::path(exec) : std::filesystem::path(KV_BENCH_EXEC);
}

// Points the store at the installed data and at a per-user directory that
// does not exist, so that no user's own sets take part.
inline void Use_Installed_Data(kv::ProgramState& s) {
  const std::filesystem::path exec = Exec_Dir();
  kv::Nad_Configure(s.nad, exec / "KV-TOLP2" / "DATA", "/nonexistent-kv-tolp2-dram", exec,
                    kv::Logger{});
}

// Splits the segment's last field in halves until it has ten fields.
inline void Split_To_Ten_Fields(kv::Segment& seg) {
  while (seg.field_count < kv::N_FIELDS) {
    const double dx = seg.fields[static_cast<std::size_t>(seg.field_count - 1)].dx;
    if (!kv::Insert_Support(seg, seg.field_count - 1, 0.5 * dx, 0.5 * dx)) return;
  }
}

// The largest model: a collar-beam roof of 2 x 7.5 m, both rafters with two
// segments of ten fields, a collar beam of ten fields, both overhangs and
// every load-case switch on, in the given design standard.
inline void Largest_Roof(kv::ProgramState& s, int design_standard) {
  kv::RoofSystem& r = s.roof;
  kv::Set_System_Defaults(r);
  r.roof_type = kv::ROOF_COLLAR;
  r.design_standard = design_standard;
  r.span_left = r.span_right = 7.5;
  r.collar_depth = 3.0;
  r.switches.fill(1);
  r.switches[kv::SW_DRIFT_TYPE] = 0;
  r.switches[kv::SW_SLS_SITUATIONS] = 2;
  kv::Validate_System(r);
  for (int m = 0; m < 2; ++m)
    for (kv::Segment& seg : r.members[static_cast<std::size_t>(m)].segments) Split_To_Ten_Fields(seg);
  Split_To_Ten_Fields(r.members[2].segments[0]);
}

// The largest model in the Eurocode mode with every check on: the special
// check (accidental snow), the fire check and all three serviceability checks.
inline void Largest_Roof_All_Checks(kv::ProgramState& s) {
  Use_Installed_Data(s);
  Largest_Roof(s, kv::STANDARD_EUROCODE);
  s.checks.special_check = 1;
  s.checks.fire_check = 1;
  s.checks.sls_check_3 = 1;
}

// Resident set size of the process [kB] (Linux), 0 when unknown.
inline double Resident_Kb() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4.0;
}

// CPU time of the whole process, all threads [s]: the benchmark's own CPU
// column counts the calling thread only, which misses the purlins designed
// on other threads.
inline double Process_Cpu_Seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Runs the pipeline repeatedly; process_cpu_us is the CPU time of all
// threads per run; rss_growth_kb is the growth of the resident
// set from after the first run to after the last: repeated runs reuse what
// they free, so it stays at 0 (a page or two of allocator noise at most).
// A calculation that fails measures nothing: the case ends with an error
// (and the benchmark program with a non-zero status).
inline void Run(benchmark::State& bs, kv::ProgramState& s) {
  if (!kv::Calculate_Results(s)) {
    bs.SkipWithError("calculation failed");
    return;
  }
  const double rss_start = Resident_Kb();
  const double cpu_start = Process_Cpu_Seconds();
  for (auto _ : bs) {
    const int ok = kv::Calculate_Results(s);
    benchmark::DoNotOptimize(ok);
    if (!ok) {
      bs.SkipWithError("calculation failed");
      break;
    }
  }
  const double runs = static_cast<double>(bs.iterations());
  bs.counters["process_cpu_us"] = runs > 0 ? 1e6 * (Process_Cpu_Seconds() - cpu_start) / runs : 0;
  bs.counters["rss_growth_kb"] = Resident_Kb() - rss_start;
  bs.counters["load_cases"] = static_cast<double>(s.calc.work.load_cases.size());
  bs.counters["elements"] = static_cast<double>(s.calc.work.elements.size());
  bs.counters["nodes"] = static_cast<double>(s.calc.work.nodes.size());
}

}  // namespace kv_bench
