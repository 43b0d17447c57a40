#include <set>
#include <vector>

#include "morvant/game/g_game.h"
#include "morvant/ui/in_lude.h"
#include "morvant/ui/screens.h"

namespace tw::morvant {
namespace {

using Screen = IntermissionScreen;

class Intermission : public test::Screens {
 protected:
  struct Run {
    std::vector<int> first_tic_of;  // By screen 0-3; 0 for a screen never shown.
    int stopped_at = 0;
  };

  // Runs the intermission until it ends; fire is pressed on the given tics and held for one.
  static Run Play(const std::set<int>& presses, int limit = 3000) {
    IN_StartIntermission();
    Run run{std::vector<int>(4, 0)};
    for (int tic = 1; tic <= limit && intermission.active; ++tic) {
      players[0].cmd.buttons = presses.contains(tic) ? 1 : 0;
      IN_TickIntermission();
      const int screen = static_cast<int>(intermission.screen);
      if (screen >= 0 && run.first_tic_of[screen] == 0) run.first_tic_of[screen] = tic;
      if (!intermission.active) run.stopped_at = tic;
    }
    return run;
  }
};

// Tics are counted from 1, the tic that starts the intermission.
TEST_F(Intermission, ScreensFollowTheirDeadlinesAndPresses) {
  const struct {
    int episode;
    std::set<int> presses;
    Run expected;
  } cases[] = {
      // Statistics 301 tics, the finished level 201, then the next level waits for a press.
      {1, {900}, {{1, 302, 503, 900}, 910}},
      // A press before all rows are shown only shows them: 100 tics are skipped.
      {1, {50, 210}, {{1, 202, 210, 403}, 413}},
      // Straight to the next level, which then ends with the statistics' deadline.
      {1, {200}, {{1, 0, 200, 302}, 312}},
      // Later episodes have no map, and longer statistics.
      {4, {}, {{1, 0, 0, 1202}, 1212}},
      {5, {150}, {{1, 0, 0, 150}, 160}},
  };
  for (const auto& c : cases) {
    game.episode = c.episode;
    const Run run = Play(c.presses);
    EXPECT_EQ(run.first_tic_of, c.expected.first_tic_of) << c.episode;
    EXPECT_EQ(run.stopped_at, c.expected.stopped_at) << c.episode;
  }
}

TEST_F(Intermission, OnlyANewPressSkips) {
  IN_StartIntermission();
  players[1].cmd.buttons = 2;  // Absent players do not count.
  for (int tic = 1; tic <= 120; ++tic) {
    players[0].cmd.buttons = tic <= 100 ? 1 : 0;
    IN_TickIntermission();
  }
  EXPECT_EQ(intermission.counter, 120 + 149);
  EXPECT_EQ(intermission.screen, Screen::Statistics);
  players[0].cmd.buttons = 2;
  IN_TickIntermission();
  EXPECT_EQ(intermission.screen, Screen::NextLevel);
}

// Each row that appears plays its sound once, even when a press brings them all in one frame.
TEST_F(Intermission, RowsThatAppearTogetherSoundTogether) {
  IN_StartIntermission();
  const auto tic_and_draw = [](int buttons) {
    players[0].cmd.buttons = buttons;
    IN_TickIntermission();
    IN_DrawIntermission();
    return intermission.sound_step[0];
  };
  EXPECT_EQ(tic_and_draw(0), 0);
  EXPECT_EQ(tic_and_draw(1), 4);
  EXPECT_EQ(tic_and_draw(0), 4);
  IN_StopIntermission();

  // A deathmatch's winner is announced once the totals are up, unless everybody is level.
  Join(2);
  game.deathmatch = 1;
  players[1].frags = {1, 0};
  for (const int frags : {3, 1}) {
    players[0].frags = {0, frags};
    IN_StartIntermission();
    for (int tic = 0; tic < 101; ++tic) tic_and_draw(0);
    EXPECT_EQ(intermission.sound_step[2], frags == 3 ? 2 : 1) << frags;
    IN_StopIntermission();
  }
}

TEST_F(Intermission, StatisticsOfEachKindOfGame) {
  level.time = 2 * 60 * 35 + 34;
  IN_InitStatistics();
  EXPECT_EQ(intermission.kind, StatisticsKind::Single);
  EXPECT_EQ(std::vector({intermission.hours, intermission.minutes, intermission.seconds}),
            std::vector({0, 2, 0}));

  Join(3);
  level.total_kills = 3;
  level.total_items = 0;
  level.total_secrets = 4;
  players[1].kill_count = 2;
  players[1].secret_count = 1;
  IN_InitStatistics();
  EXPECT_EQ(intermission.kind, StatisticsKind::Cooperative);
  EXPECT_EQ(intermission.kill_percent[1], 66);
  EXPECT_EQ(intermission.item_percent[1], 0);
  EXPECT_EQ(intermission.secret_percent[1], 25);

  game.deathmatch = 1;
  const struct {
    int players;
    std::array<std::array<int32_t, 4>, 4> frags;
    int winners;
  } matches[] = {
      {2, {{{0, 3}, {2, 0}}}, 0b0001},
      // Everybody level with the best: nobody blinks.
      {3, {{{0, 1, 1}, {1, 0, 1}, {2, 0, 0}}}, 0},
      // An empty slot ties with a best of 0, so the players with 0 blink.
      {2, {{{0, 0}, {-1, 0}}}, 0b1101},
      // Frags against somebody who has left do not count.
      {2, {{{0, 1, 0, 5}, {2, 0}}}, 0b0010},
  };
  for (const auto& match : matches) {
    Join(match.players);
    for (int i = 0; i < 4; ++i) players[i].frags = match.frags[i];
    IN_InitStatistics();
    EXPECT_EQ(intermission.winner_mask, match.winners) << match.players;
  }
  EXPECT_EQ(intermission.slide_x[1], 43 * 65536 / 20);
  EXPECT_EQ(intermission.slide_y[1], 36 * 65536 / 20);
}

TEST_F(Intermission, YouAreHereMarks) {
  using Marks = std::vector<EpisodeMark>;
  const struct {
    Screen screen;
    int previous, next;
    bool did_secret, blink;
    Marks marks;
  } cases[] = {
      {Screen::FinishedLevel, 3, 4, false, true, {{1}, {2}, {3}}},
      {Screen::FinishedLevel, 3, 4, false, false, {{1}, {2}}},
      {Screen::FinishedLevel, 3, 9, true, true, {{1}, {2}, {9}, {3}}},
      {Screen::NextLevel, 3, 4, false, true, {{1}, {2}, {3}, {4, true}}},
      {Screen::NextLevel, 3, 4, true, false, {{1}, {2}, {3}, {9}}},
      // Back from the secret level of the first episode, which returns to map 7.
      {Screen::FinishedLevel, 9, 7, true, true, {{1}, {2}, {3}, {4}, {5}, {6}, {9}}},
      {Screen::NextLevel, 9, 7, true, true, {{1}, {2}, {3}, {4}, {5}, {6}, {9}, {7, true}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IN_EpisodeMarks(c.screen, c.previous, c.next, c.did_secret, c.blink), c.marks)
        << c.previous << " " << c.next << " " << c.blink;
  }
  EXPECT_EQ(IN_LevelSpot(2, 9).x, 279);
  EXPECT_EQ(IN_LevelSpot(3, 1).y, 99);
}

TEST_F(Intermission, TheNextLevelScreenCountsTheSecretLevelsReturnAsDone) {
  game.map = 7;
  previous_map = 9;
  IN_StartIntermission();
  intermission.screen = Screen::NextLevel;
  IN_DrawIntermission();
  EXPECT_EQ(previous_map, 6);
  IN_StopIntermission();
}

// In 320x200 units, with each picture's shadow.
TEST_F(Intermission, NumbersAndTimesTakeTheirCells) {
  IN_StartIntermission();
  const auto drawn = [](auto draw) {
    test::ClearFrame();
    draw();
    return test::DrawnArea();
  };
  // Two minutes: the minutes alone, with a leading zero, 34 units in.
  test::Drawn area = drawn([] { IN_DrawTime(100, 100, 0, 2, 0); });
  EXPECT_EQ(area.left, 134);
  EXPECT_LE(area.right, 134 + 24);
  // 45 seconds: a colon 60 units in and the seconds after it.
  area = drawn([] { IN_DrawTime(100, 100, 0, 0, 45); });
  EXPECT_GE(area.left, 160);
  EXPECT_LT(area.left, 168);
  EXPECT_LE(area.right, 168 + 24);
  // Three digits right-aligned, so 5 takes only the last cell...
  area = drawn([] { IN_DrawNumber(5, 100, 100, 3); });
  EXPECT_GE(area.left, 124);
  // ...and a count below -99 shows -99, with the minus sign in the first cell.
  area = drawn([] { IN_DrawNumber(-99, 100, 100, 3); });
  EXPECT_LT(area.left, 112);
  drawn([] { IN_DrawNumber(-99, 100, 100, 3); });
  const std::vector<uint8_t> minus_99(test::Frame().begin(), test::Frame().end());
  drawn([] { IN_DrawNumber(-1234, 100, 100, 3); });
  EXPECT_TRUE(std::ranges::equal(test::Frame(), minus_99));
  // Above 999 the value stops there.
  area = drawn([] { IN_DrawNumber(5000, 100, 100, 3); });
  EXPECT_GE(area.left, 100);
  EXPECT_LE(area.right, 136);
  // Four digits start a cell left of x, with the thousands even when they are 0.
  area = drawn([] { IN_DrawNumber(5, 100, 100, 4); });
  EXPECT_GE(area.left, 88);
  EXPECT_LT(area.left, 100);
  EXPECT_GE(area.right, 124);
  IN_StopIntermission();
}

TEST_F(Intermission, LargeTextSkipsWhatTheFontAndScreenCannotHold) {
  IN_StartIntermission();
  test::ClearFrame();
  IN_DrawTextLarge("\x80{|~\x7f", 10, 10);
  EXPECT_TRUE(test::DrawnArea().empty());
  IN_DrawTextLarge("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", 300, 195);
  IN_DrawTextLarge("A", -5, 10);
  EXPECT_TRUE(test::DrawnArea().empty());
  IN_StopIntermission();
}

TEST_F(Intermission, DrawingBeforeTheFirstTicOrOnAShortFlatIsFatal) {
  IN_StartIntermission();
  EXPECT_FATAL(IN_DrawIntermission(), "IN_lude:  Intermission state out of range.");
  IN_TickIntermission();
  EXPECT_FATAL(
      {
        tw::test::LoadLumps({{"FLOOR16", std::vector<uint8_t>(4095, 1)}});
        IN_DrawIntermission();
      },
      "FLOOR16 has 4095 bytes");
  IN_StopIntermission();
}

}  // namespace
}  // namespace tw::morvant
