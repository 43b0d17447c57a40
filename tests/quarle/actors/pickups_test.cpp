// Every item, key and token, walked over: it is taken, and the player is told what it was.
#include <string>

#include "replay_world.h"

namespace tw::quarle::test {
namespace {

TEST(QuarleReplays, EachPickupIsTakenByWalkingOverIt) {
  for (int32_t number = 0; number < kNumThings; ++number) {
    const Thing type{number};
    const ThingInfo& info = thing_info[type];
    // The spectres carry the flag for what they leave, not to be taken.
    if (!info.flags.Has(Flag::Pickup) || info.flags.Has(Flag::Spectral)) continue;
    SCOPED_TRACE(number);
    StartLevel();
    const Ref<MapObject> item = &Spawn(type, 64);
    for (int tic = 0; tic < 20 && !item->removed(); ++tic) Tic({.forward = 25});
    EXPECT_TRUE(item->removed());
    const std::string name = info.name ? info.name : "item";
    EXPECT_EQ(Hero().message, "You picked up the " + name + ".");
  }
}

}  // namespace
}  // namespace tw::quarle::test
