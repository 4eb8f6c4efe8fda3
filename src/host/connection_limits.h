// The bounds the browser host's HTTP server puts on every connection, so
// that clients which send slowly, or not at all, cannot hold the server:
// a connection waits a bounded time for its next request, a request is read
// whole within a bounded time from its first byte, and one client address
// holds a bounded number of connections at once. Each connection has its
// own thread while it is open, so a slow one delays nobody else.
#pragma once
#include <chrono>
#include <cstddef>

namespace kv {

struct ConnectionLimits {
  // The request line, headers and body of one request, counted from the
  // arrival of its first byte; a request still incomplete then is dropped.
  std::chrono::milliseconds request_read{2000};
  // An open connection waits this long for its next request (also for its
  // first one) and is then closed.
  std::chrono::milliseconds keep_alive_idle{5000};
  // One write of the response may wait this long for the client to read.
  std::chrono::milliseconds write_stall{5000};
  std::size_t requests_per_connection = 5;
  // Connections one client address may hold open at once; further ones
  // are answered 503 and closed.
  std::size_t connections_per_client = 128;
  // Threads serving connections (one per open connection); connections
  // beyond them wait for a thread.
  std::size_t threads = 160;
};

}  // namespace kv
