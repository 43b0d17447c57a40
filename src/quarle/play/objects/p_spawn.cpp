// Bringing a map's things into the level, players into their bodies, and taken items back.
#include "quarle/play/p_spawn.h"

#include "engine/system/i_system.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/objects/p_respawn.h"
#include "quarle/play/p_host.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_game.h"
#include "world/p_spawning.h"
#include "world/p_view.h"

namespace tw::quarle {
namespace {

// The map things that mark where a player arrives from another map, and those for an editor only.
constexpr int16_t kFirstArrivalSpot = 118;
constexpr int16_t kFirstEditorMarker = 9001;
// Inclusive: P_LoadThings passes over 9010 too.
constexpr int16_t kLastEditorMarker = 9010;

constexpr int32_t kDeathmatchAccuracy = 50;
constexpr uint32_t kEveryQuest = 0x7FFFFFFF;
// On this map the relic comes to every new body.
constexpr int32_t kRelicMap = 10;

// Filled by P_QueueItemRespawn as items are removed and drained by P_RespawnItems. It outlives a
// map, so P_LoadThings empties it to keep one map's items from appearing in the next.
ItemQueue item_respawns;

bool IsPlayerStart(const MapThing& spot) { return spot.type >= 1 && spot.type <= kMaxPlayers; }

bool IsArrivalSpot(const MapThing& spot) {
  return spot.type >= kFirstArrivalSpot &&
         spot.type < kFirstArrivalSpot + static_cast<int16_t>(arrival_spots.size());
}

// An editor number with no matching type ends in an error, even if the thing would have been left
// out of this kind of game.
void SpawnPlacedThing(const MapThing& spot) {
  const std::optional<Thing> type = P_ThingForEditorNumber(spot.type);
  if (!type) I_Error("P_SpawnMapThing: Unknown type %i at (%i, %i)", spot.type, spot.x, spot.y);
  if (!P_TypeIsInThisGame(thing_info[*type].flags)) return;

  MapObject& thing = P_CreateAtSpot(spot, *type);
  // A random part of the first state's time keeps things of one kind from moving in step. Endless
  // states are left alone.
  if (thing.tics > 0) thing.tics = Roll(thing.tics);
  // The total is raised only for things placed by the map. P_RespawnMonster goes through
  // P_CreateAtSpot instead, so a monster that returns does not raise it again.
  if (thing.flags.Has(Flag::CountsAsKill)) ++level.total_kills;
  thing.flags.Set(P_FlagsOfSpot(spot));
}

// A new life starts with clear eyes and hands, and in deathmatch with every key and quest.
void PrepareNewLife(Player& player) {
  player.player_state = PlayerState::Alive;
  player.refire = 0;
  player.message.clear();
  P_ResetView(player);
  P_SetupWeaponSprites(player);
  if (game.map == kRelicMap) player.weapons_owned[Weapon::Relic] = true;
  if (game.deathmatch) {
    player.accuracy = kDeathmatchAccuracy;
    player.quest_flags = kEveryQuest;
    player.keys.fill(true);
  }
  if (play_options.work) player.cheats.Set(Cheat::God);
}

}  // namespace

void P_LoadThings() {
  player_starts = {};
  deathmatch_starts.clear();
  arrival_spots = {};
  for (const MapThing& spot : level.things) {
    if (IsArrivalSpot(spot)) {
      // Arrival spots are kept by their distance from the first: type 120 goes to index 2.
      MapThing& arrival = arrival_spots[spot.type - kFirstArrivalSpot];
      arrival = spot;
      // P_SpawnPlayer accepts only the types of player starts and takes the player's number from
      // them, so the spot is stored as a start for the first player.
      arrival.type = 1;
    } else if (spot.type < kFirstEditorMarker || spot.type > kLastEditorMarker) {
      P_SpawnMapThing(spot);
    }
  }
  P_ClearItemRespawns();
}

void P_SpawnMapThing(const MapThing& spot) {
  // Deathmatch starts are taken out first. A player start is then recorded in every mode, but
  // outside deathmatch it also spawns its player at once.
  if (P_RecordDeathmatchStart(spot, deathmatch_starts)) return;
  if (IsPlayerStart(spot)) {
    player_starts[spot.type - 1] = spot;
    if (!game.deathmatch) P_SpawnPlayer(spot);
  } else if (spot.type > 0 && P_IsSpotInThisGame(spot)) {
    SpawnPlacedThing(spot);
  }
}

void P_SpawnPlayer(const MapThing& start) {
  if (!IsPlayerStart(start)) return;
  const int number = start.type - 1;
  if (!game.player_in_game[number]) return;
  Player& player = players[number];
  // The record is renewed before the body is made, because the body takes its health from the
  // player.
  if (player.player_state == PlayerState::Reborn) G_ResetPlayerRecord(player);

  MapObject& body = P_CreateMobj(Units(start.x), Units(start.y), kOnFloor, Thing::Player);
  // The first player keeps the colour that the type comes with.
  if (number > 0) body.flags.Set(Colour(number));
  body.angle = AngleFromDegrees45(start.angle);
  body.player = &player;
  body.health = player.health;
  player.body = &body;
  PrepareNewLife(player);
  // Any player's spawn switches the kill-all cheat off, not just that of the player at the
  // console.
  cheat_killall = false;
  if (player.is_console()) play_host.console_player_spawned();
}

std::optional<Thing> P_ThingForEditorNumber(int32_t editor_number) {
  return P_FindEditorNumber<Thing>(thing_info, editor_number);
}

MapObject& P_CreateAtSpot(const MapThing& spot, Thing type) {
  const Fixed z = thing_info[type].flags.Has(Flag::HangsFromCeiling) ? kOnCeiling : kOnFloor;
  MapObject& thing = P_CreateMobj(Units(spot.x), Units(spot.y), z, type);
  // Kept for later: P_DeleteMobj queues a taken item by it, and P_RespawnMonster brings a monster
  // back to it.
  thing.spawn_point = spot;
  thing.angle = AngleFromDegrees45(spot.angle);
  return thing;
}

// Each option bit is tested by itself, so they combine: options of 0x28 give both Ambush and
// StandsStill. Bits outside the table are ignored.
ActorFlags P_FlagsOfSpot(const MapThing& spot) {
  constexpr struct {
    int16_t option;
    ActorFlag flag;
  } kOptions[] = {
      {0x20, Flag::Ambush}, {0x8, Flag::StandsStill}, {0x40, Flag::Ally},
      {0x100, Flag::Faded}, {0x200, Flag::Faint},
  };
  ActorFlags flags;
  for (const auto& [option, flag] : kOptions) {
    if (spot.options & option) flags.Set(flag);
  }
  return flags;
}

void P_QueueItemRespawn(const MapThing& spot) {
  item_respawns.Add(spot, play_options.shuffle_items);
}

// Brings back one item at most per call. The entry has left the queue by the time its type is
// looked up, so one without a type is not tried again.
void P_RespawnItems() {
  const std::optional<MapThing> spot = item_respawns.TakeDue();
  if (!spot) return;
  // An item that the map did not place has no row to come back as, and is forgotten.
  const std::optional<Thing> type = P_ThingForEditorNumber(spot->type);
  if (!type) return;
  S_PlaySound(&P_CreateMobj(Units(spot->x), Units(spot->y), kOnFloor, Thing::ItemFog),
              Sound::ItemRespawn);
  // The returning item gets its place and angle from the spot, but not the spot's option flags,
  // which SpawnPlacedThing adds only at map load.
  P_CreateAtSpot(*spot, *type);
}

void P_ClearItemRespawns() { item_respawns = {}; }

}  // namespace tw::quarle
