// Morvant's set, as the game's lump directory and renderer find it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/util/m_bytes.h"
#include "engine/wad/w_wad.h"
#include "morvant/data/sounds.h"
#include "morvant/data/sprites.h"
#include "morvant/data/states.h"
#include "morvant/data/things.h"
#include "morvant/render/r_morvant.h"
#include "render/r_sprite_defs.h"
#include "sampledata/kit/words.h"
#include "sampledata/picture_reader.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/process.h"
#include "world/p_surfaces.h"

namespace tw::morvant {
namespace {

// The full set is loaded once for the suite and then just read, so the tests can run in any order.
// The WAD has to be loaded before the renderer is set up, since the renderer works from its lumps.
class MorvantSetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::LoadWad(test::DataPath("morvant.wad"));
    R_Init(10, false);
    R_InitSprites(kSpriteNames);
  }

  static std::vector<uint8_t> Read(int lump) {
    std::vector<uint8_t> data(W_LumpLength(lump));
    W_ReadLump(lump, data);
    return data;
  }

  static std::vector<uint8_t> Read(std::string_view name) { return Read(W_GetNumForName(name)); }
};

using test::PictureSize;
using test::ReadPicture;

TEST_F(MorvantSetTest, RawLumpsHaveTheSizesTheGameReads) {
  // Raw lumps carry no dimensions, so their size is all there is to check. PLAYPAL is 13 palettes
  // of 256 three-byte colours, a full screen is 320 * 200 = 64000, a text screen is 80 * 25 cells
  // of two bytes = 4000, and a flat is 64 * 64 = 4096. AUTOPAGE is 320 * 158, the rows above the
  // status bar.
  constexpr std::pair<std::string_view, int> kRaw[] = {
      {"PLAYPAL", 13 * 768}, {"E2PAL", 768},     {"TINTTAB", 65536}, {"SNDCURVE", 1600},
      {"LOADING", 4000},     {"ENDTEXT", 4000},  {"TITLE", 64000},   {"CREDIT", 64000},
      {"E2END", 64000},      {"FINAL1", 64000},  {"ZERED2", 64000},  {"AUTOPAGE", 50560},
      {"FLOOR04", 4096},     {"FLAT513", 4096},  {"FLOOR16", 4096},  {"F_SKY1", 4096},
      {"FLOOR25", 4096},     {"FLATHUH1", 4096}, {"FLTWAWA2", 4096}, {"FLOOR28", 4096},
      {"FLOOR08", 4096},
  };
  for (const auto& [name, size] : kRaw) {
    EXPECT_EQ(W_LumpLength(W_GetNumForName(name)), size) << name;
  }
  EXPECT_GE(W_LumpLength(W_GetNumForName("COLORMAP")), 33 * 256);
  // The help pages are found by their place after the title.
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(W_LumpLength(W_GetNumForName("TITLE") + page), 64000) << page;
  }
}

TEST_F(MorvantSetTest, PictureRunsFoundByTheirPlaceAreWhole) {
  struct Run {
    std::string_view first;
    int count;
    std::string_view last;  // When the game also looks it up by name.
  };
  constexpr Run kRuns[] = {
      {"FONTA01", 59, "FONTA59"},  {"FONTB01", 58, "FONTB58"},   {"M_SKL00", 18, "M_SKL17"},
      {"IN0", 10, "IN9"},          {"SMALLIN0", 10, "SMALLIN9"}, {"LIFEGEM0", 4, "LIFEGEM3"},
      {"SPINBK0", 16, "SPINBK15"}, {"SPFLY0", 16, "SPFLY15"},    {"USEARTIA", 4, "USEARTID"},
  };
  for (const Run& run : kRuns) {
    const int first = W_GetNumForName(run.first);
    // A lump too many or too few inside the run moves its last name: FONTA59 must come exactly 58
    // lumps after FONTA01.
    EXPECT_EQ(W_FindNumForName(run.last), first + run.count - 1) << run.first;
    for (int i = 0; i < run.count; ++i) {
      EXPECT_TRUE(ReadPicture(Read(first + i))) << W_LumpName(first + i);
    }
  }
  // The marker takes the place of the space, character 32, so nothing may come between it and the
  // picture for character 33.
  EXPECT_EQ(W_GetNumForName("FONTA_S") + 1, W_GetNumForName("FONTA01"));
  EXPECT_EQ(W_GetNumForName("FONTB_S") + 1, W_GetNumForName("FONTB01"));
  // The intermission takes these signs from the large font by name, and digits from "FONTB16" on.
  const int large = W_GetNumForName("FONTB_S");
  for (const auto& [name, sign] : {std::pair("FONTB05", '%'), std::pair("FONTB13", '-'),
                                   std::pair("FONTB15", '/'), std::pair("FONTB16", '0')}) {
    // '%' is character 37, which gives large + 5, the lump FONTB05; '0' is 48, which gives
    // FONTB16.
    EXPECT_EQ(W_GetNumForName(name), large + sign - 32) << name;
  }
}

// Where the status bar, the menu and the title sequence draw their pictures; each must stay on
// the screen, as translucent and shadowed drawing does not clip.
TEST_F(MorvantSetTest, PicturesLieOnTheScreenWhereTheyAreDrawn) {
  // The names are separated by spaces and share one position, given before the picture's own
  // offsets are taken off.
  struct Place {
    std::string_view names;
    int x, y;
  };
  const Place kPlaces[] = {
      {"BARBACK", 0, 158},
      {"LIFEBAR STATBAR INVBAR", 34, 160},
      {"LTFCTOP", 0, 148},
      {"RTFCTOP", 290, 148},
      {"CHAINBAC LTFACE", 0, 190},
      {"RTFACE", 276, 190},
      {"CHAIN", 2 + 16, 192},  // At the largest step of its wiggle.
      {"LIFEGEM0 LIFEGEM1 LIFEGEM2 LIFEGEM3", 17 + 256, 192},
      {"GOD1", 16, 167},
      {"GOD2", 287, 167},
      {"BLACKSQ", 180, 161},
      {"USEARTIA USEARTIB USEARTIC USEARTID", 182, 161},
      {"ARTIBOX ARTIINVU ARTIINVS ARTIPTN2 ARTISPHL ARTIPWBK ARTITRCH ARTIFBMB ARTIEGGC ARTISOAR "
       "ARTIATLP",
       179, 160},
      {"ARMCLEAR", 57, 171},
      {"ARMCLEAR", 224, 171},
      {"BLACKSQ", 108, 161},
      {"INAMGLD INAMBOW INAMBST INAMRAM INAMPNX INAMLOB", 111, 172},
      {"YKEYICON GKEYICON BKEYICON", 153, 180},
      {"SELECTBO", 50 + 31 * 6, 189},
      {"INVGEML1 INVGEML2", 38, 159},
      {"INVGEMR1 INVGEMR2", 269, 159},
      {"SPFLY0 SPFLY15", 20, 17},
      {"SPINBK0 SPINBK15", 300, 17},
      {"ARTIBOX", 286, 170},  // Translucent, over a full-screen view.
      {"M_MRVT", 88, 0},
      {"M_SKL00 M_SKL17", 40, 10},
      {"M_SKL00 M_SKL17", 232, 10},
      {"ADVISOR", 4, 160},
      {"MAPE1 MAPE2 MAPE3", 0, 0},
  };
  for (const Place& place : kPlaces) {
    for (const std::string& name : sample::Words(place.names)) {
      const std::optional<PictureSize> size = ReadPicture(Read(name));
      ASSERT_TRUE(size) << name;
      // The offsets move a picture left and up: drawn at x 300 with a left offset of 16, say, it
      // starts at column 284 and may be 36 wide. Ending exactly at 320 or 200 is still on the
      // screen.
      const int left = place.x - size->left, top = place.y - size->top;
      EXPECT_TRUE(left >= 0 && top >= 0 && left + size->width <= 320 && top + size->height <= 200)
          << name << " covers " << left << "," << top << " to " << left + size->width << ","
          << top + size->height;
    }
  }
  // No position is checked for these; they just have to decode as pictures.
  for (const char* name :
       {"NEGNUM", "LAME", "M_SLCTR1", "M_SLCTR2", "M_SLDLT", "M_SLDMD1", "M_SLDMD2", "M_SLDRT",
        "M_SLDKB", "M_FSLOT", "PAUSED", "IN_X", "IN_YAH", "FACEA0", "FACEB3", "bordt", "bordbr"}) {
    EXPECT_TRUE(ReadPicture(Read(name))) << name;
  }
}

TEST_F(MorvantSetTest, TheRendererFindsEveryFrameOfTheStateTable) {
  // The frame field holds more than the index, hence the mask. Indexes count from 0, so a state
  // that shows frame 3 needs a sprite with at least four frames.
  for (const StateInfo& state : states) {
    EXPECT_LT(state.frame & kFrameIndexMask, std::ssize(R_SpriteFrames(Number(state.sprite))))
        << kSpriteNames[Number(state.sprite)];
  }
  // The sky is drawn up to 200 rows above the horizon.
  EXPECT_GE(surfaces.texture_heights[surfaces.texture_for_name("SKY1")], 200_units);
  for (const char* name : {"SKY2", "SKY3", "SW1OFF", "SW1ON", "SW2OFF", "SW2ON"}) {
    EXPECT_GE(surfaces.find_texture(name), 1) << name;
  }
}

TEST_F(MorvantSetTest, HoldsEverySoundAndSong) {
  int effects = 0;
  // Row 0 and names that start with '-' are not looked up. The exact count below keeps the test
  // from passing because too many rows were skipped.
  for (const SoundRow& sound : std::span(kSounds).subspan(1)) {
    if (sound.name.starts_with('-')) continue;
    ++effects;
    EXPECT_GE(W_FindNumForName(sound.name), 0) << sound.name;
  }
  EXPECT_EQ(effects, 133);
  for (const std::string_view song : kSongLumps) EXPECT_GE(W_FindNumForName(song), 0) << song;
}

// Reads an eight-byte name field, where shorter names end at a zero. A name of eight letters has
// none: find then returns npos and substr keeps the whole field. The caller must make sure that at
// + 8 does not pass the end of the record.
std::string NameAt(std::span<const uint8_t> record, size_t at) {
  const std::string name(record.begin() + at, record.begin() + at + 8);
  return name.substr(0, name.find('\0'));
}

// The retail set: five episodes, its own marker and no other game's. What a map names must exist,
// and a player must be able to stand in every sector.
TEST_F(MorvantSetTest, EveryMapIsWholeAndTheSetIsRetail) {
  // Types that a map may hold: the starts, 1 to 4 for players and 11 for deathmatch, then the
  // table's editor numbers and the ten sequence numbers 1200 to 1209.
  std::set<int> known{1, 2, 3, 4, 11};
  for (const ThingInfo& thing : thing_info) known.insert(thing.editor_number);
  for (int sequence = 0; sequence < 10; ++sequence) known.insert(1200 + sequence);
  std::set<int> sector_specials{0, 4, 5, 7, 9, 11, 15, 16};
  for (int special = 20; special <= 51; ++special) sector_specials.insert(special);
  constexpr std::string_view kMapLumps[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES",
                                            "SEGS",   "SSECTORS", "NODES",    "SECTORS",
                                            "REJECT", "BLOCKMAP"};
  for (int episode = 1; episode <= 5; ++episode) {
    for (int map = 1; map <= 9; ++map) {
      const std::string name = "E" + std::to_string(episode) + "M" + std::to_string(map);
      const int marker = W_GetNumForName(name);
      // Map lumps are found by their distance from the marker, as the same ten names come back in
      // each of the 45 maps. The reads below rely on this order: THINGS at 1, SIDEDEFS at 3 and
      // SECTORS at 8.
      for (int i = 0; i < 10; ++i) EXPECT_EQ(W_LumpName(marker + 1 + i), kMapLumps[i]) << name;
      const std::vector<uint8_t> things = Read(marker + 1);
      // Without whole 10-byte records, the last pass of the loop could read past the end.
      ASSERT_EQ(things.size() % 10, 0u) << name;
      int player_starts = 0, deathmatch_starts = 0;
      for (size_t at = 0; at < things.size(); at += 10) {
        // The low byte comes first: 0xB0, 0x04 is 176 + 4 * 256 = 1200.
        const int type = things[at + 6] | things[at + 7] << 8;
        EXPECT_TRUE(known.contains(type)) << name << " holds type " << type;
        player_starts += type == 1;
        deathmatch_starts += type == 11;
      }
      EXPECT_EQ(player_starts, 1) << name;
      EXPECT_GE(deathmatch_starts, 4) << name;

      const std::vector<uint8_t> sides = Read(marker + 3);
      // A sidedef is two 2-byte offsets, three 8-byte texture names and a 2-byte sector number,
      // which puts the names at 4, 12 and 20. The name "-" stands for no texture.
      for (size_t at = 0; at + 30 <= sides.size(); at += 30) {
        for (const size_t field : {4, 12, 20}) {
          const std::string texture = NameAt(sides, at + field);
          EXPECT_TRUE(texture == "-" || surfaces.find_texture(texture) >= 0) << name << texture;
        }
      }
      const std::vector<uint8_t> sectors = Read(marker + 8);
      // Two heights fill the first 4 bytes, followed by the floor and ceiling names, the light
      // level at 20 and the special at 22.
      for (size_t at = 0; at + 26 <= sectors.size(); at += 26) {
        for (const size_t field : {4, 12}) {
          EXPECT_GE(surfaces.find_flat(NameAt(sectors, at + field)), 0) << name;
        }
        EXPECT_TRUE(sector_specials.contains(sectors[at + 22] | sectors[at + 23] << 8)) << name;
      }
    }
  }
  EXPECT_GE(W_FindNumForName("EXTENDED"), 0);
  EXPECT_GE(W_FindNumForName("IMPXA1"), 0);
  for (const char* other : {"POSSA1", "ETTNA1", "AGRDA1"}) {
    EXPECT_LT(W_FindNumForName(other), 0) << other;
  }
}

TEST_F(MorvantSetTest, DemosAreWholeRecordsOfOnePlayer) {
  for (const char* name : {"DEMO1", "DEMO2", "DEMO3", "BENCH"}) {
    const std::vector<uint8_t> demo = Read(name);
    // A demo is 7 header bytes, 6 bytes a tic and one end byte, so 35 tics take 7 + 210 + 1 = 218
    // bytes. The test stops here on a shorter lump, because the header reads would leave it and
    // size() - 8 would wrap round.
    ASSERT_GE(demo.size(), 8u) << name;
    EXPECT_LE(demo[0], 4) << name;
    const std::string map = "E" + std::to_string(demo[1]) + "M" + std::to_string(demo[2]);
    EXPECT_GE(W_FindNumForName(map), 0) << name;
    EXPECT_EQ(std::vector(demo.begin() + 3, demo.begin() + 7), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ((demo.size() - 8) % 6, 0u) << name;
    EXPECT_EQ(demo.back(), 0x80) << name;
  }
}

// The least set, which the game plays in shareware mode.
TEST(MorvantSharewareSetTest, HoldsTheFirstEpisodeAndItsDemosOnly) {
  // The directory is parsed by hand, so this test neither needs nor disturbs the set that the
  // engine has loaded.
  const std::vector<uint8_t> wad = test::ReadBytes(test::DataPath("morvant1.wad"));
  ByteReader in(wad);
  in.Skip(4);
  // The count comes before the directory's offset, and both are taken from the header before the
  // reader is replaced.
  const int count = in.I32();
  in = ByteReader(std::span(wad).subspan(in.I32()));
  std::map<std::string, std::pair<int, int>> lumps;  // Where each is, and its size.
  for (int i = 0; i < count; ++i) {
    const int offset = in.I32(), size = in.I32();
    std::string name(8, '\0');
    // The whole field is read even after a zero, so that the next entry starts in the right place.
    for (char& letter : name) letter = static_cast<char>(in.U8());
    // Names such as THINGS repeat for each map; try_emplace keeps the first of them.
    lumps.try_emplace(name.substr(0, name.find('\0')), offset, size);
  }
  for (int map = 1; map <= 9; ++map) EXPECT_TRUE(lumps.contains("E1M" + std::to_string(map)));
  for (const char* absent : {"E2M1", "EXTENDED", "POSSA1", "ETTNA1", "AGRDA1"}) {
    EXPECT_FALSE(lumps.contains(absent)) << absent;
  }
  EXPECT_TRUE(lumps.contains("IMPXA1"));
  for (const char* name : {"DEMO1", "DEMO2", "DEMO3"}) {
    // The test must stop if the name is absent, because lumps[name] would insert an entry with
    // offset and size 0.
    ASSERT_TRUE(lumps.contains(name)) << name;
    const auto [offset, size] = lumps[name];
    ASSERT_GE(size, 8) << name;
    // Byte 1 of a demo is its episode and byte 2 its map; the size check above keeps both reads
    // inside the lump.
    EXPECT_EQ(wad[offset + 1], 1) << name << " is not in the first episode";
    EXPECT_TRUE(lumps.contains("E1M" + std::to_string(wad[offset + 2]))) << name;
  }
}

TEST(MorvantGeneratorTest, ASecondRunGivesTheSameFiles) {
  const test::TempFolder folder;
  // The tool writes into the folder it is given, and there is nothing to compare unless it
  // succeeds.
  ASSERT_EQ(test::RunToEnd({{test::ToolPath("make_morvant_data"), folder.path()}}).status, 0);
  for (const char* name : {"morvant.wad", "morvant1.wad"}) {
    // Comparing inside EXPECT_TRUE makes a failure print the file's name, where EXPECT_EQ would
    // print the contents of both files.
    EXPECT_TRUE(test::ReadText(folder / name) == test::ReadText(test::DataPath(name))) << name;
  }
}

}  // namespace
}  // namespace tw::morvant
