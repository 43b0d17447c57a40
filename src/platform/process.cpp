/*
 * Starts programs through posix_spawnp and collects their ends with waitpid. RunProgram and
 * RunProgramToEnd block until the child is done; OpenUrl keeps its children in a list and clears
 * it on later calls.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/paths.h"

namespace tw::platform {
namespace {

// Takes a copy because argv needs writable strings, which must live until the spawn returns.
std::optional<pid_t> Spawn(std::vector<std::string> command) {
  if (command.empty()) return std::nullopt;
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  // Text still buffered here would otherwise appear after the child's own output.
  std::fflush(stdout);
  pid_t child;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    return std::nullopt;
  }
  return child;
}

}  // namespace

std::optional<int> RunProgram(const std::vector<std::string>& command) {
  return RunProgramToEnd(command).status;
}

ProgramEnd RunProgramToEnd(const std::vector<std::string>& command) {
  const std::optional<pid_t> child = Spawn(command);
  if (!child) return {};
  int status;
  while (waitpid(*child, &status, 0) < 0) {
    // A signal handler may interrupt the wait, which then starts again; after other errors the
    // status stays unknown.
    if (errno != EINTR) return {.started = true};
  }
  if (!WIFEXITED(status)) return {.started = true};
  return {.started = true, .status = WEXITSTATUS(status)};
}

bool OpenUrl(const std::string& url) {
  // An opener may last as long as the browser does, so finished ones are collected next time.
  static std::vector<pid_t> openers;
  // waitpid gives 0 only while the opener still runs; an id or an error drops it from the list.
  std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

  const std::optional<pid_t> opener = Spawn({"xdg-open", url});
  if (opener) openers.push_back(*opener);
  return opener.has_value();
}

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0) return "./";
  // readlink adds no terminating null, so the length sets the end.
  return std::string(FolderOf({path, static_cast<size_t>(length)}));
}

}  // namespace tw::platform
