/*
 * Runs a program with both its outputs joined in one pipe, which is read just when Prints or
 * ExitCode asks. In between, output waits in the pipe, and a program that fills it is held up.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace fb::test {
namespace {

constexpr int kPatienceMilliseconds = 60'000;

pid_t Spawn(std::vector<std::string> words, int output) {
  // The pointers lead into words, which is a copy of its own and outlives the call.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates stay open in the program, while the pipe's own ends close on exec.
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_adddup2(&actions, output, stream);
  pid_t id = 0;
  const int error = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + words[0]);
  return id;
}

}  // namespace

Process::Process(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  // env is what gets started, so a missing program does not throw here: it shows in the output and
  // the exit code.
  std::vector<std::string> words{"env",  "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                 program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  id_ = Spawn(std::move(words), ends[1]);
  // While this end stayed open, reading would never come to the end of the output.
  close(ends[1]);
  pipe_ = ends[0];
}

Process::~Process() {
  // Zero once ExitCode has collected the program, whose number may by then belong to another.
  if (id_ != 0) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(pipe_);
}

bool Process::ReadMore() {
  pollfd waiting{pipe_, POLLIN, 0};
  // Silence leaves closed_ unset, which lets ExitCode tell a hang from an end.
  if (poll(&waiting, 1, kPatienceMilliseconds) <= 0) return false;
  char bytes[4096];
  const ssize_t count = read(pipe_, bytes, sizeof bytes);
  closed_ = count <= 0;
  if (!closed_) output_.append(bytes, static_cast<std::size_t>(count));
  return !closed_;
}

bool Process::Prints(const std::string& text) {
  // Searches the whole output again, so a text split over two reads is found.
  while (output_.find(text) == std::string::npos) {
    if (!ReadMore()) return false;
  }
  return true;
}

int Process::ExitCode() {
  while (ReadMore()) continue;
  if (!closed_) return -1;
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace fb::test
