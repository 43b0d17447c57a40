/*
 * Writes data to a new file without ever overwriting one, by trying the given name and then
 * numbered variants until one is free. A file that cannot be written in full is removed again.
 */
#include "platform/unique_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"

namespace tw::platform {
namespace {

constexpr int kMaxAttempts = 1000;

// Number 2 turns "run.txt" into "run-2.txt". A dot before the last slash belongs to a folder, so
// "a.b/run" becomes "a.b/run-2".
std::string Numbered(std::string_view path, int number) {
  if (number == 0) return std::string(path);
  const size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    dot = path.size();
  }
  return std::string(path.substr(0, dot)) + "-" + std::to_string(number) +
         std::string(path.substr(dot));
}

bool WriteAll(int fd, std::span<const uint8_t> data) {
  // write may take only part of the data, so the rest is offered again; an interrupted call is
  // repeated.
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data = data.subspan(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> CreateUniqueFile(std::string_view path, std::span<const uint8_t> data) {
  const std::string resolved = ResolvePath(path);
  for (int number = 0; number < kMaxAttempts; ++number) {
    std::string candidate = Numbered(resolved, number);
    // O_EXCL checks and creates in one step, so two programs cannot both get the same name.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool written = WriteAll(fd, data);
    // Closed even after a failed write, and checked because some errors are reported only here.
    const bool closed = ::close(fd) == 0;
    if (written && closed) return candidate;
    const int error = errno;
    ::unlink(candidate.c_str());
    errno = error;
    return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

}  // namespace tw::platform
