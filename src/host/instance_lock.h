// One writer per component file: an advisory lock (flock) on a lock file
// beside the file the component's saves really replace, held while the
// program runs and released by the system when the process ends, however
// it ends. Two component ids whose files are one file through a symbolic
// link (S2.INP -> S1.INP) therefore share one lock.
#pragma once
#include <filesystem>

namespace kv {

enum class LockStatus {
  Acquired,     // this run holds the lock
  Busy,         // another run holds it
  CannotCreate  // the lock file cannot be created or opened (e.g. a read-only directory)
};

// The lock file of `component_file` (ID.INP): beside the file it resolves
// to through symbolic links, named after that file with ".LCK" in place of
// its extension. Cannot fail (an unresolvable path is taken as it is).
std::filesystem::path Lock_File_Of(const std::filesystem::path& component_file);

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock on `file` (created when missing).
  [[nodiscard]] LockStatus Acquire(const std::filesystem::path& file);

 private:
  int fd_ = -1;
  std::filesystem::path file_;
};

}  // namespace kv
