// Always-on invariant checks. `KV_ASSERT(cond, msg)` guards what only a
// programming fault can break (a section the checks divide by, a k_mod a
// stress block is divided by): when `cond` is false it writes the condition,
// the message and the source position to stderr and aborts, in every build
// type. The standard `assert` vanishes from the Release build and would let
// such a fault run on into wrong numbers; this check never does.
// What a user or a file can break is reported, never asserted.
#pragma once

namespace kv {

// Writes "KV_ASSERT failed: <cond> (<msg>) at <file>:<line>" to stderr and
// aborts. Never returns.
[[noreturn]] void Assertion_Failed(const char* cond, const char* msg, const char* file, int line);

}  // namespace kv

#define KV_ASSERT(cond, msg) \
  ((cond) ? static_cast<void>(0) : ::kv::Assertion_Failed(#cond, (msg), __FILE__, __LINE__))
