// Runs independent pieces of work on the machine's cores.
#pragma once
#include <cstddef>
#include <functional>

namespace kv {

// Calls work(k) once for every k in [0, count), on the calling thread and
// up to max_threads - 1 further threads (no more than the machine has
// cores). The calls must be independent: each may read shared const data
// and write only what belongs to its own k. Which thread runs which k is
// not fixed, so the work must not depend on it; the results then equal
// those of a sequential run. When a thread cannot be started the remaining
// work runs on the threads that exist. An exception thrown by a call is
// rethrown on the calling thread after every thread has ended (the first
// one only). Returns once every call has returned.
void Parallel_For(std::size_t count, std::size_t max_threads, const std::function<void(std::size_t)>& work);

}  // namespace kv
