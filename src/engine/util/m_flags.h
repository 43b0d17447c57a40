// A set of the bits that an `enum class` names.
#pragma once

#include <type_traits>

namespace tw {

// The enumerators are masks:  Flags<Door> flags{Door::Open, Door::Locked};
template <typename Enum>
struct Flags {
  using Bits = std::underlying_type_t<Enum>;
  Bits bits = 0;

  constexpr Flags() = default;
  template <typename... More>
  constexpr Flags(Enum first, More... more)
      : bits((static_cast<Bits>(first) | ... | static_cast<Bits>(Enum{more}))) {}

  static constexpr Flags FromBits(Bits bits) {
    Flags flags;
    flags.bits = bits;
    return flags;
  }

  // True when any of the bits is set.
  constexpr bool Has(Flags any) const { return (bits & any.bits) != 0; }
  constexpr bool HasAll(Flags all) const { return (bits & all.bits) == all.bits; }

  constexpr void Set(Flags other) { bits |= other.bits; }
  constexpr void Set(Flags other, bool on) { on ? Set(other) : Clear(other); }
  constexpr void Clear(Flags other) { bits &= static_cast<Bits>(~other.bits); }
  constexpr void Toggle(Flags other) { bits ^= other.bits; }

  friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.bits | b.bits); }
  friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.bits & b.bits); }
  friend constexpr bool operator==(Flags, Flags) = default;
};

// The number behind an enumerator, for indexing tables and for stored formats.
template <typename Enum>
constexpr auto Number(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

}  // namespace tw
