// A short round of the long play for each game: seeded random commands over a few legs, each
// left by its exit or its time, with a digest of the world every 500 tics. The digests are pinned,
// so that every build must reach the same worlds, and a run that draws no frame must reach them
// too, except in Quarle: there the drawer of a conversation holds the speaker still, drains the
// bonus flash and pauses the world, frame by frame, as its rules say.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/process.h"

namespace tw {
namespace {

struct Round {
  const char* game;
  const char* legs;
  std::vector<std::string> digests;
  bool drawing_moves_world = false;
};

class ShortRound : public testing::TestWithParam<Round> {
 protected:
  // The digests that the run printed, in order.
  static std::vector<std::string> Play(const Round& round, bool draw) {
    std::vector<std::string> command = {test::ToolPath("twlongplay"), round.game, "--legs",
                                        round.legs};
    command.insert(command.end(),
                   {"--seed", "14", "--tics", "2000", "--every", "500", "--leg-tics", "700"});
    if (!draw) command.push_back("--no-draw");
    const test::Outcome outcome = test::RunToEnd({.command = command}, 240);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    std::vector<std::string> digests;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);) {
      const size_t at = line.find(" digest ");
      if (at != line.npos && line.starts_with("tic")) digests.push_back(line.substr(at + 8, 16));
    }
    return digests;
  }
};

TEST_P(ShortRound, ReachesThePinnedWorldsWhetherDrawnOrNot) {
  EXPECT_EQ(Play(GetParam(), true), GetParam().digests);
  if (!GetParam().drawing_moves_world) {
    EXPECT_EQ(Play(GetParam(), false), GetParam().digests);
  }
}

INSTANTIATE_TEST_SUITE_P(
    , ShortRound,
    testing::Values(
        Round{"vell",
              "E1M1:4,E1M9:2,E2M9:5",
              {"dd5d3fcac1022c23", "e6eb2a65626b3489", "ff0aa65f4ef47db2", "fa755c13f4cede47"}},
        Round{"morvant",
              "E1M1:4,E1M9:2,E2M9:5",
              {"655b244d765dccf2", "a2c5992fa3996aa5", "76ca950df2cb7751", "5b39d5210010902a"}},
        Round{"sarnu",
              "MAP01:4,MAP05:2,MAP06:5",
              {"c67ad5181fad0d39", "5e879c7b1d98f27d", "261f20edf7e7eac0", "0ef854f2fc634695"}},
        Round{"quarle",
              "MAP02:4,MAP01:2,MAP03:5",
              {"0dd93e9161bb93a4", "0210f66162f9d8f3", "8ccef99eec610068", "8c62c572f245dbf5"},
              true}),
    [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace tw
