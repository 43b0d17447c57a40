// The program in a real window, played with real keys from the title screen to the quit prompt.
#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "support/display.h"
#include "vell/game/fixture.h"

namespace tw::vell {
namespace {

using namespace std::chrono_literals;

constexpr int kViewHeight = 368;

// The automap draws a few lines on a plain background.
bool ShowsTheAutomap(const test::Image& image) {
  std::map<uint32_t, int> colours;
  for (int y = 16; y < kViewHeight - 16; ++y) {
    for (int x = 0; x < 640; ++x) ++colours[image.At(x, y)];
  }
  int most = 0;
  for (const auto& [colour, count] : colours) most = std::max(most, count);
  return most > 640 * (kViewHeight - 32) * 9 / 10;
}

std::vector<uint32_t> StatusBarRow(const test::Image& image) {
  std::vector<uint32_t> row;
  for (int x = 0; x < 640; ++x) row.push_back(image.At(x, kViewHeight + 16));
  return row;
}

class Player : public testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("twvell.cfg", "fullscreen 0\naspect_ratio_correct 0\ntw_quickstart_delay 0\n");
    folder_.Write("default.cfg", "key_fire 33\n");  // F, since a held Control would spoil typing.
    WriteLevels(folder_, Corridor());
  }

  // The level time of a fresh save into that slot; the menu's cursor starts on the slot above.
  int SaveAndGetTime(int slot, const std::string& description) {
    const std::string path = folder_ / M_Format("vellsav%i.vsg", slot);
    display_.Press({"F2"});
    if (slot > 0) display_.Press({"Down"});
    display_.Press({"Return"});
    display_.Xdotool({"type", "--delay", "60", description});
    display_.Press({"Return"});
    EXPECT_TRUE(test::WaitUntil([&] { return test::Exists(path); })) << game_.Output();
    if (HasFailure()) return 0;
    const std::string save = test::ReadText(path);
    // Typed in capitals.
    EXPECT_EQ(save.substr(0, 24),
              M_UpperCaseString(description) + std::string(24 - description.size(), '\0'));
    return ByteReader(AsBytes(save).subspan(47, 3)).U8() << 16 |
           ByteReader(AsBytes(save).subspan(48, 2)).BigU16();
  }

  test::TempFolder folder_;
  test::Display display_{640, 480};
  test::Process game_{
      display_.On({.command = {test::ProgramPath("twvell"), "-iwad", test::DataPath("vell.wad"),
                               "-file", "levels.wad", "-nosound", "-nomouse", "-geometry",
                               "640x400", "-printstats", "-statdump", "stats.txt"},
                   .folder = folder_.path()})};
};

TEST_F(Player, StartsFightsSavesLoadsAndFinishesALevelFromTheMenu) {
  ASSERT_TRUE(display_.FocusWindow("Ostrevan VELL")) << game_.Output();
  // The main menu, the episode, the skill.
  display_.Press({"Escape", "Return", "Return", "Return"});
  // Until the level has begun, keys go to the title screen.
  ASSERT_TRUE(test::WaitUntil([&] {
    display_.Press({"Tab"});
    return display_.WaitForPicture(ShowsTheAutomap, 2);
  })) << game_.Output();
  display_.Press({"Tab"});
  ASSERT_TRUE(display_.WaitForPicture(std::not_fn(ShowsTheAutomap)));
  const auto status_bar = StatusBarRow(display_.Screenshot());

  // The rifleman at the far end falls to a few shots.
  display_.KeyDown("f");
  std::this_thread::sleep_for(4s);
  display_.KeyUp("f");

  const int saved = SaveAndGetTime(0, "evening");
  std::this_thread::sleep_for(2s);
  const int later = SaveAndGetTime(1, "later");
  EXPECT_GT(later, saved + 35);
  display_.Press({"F3", "Return"});
  const int reloaded = SaveAndGetTime(2, "reloaded");
  EXPECT_GE(reloaded, saved);
  EXPECT_LT(reloaded, later);

  display_.KeyDown("Up");
  ASSERT_TRUE(game_.WaitForOutput("### E1M1 #")) << game_.Output();
  display_.KeyUp("Up");
  EXPECT_TRUE(display_.WaitForPicture(
      [&](const test::Image& image) { return StatusBarRow(image) != status_bar; }));

  // From the intermission, the last entry of the main menu and its prompt.
  display_.Press({"Escape", "Up", "Return", "y"});
  EXPECT_EQ(game_.Wait(), 0) << game_.Output();
  const std::string stats = test::ReadText(folder_ / "stats.txt");
  EXPECT_NE(stats.find("E1M1"), stats.npos) << stats;
  EXPECT_NE(stats.find("Kills: 1 / 1 (100%)"), stats.npos) << stats;
}

}  // namespace
}  // namespace tw::vell
