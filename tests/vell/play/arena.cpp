/*
 * Runs the play simulation by itself for tests, on maps built in memory. A map goes through a
 * temporary wad into the ordinary level loader, after the game settings, surfaces, rules, players
 * and random stream have been set. Tests then step the level tic by tic through the first player's
 * commands, and read the outcome from the objects, from `heard` or from a digest of the world. All
 * of this state is global, so the tables and flow are put back between tests.
 */
#include "vell/play/arena.h"

#include <algorithm>

#include "engine/util/sha1.h"
#include "net/d_loop.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "vell/data/states.h"
#include "vell/data/things.h"
#include "vell/data/weapons.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_spawn.h"
#include "vell/play/p_world.h"
#include "world/m_random.h"
#include "world/p_surfaces.h"

namespace tw::vell {

void S_PlaySound(SoundOrigin, Sound sound) { arena::heard.sounds.push_back(sound); }
// Starting a level's music marks a new level here, so the sounds and exits of the last one are
// dropped.
void S_StartLevelMusic() { arena::heard = {}; }

namespace arena {
namespace {

// Tests change the tables as a patch would, and open the menu; each starts from the tables as the
// program has them, and with nothing around the level.
void StartAfresh() {
  // The copies are taken on the first call only, so that call must come before a test changes a
  // table; later calls copy them back.
  static const auto kStates = states;
  static const auto kThings = thing_info;
  static const auto kWeapons = weapon_info;
  static const auto kAmmo = ammo_info;
  states = kStates;
  thing_info = kThings;
  weapon_info = kWeapons;
  ammo_info = kAmmo;
  flow = {};
}

const test::FreshStart kFreshStart(StartAfresh);

void SpawnAtDeathmatchSpot(int player) {
  MapThing start = deathmatch_starts.at(player);
  // A start's type tells which player it is for, counting from 1, so player 0 needs type 1. The
  // change is made to a copy and leaves the list of spots as it was.
  start.type = player + 1;
  P_SpawnPlayer(start);
}

void LoadMapFile(const MapBuilder& map) {
  // Map numbers below 10 are padded to two digits: map 1 gives MAP01 and map 12 gives MAP12, while
  // the episode form gives E1M1.
  const std::string marker =
      game.mode == GameMode::Commercial
          ? (game.map < 10 ? "MAP0" : "MAP") + std::to_string(game.map)
          : "E" + std::to_string(game.episode) + "M" + std::to_string(game.map);
  sample::WadWriter wad;
  sample::AddMap(wad, marker, map.Build(), sample::MapFormat::Classic);
  const test::TempFolder folder;
  test::LoadWad(folder.Write("arena.wad", wad.Encode()));
}

}  // namespace

Heard heard;

bool Heard::Contains(Sound sound) const { return std::ranges::count(sounds, sound) > 0; }

Game SinglePlayerGame() {
  return {.mode = GameMode::Commercial,
          .mission = GameMission::Vell2,
          .version = GameVersion::Vell1_9,
          .skill = Skill::Medium,
          .episode = 1,
          .map = 1,
          .player_in_game = {true}};
}

MapBuilder Hall() {
  MapBuilder map;
  map.AddSector(Box(-1024, -1024, 1024, 1024), {.ceiling = 256});
  map.AddThing({.x = 0, .y = 0, .type = 1});
  return map;
}

void StartLevel(const MapBuilder& map, const Game& settings) {
  game = settings;
  LoadMapFile(map);
  // The name "-" means no texture and gets 0; other names share number 1. Among flats only F_SKY1
  // gets 1, which has to match `sky_flat` below. The two-entry tables cover just these numbers.
  surfaces.texture_for_name = [](std::string_view name) -> int32_t { return name != "-"; };
  surfaces.flat_for_name = [](std::string_view name) -> int32_t { return name == "F_SKY1"; };
  surfaces.texture_heights = {128_units, 128_units};
  surfaces.texture_translation = surfaces.flat_translation = {0, 1};
  surfaces.sky_flat = 1;
  P_InitRules({.spawn_at_deathmatch_spot = SpawnAtDeathmatchSpot,
               .leave_level = [] { ++heard.exits; },
               .leave_level_by_secret_exit = [] { ++heard.secret_exits; }});

  for (Player& player : players) {
    player = {};
    player.player_state = PlayerState::Reborn;
  }
  gametic = 0;
  // The rewind comes before the load, so draws made while the level loads count in
  // DrawsSinceRewind.
  RewindRandom();
  P_LoadLevel(game.episode, game.map);
}

void RunTics(int count, const TicCommand& cmd) {
  for (int tic = 0; tic < count; ++tic, ++gametic) {
    Hero().cmd = cmd;
    P_RunPlayTick();
  }
}

bool RunUntil(FunctionRef<bool()> done, int limit, const TicCommand& cmd) {
  // The condition is tested before the first tic and once more for the result, so it should change
  // nothing itself. If it already holds, no tic runs.
  for (int tic = 0; tic < limit && !done(); ++tic) RunTics(1, cmd);
  return done();
}

MapObject& Spawn(Thing type, int x, int y) {
  MapObject& thing = P_CreateMobj(Units(x), Units(y), kOnFloor, type);
  // An object placed at positive x thus faces the player at the origin of the hall.
  thing.angle = kAngle180;
  return thing;
}

std::vector<MapObject*> All(Thing type) {
  std::vector<MapObject*> found;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) found.push_back(&thing);
  }
  return found;
}

void RewindRandom() { random_streams.play_index = 0; }
int DrawsSinceRewind() { return random_streams.play_index; }

std::string WorldDigest() {
  Sha1Context sha1;
  // Values go in from left to right as 32-bit numbers, so the order of the objects counts too.
  const auto feed = [&](auto... values) {
    (SHA1_FeedInt32(sha1, static_cast<uint32_t>(values)), ...);
  };
  for (const MapObject& m : Thinkers<MapObject>()) {
    feed(m.type, m.state, m.tics, m.x, m.y, m.z, m.angle, m.vx, m.vy, m.vz, m.flags.bits, m.health);
  }
  for (const Player& p : players) feed(p.health, p.armour_points, p.view_z, p.kill_count);
  for (const Sector& s : level.sectors) feed(s.floor_height, s.ceiling_height, s.light);
  // An extra or missing random draw changes the digest even where the world still looks the same.
  feed(random_streams.play_index);
  return SHA1_ToHex(SHA1_Finish(sha1));
}

}  // namespace arena
}  // namespace tw::vell
