// The pace of the monsters that the skill and "-fast" change. Each game works it out afresh from
// the tables as the patch files left them, so that no sequence of games can drift from it.
#include <array>
#include <optional>

#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_world.h"

namespace tw::quarle {
namespace {

struct StateRange {
  int first;
  int last;
};

// Slower on the easiest skill, faster when fast: the acolytes' run and attack, and the seeking
// rocket.
constexpr StateRange kFastRows[] = {{612, 622}};
constexpr Thing kFastMissile = Thing::SeekingRocket;
// Only slower on the easiest skill.
constexpr StateRange kSlowRows[] = {{577, 582}, {1149, 1150}, {690, 700}, {1012, 1019}};

struct BaseValues {
  std::array<int32_t, kNumStates> tics{};
  int32_t missile_speed = 0;
};

std::optional<BaseValues> base;

void Scale(std::span<const StateRange> ranges, int up, int down) {
  for (const StateRange& range : ranges) {
    for (int row = range.first; row <= range.last; ++row) {
      states[State{row}].tics = base->tics[row] << up >> down;
    }
  }
}

}  // namespace

void P_SetMonsterPace(bool slow, bool fast) {
  if (!base) {
    base.emplace();
    for (int row = 0; row < kNumStates; ++row) base->tics[row] = states[State{row}].tics;
    base->missile_speed = thing_info[kFastMissile].speed;
  }
  const int up = slow ? 1 : 0;
  const int down = fast ? 1 : 0;
  Scale(kFastRows, up, down);
  Scale(kSlowRows, up, 0);
  thing_info[kFastMissile].speed = base->missile_speed << up >> down;
}

void G_SetSkillPace(Skill skill, bool fast_option) {
  P_SetMonsterPace(skill == Skill::Easiest, skill == Skill::Hardest || fast_option);
}

}  // namespace tw::quarle
