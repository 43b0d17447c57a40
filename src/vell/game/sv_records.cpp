/*
 * Writes or reads the body of a saved game: players, geometry, objects, specials and an end mark.
 * The Sync functions serve both directions, with the archive deciding which, so the order and
 * width of their calls are the file format and can't change without breaking existing saves.
 * Pointers aren't restored from the file; the link between a player and its body is rebuilt from a
 * player number stored with the object.
 */
#include "vell/game/sv_records.h"

#include "render/r_colormaps.h"
#include "shell/sv_level.h"
#include "vell/play/p_player.h"
#include "world/p_blockmap.h"

namespace tw::vell {
namespace {

constexpr uint8_t kEndOfObjects = 0;
constexpr uint8_t kObjectClass = 1;
constexpr uint8_t kEndOfFile = 0x1D;

// One more than the last value, as Below32 takes an exclusive limit.
constexpr int kPlayerStates = Number(PlayerState::Reborn) + 1;
constexpr int kDirections = Number(Direction::None) + 1;

void SyncCommand(Archive& ar, TicCommand& command) {
  ar.Byte(command.forward, command.side);
  ar.Int16(command.turn, command.consistency);
  ar.Byte(command.chat_char, command.buttons);
}

void SyncWeapons(Archive& ar, Player& player) {
  ar.Below32(player.ready_weapon, kNumWeapons);
  ar.Int32(player.pending_weapon);
  // NoChange is allowed besides the weapons in the table, so a simple upper limit would not do.
  ar.Require(weapon_info.Contains(player.pending_weapon) ||
             player.pending_weapon == Weapon::NoChange);
  for (bool& owned : player.weapons_owned) ar.Below32(owned, 2);
  ar.Int32(player.ammo, player.max_ammo);
}

void SyncOverlay(Archive& ar, PlayerSprite& overlay) {
  ar.Below32(overlay.state, kNumStates);
  // Shown before the tics and the position are read, so that the saved values are the ones that
  // remain.
  if (ar.loading()) overlay.Show(overlay.state, states[State{overlay.state}]);
  ar.Int32(overlay.tics, overlay.x, overlay.y);
}

void SyncPlayer(Archive& ar, Player& player) {
  ar.Address(player.body);
  ar.Below32(player.player_state, kPlayerStates);
  SyncCommand(ar, player.cmd);
  ar.Int32(player.view_z, player.view_height, player.view_delta, player.bob);
  ar.Int32(player.health, player.armour_points, player.armour_type);
  ar.Int32(player.powers, player.keys, player.backpack, player.frags);
  SyncWeapons(ar, player);
  ar.Int32(player.attack_down, player.use_down, player.cheats, player.refire);
  ar.Int32(player.kill_count, player.item_count, player.secret_count);
  ar.Address(player.message);
  ar.Int32(player.damage_count, player.bonus_count);
  ar.Address(player.attacker);
  ar.Int32(player.extra_light);
  ar.Below32(player.fixed_colormap, R_ColormapCount());
  ar.Int32(player.colormap);
  SyncOverlay(ar, player.overlays[kWeaponOverlay]);
  SyncOverlay(ar, player.overlays[kFlashOverlay]);
  ar.Int32(player.did_secret);
  if (ar.loading()) {
    // The addresses in the file mean nothing in this run. SyncOwner sets the body again when its
    // object is loaded; the attacker and the message stay empty.
    player.body = player.attacker = nullptr;
    player.message = nullptr;
  }
}

void SyncOwner(Archive& ar, MapObject& thing) {
  // 0 means no player, and others are stored one higher than their index: players[2] becomes 3.
  // Hence the limit of kMaxPlayers + 1.
  int number = thing.player ? thing.player->number() + 1 : 0;
  ar.Below32(number, kMaxPlayers + 1);
  if (!ar.loading() || number == 0) return;
  thing.player = &players[number - 1];
  thing.player->body = &thing;
}

// Targets and tracers are not kept: monsters forget whom they were chasing.
void SyncObject(Archive& ar, MapObject& thing) {
  SV_SyncActorPlace(ar, thing, kNumSprites);
  ar.Below32(thing.type, kNumThings);
  ar.Address(true);  // Its row of the thing table.
  ar.Int32(thing.tics);
  ar.Below32(thing.state, kNumStates);
  ar.Int32(thing.flags, thing.health);
  ar.Below32(thing.move_dir, kDirections);
  ar.Int32(thing.move_count);
  ar.Address(thing.target);
  ar.Int32(thing.reaction_time, thing.threshold);
  SyncOwner(ar, thing);
  ar.Below32(thing.last_look, kMaxPlayers);
  Sync(ar, thing.spawn_point);
  ar.Address(thing.tracer);
}

void SaveObjects(Archive& ar) {
  for (MapObject& thing : Thinkers<MapObject>()) {
    ar.Tag8(kObjectClass);
    ar.Align();
    SyncObject(ar, thing);
  }
  ar.Tag8(kEndOfObjects);
}

void LoadObjects(Archive& ar) {
  // The freshly set up level has things of its own, which must go before the saved ones are added.
  for (MapObject& thing : Thinkers<MapObject>()) P_DeleteMobj(thing);
  P_ClearThinkers();

  for (uint8_t number = ar.Tag8(); number != kEndOfObjects; number = ar.Tag8()) {
    if (number != kObjectClass) I_Error("Unknown tclass %i in savegame", number);
    ar.Align();
    MapObject& thing = P_NewThinker<MapObject>();
    SyncObject(ar, thing);
    // Linked only once the saved position has been read. The heights are then taken from the
    // sector the thing stands in.
    P_LinkThing(thing);
    thing.floor_z = thing.subsector->sector->floor_height;
    thing.ceiling_z = thing.subsector->sector->ceiling_height;
  }
  for (const Player& player : players) {
    // Each player in the game must have been given a body by some object, or the load is refused.
    ar.Require(player.body || !game.player_in_game[player.number()]);
  }
}

}  // namespace

void SV_SyncLevel(Archive& ar) {
  for (Player& player : players) {
    // Absent players take no space in the file, so player_in_game must already hold the saved
    // game's values when loading.
    if (!game.player_in_game[player.number()]) continue;
    ar.Align();
    SyncPlayer(ar, player);
  }
  // Ahead of the objects, because LoadObjects copies floor and ceiling heights out of the sectors.
  SV_SyncGeometry(ar);
  ar.loading() ? LoadObjects(ar) : SaveObjects(ar);
  SV_SyncSpecials(ar, Padding::ToFourBytes);
  ar.Require(ar.Tag8(kEndOfFile) == kEndOfFile);
}

}  // namespace tw::vell
