// Verbose trace lines (see logger.h).
#include "host/logger.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace kv {

void Log_Line(const Logger& log, const char* format, ...) {
  if (!log.verbose || !log.out) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (n >= 0) {
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, copy);
    *log.out << buf.data() << '\n';
  }
  va_end(copy);
}

void Log_Step(const Logger& log, const char* step_name, int ok) {
  Log_Line(log, "%-28s -> %s", step_name, ok ? "ready" : "failed");
}

}  // namespace kv
