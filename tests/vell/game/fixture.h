// The whole of Vell inside the test's process, started from a command line and run tic by tic.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/util/m_string.h"
#include "sampledata/format/map_builder.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "support/options.h"
#include "support/paths.h"
#include "support/replay.h"
#include "vell/game/d_main.h"
#include "vell/game/g_game.h"
#include "vell/game/g_ticker.h"
#include "vell/play/p_player.h"

namespace tw::vell {

using test::Options;

inline constexpr TicCommand kForward{.forward = 50};
inline constexpr TicCommand kBackward{.forward = -50};
inline constexpr TicCommand kFire{.buttons = kButtonFire};

// Flats and walls that the sample data has.
inline sample::SectorSpec Room(sample::SectorSpec spec = {}) {
  spec.floor_flat = spec.ceiling_flat = "FLOOR4_8";
  spec.wall = "SW1BROWN";
  return spec;
}

inline void Place(sample::MapBuilder& map, Thing type, int x, int y, int angle = 0) {
  map.AddThing({.x = x, .y = y, .angle = angle, .type = thing_info[type].editor_number});
}

// The first player starts in the middle, facing east. That way lie a bonus, a secret, the exit
// and, beyond it, a rifleman; the other way lies the secret exit.
inline sample::MapData Corridor() {
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 2048, 256), Room());
  map.AddSector(sample::Box(1100, 0, 1200, 256), Room({.special = 9}));
  map.SetLine({1400, 0}, {1400, 256}, {.special = 52});
  map.SetLine({600, 0}, {600, 256}, {.special = 124});
  for (int i = 0; i < kMaxPlayers; ++i) {
    map.AddThing({.x = 1024 - 64 * i, .y = 128, .type = i + 1});
    map.AddThing({.x = 700 + 100 * i, .y = 48, .angle = 90 * i, .type = 11});
  }
  Place(map, Thing::HealthBonus, 1080, 128);
  Place(map, Thing::Rifleman, 1500, 128, 180);
  return map.Build();
}

// A file that puts the map in place of every level of that many episodes, or of all 32 maps.
inline std::string WriteLevels(const test::TempFolder& folder, const sample::MapData& map,
                               int episodes = 4) {
  sample::WadWriter wad;
  for (int i = 0; i < episodes * 9; ++i) AddMap(wad, M_Format("E%iM%i", i / 9 + 1, i % 9 + 1), map);
  for (int i = 1; i <= 32; ++i) AddMap(wad, M_Format("MAP%02i", i), map);
  return folder.Write("levels.wad", wad.Encode(sample::WadKind::Added));
}

class VellGame : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(chdir(folder_.path().c_str()), 0); }

  // Once per process, so each test that starts a game does so in a fresh one.
  void Start(const Options& options) {
    test::SetCommandLine(
        Options{"-iwad", iwad_, "-file", WriteLevels(folder_, map_, episodes_), "-nosound"} +
        options);
    D_PrepareGame();
  }

  // Replaces the base data by a copy, under that file name, in which some lumps have other names.
  void RenameLumps(const std::string& file_name,
                   const std::vector<std::pair<std::string, std::string>>& changes) {
    std::string wad = test::ReadText(iwad_);
    for (auto change : changes) {
      change.first.resize(kLumpNameLength);
      change.second.resize(kLumpNameLength);
      wad.replace(wad.rfind(change.first), kLumpNameLength, change.second);
    }
    iwad_ = folder_.Write(file_name, wad);
  }

  static void Play(const test::Script& script) { test::RunScript(D_RunOneTic, script); }

  // Repeats the script until the condition holds, for at most a minute of the game's time.
  static void PlayUntil(const test::Script& script, FunctionRef<bool()> done) {
    for (const int start = gametic; !done(); Play(script)) {
      ASSERT_LT(gametic - start, 60 * 35) << "stuck in map " << game.map;
    }
  }

  static void RunToExit(const TicCommand& direction = kForward) {
    PlayUntil({{1, direction}}, [] { return flow.state == GameState::Intermission; });
  }

  static void PressOnUntilStateChanges() {
    const GameState state = flow.state;
    PlayUntil({{1, kFire}, {1}}, [&] { return flow.state != state; });
  }

  test::TempFolder folder_;
  std::string iwad_ = test::DataPath("vell.wad");
  sample::MapData map_ = Corridor();
  int episodes_ = 4;
};

// For a statement that must run to its end, in a process of its own, with no failure.
#define EXPECT_IN_CHILD(statement)                    \
  EXPECT_EXIT(                                        \
      {                                               \
        statement;                                    \
        std::fflush(nullptr);                         \
        _exit(::testing::Test::HasFailure() ? 1 : 0); \
      },                                              \
      ::testing::ExitedWithCode(0), "")

}  // namespace tw::vell
