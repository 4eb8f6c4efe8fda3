// The per-component lock (see instance_lock.h).
#include "host/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kv {

int InstanceLock::Acquire(const std::filesystem::path& file) {
  if (fd_ >= 0) return 1;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return 0;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return 0;
  }
  fd_ = fd;
  file_ = file;
  return 1;
}

InstanceLock::~InstanceLock() {
  if (fd_ < 0) return;
  std::error_code ec;
  std::filesystem::remove(file_, ec);  // removed while still held: no other run can slip in between
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace kv
