/*
 * Supplies the world in which the object tests run: it defines the game functions that object code
 * calls, and it builds small levels. Most of these functions do no real work but add a line of
 * text to calls, which tests then search with Called and CountCalls. Moving and aiming are steered
 * by mover, which holds what should be refused, found or reported and keeps the tries. StartLevel
 * resets both along with the rest of the shared state, so a test calls it first and sets up mover
 * and its objects afterwards.
 */
#include "objects_world.h"

#include <algorithm>

#include "engine/util/m_string.h"
#include "sampledata/format/test_wad.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_map.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_probe.h"
#include "world/p_rules.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {

using objects_test::calls;
using objects_test::mover;

void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int) {
  if (origin.actor) {
    calls.push_back(
        M_Format("sound %d on %d", int(sound), Number(AsMapObject(*origin.actor).type)));
  } else {
    calls.push_back(M_Format("sound %d anywhere", int(sound)));
  }
}
void S_StopSoundsOf(SoundOrigin origin) {
  calls.push_back(M_Format("silence %d", Number(AsMapObject(*origin.actor).type)));
}

// The try is noted before refuses is asked, so refused moves appear in the list too. A refusal
// leaves the object in place and reports the blocker and the ceiling line through the same globals
// that the caller reads.
bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) {
  mover.tries.emplace_back(x, y);
  if (mover.refuses && mover.refuses(self, x, y)) {
    blocking_mobj = mover.blocker;
    probe.ceiling_line = mover.ceiling_line;
    return false;
  }
  // The object is unlinked while it still has its old position and linked again at the new one,
  // since the links depend on where it stands. Its floor and ceiling then come from the sector it
  // has entered.
  P_UnlinkThing(self);
  self.x = x;
  self.y = y;
  P_LinkThing(self);
  self.floor_z = SectorOf(self).floor_height;
  self.ceiling_z = SectorOf(self).ceiling_height;
  return true;
}
// Goes through the same function, so it also records a try, and an accepted position moves the
// object.
bool P_TestPosition(MapObject& self, Fixed x, Fixed y) { return P_AttemptMove(self, x, y); }
MapObject* P_FindThingUnder(MapObject&) { return mover.under; }
void P_WallBounce(MapObject& missile) {
  calls.push_back(M_Format("wall bounce of %d", Number(missile.type)));
}
void P_CrushContact(MapObject&) {}

// Without aim_finds, or when that finds nobody, aim_target is cleared and the slope is 0. The
// angles are kept in order, so a test can see where a search looked.
Fixed P_AimSlope(const MapObject&, Angle angle, Fixed) {
  mover.aims.push_back(angle);
  aim_target = mover.aim_finds ? mover.aim_finds(angle) : nullptr;
  return aim_target ? mover.aim_slope : 0;
}

// Takes no health away, so a target's health stays as the test set it. Lava is recognised by the
// address of its inflictor.
void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject*, int32_t damage) {
  const bool lava = inflictor && inflictor == &P_LavaInflictor();
  calls.push_back(
      M_Format("damage %d to %d%s", damage, Number(target.type), lava ? " by lava" : ""));
}
// One static object, so its address is the same on each call, which the comparison in
// P_ApplyDamage relies on.
MapObject& P_LavaInflictor() {
  static MapObject lava;
  return lava;
}
void P_ApplyFallingDamage(Player& player) {
  calls.push_back(M_Format("falling damage to %d", player.number()));
}
void P_AlertByHearing(MapObject&, MapObject& emitter) {
  calls.push_back(M_Format("alert by %d", Number(emitter.type)));
}
void P_UnqueueCorpse(const MapObject& corpse) {
  calls.push_back(M_Format("unqueue %d", Number(corpse.type)));
}
void P_ResetCorpseQueue(bool) { calls.push_back("corpse queue"); }
void P_ForgetCorpses() {}

void G_ResetPlayer(Player& player) {
  calls.push_back(M_Format("reset %d", player.number()));
  player.player_state = PlayerState::Alive;
}
void P_ClearPlayerMessage(Player& player) { player.message.clear(); }
void P_SetupWeaponSprites(Player& player) {
  calls.push_back(M_Format("weapon sprites of %d", player.number()));
}

// Every action is the business of the actor that has it; here each only says that it ran.
#define SARNU_RECORDED_WEAPON_ACTION(name) \
  void A_##name(Player&, PlayerSprite&) { calls.push_back("A_" #name); }
#define SARNU_RECORDED_OBJECT_ACTION(name) \
  void A_##name(MapObject&) { calls.push_back("A_" #name); }
// Each list defines one recording function per action name, so an action added to a list is
// covered here without further work.
SARNU_WEAPON_ACTIONS(SARNU_RECORDED_WEAPON_ACTION)
SARNU_OBJECT_ACTIONS(SARNU_RECORDED_OBJECT_ACTION)

namespace objects_test {
namespace {

// The position in this list is the flat's number. The sky flat 1 and the order of flat_terrain in
// StartLevel follow it: kWater is at 2, and entry 2 there is Water. All three have to change
// together.
constexpr const char* kFlats[] = {"FLOOR", kSky, kWater, kLava, kSludge, kIce};

}  // namespace

bool Called(const std::string& call) { return std::ranges::count(calls, call) > 0; }
int CountCalls(const std::string& call) {
  return static_cast<int>(std::ranges::count(calls, call));
}

// A single square sector, 1024 units wide and centred on the origin, where most tests put their
// objects.
MapBuilder Room(const sample::SectorSpec& spec) {
  MapBuilder map;
  map.AddSector(Box(-512, -512, 512, 512), spec);
  return map;
}

void StartLevel(const MapBuilder& map, const Game& settings) {
  game = settings;
  calls.clear();
  mover = {};
  sample::WadWriter wad;
  sample::AddMap(wad, "MAP01", map.Build(), sample::MapFormat::Extended);
  const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("objects.wad", wad.Encode()));

  // Any name but "-" counts as texture 1, and "-" as 0.
  surfaces.texture_for_name = [](std::string_view name) -> int32_t { return name != "-"; };
  surfaces.flat_for_name = [](std::string_view name) -> int32_t {
    const auto found = std::ranges::find(kFlats, name);
    // An unknown name becomes flat 0, the plain solid floor.
    return found == std::end(kFlats) ? 0 : static_cast<int32_t>(found - std::begin(kFlats));
  };
  surfaces.sky_flat = 1;
  flat_terrain = {Terrain::Solid, Terrain::Solid,  Terrain::Water,
                  Terrain::Lava,  Terrain::Sludge, Terrain::Ice};
  world_rules = {.map_format = MapFormat::Scripted, .sight = SightMethod::BlockMap};
  // Moves asked for through the world's rules arrive at the same recording function as direct
  // calls.
  world_rules.attempt_move = [](Actor& actor, Fixed x, Fixed y) {
    return P_AttemptMove(AsMapObject(actor), x, y);
  };
  P_ReadMap(W_GetNumForName("MAP01"));

  for (Player& player : players) {
    player = {};
    player.health = 100;
  }
  slot_classes = {};
  max_players = kMaxPlayerSlots;
  random_class = false;
  blocking_mobj = nullptr;
  aim_target = nullptr;
  last_player_missile = nullptr;
  last_puff = nullptr;
  P_CreateTIDList();
  // Comes last, so that draws made while the map was read do not shift the numbers a test gets.
  M_ResetRandom();
}

// Expands both lists into a chain of comparisons. An action in neither list gives an empty string.
std::string ActionName(Action action) {
#define SARNU_ACTION_NAME(name) \
  if (action == Action::name) return #name;
  SARNU_WEAPON_ACTIONS(SARNU_ACTION_NAME)
  SARNU_OBJECT_ACTIONS(SARNU_ACTION_NAME)
#undef SARNU_ACTION_NAME
  return {};
}

// The objects come in the order of the thinker list and still belong to the level.
std::vector<MapObject*> All(Thing type) {
  std::vector<MapObject*> found;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) found.push_back(&thing);
  }
  return found;
}

}  // namespace objects_test
}  // namespace tw::sarnu
