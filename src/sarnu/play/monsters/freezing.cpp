// Frozen deaths: the statue that waits to stand still, and the chunks that it shatters into.
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_monsters.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kStillnessWait = 105;
constexpr Fixed kIceHeadHeight = 48_units;

// A chunk at a random point of the frozen body, flying outward from where it was in the body.
MapObject& SpawnChunk(MapObject& self) {
  // A draw of 0 is the feet and 255 the full height. The product is widened to 64 bits because 255
  // times the height of a tall statue doesn't fit in 32.
  const Fixed z = self.z + static_cast<Fixed>(int64_t{P_GameRandom()} * self.height / 255);
  const Fixed y = self.y + ((RandomOffset(0) * self.radius) >> 7);
  const Fixed x = self.x + ((RandomOffset(0) * self.radius) >> 7);
  MapObject& chunk = P_CreateMobj(x, y, z, Thing::IceChunk);
  // One of three looks, which must be consecutive states.
  P_ChangeMobjState(chunk, chunk.info().spawn_state + P_GameRandom() % 3);
  return chunk;
}

void Scatter(MapObject& chunk, const MapObject& self) {
  // Speed grows with height in the body: a chunk from the top rises at 4 units a tic, one from the
  // middle at 2, one from the feet at 0.
  chunk.vz = M_FixedDivide(chunk.z - self.z, self.height) << 2;
  chunk.vx = P_RandomSpread() << 9;
  chunk.vy = P_RandomSpread() << 9;
}

}  // namespace

// Turns the dying body into a solid statue that can be pushed and shot. It stands for 75 to 585
// tics.
void A_Freeze(MapObject& self) {
  const int32_t first = P_GameRandom();
  const int32_t second = P_GameRandom();
  self.tics = 75 + first + second;
  self.flags.Set(Flag::Solid);
  self.flags.Set(Flag::Shootable);
  self.flags.Set(Flag::Bloodless);
  self.flags2.Set(Flag2::Pushable);
  self.flags2.Set(Flag2::Slides);
  self.flags2.Set(Flag2::MovesOverThings);
  self.flags2.Set(Flag2::StompsOnTeleport);
  // Four times the height it had on entry. SpawnChunk and Scatter later measure by this height,
  // which is why A_IceGuyShatter raises it too.
  self.height <<= 2;
  P_Sound(self, Sound::FreezeDeath);

  if (Player* player = self.player) {
    // Clears the counters behind the screen tints, then refreshes the palette if this player is
    // the one on screen.
    player->damage_count = 0;
    player->poison_count = 0;
    player->bonus_count = 0;
    if (player->is_console()) play_host.update_palette();
  } else if (self.flags.Has(Flag::CountsAsKill) && self.special != 0) {
    // A frozen monster sets off its own special here, with itself as activator.
    P_RunLineSpecial(Special{self.special}, self.args, {.activator = &self});
  }
}

// Any movement at all puts the shattering off by another 105 tics, so a statue that is pushed or
// sliding stays whole.
void A_ShatterWhenStill(MapObject& self) {
  if (self.vx != 0 || self.vy != 0 || self.vz != 0) {
    self.tics = kStillnessWait;
    return;
  }
  P_ShatterIce(self);
}

void A_IceGuyShatter(MapObject& self) {
  P_Stop(self);
  self.height <<= 2;
  P_ShatterIce(self);
}

void P_ShatterIce(MapObject& self) {
  P_Sound(self, Sound::FreezeShatter);
  for (int round = 0; round < 2; ++round) {
    // 13 to 28 chunks a round, so 26 to 56 in all.
    const int chunks = (P_GameRandom() & 15) + 13;
    for (int i = 0; i < chunks; ++i) {
      MapObject& chunk = SpawnChunk(self);
      Scatter(chunk, self);
      P_IceChunkDelay(chunk);
    }
  }
  if (Player* player = self.player) {
    // The player goes on in the head, much as in A_DropPlayerHead, with the same health and angle
    // and a level view.
    MapObject& head = P_CreateMobj(Above(self, kIceHeadHeight), Thing::IceChunk);
    P_ChangeMobjState(head, State::IceHead);
    Scatter(head, self);
    head.flags2.Set(Flag2::IceDamage);
    head.flags2.Clear(Flag2::FeetClip);
    head.player = player;
    head.health = self.health;
    head.angle = self.angle;
    player->body = &head;
    player->look_dir = 0;
  }
  // Taken off the list so that lookups by number no longer find it. The body itself isn't deleted
  // here, only retired and hidden.
  P_UnlistMobjTID(self);
  P_ChangeMobjState(self, State::Retired);
  self.flags2.Set(Flag2::NotDrawn);
}

// 70 to 133 tics; lava cuts that to a quarter, 17 to 33, and ice doubles it to 140 to 266.
void P_IceChunkDelay(MapObject& chunk) {
  chunk.tics = 70 + (P_GameRandom() & 63);
  switch (P_TerrainUnderMobj(chunk)) {
    case Terrain::Lava:
      chunk.tics >>= 2;
      break;
    case Terrain::Ice:
      chunk.tics <<= 1;
      break;
    default:
      break;
  }
}

}  // namespace tw::sarnu
