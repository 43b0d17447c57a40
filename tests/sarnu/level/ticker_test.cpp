/*
 * Checks the order of work within a play tic, the standstill while paused, the lifetime of
 * thinkers and the stored numbers of the thinker classes. The player update, the exit hook and a
 * thinker that runs a callback write to one shared log, so that the order between them can be
 * compared as a list of strings. The fixture resets the global game state before each of its tests
 * and clears the thinkers and hooks after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sarnu/level/movers/p_movers.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/p_thinker_class.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_lights.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_player.h"
#include "support/engine.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"
#include "world/p_thinker.h"

namespace tw::sarnu {
namespace {

std::vector<std::string> tic_log;

}  // namespace

// The player's tic, which the object code defines.
void P_UpdatePlayer(Player& player) {
  // Defined outside the unnamed namespace, since the ticker's call must link to it.
  tic_log.push_back("player " + std::to_string(player.number()));
}

namespace {

struct Recorder : Thinker {
  // Well clear of the class numbers 1 to 12 listed at the end, so that a walk over Recorder
  // thinkers finds only these.
  static constexpr ThinkerKind kKind = GameThinkerKind(100);
  // The parameter hides the member here, so it is the parameter that is moved; Think calls the
  // member.
  explicit Recorder(std::function<void(Recorder&)> step) : Thinker(kKind), step(std::move(step)) {}
  void Think() override { step(*this); }
  std::function<void(Recorder&)> step;
};

class Ticker : public testing::Test {
 protected:
  Ticker() {
    surfaces.texture_for_name = [](std::string_view) -> int32_t { return 0; };
    // The next value is a warp number and not a map number: map 1 leads to 7, which is the warp
    // number of map 2.
    test::LoadLumps({test::TextLump("MAPINFO",
                                    "map 1 \"Gate\"\nwarptrans 1 next 7\n"
                                    "map 2 \"Keep\"\nwarptrans 7 next 1\n"),
                     test::TextLump("COLORMAP", "c"), test::TextLump("SKY1", "s")});
    P_InitMapSongs();
    P_ReadMapInfo();
    P_ClearThinkers();
    tic_log.clear();
    game = {};
    game.map = 1;
    level.time = 0;
    game_timer = 0;
    play_host.request_level_exit = [](int map, int position) {
      tic_log.push_back("exit " + std::to_string(map) + " " + std::to_string(position));
    };
  }
  ~Ticker() override {
    // The callbacks refer to locals of a test body that has already ended, so no thinker may
    // outlive the test.
    P_ClearThinkers();
    play_host = {};
  }
};

TEST_F(Ticker, ATicRunsThePlayersInSlotOrderThenTheTimerThenTheThinkers) {
  // Slots with a gap between them, and the last of the eight, show that empty slots are passed
  // over and the whole array is walked.
  game.player_in_game = {true, false, true, false, false, false, false, true};
  game_timer = 2;
  // The level time moves on after the thinkers.
  P_NewThinker<Recorder>(
      [](Recorder&) { tic_log.push_back("thinker at " + std::to_string(level.time)); });

  P_RunPlayTick();
  EXPECT_EQ(tic_log,
            (std::vector<std::string>{"player 0", "player 2", "player 7", "thinker at 0"}));
  EXPECT_EQ(level.time, 1);
  EXPECT_EQ(game_timer, 1);

  // The timer runs out toward the map whose warp number is the next-map value, at position 0.
  tic_log.clear();
  P_RunPlayTick();
  // The exit is only a request: the thinkers still run and the level time still moves on in the
  // same tic.
  EXPECT_EQ(tic_log, (std::vector<std::string>{"player 0", "player 2", "player 7", "exit 2 0",
                                               "thinker at 1"}));
  EXPECT_EQ(game_timer, 0);

  // With no timer nothing counts down or leaves.
  tic_log.clear();
  P_RunPlayTick();
  EXPECT_EQ(game_timer, 0);
  // Three players and one thinker, so the timer resting at 0 asks for no second exit.
  EXPECT_EQ(tic_log.size(), 4U);
  EXPECT_EQ(level.time, 3);
}

TEST_F(Ticker, APausedGameStandsStill) {
  game.player_in_game[0] = true;
  game.paused = true;
  // With one tic left, a paused tic that still counted would log an exit.
  game_timer = 1;
  int thoughts = 0;
  P_NewThinker<Recorder>([&](Recorder&) { ++thoughts; });
  P_RunPlayTick();
  EXPECT_TRUE(tic_log.empty());
  EXPECT_EQ(thoughts, 0);
  EXPECT_EQ(level.time, 0);
  EXPECT_EQ(game_timer, 1);

  game.paused = false;
  P_RunPlayTick();
  EXPECT_EQ(thoughts, 1);
  EXPECT_EQ(level.time, 1);
}

TEST_F(Ticker, RemovalWaitsForTheNextWalkAndNewThinkersRunAtOnce) {
  std::string log;
  P_NewThinker<Recorder>([&](Recorder& self) {
    log += "a";
    P_MarkThinkerRemoved(self);
    // Still readable for the rest of its own call.
    EXPECT_TRUE(self.removed());
    EXPECT_EQ(self.thinker_kind(), Recorder::kKind);
    // Goes to the end of the list, behind b, where the walk that is under way still reaches it.
    P_NewThinker<Recorder>([&](Recorder&) { log += "c"; });
  });
  P_NewThinker<Recorder>([&](Recorder&) { log += "b"; });
  P_RunPlayTick();
  EXPECT_EQ(log, "abc");
  P_RunPlayTick();
  EXPECT_EQ(log, "abcbc");
  int left = 0;
  // A thinker still marked as removed would add 100, so a sum of 2 means two live ones and nothing
  // else.
  for (Recorder& thinker : Thinkers<Recorder>()) left += thinker.removed() ? 100 : 1;
  EXPECT_EQ(left, 2);
}

// Saved games store these numbers, so they may never move.
TEST(ThinkerClasses, KeepTheirStoredNumbersAndKinds) {
  const std::vector<std::pair<ThinkerClass, int>> stored = {
      {CeilingMover::kClass, 1}, {DoorMover::kClass, 2},      {FloorMover::kClass, 3},
      {Platform::kClass, 4},     {ScriptThinker::kClass, 5},  {WaggleMover::kClass, 6},
      {LightEffect::kClass, 7},  {PhasedLight::kClass, 8},    {PillarMover::kClass, 9},
      {PolyTurner::kClass, 10},  {PolyMoverLine::kClass, 11}, {PolyDoor::kClass, 12},
  };
  // In the same order as the table above, because the loop pairs the two by index.
  const std::vector<ThinkerKind> kinds = {
      CeilingMover::kKind,  DoorMover::kKind,   FloorMover::kKind,    Platform::kKind,
      ScriptThinker::kKind, WaggleMover::kKind, LightEffect::kKind,   PhasedLight::kKind,
      PillarMover::kKind,   PolyTurner::kKind,  PolyMoverLine::kKind, PolyDoor::kKind,
  };
  for (size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(static_cast<int>(stored[i].first), stored[i].second);
    EXPECT_EQ(kinds[i], GameThinkerKind(stored[i].second)) << "class " << stored[i].second;
    // No game kind may be taken for a shared one.
    EXPECT_GT(static_cast<int>(kinds[i]), static_cast<int>(ThinkerKind::FirstOfGame));
  }
}

}  // namespace
}  // namespace tw::sarnu
