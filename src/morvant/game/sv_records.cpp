/*
 * Saves and loads the players and the level with the same functions: they hand fields to the
 * archive in a fixed order, and ar.loading() marks the steps that belong to loading alone. The
 * order of the calls is the layout of the file, so moving one changes the format. Players come
 * first and are loaded without a body; the things follow, and each thing that belongs to a player
 * claims him through SyncOwner. Values used as an index or a table row are checked as they are
 * read, so a damaged file is refused before they are used.
 */
#include "morvant/game/sv_records.h"

#include "engine/system/i_system.h"
#include "morvant/data/sprites.h"
#include "morvant/play/p_player.h"
#include "shell/sv_level.h"
#include "world/p_blockmap.h"

namespace tw::morvant {
namespace {

// The byte before each thing: kObjectClass announces another one, kEndOfObjects closes the list.
constexpr uint8_t kEndOfObjects = 0;
constexpr uint8_t kObjectClass = 1;
constexpr uint8_t kEndOfFile = 0x1D;

// One past the last value, because Below32 takes an exclusive limit.
constexpr int kPlayerStates = Number(PlayerState::Reborn) + 1;
constexpr int kDirections = Number(Direction::None) + 1;

// The rows of a furnace missile that the format's table did not have; they are stored as the row
// before them. The type that the same table lacked is stored as the one before it.
constexpr int32_t kFirstMissingState = 495;
constexpr int32_t kLastMissingState = 497;
// 497 - 495 + 1 = 3 rows.
constexpr int32_t kMissingStates = kLastMissingState - kFirstMissingState + 1;
constexpr int32_t kMissingType = Number(Thing::RetiredFurnaceMissile);
// Ties the fixed numbers to the tables: a row added before these would shift the stored numbering,
// and stops the build here instead.
static_assert(Number(State::RetiredFurnaceMissile) == kFirstMissingState && kMissingType == 87);

// Things whose specials hold references: those are stored as 0 and come back empty.
bool Special1IsReference(Thing type) {
  switch (type) {
    case Thing::DeathBall:
    case Thing::PoweredRunestaffMissile:
    case Thing::FurnaceMissile:
    case Thing::MummySkull:
    case Thing::Whirlwind:
      return true;
    default:
      return false;
  }
}

// Goes with Special1IsReference: a new thing that keeps a pointer in a special must be listed in
// one of them, or the pointer's bits are written out and come back as an address.
bool Special2IsReference(Thing type) { return type == Thing::Pod; }

// Specials that hold a number of a table: each is checked as it is read.
bool IsRainOfAPlayer(Thing type) {
  // Relies on the order of Thing: the range takes in whatever is declared between these two.
  return type >= Thing::PoweredRunestaffMissile && type <= Thing::RainDrop4;
}

// Saving converts a local copy, so the state in play keeps its own number. Loading checks the
// stored number against that of the last state before converting it.
void SyncState(Archive& ar, State& state) {
  int32_t stored = SV_StoredState(state);
  ar.Int32(stored);
  if (!ar.loading()) return;
  ar.Require(stored >= 0 && stored <= SV_StoredState(State{kNumStates - 1}));
  state = SV_LoadedState(stored);
}

void SyncCommand(Archive& ar, TicCommand& command) {
  ar.Byte(command.forward, command.side);
  int32_t consistency = command.consistency;
  ar.Int16(command.turn, consistency);
  command.consistency = static_cast<uint8_t>(consistency);
  ar.Byte(command.chat_char, command.buttons, command.look_fly, command.artifact);
}

void SyncInventory(Archive& ar, Player& player) {
  for (InventorySlot& slot : player.inventory) {
    ar.Below32(slot.artifact, kNumArtifacts);
    ar.Int32(slot.count);
  }
  ar.Below32(player.ready_artifact, kNumArtifacts);
  ar.Int32(player.artifact_count);
  // The limit is one more than the slots, as a full inventory is valid.
  ar.Below32(player.slot_count, kInventorySlots + 1);
}

void SyncWeapons(Archive& ar, Player& player) {
  ar.Below32(player.ready_weapon, kNumWeapons);
  // Cannot go through Below32, since NoChange is valid here without being a row of weapon_info.
  ar.Int32(player.pending_weapon);
  ar.Require(weapon_info.Contains(player.pending_weapon) ||
             player.pending_weapon == Weapon::NoChange);
  for (bool& owned : player.weapons_owned) ar.Below32(owned, 2);
  ar.Int32(player.ammo, player.max_ammo);
}

void SyncOverlay(Archive& ar, PlayerSprite& overlay) {
  State state{overlay.state};
  SyncState(ar, state);
  // Show comes before the tics and offsets are read, so the stored values replace whatever it
  // sets. State::Null is not shown and leaves the overlay at 0.
  if (ar.loading()) {
    overlay.state = 0;
    if (state != State::Null) overlay.Show(state, states[state]);
  }
  ar.Int32(overlay.tics, overlay.x, overlay.y);
}

void SyncPlayer(Archive& ar, Player& player) {
  ar.Address(player.body);
  ar.Below32(player.player_state, kPlayerStates);
  SyncCommand(ar, player.cmd);
  ar.Int32(player.view_z, player.view_height, player.view_delta, player.bob, player.fly_height);
  ar.Int32(player.look_dir, player.recentring, player.health);
  ar.Int32(player.armour_points, player.armour_type);
  SyncInventory(ar, player);
  ar.Int32(player.powers, player.keys, player.backpack, player.frags);
  SyncWeapons(ar, player);
  ar.Int32(player.attack_down, player.use_down, player.cheats, player.refire);
  ar.Int32(player.kill_count, player.item_count, player.secret_count);
  ar.Address(player.message);
  ar.Int32(player.message_tics, player.damage_count, player.bonus_count, player.flame_count);
  ar.Address(player.attacker);
  ar.Int32(player.extra_light, player.fixed_colormap, player.colormap);
  SyncOverlay(ar, player.overlays[kWeaponOverlay]);
  SyncOverlay(ar, player.overlays[kFlashOverlay]);
  ar.Int32(player.did_secret, player.morph_tics, player.peck);
  ar.Address(player.rain1);
  ar.Address(player.rain2);
  if (ar.loading()) {
    // SyncOwner fills the body in again when the player's thing is read, and takes a null body as
    // a sign that nobody has claimed him yet.
    player.body = nullptr;
    player.message = nullptr;
    message_locked = false;  // No message shows, so none holds the line.
    player.attacker = player.rain1 = player.rain2 = nullptr;
  }
}

void SyncType(Archive& ar, Thing& type) {
  int32_t stored = SV_StoredType(type);
  ar.Int32(stored);
  if (!ar.loading()) return;
  ar.Require(stored >= 0 && stored <= SV_StoredType(Thing{kNumThings - 1}));
  type = SV_LoadedType(stored);
}

void SyncSpecials(Archive& ar, MapObject& thing) {
  // Depends on the type, which SyncObject must have read by now.
  const bool reference1 = Special1IsReference(thing.type);
  const bool reference2 = Special2IsReference(thing.type);
  int32_t special1 = reference1 ? 0 : thing.special1.value;
  int32_t special2 = reference2 ? 0 : thing.special2.value;
  ar.Int32(special1, special2);
  if (!ar.loading()) return;
  // These become a weapon, a thing type and a player number; out of range, they would index past
  // their tables.
  if (thing.type == Thing::ChickenPlayer) ar.Require(special1 >= 0 && special1 < kNumWeapons);
  if (thing.type == Thing::Chicken) ar.Require(special2 >= 0 && special2 < kNumThings);
  if (IsRainOfAPlayer(thing.type)) ar.Require(special2 >= 0 && special2 < kMaxPlayers);
  thing.special1 = {.value = reference1 ? 0 : special1};
  thing.special2 = {.value = reference2 ? 0 : special2};
}

void SyncOwner(Archive& ar, MapObject& thing) {
  // 0 means no player, so player 2 is stored as 3.
  int number = thing.player ? thing.player->number() + 1 : 0;
  ar.Below32(number, kMaxPlayers + 1);
  if (!ar.loading() || number == 0) return;
  // Refuses a thing that claims an absent player, and a second thing that claims the same one.
  ar.Require(game.player_in_game[number - 1] && !players[number - 1].body);
  thing.player = &players[number - 1];
  thing.player->body = &thing;
}

// Targets are not kept: monsters forget whom they were chasing.
void SyncObject(Archive& ar, MapObject& thing) {
  SV_SyncActorPlace(ar, thing, kNumSprites);
  SyncType(ar, thing.type);
  ar.Address(true);  // Its row of the thing table.
  ar.Int32(thing.tics);
  SyncState(ar, thing.state);
  ar.Int32(thing.damage, thing.flags, thing.flags2);
  SyncSpecials(ar, thing);
  ar.Int32(thing.health);
  ar.Below32(thing.move_dir, kDirections);
  ar.Int32(thing.move_count);
  ar.Address(thing.target);
  ar.Int32(thing.reaction_time, thing.threshold);
  SyncOwner(ar, thing);
  ar.Below32(thing.last_look, kMaxPlayers);
  Sync(ar, thing.spawn_point);
}

// Blaster missiles think otherwise, and have never been saved.
void SaveObjects(Archive& ar) {
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.blaster) continue;
    ar.Tag8(kObjectClass);
    SyncObject(ar, thing);
  }
  ar.Tag8(kEndOfObjects);
}

void LoadObjects(Archive& ar) {
  // The things of the freshly set up level go first; those in the file replace them.
  for (MapObject& thing : Thinkers<MapObject>()) P_DeleteMobj(thing);
  P_ClearThinkers();

  for (uint8_t number = ar.Tag8(); number != kEndOfObjects; number = ar.Tag8()) {
    if (number != kObjectClass) I_Error("Unknown tclass %i in savegame", number);
    MapObject& thing = P_NewThinker<MapObject>();
    SyncObject(ar, thing);
    P_LinkThing(thing);
    // Heights of the sector the thing stands in, which is why the geometry is loaded before the
    // things.
    thing.floor_z = thing.subsector->sector->floor_height;
    thing.ceiling_z = thing.subsector->sector->ceiling_height;
  }
  // Each player in the game must have been claimed by a thing, or he would go on with a null body.
  for (const Player& player : players) {
    ar.Require(player.body || !game.player_in_game[player.number()]);
  }
}

}  // namespace

// Rows 495 to 497 all become 494 and later rows move down by three, so 498 is stored as 495. The
// three do not come back: they load as 494.
int32_t SV_StoredState(State state) {
  const int32_t row = Number(state);
  if (row > kLastMissingState) return row - kMissingStates;
  return row >= kFirstMissingState ? kFirstMissingState - 1 : row;
}

// Undoes the shift: 495 and up gain three, so 495 loads as 498 and 494 stays.
State SV_LoadedState(int32_t stored) {
  return State{stored >= kFirstMissingState ? stored + kMissingStates : stored};
}

// Type 87 is stored as 86, like the type before it, and 88 as 87. On loading, 86 stays 86 and 87
// becomes 88.
int32_t SV_StoredType(Thing type) {
  const int32_t number = Number(type);
  return number >= kMissingType ? number - 1 : number;
}

Thing SV_LoadedType(int32_t stored) { return Thing{stored >= kMissingType ? stored + 1 : stored}; }

void SV_SyncLevel(Archive& ar) {
  for (Player& player : players) {
    if (game.player_in_game[player.number()]) SyncPlayer(ar, player);
  }
  SV_SyncGeometry(ar);
  ar.loading() ? LoadObjects(ar) : SaveObjects(ar);
  SV_SyncSpecials(ar, Padding::None);
  // Reading that has slipped out of step with the writing is likely to miss this byte.
  ar.Require(ar.Tag8(kEndOfFile) == kEndOfFile);
}

}  // namespace tw::morvant
