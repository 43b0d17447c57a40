// The parts of a saved level that the games with tagged maps store alike.
#pragma once

#include "shell/sv_archive.h"
#include "world/movers/p_ceilings.h"
#include "world/movers/p_doors.h"
#include "world/movers/p_floors.h"
#include "world/movers/p_lights.h"
#include "world/movers/p_platforms.h"

namespace tw {

// A thinker's links and function. The result is false for one that was stored as stopped.
bool SV_SyncThinkerHeader(Archive& ar, bool running = true);

// The raw pointers to the next and previous thing of a sector or block. They are never read back.
void SV_SyncSectorLinks(Archive& ar, const Actor& actor);
void SV_SyncBlockLinks(Archive& ar, const Actor& actor);

// The head of a map object's record, as the games with tagged maps store it: the thinker header,
// the place, facing, picture, links, heights, size, momentum and the search stamp. The sprite is
// checked against `sprite_count`.
void SV_SyncActorPlace(Archive& ar, Actor& thing, int sprite_count);

// Position, facing, type and options.
void Sync(Archive& ar, MapThing& spot);

// Each with its header. A loaded mover takes its sector over.
void Sync(Archive& ar, CeilingMover& ceiling);
void Sync(Archive& ar, DoorMover& door);
void Sync(Archive& ar, FloorMover& floor);
void Sync(Archive& ar, PlatformMover& platform);
void Sync(Archive& ar, FlashLight& light);
void Sync(Archive& ar, StrobeLight& light);
void Sync(Archive& ar, GlowLight& light);

// Every sector, then every line with its sides. Heights and offsets lose their fractions.
void SV_SyncGeometry(Archive& ar);

enum class Padding { None, ToFourBytes };

// The movers and lights above, each behind its class byte, and the byte that ends them. Halted
// platforms and flickering lights are left out, as the format has always done, and in a format of
// zeros halted ceilings too.
void SV_SyncSpecials(Archive& ar, Padding padding);

}  // namespace tw
