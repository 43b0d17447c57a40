// Turning the things that a map places into objects, start spots and sector sounds.
#include "sarnu/play/p_spawn.h"

#include "engine/system/i_system.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_play.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"
#include "world/p_spawning.h"

namespace tw::sarnu {
namespace {

constexpr size_t kDeathmatchStartCapacity = 16;
constexpr int16_t kDeathmatchStart = 11;
constexpr int16_t kFirstPolyobjectThing = 3000;
constexpr int16_t kLastPolyobjectThing = 3002;
constexpr int16_t kFirstSoundSpot = 1400;
constexpr int16_t kLastSoundSpot = 1409;
// Starts 1 to 4 are for players 1 to 4; these are for players 5 to 8.
constexpr int16_t kFirstUpperStart = 9100;
constexpr int16_t kLastUpperStart = 9103;
constexpr int kUpperStartPlayer = 4;

namespace option {
constexpr int16_t kEasy = 1, kMedium = 2, kHard = 4, kAmbush = 8, kDormant = 16;
constexpr int16_t kFirstClass = 32;  // Then one bit for each class.
constexpr int16_t kSingle = 256, kCooperative = 512, kDeathmatch = 1024;
}  // namespace option

bool IsStartType(int32_t type) { return type >= 1 && type <= kMaxPlayerSlots; }

// Group 0 is where a game starts; the others are where travel from another map arrives.
void RecordPlayerStart(const MapThing& thing, int slot) {
  // The first argument picks the group, and a group past the end is dropped. A second start for
  // the same group and slot replaces the first.
  const int group = thing.args[0];
  if (group >= kPlayerStartGroups) return;
  MapThing& start = player_starts[group][slot];
  start = thing;
  // The copy gets a plain player number, since P_SpawnPlayer turns the type back into a slot and
  // P_PlayerStart takes a type of 0 to mean that no start was recorded.
  start.type = static_cast<int16_t>(slot + 1);
  if (!game.deathmatch && group == 0) P_SpawnPlayer(start);
}

bool InThisKindOfGame(const MapThing& thing) {
  if (!game.netgame) return thing.options & option::kSingle;
  return thing.options & (game.deathmatch ? option::kDeathmatch : option::kCooperative);
}

bool AtThisSkill(const MapThing& thing) {
  if (game.skill <= Skill::Easy) return thing.options & option::kEasy;
  return thing.options & (game.skill == Skill::Medium ? option::kMedium : option::kHard);
}

int16_t ClassOption(PlayerClass player_class) {
  return IsHuman(player_class) ? static_cast<int16_t>(option::kFirstClass << Number(player_class))
                               : 0;
}

// Deathmatch ignores the class bits. A single-player game tests only the first slot, and a
// cooperative one needs just one player present whose class matches.
bool ForThesePlayers(const MapThing& thing) {
  if (game.deathmatch) return true;
  if (!game.netgame) return thing.options & ClassOption(slot_classes[0]);
  for (int number = 0; number < kMaxPlayerSlots; ++number) {
    if (game.player_in_game[number] && (thing.options & ClassOption(slot_classes[number]))) {
      return true;
    }
  }
  return false;
}

// Gives a marker for floor, ceiling or random height, or a real height for a bobbing thing. The
// first flag that matches decides.
Fixed PlacedHeight(const ThingInfo& info, const MapThing& thing) {
  if (info.flags.Has(Flag::HangsFromCeiling)) return kOnCeiling;
  if (info.flags2.Has(Flag2::SpawnsAtRandomHeight)) return kAtRandomHeight;
  if (info.flags2.Has(Flag2::BobsInAir)) return Units(thing.height);
  return kOnFloor;
}

void SpawnPlacedThing(const MapThing& thing) {
  const std::optional<Thing> type = ThingForEditorNumber(thing.type);
  if (!type) I_Error("P_SpawnMapThing: Unknown type %i at (%i, %i)", thing.type, thing.x, thing.y);
  const ThingInfo& info = thing_info[*type];
  if (!P_TypeIsInThisGame(info.flags)) return;

  const Fixed x = Units(thing.x);
  const Fixed y = Units(thing.y);
  // The dripping corpse hangs over its own pool.
  if (*type == Thing::DrippingCorpse) P_CreateMobj(x, y, kOnFloor, Thing::BloodPool);
  const Fixed z = PlacedHeight(info, thing);
  MapObject& self = P_CreateMobj(x, y, z, *type);
  // The placed height counts up from the floor or down from the ceiling. The tests read the
  // requested z, which still holds the marker. A bobbing thing was created at its height and must
  // not have it added twice.
  if (z == kOnFloor) self.z += Units(thing.height);
  if (z == kOnCeiling) self.z -= Units(thing.height);

  self.tid = thing.tid;
  self.special = thing.special;
  self.args = thing.args;
  if (self.flags2.Has(Flag2::BobsInAir)) {
    self.health = P_GameRandom();
    self.scratch1 = Units(thing.height);
  }
  // A new random length for the first state keeps like things from animating in step. Counts of
  // zero or below are left alone.
  if (self.tics > 0) self.tics = Roll(self.tics);

  if (self.is_monster()) {
    self.angle = AngleFromDegrees45(thing.angle);
  } else {
    // Integer division leaves steps of 1/256 turn: 90 degrees gives 64, a quarter turn once
    // shifted, while 1 degree gives 0.
    self.angle = static_cast<Angle>(thing.angle * 256 / 360) << 24;
  }
  if (thing.options & option::kAmbush) self.flags.Set(Flag::Ambush);
  if (thing.options & option::kDormant) {
    self.flags2.Set(Flag2::Dormant);
    if (self.type == Thing::IceGuy) P_ChangeMobjState(self, State::IceGuyDormant);
    // Set last, so that neither the random length above nor the state change can put back a finite
    // count.
    self.tics = kForever;
  }
}

}  // namespace

const MapThing& P_PlayerStart(int32_t group, int player) {
  const bool named =
      group >= 0 && group < kPlayerStartGroups && player >= 0 && player < kMaxPlayerSlots;
  if (!named || player_starts[group][player].type == 0) {
    I_Error("P_PlayerStart: map %d has no start %d for player %d", game.map, group, player + 1);
  }
  return player_starts[group][player];
}

// Starts and sound spots are dealt with before the option tests, so they count whatever the skill,
// kind of game or class.
void P_SpawnMapThing(const MapThing& thing) {
  const int16_t type = thing.type;
  if (type == kDeathmatchStart) {
    if (deathmatch_starts.size() < kDeathmatchStartCapacity) deathmatch_starts.push_back(thing);
    return;
  }
  if (type >= kFirstPolyobjectThing && type <= kLastPolyobjectThing) return;
  if (type >= 1 && type <= kUpperStartPlayer) {
    RecordPlayerStart(thing, type - 1);
    return;
  }
  if (type >= kFirstUpperStart && type <= kLastUpperStart) {
    // Type 9102 gives 9102 - 9100 + 4 = 6, the slot of player 7.
    RecordPlayerStart(thing, type - kFirstUpperStart + kUpperStartPlayer);
    return;
  }
  if (type >= kFirstSoundSpot && type <= kLastSoundSpot) {
    // Type 1403 sets sequence 3 in the sector under the spot. With several spots in one sector,
    // the last one loaded wins.
    SectorAt(Units(thing.x), Units(thing.y)).sound_sequence = type - kFirstSoundSpot;
    return;
  }
  if (InThisKindOfGame(thing) && AtThisSkill(thing) && ForThesePlayers(thing)) {
    SpawnPlacedThing(thing);
  }
}

void P_LoadThings() {
  // What the level before left named (bodies, the last aim, the corpses, the starts) is gone.
  P_ForgetActors();
  for (const MapThing& thing : level.things) P_SpawnMapThing(thing);
  // The list is built from the objects themselves, so it has to wait until they have been spawned
  // and given their IDs.
  P_CreateTIDList();
  P_ResetCorpseQueue(false);
  if (!game.deathmatch) return;
  int count = 0;
  for (int number = 0; number < kMaxPlayerSlots; ++number) count += game.player_in_game[number];
  // Loading placed no player bodies in deathmatch, so having fewer spots than players is fatal
  // here. Spots beyond the sixteenth were not stored and do not count.
  if (count > static_cast<int>(deathmatch_starts.size())) {
    I_Error("P_LoadThings: Player count (%d) exceeds deathmatch spots (%d)", count,
            static_cast<int>(deathmatch_starts.size()));
  }
}

ActorFlags P_PlayerTranslation(const Player& player) {
  const int start = player.number() + 1;
  int translation = start - 1;
  if (player.player_class == PlayerClass::Fighter && (start == 1 || start == 3)) {
    // A fighter at the first start wears the colours of the third, and one at the third its own.
    translation = start == 1 ? 2 : 0;
  }
  return ActorFlags::FromBits(static_cast<uint32_t>(translation) << kTranslationShift);
}

void P_SpawnPlayer(const MapThing& start) {
  if (!IsStartType(start.type) || start.type > max_players) return;
  const int number = start.type - 1;
  if (!game.player_in_game[number]) return;
  Player& player = players[number];
  // The reset has to come before the class, health and body are set below.
  if (player.player_state == PlayerState::Reborn) G_ResetPlayer(player);

  if (random_class && game.deathmatch) {
    // A draw equal to the slot's current class moves on to the next, so the class changes at each
    // such spawn. From class 1, draws of 0, 1 and 2 give 0, 2 and 2.
    auto player_class = static_cast<PlayerClass>(P_GameRandom() % 3);
    if (player_class == slot_classes[number]) {
      player_class = static_cast<PlayerClass>((Number(player_class) + 1) % 3);
    }
    player.player_class = slot_classes[number] = player_class;
    play_host.class_changed();
  } else {
    player.player_class = slot_classes[number];
  }
  if (!IsHuman(player.player_class)) I_Error("P_SpawnPlayer: Unknown class type");

  MapObject& body =
      P_CreateMobj(Units(start.x), Units(start.y), kOnFloor, class_info[player.player_class].body);
  body.flags.Set(P_PlayerTranslation(player));
  body.angle = AngleFromDegrees45(start.angle);
  // Body and player point at each other, and the body takes its health from the player, so one who
  // is not reborn keeps what he had.
  body.player = &player;
  body.health = player.health;

  player.body = &body;
  player.player_state = PlayerState::Alive;
  player.refire = 0;
  player.damage_count = 0;
  player.bonus_count = 0;
  player.poison_count = 0;
  player.morph_tics = 0;
  player.extra_light = 0;
  player.fixed_colormap = 0;
  P_ClearPlayerMessage(player);
  player.view_height = kViewHeight;
  P_SetupWeaponSprites(player);
  if (game.deathmatch) player.keys = kAllKeys;
}

}  // namespace tw::sarnu
