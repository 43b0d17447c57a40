// An array indexed by an `enum class` whose enumerators count from 0.
#pragma once

#include <array>
#include <cstddef>

namespace tw {

template <typename Enum, typename T, size_t N>
struct EnumArray : std::array<T, N> {
  constexpr T& operator[](Enum key) { return Plain()[static_cast<size_t>(key)]; }
  constexpr const T& operator[](Enum key) const { return Plain()[static_cast<size_t>(key)]; }

  // For keys that come from outside, such as a patch file or a saved game.
  static constexpr bool Contains(Enum key) { return static_cast<size_t>(key) < N; }

  // The same elements, indexed by number.
  constexpr std::array<T, N>& Plain() { return *this; }
  constexpr const std::array<T, N>& Plain() const { return *this; }
};

template <typename Enum, typename T>
struct EnumRow {
  Enum key;
  T value;
};

void RowIsOutOfOrder();  // Never defined: reaching it stops the compilation.

// Builds a table from rows that name their key, which must come in the enumeration's order.
template <typename Enum, typename T, size_t N>
consteval EnumArray<Enum, T, N> TableOf(const EnumRow<Enum, T> (&rows)[N]) {
  EnumArray<Enum, T, N> table{};
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<size_t>(rows[i].key) != i) RowIsOutOfOrder();
    table[rows[i].key] = rows[i].value;
  }
  return table;
}

}  // namespace tw
