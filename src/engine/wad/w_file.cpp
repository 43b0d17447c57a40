/*
 * Opens a data file with its length and an optional mapping, and reads parts of it through the
 * stream.
 */
#include "engine/wad/w_file.h"

#include <cstdio>

#include "engine/system/m_argv.h"
#include "engine/util/m_file.h"

namespace tw {

std::unique_ptr<WadFile> W_OpenFile(std::string_view path, WadMapping mapping) {
  auto file = std::make_unique<WadFile>();
  file->path = path;
  file->stream = platform::OpenFile(path, "rb");
  if (!file->stream) return nullptr;
  file->length = M_FileSize(*file->stream);
  if (file->length < 0) return nullptr;

  if (mapping == WadMapping::IfAsked && M_HasArg("-mmap")) {
    file->mapping.emplace(*file->stream, file->length);
    if (file->mapped().empty()) {
      // Only a warning, because the stream can still be read.
      std::fprintf(stderr, "W_OpenFile: Unable to map %s\n", file->path.c_str());
    }
  }
  return file;
}

size_t W_Read(WadFile& file, int64_t offset, std::span<uint8_t> buffer) {
  // Reads share one stream position, so each seeks first. A failed seek gives 0, just like reading
  // at the end.
  if (buffer.empty() || std::fseek(file.stream.get(), offset, SEEK_SET) != 0) return 0;
  return std::fread(buffer.data(), 1, buffer.size(), file.stream.get());
}

}  // namespace tw
