// Out_Printf: vsnprintf into a growing buffer (see out_printf.h).
#include "host/out_printf.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace kv {

bool Out_Vprintf(std::string& out, const char* format, va_list args) {
  char small[512];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  if (n < 0) {
    va_end(copy);
    return false;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.append(small, static_cast<std::size_t>(n));
  } else {
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, copy);
    out.append(big.data(), static_cast<std::size_t>(n));
  }
  va_end(copy);
  return true;
}

bool Out_Printf(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool ok = Out_Vprintf(out, format, args);
  va_end(args);
  return ok;
}

std::string Utilisation_Text(double value) {
  std::string text;
  static_cast<void>(std::abs(value) < 1e9 ? Out_Printf(text, "%.2f", value) : Out_Printf(text, "%.2e", value));
  return text;
}

}  // namespace kv
