// A game that waits for its next tic sleeps: on its title pages, in a 640x480 window with sound,
// each game takes a small share of one core. A loop that polled the clock without sleeping would
// take all of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/display.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/process.h"

namespace tw::test {
namespace {

// Generous, for the sanitizers' slower drawing: a game takes a tenth of this in the release build.
constexpr double kMostOfOneCore = 0.5;
constexpr auto kMeasured = std::chrono::seconds(5);

struct Game {
  const char* program;
  const char* iwad;
};

std::ostream& operator<<(std::ostream& out, const Game& game) { return out << game.program; }

// The processor time that the process has had so far, in user and system mode together.
double ProcessorSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces; the fields counted from its end do not.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class Idle : public testing::TestWithParam<Game> {};

TEST_P(Idle, TheTitlePagesTakeLittleOfOneCore) {
  const Game& game = GetParam();
  TempFolder folder;
  folder.Write(std::string(game.program) + ".cfg",
               "fullscreen 0\nscreen_width 640\nscreen_height 480\n");
  Display display(640, 480);
  Process program(display.On({.command = {ProgramPath(game.program), "-iwad", DataPath(game.iwad)},
                              .folder = folder.path()}));
  // The start-up screens have few colours; the title page has many.
  ASSERT_TRUE(display.WaitForPicture([](const Image& image) { return image.ColourCount() > 64; }))
      << program.Output();

  const double before = ProcessorSeconds(program.pid());
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(kMeasured);
  const double used = ProcessorSeconds(program.pid()) - before;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(program.Running()) << program.Output();
  EXPECT_LT(used / elapsed.count(), kMostOfOneCore) << used << " s of " << elapsed.count() << " s";
}

INSTANTIATE_TEST_SUITE_P(, Idle,
                         testing::Values(Game{"twvell", "vell.wad"},
                                         Game{"twmorvant", "morvant.wad"},
                                         Game{"twsarnu", "sarnu.wad"},
                                         Game{"twquarle", "quarle1.wad"}),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
}  // namespace tw::test
