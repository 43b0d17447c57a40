// Small FLAC files for the music tests: 16-bit stereo in uncompressed frames, with comment tags.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/m_bytes.h"

namespace tw::test {

class BitWriter {
 public:
  void Bits(uint64_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      current_ = static_cast<uint8_t>(current_ << 1 | ((value >> i) & 1));
      if (++filled_ == 8) {
        bytes_.push_back(current_);
        current_ = 0;
        filled_ = 0;
      }
    }
  }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  uint8_t current_ = 0;
  int filled_ = 0;
};

inline uint8_t Crc8(const std::vector<uint8_t>& bytes, size_t from) {
  uint8_t crc = 0;
  for (size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit)
      crc = static_cast<uint8_t>(crc & 0x80 ? crc << 1 ^ 0x07 : crc << 1);
  }
  return crc;
}

inline uint16_t Crc16(const std::vector<uint8_t>& bytes, size_t from) {
  uint16_t crc = 0;
  for (size_t i = from; i < bytes.size(); ++i) {
    crc ^= static_cast<uint16_t>(bytes[i] << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<uint16_t>(crc & 0x8000 ? crc << 1 ^ 0x8005 : crc << 1);
    }
  }
  return crc;
}

// Left and right get the same samples.
inline std::vector<uint8_t> FlacFile(const std::vector<int16_t>& samples, int rate,
                                     const std::vector<std::string>& comments) {
  constexpr int kBlock = 4096;
  BitWriter out;
  for (const char c : std::string("fLaC")) out.Bits(static_cast<uint8_t>(c), 8);
  // Stream information.
  out.Bits(0, 1);
  out.Bits(0, 7);
  out.Bits(34, 24);
  out.Bits(kBlock, 16);
  out.Bits(kBlock, 16);
  out.Bits(0, 24);
  out.Bits(0, 24);
  out.Bits(rate, 20);
  out.Bits(2 - 1, 3);
  out.Bits(16 - 1, 5);
  out.Bits(samples.size(), 36);
  for (int i = 0; i < 16; ++i) out.Bits(0, 8);  // No checksum of the audio.
  // Comments, little-endian as in Vorbis.
  ByteWriter tags;
  tags.U32(4);
  tags.Text("test", 4);
  tags.U32(comments.size());
  for (const std::string& comment : comments) {
    tags.U32(comment.size());
    tags.Append(AsBytes(comment));
  }
  out.Bits(1, 1);
  out.Bits(4, 7);
  out.Bits(tags.size(), 24);
  for (const uint8_t byte : tags.bytes()) out.Bits(byte, 8);

  for (size_t first = 0, frame = 0; first < samples.size(); first += kBlock, ++frame) {
    const size_t count = std::min<size_t>(kBlock, samples.size() - first);
    const size_t start = out.bytes().size();
    out.Bits(0xFFF8, 16);  // Sync, fixed block size.
    out.Bits(7, 4);        // Block size follows the header, less one, in 16 bits.
    out.Bits(0, 4);        // Rate as in the stream information.
    out.Bits(1, 4);        // Left and right, independent.
    out.Bits(4, 3);        // 16 bits.
    out.Bits(0, 1);
    if (frame < 0x80) {  // The frame number, coded as UTF-8 codes characters.
      out.Bits(frame, 8);
    } else {
      out.Bits(0xC0 | frame >> 6, 8);
      out.Bits(0x80 | (frame & 0x3F), 8);
    }
    out.Bits(count - 1, 16);
    out.Bits(Crc8(out.bytes(), start), 8);
    for (int channel = 0; channel < 2; ++channel) {
      out.Bits(0x02, 8);  // Verbatim.
      for (size_t i = 0; i < count; ++i) out.Bits(static_cast<uint16_t>(samples[first + i]), 16);
    }
    out.Bits(Crc16(out.bytes(), start), 16);
  }
  return out.bytes();
}

}  // namespace tw::test
