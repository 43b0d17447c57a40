/*
 * Brings monsters and items back at the spot kept in their spawn_point. A dead monster checks for
 * itself whether it is due, while a removed item leaves its spot in respawn_queue, from which
 * P_RespawnQueuedItem takes at most one per call.
 */
#include "vell/play/p_respawn.h"

#include "vell/game/s_sound.h"
#include "vell/play/p_move.h"
#include "vell/play/p_spawn.h"
#include "world/p_game.h"
#include "world/p_spawning.h"

namespace tw::vell {
namespace {

ItemQueue respawn_queue;

void SpawnFog(Fixed x, Fixed y, Thing type, Sound sound) {
  S_PlaySound(P_CreateMobj(x, y, kOnFloor, type), sound);
}

void P_RespawnMonster(MapObject& corpse) {
  const MapThing& spot = corpse.spawn_point;
  // A blocked spot leaves the corpse untouched, so a later check can try again.
  if (!P_PositionCheck(corpse, Units(spot.x), Units(spot.y))) return;
  SpawnFog(corpse.x, corpse.y, Thing::TeleportFog, Sound::Teleport);
  SpawnFog(Units(spot.x), Units(spot.y), Thing::TeleportFog, Sound::Teleport);

  MapObject& monster = P_CreateAtSpot(spot, corpse.type);
  if (P_IsAmbushSpot(spot)) monster.flags.Set(Flag::Ambush);
  monster.reaction_time = kRespawnedReactionTime;
  // Must come last: spot refers to memory inside the corpse.
  P_DeleteMobj(corpse);
}

}  // namespace

void P_AwaitMonsterRespawn(MapObject& self) {
  if (P_MonsterRespawnIsDue(self)) P_RespawnMonster(self);
}

void P_QueueItemRespawn(const MapObject& item) {
  // A dropped item was not placed by the map, so it has no spot to return to.
  if (!item.flags.Has(Flag::Pickup) || item.flags.Has(Flag::Dropped)) return;
  if (item.type == Thing::Invulnerability || item.type == Thing::Invisibility) return;
  respawn_queue.Add(item.spawn_point);
}

void P_RespawnQueuedItem() {
  const std::optional<MapThing> spot = respawn_queue.TakeDue();
  if (!spot) return;
  SpawnFog(Units(spot->x), Units(spot->y), Thing::ItemFog, Sound::ItemRespawn);
  if (const auto type = P_ThingForEditorNumber(spot->type)) P_CreateAtSpot(*spot, *type);
}

void P_ClearRespawnQueue() { respawn_queue = {}; }

}  // namespace tw::vell
