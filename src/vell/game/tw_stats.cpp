/*
 * Keeps the times and tallies of completed levels in the shared books, prints them as a box, and
 * hands them out as a ContestRun for the demo footer. TW_NoteLevelCompleted fills the books from
 * the live game, so it must run while level and players still hold the finished level's figures.
 */
#include "vell/game/tw_stats.h"

#include <array>
#include <cstdio>
#include <numeric>

#include "engine/system/m_argv.h"
#include "vell/game/g_game.h"
#include "vell/game/tw_timer.h"
#include "vell/play/p_player.h"
#include "world/p_level.h"

namespace tw::vell {
namespace {

constexpr int32_t kThreeDigitTime = 73500;

struct {
  std::array<int32_t, 49> level_times{};

  // Of the last level completed, even when another game has been started since.
  int32_t total_time = 0;
  Tally achieved;
} books;

void BookLevelTime() {
  // Commercial maps start at slot 0. Episodes leave the first nine slots unused, so episode 1, map
  // 1 is slot 9 and episode 4, map 9 is slot 44.
  const int slot = (game.mode == GameMode::Commercial ? 0 : game.episode * 9) + game.map - 1;
  if (slot >= 0 && slot < std::ssize(books.level_times)) books.level_times[slot] = level.time;
  // Summed afresh each time, so playing a level again replaces its old time and doesn't add to it.
  books.total_time = std::accumulate(books.level_times.begin(), books.level_times.end(), 0);
}

Tally SumOfAllPlayers() {
  Tally sum;
  for (const Player& player : players) {
    sum.kills += player.kill_count;
    sum.items += player.item_count;
    sum.secrets += player.secret_count;
  }
  return sum;
}

void PrintBox() {
  constexpr char kEmptyRow[] = "#                                             #";
  if (game.mode == GameMode::Commercial) {
    std::printf("\n### MAP%02i ", game.map);
  } else {
    std::printf("\n### E%iM%i #", game.episode, game.map);
  }
  std::printf("#####################################\n%s\n", kEmptyRow);

  std::string time = TW_TimerText(level.time);
  // Brings a time such as "12:34.56" to nine characters, which keeps the right border in line.
  if (time.size() == 8) time.insert(0, level.time >= kThreeDigitTime ? "0" : " ");
  std::printf("#   Time: %s", time.c_str());
  std::printf("       Kills: % 5i/%-5i  #\n", books.achieved.kills, level.total_kills);
  std::printf("#  Items: % 5i/%-5i   ", books.achieved.items, level.total_items);
  std::printf("Secrets: % 5i/%-5i  #\n", books.achieved.secrets, level.total_secrets);
  std::printf("%s\n################### Total time: %s ###\n", kEmptyRow,
              TW_TotalTimeText(books.total_time).c_str());
  // Makes the box appear at once even when the output is a pipe or a file.
  std::fflush(stdout);
}

}  // namespace

// The total is left as it is until the next completed level, when it is summed anew.
void TW_ClearLevelTimes() { books.level_times = {}; }

void TW_NoteLevelCompleted() {
  // Booked whatever the options are, so the total covers every completed level that has a slot.
  BookLevelTime();
  if (!M_HasArg("-printstats") && !M_HasArg("-record")) return;
  books.achieved = SumOfAllPlayers();
  PrintBox();
}

ContestRun TW_CurrentRun() {
  return {.mission = game.mission,
          .episode = game.episode,
          .map = game.map,
          .secret_exit = G_ExitWasSecret(),
          .skill = static_cast<int32_t>(game.skill),
          .no_monsters = game.no_monsters,
          .fast_monsters = game.fast_option,
          .respawn_monsters = game.respawn_option,
          .achieved = books.achieved,
          .possible = {level.total_kills, level.total_items, level.total_secrets},
          .total_time = books.total_time};
}

}  // namespace tw::vell
