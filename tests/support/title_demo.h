// A sample set's demos, played in the test's process to the ends that the tests pin:
//
//   Start({"-playdemo", demo.name});
//   test::ExpectPinnedEnd(demo, D_RunOneTic, LeavingLevel, Result);
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shell/g_flow.h"
#include "support/replay.h"

namespace tw::test {

struct TitleDemo {
  const char* name;
  int tics;             // Until the demo ends.
  bool exits;           // The route reaches the level's exit, which ends the demo.
  const char* outcome;  // As the test's result gives it then.
};

inline std::string TitleDemoName(const testing::TestParamInfo<TitleDemo>& info) {
  return info.param.name;
}

// Plays the demo that has just started until it ends, which must be where `demo` says. Whether
// a tic leaves the level is asked before it runs, since the level's end ends the demo too.
inline void ExpectPinnedEnd(const TitleDemo& demo, RunTic run_tic, bool (*leaving_level)(),
                            std::string (*result)()) {
  constexpr int kLongerThanAnyDemo = 10000;
  flow.single_demo = false;  // So that the world stays to be looked at when the demo ends.
  int tics = 0;
  bool exits = false;
  do {
    exits = leaving_level();
    RunScript(run_tic, {{1}});
  } while (++tics < kLongerThanAnyDemo && game.demo_playback);
  EXPECT_EQ(tics, demo.tics);
  EXPECT_EQ(exits, demo.exits);
  EXPECT_EQ(result(), demo.outcome);
}

}  // namespace tw::test
