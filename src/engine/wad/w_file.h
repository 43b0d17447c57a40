// An open data file: read through a stream or, with "-mmap", also mapped into memory.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/util/m_bytes.h"
#include "platform/files.h"

namespace tw {

struct WadFile {
  std::string path;
  platform::File stream;
  int64_t length = 0;
  std::optional<platform::FileMapping> mapping;

  // Empty when the file is not mapped.
  Bytes mapped() const { return mapping ? mapping->bytes() : Bytes(); }
};

enum class WadMapping { IfAsked, Never };

// Null when the file cannot be opened. Destroying the result closes it. A file that may change on
// the disk while it is open is never mapped: a mapping faults once the file is cut shorter.
std::unique_ptr<WadFile> W_OpenFile(std::string_view path,
                                    WadMapping mapping = WadMapping::IfAsked);

// The number of bytes read, which is smaller at the end of the file.
size_t W_Read(WadFile& file, int64_t offset, std::span<uint8_t> buffer);

}  // namespace tw
