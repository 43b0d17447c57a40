/*
 * Forks a program whose output goes to a file in a scratch folder, then follows it by polling that
 * file and the child's state. Running collects the exit status and keeps it; the waits, Signal and
 * the destructor all ask it first.
 */
#include "support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tw::test {
namespace {

[[noreturn]] void BecomeChild(Launch launch, const std::string& output_path) {
  // The setting survives exec, so the program is killed if the test dies before its destructors
  // run.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
  // putenv keeps the pointer, so the strings must live until exec; `launch` is this function's own
  // copy.
  for (std::string& variable : launch.environment) putenv(variable.data());
  std::vector<char*> argv;
  for (std::string& word : launch.command) argv.push_back(word.data());
  argv.push_back(nullptr);
  if (launch.folder.empty() || chdir(launch.folder.c_str()) == 0) execvp(argv[0], argv.data());
  std::perror(argv[0]);
  _exit(127);
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    usleep(5000);
  }
  return true;
}

Process::Process(const Launch& launch) : pid_(fork()) {
  if (pid_ < 0) std::abort();
  if (pid_ == 0) BecomeChild(launch, scratch_ / "output");
}

Process::~Process() {
  if (!Running()) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool Process::Running() {
  int status = 0;
  // Once the child is collected its number may go to another process, so it is not asked about
  // again.
  if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    // Death by signal 9 gives 137, as in a shell.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !status_;
}

std::optional<int> Process::Wait(int seconds) {
  WaitUntil([this] { return !Running(); }, seconds);
  return status_;
}

void Process::Signal(int signal) {
  if (Running()) kill(pid_, signal);
}

std::string Process::Output() const { return ReadText(scratch_ / "output"); }

bool Process::WaitForOutput(const std::string& text, int seconds) {
  const auto printed = [&] { return Output().find(text) != std::string::npos; };
  WaitUntil([&] { return !Running() || printed(); }, seconds);
  // Looks once more, so that text printed just before the program ended still counts.
  return printed();
}

Outcome RunToEnd(const Launch& launch, int seconds) {
  Process process(launch);
  const int status = process.Wait(seconds).value_or(-1);
  return {status, process.Output()};
}

}  // namespace tw::test
