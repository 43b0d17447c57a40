// What the movers' own files share.
#pragma once

#include "sarnu/audio/sn_sequences.h"
#include "sarnu/level/movers/p_movers.h"
#include "sarnu/level/scripts/p_scripts.h"

namespace tw::sarnu {

// Argument bytes count eighths of a unit per tic.
constexpr Fixed ArgSpeed(uint8_t arg) { return arg * (kFracUnit / 8); }

inline void StartPlatformSequence(Sector& sector) {
  SN_BeginSequence(&sector.sound_origin, kPlatformSequences + sector.sound_sequence);
}
inline void StartDoorSequence(Sector& sector) {
  SN_BeginSequence(&sector.sound_origin, kDoorSequences + sector.sound_sequence);
}
inline void StopSequence(const Sector& sector) { SN_EndSequence(&sector.sound_origin); }

// Frees the sector before the scripts that wait for its tag hear of it, so that they may start
// another mover there at once.
inline void EndMover(Mover& mover) {
  mover.Finish();
  P_ScriptTagIdle(mover.sector->tag);
}

// The sectors with the tag that have no mover, in order.
template <typename Visitor>
void ForIdleSectorsWithTag(int32_t tag, Visitor&& visit) {
  for (Sector& sector : level.sectors) {
    if (sector.tag == tag && !sector.mover) visit(sector);
  }
}

// Into the first free slot of the active ceilings, when there is one.
void ListCeiling(CeilingMover& ceiling);

}  // namespace tw::sarnu
