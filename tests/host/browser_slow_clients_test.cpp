// The browser host against clients that send slowly or not at all, over
// real sockets on the loopback interface: they neither delay a valid
// request nor stay open beyond the connection bounds.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <string_view>
#include <thread>

#include "../test_support.h"
#include "host/browser_host.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A client connection of our own, so that it can send a request a piece at
// a time.
struct RawClient {
  int fd = -1;
  explicit RawClient(int port) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ~RawClient() {
    if (fd >= 0) ::close(fd);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  // Sends the text; false once the server has closed the connection.
  bool Send(std::string_view text) const {
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }

  // Reads and keeps what the server sends until it closes the connection
  // (end of stream or reset). False when it is still open at the deadline.
  bool Closed_By(Clock::time_point deadline, std::string* received = nullptr) const {
    for (;;) {
      const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
      if (n <= 0) return true;
      if (received) received->append(buffer, static_cast<std::size_t>(n));
    }
  }
};

struct Served {
  kv_test::TempDir web;
  std::unique_ptr<BrowserHost> host;

  explicit Served(const ConnectionLimits& limits = {}) {
    kv_test::Write_Bytes(web.path / "index.html", "<!DOCTYPE html><title>t</title>");
    BrowserHostOptions options;
    options.web_dir = web.path;
    options.limits = limits;
    host = std::make_unique<BrowserHost>(options);
    EXPECT_TRUE(host->Start());
  }

  std::string Host_Header() const { return "127.0.0.1:" + std::to_string(host->Port()); }
  std::string Cookie() const { return "kv_session=" + host->Secret(); }

  // A request that passes every rule of the server, answered at once.
  std::string Valid_Get() const {
    return "GET / HTTP/1.1\r\nHost: " + Host_Header() + "\r\nCookie: " + Cookie() + "\r\n\r\n";
  }

  // Times one valid request on a connection of its own; status 0 when it
  // is not answered within 5 s.
  std::pair<int, milliseconds> Timed_Valid_Request() const {
    httplib::Client c("127.0.0.1", host->Port());
    c.set_connection_timeout(5);
    c.set_read_timeout(5);
    const Clock::time_point start = Clock::now();
    const auto r = c.Get("/", {{"Host", Host_Header()}, {"Cookie", Cookie()}});
    const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    return {r ? r->status : 0, took};
  }
};

TEST(BrowserSlowClients, HundredTricklingClientsLeaveAValidRequestAnsweredWithinASecond) {
  const ConnectionLimits limits;  // the bounds the program runs with
  Served served(limits);
  std::vector<std::unique_ptr<RawClient>> slow;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < 100; ++i) {
    slow.push_back(std::make_unique<RawClient>(served.host->Port()));
    ASSERT_GE(slow.back()->fd, 0) << "connection " << i;
    ASSERT_TRUE(slow.back()->Send("GET / HTTP/1.1\r\n"));
  }
  // Each slow client then sends one more header line a second.
  std::atomic<bool> stop{false};
  std::thread trickle([&] {
    for (int tick = 1; !stop; ++tick) {
      while (!stop && Clock::now() < start + tick * milliseconds(1000)) std::this_thread::sleep_for(milliseconds(20));
      for (const auto& c : slow) (void)c->Send("X-Slow: " + std::to_string(tick) + "\r\n");
    }
  });
  std::this_thread::sleep_for(milliseconds(300));  // the server holds all hundred by now
  const auto [status, took] = served.Timed_Valid_Request();
  EXPECT_EQ(status, 200);
  EXPECT_LT(took.count(), 1000) << "a valid request waits behind the slow clients";
  // A slow request is dropped once its reading time is up, counted from
  // its first line; one second of slack for a loaded machine.
  const Clock::time_point closed_by = start + limits.request_read + milliseconds(1000);
  for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_TRUE(slow[i]->Closed_By(closed_by)) << "connection " << i;
  stop = true;
  trickle.join();
  served.host->Stop();
}

TEST(BrowserSlowClients, ConnectionClosesWhenItsBoundIsUp) {
  ConnectionLimits limits;
  limits.request_read = milliseconds(600);
  limits.keep_alive_idle = milliseconds(900);
  Served served(limits);
  const std::string post_head = "POST /api/event HTTP/1.1\r\nHost: " + served.Host_Header() + "\r\nCookie: " +
                                served.Cookie() + "\r\nOrigin: http://" + served.Host_Header() +
                                "\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n";
  struct Case {
    const char* what;
    std::string first;    // sent on connecting
    const char* trickle;  // then sent every 100 ms
    milliseconds bound;
    bool answered;  // the request was whole and gets its 200 first
  };
  const Case cases[] = {
      {"header lines", "GET / HTTP/1.1\r\n", "X-Slow: 1\r\n", limits.request_read, false},
      {"body bytes", post_head, " ", limits.request_read, false},
      {"nothing sent", "", "", limits.keep_alive_idle, false},
      {"idle after an answered request", served.Valid_Get(), "", limits.keep_alive_idle, true},
  };
  for (const Case& c : cases) {
    RawClient client(served.host->Port());
    ASSERT_GE(client.fd, 0) << c.what;
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(client.Send(c.first)) << c.what;
    std::string received;
    bool closed = false;
    while (!closed && Clock::now() < start + c.bound + milliseconds(1000)) {
      closed = client.Closed_By(Clock::now() + milliseconds(100), &received);
      if (!closed && *c.trickle) (void)client.Send(c.trickle);
    }
    const auto open_for = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    EXPECT_TRUE(closed) << c.what;
    EXPECT_GE(open_for.count(), c.bound.count() - 100) << c.what << ": closed before its bound";
    EXPECT_EQ(received.rfind("HTTP/1.1 200", 0) == 0, c.answered) << c.what << ": " << received;
  }
  served.host->Stop();
}

TEST(BrowserSlowClients, ClientBeyondItsConnectionsIsTurnedAwayUntilOneCloses) {
  ConnectionLimits limits;
  limits.connections_per_client = 3;
  Served served(limits);
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < 3; ++i) idle.push_back(std::make_unique<RawClient>(served.host->Port()));
  std::this_thread::sleep_for(milliseconds(200));  // all three admitted
  {
    RawClient fourth(served.host->Port());
    ASSERT_TRUE(fourth.Send(served.Valid_Get()));
    std::string received;
    EXPECT_TRUE(fourth.Closed_By(Clock::now() + milliseconds(2000), &received));
    EXPECT_EQ(received.rfind("HTTP/1.1 503", 0), 0u) << received;
  }
  idle.pop_back();
  std::this_thread::sleep_for(milliseconds(200));  // its share is given back
  EXPECT_EQ(served.Timed_Valid_Request().first, 200);
  served.host->Stop();
}

TEST(BrowserSlowClients, StoppingDoesNotWaitForIdleConnections) {
  Served served;
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < 10; ++i) idle.push_back(std::make_unique<RawClient>(served.host->Port()));
  std::this_thread::sleep_for(milliseconds(200));
  const Clock::time_point start = Clock::now();
  served.host->Stop();
  EXPECT_LT(std::chrono::duration_cast<milliseconds>(Clock::now() - start).count(), 1000);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// One receive of at most 64 kB once data is there (at most 5 s).
std::string Receive_Once(const RawClient& c) {
  pollfd p{c.fd, POLLIN, 0};
  if (::poll(&p, 1, 5000) <= 0) return "";
  std::string buffer(65536, '\0');
  const ssize_t n = ::recv(c.fd, buffer.data(), buffer.size(), 0);
  buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return buffer;
}

// Whether `text` holds a whole response: its header and as many bytes of
// body as Content-Length says.
bool Whole_Response(const std::string& text) {
  const std::size_t end = text.find("\r\n\r\n");
  const std::size_t field = text.find("Content-Length: ");
  if (end == std::string::npos || field == std::string::npos || field > end) return false;
  const std::size_t length = std::stoul(text.substr(field + 16));
  return text.size() == end + 4 + length;
}

// A response written as header and body in two sends, with Nagle's
// algorithm on, keeps its body back until the browser acknowledges the
// header, which a browser delays by up to 40 ms on a keep-alive connection.
// Each response must leave in one send: one receive then holds all of it.
TEST(BrowserSlowClients, EveryResponseOnAKeepAliveConnectionArrivesInOnePiece) {
  Served s;
  RawClient c(s.host->Port());
  ASSERT_GE(c.fd, 0);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(c.Send(s.Valid_Get()));
    const std::string got = Receive_Once(c);
    EXPECT_TRUE(Whole_Response(got)) << "request " << i << ": " << got.size() << " bytes in the first piece";
  }
}

}  // namespace
}  // namespace kv
