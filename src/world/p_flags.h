// The bits of a thing's flag words that mean the same in every game. A game names the others as
// further constants of the same type:
//
//   namespace Flag {
//   using enum ActorFlag;
//   inline constexpr ActorFlag Ambush{0x20};
//   }
#pragma once

#include <cstdint>

#include "engine/util/m_flags.h"

namespace tw {

enum class ActorFlag : uint32_t {
  Pickup = 0x1,
  Solid = 0x2,
  Shootable = 0x4,
  NoSectorLink = 0x8,  // Never drawn.
  NoBlockLink = 0x10,  // Never collided with.
  JustHurt = 0x40,
  JustAttacked = 0x80,
  HangsFromCeiling = 0x100,
  NoGravity = 0x200,
  StepsOffLedges = 0x400,
  PassesWalls = 0x1000,
  Floats = 0x4000,
  Missile = 0x10000,
  PartlyInvisible = 0x40000,
  Corpse = 0x100000,
  FloatingToHeight = 0x200000,
  CountsAsKill = 0x400000,
  NotInDeathmatch = 0x2000000,
};

// The second word, in the games that have one.
enum class ActorFlag2 : uint32_t {
  LowGravity = 0x1,
  WindPushed = 0x2,
  BouncesOnFloor = 0x4,
  Flies = 0x10,
  FeetClip = 0x20,
  SpawnsAtRandomHeight = 0x40,
  NoTeleport = 0x80,
  Rips = 0x100,
  Pushable = 0x200,
  Slides = 0x400,
  OnThing = 0x800,
  MovesOverThings = 0x1000,
  CannotPush = 0x2000,
  Boss = 0x8000,
  FireDamage = 0x10000,
  NoDamageThrust = 0x20000,
  StompsOnTeleport = 0x40000,
  BobsInAir = 0x80000,
  NotDrawn = 0x100000,
};

using ActorFlags = Flags<ActorFlag>;
using ActorFlags2 = Flags<ActorFlag2>;

}  // namespace tw
