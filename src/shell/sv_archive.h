// A saved game being written or read. One function describes a record for both directions:
//
//   void Sync(Archive& ar, DoorMover& door) {
//     ar.Int32(door.kind);
//     ar.Index32(door.sector, level.sectors);
//     ar.Int32(door.top_height, door.speed, door.direction);
//   }
//
// Reading past the end, or an index outside its table, is fatal at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "engine/util/m_bytes.h"
#include "engine/util/m_fixed.h"

namespace tw {

// What a format keeps where the record held a raw pointer: 1 or 0 as the pointer was set, 0
// throughout, or 1 or 0 only where the reader looks (a thinker's function, a target) and 0 in the
// links that it rebuilds. A format of zeros cannot tell a stopped thinker from a running one.
enum class AddressSlots { Marked, Zero, TestedOnly };

class Archive {
 public:
  // For saving; the result is bytes().
  explicit Archive(AddressSlots slots = AddressSlots::Marked) : slots_(slots) {}
  // For loading. `complaint` is the fatal message for a damaged file.
  explicit Archive(Bytes data, const char* complaint = "Bad savegame",
                   AddressSlots slots = AddressSlots::Marked)
      : reader_(data), complaint_(complaint), loading_(true), slots_(slots) {}

  bool loading() const { return loading_; }
  AddressSlots address_slots() const { return slots_; }
  Bytes bytes() const { return writer_.bytes(); }

  // Integers, bools, enumerations, Flags and arrays of these, cut to the width named. A byte is
  // read without sign, the wider ones with it.
  void Byte(auto&... fields) { (Field(fields, 1), ...); }
  void Int16(auto&... fields) { (Field(fields, 2), ...); }
  void Int32(auto&... fields) { (Field(fields, 4), ...); }

  // Fixed-point numbers without their fractions, in 16 bits.
  void Whole16(auto&... fields) { (Whole(fields), ...); }

  // Three bytes, the highest first.
  void BigInt24(int32_t& field);

  // A number or enumerator that selects one of `count` things.
  void Below16(auto& field, size_t count) { Bounded(field, 2, count); }
  void Below32(auto& field, size_t count) { Bounded(field, 4, count); }

  // A pointer into a table, as its row number.
  template <typename Row>
  void Index32(Row*& row, auto& table) {
    ptrdiff_t index = loading_ ? 0 : row - std::data(table);
    Below32(index, std::size(table));
    row = std::data(table) + index;
  }

  // The same where row 0 stands for no row.
  template <typename Row>
  void OptionalIndex32(Row*& row, auto& table) {
    ptrdiff_t index = loading_ || !row ? 0 : row - std::data(table);
    Below32(index, std::size(table));
    if (loading_) row = index == 0 ? nullptr : std::data(table) + index;
  }

  // Where the format holds a raw pointer: 1 or 0 is written, never an address, or 0 in a format of
  // zeros. Returns whether the stored word is set; a loaded slot of zeros says nothing, and reads
  // as set.
  bool Address(bool is_set) {
    if (slots_ != AddressSlots::Zero) return Exchange(is_set, 4) != 0;
    Exchange(0, 4);
    return true;
  }

  // A raw pointer that the reader never looks at, and rebuilds itself.
  void Link(bool is_set) { Exchange(slots_ == AddressSlots::Marked && is_set, 4); }

  // A tag or count that steers what follows: saves the value given, returns the value stored.
  uint8_t Tag8(uint8_t value = 0) { return static_cast<uint8_t>(Exchange(value, 1)); }
  int32_t Tag32(int32_t value = 0) { return Exchange(value, 4); }

  // A field of fixed width, padded with zeros.
  void Text(std::string& text, size_t width);

  // Zero bytes up to the next multiple of four.
  void Align();

  // Rejects a loaded file that breaks the condition. Never stands in the way of saving.
  void Require(bool condition) const;

 private:
  int32_t Exchange(int32_t value, size_t width);
  void RequireData() const;

  template <typename T>
  void Field(T& field, size_t width) {
    if constexpr (requires { std::begin(field); }) {
      for (auto& element : field) Field(element, width);
    } else if constexpr (requires { field.bits; }) {
      Field(field.bits, width);
    } else {
      const int32_t value = Exchange(static_cast<int32_t>(field), width);
      if (loading_) field = static_cast<T>(value);
    }
  }

  template <typename T>
  void Bounded(T& field, size_t width, size_t count) {
    const int32_t value = Exchange(static_cast<int32_t>(field), width);
    Require(value >= 0 && static_cast<size_t>(value) < count);
    if (loading_) field = static_cast<T>(value);
  }

  void Whole(Fixed& field);

  ByteWriter writer_;
  ByteReader reader_{{}};
  const char* complaint_ = "";
  bool loading_ = false;
  AddressSlots slots_ = AddressSlots::Marked;
};

}  // namespace tw
