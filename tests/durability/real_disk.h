// A small disk of the test's own, and a watch on what programs do to the files on it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "support/files.h"

namespace tw::test {

// A memory file system of the given size over a fresh folder, seen only by this process and the
// programs it starts from now on. Call it before any thread starts.
class PrivateDisk {
 public:
  explicit PrivateDisk(int64_t bytes);
  ~PrivateDisk();
  PrivateDisk(const PrivateDisk&) = delete;
  PrivateDisk& operator=(const PrivateDisk&) = delete;

  // Why the kernel would not make one; empty when it did.
  const std::string& refusal() const { return refusal_; }
  const std::string& path() const { return folder_.path(); }
  std::string operator/(const std::string& name) const { return folder_ / name; }

  // Takes up all the room but that many bytes with a file of the test's; 0 fills the disk.
  void LeaveFree(int64_t bytes);
  int64_t Free() const;

 private:
  TempFolder folder_;
  std::string refusal_;
  bool mounted_ = false;
};

// Every change to the files under a folder and the folders made in it since, as it happens.
class FolderWatch {
 public:
  explicit FolderWatch(const std::string& folder);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // The name of the file that changed next, or nothing when there was no change in that time.
  std::optional<std::string> Next(int timeout_ms);
  void Forget();  // Drops the changes not yet read.

 private:
  void Watch(const std::string& below);  // A folder by its path below the watched one.

  const std::string folder_;
  const int descriptor_;
  std::map<int, std::string> watches_;  // The folders below, by their watch.
  std::string pending_;                 // Events read but not yet handed out.
};

}  // namespace tw::test
