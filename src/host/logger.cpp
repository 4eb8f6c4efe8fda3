// Verbose trace lines (see logger.h).
#include "host/logger.h"

#include <cstdarg>
#include <string>

#include "host/out_printf.h"

namespace kv {

// Trace output as whole lines: Log_Step fills a fixed pattern and passes it to Log_Line, which
// formats into a string first, so failed formatting writes nothing.
void Log_Line(const Logger& log, const char* format, ...) {
  if (!log.verbose || !log.out) return;
  std::string line;
  va_list args;
  va_start(args, format);
  const bool ok = Out_Vprintf(line, format, args);
  va_end(args);
  if (ok) *log.out << line << '\n';
}

void Log_Step(const Logger& log, const char* step_name, bool ok) {
  Log_Line(log, "%-28s -> %s", step_name, ok ? "ready" : "failed");
}

}  // namespace kv
