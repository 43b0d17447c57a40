/*
 * Plays whole levels from a test without drawing them. A map, built by the test or taken from the
 * sample set, is loaded as a wad and entered through EnterMap, which resets the shared globals
 * before G_StartGame builds the level. From there the game moves on through Tic, which hands one
 * command to the game's ticker and then adds the types now in the level to `seen`; Wait and Arm
 * are built on it. Start a level first, since Spawn, TurnTowards and Arm need the player and body
 * that this sets up.
 */
#include "replay_world.h"

#include "quarle/dialogue/p_conversation.h"
#include "quarle/dialogue/p_dialogue.h"
#include "quarle/dialogue/p_objective.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_spawn.h"
#include "quarle/play/p_world.h"
#include "quarle/play/specials/p_spec.h"
#include "sampledata/format/test_wad.h"
#include "support/engine.h"
#include "support/paths.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"
#include "world/p_surfaces.h"

namespace tw::quarle::test {
namespace {

constexpr size_t kDialogueRecordSize = 1516;

// The game's own hooks, but for the screens, songs and voices, and the ways out of the level,
// which are only written down.
constexpr PlayHost kReplayHost{
    .spawn_at_deathmatch_spot = G_SpawnAtDeathmatchSpot,
    .request_level_exit =
        [](int32_t map, int32_t spot, Angle) {
          // Both numbers go in flat, so one exit adds two entries: leaving for map 3 at spot 1
          // appends 3, then 1.
          requests.exits.insert(requests.exits.end(), {map, spot});
        },
    .request_map_change = [](int32_t map) { requests.map_changes.push_back(map); },
    .request_finale = [] { ++requests.finales; },
    .start_conversation = P_StartConversation,
    .speaker = P_ConversationSpeaker,
    .dialogue_drop = P_DialogueDrop,
    .reset_objective = P_ResetObjective,
    .load_objective = P_LoadObjective,
    .respawn_items = P_RespawnItems,
};

// Each name gets a number of its own, the same in every level.
int32_t NumberOf(std::string_view name) {
  // Static, so that a name keeps its number from level to level. "-" holds 0 from the start, and
  // the first other name gets 1. Textures and flats share the list, so a name gives the same
  // number for both.
  static std::vector<std::string> names{"-"};
  for (size_t number = 0; number < names.size(); ++number) {
    if (names[number] == name) return static_cast<int32_t>(number);
  }
  names.emplace_back(name);
  return static_cast<int32_t>(names.size()) - 1;
}

void NoteAction(Action action) {
  actions_run.insert(action);
  level_actions.push_back(action);
}

}  // namespace

MapBuilder Hall() {
  MapBuilder map;
  map.AddSector(Box(-768, -768, 768, 768), {.ceiling = 256});
  map.AddThing({.x = 0, .y = 0, .type = 1});
  return map;
}

namespace {

void EnterMap(int32_t map) {
  surfaces.texture_for_name = NumberOf;
  surfaces.flat_for_name = NumberOf;
  constexpr size_t kSurfaces = 1024;  // More than the names that a map and the switches use.
  surfaces.texture_heights.assign(kSurfaces, 128_units);
  surfaces.texture_translation.resize(kSurfaces);
  surfaces.flat_translation.resize(kSurfaces);
  // Each surface stands for itself again. On a second level resize keeps the old entries as they
  // were, so they are all written anew.
  for (size_t number = 0; number < kSurfaces; ++number) {
    surfaces.texture_translation[number] = static_cast<int32_t>(number);
    surfaces.flat_translation[number] = static_cast<int32_t>(number);
  }
  P_InitRules(kReplayHost);
  P_InitSwitchList();
  action_observer = NoteAction;

  game = {};
  flow = {};
  players = {};
  game.player_in_game[0] = true;
  game_action = GameAction::None;
  gametic = 0;
  G_StartGame(Skill::Medium, map);
  // Cleared only after the start, so that what loading the level ran or asked for is not counted
  // in the test.
  seen.clear();
  requests = {};
  level_actions.clear();
}

}  // namespace

void StartLevel(const MapBuilder& map) {
  // The marker has to name the map that EnterMap is given below, here 2.
  sample::WadWriter wad = sample::MakeTestWad(map.Build(), {.marker = "MAP02"});
  // The global script, which every level load reads: one record that nobody speaks.
  wad.Add("SCRIPT00", sample::Lump(kDialogueRecordSize));
  const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("replay.wad", wad.Encode()));
  EnterMap(2);
}

void StartSampleMap(int32_t map) {
  static bool loaded = false;
  if (!loaded) tw::test::LoadWad(tw::test::DataPath("quarle1.wad"));
  loaded = true;
  EnterMap(map);
}

MapObject& Spawn(Thing type, int x, int y) {
  MapObject& thing = P_CreateMobj(Units(x), Units(y), kOnFloor, type);
  thing.angle = R_AngleFromPoint(thing, Body());
  return thing;
}

std::vector<MapObject*> All(Thing type) {
  std::vector<MapObject*> found;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) found.push_back(&thing);
  }
  return found;
}

int16_t TurnTowards(const MapObject& object) {
  const Angle wanted = R_AngleFromPoint(Body(), object);
  const auto difference = static_cast<int32_t>(wanted - Body().angle);
  // The difference wraps, so its sign gives the shorter way round. The command takes the top 16
  // bits, and adding half a step first rounds to the nearest: 0x18000 becomes 2, while 0x17FFF
  // becomes 1.
  return static_cast<int16_t>((difference + 0x8000) >> 16);
}

void Tic(TicCommand command) {
  TicSet set{.in_game = game.player_in_game};
  set.commands[game.console_player] = command;
  G_GameTicker(set);
  ++gametic;
  // Looked at only once the tic is over, so a thing made and gone within it is missed.
  for (const MapObject& thing : Thinkers<MapObject>()) seen.insert(thing.type);
}

void Wait(int tics) {
  for (int tic = 0; tic < tics; ++tic) Tic();
}

// The second modes are the first's number pressed again once the first is held.
void Arm(Weapon weapon) {
  Player& player = Hero();
  player.weapons_owned.fill(true);
  for (int ammo = 0; ammo < kNumAmmoTypes; ++ammo) {
    player.max_ammo[Ammo{ammo}] = 10'000;
    player.ammo[Ammo{ammo}] = 1'000;
  }
  const auto press = [&](Weapon held, int number) {
    // The key is down for one tic, and RunUntil then sends no buttons, so it is released before a
    // second press of the same number.
    Tic({.buttons = WeaponButtons(number)});
    const bool raised = RunUntil(
        [&] { return player.ready_weapon == held && player.pending_weapon == Weapon::NoChange; },
        200);
    EXPECT_TRUE(raised) << "weapon " << Number(held);
    Wait(20);  // At the ready, where the fire button is found released.
  };
  switch (weapon) {
    case Weapon::PoisonCrossbow:
      press(Weapon::Crossbow, Number(Weapon::Crossbow));
      return press(weapon, Number(Weapon::Crossbow));
    case Weapon::PhosphorusLauncher:
      press(Weapon::GrenadeLauncher, Number(Weapon::GrenadeLauncher));
      return press(weapon, Number(Weapon::GrenadeLauncher));
    case Weapon::Torpedo:
      press(Weapon::Searer, Number(Weapon::Searer));
      return press(weapon, Number(Weapon::Searer));
    case Weapon::Dagger:
      return Wait(20);  // In hand from the start.
    default:
      return press(weapon, Number(weapon));
  }
}

void Toughen(int32_t health) {
  Hero().health = health;
  Body().health = health;
}

}  // namespace tw::quarle::test
