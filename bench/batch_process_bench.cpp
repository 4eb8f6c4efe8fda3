// Speed of the whole batch job as the user starts it: the kv-tolp2 process
// (start, read, calculate, save, document, HTML) measured from outside,
// wall time per run and the CPU time of the child process (all threads,
// user + system). The roofs: the default roof (an empty directory) and the
// largest roof of bench_support.h, saved once as a component file; --html
// alone renders the largest roof's document again. Run on one core:
//   taskset -c 3 build/tolp_bench --benchmark_filter=Process --benchmark_repetitions=10
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/component.h"
#include "bench_support.h"
#include "host/headless_host.h"

namespace {

using namespace kv;
namespace fs = std::filesystem;

// A scratch directory of its own for one benchmark case.
fs::path Scratch_Dir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("kv_bench_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "dram");
  return dir;
}

// The largest roof saved as BIG.INP in `dir`. Returns false when not saved.
[[nodiscard]] bool Save_Largest_Roof(const fs::path& dir) {
  ProgramState s;
  kv_bench::Use_Installed_Data(s);
  kv_bench::Largest_Roof(s, STANDARD_EUROCODE);
  s.component_id = "BIG";
  s.document_file = "BIG_DOC.OLI";
  s.dirs.component = dir;
  HeadlessHost host;
  return Save_Component(s, host, 0);
}

double Child_Cpu_Seconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// Runs the program once in `dir` with `args`; returns its exit status
// (-1 when it could not be started or did not exit).
int Run_Program(const fs::path& dir, const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("EXEC", kv_bench::Exec_Dir().c_str(), 1);
    setenv("DRAM", (dir / "dram").c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(KV_BENCH_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(KV_BENCH_PROGRAM, argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Times the process; the counter cpu_ms is the child's CPU time per run.
void Run_Process(benchmark::State& bs, const fs::path& dir, const std::vector<std::string>& args) {
  if (Run_Program(dir, args) != 0) {
    bs.SkipWithError("the program failed");
    return;
  }
  const double cpu_start = Child_Cpu_Seconds();
  for (auto _ : bs) {
    const auto t0 = std::chrono::steady_clock::now();
    const int status = Run_Program(dir, args);
    bs.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (status != 0) {
      bs.SkipWithError("the program failed");
      break;
    }
  }
  const double runs = static_cast<double>(bs.iterations());
  bs.counters["cpu_ms"] = runs > 0 ? 1e3 * (Child_Cpu_Seconds() - cpu_start) / runs : 0;
}

void BM_Process_Batch_Default(benchmark::State& bs) {
  const fs::path dir = Scratch_Dir("default");
  Run_Process(bs, dir, {"--batch", "X"});
  fs::remove_all(dir);
}
BENCHMARK(BM_Process_Batch_Default)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Process_Batch_Largest(benchmark::State& bs) {
  const fs::path dir = Scratch_Dir("largest");
  if (Save_Largest_Roof(dir)) Run_Process(bs, dir, {"--batch", "BIG"});
  else bs.SkipWithError("the roof could not be saved");
  fs::remove_all(dir);
}
BENCHMARK(BM_Process_Batch_Largest)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Process_Html_Largest(benchmark::State& bs) {
  const fs::path dir = Scratch_Dir("html");
  if (Save_Largest_Roof(dir) && Run_Program(dir, {"--batch", "BIG"}) == 0) Run_Process(bs, dir, {"--html", "BIG"});
  else bs.SkipWithError("the roof's document could not be made");
  fs::remove_all(dir);
}
BENCHMARK(BM_Process_Html_Largest)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
