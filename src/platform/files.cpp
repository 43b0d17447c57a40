#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/paths.h"

namespace tw::platform {
namespace {

bool WriteAll(std::FILE& file, std::span<const uint8_t> data) {
  return (data.empty() || std::fwrite(data.data(), data.size(), 1, &file) == 1) &&
         std::fflush(&file) == 0;
}

// Makes a rename in the folder survive a power cut. The data is safe even where this fails.
void SyncFolder(std::string_view folder) {
  const int descriptor = open(std::string(folder).append(".").c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

bool WriteBesideAndRename(const std::string& path, std::span<const uint8_t> data,
                          std::optional<mode_t> permissions) {
  const std::string draft = path + "." + std::to_string(getpid()) + ".tmp";
  unlink(draft.c_str());
  File file(std::fopen(draft.c_str(), "wbx"));
  if (!file) return false;
  if (permissions) fchmod(fileno(file.get()), *permissions);

  if (WriteAll(*file, data) && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0 &&
      std::rename(draft.c_str(), path.c_str()) == 0) {
    SyncFolder(FolderOf(path));
    return true;
  }
  const int reason = errno;
  file.reset();
  unlink(draft.c_str());
  errno = reason;
  return false;
}

}  // namespace

File OpenFile(std::string_view path, const char* mode) {
  const std::string resolved = mode[0] == 'w' ? ResolveNewPath(path) : ResolvePath(path);
  File file(std::fopen(resolved.c_str(), mode));
  struct stat status;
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
  if (std::ferror(file.get())) return std::nullopt;
  return data;
}

bool ReplaceFile(std::string_view path, std::span<const uint8_t> data) {
  const std::string target = ResolveNewPath(path);
  struct stat old;
  if (stat(target.c_str(), &old) != 0) return WriteBesideAndRename(target, data, std::nullopt);

  // A device or a pipe, such as /dev/null, is written to and must stay what it is.
  if (!S_ISREG(old.st_mode)) {
    const File file(std::fopen(target.c_str(), "wb"));
    return file && WriteAll(*file, data);
  }
  char behind_links[PATH_MAX];
  return access(target.c_str(), W_OK) == 0 && realpath(target.c_str(), behind_links) &&
         WriteBesideAndRename(behind_links, data, old.st_mode & 0777);
}

bool RenameFile(std::string_view from, std::string_view to) {
  return std::rename(ResolvePath(from).c_str(), ResolveNewPath(to).c_str()) == 0;
}

bool RemoveFile(std::string_view path) { return std::remove(ResolvePath(path).c_str()) == 0; }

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
  return mkdir(ResolvePath(path).c_str(), 0777) == 0 || IsFolder(path);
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

FileMapping::FileMapping(std::FILE& file, size_t length) {
  void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fileno(&file), 0);
  if (address != MAP_FAILED) view_ = {static_cast<uint8_t*>(address), length};
}

FileMapping::~FileMapping() {
  if (!view_.empty()) munmap(view_.data(), view_.size());
}

}  // namespace tw::platform
