/*
 * Finds loop points by walking a recorded music file to its comment block. The first four bytes
 * choose the walk: FLAC is followed block by block by the stored lengths, while Ogg is searched
 * byte by byte for the marks of the Vorbis headers. Both must meet the sample rate before the
 * comments, because a loop time is turned into samples as soon as it is read. Reading stops at the
 * first failure and keeps the tags filled in so far.
 */
#include "sound/music_loops.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/m_bytes.h"
#include "engine/util/m_file.h"

namespace tw {
namespace {

// Reads whole pieces of a file, and refuses a length that would run past its end.
class TagReader {
 public:
  explicit TagReader(std::FILE& file) : file_(file), size_(M_FileSize(file)) {}

  bool Read(std::span<uint8_t> bytes) {
    return Fits(bytes.size()) && std::fread(bytes.data(), 1, bytes.size(), &file_) == bytes.size();
  }
  bool Skip(int64_t count) { return Fits(count) && std::fseek(&file_, count, SEEK_CUR) == 0; }
  bool Seek(int64_t position) { return std::fseek(&file_, position, SEEK_SET) == 0; }
  int64_t Tell() const { return std::ftell(&file_); }

  std::optional<uint32_t> U32() {
    std::array<uint8_t, 4> bytes;
    if (!Read(bytes)) return std::nullopt;
    return ByteReader(bytes).U32();
  }

 private:
  // Compares with the bytes left rather than adding to the position, so a large count cannot
  // overflow the sum.
  bool Fits(int64_t count) const { return count >= 0 && Tell() >= 0 && count <= size_ - Tell(); }

  std::FILE& file_;
  int64_t size_;
};

// The comment block of either format: a vendor string, then a count of "NAME=value" texts.
void ReadComments(TagReader& reader, LoopTags& tags) {
  const std::optional<uint32_t> vendor = reader.U32();
  if (!vendor || !reader.Skip(*vendor)) return;
  const std::optional<uint32_t> count = reader.U32();
  for (uint32_t i = 0; count && i < *count; ++i) {
    const std::optional<uint32_t> length = reader.U32();
    if (!length) return;
    std::vector<uint8_t> text(*length);
    if (!reader.Read(text)) return;
    const std::string_view comment = AsText(text);
    const size_t equals = comment.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = comment.substr(0, equals);
    const std::string_view value = comment.substr(equals + 1);
    // A tag that appears again replaces the earlier value.
    if (name == "LOOP_START") tags.start = I_ParseLoopTime(value, tags.rate);
    if (name == "LOOP_END") tags.end = I_ParseLoopTime(value, tags.rate);
  }
}

void ReadFlac(TagReader& reader, LoopTags& tags) {
  constexpr int kStreamInfo = 0, kComments = 4;
  for (;;) {
    std::array<uint8_t, 4> header;
    if (!reader.Read(header)) return;
    const bool last = header[0] & 0x80;
    const int type = header[0] & 0x7F;
    const uint32_t length = header[1] << 16 | header[2] << 8 | header[3];
    const int64_t start = reader.Tell();
    if (type == kStreamInfo) {
      std::array<uint8_t, 34> info;
      if (!reader.Read(info)) return;
      // The rate is 20 bits wide and ends in the upper half of byte 12. For 44100, or 0xAC44, the
      // bytes 0x0A, 0xC4 and 0x4_ give 0xA000 + 0xC40 + 0x4.
      tags.rate = info[10] << 12 | info[11] << 4 | info[12] >> 4;
    } else if (type == kComments && tags.rate != 0) {
      ReadComments(reader, tags);
    }
    // Going back to the block's start before skipping its length makes the next header's place
    // independent of how much was read above.
    if (last || !reader.Seek(start) || !reader.Skip(length)) return;
  }
}

void ReadOgg(TagReader& reader, LoopTags& tags) {
  constexpr int kSteps = 102400;
  constexpr int kIdentification = 1, kComments = 3;
  // A sliding view of seven bytes: the packet type, then "vorbis". The first six bytes are loaded
  // at the end, and each step shifts by one and reads one more, so a mark is found at any offset.
  std::array<uint8_t, 7> window{};
  if (!reader.Read(std::span(window).last(6))) return;
  for (int step = 0; step < kSteps; ++step) {
    std::memmove(window.data(), window.data() + 1, 6);
    if (!reader.Read(std::span(window).last(1))) return;
    if (std::memcmp(window.data() + 1, "vorbis", 6) != 0) continue;
    if (window[0] == kIdentification) {
      std::array<uint8_t, 21> header;
      if (!reader.Read(header)) return;
      // The version takes four bytes and the channel count one, so the rate starts at offset 5.
      tags.rate = static_cast<int>(ByteReader(std::span(header).subspan(5)).U32());
    } else if (window[0] == kComments && tags.rate != 0) {
      ReadComments(reader, tags);
    }
  }
}

}  // namespace

LoopTags I_ReadLoopTags(std::FILE& file) {
  LoopTags tags;
  TagReader reader(file);
  std::array<uint8_t, 4> signature;
  if (!reader.Read(signature)) return tags;
  if (AsText(signature) == "fLaC") {
    ReadFlac(reader, tags);
  } else if (AsText(signature) == "OggS") {
    ReadOgg(reader, tags);
  }
  return tags;
}

// Without a colon the text is a sample count and the rate plays no part, so "30.5" gives 30. With
// one, each colon multiplies the total by 60: at 44100 Hz, "1:30.5" makes 1, then 1 * 60 + 30 = 90
// seconds, and the fraction adds 22050, giving 3991050.
int64_t I_ParseLoopTime(std::string_view value, int rate) {
  // The copy supplies the terminating zero that atoi and atof need and a string view lacks.
  const std::string text(value);
  if (text.find(':') == std::string::npos) return std::atoi(text.c_str());
  int64_t total = 0, field = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ':') {
      total = total * 60 + field;
      field = 0;
    } else if (c == '.') {
      total = total * 60 + field;
      return total * rate + static_cast<int64_t>(std::atof(text.c_str() + i) * rate);
    } else if (c >= '0' && c <= '9') {
      field = field * 10 + (c - '0');
    }
  }
  return (total * 60 + field) * rate;
}

}  // namespace tw
