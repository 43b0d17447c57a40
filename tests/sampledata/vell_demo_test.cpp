// The title demos, played by the game itself as its title sequence plays them.
#include <gtest/gtest.h>

#include <memory>

#include "support/paths.h"
#include "support/process.h"

namespace tw {
namespace {

class VellDemos : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(, VellDemos, testing::Bool(),
                         [](const auto& info) { return info.param ? "Sequel" : "Episodes"; });

// The statistics name each level that was finished. The four play at once, since each takes
// seconds of its own.
TEST_P(VellDemos, EachTitleDemoFinishesItsLevel) {
  const std::string iwad = test::DataPath(GetParam() ? "vell2.wad" : "vell.wad");
  const std::vector<std::string> levels =
      GetParam() ? std::vector<std::string>{"MAP01", "MAP14", "MAP21", "MAP22"}
                 : std::vector<std::string>{"E1M1", "E2M1", "E3M1", "E4M1"};
  std::vector<test::TempFolder> folders(levels.size());
  std::vector<std::unique_ptr<test::Process>> games;
  for (size_t i = 0; i < levels.size(); ++i) {
    games.push_back(std::make_unique<test::Process>(test::Launch{
        .command = {test::ProgramPath("twvell"), "-iwad", iwad, "-nosound", "-timedemo",
                    "demo" + std::to_string(i + 1), "-statdump", "stats.txt"},
        .folder = folders[i].path(),
        .environment = {"SDL_VIDEODRIVER=dummy"}}));
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    games[i]->Wait();
    EXPECT_NE(games[i]->Output().find("timed "), std::string::npos) << games[i]->Output();
    EXPECT_NE(test::ReadText(folders[i] / "stats.txt").find(levels[i]), std::string::npos)
        << "demo" << i + 1;
  }
}

}  // namespace
}  // namespace tw
