#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ui/menus/menu_test.h"

namespace httplib {
class Server;
}

namespace fb::test {

/// An HTTP server on loopback. Besides what it is given, it has a path for each way to answer badly,
/// and "slow", which sends 1.5 of 512 megabytes.
class WebServer {
 public:
  WebServer();
  ~WebServer();

  /// Gives the address.
  std::string Serve(const std::string& path, std::string body);
  /// The path "refused" leads to a port on which nobody listens.
  std::string Address(const std::string& path) const;
  /// Each with its query.
  std::vector<std::string> Requests() const;

 private:
  struct State;

  void AddBadAnswers();

  std::unique_ptr<State> state_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

inline const auto kBadAnswers =
    ::testing::Values("refused", "404", "500", "cut_off", "stalled", "to_file", "garbage", "oversized");
inline std::string NameOfAnswer(const ::testing::TestParamInfo<const char*>& info) { return info.param; }

class ServiceTest : public MenuTest {
 protected:
  /// Runs frames while the network takes its real time. False after 20 s of that.
  [[nodiscard]] bool Await(const std::function<bool()>& condition);
  [[nodiscard]] bool AwaitLine(LogLevel level, std::string_view text);
  void Set(const std::string& field, const std::string& value) {
    options.overrides.push_back(field + '=' + value);
  }
  /// Makes a stall count after a second, until the test ends.
  void ShortenStalls();
  void TearDown() override;

  WebServer web;
};

}  // namespace fb::test
