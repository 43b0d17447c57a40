// New lives: where a player comes back, and what it keeps.

#include "engine/system/i_system.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/sv_hub.h"
#include "sarnu/level/p_world.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_spawn.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

constexpr int kDeathmatchTries = 20;
constexpr Fixed kFogDistance = 20_units;
constexpr int32_t kRebornMana = 25;

// What a cooperative player keeps through death.
struct Keepsakes {
  EnumArray<Weapon, bool, kNumWeapons> weapons{};
  uint32_t keys = 0;
  int32_t pieces = 0;
};

Keepsakes Remember(const Player& player) {
  return {.weapons = player.weapon_owned, .keys = player.keys, .pieces = player.pieces};
}

void GiveBack(Player& player, const Keepsakes& kept) {
  player.keys = kept.keys;
  player.pieces = kept.pieces;
  Weapon best = Weapon::First;
  for (int i = 0; i < kNumWeapons; ++i) {
    if (!kept.weapons[Weapon{i}]) continue;
    player.weapon_owned[Weapon{i}] = true;
    best = Weapon{i};
  }
  player.mana[Mana::Blue] = kRebornMana;
  player.mana[Mana::Green] = kRebornMana;
  if (best != Weapon::First) player.pending_weapon = best;
}

// The spot's angle in whole eighths of a turn: 360 counts as 0, and -90 as 270.
Angle FogAngle(const MapThing& spot) {
  return kAngle45 * static_cast<uint32_t>((spot.angle / 45) & 7);
}

}  // namespace

const MapThing& G_PlayerStart(int group, int player) {
  if (group < 0 || group >= kPlayerStartGroups) {
    I_Error("G_PlayerStart: map %d has no start group %d for player %d", game.map, group,
            player + 1);
  }
  return P_PlayerStart(group, player);
}

bool G_IsSpawnSpotFree(Player& player, const MapThing& spot) {
  const Fixed x = spot.x * kFracUnit;
  const Fixed y = spot.y * kFracUnit;
  MapObject& body = *player.body;
  body.flags2.Clear(Flag2::MovesOverThings);
  const bool fits = P_TestPosition(body, x, y);
  body.flags2.Set(Flag2::MovesOverThings);
  if (!fits) return false;

  const Angle angle = FogAngle(spot);
  const Vector2 offset = Polar(angle, kFogDistance);
  MapObject& fog =
      P_CreateMobj(x + offset.x, y + offset.y, SectorAt(x, y).floor_height + kTeleportFogHeight,
                   Thing::TeleportFog);
  if (ConsolePlayer().view_z != kViewZBeforeFirstTic) S_PlaySound(fog, Sound::Teleport);
  return true;
}

void G_SpawnAtDeathmatchSpot(int number) {
  Player& player = players[number];
  const int count = static_cast<int>(deathmatch_starts.size());
  for (int i = 0; i < kDeathmatchTries && count > 0; ++i) {
    const int chosen = P_GameRandom() % count;
    MapThing& start = deathmatch_starts[chosen];
    if (G_IsSpawnSpotFree(player, start)) {
      start.type = static_cast<int16_t>(number + 1);
      P_SpawnPlayer(start);
      return;
    }
  }
  P_SpawnPlayer(G_PlayerStart(0, number));
}

// The search for a free spot needs a body to test with: a stand-in, removed once it is done.
void P_EnterDeathmatch(int number) {
  Player& player = players[number];
  const MapThing& start = G_PlayerStart(0, number);
  MapObject& stand_in =
      P_CreateMobj(start.x * kFracUnit, start.y * kFracUnit, 0, Thing::FighterPlayer);
  player.body = &stand_in;
  G_SpawnAtDeathmatchSpot(number);
  P_DeleteMobj(stand_in);
}

void G_RebornPlayer(int number) {
  if (G_FinishDemo()) return;
  Player& player = players[number];
  if (!game.netgame) {
    // A player who never had a body on this map has no start here, and starting again would find
    // none either.
    if (flow.state == GameState::Level && !player.body) {
      G_PlayerStart(requests.reborn_position, number);
    }
    pending_action = SV_HasRebornSlot() ? PendingAction::LoadReborn : PendingAction::NewGame;
    return;
  }
  if (player.body) player.body->player = nullptr;
  if (game.deathmatch) return G_SpawnAtDeathmatchSpot(number);

  const Keepsakes kept = Remember(player);
  const int group = requests.reborn_position;
  MapThing& own = const_cast<MapThing&>(G_PlayerStart(group, number));
  if (player.body && G_IsSpawnSpotFree(player, own)) {
    P_SpawnPlayer(own);
  } else {
    bool spawned = false;
    // Another player's start is only a choice: one that this map lacks is passed over.
    for (int slot = 0; slot < max_players && player.body && !spawned; ++slot) {
      MapThing& other = player_starts[group][slot];
      if (other.type == 0 || !G_IsSpawnSpotFree(player, other)) continue;
      other.type = static_cast<int16_t>(number + 1);
      P_SpawnPlayer(other);
      other.type = static_cast<int16_t>(slot + 1);
      spawned = true;
    }
    if (!spawned) P_SpawnPlayer(own);
  }
  GiveBack(player, kept);
}

}  // namespace tw::sarnu
