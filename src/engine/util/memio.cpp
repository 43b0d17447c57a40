/*
 * Reads, writes and seeks on a MemStream, whose single position all three share. Reading walks the
 * caller's bytes, while writing grows the stream's own buffer or overwrites what is there.
 */
#include "engine/util/memio.h"

#include <algorithm>
#include <cstdio>

namespace tw {

int MEM_Read(MemStream& stream, std::span<uint8_t> destination, size_t item_size) {
  if (stream.writing) {
    std::puts("not a read stream");
    return -1;
  }
  if (item_size == 0) return 0;
  const Bytes rest = stream.source.subspan(stream.position);
  // A partial item stays unread: with 10 bytes left and items of 4, two are copied and the
  // position moves by 8.
  const size_t items = std::min(destination.size(), rest.size()) / item_size;
  std::copy_n(rest.begin(), items * item_size, destination.begin());
  stream.position += items * item_size;
  return static_cast<int>(items);
}

bool MEM_Write(MemStream& stream, Bytes data) {
  if (!stream.writing) return false;
  // The larger size wins, so after seeking back to 4 in 10 bytes, writing 2 keeps the tail.
  stream.written.resize(std::max(stream.written.size(), stream.position + data.size()));
  std::copy(data.begin(), data.end(), stream.written.begin() + stream.position);
  stream.position += data.size();
  return true;
}

bool MEM_Seek(MemStream& stream, int offset, MemSeek whence) {
  const size_t size = MEM_GetBuffer(stream).size();
  const size_t origin = whence == MemSeek::Start     ? 0
                        : whence == MemSeek::Current ? stream.position
                                                     : size;
  // A negative offset wraps as unsigned and still sums correctly. A target before the start
  // becomes huge, so the one test below refuses it too.
  const size_t position = origin + offset;
  if (position >= size) {
    std::printf("Error seeking to %i\n", static_cast<int>(position));
    return false;
  }
  stream.position = position;
  return true;
}

}  // namespace tw
