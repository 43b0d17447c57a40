/*
 * Builds the small world that the object tests run in and stands in for the parts of the game they
 * do not exercise. Start resets the globals, writes the given map to a temporary wad and reads it
 * back through the ordinary loader, but spawns no things. The functions after it replace sound,
 * damage, weapon set-up and the state actions, and several of them note their calls in the shared
 * record that the tests compare.
 */
#include "world.h"

#include <algorithm>
#include <string>

#include "engine/wad/w_wad.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_spawn.h"
#include "quarle/play/p_world.h"
#include "quarle/play/specials/p_spec.h"
#include "world/m_random.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace test {

Calls calls;

namespace {

// A name's number is its index plus one, which leaves 0 for "-", no texture.
std::vector<std::string> names;

// Gives an unknown name the next number: after Start's two seeds, the first new name becomes 3.
int32_t NumberOf(std::string_view name) {
  if (name == "-") return 0;
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) return static_cast<int32_t>(found - names.begin()) + 1;
  names.emplace_back(name);
  return static_cast<int32_t>(names.size());
}

}  // namespace

void Start(const sample::MapBuilder& map) {
  calls = {};
  players = {};
  game = {};
  game.skill = Skill::Medium;
  cheat_killall = false;
  play_options = {};
  PlayHost host;
  host.console_player_spawned = [] { ++calls.console_spawns; };
  P_InitRules(host);
  P_ClearThinkers();

  sample::WadWriter wad;
  sample::AddMap(wad, "map02", map.Build(), sample::MapFormat::Classic);
  // The folder lives until Start returns, so the file is still there while the map is read.
  const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("map.wad", wad.Encode()));
  // The sky and water names get fixed numbers first, because find_flat answers -1 for a name not
  // yet listed instead of adding it. They must be in place before the terrain table loads.
  names = {"F_SKY001", "F_WATR01"};
  surfaces.texture_for_name = NumberOf;
  surfaces.flat_for_name = NumberOf;
  surfaces.find_flat = [](std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int32_t>(found - names.begin()) + 1;
  };
  surfaces.sky_flat = NumberOf("F_SKY001");
  P_LoadTerrainTable();
  P_ReadMap(W_GetNumForName("map02"));
  P_ClearItemRespawns();
  // Comes last, so that draws made while loading cannot shift the numbers a test sees.
  M_ResetRandom();
}

void Start() {
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 512, 512));
  Start(map);
}

}  // namespace test

using test::calls;

void S_PlaySound(SoundOrigin, Sound sound) { calls.sounds.push_back(sound); }
// Records the hit and leaves the target's health alone, so tests see the damage asked for.
void P_DamageMobj(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  calls.hits.push_back({&target, inflictor, source, damage});
}
void P_PickUpThing(MapObject&, MapObject&) {}
void P_NoiseAlert(MapObject&, MapObject&) {}
void G_ResetPlayerRecord(Player& player) { player.health = 100; }
void P_SetupWeaponSprites(Player&) { ++calls.weapon_setups; }
void P_PlayerTick(Player&) {}
void Player::Tell(const char* text) { message = text; }
int32_t P_InventoryCount(const Player&, Thing) { return 0; }
bool P_GiveItemByType(Player&, Sprite, Thing) { return true; }

// The action lists expand these macros into one A_ function per action, each adding its own name
// to calls.actions. Weapon actions take a player and an overlay, object actions take the object.
#define RECORD_WEAPON_ACTION(name) \
  void A_##name(Player&, PlayerSprite&) { calls.actions.push_back(Action::name); }
#define RECORD_OBJECT_ACTION(name) \
  void A_##name(MapObject&) { calls.actions.push_back(Action::name); }
QUARLE_WEAPON_ACTIONS(RECORD_WEAPON_ACTION)
QUARLE_OBJECT_ACTIONS(RECORD_OBJECT_ACTION)

}  // namespace tw::quarle
