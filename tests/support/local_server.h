#pragma once

#include <httplib.h>

#include <chrono>
#include <thread>

#include "support/frames.h"

namespace belay::test {

// Serves on a free loopback port for as long as it lives. Set the server's routes first.
class Listening {
 public:
  explicit Listening(httplib::Server& server)
      : _server(server), _port(server.bind_to_any_port("127.0.0.1")), _thread([&] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Listening() { _server.stop(); }

  std::string Host() const { return "127.0.0.1:" + std::to_string(_port); }

 private:
  httplib::Server& _server;
  int _port;
  std::jthread _thread;
};

// Steps frames while another thread works. False when the condition has not held for half a minute.
inline bool StepUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < 30'000 && !condition(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    StepFrames(1);
  }
  return condition();
}

}  // namespace belay::test
