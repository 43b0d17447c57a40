// A file-like stream in memory, for converters that seek back into what they have written.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/util/m_bytes.h"

namespace tw {

struct MemStream {
  bool writing = false;
  Bytes source;  // The caller's bytes, which must outlive a read stream.
  std::vector<uint8_t> written;
  size_t position = 0;
};

enum class MemSeek { Start, Current, End };

inline MemStream MEM_OpenRead(Bytes data) { return {.source = data}; }
inline MemStream MEM_OpenWrite() { return {.writing = true}; }

// Fills the destination with as many whole items as remain and gives their number; -1 on a write
// stream.
int MEM_Read(MemStream& stream, std::span<uint8_t> destination, size_t item_size = 1);

// False on a read stream.
bool MEM_Write(MemStream& stream, Bytes data);

inline Bytes MEM_GetBuffer(const MemStream& stream) {
  return stream.writing ? Bytes(stream.written) : stream.source;
}
inline size_t MEM_Tell(const MemStream& stream) { return stream.position; }

// The new position must hold a byte: the end itself is refused.
bool MEM_Seek(MemStream& stream, int offset, MemSeek whence);

}  // namespace tw
