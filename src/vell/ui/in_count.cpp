/*
 * Counts the intermission's statistics up to their final values, one stage after another. The
 * constructor picks the scoreboard and the order of stages from the kind of game; Tick then waits
 * out a pause, advances the current statistic and, once that is final, moves to the next stage
 * with a new pause. A first hurry fills in everything, and another one, on the finished screen,
 * makes Tick return true.
 */
#include "vell/ui/in_count.h"

#include <algorithm>

#include "engine/system/i_timer.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"

namespace tw::vell {
namespace {

using enum Statistic;

constexpr int kPercentPerTic = 2;
constexpr int kSecondsPerTic = 3;
constexpr int kMostFrags = 99;
constexpr int kTicsPerShot = 4;
// AdvanceTimes multiplies this by three before anything limits it; the 805306368 still fits an
// int.
constexpr int kToTheEnd = 1 << 28;  // More tics than any count takes.

// True on arrival.
bool CountUp(int& count, int step, int target) {
  // A target below the count is reached at once: from 0 towards -2, min(1, -2) is -2.
  count = static_cast<int>(std::min<int64_t>(int64_t{count} + step, target));
  return count == target;
}

int LimitFrags(int frags) { return std::clamp(frags, -kMostFrags, kMostFrags); }

}  // namespace

StatisticsCount::StatisticsCount(const IntermissionInfo& info) : info_(info) {
  if (game.deathmatch) {
    scoreboard_ = Scoreboard::Deathmatch;
    order_ = {FragMatrix};
    stage_count_ = 1;
  } else if (game.netgame) {
    scoreboard_ = Scoreboard::Cooperative;
    order_ = {Kills, Items, Secrets, Frags};
    stage_count_ = 3;
    for (int player = 0; player < kMaxPlayers; ++player) {
      // Frags already stand fourth in the order, so the longer count is enough to add their stage.
      if (IsCounted(player) && FragSum(player) != 0) stage_count_ = 4;
    }
  } else {
    order_ = {Kills, Items, Secrets, Time};
    stage_count_ = 4;
    // Hidden until its stage begins: from -1 the count goes 1, 3, 5 and so on, and 100 percent
    // takes 51 tics.
    counts_[info.console_player].percentages.fill(-1);
  }
}

bool StatisticsCount::Tick(int clock, bool hurry) {
  const bool finished = stage_ == stage_count_ && pause_ == 0;
  if (finished) {
    const bool deathmatch = scoreboard_ == Scoreboard::Deathmatch;
    if (hurry) S_PlaySound(nullptr, deathmatch ? Sound::Gib : Sound::ShotgunCock);
    return hurry;
  }
  if (hurry) {
    for (int stage = 0; stage < stage_count_; ++stage) Advance(order_[stage], kToTheEnd);
    stage_ = stage_count_;
    pause_ = 0;
    S_PlaySound(nullptr, Sound::Explosion);
  } else if (pause_ > 0) {
    --pause_;
  } else {
    const Statistic statistic = order_[stage_];
    if (statistic != Frags && clock % kTicsPerShot == 0) S_PlaySound(nullptr, Sound::Pistol);
    if (Advance(statistic, 1)) {
      S_PlaySound(nullptr, statistic == Frags ? Sound::PlayerDeath : Sound::Explosion);
      ++stage_;
      pause_ = kPauseTics;
    }
  }
  return false;
}

bool StatisticsCount::Shows(Statistic statistic) const {
  // Unused entries of the order hold Kills, so only the first stage_count_ may be searched.
  return std::count(order_.begin(), order_.begin() + stage_count_, statistic) != 0;
}

bool StatisticsCount::HasReached(Statistic statistic) const {
  // During a pause the coming stage has not begun. The limit keeps the finished state, stage 4 of
  // 4 without a pause, from reading a fifth entry.
  const int begun = std::min(pause_ == 0 ? stage_ + 1 : stage_, stage_count_);
  return std::count(order_.begin(), order_.begin() + begun, statistic) != 0;
}

bool StatisticsCount::IsCounted(int player) const {
  return scoreboard_ == Scoreboard::Single ? player == info_.console_player
                                           : game.player_in_game[player];
}

int StatisticsCount::FragSum(int player) const {
  const auto& frags = info_.players[player].frags;
  // Frags against oneself are taken off: 2 of them and 4 against others make 2.
  int sum = -frags[player];
  for (int victim = 0; victim < kMaxPlayers; ++victim) {
    if (victim != player && game.player_in_game[victim]) sum += frags[victim];
  }
  return sum;
}

int StatisticsCount::Percentage(int player, Statistic statistic) const {
  // A total of 0 is taken as 1, which avoids a division by zero and gives 0 percent when nothing
  // was found.
  const auto share = [](int found, int total) { return found * 100 / std::max(total, 1); };
  const IntermissionPlayer& result = info_.players[player];
  if (statistic == Kills) return share(result.kills, info_.max_kills);
  if (statistic == Items) return share(result.items, info_.max_items);
  return share(result.secrets, info_.max_secrets);
}

bool StatisticsCount::Advance(Statistic statistic, int tics) {
  if (statistic == Time) return AdvanceTimes(tics);
  if (statistic == FragMatrix) return AdvanceMatrix(tics);
  bool done = true;
  for (int player = 0; player < kMaxPlayers; ++player) {
    if (!IsCounted(player)) continue;
    PlayerCounts& counts = counts_[player];
    // This is &= and not &&, since every player's count has to move even when an earlier one is
    // unfinished.
    done &= statistic == Frags ? CountUp(counts.frags, tics, FragSum(player))
                               : CountUp(counts.percentages[Number(statistic)],
                                         kPercentPerTic * tics, Percentage(player, statistic));
  }
  return done;
}

bool StatisticsCount::AdvanceTimes(int tics) {
  const int step = kSecondsPerTic * tics;
  const bool time_done =
      CountUp(seconds_, step, info_.players[info_.console_player].time / kTicRate);
  const bool par_done = CountUp(par_seconds_, step, info_.par_time / kTicRate);
  return time_done && par_done;
}

// Unlike the others, this ends a tic after its last change.
bool StatisticsCount::AdvanceMatrix(int tics) {
  bool moved = false;
  for (int killer = 0; killer < kMaxPlayers; ++killer) {
    if (!IsCounted(killer)) continue;
    for (int victim = 0; victim < kMaxPlayers; ++victim) {
      if (!IsCounted(victim)) continue;
      int& cell = counts_[killer].frags_against[victim];
      const int gap = LimitFrags(info_.players[killer].frags[victim]) - cell;
      cell += std::clamp(gap, -tics, tics);
      moved |= gap != 0;
    }
    // The total stands at its final value from the first tic; only the cells are counted.
    counts_[killer].frags = LimitFrags(FragSum(killer));
  }
  return !moved;
}

}  // namespace tw::vell
