// How a player's body ends: a skull that pops off, ashes, and the queue of corpses left lying.
#include <array>

#include "morvant/play/monsters/monster.h"
#include "morvant/play/p_player.h"

namespace tw::morvant {
namespace {

constexpr size_t kCorpseQueueSize = 32;
// The player's use key, pressed while waiting to be reborn, marks the body so.
constexpr int32_t kRebornPressed = 666;

struct CorpseQueue {
  std::array<Ref<MapObject>, kCorpseQueueSize> bodies;
  size_t added = 0;
} corpses;

}  // namespace

void P_ClearCorpseQueue() { corpses = {}; }

void A_KeepPlayerCorpse(MapObject& self) {
  Ref<MapObject>& slot = corpses.bodies[corpses.added % kCorpseQueueSize];
  if (corpses.added >= kCorpseQueueSize && slot) P_DeleteMobj(*slot);
  slot = &self;
  ++corpses.added;
}

void A_SkullDetach(MapObject& self) {
  self.flags.Clear(Flag::Solid);
  MapObject& skull = P_CreateMobj(self.x, self.y, self.z + 48_units, Thing::Skull);
  P_Scatter(skull, 9);
  skull.vz = 2_units + (P_GameRandom() << 6);
  Player* player = self.player;
  if (!player) return;
  self.player = nullptr;
  skull.player = player;
  skull.health = self.health;
  skull.angle = self.angle;
  player->body = &skull;
  player->look_dir = 0;
  player->damage_count = 32;
}

void A_SkullFloorCheck(MapObject& self) {
  if (self.z <= self.floor_z) P_ChangeMobjState(self, State::SkullOnFloor);
}

void A_SkullWaitReborn(MapObject& self) {
  if (self.special2.value == kRebornPressed) P_ChangeMobjState(self, State::SkullLeft);
}

void A_BurnWaitReborn(MapObject& self) {
  if (self.special2.value == kRebornPressed) P_ChangeMobjState(self, State::PlayerAshesLeft);
}

void A_FlameSound(MapObject& self) { P_Sound(self, Sound::LichAttack1); }

}  // namespace tw::morvant
