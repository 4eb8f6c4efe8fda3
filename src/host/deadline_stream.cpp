// A socket stream bounded in time (see deadline_stream.h).
#include "host/deadline_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kv {
namespace {

// Milliseconds from now until the deadline, rounded up, so that a wait
// does not end before it; 0 once the deadline has passed.
int Milliseconds_Until(SteadyClock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

bool Wait_For(socket_t sock, short events, SteadyClock::time_point deadline) {
  pollfd p{sock, events, 0};
  for (;;) {
    const int ready = ::poll(&p, 1, Milliseconds_Until(deadline));
    if (ready > 0) return true;  // also on the client's end or an error: the next call reports it
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

bool Wait_Readable(socket_t sock, SteadyClock::time_point deadline) { return Wait_For(sock, POLLIN, deadline); }

void DeadlineStream::Read_Until(SteadyClock::time_point deadline) {
  read_deadline_ = deadline;
  timed_out_ = false;
}

bool DeadlineStream::is_readable() const { return Has_Buffered() || Wait_Readable(sock_, read_deadline_); }

bool DeadlineStream::is_writable() const {
  return Wait_For(sock_, POLLOUT, SteadyClock::now() + write_stall_);
}

// Reads what the socket has into the empty buffer. Returns the bytes read,
// 0 at the client's end of stream, -1 on an error or the passed deadline
// (then Timed_Out()).
ssize_t DeadlineStream::Fill() {
  if (!out_.empty() && !Flush()) return -1;  // a reply the client waits for goes out first
  for (;;) {
    if (!Wait_Readable(sock_, read_deadline_)) {
      timed_out_ = true;
      return -1;
    }
    const ssize_t n = ::recv(sock_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
    if (n >= 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(n);
      return n;
    }
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
  }
}

ssize_t DeadlineStream::read(char* ptr, size_t size) {
  if (!Has_Buffered()) {
    const ssize_t filled = Fill();
    if (filled <= 0) return filled;
  }
  const std::size_t n = std::min(size, end_ - begin_);
  std::memcpy(ptr, buffer_.data() + begin_, n);
  begin_ += n;
  return static_cast<ssize_t>(n);
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
  if (write_failed_) return -1;
  out_.append(ptr, size);
  return static_cast<ssize_t>(size);
}

bool DeadlineStream::Flush() {
  if (write_failed_) return false;
  const SteadyClock::time_point deadline = SteadyClock::now() + write_stall_;
  std::size_t sent = 0;
  while (sent < out_.size()) {
    if (!Wait_For(sock_, POLLOUT, deadline)) break;
    const ssize_t n = ::send(sock_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      break;
    }
  }
  write_failed_ = sent < out_.size();
  out_.clear();
  return !write_failed_;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  Socket_Address(sock_, true, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
  Socket_Address(sock_, false, ip, port);
}

void Socket_Address(socket_t sock, bool peer, std::string& ip, int& port) {
  ip.clear();
  port = -1;
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  auto* any = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? ::getpeername(sock, any, &length) : ::getsockname(sock, any, &length)) != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    if (::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text))) ip = text;
    port = ntohs(v4->sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    if (::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof(text))) ip = text;
    port = ntohs(v6->sin6_port);
  }
}

}  // namespace kv
