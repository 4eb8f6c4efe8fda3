// The bounded HTTP server of the browser host (see guarded_server.h).
#include "host/guarded_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "host/connection_pool.h"
#include "host/deadline_stream.h"

namespace kv {
namespace {

// How often an idle connection looks whether the server is stopping.
constexpr std::chrono::milliseconds kStopPoll{100};

// The answer to a connection beyond its client's share; the client's
// request is not read.
constexpr char kBusyReply[] =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

void Close_Connection(socket_t sock) {
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
}

}  // namespace

GuardedServer::GuardedServer(const ConnectionLimits& limits) : limits_(limits) {
  new_task_queue = [threads = limits.threads] { return new ConnectionPool(threads); };
}

bool GuardedServer::Widen_Backlog() {
  const socket_t sock = svr_sock_;
  return sock != INVALID_SOCKET && ::listen(sock, SOMAXCONN) == 0;
}

bool GuardedServer::Admit(const std::string& client) {
  std::lock_guard lock(mutex_);
  std::size_t& open = open_[client];
  if (open >= limits_.connections_per_client) return false;
  ++open;
  return true;
}

void GuardedServer::Leave(const std::string& client) {
  std::lock_guard lock(mutex_);
  const auto it = open_.find(client);
  if (it == open_.end()) return;
  if (--it->second == 0) open_.erase(it);
}

bool GuardedServer::Await_Request(socket_t sock) const {
  const SteadyClock::time_point idle_end = SteadyClock::now() + limits_.keep_alive_idle;
  while (svr_sock_ != INVALID_SOCKET) {
    const SteadyClock::time_point now = SteadyClock::now();
    if (now >= idle_end) return false;
    if (Wait_Readable(sock, std::min(idle_end, now + kStopPoll))) return true;
  }
  return false;
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
  std::string client;
  int port = -1;
  Socket_Address(sock, true, client, port);
  if (!Admit(client)) {
    [[maybe_unused]] const ssize_t sent = ::send(sock, kBusyReply, sizeof(kBusyReply) - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    Close_Connection(sock);
    return false;
  }
  // Each response leaves in one send: without Nagle's delay it goes out at
  // once instead of waiting for the acknowledgement of the previous one.
  const int on = 1;
  static_cast<void>(::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)));
  DeadlineStream stream(sock, limits_.write_stall);
  bool served = true;
  for (std::size_t n = 1; n <= limits_.requests_per_connection; ++n) {
    // Bytes of a pipelined request already read start it at once.
    if (!stream.Has_Buffered() && !Await_Request(sock)) break;
    stream.Read_Until(SteadyClock::now() + limits_.request_read);
    bool client_closed = false;
    const bool last = n == limits_.requests_per_connection;
    const bool processed = process_request(stream, last, client_closed, nullptr);
    served = stream.Flush() && processed;  // also a refusal the library wrote goes out
    if (!served || client_closed || stream.Timed_Out()) break;
  }
  Leave(client);
  Close_Connection(sock);
  return served;
}

}  // namespace kv
