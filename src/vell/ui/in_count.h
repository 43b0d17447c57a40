// The counting-up of the intermission's statistics. It takes the same tics on every machine, since
// demos and peers wait for it.
#pragma once

#include <array>

#include "vell/game/g_results.h"

namespace tw::vell {

enum class Scoreboard { Single, Cooperative, Deathmatch };

enum class Statistic { Kills, Items, Secrets, Time, Frags, FragMatrix };

// What is on show so far. A negative percentage or time is not shown at all.
struct PlayerCounts {
  std::array<int, 3> percentages{};  // Kills, items and secrets.
  int frags = 0;
  std::array<int, 4> frags_against{};
};

class StatisticsCount {
 public:
  StatisticsCount() = default;
  explicit StatisticsCount(const IntermissionInfo& info);

  // `clock` is the intermission's. True when the players ask to leave the finished screen.
  bool Tick(int clock, bool hurry);

  Scoreboard scoreboard() const { return scoreboard_; }
  const PlayerCounts& counts(int player) const { return counts_[player]; }
  int par_seconds() const { return par_seconds_; }
  bool Shows(Statistic statistic) const;
  bool HasReached(Statistic statistic) const;

 private:
  static constexpr int kPauseTics = 35;

  bool IsCounted(int player) const;
  int FragSum(int player) const;
  int Percentage(int player, Statistic statistic) const;

  // Each moves its counts that many tics on; true when they are all final.
  bool Advance(Statistic statistic, int tics);
  bool AdvanceTimes(int tics);
  bool AdvanceMatrix(int tics);

  IntermissionInfo info_;
  Scoreboard scoreboard_ = Scoreboard::Single;
  std::array<Statistic, 4> order_{};
  int stage_count_ = 0;
  int stage_ = 0;  // Each stage begins with a pause; so does the last, which counts nothing.
  int pause_ = kPauseTics;

  std::array<PlayerCounts, 4> counts_;
  int seconds_ = -1;
  int par_seconds_ = -1;
};

}  // namespace tw::vell
