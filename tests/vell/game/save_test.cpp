/*
 * Saves games on small hand-built maps, compares their bytes with a fixed layout, and loads them
 * back whole, damaged, cut short or marked with another version. Save drives the request, the
 * accepted command and the writing by hand, then returns what lies on disk; Load puts the given
 * bytes in a file of its own and reads that as a saved game. The offsets below hold only for the
 * bare room, with its one sector, four lines and one object.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/config/m_settings.h"
#include "vell/data/d_text.h"
#include "vell/game/fixture.h"
#include "vell/game/g_save.h"
#include "world/movers/p_ceilings.h"

namespace tw::vell {
namespace {

using namespace std::string_literals;

// Where the parts of a game saved in the bare room begin.
constexpr size_t kPlayer = 52;
// The player takes 280 bytes, so the sector begins at 332 and the lines at 346. Four lines of 16
// bytes end at 410; a class byte and one of padding put the object at 412. Its 154 bytes end at
// 566, where the end mark and the next class fill the two bytes before 568.
constexpr size_t kSector = kPlayer + 280;
constexpr size_t kLines = kSector + 14;
constexpr size_t kObject = kLines + 4 * 16 + 2;
constexpr size_t kSpecial = kObject + 154 + 2;
constexpr size_t kEnd = kSpecial + 28;

class Saves : public VellGame {
 protected:
  // One glowing sector and nobody but the player.
  void StartInBareRoom(const Options& options = {"-warp", "2", "3", "-skill", "4"}) {
    sample::MapBuilder map;
    map.AddSector(sample::Box(0, 0, 256, 256), Room({.floor = -8, .special = 8, .tag = 5}));
    map.AddThing({.x = 64, .y = 96, .angle = 90});
    map_ = map.Build();
    Start(options);
  }

  static std::string Save(int slot = 0) {
    G_RequestSaveGame(slot, "HERE");
    G_AcceptSaveCommand(slot);
    G_WriteSaveGame();
    return test::ReadText(SV_SaveFileName(slot));
  }

  void Load(const std::string& file) {
    G_RequestLoadGame(folder_.Write("other.vsg", file));
    G_ReadSaveGame();
  }
};

std::vector<int32_t> Words(const std::string& file, size_t offset, size_t count) {
  ByteReader reader(AsBytes(file).subspan(offset));
  std::vector<int32_t> words(count);
  for (int32_t& word : words) word = reader.I32();
  return words;
}

TEST_F(Saves, HaveThePublishedLayout) {
  test::InAFreshProcess([&] {
    StartInBareRoom();
    level.time = 0x010203;
    ConsolePlayer().cmd = {1, -2, 0x0403, 'c', 6, 7};
    ConsolePlayer().secret_count = 9;
    const std::string file = Save(3);
    using W = std::vector<int32_t>;

    EXPECT_TRUE(test::Exists("vellsav3.vsg"));
    ASSERT_EQ(file.size(), kEnd + 2);
    // The name fills 24 bytes and the version 16; then come skill 3 (option 4, counted from 0),
    // episode, map, four in-game flags, the time in three bytes, highest first, and two of
    // padding: 52. Without the s suffix a literal would stop at its first zero.
    EXPECT_EQ(file.substr(0, kPlayer), "HERE" + std::string(20, '\0') + "version 109\0\0\0\0\0"s +
                                           "\3\2\3" + "\1\0\0\0"s + "\1\2\3\0\0"s);
    EXPECT_EQ(file.substr(kPlayer, 16), "\1\0\0\0\0\0\0\0\1\xfe\3\4\7\0c\6"s);
    EXPECT_EQ(Words(file, kPlayer + 20, 6), (W{41_units, 0, 0, 100, 0, 0}));
    // After the ready and pending weapons come nine owned flags, two of them set, then four ammo
    // counts and their four limits. The last word is the secret count set above.
    EXPECT_EQ(Words(file, kPlayer + 112, 26), (W{1, 10, 1,   1,  0,   0,  0, 0, 0, 0, 0, 50, 0,
                                                 0, 0,  200, 50, 300, 50, 1, 1, 0, 0, 0, 0,  9}));
    EXPECT_EQ(Words(file, kPlayer + 244, 9), (W{12, 1, 0, 122_units, 0, 0, 0, 0, 0}));
    EXPECT_EQ(file.substr(kSector, 4), "\xf8\xff\x80\0"s);
    // Light 192, special 0, tag 5: the room's special 8 is no longer in the sector, and its glow
    // is saved as the record at kSpecial.
    EXPECT_EQ(file.substr(kSector + 8, 6), "\xc0\0\0\0\5\0"s);
    EXPECT_EQ(file.substr(kObject - 2, 2), "\1\0"s);
    // A link that is set is written as 1. The angle, 90 degrees, is a quarter of 2^32.
    EXPECT_EQ(Words(file, kObject, 9),
              (W{1, 1, 1, 64_units, 96_units, -8_units, 0, 0, 0x40000000}));
    EXPECT_EQ(Words(file, kObject + 56, 4), (W{-8_units, 128_units, 16_units, 56_units}));
    EXPECT_EQ(Words(file, kObject + 108, 1), W{100});
    EXPECT_EQ(Words(file, kObject + 132, 1), W{1});
    EXPECT_EQ(file.substr(kSpecial - 2, 2), "\0\6"s);
    EXPECT_EQ(Words(file, kSpecial, 7), (W{1, 1, 1, 0, 192, 192, -1}));
    EXPECT_EQ(file.substr(kEnd), "\7\x1d");
  });
}

// Running east sets off one of each mover in the alcoves, and then halts a crusher and a platform.
sample::MapData Machines() {
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 2048, 256), Room({.ceiling = 512, .light = 96}));
  // Pairs of line special and tag, crossed from west to east at x = 100 to 268. The last two halt
  // what the fifth and sixth started, so they must come after them.
  const int triggers[][2] = {{2, 1}, {5, 2}, {53, 3}, {25, 4}, {25, 5}, {53, 6}, {57, 5}, {54, 6}};
  int x = 100;
  for (const auto& trigger : triggers) {
    map.SetLine({x, 0}, {x, 256}, {.special = trigger[0], .tag = trigger[1]});
    x += 24;
  }
  const int lights[] = {1, 2, 8, 17, 0, 0};
  for (int tag = 1; tag <= 6; ++tag) {
    map.AddSector(
        sample::Box(tag * 128, 256, tag * 128 + 64, 320),
        Room(
            {.floor = 64, .ceiling = tag == 1 ? 64 : 400, .special = lights[tag - 1], .tag = tag}));
  }
  map.AddThing({.x = 64, .y = 128});
  Place(map, Thing::Rifleman, 1900, 128, 180);
  return map.Build();
}

std::string ThinkerKinds() {
  std::string kinds;
  for (Thinker& thinker : Thinkers()) {
    // The letters follow the numbering of the thinker kinds, so a kind added in the middle must
    // get its letter there too.
    const char letter = "acdfpFSGK"[Number(thinker.thinker_kind())];
    if (letter != 'a') kinds += letter;
  }
  return kinds;
}

TEST_F(Saves, KeepEveryKindOfMoverInMotion) {
  test::InAFreshProcess([&] {
    map_ = Machines();
    Start({"-warp", "1", "1"});
    Play({{30, kForward}});
    ASSERT_EQ(ThinkerKinds(), "FSGKdfpccp");
    const std::string first = Save();
    // Each call plays 100 more tics, so the state to compare must be saved or loaded first.
    const auto heights_after_a_while = [] {
      Play({{100}});
      std::vector<Fixed> heights;
      for (const Sector& s : level.sectors)
        heights.insert(heights.end(), {s.floor_height, s.ceiling_height});
      return heights;
    };
    const std::vector<Fixed> undisturbed = heights_after_a_while();

    Load(first);
    // The flicker K and the halted platform of tag 6 are not in the file, but the halted crusher
    // of tag 5 is. Sector 0 is the corridor, so alcove numbers equal their tags.
    EXPECT_EQ(ThinkerKinds(), "FSGdfpcc");
    EXPECT_TRUE(level.sectors[5].mover->As<CeilingMover>()->halted());
    const std::string second = Save();
    ASSERT_EQ(second.size(), first.size());
    // Only words that stand for pointers differ: a lost target, a link in another order.
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_TRUE(first[i] == second[i] || (first[i] | second[i]) == 1) << i;
    }
    Load(second);
    EXPECT_EQ(Save(), second);
    EXPECT_EQ(heights_after_a_while(), undisturbed);
  });
}

TEST_F(Saves, ADamagedFileIsRefused) {
  test::InAFreshProcess([&] {
    StartInBareRoom();
    const std::string file = Save();
    // Offset 43 is the first in-game flag: 24 + 16 + 3. Several values lie one past the end of
    // their table, low byte first: "\xc7\3" is state 967, 0x89 is type 137, and weapon 9 is
    // refused although the pending weapon may be 10.
    const struct {
      size_t offset;
      std::string bytes;
      const char* message = "^Bad savegame";
    } cases[] = {
        {43, "\0"s},                // The console player is not in the game.
        {44, "\2"},                 // An in-game flag.
        {kPlayer + 4, "\3"},        // The player's state.
        {kPlayer + 112, "\x09"},    // The ready weapon.
        {kPlayer + 116, "\x09"},    // The pending weapon.
        {kPlayer + 120, "\2"},      // An owned flag.
        {kPlayer + 236, "\x7f"},    // The colour map.
        {kPlayer + 244, "\xc7\3"},  // An overlay's state.
        {kSector + 4, "\xff\xff"},  // A flat.
        {kLines + 14, "\xff\x7f"},  // A texture.
        {kObject + 36, "\x8a"},     // The sprite.
        {kObject + 88, "\x89"},     // The type.
        {kObject + 100, "\xc7\3"},  // The state.
        {kObject + 112, "\x09"},    // The direction.
        {kObject + 132, "\5"},      // The player's number.
        {kObject + 132, "\0"s},     // A player without a body.
        {kSpecial + 12, "\1"},      // A sector.
        {kEnd + 1, "\x1c"},
        {kObject - 2, "\2", "^Unknown tclass 2 in savegame"},
        {kEnd, "\x08", "P_UnarchiveSpecials:Unknown tclass 8 in savegame"},
    };
    for (const auto& c : cases) {
      EXPECT_FATAL(Load(std::string(file).replace(c.offset, c.bytes.size(), c.bytes)), c.message)
          << c.offset;
    }
    for (const size_t size : {size_t{45}, kSector, kEnd}) {
      EXPECT_FATAL(Load(file.substr(0, size)), "^saveg_read8: Unexpected end[^\n]*\nBad savegame");
    }
  });
}

TEST_F(Saves, AnotherVersionsFileChangesNothing) {
  test::InAFreshProcess([&] {
    StartInBareRoom();
    std::string file = Save();
    Play({{5}});
    // The version text starts at 24 and its number 8 bytes later, at 32. The five tics played
    // since the save show whether a load took place, as it would set the time back.
    Load(file.replace(32, 8, "109xxxxx"));
    Load("");
    EXPECT_EQ(level.time, 5);
  });
}

TEST_F(Saves, AFailedWriteKeepsTheOldFileAndSaysSo) {
  test::InAFreshProcess([&] {
    StartInBareRoom();
    const std::string old_file = Save();
    EXPECT_STREQ(ConsolePlayer().message, text::kGameSaved);
    // Moves the game on, so that a new file would differ from the old one.
    Play({{5}});

    // As on a full disk, writing stops part of the way.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 100 bytes, so it can be raised again afterwards. SIGXFSZ must
    // be ignored before the write, as by default it ends the process; ignored, it lets the write
    // fail with an error.
    const rlimit tight{100, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string kept = Save();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(kept, old_file);
    EXPECT_STREQ(ConsolePlayer().message, text::kGameNotSaved);

    ConsolePlayer().message = nullptr;
    flow.save_directory = "absent/";
    Save();
    EXPECT_STREQ(ConsolePlayer().message, text::kGameNotSaved);
  });
}

TEST_F(Saves, TheSizeLimitHoldsOnlyWhenAskedFor) {
  test::InAFreshProcess([&] {
    StartInBareRoom();
    // At 154 bytes each, 1200 candles take 184800, which alone exceeds 180224.
    for (int i = 0; i < 1200; ++i) P_CreateMobj(0, 0, 0, Thing::Candle);
    EXPECT_GT(Save().size(), 180224);
    vanilla_savegame_limit = 1;
    EXPECT_FATAL(Save(), "Savegame buffer overrun");
  });
}

TEST_F(Saves, APeersCommandSavesAndTheOptionLoads) {
  test::InAFreshProcess([&] {
    // Played in a child, so only the file reaches this process. The command comes on the eighth
    // tic; after loading and one more tic the time is 9. The second start names no map, so map 3
    // comes from the file.
    EXPECT_IN_CHILD(StartInBareRoom(); Play({{7}, {1, {.buttons = SaveButtons(4)}}, {1}}));
    EXPECT_TRUE(test::ReadText("vellsav4.vsg").starts_with("NET GAME\0"s));
    StartInBareRoom({"-loadgame", "4"});
    Play({{1}});
    EXPECT_EQ(game.map, 3);
    EXPECT_EQ(level.time, 9);
  });
}

TEST_F(Saves, AMissingOneIsSkippedAtStartUpUnlessThereArePeers) {
  test::InAFreshProcess([&] {
    // With -solo-net the missing file is fatal; without it the start goes on and -warp takes
    // effect.
    EXPECT_FATAL(Start({"-loadgame", "2", "-solo-net"}), "Cannot load the game: vellsav2.vsg");
    Start({"-loadgame", "2", "-warp", "1", "4"});
    EXPECT_EQ(game.map, 4);
  });
}

}  // namespace
}  // namespace tw::vell
