/*
 * Gives the player code a world to run in: bare versions of the object, award and weapon routines
 * it calls, and the fixture that builds the level and the player. SetUp wipes the global game
 * state, hooks sounds and status bar redraws into `calls`, loads a generated map and rewinds the
 * random numbers. Hero then makes the body, and Tic hands over a command and runs one update.
 * Requests land in the shared `calls` log, while some routines also change the body or player so
 * that later code sees the effect.
 */
#include "player_world.h"

#include "morvant/play/p_inter.h"
#include "morvant/play/p_pspr.h"
#include "morvant/play/p_world.h"
#include "sampledata/format/map_builder.h"
#include "sampledata/format/test_wad.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"
#include "world/p_view.h"

namespace tw::morvant {

using test::Body;
using test::calls;

// The object code, as far as the player code uses it.
void MapObject::Think() {}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  calls.spawned.push_back(type);
  Body& thing = P_NewThinker<Body>();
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
  thing.state = info.spawn_state;
  // Linking comes before the heights, which are read from the sector the thing is in. z stays as
  // the caller gave it and is not fitted to that floor.
  P_LinkThing(thing);
  thing.floor_z = SectorOf(thing).floor_height;
  thing.ceiling_z = SectorOf(thing).ceiling_height;
  return thing;
}

bool P_ChangeMobjState(MapObject& self, State state) {
  calls.body_states.push_back(state);
  self.state = state;
  if (state == State::FreedBody) {
    // What its action does: the body is out of everyone's way.
    self.flags.Clear({Flag::Solid, Flag::Shootable});
    self.flags.Set(Flag::Corpse);
    self.player = nullptr;
  }
  return true;
}

void P_DeleteMobj(MapObject& self) {
  calls.deleted.push_back(&self);
  P_UnlinkThing(self);
}

// Notes the source's angle at the moment of the call, so a turn made just for the shot shows in
// the log. Callers get null and must cope with having no missile.
MapObject* P_LaunchPlayerMissile(MapObject& source, Thing type) {
  calls.missiles.push_back({type, source.angle});
  return nullptr;
}

MapObject* P_LaunchPlayerMissileAngle(MapObject&, Thing type, Angle angle) {
  calls.missiles.push_back({type, angle});
  return nullptr;
}

// The target's health is left alone, so a test sees the amount asked for and nobody dies of it.
void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject*, int32_t damage) {
  calls.damage.push_back({&target, inflictor, damage});
}

void P_SpecialThing(MapObject&, MapObject&) {}
void P_SpawnBulletPuff(Fixed, Fixed, Fixed) {}
void P_SpawnBloodSplatter(Fixed, Fixed, Fixed, MapObject&) {}
void P_SpawnRipperBlood(MapObject&) {}
Terrain P_SplashOnFloor(MapObject&) { return Terrain::Solid; }

// The awards, by their rules.
bool P_AwardPower(Player& player, Power power) {
  int32_t& tics = player.power(power);
  // A timed power is renewed only once it has run down to the warning time; before that the award
  // is refused and the tics stay as they are.
  if (tics > kPowerWarningTics) return false;
  switch (power) {
    case Power::Invulnerability:
      tics = 1050;
      break;
    case Power::Invisibility:
      tics = 2100;
      player.body->flags.Set(Flag::PartlyInvisible);
      break;
    case Power::WeaponLevel2:
      tics = 1400;
      break;
    case Power::Flight:
      tics = 2100;
      player.body->flags2.Set(Flag2::Flies);
      player.body->flags.Set(Flag::NoGravity);
      break;
    case Power::Torch:
      tics = 4200;
      break;
    default:
      // The other powers have no duration here: 1 means owned, and a second award is refused.
      if (tics != 0) return false;
      tics = 1;
  }
  return true;
}

bool P_AwardHealth(Player& player, int32_t amount) {
  const int32_t max = player.morph_tics != 0 ? kMorphedMaxHealth : kMaxHealth;
  if (player.health >= max) return false;
  // Player and body each hold a copy of the health, and both must agree. With 5 points missing, an
  // award of 10 adds 5.
  player.health = player.body->health = std::min(player.health + amount, max);
  return true;
}

// The weapons.
void P_SetPlayerSprite(Player& player, int slot, State state) {
  calls.overlay_states.push_back(state);
  player.overlays[slot].state = Number(state);
}
void P_MovePlayerSprites(Player&) { ++calls.sprite_ticks; }
void P_RaiseBeak(Player& player) {
  ++calls.beaks_raised;
  player.ready_weapon = Weapon::Beak;
  player.pending_weapon = Weapon::NoChange;
}
void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon) {
  calls.weapon_restored = weapon;
  player.ready_weapon = weapon;
}
void P_UpdateBeakHeight(Player& player) {
  // Each peck step adds half a unit, so a peck of 3 puts the overlay 1.5 units past kWeaponTop.
  player.overlays[kWeaponOverlay].y = kWeaponTop + player.peck * (kFracUnit / 2);
}

namespace test {

Calls calls;

namespace {

sample::MapData Map() {
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 512, 512));
  map.AddSector(sample::Box(512, 0, 640, 128), {.ceiling = 40});
  map.AddSector(sample::Box(0, 512, 512, 640), {.special = 15});
  return map.Build();
}

}  // namespace

void PlayerTest::SetUp() {
  calls = {};
  game = {};
  game.skill = Skill::Medium;
  game.player_in_game[0] = true;
  level = {};
  players = {};
  inventory_cursor = {};
  torch_flicker = {};
  message_locked = false;
  P_InitRules({
      .play_sound =
          [](SoundOrigin origin, Sound sound, int32_t) {
            // The address of the position is kept, not its value, so tests compare sounds by which
            // object made them.
            calls.sounds.push_back({origin.position, sound});
          },
      .redraw_status_bar = [] { ++calls.status_bar_redraws; },
  });

  sample::WadWriter wad;
  sample::AddMap(wad, "E1M1", Map(), sample::MapFormat::Classic);
  sample::Lump palettes(768 * 13);
  // The division comes first, so each palette is filled with one value: 0 for the first, 16 for
  // the second, 192 for the thirteenth. Any byte tells which palette is in use.
  for (size_t i = 0; i < palettes.size(); ++i) palettes[i] = static_cast<uint8_t>(i / 768 * 16);
  wad.Add("PLAYPAL", palettes);
  const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("map.wad", wad.Encode()));
  surfaces.texture_for_name = [](std::string_view name) -> int32_t { return name != "-"; };
  surfaces.flat_for_name = [](std::string_view name) -> int32_t { return name == "F_SKY1"; };
  surfaces.sky_flat = 1;
  P_ReadMap(W_GetNumForName("E1M1"));
  // Map() builds only sectors, so the starts are filled in by hand once the map has been read.
  player_starts[0] = {.x = 100, .y = 100, .angle = 90, .type = 1};
  deathmatch_starts = {{.x = 400, .y = 100, .angle = 180, .type = 11},
                       {.x = 400, .y = 400, .angle = 300, .type = 11}};
  // Comes last, so that a test draws from the head of the random stream whatever the setup did.
  M_ResetRandom();
}

void PlayerTest::TearDown() { P_ClearThinkers(); }

MapObject& PlayerTest::Spawn(Thing type, int x, int y, int z) {
  return P_CreateMobj(Units(x), Units(y), Units(z), type);
}

Player& PlayerTest::Hero(int x, int y, int z) {
  Player& player = players[0];
  player.health = kMaxHealth;
  player.view_height = 41_units;
  player.ready_weapon = Weapon::Wand;
  player.weapons_owned[Weapon::Staff] = player.weapons_owned[Weapon::Wand] = true;
  MapObject& body = Spawn(Thing::Player, x, y, z);
  body.player = &player;
  body.angle = kAngle90;
  player.body = &body;
  // Forgets the spawning of the body, so that the log holds only what the test itself causes.
  calls = {};
  return player;
}

void PlayerTest::Give(Player& player, Artifact artifact, int count) {
  // A failed ASSERT leaves only this helper; the test that called it runs on, marked as failed.
  for (int i = 0; i < count; ++i) ASSERT_TRUE(P_GiveInventoryItem(player, artifact, nullptr));
}

// Only the player is updated: other thinkers do not run, and the time moves on after the update.
void PlayerTest::Tic(Player& player, const TicCommand& cmd) {
  player.cmd = cmd;
  P_UpdatePlayer(player);
  ++level.time;
}

}  // namespace test
}  // namespace tw::morvant
