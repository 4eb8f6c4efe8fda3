// One writer per component: an advisory lock (flock) on a lock file beside
// the component's files, held while the program runs and released by the
// system when the process ends, however it ends.
#pragma once
#include <filesystem>

namespace kv {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock on `file` (created when missing). Returns true, or false
  // when another run holds it or the file cannot be opened.
  [[nodiscard]] bool Acquire(const std::filesystem::path& file);

 private:
  int fd_ = -1;
  std::filesystem::path file_;
};

}  // namespace kv
