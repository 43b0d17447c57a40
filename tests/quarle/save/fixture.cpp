/*
 * Builds two small maps into a WAD, writes it to a temporary folder once per test program, and
 * gives the save tests a quick way to start a game on it. StartGame loads the hub, resets the
 * shared game state and calls G_StartGame, which enters map 2 through G_EnterLevel. G_StartGame,
 * G_EnterLevel and G_PlacePlayerAtSpot also note their calls in flow_calls, so a test can tell a
 * map started afresh from one read back from its file.
 */
#include "fixture.h"

#include <algorithm>

#include "engine/util/m_string.h"
#include "platform/files.h"
#include "quarle/audio/s_sound.h"
#include "quarle/dialogue/p_objective.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_world.h"
#include "quarle/save/sv_save.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"
#include "world/small_world.h"

namespace tw::quarle {
namespace test {

FlowCalls flow_calls;

namespace {

constexpr int kSurfaces = 16;

sample::MapData HubMap(int map) {
  sample::MapBuilder builder;
  for (int sector = 0; sector < 7; ++sector) {
    // Rooms and passages repeat every 144 units, 128 for the room and 16 for the passage: sector 2
    // begins at 144, and sector 3 at 144 + 128 = 272.
    const int west = sector / 2 * 144 + (sector % 2) * 128;
    if (sector % 2 == 0) {
      builder.AddSector(sample::Box(west, 0, west + 128, 128),
                        {.light = 160 + map, .wall = "WALL" + std::to_string(sector)});
    } else {
      builder.AddSector(sample::Box(west, 32, west + 16, 96), {.ceiling = 96});
    }
  }
  return builder.Build();
}

int32_t NumberOf(std::string_view name) {
  // The list outlives the call, so a name keeps its number on both maps; "-" is there first and
  // gives 0. The numbers index the tables of kSurfaces entries that LoadHub fills, so they must
  // stay below 16.
  static std::vector<std::string> names{"-"};
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) return static_cast<int32_t>(found - names.begin());
  names.emplace_back(name);
  return static_cast<int32_t>(names.size()) - 1;
}

}  // namespace

void LoadHub() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  sample::WadWriter wad;
  sample::AddMap(wad, "map02", HubMap(2), sample::MapFormat::Classic);
  sample::AddMap(wad, "map03", HubMap(3), sample::MapFormat::Classic);
  static const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("hub.wad", wad.Encode()));
  surfaces.texture_for_name = NumberOf;
  surfaces.flat_for_name = NumberOf;
  surfaces.texture_heights.assign(kSurfaces, 128_units);
  surfaces.texture_translation.resize(kSurfaces);
  surfaces.flat_translation.resize(kSurfaces);
  surfaces.sky_flat = kSurfaces - 1;
}

void StartGame(const std::string& root, std::vector<int> more) {
  LoadHub();
  P_InitRules({});
  game = {};
  flow = {};
  players = {};
  mission_objective.clear();
  game_action = GameAction::None;
  M_CreateSaveFolders(root);
  ClearTmp();
  game.player_in_game[0] = true;
  for (const int player : more) game.player_in_game[player] = true;
  G_StartGame(Skill::Medium, 2);
  // Cleared last, so that the start on map 2 itself is not among the calls a test sees.
  flow_calls = {};
}

MapObject& Spawn(Thing type, int x, int y) {
  return P_CreateMobj(Units(x), Units(y), kOnFloor, type);
}

MapObject* Find(Thing type) { return P_FirstOfType(type); }

std::vector<std::string> FolderNames(const std::string& folder) {
  return platform::ListFolder(folder).value_or(std::vector<std::string>{});
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  return platform::ReadFile(path).value_or(std::vector<uint8_t>{});
}

}  // namespace test

using test::flow_calls;

void G_EnterLevel() {
  flow_calls.entered.push_back(game.map);
  P_ReadMap(W_GetNumForName(M_Format("map%02d", game.map)));
  level.time = 0;
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (!game.player_in_game[number]) continue;
    // Bodies are made in the order of player numbers and before the guard. The damaged-file tests
    // count on this: the hero is the first object stored and the guard the second.
    MapObject& body = test::Spawn(Thing::Player, 32 + 16 * number, 64);
    body.player = &players[number];
    players[number].body = &body;
  }
  test::Spawn(Thing::FieldGuard, test::kGuardX, test::kGuardY);
}

void G_StartGame(Skill skill, int32_t map) {
  ++flow_calls.games_started;
  game.skill = skill;
  game.map = map;
  for (Player& player : players) {
    player = {};
    player.health = 100;
  }
  M_ResetRandom();
  G_EnterLevel();
}

void G_PlacePlayerAtSpot() { ++flow_calls.placed; }

// A body that comes back takes a fresh record; no save here brings one back.
void G_ResetPlayerRecord(Player& player) { player.health = 100; }

// The levels make sounds that these tests do not listen to.
void S_PlaySound(SoundOrigin, Sound) {}

}  // namespace tw::quarle
