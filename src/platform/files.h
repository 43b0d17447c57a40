// Files and folders. Every path is first resolved as platform/paths.h describes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw::platform {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// As fopen, but null for a folder.
File OpenFile(std::string_view path, const char* mode);

std::optional<std::vector<uint8_t>> ReadFile(std::string_view path);

// Writes beside the old file, flushes to the disk and renames over it, so that a crash or a full
// disk leaves the old contents whole. Follows links, keeps permissions and refuses a read-only
// file. On failure errno says why.
[[nodiscard]] bool ReplaceFile(std::string_view path, std::span<const uint8_t> data);

bool RenameFile(std::string_view from, std::string_view to);
bool RemoveFile(std::string_view path);

bool PathExists(std::string_view path);
bool IsFolder(std::string_view path);

// Whether both paths lead to one file, whatever links or spellings lie between.
bool SameFile(std::string_view a, std::string_view b);

// Makes one level; true when the folder is there afterwards.
bool MakeFolder(std::string_view path);

// The names in a folder, sorted, without "." and "..". Nothing when it cannot be read.
std::optional<std::vector<std::string>> ListFolder(std::string_view path);

// The changes that the functions here make on the disk, one call each.
enum class FileStep { Create, Write, Sync, Close, Rename, Remove, MakeFolder };

// For tests that stop a program part way through, or make the disk full: the hook is told of each
// step before it is taken, and an errno value that it returns fails the step with that reason.
using FileStepHook = int (*)(FileStep step);
void SetFileStepHook(FileStepHook hook);

// A private view of the start of an open file.
class FileMapping {
 public:
  FileMapping(std::FILE& file, size_t length);
  ~FileMapping();
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  // Empty when the file could not be mapped.
  std::span<const uint8_t> bytes() const { return view_; }

 private:
  std::span<uint8_t> view_;
};

}  // namespace tw::platform
