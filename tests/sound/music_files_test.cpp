// The files around SDL music: substitute lists, loop tags and the synthesiser's configuration.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/config/m_config.h"
#include "engine/util/m_string.h"
#include "flac_file.h"
#include "platform/files.h"
#include "sound/music_loops.h"
#include "sound/music_substitutes.h"
#include "sound/sound_settings.h"
#include "sound/timidity_config.h"
#include "support/engine.h"

namespace tw {
namespace {

const std::string kHash = "0123456789abcdefABCDEF0123456789abcdef01";

TEST(SubstituteConfig, TakesGoodLinesAndReportsBadOnesByNumber) {
  const std::string long_name(200, 'n');
  const std::string lines[] = {
      "# A comment",
      "",
      kHash + " = music\\e1m1.ogg   # the first",
      kHash.substr(0, 38) + "=a.ogg",
      kHash + "ab=a.ogg",
      "zz" + kHash.substr(2) + "=a.ogg",
      kHash + "x=a.ogg",
      kHash + "=  ",
      "=a.ogg",
      "  " + kHash + "\t= /srv/tunes/b.flac",
      kHash + "=c:\\tunes\\c.ogg",
      kHash + "=" + long_name + "\r",
      // White space ends the digits.
      kHash.substr(0, 38) + " = a.ogg",
      kHash.substr(0, 20) + " " + kHash.substr(20) + "=a.ogg",
      kHash + " ab=a.ogg",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  std::vector<MusicSubstitution> table;
  testing::internal::CaptureStderr();
  I_ParseSubstituteConfig(text, "conf/music/vell1-music.cfg", table);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "conf/music/vell1-music.cfg:4: Error: SHA1 hash too short\n"
            "conf/music/vell1-music.cfg:5: Error: SHA1 hash too long\n"
            "conf/music/vell1-music.cfg:6: Error: Invalid hex digit in SHA1 hash\n"
            "conf/music/vell1-music.cfg:7: Error: Expected '='\n"
            "conf/music/vell1-music.cfg:8: Error: No filename specified for music substitution\n"
            "conf/music/vell1-music.cfg:9: Error: SHA1 hash too short\n"
            "conf/music/vell1-music.cfg:13: Error: SHA1 hash too short\n"
            "conf/music/vell1-music.cfg:14: Error: SHA1 hash too short\n"
            "conf/music/vell1-music.cfg:15: Error: Expected '='\n");
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(SHA1_ToHex(table[0].digest), M_LowerCaseString(kHash));
  // A relative name is taken from the folder of the configuration file; a rooted path or one with
  // a drive letter stays where it points. Backslashes become slashes.
  EXPECT_EQ(table[0].file, "conf/music/music/e1m1.ogg");
  EXPECT_EQ(table[1].file, "/srv/tunes/b.flac");
  EXPECT_EQ(table[2].file, "c:/tunes/c.ogg");
  EXPECT_EQ(table[3].file, "conf/music/" + long_name);  // Read whole, however long.
}

TEST(SubstituteConfig, TheFirstExistingFileWinsElseTheLast) {
  const test::TempFolder folder;
  const std::string song = "a song";
  const std::string hash = SHA1_ToHex(SHA1_Of(AsBytes(song)));
  const std::string other(40, '0');
  folder.Write("two.ogg", "x");
  folder.Write("three.ogg", "x");
  std::vector<MusicSubstitution> table;
  I_ParseSubstituteConfig(
      other + "=zero.ogg\n" + hash + "=one.ogg\n" + hash + "=two.ogg\n" + hash + "=three.ogg\n",
      folder / "x.cfg", table);
  EXPECT_EQ(I_FindSubstitute(table, AsBytes(song)), folder / "two.ogg");
  // This leaves the entries for zero.ogg and one.ogg. The song's one entry names a file that does
  // not exist, and it is returned all the same, so a result is no proof that the file can be
  // opened.
  table.erase(table.begin() + 2, table.end());
  EXPECT_EQ(I_FindSubstitute(table, AsBytes(song)), folder / "one.ogg");
  EXPECT_EQ(I_FindSubstitute(table, AsBytes("another")), std::nullopt);
}

TEST(SubstituteConfig, IsReadFromTheMusicFolderOfTheConfiguration) {
  const test::TempFolder folder;
  M_SetConfigDirectory(folder.path());
  folder.Write("music/vell1-music.cfg", kHash + "=a.ogg\n");
  // The same hash in three entries is not merged: the table keeps them in order, the vell1 file's
  // before those of quarle, so an earlier entry can take precedence in the search.
  folder.Write("music/quarle-music.cfg", kHash + "=b.ogg\n" + kHash + "=c.ogg\n");
  testing::internal::CaptureStdout();
  const std::vector<MusicSubstitution> table = I_LoadSubstituteConfigs();
  EXPECT_TRUE(testing::internal::GetCapturedStdout().ends_with(
      "Loaded 3 music substitutions from config files.\n"));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].file, folder / "music/a.ogg");
  EXPECT_EQ(table[2].file, folder / "music/c.ogg");
}

// A value without a colon is a sample count, whatever the rate. With colons it is minutes and
// seconds or hours, minutes and seconds, times the rate: 1:30.5 at 44100 is 90.5 seconds, or
// 3991050 samples. The last case gives 2880000000, which needs the 64-bit result.
TEST(LoopTime, IsASampleCountOrATime) {
  struct Case {
    const char* value;
    int rate;
    int64_t samples;
  } cases[] = {
      {"12345", 44100, 12345},      {"1:30.5", 44100, 90 * 44100 + 22050},
      {"2:00", 48000, 120 * 48000}, {"1:02:03", 100, 3723 * 100},
      {"0:00.25", 44100, 11025},    {"500:00", 96000, int64_t{30000} * 96000},  // Beyond 32 bits.
  };
  for (const Case& c : cases) EXPECT_EQ(I_ParseLoopTime(c.value, c.rate), c.samples) << c.value;
}

LoopTags TagsOf(const std::vector<uint8_t>& bytes) {
  const test::TempFolder folder;
  const platform::File file = platform::OpenFile(folder.Write("music", bytes), "rb");
  return I_ReadLoopTags(*file);
}

// Lays out the two Vorbis headers with the page fields left zero, which suits a reader of the tags
// but is no playable file. A non-zero bad_length replaces the stated length of each comment while
// its text stays the same.
std::vector<uint8_t> OggHeaders(int rate, const std::vector<std::string>& comments,
                                uint32_t bad_length = 0) {
  ByteWriter out;
  out.Text("OggS", 4);
  out.Zeros(24);
  out.U8(1);
  out.Text("vorbis", 6);
  out.U32(0);  // Version.
  out.U8(2);
  out.U32(rate);
  out.Zeros(12);
  // The last 2 bytes of the first header and the 28 of a second page's header.
  out.Zeros(30);
  out.U8(3);
  out.Text("vorbis", 6);
  out.U32(3);
  out.Text("abc", 3);
  out.U32(comments.size());
  for (const std::string& comment : comments) {
    out.U32(bad_length ? bad_length : comment.size());
    out.Append(AsBytes(comment));
  }
  return out.Release();
}

TEST(LoopTags, AreReadFromFlacAndOggComments) {
  const std::vector<int16_t> samples(100);
  // A start of 0 and an end of -1 stand for missing tags, and a rate of 0 for a file of neither
  // kind. In the Ogg case the later LOOP_START wins, and a time is turned into samples with the
  // file's own rate: 0:02 at 22050 is 44100. The overlong comment loses its tag but not the rate
  // read before it.
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    LoopTags tags;
  } cases[] = {
      {"flac",
       test::FlacFile(samples, 44100, {"TITLE=x", "LOOP_START=1:00.5", "LOOP_END=4410000"}),
       {44100, 60 * 44100 + 22050, 4410000}},
      {"flac without tags", test::FlacFile(samples, 32000, {}), {32000, 0, -1}},
      {"ogg",
       OggHeaders(22050, {"LOOP_END=0:02", "loop_start=5", "LOOP_START=7"}),
       {22050, 7, 2 * 22050}},
      {"a comment longer than the file",
       OggHeaders(22050, {"LOOP_START=7"}, 1u << 31),
       {22050, 0, -1}},
      {"neither", {'R', 'I', 'F', 'F', 0, 0}, {0, 0, -1}},
      {"shorter than a signature", {'f', 'L', 'a'}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    const LoopTags tags = TagsOf(c.file);
    EXPECT_EQ(tags.rate, c.tags.rate) << c.what;
    EXPECT_EQ(tags.start, c.tags.start) << c.what;
    EXPECT_EQ(tags.end, c.tags.end) << c.what;
  }
}

TEST(GusConfig, MapsEachProgramAndDrumToThePatchOfItsMemorySize) {
  // The first field is a program, or a drum's number plus 128, and the next four name an
  // instrument for rising memory sizes. The patch name comes from that instrument's own row: at
  // the smallest size program 1 maps to 0 and so gets acpiano, and drum 164 maps to 163 and
  // becomes 36 kick.
  const std::string dmxgus =
      "# Instruments\n"
      "0, 0, 0, 0, 0, acpiano\n"
      "1, 0, 1, 1, 1,   brightpiano  \r\n"
      "2, 0, 1, 1, 1\n"  // Too few fields.
      "3, 3, 3, 0, 2, three, with a comma # and a comment\n"
      "300, 0, 0, 0, 0, past the table\n"
      "-1, 0, 0, 0, 0, before it\n"
      "163, 163, 163, 1, 1, kick\n"
      "164, 163, 163, 164, 164, snare\n";
  const auto config = [&](int ram_kb) { return I_GusTimidityConfig(dmxgus, "/gus", ram_kb); };
  const auto expected = [](std::string_view programs, std::string_view drums) {
    return "# Autogenerated Timidity config.\n\ndir /gus\n\nbank 0\n\n" + std::string(programs) +
           "\ndrumset 0\n\n" + std::string(drums) + "\n";
  };
  const std::string small =
      expected("0 acpiano\n1 acpiano\n3 three, with a comma\n", "35 kick\n36 kick\n");
  EXPECT_EQ(config(100), small);
  EXPECT_EQ(config(-512), small);  // A negative size takes the smallest column too.
  // 768 takes the third of the four columns, where program 3 maps to 0 and drum 163 to 1, so a
  // drum can get a melodic patch.
  EXPECT_EQ(config(768),
            expected("0 acpiano\n1 brightpiano\n3 acpiano\n", "35 brightpiano\n36 snare\n"));
  // Program 3 maps to instrument 2, whose line was ignored.
  const std::string large = expected("0 acpiano\n1 brightpiano\n", "35 brightpiano\n36 snare\n");
  // Both sizes take the last column. A program whose instrument has no name is left out rather
  // than written with an empty one.
  EXPECT_EQ(config(2048), large);
  EXPECT_EQ(config(1024), large);
}

class TimidityConfig : public testing::Test {
 protected:
  // The variable is cleared as well as the settings, since a test that writes a configuration
  // points TIMIDITY_CFG at it for the whole process.
  void SetUp() override {
    setenv("TEMP", temp.path().c_str(), 1);
    unsetenv("TIMIDITY_CFG");
    sound_settings = {};
    test::ForgetWads();  // The table comes from the lumps that a test gives.
  }
  void TearDown() override { unsetenv("TEMP"); }
  test::TempFolder temp;
};

TEST_F(TimidityConfig, PointsAtTheUsersOwnAndSparesAFileOfTheSameName) {
  temp.Write("timidity.cfg", "the user's");
  sound_settings.snd_musicdevice = kDeviceGeneralMidi;
  sound_settings.timidity_cfg_path = "C:\\synth\\my.cfg";
  ASSERT_TRUE(I_WriteTimidityConfig());
  const std::string written = temp / "timidity-1.cfg";
  EXPECT_EQ(I_TimidityConfigPath(), written);
  EXPECT_STREQ(std::getenv("TIMIDITY_CFG"), written.c_str());
  EXPECT_EQ(test::ReadText(written), "dir C:/synth\nsource C:/synth/my.cfg\n");
  I_RemoveTimidityConfig();
  EXPECT_FALSE(test::Exists(written));
  EXPECT_EQ(test::ReadText(temp / "timidity.cfg"), "the user's");

  sound_settings.timidity_cfg_path = "my.cfg";
  ASSERT_TRUE(I_WriteTimidityConfig());
  EXPECT_EQ(test::ReadText(*I_TimidityConfigPath()), "source my.cfg\n");
  I_RemoveTimidityConfig();
}

TEST_F(TimidityConfig, ConvertsTheGusTableOnlyWithAPatchFolder) {
  test::LoadLumps({test::TextLump("DMXGUSC", "0, 0, 0, 0, 0, organ\n")});
  sound_settings.snd_musicdevice = kDeviceGus;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(I_WriteTimidityConfig());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "You haven't configured gus_patch_path.\n"
            "gus_patch_path needs to point to the location of your GUS patch set.\n"
            "To get a copy of the \"standard\" GUS patches, download a copy of tvguspat.zip.\n");
  EXPECT_EQ(I_TimidityConfigPath(), std::nullopt);
  EXPECT_EQ(std::getenv("TIMIDITY_CFG"), nullptr);

  sound_settings.gus_patch_path = "/patches";
  ASSERT_TRUE(I_WriteTimidityConfig());
  EXPECT_TRUE(test::ReadText(*I_TimidityConfigPath()).ends_with("\n0 organ\n\ndrumset 0\n\n\n"));
  I_RemoveTimidityConfig();

  // The patch folder is still set here, so the refusal comes from the device.
  sound_settings.snd_musicdevice = kDeviceSb;
  EXPECT_FALSE(I_WriteTimidityConfig());
}

}  // namespace
}  // namespace tw
