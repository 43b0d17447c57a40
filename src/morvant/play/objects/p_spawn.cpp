/*
 * Turns the things placed in a map into player bodies, objects, ambient sequences and recorded
 * spots, and decides where the mace lies. P_LoadThings hands each spot to P_SpawnMapThing, which
 * sorts it by its type number; what has no special number goes on to the thing table in
 * SpawnPlacedThing. Mace spots are only collected on that walk, so P_ClearMaceSpots belongs before
 * it and P_PlaceMace after it, or spots from an earlier level would still count.
 */
#include "morvant/play/objects/p_spawn.h"

#include <algorithm>
#include <cstdio>

#include "engine/system/i_system.h"
#include "morvant/play/p_ambient.h"
#include "morvant/play/p_enemy.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_pspr.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_spawning.h"
#include "world/p_view.h"

namespace tw::morvant {
namespace {

constexpr int16_t kFirstAmbientSpot = 1200;
constexpr int16_t kLastAmbientSpot = 1299;
constexpr int16_t kBossSpot = 56;

// What only the registered data has pictures for.
bool NotInShareware(Thing type) {
  using enum Thing;
  constexpr Thing kRegisteredOnly[] = {
      EnchantedShield, MenderUrn,   BlinkDevice,  RunestaffPickup, FurnacePickup, MaceSpheres,
      MaceSpherePile,  LesserRunes, GreaterRunes, FlameOrb,        InfernoOrb,
  };
  return std::ranges::count(kRegisteredOnly, type) > 0;
}

bool IsPlayerStart(const MapThing& spot) { return spot.type >= 1 && spot.type <= kMaxPlayers; }

struct MaceSpot {
  int16_t x;
  int16_t y;
};

// Only the first `count` entries are valid; later ones may be left over from another level.
struct {
  std::array<MaceSpot, kMaxMaceSpots> spots;
  int count = 0;
} mace;

// Needs at least one spot, as the remainder by zero is undefined; both callers return early when
// there is none. With 3 spots, a draw of 200 picks index 2.
const MaceSpot& RandomMaceSpot() { return mace.spots[P_GameRandom() % mace.count]; }

void AddAmbientSpot(const MapThing& spot) {
  const int32_t sequence = spot.type - kFirstAmbientSpot;
  // Type 1203 asks for sequence 3. Types 1210 to 1299 have no sequence and get a warning here,
  // because P_AddAmbientSequence would treat them as fatal.
  if (sequence < kNumAmbientSequences) {
    P_AddAmbientSequence(sequence);
  } else {
    std::fprintf(stderr, "Warning: no ambient sound sequence %i at (%i, %i)\n", sequence, spot.x,
                 spot.y);
  }
}

Fixed PlacedHeight(ActorFlags flags, ActorFlags2 flags2) {
  // Hanging from the ceiling takes precedence over a random height.
  if (flags.Has(Flag::HangsFromCeiling)) return kOnCeiling;
  return flags2.Has(Flag2::SpawnsAtRandomHeight) ? kAtRandomHeight : kOnFloor;
}

void SpawnPlacedThing(const MapThing& spot) {
  const std::optional<Thing> type = P_FindEditorNumber<Thing>(thing_info, spot.type);
  if (!type) I_Error("P_SpawnMapThing: Unknown type %i at (%i, %i)", spot.type, spot.x, spot.y);
  const ThingInfo& info = thing_info[*type];
  if (!P_TypeIsInThisGame(info.flags)) return;
  const bool shareware = game.mode == GameMode::Shareware;
  if (shareware && NotInShareware(*type)) return;
  // The mace lies at one of the spots that the map offers for it, chosen when the level starts.
  if (*type == Thing::MacePickup) {
    // No object is made yet, and in shareware the spot is dropped altogether.
    if (!shareware) P_AddMaceSpot(spot);
    return;
  }

  MapObject& thing =
      P_CreateMobj(Units(spot.x), Units(spot.y), PlacedHeight(info.flags, info.flags2), *type);
  // A random starting phase for MoveVertically, so that neighbouring things do not bob in step.
  if (thing.flags2.Has(Flag2::BobsInAir)) thing.health = P_GameRandom();
  P_SettlePlacedThing(thing, spot);
  // P_RespawnMonster reads this spot to find where, and facing which way, the monster comes back.
  if (thing.flags.Has(Flag::CountsAsKill)) thing.spawn_point = spot;
  thing.angle = AngleFromDegrees45(spot.angle);
}

}  // namespace

void P_LoadThings() {
  player_starts = {};
  deathmatch_starts.clear();
  for (const MapThing& spot : level.things) P_SpawnMapThing(spot);
}

void P_SpawnMapThing(const MapThing& spot) {
  // Starts, ambient spots and the boss spot are dealt with before P_IsSpotInThisGame is asked, so
  // that filter applies only to ordinary things.
  if (P_RecordDeathmatchStart(spot, deathmatch_starts)) return;
  if (spot.type <= 0) return;
  if (IsPlayerStart(spot)) {
    // The start is recorded in deathmatch too, though no body is spawned from it here.
    player_starts[spot.type - 1] = spot;
    if (!game.deathmatch) P_SpawnPlayer(spot);
  } else if (spot.type >= kFirstAmbientSpot && spot.type <= kLastAmbientSpot) {
    AddAmbientSpot(spot);
  } else if (spot.type == kBossSpot) {
    P_RecordBossSpot(Units(spot.x), Units(spot.y), AngleFromDegrees45(spot.angle));
  } else if (P_IsSpotInThisGame(spot)) {
    SpawnPlacedThing(spot);
  }
}

void P_SpawnPlayer(const MapThing& start) {
  const int number = start.type - 1;
  // The start is checked first, which keeps the index into player_in_game within range.
  if (!IsPlayerStart(start) || !game.player_in_game[number]) return;
  Player& player = players[number];
  if (player.player_state == PlayerState::Reborn) G_PlayerReborn(player);

  MapObject& body = P_CreateMobj(Units(start.x), Units(start.y), kOnFloor, Thing::Player);
  P_EnterNewBody(player, body, start, number);
  player.morph_tics = 0;
  player.rain1 = nullptr;
  player.rain2 = nullptr;
  // The overlays are emptied before P_RaisePendingWeapon, and the weapon in hand is made the
  // pending one so that it is the one raised.
  for (PlayerSprite& overlay : player.overlays) overlay.state = Number(State::Null);
  player.pending_weapon = player.ready_weapon;
  P_RaisePendingWeapon(player);
  if (game.deathmatch) player.keys.fill(1);
  if (player.is_console()) play_host.redraw_status_bar();
}

void P_ClearMaceSpots() { mace.count = 0; }

void P_AddMaceSpot(const MapThing& spot) {
  // The array holds 8 spots, and a ninth stops the game instead of writing past its end.
  if (mace.count == kMaxMaceSpots) I_Error("Too many mace spots.");
  mace.spots[mace.count++] = {spot.x, spot.y};
}

void P_PlaceMace() {
  if (mace.count == 0) return;
  // Outside deathmatch it is missing from one level start in four.
  if (!game.deathmatch && P_GameRandom() < 64) return;
  const MaceSpot& spot = RandomMaceSpot();
  P_CreateMobj(Units(spot.x), Units(spot.y), kOnFloor, Thing::MacePickup);
}

void P_MoveMaceToSpot(MapObject& mace_pickup) {
  if (mace.count == 0) return;
  // Unlinking has to come before the coordinates change and linking after it, as the links depend
  // on the position. The new spot may be the old one again.
  P_UnlinkThing(mace_pickup);
  const MaceSpot& spot = RandomMaceSpot();
  mace_pickup.x = Units(spot.x);
  mace_pickup.y = Units(spot.y);
  const Sector& sector = SectorAt(mace_pickup.x, mace_pickup.y);
  mace_pickup.z = mace_pickup.floor_z = sector.floor_height;
  mace_pickup.ceiling_z = sector.ceiling_height;
  P_LinkThing(mace_pickup);
}

}  // namespace tw::morvant
