/*
 * Thin, stateless helpers for whole files and their names, which leave disk access and path lookup
 * to the platform layer. A failed read ends in I_Error, while a failed write is only reported to
 * the caller.
 */
#include "engine/util/m_file.h"

#include <cstdlib>

#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tw {

bool M_PathExists(std::string_view path) { return platform::PathExists(path); }

int64_t M_FileSize(std::FILE& file) {
  // Measuring moves to the end, so the position is saved first; if it cannot be had, nothing is
  // moved.
  const auto position = std::ftell(&file);
  if (position < 0 || std::fseek(&file, 0, SEEK_END) != 0) return -1;
  const int64_t size = std::ftell(&file);
  std::fseek(&file, position, SEEK_SET);
  return size;
}

std::vector<uint8_t> M_ReadWholeFile(std::string_view path) {
  auto data = platform::ReadFile(path);
  if (!data) I_Error("Couldn't read file %s", std::string(path).c_str());
  return std::move(*data);
}

bool M_WriteWholeFile(std::string_view path, Bytes data) {
  return platform::ReplaceFile(path, data);
}

bool M_MakeDirectory(std::string_view path) { return platform::MakeFolder(path); }

std::string M_TempFilePath(std::string_view name) {
  // An empty TEMP counts as unset; otherwise the result would start at the root folder.
  const char* folder = std::getenv("TEMP");
  return platform::ResolvePath(folder && *folder ? folder : ".").append("/").append(name);
}

std::string M_CopyFileBaseName(std::string_view path) {
  const std::string_view name = platform::FileNameOf(path);
  // Only the last dot starts the extension, and it goes before the cut: "longfilename.wad" gives
  // LONGFILE, "a.b.lmp" gives A.B.
  return M_UpperCaseString(name.substr(0, name.rfind('.')).substr(0, 8));
}

}  // namespace tw
