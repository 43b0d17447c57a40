/*
 * Reads whole files for tests and gives each test a scratch folder that lasts as long as its
 * object.
 */
#include "support/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tw::test {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  const std::string text = ReadText(path);
  return {text.begin(), text.end()};
}

bool Exists(const std::string& path) { return fs::exists(path); }

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "tw-test-XXXXXX") {
  // mkdtemp fills in the X's inside path_ itself, so the member then holds the real name.
  if (!mkdtemp(path_.data())) std::abort();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code given, a failed removal is not thrown out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, std::string_view text) const {
  const fs::path path = *this / name;
  fs::create_directories(path.parent_path());
  // The unnamed stream closes as the statement ends, so the text is in the file before its path is
  // returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string TempFolder::Write(const std::string& name, std::span<const uint8_t> bytes) const {
  return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace tw::test
