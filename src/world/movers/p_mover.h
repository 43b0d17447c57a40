// What all movers share: they own a sector, and move its floor or ceiling a step at a time.
#pragma once

#include "engine/util/m_function_ref.h"
#include "world/movers/p_mover_rules.h"

namespace tw {

struct Mover : Thinker {
  using Thinker::Thinker;

  // Using a door reads and writes "the direction" of whatever mover owns the sector, which for the
  // others is the field that lay in the same place. Maps and demos depend on it. Null when the
  // mover is immune.
  virtual int32_t* DirectionAlias() { return nullptr; }

  void PlaySound(SoundId sound) const;
  // The same, but only when the level time is a multiple of `tics`.
  void RepeatSound(SoundId sound, int32_t tics = 8) const;

  // Frees the sector and stops thinking.
  void Finish();

  Sector* sector = nullptr;
};

// Starts a mover and makes it the sector's, whether or not the sector had one.
template <typename T>
T& P_NewMover(Sector& sector) {
  T& mover = P_NewThinker<T>();
  mover.sector = &sector;
  sector.mover = &mover;
  return mover;
}

// A saved game may hold any kind number; an unknown one does nothing special.
template <typename Kind>
const Kind& KindOf(std::span<const Kind> kinds, int32_t number) {
  static constexpr Kind kUnknown{};
  return static_cast<uint32_t>(number) < kinds.size() ? kinds[number] : kUnknown;
}

// Runs `start` on each sector with the tag that has no mover; true when there was one.
bool P_ForIdleTaggedSectors(int32_t tag, FunctionRef<void(Sector&)> start);

enum class Plane { Floor, Ceiling };
enum class PlaneResult { Moved, Blocked, Arrived };

// One step. A plane that something holds up goes back, unless `crush` is exactly 1 and the rules
// say that such a plane presses on.
PlaneResult T_MoveSectorPlane(Sector& sector, Fixed speed, Fixed destination, int32_t crush,
                              Plane plane, int32_t direction);

}  // namespace tw
