// How long the statistics of the intermission take to count up, as demos and peers wait for them.
#include "engine/system/i_timer.h"
#include "vell/game/fixture.h"
#include "vell/ui/in_count.h"

namespace tw::vell {
namespace {

// The first tic on which a press leaves the statistics. A press before it shows the final
// values at once and leaves nothing.
int FirstTicThatLeaves(const IntermissionInfo& info) {
  constexpr int kLongEnough = 1000;
  for (int leaving = 1; leaving < kLongEnough; ++leaving) {
    StatisticsCount count(info);
    for (int clock = 1; clock < leaving; ++clock) EXPECT_FALSE(count.Tick(clock, false));
    if (count.Tick(leaving, true)) return leaving;
  }
  return 0;
}

IntermissionPlayer Result(int kills, std::array<int32_t, 4> frags = {}) {
  return {.in_game = true, .kills = kills, .time = 2 * kTicRate, .frags = frags};
}

// Worked by hand: each statistic is counted after a pause of 35 tics and the last is followed by
// one. Alone, the percentages climb 2 a tic from -1 and the times 3 seconds a tic; together, the
// percentages climb from 0 and the frags 1 a tic; the matrix steps 1 a tic until a tic in which
// no cell moves. Nothing found of nothing (no items, no secrets) counts as 0%, in one tic.
TEST_F(VellGame, TheStatisticsTakeTheirTimeUnlessHurried) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1"});
    const IntermissionInfo alone{.max_kills = 10, .par_time = 6 * kTicRate, .players = {Result(5)}};
    const IntermissionInfo together{.max_kills = 10, .players = {Result(5), Result(10)}};
    IntermissionInfo with_frags = together;
    with_frags.players[0].frags = {0, 3};
    const IntermissionInfo fighting{.players = {Result(0, {0, 3}), Result(0, {1, 0})}};
    const struct {
      const char* name;
      bool netgame;
      int32_t deathmatch;
      IntermissionInfo info;
      int first_tic_that_leaves;
    } cases[] = {
        // Kills 36-61, items 97, secrets 133, times 169-171.
        {"alone", false, 0, alone, 207},
        // Kills 36-85, items 121, secrets 157.
        {"together", true, 0, together, 193},
        // Frags 193-195 as well.
        {"with frags", true, 0, with_frags, 231},
        // The matrix moves on 36-38 and stands still on 39.
        {"fighting", true, 1, fighting, 75},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      game.netgame = c.netgame;
      game.deathmatch = c.deathmatch;
      game.player_in_game = {true, c.netgame, false, false};
      EXPECT_EQ(FirstTicThatLeaves(c.info), c.first_tic_that_leaves);
    }

    // A press during the count shows the end; the next one leaves.
    game.netgame = false;
    game.deathmatch = 0;
    game.player_in_game = {true, false, false, false};
    StatisticsCount count(alone);
    for (int clock = 1; clock <= 40; ++clock) count.Tick(clock, false);
    EXPECT_EQ(count.counts(0).percentages, (std::array{9, -1, -1}));
    EXPECT_FALSE(count.Tick(41, true));
    EXPECT_EQ(count.counts(0).percentages, (std::array{50, 0, 0}));
    EXPECT_EQ(count.par_seconds(), 6);
    EXPECT_TRUE(count.Tick(42, true));
  });
}

}  // namespace
}  // namespace tw::vell
