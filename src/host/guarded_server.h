// The browser host's HTTP server: cpp-httplib's request handling on
// connections that keep the bounds of ConnectionLimits. The library reads a
// request with a timeout per read only, so a client sending one header line
// a second held a worker thread forever, and a handful of such clients held
// them all. Here each connection runs on its own thread (ConnectionPool),
// reads through a stream that fails once the request's reading time is up,
// waits a bounded time for its next request, and a client address holds a
// bounded number of connections.
#pragma once
#include <httplib.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "host/connection_limits.h"

namespace kv {

class GuardedServer : public httplib::Server {
 public:
  explicit GuardedServer(const ConnectionLimits& limits);

  // Lets the bound listening socket queue as many connections as the system
  // allows, so that a burst of connections is not turned away before it is
  // accepted. Returns false when no socket is bound or the system refuses.
  [[nodiscard]] bool Widen_Backlog();

 private:
  // Serves one accepted connection until it ends, is idle too long, takes
  // too long to send a request or has served its requests; then closes it.
  bool process_and_close_socket(socket_t sock) override;
  // Counts the connection of the client; false (nothing counted) when the
  // client already holds as many as it may.
  [[nodiscard]] bool Admit(const std::string& client);
  void Leave(const std::string& client);
  // Waits for the first byte of the next request; false when the idle time
  // ran out or the server is stopping.
  [[nodiscard]] bool Await_Request(socket_t sock) const;

  const ConnectionLimits limits_;
  std::mutex mutex_;
  std::map<std::string, std::size_t> open_;  // open connections per client address
};

}  // namespace kv
