// The benchmark program's entry point: runs the selected cases with the
// console reporter and ends with status 1 when any case ended with an error
// (a calculation that failed measures nothing), so that a broken benchmark
// fails the test command.
#include <benchmark/benchmark.h>

namespace {

// The console reporter that also counts the runs that ended with an error.
class ErrorCountingReporter : public benchmark::ConsoleReporter {
 public:
  int errors = 0;
  void ReportRuns(const std::vector<Run>& reports) override {
    for (const Run& run : reports)
      if (run.error_occurred) ++errors;
    ConsoleReporter::ReportRuns(reports);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  ErrorCountingReporter reporter;
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.errors > 0 || ran == 0 ? 1 : 0;
}
