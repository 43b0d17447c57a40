/*
 * Builds the small world in which the player code runs under test. The routines that code calls
 * for objects, weapons, specials and sounds are defined here: they make the few changes the tests
 * need, write a line or a sound into calls, and take their variable results from answers.
 * PlayerTest resets this shared state in SetUp, places a player with Hero, and drops players and
 * objects in TearDown. State changes copy a table row and run no action, so a test that wants an
 * action has to call it.
 */
#include "player_world.h"

#include <algorithm>

#include "engine/util/m_string.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/data/states.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/level/specials/p_sectors.h"
#include "sarnu/level/specials/p_teleport.h"
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_map.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/play/p_weapon.h"
#include "support/engine.h"
#include "world/m_random.h"

namespace tw::sarnu {

using test::answers;
using test::calls;

namespace {

// Objects keep a pointer to room_subsector, which points here. SetUp assigns new contents to this
// same object, so those pointers stay good.
Sector room;
Subsector room_subsector{.sector = &room};

void Log(std::string entry) { calls.log.push_back(std::move(entry)); }

// Copies sprite, frame and duration from the state's row but leaves its action alone, so a state
// change has no side effects here.
void ShowState(MapObject& self, State state) {
  self.state = state;
  const StateInfo& row = states[state];
  self.sprite = Number(row.sprite);
  self.frame = row.frame;
  self.tics = row.tics;
}

// The log entry comes before the burst check, so a missile that bursts is recorded as launched,
// though no "spawn" entry follows and the caller gets null. The angle is logged in whole degrees.
MapObject* Launch(MapObject& body, Thing type, Angle angle) {
  Log(M_Format("missile %d at %u", Number(type), angle / kDegree));
  if (answers.missiles_burst) return nullptr;
  MapObject& missile = P_CreateMobj(body.x, body.y, body.z, type);
  missile.angle = angle;
  return &missile;
}

}  // namespace

// The object code.
void MapObject::Think() {}
// Hands over the object's references to other thinkers. A new reference field must be added here,
// or the visitor will miss it.
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(link1);
  visit(link2);
}

// Takes the position as given, without fitting it between floor and ceiling. The floor and ceiling
// heights are copied, so a later change to the room does not reach objects already made.
MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  Log(M_Format("spawn %d", Number(type)));
  MapObject& thing = P_NewThinker<MapObject>();
  const ThingInfo& info = thing_info[type];
  thing.type = type;
  thing.x = x;
  thing.y = y;
  thing.z = z;
  thing.radius = info.radius;
  thing.height = info.height;
  thing.flags = info.flags;
  thing.flags2 = info.flags2;
  thing.health = info.spawn_health;
  thing.subsector = &room_subsector;
  thing.floor_z = room.floor_height;
  thing.ceiling_z = room.ceiling_height;
  // Calls ShowState directly, so making an object logs "spawn" and no "state" entry.
  ShowState(thing, info.spawn_state);
  return thing;
}

void P_DeleteMobj(MapObject& self) {
  Log(M_Format("delete %d", Number(self.type)));
  P_MarkThinkerRemoved(self);
}

// The Null state is reported by returning false, but the object is not deleted here.
bool P_ChangeMobjState(MapObject& self, State state) {
  Log(M_Format("state %d of %d", Number(state), Number(self.type)));
  ShowState(self, state);
  return state != State::Null;
}

// The same as the ordinary change, since no state runs its action here, and it logs the same text.
bool P_ChangeMobjStateQuiet(MapObject& self, State state) { return P_ChangeMobjState(self, state); }

// Makes no fog object. The log shows where it would appear, with the fog height added to the feet
// and fractions dropped.
void P_SpawnTeleportFog(const Position& feet) {
  Log(M_Format("fog at %d,%d,%d", feet.x >> 16, feet.y >> 16, (feet.z + kTeleportFogHeight) >> 16));
}

bool P_FitsAtPosition(MapObject&) { return answers.fits; }
Terrain P_TerrainUnderMobj(const MapObject&) { return answers.terrain; }

// Moves the slot number into the translation bits of the flags. Slot 0 gives no bits at all.
ActorFlags P_PlayerTranslation(const Player& player) {
  return ActorFlags::FromBits(static_cast<uint32_t>(player.number()) << kTranslationShift);
}

MapObject* P_LaunchPlayerMissile(MapObject& body, Thing type) {
  return Launch(body, type, body.angle);
}
MapObject* P_LaunchPlayerMissileAtAngle(MapObject& body, Thing type, Angle angle) {
  return Launch(body, type, angle);
}
// Succeeds whatever answers.missiles_burst says; that switch works in Launch.
bool P_TryMissileStart(MapObject& missile) {
  Log(M_Format("start %d", Number(missile.type)));
  return true;
}

void P_AlertByHearing(MapObject&, MapObject&) { Log("alert"); }
// Leaves self.tid as it was, while the insertion below stores the new one, cut to the 16 bits of
// the field.
void P_UnlistMobjTID(MapObject& self) { Log(M_Format("unlist %d", self.tid)); }
void P_InsertMobjIntoTIDList(MapObject& self, int32_t tid) {
  Log(M_Format("list %d", tid));
  self.tid = static_cast<int16_t>(tid);
}

// The weapons.
void P_SetPlayerSprite(Player& player, State state) {
  // The quiet form below logs another text, so that a test can tell which of the two was called.
  Log(M_Format("weapon state %d", Number(state)));
  player.overlays[kWeaponOverlay].state = Number(state);
}
void P_SetPlayerSpriteQuiet(Player& player, State state) {
  Log(M_Format("quiet weapon state %d", Number(state)));
  player.overlays[kWeaponOverlay].state = Number(state);
}
void P_TickWeaponSprites(Player& player) {
  ++calls.weapon_ticks;
  // Takes the buttons as they stand at the moment of this call, after whatever the player code has
  // done to the command.
  calls.weapon_buttons = player.cmd.buttons;
}
void P_LowerWeaponForDeath(Player&) { Log("lower weapon"); }
void P_ReadyPigWeapon(Player&) { Log("ready snout"); }
void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon) {
  Log(M_Format("restore weapon %d", Number(weapon)));
  player.ready_weapon = weapon;
}

// The traces.
void P_SearchUseLine(Player& player) { Log(M_Format("use by %d", player.number())); }
bool P_UsePuzzleLine(Player&, int32_t item) {
  Log(M_Format("puzzle %d", item));
  return answers.puzzle_fits;
}

// The level machinery.
void P_PlayerInSpecialSector(Player&) { Log("sector special"); }
void P_PlayerOnTerrain(Player&, Terrain terrain) { Log(M_Format("terrain %d", Number(terrain))); }

bool P_RunLineSpecial(Special special, const SpecialArgs&, const Cause& cause) {
  // An activator is logged by its type, a missing one as -1: "special 80 by -1". The arguments are
  // not written down.
  Log(M_Format("special %d by %d", Number(special),
               cause.activator ? Number(cause.activator->type) : -1));
  return true;
}

bool P_STARTACS(int32_t number, int32_t, const ScriptArgs&, const Cause&) {
  Log(M_Format("script %d", number));
  return true;
}

// Sets x, y and angle but leaves z alone. The logged angle is rounded down to a multiple of 45
// degrees: 180 stays 180, and 100 would read 90.
bool P_TeleportObject(MapObject& self, Fixed x, Fixed y, Angle angle, Fog) {
  Log(M_Format("teleport %d to %d,%d facing %u", Number(self.type), x >> 16, y >> 16,
               angle / kAngle45 * 45));
  self.x = x;
  self.y = y;
  self.angle = angle;
  return true;
}

// The sounds.
void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int) {
  calls.sounds.push_back({origin.actor, sound});
}
// A sound counts as playing from its first entry until calls is emptied. S_StopSoundsOf writes a
// log line and does not end it.
bool S_IsSoundPlaying(SoundOrigin origin, Sound sound) {
  return std::ranges::find(calls.sounds, test::PlayedSound{origin.actor, sound}) !=
         calls.sounds.end();
}
void S_StopSoundsOf(SoundOrigin origin) {
  Log(M_Format("silence %d", origin.actor ? Number(AsMapObject(*origin.actor).type) : -1));
}

namespace test {

Calls calls;
Answers answers;

// The entry must match in full, so "delete 26" does not find "delete 268".
bool Calls::Has(std::string_view entry) const { return std::ranges::find(log, entry) != log.end(); }

bool Calls::Played(Sound sound) const {
  return std::ranges::any_of(sounds, [&](const PlayedSound& s) { return s.sound == sound; });
}

void PlayerTest::SetUp() {
  // Loaded once per process, because SetUp runs many times, even within one test. The 768 bytes
  // are 256 colours of three bytes, and there are 28 such palettes.
  static const bool palette_loaded = [] {
    tw::test::LoadLumps({{"PLAYPAL", std::vector<uint8_t>(768 * 28)}});
    return true;
  }();
  (void)palette_loaded;
  calls = {};
  answers = {};
  game = {};
  game.skill = Skill::Medium;
  game.player_in_game[0] = true;
  level = {};
  room = {.floor_height = 0, .ceiling_height = 128_units};
  players = {};
  slot_classes = {};
  inventory_cursor = {};
  artifact_flash = 0;
  player_starts = {};
  player_starts[0][0] = {.x = 100, .y = 100, .angle = 90, .type = 1};
  player_starts[0][1] = {.x = 150, .y = 100, .angle = 90, .type = 2};
  // The two starts differ in y and in angle, so a test can tell which one was chosen.
  deathmatch_starts = {{.x = 400, .y = 100, .angle = 180, .type = 11},
                       {.x = 400, .y = 400, .angle = 300, .type = 11}};
  play_host = {};
  play_host.update_palette = [] { ++calls.palette_updates; };
  P_ResetTorchFlicker();
  // Rewinds the random numbers, so that a test gets the same draws whether it runs alone or after
  // others.
  M_ResetRandom();
}

void PlayerTest::TearDown() {
  // Players refer to their bodies, so they are dropped before the objects are cleared.
  players = {};
  P_ClearThinkers();
}

MapObject& PlayerTest::Spawn(Thing type, int x, int y, int z) {
  return P_CreateMobj(Units(x), Units(y), Units(z), type);
}

// Fills in only the fields below, and leaves mana, keys and inventory as SetUp made them. Player
// and body point to each other, and both hold the health.
Player& PlayerTest::Hero(int number, PlayerClass player_class, int x, int y, int z) {
  Player& player = players[number];
  game.player_in_game[number] = true;
  slot_classes[number] = player_class;
  player.player_class = player_class;
  player.health = kMaxHealth;
  player.view_height = kViewHeight;
  player.ready_weapon = Weapon::First;
  player.pending_weapon = Weapon::NoChange;
  player.weapon_owned[Weapon::First] = true;
  MapObject& body = Spawn(class_info[player_class].body, x, y, z);
  body.player = &player;
  body.health = kMaxHealth;
  player.body = &body;
  // Forgets the body's own "spawn" entry, along with whatever was logged before the call.
  calls = {};
  return player;
}

void PlayerTest::Give(Player& player, Artifact type, int count) {
  // Grants one at a time through the game's own routine, so its rules for stacking apply here as
  // well.
  for (int i = 0; i < count; ++i) P_GrantArtifact(player, type);
}

void PlayerTest::Tic(Player& player, const TicCommand& cmd) {
  player.cmd = cmd;
  P_UpdatePlayer(player);
  // Time moves on after the update, so the first tic after SetUp runs at the time that level began
  // with. Other thinkers are not run.
  ++level.time;
}

}  // namespace test
}  // namespace tw::sarnu
