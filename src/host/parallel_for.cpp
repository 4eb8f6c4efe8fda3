// Parallel_For (see parallel_for.h).
#include "host/parallel_for.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kv {
namespace {

struct SharedWork {
  std::atomic<std::size_t> next{0};
  std::size_t count = 0;
  const std::function<void(std::size_t)>* work = nullptr;
  std::mutex failure_lock;
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
};

// Takes the next index until none is left or a call has failed.
void Worker(SharedWork& s) {
  for (;;) {
    if (s.failed.load(std::memory_order_relaxed)) return;
    const std::size_t k = s.next.fetch_add(1, std::memory_order_relaxed);
    if (k >= s.count) return;
    try {
      (*s.work)(k);
    } catch (...) {
      const std::lock_guard<std::mutex> hold(s.failure_lock);
      if (!s.failure) s.failure = std::current_exception();
      s.failed.store(true, std::memory_order_relaxed);
      return;
    }
  }
}

// The cores this process may run on (its affinity mask, which a container or
// taskset narrows), else the machine's.
std::size_t Usable_Cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
  return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

std::size_t Thread_Count(std::size_t count, std::size_t max_threads) {
  const std::size_t cores = Usable_Cores();
  return std::max<std::size_t>(1, std::min({count, max_threads, cores}));
}

}  // namespace

void Parallel_For(std::size_t count, std::size_t max_threads, const std::function<void(std::size_t)>& work) {
  const std::size_t threads = Thread_Count(count, max_threads);
  if (threads <= 1) {
    for (std::size_t k = 0; k < count; ++k) work(k);
    return;
  }
  SharedWork s;
  s.count = count;
  s.work = &work;
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(Worker, std::ref(s));
    } catch (const std::system_error&) {
      break;  // no further thread: the started ones and this one share the work
    }
  }
  Worker(s);
  for (std::thread& h : helpers) h.join();
  if (s.failure) std::rethrow_exception(s.failure);
}

}  // namespace kv
