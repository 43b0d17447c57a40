// The thinkers of a Sarnu level that are not map objects.
#pragma once

#include "engine/util/m_flags.h"
#include "world/p_thinker.h"

namespace tw::sarnu {

// The numbers are stored in saved games.
enum class ThinkerClass : uint8_t {
  Ceiling = 1,
  Door,
  Floor,
  Platform,
  Script,
  Waggle,
  Light,
  PhasedLight,
  Pillar,
  PolyobjTurn,
  PolyobjMove,
  PolyobjDoor,
};

// A base that gives a record its class.
template <ThinkerClass kCode, typename Base = Thinker>
struct Classed : Base {
  static constexpr ThinkerClass kClass = kCode;
  static constexpr ThinkerKind kKind = GameThinkerKind(Number(kCode));
  Classed() : Base(kKind) {}
};

}  // namespace tw::sarnu
