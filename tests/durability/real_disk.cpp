/*
 * Gives a test a tmpfs of limited size in its own mount namespace, and reports file changes
 * through inotify. PrivateDisk keeps the first refusal as text instead of failing, and unmounts
 * only what it mounted. FolderWatch keeps one watch per folder and queues the events it reads, so
 * that Next can hand them out one by one.
 */
#include "durability/real_disk.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tw::test {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kChanges =
    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

// Reads errno, so it must come straight after the call that failed.
std::string Failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteProcFile(const std::string& name, const std::string& text) {
  std::ofstream file("/proc/self/" + name);
  file << text;
  // Closing flushes the text, so a refusal by the kernel shows up in the state tested next.
  file.close();
  return static_cast<bool>(file);
}

// A mount namespace of its own; without the privilege for that, inside a user namespace in which
// this user is the same user.
std::string EnterMountNamespace() {
  if (unshare(CLONE_NEWNS) == 0) return "";
  // Read before the new user namespace, where the ids stay unmapped until the files below are
  // written.
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Failure("unshare");
  // The kernel takes a gid_map from an unprivileged process only after setgroups is denied. A map
  // line gives the id inside, the id outside and a count, as in "1000 1000 1".
  const bool mapped =
      WriteProcFile("setgroups", "deny") &&
      WriteProcFile("uid_map", std::to_string(user) + " " + std::to_string(user) + " 1\n") &&
      WriteProcFile("gid_map", std::to_string(group) + " " + std::to_string(group) + " 1\n");
  return mapped ? "" : "the user namespace takes no map of this user";
}

}  // namespace

PrivateDisk::PrivateDisk(int64_t bytes) {
  refusal_ = EnterMountNamespace();
  if (!refusal_.empty()) return;
  // Without this, the mount below could spread to the namespace this process came from.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    refusal_ = Failure("mount --make-rprivate /");
    return;
  }
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    refusal_ = Failure("mount -t tmpfs");
    return;
  }
  mounted_ = true;
}

PrivateDisk::~PrivateDisk() {
  if (mounted_) umount2(path().c_str(), MNT_DETACH);
}

int64_t PrivateDisk::Free() const {
  struct statvfs disk {};
  if (statvfs(path().c_str(), &disk) != 0) return 0;
  return static_cast<int64_t>(disk.f_bavail) * static_cast<int64_t>(disk.f_frsize);
}

void PrivateDisk::LeaveFree(int64_t bytes) {
  const std::string ballast = folder_ / "ballast";
  // The old ballast goes first, so that its room counts as free: with 1,048,576 bytes free and
  // 65,536 to leave, the new one takes 983,040.
  unlink(ballast.c_str());
  const int64_t excess = Free() - bytes;
  if (excess <= 0) return;
  const int file = open(ballast.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (posix_fallocate(file, 0, excess) != 0) {
    // Written out where the file system cannot reserve room, as far as it goes.
    static const char kZeros[4096]{};
    for (int64_t left = excess; left > 0;) {
      const ssize_t written = write(file, kZeros, std::min<int64_t>(left, sizeof kZeros));
      if (written <= 0) break;
      left -= written;
    }
  }
  close(file);
}

FolderWatch::FolderWatch(const std::string& folder)
    : folder_(folder), descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  // inotify does not look into subfolders, so each gets a watch of its own.
  Watch("");
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
    if (entry.is_directory()) Watch(fs::relative(entry.path(), folder).string() + "/");
  }
}

FolderWatch::~FolderWatch() { close(descriptor_); }

void FolderWatch::Watch(const std::string& below) {
  const int watch = inotify_add_watch(descriptor_, (folder_ + "/" + below).c_str(), kChanges);
  if (watch >= 0) watches_[watch] = below;
}

std::optional<std::string> FolderWatch::Next(int timeout_ms) {
  if (pending_.empty()) {
    pollfd waiting{.fd = descriptor_, .events = POLLIN};
    if (poll(&waiting, 1, timeout_ms) <= 0) return std::nullopt;
    alignas(inotify_event) char buffer[64 * 1024];
    const ssize_t size = read(descriptor_, buffer, sizeof buffer);
    if (size <= 0) return std::nullopt;
    pending_.assign(buffer, static_cast<size_t>(size));
  }
  // Copied out, since the string's bytes need not be aligned for an event.
  inotify_event event;
  std::memcpy(&event, pending_.data(), sizeof event);
  // The kernel pads names with nulls, which event.len counts.
  const std::string name(pending_.data() + sizeof event,
                         ::strnlen(pending_.data() + sizeof event, event.len));
  pending_.erase(0, sizeof event + event.len);
  const std::string path = watches_[event.wd] + name;
  if ((event.mask & IN_CREATE) && (event.mask & IN_ISDIR)) Watch(path + "/");
  return path;
}

void FolderWatch::Forget() {
  // Goes through Next so that folders created meanwhile still get their watch.
  while (Next(0)) {
  }
}

}  // namespace tw::test
