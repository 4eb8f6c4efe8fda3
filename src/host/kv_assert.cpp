// The always-on invariant check (see kv_assert.h).
#include "host/kv_assert.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

void Assertion_Failed(const char* cond, const char* msg, const char* file, int line) {
  std::fprintf(stderr, "KV_ASSERT failed: %s (%s) at %s:%d\n", cond, msg, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace kv
