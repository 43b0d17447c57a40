// Files for tests to work on.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw::test {

// Both give nothing for a file that does not exist.
std::string ReadText(const std::string& path);
std::vector<uint8_t> ReadBytes(const std::string& path);
bool Exists(const std::string& path);

// A fresh folder, removed with its contents at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Both make the folders on the way and return the file's path.
  std::string Write(const std::string& name, std::string_view text) const;
  std::string Write(const std::string& name, std::span<const uint8_t> bytes) const;

 private:
  std::string path_;
};

}  // namespace tw::test
