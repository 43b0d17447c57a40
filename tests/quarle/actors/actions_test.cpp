// Together the replays reach every action of the state table.
#include <string>

#include "replay_world.h"

namespace tw::quarle::test {
namespace {

#define QUARLE_ACTION_NAME(name) #name,
constexpr const char* kActionNames[] = {
    "None", QUARLE_WEAPON_ACTIONS(QUARLE_ACTION_NAME) QUARLE_OBJECT_ACTIONS(QUARLE_ACTION_NAME)};
#undef QUARLE_ACTION_NAME
// This catches a missing name but not a wrong order: the lists must follow the numbering of
// Action, with None as 0.
static_assert(std::size(kActionNames) == kNumActions);

TEST(QuarleReplays, EveryActionIsReached) {
  // Actions left over from earlier tests in the same process would hide a gap.
  actions_run.clear();
  FightEachMonster();
  FireEachWeapon();
  UseEachItem();
  CallARebel();
  FightUpCloseAndFromAfar();
  BreakEachMachine();
  DieInEachWay();
  RunThePatchedActions();
  std::vector<std::string> missing;
  for (int action = 1; action < kNumActions; ++action) {
    if (!actions_run.contains(Action{static_cast<uint8_t>(action)})) {
      missing.emplace_back(kActionNames[action]);
    }
  }
  // Comparing lists makes a failure print the missing names.
  EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
}  // namespace tw::quarle::test
