// Quarle's set, as the game's lump directory, level loader, renderer and conversations find it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/wad/w_wad.h"
#include "quarle/audio/s_sound.h"
#include "quarle/data/sounds.h"
#include "quarle/data/sprites.h"
#include "quarle/data/states.h"
#include "quarle/data/surfaces.h"
#include "quarle/data/things.h"
#include "quarle/dialogue/p_dialogue.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "quarle/play/p_spawn.h"
#include "quarle/play/p_world.h"
#include "quarle/render/r_quarle.h"
#include "render/r_sprite_defs.h"
#include "sampledata/kit/words.h"
#include "sampledata/picture_reader.h"
#include "support/engine.h"
#include "support/paths.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

class QuarleSetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::LoadWad(test::DataPath("quarle1.wad"));
    R_Init({});
    R_SetupSprites();
  }

  static std::vector<uint8_t> Read(std::string_view name) {
    const int lump = W_GetNumForName(name);
    std::vector<uint8_t> data(W_LumpLength(lump));
    W_ReadLump(lump, data);
    return data;
  }

  static void ExpectOnTheScreen(std::string_view name, int x, int y) {
    const std::optional<test::PictureSize> size = test::ReadPicture(Read(name));
    ASSERT_TRUE(size) << name;
    EXPECT_TRUE(test::LiesOnTheScreen(*size, x, y))
        << name << " at " << x << "," << y << " covers " << x - size->left << "," << y - size->top
        << " to " << x - size->left + size->width << "," << y - size->top + size->height;
  }
};

// The lumps that the start-up, the menus and the status bar find by a name and a number.
std::vector<std::string> Names(std::string_view prefix, int first, int last, size_t digits = 1) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(sample::Numbered(prefix, n, digits));
  return names;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + " ";
  return text;
}

TEST_F(QuarleSetTest, TablesHaveTheSizesTheGameReads) {
  EXPECT_EQ(W_LumpLength(W_GetNumForName("PLAYPAL")), 14 * 768);
  EXPECT_GE(W_LumpLength(W_GetNumForName("COLORMAP")), 33 * 256);
  EXPECT_EQ(W_LumpLength(W_GetNumForName("XLATAB")), 65536);
  // No other game's marker sprites.
  for (const char* name : {"POSSA1", "IMPXA1", "ETTNA1"}) EXPECT_LT(W_FindNumForName(name), 0);
}

// Every switch and sliding door, and each animation's pictures in order from first to last.
TEST_F(QuarleSetTest, TheNamedWallsAndFlatsAreThere) {
  for (const SwitchDefinition& row : kSwitches) {
    EXPECT_GE(surfaces.find_texture(row.off), 1) << row.off;
    EXPECT_GE(surfaces.find_texture(row.on), 1) << row.on;
  }
  for (const SlidingDoorFamily& family : kSlidingDoorFamilies) {
    for (int frame = 1; frame <= kSlidingDoorFrames; ++frame) {
      const std::string name = std::string(family.stem) + "0" + std::to_string(frame);
      EXPECT_GE(surfaces.find_texture(name), 1) << name;
    }
  }
  for (const AnimationDefinition& animation : kAnimations) {
    if (animation.type == SurfaceType::Texture) {
      EXPECT_LT(surfaces.find_texture(animation.first), surfaces.find_texture(animation.last))
          << animation.first;
    } else {
      EXPECT_LT(W_GetNumForName(animation.first), W_GetNumForName(animation.last))
          << animation.first;
    }
  }
  for (const char* name : {"skymnt01", "skymnt02"}) {
    EXPECT_GE(surfaces.texture_heights[surfaces.texture_for_name(name)], 200_units) << name;
  }
  for (const char* flat : {"F_SKY001", "F_PAVE01"}) EXPECT_GE(W_FindNumForName(flat), 0) << flat;
}

// The graphical start-up copies these as blocks of bytes, 320 wide for the background.
TEST_F(QuarleSetTest, StartUpBlocksHaveTheirSizes) {
  constexpr std::pair<std::string_view, int> kRaw[] = {
      {"STARTUP0", 320 * 200}, {"STRTPA1", 32 * 64}, {"STRTPB1", 32 * 64}, {"STRTPC1", 32 * 64},
      {"STRTPD1", 32 * 64},    {"STRTLZ1", 16 * 16}, {"STRTLZ2", 16 * 16}, {"STRTBOT", 48 * 48},
  };
  for (const auto& [name, size] : kRaw) {
    EXPECT_EQ(W_LumpLength(W_GetNumForName(name)), size) << name;
  }
}

// The title demo plays on the map a new game starts on, the benchmark on the first map; both with
// only the first player, and neither fires or uses: a conversation it opened could not play back.
TEST_F(QuarleSetTest, TheDemosAreQuietWalksWithOnePlayer) {
  constexpr size_t kHeader = 16, kRecord = 6;
  constexpr uint8_t kFire = 1, kUse = 2;
  for (const auto& [name, map] : {std::pair{"demo1", 2}, std::pair{"BENCH", 1}}) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> demo = Read(name);
    ASSERT_GT(demo.size(), kHeader + kRecord);
    EXPECT_EQ(demo[0], 101);
    EXPECT_EQ(demo[2], map);
    EXPECT_EQ(demo[7], 0);
    EXPECT_EQ(std::vector(demo.begin() + 8, demo.begin() + 16),
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ((demo.size() - kHeader - 1) % kRecord, 0u);
    EXPECT_EQ(demo.back(), 0x80);
    for (size_t at = kHeader; at + kRecord < demo.size(); at += kRecord) {
      EXPECT_EQ(demo[at + 3] & (kFire | kUse), 0) << "tic " << (at - kHeader) / kRecord;
    }
  }
}

TEST_F(QuarleSetTest, NumberedRunsAreWholePictures) {
  const std::vector<std::string> kRuns[] = {
      Names("STCFN", 33, 95, 3), Names("STBFN", 33, 95, 3), Names("INVFONG", 0, 9),
      Names("INVFONY", 0, 9),    Names("I_SGL", 1, 5),      Names("STBACK0", 1, 8),
      Names("stcolor", 1, 8),    Names("M_CURS", 1, 8),     Names("PLMNUM", 0, 9),
      Names("PANEL", 0, 7),
  };
  for (const std::vector<std::string>& run : kRuns) {
    for (const std::string& name : run) {
      ASSERT_GE(W_FindNumForName(name), 0) << name;
      EXPECT_TRUE(test::ReadPicture(Read(name))) << name;
    }
  }
  for (const std::string& name : sample::Words(
           "brdr_tl brdr_t brdr_tr brdr_l brdr_r brdr_bl brdr_b brdr_br STDISK STCDROM")) {
    EXPECT_TRUE(test::ReadPicture(Read(name))) << name;
  }
}

// Where the start-up's title cycle, the menus, the bar and its pop-ups draw their pictures. The
// pop-ups' backings are translucent, and that drawing does not clip.
TEST_F(QuarleSetTest, PicturesLieOnTheScreenWhereTheyAreDrawn) {
  struct Place {
    std::string names;
    int x, y;
  };
  const std::string kMainRows = "M_NGAME M_OPTION M_LOADG M_SAVEG M_RDTHIS M_QUITG";
  const Place kPlaces[] = {
      {"TITLEPIC KRVLOGO QVXLOGO CREDIT HELP1 HELP2 HELP3 " + Joined(Names("PANEL", 0, 7)), 0, 0},
      {"SS2F1 SS2F2 SS2F3 SS2F4 SS3F1 SS3F2 SS3F3 SS3F4 SS4F1 SS4F2 SS4F3 SS4F4 SS5F1 SS5F2 "
       "SS5F3 SS6F1 SS6F2 SS6F3",
       0, 0},
      // The menus, at their lowest rows; the cursor 28 to the left of the row and 5 higher.
      {"M_QUARLE", 84, 2},
      {kMainRows, 97, 45 + 19 * 5},
      {"M_OPTION", 108, 15},
      {"M_ENDGAM M_SCRNSZ M_SVOL", 60, 37 + 19 * 3},
      {"M_SVOL", 100, 10},
      {"M_SFXVOL M_MUSVOL M_VOIVOL M_MSENS", 80, 35 + 19 * 6},
      {"M_NGAME", 96, 14},
      {"M_SKILL", 54, 38},
      {"M_JKILL M_ROUGH M_HURT M_ULTRA M_NMARE", 48, 63 + 19 * 4},
      {"M_SAVEG M_LOADG", 72, 28},
      {Joined(Names("M_CURS", 1, 8)), 48 - 28, 35 - 5},
      {Joined(Names("M_CURS", 1, 8)), 80 - 28, 35 + 19 * 6 - 5},
      // The lowest slider, of 16 steps, and the first and last save slots.
      {"M_THERML", 80, 168 + 6},
      {"M_THERMM", 80 + 8 * 16, 168 + 6},
      {"M_THERMR", 80 + 8 + 8 * 16, 168 + 6},
      {"M_THERMO", 80 + 8 + 8 * 15, 168 + 2},
      {"M_LSLEFT", 72, 54 + 7},
      {"M_LSCNTR", 80 + 184, 54 + 19 * 5 + 7},
      {"M_LSRGHT", 272, 54 + 19 * 5 + 7},
      {"M_PAUSE", 126, 4},
      // The bar, its numbers at their leftmost digits, and the inventory's last box.
      {"INVBACK", 0, 168},
      {Joined(Names("STBACK0", 1, 8)), 0, 173},
      {"INVTOP", 0, 160},
      {Joined(Names("INVFONG", 0, 9)), 79 - 3 * 7, 162},
      {Joined(Names("INVFONG", 0, 9)), 311 - 7, 162},
      {Joined(Names("INVFONY", 0, 9)), 48 + 35 * 5 + 20, 191},
      {"INVCURS", 42 + 35 * 5, 180},
      {Joined(Names("I_SGL", 1, 5)), 253, 175},
      {"I_BLIT I_XQRL I_PQRL I_BRY1 I_ROKT I_GRN1 I_GRN2", 290, 180},
      {"I_ARM1 I_ARM2", 2, 177},
      // The pop-ups.
      {"INVPBAK INVPOP INVPBAK2 INVPOP2", 0, 56},
      {Joined(Names("stcolor", 1, 4)), 28, 64 + 17 * 3},
      {Joined(Names("stcolor", 5, 8)), 158, 64 + 17 * 3},
      {"CBOWA0", 38, 86},
      {"RIFLA0", 40, 107},
      {"MMSLA0", 39, 131},
      {"GRNDA0", 78, 87},
      {"FLAMA0", 80, 117},
      {"TRPDA0", 75, 142},
      {"I_COMM", 280, 130},
  };
  for (const Place& place : kPlaces) {
    for (const std::string& name : sample::Words(place.names)) {
      ExpectOnTheScreen(name, place.x, place.y);
    }
  }
}

// The keys pop-up and the frags table are drawn on the mission pop-up's picture, so it holds
// nothing inside its frame that would stand there with nothing beside it.
TEST_F(QuarleSetTest, ThePictureThatTheKeysShareIsAnEmptyFrame) {
  const std::vector<uint8_t> data = Read("INVPOP2");
  const std::optional<test::PictureSize> size = test::ReadPicture(data);
  ASSERT_TRUE(size);
  int inside = 0;
  for (int x = 1; x < size->width - 1; ++x) {
    size_t post = data[8 + 4 * x] | data[9 + 4 * x] << 8 | data[10 + 4 * x] << 16;
    for (; data[post] != 0xFF; post += data[post + 1] + 4) {
      for (int row = data[post]; row < data[post] + data[post + 1]; ++row) {
        inside += row > 0 && row < size->height - 1;
      }
    }
  }
  EXPECT_EQ(inside, 0);
}

// Whatever a player can pick up and carry shows its icon in the inventory's last box; a key's
// shows in the keys pop-up, too.
TEST_F(QuarleSetTest, EveryCarriedThingHasAnIconThatFitsItsBox) {
  const auto icon = [](const ThingInfo& thing) {
    return "I_" + std::string(kSpriteNames[Number(states[thing.spawn_state].sprite)]);
  };
  std::set<std::string> icons = {"I_COIN", "I_TUFF", "I_AIMT"};
  for (const ThingInfo& thing : thing_info) {
    if (thing.flags.Has(Flag::Pickup) && !thing.flags.Has(Flag::Shootable)) {
      icons.insert(icon(thing));
    }
  }
  for (int key = 0; key < 27; ++key) {
    const std::string name = icon(thing_info.Plain()[133 + key]);
    const int slot = key % 10;
    ExpectOnTheScreen(name, slot < 5 ? 20 : 160, 63 + 17 * (slot % 5));
    icons.insert(name);
  }
  for (const std::string& name : icons) ExpectOnTheScreen(name, 48 + 35 * 5, 182);
}

TEST_F(QuarleSetTest, TheRendererFindsEveryFrameOfTheStateTable) {
  for (const StateInfo& state : states) {
    EXPECT_LT(state.frame & kFrameIndexMask, std::ssize(R_SpriteFrames(Number(state.sprite))))
        << kSpriteNames[Number(state.sprite)];
  }
}

TEST_F(QuarleSetTest, HoldsEverySoundAndSong) {
  for (const SoundRow& row : kSounds) {
    if (row.sound == Sound::None) continue;
    EXPECT_GE(W_FindNumForName("ds" + std::string(row.name)), 0) << row.name;
  }
  for (size_t number = 1; number < kSongNames.size(); ++number) {
    EXPECT_GE(W_FindNumForName("d_" + std::string(kSongNames[number])), 0) << number;
  }
}

TEST_F(QuarleSetTest, TheTownsPeopleHaveTheirWords) {
  const std::vector<DialogueRecord> global = P_UnpackDialogueRecords(Read("script00"));
  ASSERT_GE(global.size(), 1u);
  const std::vector<DialogueRecord> town = P_UnpackDialogueRecords(Read("script02"));
  ASSERT_EQ(town.size(), 4u);
  EXPECT_EQ(town[0].speaker, Number(Thing::Weaponsmith));
  EXPECT_EQ(town[0].choices[0].give_item, Number(Thing::Crossbow));
  EXPECT_EQ(town[0].choices[0].amounts[0], 10);
  EXPECT_EQ(town[1].choices[0].log, 2);
  EXPECT_GE(W_FindNumForName("log2"), 0);
  // The replies reach down over the status bar, which a backdrop covers.
  std::vector<DialogueRecord> records = global;
  records.insert(records.end(), town.begin(), town.end());
  for (const DialogueRecord& record : records) {
    const std::optional<test::PictureSize> size = test::ReadPicture(Read(record.backdrop));
    ASSERT_TRUE(size) << record.backdrop;
    EXPECT_EQ(size->width, 320);
    EXPECT_EQ(size->height, 200);
  }
}

TEST_F(QuarleSetTest, EveryMapLoads) {
  P_Init({});
  for (const int map : {1, 2, 3, 29}) {
    SCOPED_TRACE(map);
    P_LoadLevel(map);
    EXPECT_GT(level.sectors.size(), 0u);
  }
}

// Exit switches name a map; lines that enter another map name it and its arrival spot as
// map x 100 + spot. The town leads to the works, the works back to the town and, by their secret
// exit, to the last map, whose switch starts the closing slideshow.
TEST_F(QuarleSetTest, EveryExitLeadsToAMapOfTheSetAndTheLastOneEndsTheGame) {
  constexpr int kLeaveLevel = 11, kSlideshow = 51, kEnterMap = 145, kEnterMapFromFront = 186;
  struct Exit {
    int map, spot;
    auto operator<=>(const Exit&) const = default;
  };
  P_Init({});
  std::map<int, std::set<Exit>> exits;
  std::map<int, std::set<int>> spots;
  std::set<int> slideshows;
  for (const int map : {1, 2, 3, 29}) {
    P_LoadLevel(map);
    for (const Line& line : level.lines) {
      if (line.special == kLeaveLevel) exits[map].insert({line.tag, 0});
      if (line.special == kEnterMap || line.special == kEnterMapFromFront) {
        exits[map].insert({line.tag / 100, line.tag % 100});
      }
      if (line.special == kSlideshow) slideshows.insert(map);
    }
    for (int spot = 1; spot <= std::ssize(arrival_spots); ++spot) {
      const MapThing& arrival = arrival_spots[spot - 1];
      if (arrival.type == 0) continue;
      spots[map].insert(spot);
      // The player who arrives kills whatever stands in his way, the town's people too.
      for (const MapObject& thing : Thinkers<MapObject>()) {
        if (!thing.flags.Has(Flag::Solid) || thing.player) continue;
        const Fixed reach = thing.radius + thing_info[Thing::Player].radius;
        EXPECT_FALSE(std::abs(thing.x - Units(arrival.x)) < reach &&
                     std::abs(thing.y - Units(arrival.y)) < reach)
            << "map " << map << " spot " << spot << ": " << Number(thing.type);
      }
    }
    EXPECT_TRUE(spots[map].contains(1)) << map;
  }
  const std::map<int, std::set<Exit>> journeys{
      {1, {{2, 0}}}, {2, {{3, 0}}}, {3, {{2, 0}, {2, 1}, {29, 0}}}};
  EXPECT_EQ(exits, journeys);
  for (const auto& [from, ways] : exits) {
    for (const Exit& to : ways) {
      EXPECT_TRUE(to.spot == 0 || spots[to.map].contains(to.spot)) << from << " to " << to.map;
    }
  }
  EXPECT_EQ(slideshows, std::set<int>{29});
}

}  // namespace

// What the maps' things ask of the game flow and the sound while they are set up, which these
// tests do not follow.
void G_ResetPlayerRecord(Player& player) { player.health = 100; }
void S_PlaySound(SoundOrigin, Sound) {}

}  // namespace tw::quarle
