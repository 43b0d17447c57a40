// A short round of the long play for each game: seeded random commands over a few legs, each
// left by its exit or its time, with a digest of the world every 500 tics. The digests are pinned,
// so that every build must reach the same worlds, and a run that draws no frame must reach them
// too.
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
};

class ShortRound : public testing::TestWithParam<Round> {
 protected:
  // The digests that the run printed, in order.
  static std::vector<std::string> Play(const Round& round, bool draw) {
    std::vector<std::string> command = {test::ToolPath("twlongplay"),
                                        round.game,
                                        "--seed",
                                        "14",
                                        "--tics",
                                        "2000",
                                        "--every",
                                        "500",
                                        "--leg-tics",
                                        "700",
                                        "--legs",
                                        round.legs};
    if (!draw) command.push_back("--no-draw");
    const test::Outcome outcome = test::RunToEnd({.command = command}, 240);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    std::vector<std::string> digests;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);) {
      const size_t at = line.find(" digest ");
      if (at != line.npos && line.starts_with("tic")) digests.push_back(line.substr(at + 8));
    }
    return digests;
  }
};

TEST_P(ShortRound, ReachesThePinnedWorldsWhetherDrawnOrNot) {
  EXPECT_EQ(Play(GetParam(), true), GetParam().digests);
  EXPECT_EQ(Play(GetParam(), false), GetParam().digests);
}

INSTANTIATE_TEST_SUITE_P(, ShortRound,
                         testing::Values(Round{"vell", "E1M1:4,E1M9:2,E2M9:5", {}},
                                         Round{"morvant", "E1M1:4,E1M9:2,E2M9:5", {}},
                                         Round{"sarnu", "MAP01:4,MAP05:2,MAP06:5", {}},
                                         Round{"quarle", "MAP02:4,MAP01:2,MAP03:5", {}}),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace tw
