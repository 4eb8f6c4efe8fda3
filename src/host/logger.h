// The verbose trace: the one channel through which the calculation reports
// its steps and listings. Off in normal use; `--verbose` sends it to stderr.
// Computing code never prints otherwise.
#pragma once
#include <ostream>

namespace kv {

struct Logger {
  bool verbose = false;
  std::ostream* out = nullptr;  // where trace lines go when verbose
};

// Writes one printf-formatted line (a line feed is added) when verbose.
void Log_Line(const Logger& log, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes a step line "Name                         -> ready" (or "-> failed").
void Log_Step(const Logger& log, const char* step_name, bool ok);

}  // namespace kv
