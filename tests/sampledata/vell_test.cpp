// Vell's two sets, as the game's own simulation and renderer find them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/util/m_string.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"
#include "net/d_loop.h"
#include "render/r_sky.h"
#include "render/r_sprite_defs.h"
#include "render/r_textures.h"
#include "sampledata/format/map_index.h"
#include "sampledata/kit/art/noise.h"
#include "sampledata/vell/vell_set.h"
#include "sound/midi/midifile.h"
#include "sound/midi/mus2mid.h"
#include "sound/sfx_convert.h"
#include "support/engine.h"
#include "support/paths.h"
#include "support/process.h"
#include "vell/data/d_text.h"
#include "vell/data/states.h"
#include "vell/data/surfaces.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_move.h"
#include "vell/play/p_player.h"
#include "vell/play/p_spawn.h"
#include "vell/play/p_world.h"
#include "vell/render/r_vell.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw::vell {

// Runs both of Vell's sets through the game's own loader, simulation, renderer and music readers.
// For each test the fixture loads one set and starts the engine anew; Enter then begins a level
// with a fresh player, and PlayDemo feeds recorded commands to it tic by tic. The tests share the
// game's globals, such as the level, the first player, the random index and the frame buffer, so a
// level must be entered before any of them is inspected. The play code's sound calls end in empty
// functions, which keeps the runs silent. A last test runs the generator again and compares its
// files.
void S_PlaySound(SoundOrigin, Sound) {}
void S_StartLevelMusic() {}

namespace {

using sample::Hash;

// Set by the callback that SetUp hands to P_Init, cleared by Enter, and watched by PlayDemo to
// stop at the end of a level.
bool exited = false;

// Runs once with each set; the parameter says whether it is the sequel's.
class VellSetTest : public testing::TestWithParam<bool> {
 protected:
  // Runs before every test and not once for the suite, because the parameter changes the set. The
  // lumps come first, then the game's mode, then the renderer and the play code that depend on
  // both.
  void SetUp() override {
    test::LoadWad(test::DataPath(GetParam() ? "vell2.wad" : "vell.wad"));
    // Assigning the whole struct clears whatever the previous test left in the other fields. Only
    // the first player takes part.
    game = {.mode = GetParam() ? GameMode::Commercial : GameMode::Retail,
            .mission = GetParam() ? GameMission::Vell2 : GameMission::Vell,
            .version = GameVersion::Vell1_9,
            .player_in_game = {true}};
    single_tic_mode = true;  // Keeps the renderer from running the tic loop.
    R_Init(kMaxViewBlocks, 0, GetParam());
    R_ApplyViewSize();
    P_Init({.leave_level = [] { exited = true; }});
    // Looked up after R_Init has prepared the surfaces. The sky stays the same for every level
    // entered here.
    surfaces.sky_flat = surfaces.flat_for_name("F_SKY1");
    sky_texture = surfaces.texture_for_name("SKY1");
  }

  static void Enter(int episode, int map, Skill skill) {
    game.episode = episode;
    game.map = map;
    game.skill = skill;
    // Everything is reset before the load, since loading places the things for this skill and
    // gives the player a body. The Reborn state asks for a fresh start with full health in place
    // of the emptied record.
    players[0] = {};
    players[0].player_state = PlayerState::Reborn;
    // The simulation draws its chances from this index. Starting at 0 makes a demo meet the same
    // chances on every run.
    random_streams.play_index = 0;
    exited = false;
    P_LoadLevel(episode, map);
  }

  static std::vector<uint8_t> ReadLump(const std::string& name) {
    std::vector<uint8_t> data(W_LumpLength(W_GetNumForName(name)));
    W_ReadLump(W_GetNumForName(name), data);
    return data;
  }

  // Until the demo or its level ends. Returns the number of tics.
  static int PlayDemo(
      const char* name, FunctionRef<void(int tic)> watch = [](int) {}) {
    const std::vector<uint8_t> demo = ReadLump(name);
    // The header holds the skill at byte 1, the episode at 2 and the map at 3.
    Enter(demo[2], demo[3], static_cast<Skill>(demo[1]));
    ByteReader in(demo);
    // The rest of the header; the commands begin at byte 13.
    in.Skip(13);
    int tic = 0;
    // The last byte is the end marker, so one remaining byte means that no command is left. Each
    // command takes 5 bytes, so 5000 tics need 13 + 25000 + 1 bytes.
    for (; in.remaining() > 1 && !exited; ++tic, ++gametic) {
      TicCommand& cmd = players[0].cmd;
      cmd.forward = in.I8();
      cmd.side = in.I8();
      cmd.turn = in.I16();
      cmd.buttons = in.U8();
      P_RunPlayTick();
      // Called after the tic has run, with tics counted from 0. The tic that leaves the level is
      // still watched and counted.
      watch(tic);
    }
    return tic;
  }

  // Those that keep the colour that the frame had before, whichever that was.
  static int UnwrittenPixels() {
    // A pixel counts as unwritten only if it keeps both fill colours. One that the renderer really
    // draws in 223 looks untouched after the first pass, but is still 223 and not 255 after the
    // second, so it is cleared.
    std::vector<bool> kept(kFrameSize, true);
    for (const uint8_t before : {223, 255}) {
      std::fill_n(frame_buffer, kFrameSize, before);
      R_DrawPlayerView(players[0], *players[0].body, 0);
      // No trace of the fill colour means that every pixel was written, so a second drawing is not
      // needed.
      if (!std::memchr(frame_buffer, before, kFrameSize)) return 0;
      for (int i = 0; i < kFrameSize; ++i) kept[i] = kept[i] && frame_buffer[i] == before;
    }
    return static_cast<int>(std::count(kept.begin(), kept.end(), true));
  }
};

INSTANTIATE_TEST_SUITE_P(, VellSetTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Sequel" : "Episodes"; });

TEST_P(VellSetTest, HoldsEverySoundSongAndSpriteFrameOfTheTables) {
  const auto expect_lump = [](std::string name) { EXPECT_GE(W_FindNumForName(name), 0) << name; };
  std::set<std::vector<uint8_t>> sampled;
  // The first row of the table stands for no sound and has no lump; the songs below skip theirs
  // likewise.
  for (const SoundRow& sound : std::span(kSounds).subspan(1)) {
    const std::vector<uint8_t> effect = ReadLump(std::string("ds").append(sound.name));
    const std::optional<SoundSamples> heard = I_SDL_ParseSoundLump(effect);
    ASSERT_TRUE(heard) << sound.name;
    // Samples are unsigned with silence at 128, so this asks for a peak more than 40 above
    // silence.
    EXPECT_GT(std::ranges::max(heard->samples), 128 + 40) << sound.name;
    sampled.insert(effect);

    // Tones of the speaker, one for every 7 milliseconds.
    const std::vector<uint8_t> tones = ReadLump(std::string("dp").append(sound.name));
    ASSERT_GE(tones.size(), 4u) << sound.name;
    ByteReader in(tones);
    EXPECT_EQ(in.U16(), 0) << sound.name;
    // The second number is the count of tones, which must fit behind the 4 bytes of header: a lump
    // of 24 bytes may announce 20 at most. The size check above keeps the subtraction from
    // wrapping.
    EXPECT_LT(in.U16(), tones.size() - 3) << sound.name;
    EXPECT_TRUE(std::ranges::any_of(std::span(tones).subspan(4), [](uint8_t tone) {
      return tone > 0 && tone < 128;
    })) << sound.name;
  }
  // The set keeps whole lumps, so two effects with the same bytes would leave it one short.
  EXPECT_EQ(sampled.size(), kSounds.size() - 1);
  for (const MusicRow& song : std::span(kSongs).subspan(1))
    expect_lump(std::string("d_").append(song.name));
  for (const StateInfo& state : states) {
    EXPECT_LT(state.frame & kFrameIndexMask, std::ssize(R_SpriteFrames(Number(state.sprite))));
  }
}

// The lumps by which the game knows the edition and the game, and the ones its start-up reads
// for an edition other than the one the tests start.
TEST_P(VellSetTest, IsKnownForWhatItIsAndHoldsTheSurfacesOfEveryEdition) {
  EXPECT_GT(W_FindNumForName(GetParam() ? "MAP01" : "E4M1"), 0);
  EXPECT_GE(W_FindNumForName("POSSA1"), 0);
  for (const char* name :
       {"IMPXA1", "ETTNA1", "AGRDA1", "KELBRIN", "DMENUPIC", "SS_START", "FF_END"}) {
    EXPECT_LT(W_FindNumForName(name), 0) << name;
  }
  EXPECT_EQ(W_LumpLength(W_GetNumForName("PLAYPAL")), 14 * 768);
  EXPECT_GE(W_LumpLength(W_GetNumForName("COLORMAP")), 33 * 256);

  for (const SwitchDefinition& pair : kSwitches) {
    for (const char* name : {pair.off, pair.on}) EXPECT_GT(R_TextureNumIfPresent(name), 0) << name;
  }
  std::set<std::string> flats;
  // Both markers are left out of the walk. A lump of another size between them fails, and a lump
  // outside them does not count as a flat even if its name fits.
  for (int lump = W_GetNumForName("F_START") + 1; lump < W_GetNumForName("F_END"); ++lump) {
    EXPECT_EQ(W_LumpLength(lump), 4096) << lump;
    flats.insert(std::string(W_LumpName(lump)));
  }
  std::vector<std::string> wanted{"F_SKY1", "FLOOR7_2", "GRNROCK"};
  wanted.insert(wanted.end(), text::kEpisodeStoryFlats.begin(), text::kEpisodeStoryFlats.end());
  wanted.insert(wanted.end(), text::kSequelStoryFlats.begin(), text::kSequelStoryFlats.end());
  for (const std::string& name : wanted) EXPECT_TRUE(flats.contains(name)) << name;
}

// What the game looks up by name only when it shows it, so that a missing lump would end it then.
TEST_P(VellSetTest, HoldsThePicturesOfEveryScreenInTheirSizes) {
  const bool sequel = GetParam();
  // Gives an empty picture for a missing name, so that the checks fail with that name and the test
  // goes on to the rest.
  const auto picture = [](const std::string& name) {
    return W_FindNumForName(name) < 0 ? Patch() : V_CachePatch(name);
  };
  struct Page {
    std::string name;
    int width, height;
  };
  std::vector<Page> pages{{"STBAR", 320, 32}};
  std::vector<std::string> full_pages{"TITLEPIC", "CREDIT", "HELP", "HELP1", "HELP2", "INTERPIC"};
  if (sequel) {
    full_pages.push_back("BOSSBACK");
  } else {
    full_pages.insert(full_pages.end(),
                      {"VICTORY2", "ENDPIC", "PFUB1", "PFUB2", "WIMAP0", "WIMAP1", "WIMAP2"});
  }
  for (const std::string& name : full_pages) pages.push_back({name, 320, 200});
  for (const Page& page : pages) {
    const Patch found = picture(page.name);
    EXPECT_EQ(std::tuple(found.width(), found.height(), found.left_offset(), found.top_offset()),
              std::tuple(page.width, page.height, 0, 0))
        << page.name;
  }

  // The status bar puts these pictures at these rows. Each must lie within the bar, which restores
  // what was under a picture before it draws the next.
  std::vector<std::pair<std::string, int>> widgets;
  const auto add = [&](const std::string& name, int row) { widgets.push_back({name, row}); };
  for (int pain = 0; pain < 5; ++pain) {
    const std::string level = std::to_string(pain);
    for (const std::string& face :
         {"STFST" + level + "0", "STFST" + level + "1", "STFST" + level + "2",
          "STFTR" + level + "0", "STFTL" + level + "0", "STFOUCH" + level, "STFEVL" + level,
          "STFKILL" + level}) {
      add(face, 168);
    }
  }
  add("STFGOD0", 168);
  add("STFDEAD0", 168);
  for (int i = 0; i < 4; ++i) add("STFB" + std::to_string(i), 168);
  // Six keys on three rows, 171, 181 and 191; key 4 shares row 181 with key 1.
  for (int i = 0; i < 6; ++i) add("STKEYS" + std::to_string(i), 171 + 10 * (i % 3));
  for (int i = 0; i < 10; ++i) {
    add("STTNUM" + std::to_string(i), 171);
    for (const int row : {172, 182, 173, 179, 185, 191}) {  // Arms, then ammunition.
      add("STYSNUM" + std::to_string(i), row);
    }
    // Weapon numbers 2 to 4 stand on the upper row and 5 to 7 on the lower.
    if (i >= 2 && i <= 7) add("STGNUM" + std::to_string(i), i < 5 ? 172 : 182);
  }
  add("STTPRCNT", 171);
  add("STTMINUS", 171);
  for (const auto& [name, row] : widgets) {
    const Patch found = picture(name);
    // An empty picture could pass the two row checks below, so a missing one has to stop here.
    ASSERT_GT(found.width(), 0) << name;
    // Drawing subtracts the top offset from the row. The bar covers rows 168 to 199, and the
    // bottom edge is one past the last row, so 200 is allowed.
    EXPECT_GE(row - found.top_offset(), 168) << name;
    EXPECT_LE(row - found.top_offset() + found.height(), 200) << name;
  }

  std::vector<std::string> others{"STARMS", "STDISK", "M_SKULL1", "M_SKULL2", "M_VELL"};
  // The font's lumps are numbered by character code, from STCFN033 to STCFN095.
  for (char letter = '!'; letter <= '_'; ++letter) others.push_back(M_Format("STCFN%03d", letter));
  for (int i = 0; i < 10; ++i) others.push_back(M_Format("AMMNUM%d", i));
  for (const char* border : {"t", "b", "l", "r", "tl", "tr", "bl", "br"})
    others.push_back(std::string("brdr_") + border);
  if (!sequel) {
    for (int i = 0; i <= 6; ++i) others.push_back(M_Format("END%d", i));
  }
  for (const std::string& name : others) EXPECT_GT(picture(name).width(), 0) << name;
}

// As the music players read them: songs of the games' own format pass through the converter.
TEST_P(VellSetTest, EverySongReadsBackWholeWithItsNotes) {
  std::set<std::string> formats;
  for (const MusicRow& song : std::span(kSongs).subspan(1)) {
    const std::string name = std::string("d_").append(song.name);
    std::vector<uint8_t> data = ReadLump(name);
    formats.insert(std::string(AsText(data).substr(0, 4)));
    MemStream in = MEM_OpenRead(data), out = MEM_OpenWrite();
    if (AsText(data).starts_with("MUS\x1A")) {
      ASSERT_TRUE(MUS_ConvertToMidi(in, out)) << name;
      // The converted bytes replace the original ones, so both formats go through the same MIDI
      // loader below.
      data.assign(MEM_GetBuffer(out).begin(), MEM_GetBuffer(out).end());
    }
    const std::unique_ptr<MidiFileData> file = MIDI_LoadBytes(data);
    ASSERT_TRUE(file) << name;
    int notes = 0;
    for (int track = 0; track < MIDI_TrackCount(*file); ++track) {
      MidiTrackCursor cursor = MIDI_OpenTrackCursor(*file, track);
      while (const MidiEvent* event = MIDI_NextEvent(cursor)) {
        // A note-on with velocity 0 ends a note in MIDI, so it is not counted.
        notes += event->event_type == kMidiNoteOn && event->param2 > 0;
      }
    }
    EXPECT_GE(notes, 16) << name;
  }
  // Each set must hold songs of both formats and of no other, so that the converter and the direct
  // path are both exercised.
  EXPECT_EQ(formats, (std::set<std::string>{"MUS\x1A", "MThd"}));

  EXPECT_TRUE(AsText(ReadLump("GENMIDI")).starts_with("#OPL_II#"));
}

TEST_P(VellSetTest, EveryMapHasItsExitsAndNobodyStartsStuck) {
  std::set<int> with_secret_exit;
  for (int i = 0; i < (GetParam() ? 32 : 36); ++i) {
    // The sequel counts its maps straight through, the episodes in nines: i = 22 gives episode 3,
    // map 5.
    GetParam() ? Enter(1, i + 1, Skill::Hard) : Enter(i / 9 + 1, i % 9 + 1, Skill::Hard);
    std::set<int> specials;
    for (const Line& line : level.lines) {
      specials.insert(line.special);
      // A masked wall is drawn from the posts of its pictures, which a composite column lacks.
      if (!line.back_side) continue;
      for (const Side* side : {line.front_side, line.back_side}) {
        for (int column = 0; column < 256; ++column) {
          // Texture number 0 means that the side has no middle picture.
          ASSERT_FALSE(side->middle_texture && R_IsCompositeColumn(side->middle_texture, column))
              << i << ": " << R_TextureName(side->middle_texture);
        }
      }
    }
    EXPECT_TRUE(specials.contains(11)) << i;
    for (MapObject& thing : Thinkers<MapObject>()) {
      if (!thing.flags.Has(Flag::CountsAsKill)) continue;
      // Each monster is tested at the spot where it already stands, so a failure means that it
      // began in a wall or in another thing.
      EXPECT_TRUE(P_PositionCheck(thing, thing.x, thing.y))
          << i << " at " << thing.x / 1_units << "," << thing.y / 1_units;
    }
    for (int player = 0; player < 4; ++player)
      EXPECT_EQ(player_starts[player].type, player + 1) << i;
    EXPECT_GE(deathmatch_starts.size(), 8u) << i;
    // Short of its full size, the table would be padded with bits that block sight.
    EXPECT_EQ(level.reject,
              std::vector<uint8_t>((level.sectors.size() * level.sectors.size() + 7) / 8))
        << i;
    // The first player's body serves as the measure for every start, without being moved there.
    for (const MapThing& start : deathmatch_starts) {
      EXPECT_TRUE(P_PositionCheck(*players[0].body, Units(start.x), Units(start.y)))
          << i << " at " << start.x << "," << start.y;
    }
    if (specials.contains(51))
      with_secret_exit.insert(GetParam() ? game.map : game.episode * 10 + game.map);
  }
  EXPECT_EQ(with_secret_exit, GetParam() ? (std::set{15, 31}) : (std::set{13, 25, 36, 42}));
}

// Without the sequel's data the game stops reading a level's things at the first of the sequel's
// own, so the episodes' gallery must hold none of those.
TEST_P(VellSetTest, TheGalleryHoldsEveryThingThatAMapCanPlace) {
  std::set<int> placeable;
  for (const ThingInfo& info : thing_info) {
    // A negative number marks things that no map can place, such as the player's body.
    if (info.editor_number >= 0) placeable.insert(info.editor_number);
  }
  if (!GetParam()) {
    for (const int sequel_only : {64, 65, 66, 67, 68, 69, 71, 84, 88, 89}) {
      placeable.erase(sequel_only);
    }
  }
  GetParam() ? Enter(1, 32, Skill::Hard) : Enter(2, 9, Skill::Hard);
  std::set<int> spawned;
  for (const MapObject& thing : Thinkers<MapObject>()) {
    spawned.insert(thing_info[thing.type].editor_number);
  }
  spawned.erase(-1);  // The player.
  // Equality works both ways: a kind missing from the gallery fails, and so does a spawned kind
  // that is not on the list.
  EXPECT_EQ(spawned, placeable);
}

TEST_P(VellSetTest, TitleDemosFightTheirWayToTheExit) {
  for (const char* name : {"DEMO1", "DEMO2", "DEMO3", "DEMO4"}) {
    PlayDemo(name);
    // A demo that merely ran out of commands would leave this false. Any drift between the
    // recording and the simulation sends the player off his route and usually shows here.
    EXPECT_TRUE(exited) << name;
    EXPECT_GE(players[0].kill_count, 2) << name;
  }
}

TEST_P(VellSetTest, BenchmarkTourCrossesTheTownUnhurt) {
  EXPECT_EQ(PlayDemo("BENCH",
                     [](int tic) {
                       if (tic == 0) {
                         int things = 0;
                         for ([[maybe_unused]] MapObject& thing : Thinkers<MapObject>()) ++things;
                         EXPECT_GE(things, 200);
                       }
                       // Drawing is checked at tics 0, 250, 500 and so on up to 4750, twenty views
                       // in all.
                       if (tic % 250 == 0) {
                         EXPECT_EQ(UnwrittenPixels(), 0) << tic;
                       }
                     }),
            5000);
  EXPECT_EQ(players[0].health, 100);
  // Shows that the player got across, since one stuck on the way could also end the tour unhurt.
  EXPECT_GT(players[0].body->x, 3000_units);
  EXPECT_GE(level.sectors.size(), 400u);
  EXPECT_GE(level.lines.size(), 2000u);
}

// The engine's own node walk against the polygons, and its renderer from a part of those places.
TEST_P(VellSetTest, SampledPlacesLieInTheirSectorsAndSeeNoGaps) {
  using enum sample::vell_set::Edition;
  for (const auto& [place, generated] :
       sample::vell_set::DistinctLevels(GetParam() ? Sequel : Episodes)) {
    Enter(place.episode, place.map, Skill::Hard);
    const std::string name = "E" + std::to_string(place.episode) + "M" + std::to_string(place.map);
    // The samples are spread over the smallest rectangle that holds all the level's vertices.
    const auto x_ends = std::ranges::minmax(level.vertices, {}, &Vertex::x);
    const auto y_ends = std::ranges::minmax(level.vertices, {}, &Vertex::y);
    int inside = 0;
    for (int sample = 0; sample < 4000; ++sample) {
      const double x = std::lerp(x_ends.min.x, x_ends.max.x, Hash(sample, 1)) / 1_units;
      const double y = std::lerp(y_ends.min.y, y_ends.max.y, Hash(sample, 2)) / 1_units;
      const std::optional<int> expected = generated.plan.SectorAt(x, y);
      // The rectangle also takes in ground outside the map, where the plan has no sector to
      // compare.
      if (!expected) continue;
      MapObject& body = *players[0].body;
      body.x = static_cast<Fixed>(x * 1_units);
      body.y = static_cast<Fixed>(y * 1_units);
      const Sector& sector = *R_SubsectorAt(body.x, body.y).sector;
      // Compares positions in the two lists, so the map must keep its sectors in the plan's order.
      ASSERT_EQ(&sector - level.sectors.data(), *expected) << name << " at " << x << "," << y;

      // The count goes up for every place inside, whether or not it is drawn. Only each hundredth
      // is drawn, and only where the room is at least 56 units high.
      if (++inside % 100 != 0 || sector.ceiling_height - sector.floor_height < 56_units) continue;
      // A full turn is 2 to the 32nd, so a hash of 0.25 gives 1073741824, a quarter turn.
      body.angle = static_cast<Angle>(Hash(sample, 3) * 4294967296.0);
      // No tic runs here to work out the eye's height, so it is set by hand, 41 units above the
      // floor.
      players[0].view_z = sector.floor_height + 41_units;
      EXPECT_EQ(UnwrittenPixels(), 0) << name << " at " << x << "," << y;
    }
    // Guards against a loop that skips nearly everything: more than a quarter of the 4000 samples
    // must fall inside.
    EXPECT_GT(inside, 1000) << name;
  }
}

TEST(VellGeneratorTest, ASecondRunGivesTheSameFiles) {
  const test::TempFolder folder;
  ASSERT_EQ(test::RunToEnd({{test::ToolPath("make_vell_data"), folder.path()}}).status, 0);
  for (const char* name : {"vell.wad", "vell2.wad"}) {
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
    EXPECT_TRUE(test::ReadText(folder / name) == test::ReadText(test::DataPath(name))) << name;
  }
}

}  // namespace
}  // namespace tw::vell
