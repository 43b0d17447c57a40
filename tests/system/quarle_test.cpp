// Quarle as its players start it: on its sample data, without a window to look at or in a real one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <numbers>
#include <optional>
#include <regex>
#include <string>

#include "quarle/play/p_inventory.h"
#include "quarle/play/p_player.h"
#include "quarle/save/p_saveg.h"
#include "support/display.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/process.h"

namespace tw::test {
namespace {

class Quarle : public testing::Test {
 protected:
  Launch Game(std::vector<std::string> options, const std::string& iwad = "quarle1.wad") const {
    options.insert(options.begin(),
                   {ProgramPath("twquarle"), "-iwad", DataPath(iwad), "-nosound", "-nograph"});
    return {.command = options, .folder = folder_.path(), .environment = {"SDL_VIDEODRIVER=dummy"}};
  }

  TempFolder folder_;
};

TEST_F(Quarle, RunsTheTitleCycleUntilStopped) {
  Process game(Game({}));
  ASSERT_TRUE(game.WaitForOutput("I_InitStretchTables", 60)) << game.Output();
  EXPECT_TRUE(WaitUntil([&] { return !game.Running(); }, 3) == false) << game.Output();
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Wait(20).has_value());
  EXPECT_TRUE(std::filesystem::exists(folder_ / "twquarle.cfg"));
}

// A game on map 2 is recorded until the program is stopped, and then plays back to its end.
TEST_F(Quarle, RecordsAGameOnTheWarpedMapAndPlaysItBack) {
  Process recording(Game({"-record", "walk", "-warp", "2"}));
  ASSERT_TRUE(recording.WaitForOutput("I_InitStretchTables", 60)) << recording.Output();
  // Long enough for a few dozen tics of the level.
  WaitUntil([&] { return !recording.Running(); }, 2);
  ASSERT_TRUE(recording.Running()) << recording.Output();
  recording.Signal(SIGTERM);
  EXPECT_EQ(recording.Wait(20), 255) << recording.Output();
  EXPECT_NE(recording.Output().find("Demo walk.lmp recorded"), std::string::npos)
      << recording.Output();

  const std::vector<uint8_t> demo = ReadBytes(folder_ / "walk.lmp");
  ASSERT_GT(demo.size(), 16u + 6 * 10);
  EXPECT_EQ(demo[0], 101);
  EXPECT_EQ(demo[2], 2);  // The map.
  EXPECT_EQ((demo.size() - 17) % 6, 0u);
  EXPECT_EQ(demo.back(), 0x80);

  const Outcome playback = RunToEnd(Game({"-playdemo", "walk"}));
  EXPECT_EQ(playback.status, 0) << playback.output;
  EXPECT_NE(playback.output.find("Playing demo walk.lmp."), std::string::npos) << playback.output;

  const Outcome timed = RunToEnd(Game({"-timedemo", "walk", "-nodraw"}));
  EXPECT_EQ(timed.status, 255) << timed.output;
  EXPECT_TRUE(
      std::regex_search(timed.output, std::regex("timed [1-9][0-9]* gametics in [0-9]+ realtics")))
      << timed.output;
}

// What a level file says of the first player.
struct Standing {
  double x = 0, y = 0;  // Map units.
  double angle = 0;     // Degrees, 0 east and 90 north.
  int32_t coins = 0;
  bool crossbow = false;
  int32_t bolts = 0;
  bool quest = false;  // The rebel's, to fetch the chalice.
};

uint32_t Word(const std::vector<uint8_t>& file, size_t at) {
  return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | uint32_t{file[at + 3]} << 24;
}

// The object record of the first player. Each record follows its class byte 1 at the next
// multiple of four; the player's holds the player's number + 1, the radius 18 and the height 56.
std::optional<size_t> PlayerObject(const std::vector<uint8_t>& file) {
  constexpr size_t kRadius = 64, kHeight = 68, kPlayer = 132;
  for (size_t at = quarle::kLevelHeaderSize + quarle::kPlayerRecordSize;
       at + quarle::kObjectRecordSize <= file.size(); at += 4 - at % 4) {
    size_t class_byte = at - 1;
    while (class_byte > at - 4 && file[class_byte] == 0) --class_byte;
    if (file[class_byte] == 1 && Word(file, at + kPlayer) == 1 &&
        Word(file, at + kRadius) == 18 << 16 && Word(file, at + kHeight) == 56 << 16) {
      return at;
    }
  }
  return std::nullopt;
}

// The player record through the game's own reader, the place from the object record.
std::optional<Standing> ReadStanding(const std::string& level_file) {
  const std::vector<uint8_t> file = ReadBytes(level_file);
  const std::optional<size_t> body = PlayerObject(file);
  if (!body) return std::nullopt;
  Archive archive = quarle::P_LoadingArchive(file);
  const std::optional<quarle::LevelHeader> header = quarle::P_ReadSaveHeader(archive);
  if (!header) return std::nullopt;
  for (int i = 0; i < kMaxPlayerSlots; ++i) game.player_in_game[i] = header->in_game[i];
  quarle::P_ArchivePlayers(archive);
  const quarle::Player& player = quarle::players[0];
  constexpr double kUnit = 65536, kTurn = 4294967296.0;
  return Standing{
      .x = static_cast<int32_t>(Word(file, *body + 12)) / kUnit,
      .y = static_cast<int32_t>(Word(file, *body + 16)) / kUnit,
      .angle = Word(file, *body + 32) / kTurn * 360,
      .coins = quarle::P_InventoryCount(player, quarle::Thing::Coin),
      .crossbow = player.weapons_owned[quarle::Weapon::Crossbow],
      .bolts = player.ammo[quarle::Ammo::ElectricBolts],
      .quest = player.HasQuest(1),
  };
}

// From `from` to `to` the short way round, in degrees.
double Turn(double from, double to) { return std::remainder(to - from, 360.0); }

class QuarleWindow : public testing::Test {
 protected:
  QuarleWindow() {
    // No key repeat: on a loaded machine a held key outlasts the repeat delay, and a repeated
    // letter breaks a cheat or a repeated Return runs ahead through the menus.
    folder_.Write("twquarle.cfg",
                  "fullscreen 0\nscreen_width 640\nscreen_height 480\ntw_typematic_delay 0\n");
  }

  // Without the voices the conversations are written out.
  Launch Game(std::vector<std::string> options) const {
    options.insert(options.begin(), {ProgramPath("twquarle"), "-iwad", DataPath("quarle1.wad"),
                                     "-nosound", "-novoice", "-nomouse", "-nograph"});
    return display_.On({.command = options, .folder = folder_.path()});
  }

  // Lets the screen catch up with the keys.
  static void Settle() { usleep(1200 * 1000); }

  void Keys(const std::vector<std::string>& keys) const {
    display_.Press(keys);
    Settle();
  }

  // Presses the keys and waits until the screen has answered them: on a loaded machine the next
  // page may take a while to be drawn, and the keys after these must not run ahead of it.
  void Step(const std::vector<std::string>& keys, const std::string& what) const {
    const Image before = display_.Screenshot();
    display_.Press(keys);
    EXPECT_TRUE(display_.WaitForPicture([&](const Image& now) { return now != before; }, 60))
        << "the screen did not answer " << what;
    Settle();
  }

  void Typed(const std::string& text) const {
    display_.Type(text);
    Settle();
  }

  // A key held long enough for the tics to see it.
  void Hold(const std::string& key, int milliseconds) const {
    display_.KeyDown(key);
    usleep(milliseconds * 1000);
    display_.KeyUp(key);
  }

  // Kept beside the test's files, to be looked at when it fails.
  Image Shot(const std::string& name) const {
    display_.SaveScreenshot(folder_ / (name + ".png"));
    return display_.Screenshot();
  }

  std::string LevelFile(int slot) const {
    return folder_ / ("qrlesav" + std::to_string(slot) + ".qsg/2");
  }

  // Where the player stands and what he carries, by a quick save into the game's own slot, the
  // first: a new game saves into it, and the quick save takes the slot last saved to.
  Standing Locate() const {
    const std::string file = LevelFile(0);
    const std::vector<uint8_t> before = ReadBytes(file);
    display_.Press({"F6"});
    usleep(300 * 1000);
    display_.Press({"y"});
    EXPECT_TRUE(WaitUntil(
        [&] {
          const std::vector<uint8_t> now = ReadBytes(file);
          return !now.empty() && now != before;
        },
        20));
    usleep(200 * 1000);
    const std::optional<Standing> standing = ReadStanding(file);
    EXPECT_TRUE(standing.has_value());
    return standing.value_or(Standing{});
  }

  // The turn keys go 1.76 degrees a tic for six tics and 7.03 after that. A busy machine adds or
  // loses a tic or two to a key's hold, so a long turn stops short of the heading, and the rest is
  // made up in slow steps, looking after each.
  Standing Face(double x, double y) const {
    constexpr double kSlow = 1.7578125, kFast = 7.03125, kTolerance = 2.5;
    Standing here = Locate();
    for (int round = 0; round < 10; ++round) {
      const double turn =
          Turn(here.angle, std::atan2(y - here.y, x - here.x) * 180 / std::numbers::pi);
      const double size = std::abs(turn);
      if (size <= kTolerance) break;
      const double tics = size > 4 * kFast ? 6 + (size - 6 * kSlow - 2 * kFast) / kFast
                                           : std::clamp(size / kSlow - 1, 1.0, 4.0);
      Hold(turn > 0 ? "Left" : "Right", static_cast<int>(tics * 1000 / 35));
      usleep(300 * 1000);
      here = Locate();
    }
    return here;
  }

  // Walks up to the point until within `near` units of it, or against whoever stands there.
  // The townsfolk wander, and may be in the way.
  Standing WalkTo(double x, double y, double near = 48) const {
    constexpr double kWalkPerTic = 8;
    Standing here = Locate();
    for (int round = 0; round < 8; ++round) {
      if (std::hypot(x - here.x, y - here.y) <= near) break;
      here = Face(x, y);
      // Half the way, as the player drifts on after the key is let go.
      const double tics = 4 + (std::hypot(x - here.x, y - here.y) - near) / 2 / kWalkPerTic;
      const double before = std::hypot(x - here.x, y - here.y);
      Hold("Up", static_cast<int>(tics * 1000 / 35));
      usleep(800 * 1000);
      here = Locate();
      const double after = std::hypot(x - here.x, y - here.y);
      if (after > before - 4) {
        // Against whoever stands there, or sliding along him; or against a passer-by, who is
        // stepped round.
        if (after <= near + 24) break;
        Hold("period", 300);
        here = Locate();
      }
    }
    return here;
  }

  // Steps up to the speaker, faces him and presses use; what the player has before he speaks.
  Standing TalkTo(double x, double y) const {
    WalkTo(x, y, 44);
    const Standing here = Face(x, y);
    Hold("space", 150);
    Settle();
    return here;
  }

  // Saves through the save menu into a slot, under a name.
  void Save(int slot, const std::string& name) const {
    const std::string file = LevelFile(slot);
    const std::vector<uint8_t> before = ReadBytes(file);
    Keys({"F2", std::to_string(slot + 1), "Return"});
    Typed(name);
    Shot("naming-" + name);
    Keys({"Return"});
    EXPECT_TRUE(WaitUntil(
        [&] {
          const std::vector<uint8_t> now = ReadBytes(file);
          return !now.empty() && now != before;
        },
        20))
        << name;
    usleep(200 * 1000);
  }

  TempFolder folder_;
  Display display_{640, 480};
};

// Where the town's people stand.
constexpr double kSmithX = 320, kSmithY = 0, kRebelX = 0, kRebelY = 300;

// A new game in the town: the weaponsmith sells a crossbow and bolts for the coins of the gold
// cheat, the rebel gives the quest and its log, and the game is saved. Spending and walking on
// change the game; loading the slot brings back what was saved.
TEST_F(QuarleWindow, TalksBuysTakesAQuestSavesAndLoadsWithKeys) {
  Process game(Game({}));
  ASSERT_TRUE(display_.FocusWindow("^Quarle: ")) << game.Output();
  ASSERT_TRUE(display_.WaitForPicture([](const Image& image) { return image.ColourCount() > 64; }))
      << game.Output();
  Shot("title");
  Step({"Escape"}, "the menu key");
  Step({"Return"}, "New game");
  Shot("skills");
  Step({"Return"}, "the second skill, where the cursor starts");
  Shot("names");
  Step({"Return"}, "the first slot");
  Typed("town");
  Keys({"Return"});
  ASSERT_TRUE(WaitUntil([&] { return Exists(LevelFile(0)); }, 120)) << game.Output();
  EXPECT_EQ(ReadText(folder_ / "qrlesav0.qsg/name"), std::string("TOWN") + std::string(28, '\0'));
  Shot("town");

  Typed("garbelinox");
  const Standing rich = Locate();
  EXPECT_GE(rich.coins, 300);
  EXPECT_FALSE(rich.crossbow);

  // The coins in the square may be picked up on the way, so each price is taken from what the
  // player holds as he speaks.
  const Standing unarmed = TalkTo(kSmithX, kSmithY);
  Shot("weaponsmith");
  Keys({"1", "Return"});  // A crossbow for 10
  Shot("crossbow");
  const Standing armed = Locate();
  EXPECT_TRUE(armed.crossbow);
  EXPECT_EQ(armed.coins, unarmed.coins - 10);
  EXPECT_EQ(armed.bolts, 2 * 4);  // Two clips come with it.
  TalkTo(kSmithX, kSmithY);
  Keys({"2", "Return"});  // Bolts for 2
  Shot("bolts");
  const Standing supplied = Locate();
  EXPECT_EQ(supplied.coins, armed.coins - 2);
  EXPECT_EQ(supplied.bolts, armed.bolts + 5 * 4);  // A quiver of five clips.

  WalkTo(300, 260);  // Round the square's people, towards the gate.
  const Standing asked = TalkTo(kRebelX, kRebelY);
  EXPECT_FALSE(asked.quest);
  Shot("rebel");
  Keys({"1", "Return"});  // I will go.
  Shot("quest");
  display_.KeyDown("w");  // The mission's pop-up shows while the key is held.
  Settle();
  Shot("mission");
  display_.KeyUp("w");
  Settle();

  Save(1, "quest");
  const std::optional<Standing> saved = ReadStanding(LevelFile(1));
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->quest);
  EXPECT_TRUE(saved->crossbow);
  EXPECT_EQ(saved->coins, supplied.coins);
  // The pop-up broke the text into its lines.
  const std::string objective = ReadText(folder_ / "qrlesav1.qsg/mis_obj");
  EXPECT_EQ(objective.size(), 300u);
  std::string log = objective.substr(0, objective.find('\0'));
  std::replace(log.begin(), log.end(), '\n', ' ');
  EXPECT_EQ(log, "go through the north gate to the works, and bring back the chalice.");
  EXPECT_EQ(ReadText(folder_ / "qrlesav1.qsg/name"), std::string("QUEST") + std::string(27, '\0'));
  Shot("saved");

  Typed("garbelinox");
  Hold("Down", 600);
  Settle();
  Save(2, "changed");
  const std::optional<Standing> changed = ReadStanding(LevelFile(2));
  ASSERT_TRUE(changed.has_value());
  EXPECT_EQ(changed->coins, saved->coins + 300);
  EXPECT_GT(std::hypot(changed->x - saved->x, changed->y - saved->y), 16);

  Keys({"F3", "2"});
  Shot("load-menu");
  Keys({"Return"});
  Settle();
  Shot("loaded");
  Save(3, "loaded");
  const std::optional<Standing> loaded = ReadStanding(LevelFile(3));
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->coins, saved->coins);
  EXPECT_EQ(loaded->bolts, saved->bolts);
  EXPECT_TRUE(loaded->crossbow);
  EXPECT_TRUE(loaded->quest);
  EXPECT_EQ(loaded->x, saved->x);
  EXPECT_EQ(loaded->y, saved->y);
  EXPECT_EQ(loaded->angle, saved->angle);
  EXPECT_EQ(ReadText(folder_ / "qrlesav3.qsg/mis_obj"), objective);
  EXPECT_TRUE(game.Running()) << game.Output();
}

TEST_F(Quarle, NeedsItsOwnData) {
  const Outcome outcome = RunToEnd(Game({}, "sarnu.wad"));
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("IWAD"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace tw::test
