/*
 * Stores the map in play as a level file and rebuilds it again, with one set of routines for both
 * directions: a Sync function names its fields once, and the archive writes them or fills them in.
 * The order of the fields is therefore the file format. The sections follow as header, players,
 * world, objects, specials and end marker, and loading depends on that order. The header says
 * which player records exist, the world pass clears the sectors' movers, and the object pass
 * removes the old thinkers and gives the players their bodies. The specials come last and attach
 * themselves to their sectors.
 */
#include "quarle/save/p_saveg.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "quarle/data/sounds.h"
#include "quarle/data/sprites.h"
#include "quarle/data/surfaces.h"
#include "quarle/data/tuning.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/sliding_doors.h"
#include "render/r_colormaps.h"
#include "shell/sv_level.h"
#include "world/p_blockmap.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

// Part of the text that P_ReadSaveHeader compares for equality, here "ver 101", so a change to the
// number makes files written before it count as another version.
constexpr int32_t kVersion = 101;
constexpr size_t kVersionWidth = 8;
constexpr uint8_t kEndOfThinkers = 0;
constexpr uint8_t kObjectClass = 1;

constexpr int kPlayerStates = Number(PlayerState::Reborn) + 1;
constexpr int kDirections = Number(Direction::None) + 1;
constexpr int kSoundNumbers = kNumSounds;

// Patch files may give armour of other classes, and a game saved with one must load again.
int ArmourTypes() {
  // Worked out on each call because the tuning values can differ from the built-in ones. If the
  // largest of the five classes is 2, the bound is 3 and classes 0 to 2 pass.
  return std::max({kMetalArmour, tuning.leather_armour_class, tuning.metal_armour_class,
                   tuning.keys_cheat_armour_class, tuning.ammo_cheat_armour_class}) +
         1;
}

std::string VersionText() { return M_Format("ver %i", kVersion); }

// ---- Players.

void SyncCommand(Archive& ar, TicCommand& command) {
  ar.Byte(command.forward, command.side);
  ar.Int16(command.turn, command.consistency);
  ar.Byte(command.chat_char, command.buttons, command.extra_buttons);
  ar.Int32(command.inventory);
}

// The sprite goes through a plain integer so that its range, which starts at Sprite::None, is
// checked before the number becomes a Sprite.
void SyncInventory(Archive& ar, Inventory& inventory) {
  for (InventorySlot& slot : inventory.slots) {
    int32_t sprite = Number(slot.sprite);
    ar.Int32(sprite);
    ar.Require(sprite >= Number(Sprite::None) && sprite < kNumSprites);
    slot.sprite = Sprite{sprite};
    ar.Below32(slot.type, kNumThings + 1);  // Thing::None marks an empty slot.
    ar.Int32(slot.amount);
  }
}

void SyncWeapons(Archive& ar, Player& player) {
  ar.Below32(player.ready_weapon, kNumWeapons);
  ar.Int32(player.pending_weapon);
  // NoChange is a legal value here besides the real weapons, so the plain bound used for the ready
  // weapon is not enough.
  ar.Require(player.pending_weapon == Weapon::NoChange ||
             (Number(player.pending_weapon) >= 0 && Number(player.pending_weapon) < kNumWeapons));
  ar.Int32(player.weapons_owned);
  ar.Int32(player.ammo, player.max_ammo);
}

// A layer's state of 0 or below is none.
void SyncOverlay(Archive& ar, PlayerSprite& overlay) {
  ar.Int32(overlay.state);
  if (ar.loading()) {
    // The upper bound is checked before the state is used as an index into the table. A stored
    // state of -1 passes and is then turned into 0.
    ar.Require(overlay.state < kNumStates);
    if (overlay.state > 0) {
      overlay.Show(State{overlay.state}, states[State{overlay.state}]);
    } else {
      overlay.state = 0;
    }
  }
  // Read after Show, so that the stored tics and offsets stand over anything Show has set.
  ar.Int32(overlay.tics, overlay.x, overlay.y);
}

// 1025 bytes. The command's look, fly and item bytes are not kept.
void SyncPlayer(Archive& ar, Player& player) {
  // The body itself does not come back from here: P_ArchivePlayers clears the pointer, and
  // SyncOwner sets it when the player's object is read.
  ar.Link(player.body);
  ar.Below32(player.player_state, kPlayerStates);
  SyncCommand(ar, player.cmd);
  ar.Int32(player.view_z, player.view_height, player.view_delta, player.bob, player.health);
  ar.Int16(player.armour_points);
  ar.Below16(player.armour_type, ArmourTypes());
  ar.Int32(player.powers);
  ar.Below32(player.relic_piece, kLastRelicPiece + 1);
  ar.Int32(player.poison, player.quest_flags, player.look_dir, player.centring_view);
  SyncInventory(ar, player.inventory);
  ar.Int32(player.status_changed);
  Inventory& inventory = player.inventory;
  // The count may equal the number of slots, hence the + 1, while the cursor has to index a real
  // slot.
  ar.Below16(inventory.count, inventory.slots.size() + 1);
  ar.Below16(inventory.cursor, inventory.slots.size());
  // With a count of 3 the cursor may be 0 to 2. With an empty inventory only 0 is left.
  ar.Require(inventory.cursor == 0 || inventory.cursor < inventory.count);
  ar.Int16(player.accuracy, player.stamina);
  ar.Int32(player.keys);
  ar.Int32(player.backpack, player.attack_down, player.use_down, player.inventory_down);
  ar.Int32(player.frags);
  SyncWeapons(ar, player);
  ar.Int32(player.cheats, player.refire);
  ar.Int16(player.kill_count);
  ar.Link(!player.message.empty());
  ar.Int32(player.damage_count, player.bonus_count);
  ar.Link(player.attacker);
  ar.Int32(player.extra_light, player.fixed_colormap);
  // Zero passes without a look at the colormaps. Any other number must index one that the running
  // program has, and a negative one is refused.
  ar.Require(player.fixed_colormap == 0 ||
             (player.fixed_colormap > 0 && player.fixed_colormap < R_ColormapCount()));
  ar.Int16(player.allegiance);
  for (PlayerSprite& overlay : player.overlays) SyncOverlay(ar, overlay);
  ar.Int32(player.map_power);
}

// ---- The world.

void SyncSector(Archive& ar, Sector& sector) {
  ar.Whole16(sector.floor_height, sector.ceiling_height);
  ar.Below16(sector.floor_flat, surfaces.flat_count());
  ar.Int16(sector.light, sector.special);
  if (ar.loading()) {
    // These pointers belong to the map as it was before the load. SyncOwnedSector sets the mover
    // again for each sector mover in the file, which is why the world has to be read before the
    // specials.
    sector.sound_target = nullptr;
    sector.mover = nullptr;
  }
}

void SyncSide(Archive& ar, Side& side) {
  ar.Below16(side.upper_texture, surfaces.texture_count());
  ar.Below16(side.lower_texture, surfaces.texture_count());
  ar.Below16(side.middle_texture, surfaces.texture_count());
}

void SyncLine(Archive& ar, Line& line) {
  ar.Int16(line.flags, line.special);
  // Whether a side exists is taken from the map and not from the file. The same map must already
  // be set up, or every field after this one would be read from the wrong place.
  if (line.front_side) SyncSide(ar, *line.front_side);
  if (line.back_side) SyncSide(ar, *line.back_side);
}

// ---- Objects.

// Player number + 1; 0, or anything below, for none.
void SyncOwner(Archive& ar, MapObject& thing) {
  // Player 0 is stored as 1, which leaves 0 free for objects that no player owns.
  int32_t number = thing.player ? thing.player->number() + 1 : 0;
  ar.Int32(number);
  if (!ar.loading() || number <= 0) return;
  ar.Require(number <= kMaxPlayers);
  Player& player = players[number - 1];
  // An object may only claim a player who is in the game and has no body yet, so two objects
  // cannot share one player. This relies on LoadObjects having cleared the bodies first.
  ar.Require(game.player_in_game[number - 1] && !player.body);
  thing.player = &player;
  player.body = &thing;
}

// 155 bytes. Of the pointers, only the function (always at work) and whether there was a target
// are kept.
bool SyncObject(Archive& ar, MapObject& thing) {
  SV_SyncActorPlace(ar, thing, kNumSprites);
  ar.Below32(thing.type, kNumThings);
  ar.Link(true);  // Its row of the thing table.
  ar.Int32(thing.tics);
  ar.Below32(thing.state, kNumStates);
  ar.Int32(thing.flags, thing.health);
  ar.Below32(thing.move_dir, kDirections);
  ar.Int32(thing.move_count);
  const bool had_target = ar.Address(thing.target);
  ar.Int32(thing.reaction_time, thing.threshold);
  SyncOwner(ar, thing);
  ar.Below32(thing.last_look, kMaxPlayers);
  Sync(ar, thing.spawn_point);
  ar.Link(thing.tracer);
  ar.Byte(thing.allegiance);
  return had_target;
}

void SaveObjects(Archive& ar) {
  for (MapObject& thing : Thinkers<MapObject>()) {
    // The tag byte comes before the padding. A 155-byte record that starts at offset 400 ends at
    // 555, its successor's tag takes that byte, and the next record starts at 556 with no padding
    // needed.
    ar.Tag8(kObjectClass);
    ar.Align();
    SyncObject(ar, thing);
  }
  ar.Tag8(kEndOfThinkers);
}

void RemoveAllThinkers() {
  // The objects are deleted one by one while the list can still be walked; the clearing after it
  // drops the list itself.
  for (MapObject& thing : Thinkers<MapObject>()) P_DeleteMobj(thing);
  P_ClearThinkers();
}

void LoadObjects(Archive& ar) {
  RemoveAllThinkers();
  // The old bodies have just been deleted, and SyncOwner refuses a player who still has one.
  for (Player& player : players) player.body = nullptr;

  std::vector<MapObject*> chasing;
  for (uint8_t number = ar.Tag8(); number != kEndOfThinkers; number = ar.Tag8()) {
    if (number != kObjectClass) I_Error("Unknown tclass %i in savegame", number);
    ar.Align();
    MapObject& thing = P_NewThinker<MapObject>();
    // The record tells only whether there was a target. The object is remembered here, and the
    // pointers are emptied so that nothing read from the file is followed as an address.
    if (SyncObject(ar, thing)) chasing.push_back(&thing);
    thing.target = nullptr;
    thing.tracer = nullptr;
    // Linked only after its record has been read, since its place on the map comes from there.
    P_LinkThing(thing);
  }
  for (int number = 0; number < kMaxPlayers; ++number) {
    // Every player in the game must have been claimed by an object by now; players who are not in
    // the game may lack one.
    ar.Require(players[number].body || !game.player_in_game[number]);
  }
  // Whoever was chasing anything chases the first player, once every object is there. An ally
  // chases nobody.
  for (MapObject* thing : chasing) {
    if (!thing->flags.Has(Flag::Ally)) thing->target = players[0].body;
  }
}

// ---- Movers and lights, by class byte.

enum class SpecialClass : uint8_t {
  // The values are the class bytes in the file, Ceiling being 0 and End 8. A new class put before
  // an existing one would change the meaning of the bytes already stored.
  Ceiling,
  Door,
  Floor,
  Platform,
  Flash,
  Strobe,
  Glow,
  SlidingDoor,
  End,
};

void SyncOwnedSector(Archive& ar, Mover& mover) {
  ar.Index32(mover.sector, level.sectors);
  if (ar.loading()) mover.sector->mover = &mover;
}

void SyncLineIndex(Archive& ar, Line*& line) { ar.Index32(line, level.lines); }

void SyncSound(Archive& ar, Sound& sound) { ar.Below32(sound, kSoundNumbers); }

// A split door keeps its bottom in the open sound's word, and chooses its sounds again.
void Sync(Archive& ar, VerticalDoor& door) {
  SV_SyncThinkerHeader(ar);
  ar.Int32(door.kind);
  SyncOwnedSector(ar, door);
  ar.Int32(door.top_height, door.speed, door.direction, door.top_wait, door.countdown);
  // Either branch stores two 32-bit words, so the record has the same length for both sorts of
  // door.
  if (door.splits()) {
    ar.Int32(door.bottom_height);
    SyncSound(ar, door.close_sound);
    // Comes after the stored closing sound has been read, so that the sounds chosen here are the
    // ones that stay.
    if (ar.loading()) door.ChooseSounds();
  } else {
    SyncSound(ar, door.open_sound);
    SyncSound(ar, door.close_sound);
  }
}

void Sync(Archive& ar, SlidingDoor& door) {
  SV_SyncThinkerHeader(ar);
  ar.Int32(door.kind);
  SyncLineIndex(ar, door.first_line);
  SyncLineIndex(ar, door.second_line);
  // A line number within range can still name a line without a front side, so this is checked
  // separately.
  ar.Require(door.first_line->front_side && door.second_line->front_side);
  ar.Below32(door.frame, kSlidingDoorFrames);
  ar.Below32(door.family, std::size(kSlidingDoorFamilies));
  ar.Int32(door.timer);
  SyncOwnedSector(ar, door);
  ar.Below32(door.status, Number(SlidingDoor::Status::Closing) + 1);
}

// Makes the thinker first and fills it in place, so that a sector's mover pointer refers to the
// final object. Another class needs a Sync overload, a SpecialClass value, a SaveAs link in
// SaveSpecials and a case in LoadSpecials.
template <typename T>
void Load(Archive& ar) {
  Sync(ar, P_NewThinker<T>());
}

// Writes nothing at all, not even the tag, when the thinker is of another type, so the caller can
// try one type after another.
template <typename T>
bool SaveAs(Archive& ar, Thinker& thinker, SpecialClass number) {
  T* record = thinker.As<T>();
  if (!record) return false;
  ar.Tag8(Number(number));
  ar.Align();
  Sync(ar, *record);
  return true;
}

// Halted platforms have never been kept, nor halted ceilings that could not be listed as active.
bool IsLeftOut(Thinker& thinker) {
  if (const auto* ceiling = thinker.As<CeilingMover>())
    return ceiling->halted() && !ceiling->active;
  const auto* platform = thinker.As<PlatformMover>();
  return platform && platform->halted();
}

void SaveSpecials(Archive& ar) {
  using Class = SpecialClass;
  for (Thinker& thinker : Thinkers()) {
    if (IsLeftOut(thinker)) continue;
    // The chain stops at the first type that fits, so a thinker is written at most once. Map
    // objects fit none of them and leave no trace here, having been stored by SaveObjects.
    SaveAs<CeilingMover>(ar, thinker, Class::Ceiling) ||
        SaveAs<VerticalDoor>(ar, thinker, Class::Door) ||
        SaveAs<FloorMover>(ar, thinker, Class::Floor) ||
        SaveAs<PlatformMover>(ar, thinker, Class::Platform) ||
        SaveAs<FlashLight>(ar, thinker, Class::Flash) ||
        SaveAs<StrobeLight>(ar, thinker, Class::Strobe) ||
        SaveAs<GlowLight>(ar, thinker, Class::Glow) ||
        SaveAs<SlidingDoor>(ar, thinker, Class::SlidingDoor);
  }
  ar.Tag8(Number(Class::End));
}

void LoadSpecials(Archive& ar) {
  for (uint8_t number = ar.Tag8(); number != Number(SpecialClass::End); number = ar.Tag8()) {
    // Tested before the cast below, so that the switch only meets declared classes.
    if (number > Number(SpecialClass::End)) {
      I_Error("P_UnarchiveSpecials:Unknown tclass %i in savegame", number);
    }
    ar.Align();
    switch (SpecialClass{number}) {
      case SpecialClass::Ceiling:
        Load<CeilingMover>(ar);
        break;
      case SpecialClass::Door:
        Load<VerticalDoor>(ar);
        break;
      case SpecialClass::Floor:
        Load<FloorMover>(ar);
        break;
      case SpecialClass::Platform:
        Load<PlatformMover>(ar);
        break;
      case SpecialClass::Flash:
        Load<FlashLight>(ar);
        break;
      case SpecialClass::Strobe:
        Load<StrobeLight>(ar);
        break;
      case SpecialClass::Glow:
        Load<GlowLight>(ar);
        break;
      case SpecialClass::SlidingDoor:
        Load<SlidingDoor>(ar);
        break;
      case SpecialClass::End:
        break;
    }
  }
}

}  // namespace

Archive P_SavingArchive() { return Archive(AddressSlots::TestedOnly); }

Archive P_LoadingArchive(Bytes file) {
  return Archive(file, "Bad savegame", AddressSlots::TestedOnly);
}

LevelHeader P_CurrentLevelHeader() {
  LevelHeader header{.skill = game.skill, .level_time = level.time};
  // The header's array is sized by kMaxPlayerSlots; entries that this loop does not reach stay
  // false.
  for (int i = 0; i < kMaxPlayers; ++i) header.in_game[i] = game.player_in_game[i];
  return header;
}

// Eight bytes of version text, one of skill, one for each player slot and three of time make up
// kLevelHeaderSize. The values pass through local copies because the archive takes variables it
// could also fill, and the header is const.
void P_WriteSaveHeader(Archive& ar, const LevelHeader& header) {
  std::string version = VersionText();
  ar.Text(version, kVersionWidth);
  int32_t skill = Number(header.skill);
  ar.Byte(skill);
  for (const bool in_game : header.in_game) ar.Tag8(in_game);
  int32_t time = header.level_time;
  ar.BigInt24(time);
}

std::optional<LevelHeader> P_ReadSaveHeader(Archive& ar) {
  std::string version;
  ar.Text(version, kVersionWidth);
  // Another version is an answer for the caller to report, whereas a bad value further on is
  // treated as damage and is fatal.
  if (version != VersionText()) return std::nullopt;
  LevelHeader header;
  int32_t skill = ar.Tag8();
  // An unknown skill is taken as the nearest one.
  header.skill = Skill{std::clamp(skill, Number(Skill::Easiest), Number(Skill::Hardest))};
  for (bool& in_game : header.in_game) {
    const uint8_t stored = ar.Tag8();
    ar.Require(stored <= 1);
    in_game = stored;
  }
  ar.BigInt24(header.level_time);
  ar.Require(header.in_game[game.console_player]);
  return header;
}

// The records carry no player number. Which ones exist follows from game.player_in_game, so on
// loading those flags must have been taken from the header before this call.
void P_ArchivePlayers(Archive& ar, bool into_players) {
  for (Player& player : players) {
    if (!game.player_in_game[player.number()]) continue;
    ar.Align();
    if (!ar.loading() || into_players) {
      SyncPlayer(ar, player);
    } else {
      // The record still has to be read in full, with the same checks, to bring the archive to the
      // next section. The live player keeps health, weapons and inventory.
      Player scratch;
      SyncPlayer(ar, scratch);
    }
    if (!ar.loading()) continue;
    if (into_players) player.body = nullptr;
    player.message.clear();
    player.attacker = nullptr;
  }
}

// The numbers of sectors and lines are not stored; the loops trust the level already set up to
// have the same ones.
void P_ArchiveWorld(Archive& ar) {
  for (Sector& sector : level.sectors) SyncSector(ar, sector);
  for (Line& line : level.lines) SyncLine(ar, line);
}

void P_ArchiveThinkers(Archive& ar) { ar.loading() ? LoadObjects(ar) : SaveObjects(ar); }

void P_ArchiveSpecials(Archive& ar) { ar.loading() ? LoadSpecials(ar) : SaveSpecials(ar); }

// The marker is also a check on everything before it: a section that read too much or too little
// would leave some other byte here.
bool P_ArchiveEndMarker(Archive& ar) { return ar.Tag8(kLevelFileEnd) == kLevelFileEnd; }

// G_ReadLevelState reads the sections in this same order, and the two have to change together.
std::vector<uint8_t> P_SaveLevel() {
  Archive ar = P_SavingArchive();
  P_WriteSaveHeader(ar, P_CurrentLevelHeader());
  P_ArchivePlayers(ar);
  P_ArchiveWorld(ar);
  P_ArchiveThinkers(ar);
  P_ArchiveSpecials(ar);
  P_ArchiveEndMarker(ar);
  const Bytes bytes = ar.bytes();
  // Copied into a vector of its own, because the archive ends with this function.
  return {bytes.begin(), bytes.end()};
}

}  // namespace tw::quarle
