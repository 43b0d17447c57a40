// Quarle played in a real window with real keys, from the title through the hub of maps to the end
// of the game. What the program has done is read back from the save folders that it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/util/m_bytes.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "quarle/play/p_world.h"
#include "quarle/render/r_quarle.h"
#include "quarle/save/p_saveg.h"
#include "support/display.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/process.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

// A town's level file as the game reads it back.
struct Town {
  int coins_on_the_ground = 0;
  int coins_carried = 0;
};

Town ReadTown(const std::vector<uint8_t>& file) {
  P_LoadLevel(2);
  Archive ar = P_LoadingArchive(file);
  const std::optional<LevelHeader> header = P_ReadSaveHeader(ar);
  EXPECT_TRUE(header);
  if (!header) return {};
  for (int i = 0; i < kMaxPlayers; ++i) game.player_in_game[i] = header->in_game[i];
  P_ArchivePlayers(ar);
  P_ArchiveWorld(ar);
  P_ArchiveThinkers(ar);
  P_ArchiveSpecials(ar);
  EXPECT_TRUE(P_ArchiveEndMarker(ar));
  Town town;
  for (const MapObject& thing : Thinkers<MapObject>()) {
    town.coins_on_the_ground += thing.type == Thing::Coin || thing.type == Thing::TenCoins;
  }
  if (const InventorySlot* coins = players[0].inventory.Find(Thing::Coin)) {
    town.coins_carried = coins->amount;
  }
  return town;
}

int32_t CurrentMap(const std::string& folder) {
  const std::vector<uint8_t> file = test::ReadBytes(folder + "/current");
  return file.size() == 4 ? ByteReader(file).I32() : 0;
}

class QuarleJourney : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::LoadWad(test::DataPath("quarle1.wad"));
    R_Init({});
    R_SetupSprites();
    P_Init({});
  }

  QuarleJourney() {
    // No key repeat: on a loaded machine a held key outlasts the repeat delay, and a repeated
    // letter breaks a cheat or a repeated Return runs ahead through the menus.
    folder_.Write("twquarle.cfg",
                  "fullscreen 0\nscreen_width 640\nscreen_height 480\ntw_typematic_delay 0\n");
  }

  test::Launch Game(std::vector<std::string> options = {}) const {
    options.insert(options.begin(), {test::ProgramPath("twquarle"), "-iwad",
                                     test::DataPath("quarle1.wad"), "-nosound", "-nomouse"});
    return display_.On({.command = options, .folder = folder_.path()});
  }

  bool OpenWindow(test::Process& game) {
    return display_.FocusWindow("Quarle") && display_.WaitForPicture([](const test::Image& image) {
      return image.ColourCount() > 64;
    }) && game.Running();
  }

  // Long enough for a tic to see the key.
  void Keys(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys) Hold(key, 100);
  }

  void Hold(const std::string& key, int milliseconds) const {
    display_.KeyDown(key);
    usleep(milliseconds * 1000);
    display_.KeyUp(key);
    usleep(150 * 1000);
  }

  // A cheat, typed one held key at a time.
  void Typed(const std::string& text) const {
    for (const char c : text) Keys({std::string(1, c)});
  }

  std::string Folder(int folder) const {
    return folder_ / ("qrlesav" + std::to_string(folder) + ".qsg");
  }
  std::string Current() const { return Folder(6); }

  // A level exit through the warp cheat; the map left is written first, the map entered last.
  bool TravelTo(int map) {
    const std::string entered = Current() + "/" + std::to_string(map);
    const std::vector<uint8_t> before = test::ReadBytes(entered);
    Typed((map < 10 ? "yulk0" : "yulk") + std::to_string(map));
    return test::WaitUntil([&] {
      return CurrentMap(Current()) == map && test::Exists(Current() + "/mis_obj") &&
             test::ReadBytes(entered) != before && !test::ReadBytes(entered).empty();
    });
  }

  Town TownInCurrentGame() const { return ReadTown(test::ReadBytes(Current() + "/2")); }

  test::TempFolder folder_;
  test::Display display_{640, 480};
};

// A new game from the menus is saved in its slot from its first tic. The coins picked up in the
// town stay picked up when the player goes to the works and back, also after a save, and after
// the program has been restarted and the save loaded.
TEST_F(QuarleJourney, TheTownStaysAsItWasLeft) {
  {
    test::Process game(Game());
    ASSERT_TRUE(OpenWindow(game)) << game.Output();
    Keys({"Escape", "Return", "Return", "Return"});  // New game, the second skill, the first slot.
    Typed("hero");
    Keys({"Return"});
    ASSERT_TRUE(test::WaitUntil([&] { return test::Exists(Folder(0) + "/2"); })) << game.Output();
    EXPECT_EQ(CurrentMap(Folder(0)), 2);
    EXPECT_EQ(test::ReadText(Folder(0) + "/name").substr(0, 5), std::string("HERO\0", 5));
    const Town fresh = ReadTown(test::ReadBytes(Folder(0) + "/2"));
    EXPECT_EQ(fresh.coins_on_the_ground, 2);
    EXPECT_EQ(fresh.coins_carried, 0);

    // From the first start, a step to the east and on to the north pass over the coins.
    Hold("period", 150);
    Hold("Up", 300);
    ASSERT_TRUE(TravelTo(3)) << game.Output();
    const Town left = TownInCurrentGame();
    ASSERT_LT(left.coins_on_the_ground, 2) << "no coin was picked up on the way";
    EXPECT_GT(left.coins_carried, 0);
    ASSERT_TRUE(TravelTo(2)) << game.Output();
    const Town back = TownInCurrentGame();
    EXPECT_EQ(back.coins_on_the_ground, left.coins_on_the_ground);
    EXPECT_EQ(back.coins_carried, left.coins_carried);

    // Saved over the new game's slot, which keeps its name.
    const std::vector<uint8_t> new_game = test::ReadBytes(Folder(0) + "/2");
    Keys({"F2", "Return", "Return"});
    ASSERT_TRUE(test::WaitUntil([&] { return test::ReadBytes(Folder(0) + "/2") != new_game; }))
        << game.Output();
    EXPECT_EQ(CurrentMap(Folder(0)), 2);
    EXPECT_EQ(ReadTown(test::ReadBytes(Folder(0) + "/2")).coins_on_the_ground,
              left.coins_on_the_ground);
    ASSERT_TRUE(TravelTo(3)) << game.Output();
    ASSERT_TRUE(TravelTo(2)) << game.Output();
    EXPECT_EQ(TownInCurrentGame().coins_on_the_ground, left.coins_on_the_ground);

    Keys({"F10", "y"});
    EXPECT_EQ(game.Wait(30), 0) << game.Output();
  }

  test::Process game(Game());
  ASSERT_TRUE(OpenWindow(game)) << game.Output();
  Keys({"F3", "Return"});  // The first slot.
  // The load puts back the current game's file of the town, which the slot kept aside.
  ASSERT_TRUE(test::WaitUntil([&] {
    return test::Exists(Current() + "/2") && !test::Exists(Current() + "/here");
  })) << game.Output();
  ASSERT_TRUE(TravelTo(3)) << game.Output();
  const Town loaded = TownInCurrentGame();
  EXPECT_LT(loaded.coins_on_the_ground, 2);
  EXPECT_GT(loaded.coins_carried, 0);
  ASSERT_TRUE(TravelTo(2)) << game.Output();
  EXPECT_EQ(TownInCurrentGame().coins_on_the_ground, loaded.coins_on_the_ground);
  Keys({"F10", "y"});
  EXPECT_EQ(game.Wait(30), 0) << game.Output();
}

// The rows of the status bar in the 640x480 window.
int BarChanges(const test::Image& before, const test::Image& after) {
  int changes = 0;
  for (int y = 160 * 480 / 200; y < 480; ++y) {
    for (int x = 0; x < before.width; ++x) changes += before.At(x, y) != after.At(x, y);
  }
  return changes;
}

// From the works to the last map, whose switch starts the closing slideshow. Its slides give way
// to a key, and its end screen stays until the player quits.
TEST_F(QuarleJourney, TheLastMapEndsTheGame) {
  test::Process game(Game({"-warp", "3"}));
  ASSERT_TRUE(OpenWindow(game)) << game.Output();
  ASSERT_TRUE(TravelTo(29)) << game.Output();
  usleep(1000 * 1000);  // The wipe into the map.
  const test::Image level = display_.Screenshot();
  Keys({"space"});
  ASSERT_TRUE(display_.WaitForPicture(
      [&](const test::Image& image) { return BarChanges(level, image) > 10000; }, 10))
      << game.Output();
  // A slide gives way to a key once it has been shown for 50 tics; there are three.
  test::Image slide;
  for (int press = 0; press < 8; ++press) {
    usleep(1500 * 1000);
    if (press == 0) slide = display_.Screenshot();
    Keys({"space"});
  }
  usleep(1500 * 1000);
  const test::Image end = display_.Screenshot();
  EXPECT_NE(end, slide);
  EXPECT_GT(BarChanges(level, end), 10000);
  for (int press = 0; press < 2; ++press) {
    usleep(1500 * 1000);
    Keys({"space"});
  }
  EXPECT_EQ(display_.Screenshot(), end);
  Keys({"F10", "y"});
  EXPECT_EQ(game.Wait(30), 0) << game.Output();
}

}  // namespace

// What the town's things and the save library ask of the game flow and the sound, which this test
// reads the level files without.
void G_ResetPlayerRecord(Player& player) { player.health = 100; }
void G_EnterLevel() {}
void G_StartGame(Skill, int32_t) {}
void G_PlacePlayerAtSpot() {}
void S_PlaySound(SoundOrigin, Sound) {}

}  // namespace tw::quarle
