/*
 * Sorts the things of a map into deathmatch starts, player starts and ordinary objects, and gives
 * players their bodies. P_LoadThings empties both start tables and then feeds each thing to
 * P_SpawnMapThing. Placed things and respawned ones share P_CreateAtSpot.
 */
#include "vell/play/p_spawn.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "vell/play/p_host.h"
#include "vell/play/p_weapon.h"
#include "world/p_angles.h"
#include "world/p_game.h"
#include "world/p_spawning.h"

namespace tw::vell {
namespace {

// The editor numbers of the monsters that only the commercial game has pictures for.
constexpr int16_t kCommercialOnly[] = {64, 65, 66, 67, 68, 69, 71, 84, 88, 89};

bool IsPlayerStart(const MapThing& spot) { return spot.type >= 1 && spot.type <= kMaxPlayers; }

void SpawnPlacedThing(const MapThing& spot) {
  const std::optional<Thing> type = P_ThingForEditorNumber(spot.type);
  // I_Error does not return, so the type can be used freely below.
  if (!type) I_Error("P_SpawnMapThing: Unknown type %i at (%i, %i)", spot.type, spot.x, spot.y);
  if (!P_TypeIsInThisGame(thing_info[*type].flags)) return;
  if (game.no_monsters && *type == Thing::ChargingSkull) return;
  P_SettlePlacedThing(P_CreateAtSpot(spot, *type), spot);
}

}  // namespace

void P_LoadThings() {
  player_starts = {};
  deathmatch_starts.clear();
  for (const MapThing& spot : level.things) {
    // Everything after such a monster is left out with it. Demos depend on that.
    if (game.mode != GameMode::Commercial && std::ranges::count(kCommercialOnly, spot.type)) break;
    P_SpawnMapThing(spot);
  }
}

void P_SpawnMapThing(const MapThing& spot) {
  if (P_RecordDeathmatchStart(spot, deathmatch_starts)) return;
  if (IsPlayerStart(spot)) {
    // Start 1 fills entry 0. In deathmatch the start is only recorded here, and bodies are handed
    // out once all things are read.
    player_starts[spot.type - 1] = spot;
    if (!game.deathmatch) P_SpawnPlayer(spot);
  } else if (spot.type > 0 && P_IsSpotInThisGame(spot)) {
    SpawnPlacedThing(spot);
  }
}

void P_SpawnPlayer(const MapThing& start) {
  const int number = start.type - 1;
  // The range test has to stand first: a start of type 0 gives number -1, which must not reach the
  // array.
  if (!IsPlayerStart(start) || !game.player_in_game[number]) return;
  Player& player = players[number];
  // Must precede the new body, since rebirth overwrites the whole Player, its body reference
  // included.
  if (player.player_state == PlayerState::Reborn) G_PlayerReborn(player);

  MapObject& body = P_CreateMobj(Units(start.x), Units(start.y), kOnFloor, Thing::Player);
  P_EnterNewBody(player, body, start, number);
  // Needs the body and the ready weapon in place, as raising a chainsaw plays a sound from the
  // body.
  P_SetupWeaponSprites(player);
  if (game.deathmatch) player.keys.fill(true);
  if (player.is_console()) play_host.console_player_spawned();
}

std::optional<Thing> P_ThingForEditorNumber(int32_t editor_number) {
  return P_FindEditorNumber<Thing>(thing_info, editor_number);
}

MapObject& P_CreateAtSpot(const MapThing& spot, Thing type) {
  const Fixed z = thing_info[type].flags.Has(Flag::HangsFromCeiling) ? kOnCeiling : kOnFloor;
  MapObject& thing = P_CreateMobj(Units(spot.x), Units(spot.y), z, type);
  thing.spawn_point = spot;
  thing.angle = AngleFromDegrees45(spot.angle);
  return thing;
}

}  // namespace tw::vell
