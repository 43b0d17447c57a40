// The one way in for outside bytes, and the one way out. Numbers are little-endian unless the
// name says otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

using Bytes = std::span<const uint8_t>;

inline Bytes AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A read past the end yields zeros or nothing and marks the reader as failed for good, so a caller
// may read a whole record and test ok() once.
class ByteReader {
 public:
  explicit ByteReader(Bytes data) : data_(data) {}

  bool ok() const { return ok_; }
  size_t position() const { return position_; }
  size_t remaining() const { return data_.size() - position_; }
  bool at_end() const { return remaining() == 0; }

  uint8_t U8() { return static_cast<uint8_t>(Little(1)); }
  uint16_t U16() { return static_cast<uint16_t>(Little(2)); }
  uint32_t U32() { return Little(4); }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  uint16_t BigU16() { return static_cast<uint16_t>(Big(2)); }
  uint32_t BigU32() { return Big(4); }

  Bytes Take(size_t count) {
    if (count > remaining()) {
      Fail();
      return {};
    }
    position_ += count;
    return data_.subspan(position_ - count, count);
  }

  // The text in a field of fixed width, up to its first zero byte.
  std::string_view Text(size_t width) {
    const std::string_view field = AsText(Take(width));
    return field.substr(0, field.find('\0'));
  }

  void Skip(size_t count) { Take(count); }

  void Seek(size_t position) {
    if (position > data_.size()) return Fail();
    position_ = position;
  }

 private:
  void Fail() {
    ok_ = false;
    position_ = data_.size();
  }

  uint32_t Little(size_t size) {
    const Bytes bytes = Take(size);
    uint32_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint32_t{bytes[i]} << (8 * i);
    return value;
  }

  uint32_t Big(size_t size) {
    uint32_t value = 0;
    for (const uint8_t byte : Take(size)) value = value << 8 | byte;
    return value;
  }

  Bytes data_;
  size_t position_ = 0;
  bool ok_ = true;
};

// Appends to a growing buffer. Each number is cut to the width named, signed or not.
class ByteWriter {
 public:
  size_t size() const { return data_.size(); }
  Bytes bytes() const { return data_; }
  std::vector<uint8_t> Release() { return std::move(data_); }

  void U8(uint32_t value) { data_.push_back(static_cast<uint8_t>(value)); }
  void U16(uint32_t value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(uint32_t value) {
    U16(value);
    U16(value >> 16);
  }
  void BigU16(uint32_t value) {
    U8(value >> 8);
    U8(value);
  }
  void BigU32(uint32_t value) {
    BigU16(value >> 16);
    BigU16(value);
  }

  void Append(Bytes bytes) {
    for (const uint8_t byte : bytes) data_.push_back(byte);
  }
  void Zeros(size_t count) { data_.resize(data_.size() + count); }

  // A field of fixed width: the text is cut to fit or padded with zeros.
  void Text(std::string_view text, size_t width) {
    text = text.substr(0, width);
    Append(AsBytes(text));
    Zeros(width - text.size());
  }

  // Fills in a number that was not known when its place was written.
  void PatchU32(size_t position, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) data_.at(position + i) = static_cast<uint8_t>(value >> (8 * i));
  }

 private:
  std::vector<uint8_t> data_;
};

}  // namespace tw
