/*
 * Matches Windows spellings to names on a case-sensitive disk. ResolvePath makes the path native,
 * then rebuilds it from the left, so each part is looked up in the folder already found.
 * ResolveNewPath does this for the folder alone.
 */
#include "platform/paths.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/files.h"

namespace tw::platform {
namespace {

bool ExistsExactly(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool StartsWithDrive(std::string_view path) {
  // The size check comes first because the later tests read three characters. NativePath must have
  // turned backslashes round by now, or "c:\" would not match.
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
         path.substr(1, 2) == ":/";
}

// The folder is empty or ends with '/'.
std::string SpellingOnDisk(const std::string& folder, const std::string& name) {
  if (ExistsExactly(folder + name) || !ExistsExactly(folder + ".")) return name;
  // ListFolder calls ResolvePath in turn, which ends at once because the folder has just been
  // found to exist.
  if (const auto entries = ListFolder(folder + ".")) {
    for (const std::string& entry : *entries) {
      // The list is sorted, so among several matches the choice is stable: "RUN" comes before
      // "run".
      if (strcasecmp(entry.c_str(), name.c_str()) == 0) return entry;
    }
  }
  return name;
}

}  // namespace

std::string NativePath(std::string_view path) {
  std::string native(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  if (StartsWithDrive(native)) native.erase(0, 3);
  return native;
}

std::string ResolvePath(std::string_view path) {
  const std::string native = NativePath(path);
  if (ExistsExactly(native)) return native;

  std::string resolved;
  for (size_t start = 0; start < native.size();) {
    const size_t end = std::min(native.find('/', start), native.size());
    resolved += SpellingOnDisk(resolved, native.substr(start, end - start));
    if (end < native.size()) resolved += '/';
    start = end + 1;
  }
  return resolved;
}

std::string ResolveNewPath(std::string_view path) {
  // "C:\Data\RUN.lmp" gives "data/" if that is the folder on disk, then "RUN.lmp" untouched.
  return ResolvePath(FolderOf(path)).append(FileNameOf(path));
}

std::string_view FileNameOf(std::string_view path) { return path.substr(FolderOf(path).size()); }

std::string_view FolderOf(std::string_view path) {
  const size_t separator = path.find_last_of("/\\");
  return path.substr(0, separator == std::string_view::npos ? 0 : separator + 1);
}

}  // namespace tw::platform
