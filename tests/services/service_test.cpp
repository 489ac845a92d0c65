/*
 * Runs a small web server on a thread of its own and lets a test step the engine's frames while
 * real network time goes by. Tests give it bodies by path and read back the requests; the server's
 * threads use the same table and list, so one mutex guards both. Paths with a handler of their own
 * are matched before the table and leave no trace in the list of requests.
 */
#include "services/service_test.h"

#include <fmt/core.h>
#include <httplib.h>

#include <mutex>

#include "platform/net/http.h"

namespace fb::test {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

constexpr std::size_t kPromisedBytes = 512 << 20;
// Read before the tests run, so it still holds the usual value when one of them shortens stalls.
const long kUsualStall = Http::stallSeconds;

/// Promises much and sends little; then hangs up, or holds the line.
httplib::Server::Handler Unfinished(std::size_t bytes, bool hangsUp) {
  return [=](const Request&, Response& answer) {
    answer.set_content_provider(kPromisedBytes, "application/zip",
                                [=](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                                  const std::string start(bytes, 'x');
                                  // The library calls again until the promised length is reached.
                                  // Returning true without writing keeps the connection open and
                                  // silent; returning false drops it.
                                  if (sent == 0) return sink.write(start.data(), start.size());
                                  std::this_thread::sleep_for(10ms);
                                  return !hangsUp;
                                });
  };
}

}  // namespace

struct WebServer::State {
  std::mutex mutex;
  std::map<std::string, std::string> bodies;
  std::vector<std::string> requests;
};

WebServer::WebServer() : state_(std::make_unique<State>()), server_(std::make_unique<httplib::Server>()) {
  // Keeps a proxy set in the environment from taking loopback requests, in clients that heed this
  // variable. Programs started later inherit it.
  setenv("no_proxy", "127.0.0.1", 1);
  // Must come before the pattern below, which matches any path: the first handler that fits wins.
  AddBadAnswers();
  server_->Get("/(.*)", [this](const Request& request, Response& answer) {
    const std::lock_guard lock(state_->mutex);
    // The target includes the query, while the match used for the lookup is the path without its
    // leading slash.
    state_->requests.push_back(request.target);
    const auto found = state_->bodies.find(request.matches[1]);
    // The bad answer "404" has no handler: it is just a path that was never served.
    answer.status = found == state_->bodies.end() ? 404 : 200;
    answer.set_content(answer.status == 404 ? "<h1>Not found</h1>" : found->second,
                       "application/octet-stream");
  });
  server_->set_keep_alive_max_count(1);
  // Binding before the thread starts makes the port known by the time an address is asked for.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  server_->stop();
  thread_.join();
}

void WebServer::AddBadAnswers() {
  server_->Get("/500", [](const Request&, Response& answer) { answer.status = 500; });
  server_->Get("/cut_off", Unfinished(100, true));
  server_->Get("/stalled", Unfinished(1, false));
  // 3 << 19 is 1572864 bytes, or 1.5 times 1 << 20.
  server_->Get("/slow", Unfinished(3 << 19, false));
  server_->Get("/to_file", [](const Request&, Response& answer) {
    answer.set_redirect("file://" + (ContentBuildFolder() / "first.pack").string());
  });
  Serve("garbage", "\x89PNG\r\n\x1a\n{[ PK\x03\x04");
  Serve("oversized", "http://" + std::string(5 << 20, 'x'));
}

std::string WebServer::Serve(const std::string& path, std::string body) {
  const std::lock_guard lock(state_->mutex);
  // Serving a path again replaces its body, so a retry can meet a better answer than the first try
  // did.
  state_->bodies[path] = std::move(body);
  return Address(path);
}

std::string WebServer::Address(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}/{}", path == "refused" ? 1 : port_, path);
}

std::vector<std::string> WebServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

bool ServiceTest::Await(const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
    // Asked before a frame is run, so a condition that already holds costs no frame.
    if (condition()) return true;
    RunFrames();
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

bool ServiceTest::AwaitLine(LogLevel level, std::string_view text) {
  // Logged takes out the lines it counts, so a later count does not see them again.
  return Await([&] { return Logged(level, text) > 0; });
}

void ServiceTest::ShortenStalls() { Http::stallSeconds = 1; }

void ServiceTest::TearDown() {
  // The value is shared by the whole program; without this, later tests would keep the short
  // stall.
  Http::stallSeconds = kUsualStall;
  MenuTest::TearDown();
}

}  // namespace fb::test
