#include "vell/play/p_spawn.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "vell/play/p_host.h"
#include "vell/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_spots.h"

namespace tw::vell {
namespace {

// The editor numbers of the monsters that only the commercial game has pictures for.
constexpr int16_t kCommercialOnly[] = {64, 65, 66, 67, 68, 69, 71, 84, 88, 89};

constexpr int kAmbushOption = 8;

bool IsInThisGame(Thing type) {
  const ActorFlags flags = thing_info[type].flags;
  if (game.deathmatch && flags.Has(Flag::NotInDeathmatch)) return false;
  return !(game.no_monsters && (type == Thing::ChargingSkull || flags.Has(Flag::CountsAsKill)));
}

bool IsPlayerStart(const MapThing& spot) { return spot.type >= 1 && spot.type <= kMaxPlayers; }

void SpawnPlacedThing(const MapThing& spot) {
  const std::optional<Thing> type = P_ThingForEditorNumber(spot.type);
  if (!type) I_Error("P_SpawnMapThing: Unknown type %i at (%i, %i)", spot.type, spot.x, spot.y);
  if (!IsInThisGame(*type)) return;

  MapObject& thing = P_CreateAtSpot(spot, *type);
  if (thing.tics > 0) thing.tics = Roll(thing.tics);
  if (thing.flags.Has(Flag::CountsAsKill)) ++level.total_kills;
  if (thing.flags.Has(Flag::CountsAsItem)) ++level.total_items;
  if (P_IsAmbushSpot(spot)) thing.flags.Set(Flag::Ambush);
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
  if (spot.type == kDeathmatchStart) {
    if (deathmatch_starts.size() < kMaxDeathmatchStarts) deathmatch_starts.push_back(spot);
  } else if (IsPlayerStart(spot)) {
    player_starts[spot.type - 1] = spot;
    if (!game.deathmatch) P_SpawnPlayer(spot);
  } else if (spot.type > 0 && P_IsSpotInThisGame(spot)) {
    SpawnPlacedThing(spot);
  }
}

void P_SpawnPlayer(const MapThing& start) {
  const int number = start.type - 1;
  if (!IsPlayerStart(start) || !game.player_in_game[number]) return;
  Player& player = players[number];
  if (player.player_state == PlayerState::Reborn) G_PlayerReborn(player);

  MapObject& body = P_CreateMobj(Units(start.x), Units(start.y), kOnFloor, Thing::Player);
  body.flags.Set(ActorFlags::FromBits(number << kTranslationShift));
  body.angle = AngleFromDegrees45(start.angle);
  body.player = &player;
  body.health = player.health;

  player.body = &body;
  player.player_state = PlayerState::Alive;
  player.refire = 0;
  player.message = nullptr;
  player.damage_count = 0;
  player.bonus_count = 0;
  player.extra_light = 0;
  player.fixed_colormap = 0;
  player.view_height = kViewHeight;
  P_SetupWeaponSprites(player);
  if (game.deathmatch) player.keys.fill(true);
  if (player.is_console()) play_host.console_player_spawned();
}

std::optional<Thing> P_ThingForEditorNumber(int32_t editor_number) {
  const auto row = std::ranges::find(thing_info, editor_number, &ThingInfo::editor_number);
  if (row == thing_info.end()) return std::nullopt;
  return static_cast<Thing>(row - thing_info.begin());
}

MapObject& P_CreateAtSpot(const MapThing& spot, Thing type) {
  const Fixed z = thing_info[type].flags.Has(Flag::HangsFromCeiling) ? kOnCeiling : kOnFloor;
  MapObject& thing = P_CreateMobj(Units(spot.x), Units(spot.y), z, type);
  thing.spawn_point = spot;
  thing.angle = AngleFromDegrees45(spot.angle);
  return thing;
}

bool P_IsAmbushSpot(const MapThing& spot) { return spot.options & kAmbushOption; }

}  // namespace tw::vell
