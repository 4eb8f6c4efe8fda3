// The per-component lock (see instance_lock.h).
#include "host/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kv {

// Derives a component's lock file and holds an flock on it from a successful Acquire until the
// destructor, with fd_ at 0 or above meaning held.
std::filesystem::path Lock_File_Of(const std::filesystem::path& component_file) {
  std::error_code ec;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(component_file, ec);
  if (ec || resolved.empty()) resolved = component_file;
  return resolved.replace_extension(".LCK");
}

LockStatus InstanceLock::Acquire(const std::filesystem::path& file) {
  // A holder returns at once and ignores `file`, so one object keeps one lock.
  if (fd_ >= 0) return LockStatus::Acquired;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return LockStatus::CannotCreate;
  // LOCK_NB reports a lock held elsewhere immediately instead of waiting for it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return LockStatus::Busy;
  }
  fd_ = fd;
  file_ = file;
  return LockStatus::Acquired;
}

InstanceLock::~InstanceLock() {
  if (fd_ < 0) return;
  std::error_code ec;
  std::filesystem::remove(file_, ec);  // removed while still held: no other run can slip in between
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace kv
