// The per-component lock (see instance_lock.h).
#include "host/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kv {

bool InstanceLock::Acquire(const std::filesystem::path& file) {
  if (fd_ >= 0) return true;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  file_ = file;
  return true;
}

InstanceLock::~InstanceLock() {
  if (fd_ < 0) return;
  std::error_code ec;
  std::filesystem::remove(file_, ec);  // removed while still held: no other run can slip in between
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace kv
