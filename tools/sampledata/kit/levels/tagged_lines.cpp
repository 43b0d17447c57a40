/*
 * Looks a trigger up in a table of line specials: DoorSwitch with tag 5 gives 103 and 5, and an
 * unlisted trigger a default LineSpec without the tag.
 */
#include <utility>

#include "sampledata/kit/levels/levels.h"

namespace tw::sample {

LineSpec TaggedLineFor(Trigger trigger, int tag) {
  constexpr std::pair<Trigger, int> kSpecials[] = {
      {Trigger::Door, 1},        {Trigger::KeyDoor, 26},  {Trigger::DoorSwitch, 103},
      {Trigger::Lift, 62},       {Trigger::Teleport, 97}, {Trigger::Exit, 11},
      {Trigger::SecretExit, 51},
  };
  for (const auto& [purpose, special] : kSpecials) {
    if (purpose == trigger) return {special, tag};
  }
  return {};
}

}  // namespace tw::sample
