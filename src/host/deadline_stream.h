// A connected socket as cpp-httplib's Stream, with bounds in time: reading
// fails once the current request's deadline has passed (however the client
// spreads its bytes), and each write must be taken by the client within a
// stall time. Reads are buffered, so a request's lines cost a system call
// per buffer, not per byte. Writes are gathered and leave in one send when
// the response is complete (Flush) or before the stream waits to read, so
// a response's header and body never travel as two small segments that a
// client's delayed acknowledgement holds up.
#pragma once
#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

namespace kv {

using SteadyClock = std::chrono::steady_clock;

// Waits until the socket has data (or its end) to read; false when the
// deadline passes first.
[[nodiscard]] bool Wait_Readable(socket_t sock, SteadyClock::time_point deadline);

class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t sock, std::chrono::milliseconds write_stall) : sock_(sock), write_stall_(write_stall) {}

  // Starts reading a request that must have arrived whole by `deadline`.
  void Read_Until(SteadyClock::time_point deadline);
  // A read failed because the request's deadline had passed.
  bool Timed_Out() const { return timed_out_; }
  // Bytes of the next request already read from the socket.
  bool Has_Buffered() const { return begin_ < end_; }

  bool is_readable() const override;
  bool is_writable() const override;
  // Returns the bytes copied, 0 at the client's end of stream, -1 on an
  // error or when the deadline has passed.
  ssize_t read(char* ptr, size_t size) override;
  // Gathers the bytes for the next Flush and returns `size`; -1 when an
  // earlier flush failed.
  ssize_t write(const char* ptr, size_t size) override;
  // Sends every gathered byte; false when the client does not take them
  // within the stall time or the connection failed.
  [[nodiscard]] bool Flush();
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return sock_; }

 private:
  [[nodiscard]] ssize_t Fill();

  socket_t sock_;
  std::chrono::milliseconds write_stall_;
  SteadyClock::time_point read_deadline_{};
  bool timed_out_ = false;
  std::array<char, 4096> buffer_{};
  std::size_t begin_ = 0;  // next unread byte of buffer_
  std::size_t end_ = 0;    // end of the bytes read into buffer_
  std::string out_;        // written bytes not yet sent
  bool write_failed_ = false;
};

// The numeric address and port of the socket's peer (or own end); empty
// and -1 when the system cannot tell.
void Socket_Address(socket_t sock, bool peer, std::string& ip, int& port);

}  // namespace kv
