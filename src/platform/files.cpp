/*
 * Resolves the spelling a caller gives, then opens, reads, replaces, renames, removes or lists
 * what lies there. ReplaceFile does the hardest work: a regular or new file goes through
 * WriteBesideAndRename, which fills a draft, syncs it and renames it over the target, while a
 * device or pipe is written in place. The steps a test may interrupt ask MayTake first, which
 * consults one global hook that has no lock. Failures come back as null, false or nothing, so
 * callers look to errno for the reason.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "platform/paths.h"

namespace tw::platform {
namespace {

FileStepHook step_hook = nullptr;

// False, with errno set, when the hook refuses the step.
bool MayTake(FileStep step) {
  const int refusal = step_hook ? step_hook(step) : 0;
  if (refusal != 0) errno = refusal;
  return refusal == 0;
}

// The flush counts towards the result because fwrite may only fill a buffer, and a full disk then
// shows up in fflush. Empty data skips fwrite, which returns 0 for a size of zero and would look
// like a failure.
bool WriteAll(std::FILE& file, std::span<const uint8_t> data) {
  return MayTake(FileStep::Write) &&
         (data.empty() || std::fwrite(data.data(), data.size(), 1, &file) == 1) &&
         std::fflush(&file) == 0;
}

bool Rename(const std::string& from, const std::string& to) {
  return MayTake(FileStep::Rename) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool Remove(const std::string& path) {
  return MayTake(FileStep::Remove) && std::remove(path.c_str()) == 0;
}

// Makes a rename in the folder survive a power cut. The data is safe even where this fails.
void SyncFolder(std::string_view folder) {
  // The added "." turns an empty folder into the current one, and "data/" into "data/.".
  const int descriptor = open(std::string(folder).append(".").c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

constexpr std::string_view kDraftEnding = ".tmp";

// Path "a.cfg" and process 4711 give "a.cfg.4711.tmp". RemoveAbandonedDrafts takes this form
// apart, so the two must change together. The draft shares the target's folder because a rename
// cannot cross file systems.
std::string DraftName(const std::string& path, pid_t writer) {
  return path + "." + std::to_string(writer) + std::string(kDraftEnding);
}

// The drafts of this file that writers which have since ended left behind, when they were killed
// part way through. Another program's draft, still being written, stays.
void RemoveAbandonedDrafts(const std::string& path) {
  const std::string folder(FolderOf(path));
  const std::string prefix = std::string(FileNameOf(path)) + ".";
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (!listing) return;
  std::vector<pid_t> writers;
  while (const dirent* entry = readdir(listing)) {
    std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || !name.ends_with(kDraftEnding)) continue;
    name.remove_prefix(prefix.size());
    name.remove_suffix(kDraftEnding.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), writer);
    // The number must fill the whole middle part and be positive, since kill takes zero and
    // negative ids for process groups.
    if (error == std::errc{} && end == name.data() + name.size() && writer > 0) {
      writers.push_back(writer);
    }
  }
  closedir(listing);
  for (const pid_t writer : writers) {
    // Signal 0 delivers nothing and only tests whether the process exists. ESRCH alone proves that
    // it has ended; EPERM means that it runs under another user, so its draft stays.
    if (writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) {
      Remove(DraftName(path, writer));
    }
  }
}

// The path must already lead past links, because rename would replace a link instead of the file
// behind it. Without permissions the new file gets the defaults of the umask.
bool WriteBesideAndRename(const std::string& path, std::span<const uint8_t> data,
                          std::optional<mode_t> permissions) {
  RemoveAbandonedDrafts(path);
  const std::string draft = DraftName(path, getpid());
  // Process ids are reused, so a draft of an earlier process may bear this name and would make the
  // exclusive "x" open below fail.
  unlink(draft.c_str());
  if (!MayTake(FileStep::Create)) return false;
  File file(std::fopen(draft.c_str(), "wbx"));
  if (!file) return false;
  // Set on the draft, so that the target never appears under its name with other permissions.
  // Unlike the mode at creation, fchmod ignores the umask.
  if (permissions) fchmod(fileno(file.get()), *permissions);

  // The order matters: the data must be on the disk before the name points to it, or a power cut
  // could leave an empty file in place of the old one. The release hands the stream to fclose, so
  // that the reset below closes it only if this step was not reached.
  if (WriteAll(*file, data) && MayTake(FileStep::Sync) && fsync(fileno(file.get())) == 0 &&
      MayTake(FileStep::Close) && std::fclose(file.release()) == 0 && Rename(draft, path)) {
    SyncFolder(FolderOf(path));
    return true;
  }
  // Closing and unlinking may overwrite errno, so the first failure's reason is put back
  // afterwards.
  const int reason = errno;
  file.reset();
  unlink(draft.c_str());
  errno = reason;
  return false;
}

}  // namespace

File OpenFile(std::string_view path, const char* mode) {
  // Only "w" modes keep the file name as given; reading and appending accept a name that differs
  // in case.
  const std::string resolved = mode[0] == 'w' ? ResolveNewPath(path) : ResolvePath(path);
  File file(std::fopen(resolved.c_str(), mode));
  struct stat status;
  // Opening a folder for reading can succeed and fail only at the first read, so it is caught
  // here. errno is set after the close, which might change it.
  if (file && fstat(fileno(file.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
    file.reset();
    errno = EISDIR;
  }
  return file;
}

std::optional<std::vector<uint8_t>> ReadFile(std::string_view path) {
  const File file = OpenFile(path, "rb");
  if (!file) return std::nullopt;
  std::vector<uint8_t> data;
  uint8_t chunk[16384];
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) {
    data.insert(data.end(), chunk, chunk + count);
  }
  // fread gives 0 both at the end and on an error. An error discards what was read so far, while
  // an empty file gives an empty vector.
  if (std::ferror(file.get())) return std::nullopt;
  return data;
}

bool ReplaceFile(std::string_view path, std::span<const uint8_t> data) {
  const std::string target = ResolveNewPath(path);
  struct stat old;
  if (stat(target.c_str(), &old) != 0) return WriteBesideAndRename(target, data, std::nullopt);

  // A device or a pipe, such as /dev/null, is written to and must stay what it is.
  if (!S_ISREG(old.st_mode)) {
    if (!MayTake(FileStep::Create)) return false;
    const File file(std::fopen(target.c_str(), "wb"));
    return file && WriteAll(*file, data);
  }
  char behind_links[PATH_MAX];
  // Renaming needs write access to the folder only, so a read-only file must be refused
  // explicitly. The mask drops the file type and special bits: 0100644 becomes 0644.
  return access(target.c_str(), W_OK) == 0 && realpath(target.c_str(), behind_links) &&
         WriteBesideAndRename(behind_links, data, old.st_mode & 0777);
}

void SetFileStepHook(FileStepHook hook) { step_hook = hook; }

bool RenameFile(std::string_view from, std::string_view to) {
  return Rename(ResolvePath(from), ResolveNewPath(to));
}

bool RemoveFile(std::string_view path) { return Remove(ResolvePath(path)); }

bool PathExists(std::string_view path) { return access(ResolvePath(path).c_str(), F_OK) == 0; }

bool IsFolder(std::string_view path) {
  struct stat status;
  return stat(ResolvePath(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool SameFile(std::string_view a, std::string_view b) {
  struct stat first;
  struct stat second;
  return stat(ResolvePath(a).c_str(), &first) == 0 && stat(ResolvePath(b).c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool MakeFolder(std::string_view path) {
  // An existing folder makes mkdir fail, and IsFolder then turns that into success, even when the
  // hook refused the step.
  return (MayTake(FileStep::MakeFolder) && mkdir(ResolvePath(path).c_str(), 0777) == 0) ||
         IsFolder(path);
}

std::optional<std::vector<std::string>> ListFolder(std::string_view path) {
  DIR* folder = opendir(ResolvePath(path).c_str());
  if (!folder) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(folder);
  std::sort(names.begin(), names.end());
  return names;
}

// A zero length makes mmap fail and leaves the view empty. The length must not exceed the file's,
// as touching a page past its end raises SIGBUS. The mapping outlives the closing of the file.
FileMapping::FileMapping(std::FILE& file, size_t length) {
  void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fileno(&file), 0);
  if (address != MAP_FAILED) view_ = {static_cast<uint8_t*>(address), length};
}

FileMapping::~FileMapping() {
  if (!view_.empty()) munmap(view_.data(), view_.size());
}

}  // namespace tw::platform
