// SDL music, heard through the mixer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio_capture.h"
#include "engine/config/m_config.h"
#include "engine/util/m_string.h"
#include "engine/util/sha1.h"
#include "flac_file.h"
#include "platform/files.h"
#include "sound/i_sdlmusic.h"
#include "sound/timidity_config.h"
#include "support/engine.h"

namespace tw {
namespace {

constexpr int kRate = 44100;

// The sample count is truncated, so 0.05 seconds gives 2205. A sine's loudness is its level over
// the square root of two, about 8485 at the default, which the volume test relies on.
std::vector<int16_t> Tone(double hz, double seconds, double level = 12000) {
  std::vector<int16_t> samples(static_cast<size_t>(kRate * seconds));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(
        std::lround(level * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate)));
  }
  return samples;
}

std::vector<int16_t> Join(std::initializer_list<std::vector<int16_t>> parts) {
  std::vector<int16_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Starts like a MIDI file but holds no notes; the bytes after the copied text are zero. It serves
// the tests of size and of file handling, where the length decides how the data is taken. The
// length must leave room for the copied text.
std::vector<uint8_t> MidiSong(size_t length) {
  std::vector<uint8_t> song(length);
  std::ranges::copy(std::string_view("MThd\0\0\0\6\0\0\0\1\0\x46"), song.begin());
  return song;
}

// A GUS patch of one looped sine wave, in tune at 440 Hz, and a song that plays it as A4 for a
// second.
std::vector<uint8_t> SinePatch() {
  // A period is 44000 / 440 = 100 samples, so the end of the wave joins its start without a jump
  // when it loops.
  constexpr int kPatchRate = 44000, kLength = 1000;  // Ten whole periods.
  ByteWriter patch;
  // The fields below have no names in the file and are found by their place, so the order and the
  // width of each must stay. The length is given here because the text holds zero bytes.
  patch.Append(AsBytes(std::string_view("GF1PATCH110\0ID#000002\0", 22)));
  patch.Text("sine", 60);
  patch.U8(1);  // Instruments.
  patch.U8(14);
  patch.U8(0);
  patch.U16(1);  // Waves.
  patch.U16(127);
  patch.U32(kLength * 2);
  patch.Zeros(36);
  patch.U16(0);  // The instrument.
  patch.Text("sine", 16);
  patch.U32(kLength * 2);
  patch.U8(1);  // Layers.
  patch.Zeros(40);
  patch.U8(0);  // The layer.
  patch.U8(0);
  patch.U32(kLength * 2);
  patch.U8(1);  // Waves.
  patch.Zeros(40);
  patch.Text("sine", 7);  // The wave.
  patch.U8(0);
  patch.U32(kLength * 2);  // Bytes, as are the loop's ends.
  patch.U32(0);
  patch.U32(kLength * 2);
  patch.U16(kPatchRate);
  patch.U32(8176);  // Lowest, highest and root frequency, in thousandths of a hertz.
  patch.U32(12543853);
  patch.U32(440000);
  patch.U16(0);
  patch.U8(7);      // Centre.
  patch.Zeros(12);  // No envelope.
  patch.Zeros(6);
  patch.U8(0x01 | 0x04);  // 16 bits, looped.
  patch.U16(60);
  patch.U16(1024);
  patch.Zeros(36);
  for (int i = 0; i < kLength; ++i) {
    patch.U16(static_cast<uint16_t>(
        std::lround(20000 * std::sin(2 * std::numbers::pi * 440 * i / kPatchRate))));
  }
  return patch.Release();
}

std::vector<uint8_t> OneNoteSong() {
  ByteWriter track;
  // Each event starts with its delay. The pair 0x81, 0x40 is 128 + 64 = 192 ticks between the
  // note's start and its release; the song sets no tempo, so MIDI's default of 120 beats a minute
  // holds.
  for (const int byte :
       {0x00, 0xC0, 0x00, 0x00, 0x90, 69, 127, 0x81, 0x40, 0x80, 69, 0, 0x00, 0xFF, 0x2F, 0x00}) {
    track.U8(byte);
  }
  ByteWriter song;
  song.Text("MThd", 4);
  song.BigU32(6);
  song.BigU16(0);
  song.BigU16(1);
  song.BigU16(96);  // A beat of half a second, 192 ticks to the note.
  song.Text("MTrk", 4);
  song.BigU32(track.size());
  song.Append(track.bytes());
  return song.Release();
}

// Runs sdl_music_module against a captured mixer output, with the temporary files and the
// configuration in folders of the test's own. Substitute must come before startup, which reads the
// list; Hear moves a test along by the sound made, not by the clock.
class SdlMusic : public testing::Test {
 protected:
  void SetUp() override {
    // A test below sets -dumpsubstconfig, which makes startup quit the process, so the arguments
    // are cleared each time.
    test::SetCommandLine({});
    sound_settings = {};
    sound_settings.snd_musicdevice = kDeviceGeneralMidi;
    setenv("TEMP", temp.path().c_str(), 1);
    // The machine's own instruments play no part.
    setenv("SDL_SOUNDFONTS", (temp / "none.sf2").c_str(), 1);
    setenv("SDL_FORCE_SOUNDFONTS", "1", 1);
    M_SetConfigDirectory(config.path());
  }
  void TearDown() override {
    // Also reached after a failed assertion has left a test early. Some tests have shut the module
    // down already, so a second call must do no harm.
    sdl_music_module.shutdown();
    unsetenv("TEMP");
  }

  // Each song's lump is replaced by a recording of these samples.
  void Substitute(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& songs) {
    std::string list;
    for (const auto& [song, recording] : songs) {
      // The list grows with each song, so its size gives a new name each time: 00000000.flac, then
      // 00000039.flac after a first line of 57 characters.
      const std::string file = M_Format("%08x.flac", static_cast<unsigned>(list.size()));
      config.Write("music/" + file, recording);
      list += SHA1_ToHex(SHA1_Of(AsBytes(song))) + " = " + file + "\n";
    }
    config.Write("music/vell1-music.cfg", list);
  }

  // Polls as a game would, once a millisecond, until the mixer has made that much more.
  void Hear(double seconds) {
    // A frame is 4 bytes, two 16-bit samples, so 0.4 seconds is 17640 frames or 70560 bytes. The
    // wait has no time limit: it ends when the mixer has written enough, so the module must have
    // started.
    const off_t until = Written() + static_cast<off_t>(seconds * kRate) * 4;
    while (Written() < until) {
      sdl_music_module.poll();
      SDL_Delay(1);
    }
  }
  off_t Written() const {
    struct stat status;
    return stat(capture.path().c_str(), &status) == 0 ? status.st_size / 4 * 4 : 0;
  }

  test::AudioCapture capture;
  test::TempFolder temp, config;
};

// The pitch of each stretch of 2048 frames: 0 for silence.
std::vector<int> Pitches(const std::vector<int16_t>& heard) {
  // The test tones are multiples of 110 Hz, so rounding to the nearest takes up measuring error. A
  // stretch is about 46 milliseconds; one that spans a change of tone may give neither pitch, and
  // a last partial one is dropped.
  std::vector<int> pitches;
  for (size_t at = 0; at + 2048 <= heard.size(); at += 2048) {
    const std::vector<int16_t> stretch(heard.begin() + static_cast<ptrdiff_t>(at),
                                       heard.begin() + static_cast<ptrdiff_t>(at + 2048));
    pitches.push_back(test::Loudness(stretch) < 100
                          ? 0
                          : static_cast<int>(std::lround(test::Frequency(stretch, kRate) / 110)) *
                                110);
  }
  return pitches;
}

TEST_F(SdlMusic, ASubstituteLoopsBetweenItsLoopPoints) {
  const std::string song = "MUS\x1A the first level";
  // The loop runs from sample 22050 to 44100, the 660 Hz part. The first part should be heard once
  // and the last not at all, apart from late polls.
  Substitute({{song, test::FlacFile(Join({Tone(330, 0.5), Tone(660, 0.5), Tone(990, 0.5)}), kRate,
                                    {"LOOP_START=22050", "LOOP_END=0:01.0"})}});
  testing::internal::CaptureStdout();
  ASSERT_TRUE(sdl_music_module.startup());
  EXPECT_TRUE(testing::internal::GetCapturedStdout().ends_with(
      "Loaded 1 music substitutions from config files.\n"));
  SongHandle handle = sdl_music_module.register_song(AsBytes(song));
  ASSERT_NE(handle, nullptr);
  sdl_music_module.set_volume(127);
  sdl_music_module.play(handle, true);
  Hear(3.5);
  EXPECT_TRUE(sdl_music_module.is_playing());
  sdl_music_module.stop();
  sdl_music_module.unregister(handle);
  sdl_music_module.shutdown();

  const std::vector<int> pitches = Pitches(test::Heard(test::Channel(capture.Frames(), false)));
  ASSERT_GT(pitches.size(), 70u);
  // 22050 / 2048 is 10.8, so there are ten whole stretches of the first tone. The eleventh spans
  // the change and the last may be cut by the stop, so both are left out of the rest.
  const size_t intro = 0.5 * kRate / 2048;
  EXPECT_EQ(std::count(pitches.begin(), pitches.begin() + intro, 330), intro);
  const std::vector<int> rest(pitches.begin() + intro + 1, pitches.end() - 1);
  EXPECT_EQ(std::ranges::count(rest, 330), 0);
  // A late poll lets a buffer or so of the part after the loop through, and on a loaded machine
  // a poll can come several buffers late. Played past its end without looping, the last part
  // would take half of the rest.
  EXPECT_LE(std::ranges::count(rest, 990), std::ssize(rest) / 4);
  // Of 75 stretches 63 are left in the rest, so at most 15 may be 990 Hz and at least 39 must be
  // 660.
  EXPECT_GE(std::ranges::count(rest, 660), std::ssize(rest) * 5 / 8);
}

TEST_F(SdlMusic, PausesResumesAndFollowsItsVolume) {
  const std::string song = "MUS\x1A steady";
  Substitute({{song, test::FlacFile(Tone(440, 8), kRate, {})}});
  ASSERT_TRUE(sdl_music_module.startup());
  SongHandle handle = sdl_music_module.register_song(AsBytes(song));
  ASSERT_NE(handle, nullptr);
  sdl_music_module.set_volume(127);
  sdl_music_module.play(handle, false);
  std::vector<off_t> marks;
  // Notes where a stretch begins before letting it sound, so the change made just before the call
  // lies at the mark. Five marks in the end bound four stretches.
  const auto step = [&] {
    marks.push_back(Written() / 4);
    Hear(0.4);
  };
  step();
  sdl_music_module.set_volume(64);
  step();
  sdl_music_module.pause();
  step();
  // A paused song still counts as playing.
  EXPECT_TRUE(sdl_music_module.is_playing());
  sdl_music_module.resume();
  step();
  marks.push_back(Written() / 4);
  sdl_music_module.stop();
  sdl_music_module.unregister(handle);
  sdl_music_module.shutdown();

  const std::vector<int16_t> left = test::Channel(capture.Frames(), false);
  std::vector<double> loudness;
  for (size_t i = 0; i + 1 < marks.size(); ++i) {
    const off_t margin = 4096;  // Around each change, for the buffers already queued.
    const std::vector<int16_t> middle(left.begin() + marks[i] + margin,
                                      left.begin() + marks[i + 1] - margin);
    loudness.push_back(test::Loudness(middle));
  }
  const double full = 12000 / std::sqrt(2.0);
  EXPECT_NEAR(loudness[0], full, full * 0.05);
  // The volume is scaled in whole numbers: 64 * 128 / 127 is 64, half of the mixer's 128, so about
  // 4243 is expected.
  EXPECT_NEAR(loudness[1], full * (64 * 128 / 127) / 128, full * 0.05);
  EXPECT_LT(loudness[2], 10);
  EXPECT_NEAR(loudness[3], loudness[1], full * 0.05);
}

TEST_F(SdlMusic, ARecordingWithoutLoopPointsStartsAgainWhenItEnds) {
  const std::string song = "MUS\x1A short";
  Substitute({{song, test::FlacFile(Tone(550, 0.3), kRate, {})}});
  ASSERT_TRUE(sdl_music_module.startup());
  SongHandle handle = sdl_music_module.register_song(AsBytes(song));
  sdl_music_module.play(handle, true);
  Hear(1.2);
  sdl_music_module.stop();
  sdl_music_module.unregister(handle);
  sdl_music_module.shutdown();
  const std::vector<int> pitches = Pitches(test::Heard(test::Channel(capture.Frames(), false)));
  // One pass of 0.3 seconds fills about 6.5 stretches. Three passes make 19.4, and taking off 3
  // for the joins between passes asks for at least 17, which takes more than two passes.
  EXPECT_GE(std::ranges::count(pitches, 550), 3 * 0.3 * kRate / 2048 - 3);
}

TEST_F(SdlMusic, WritesMidiOnlyToItsOwnFilesAndRefusesWhatItCannotConvert) {
  temp.Write("vell.mid", "the user's own");
  ASSERT_TRUE(sdl_music_module.startup());
  const auto files = [&] { return platform::ListFolder(temp.path()).value(); };

  testing::internal::CaptureStderr();
  EXPECT_EQ(sdl_music_module.register_song(AsBytes("not a song at all")), nullptr);
  // Data past the size limit is taken for MUS.
  EXPECT_EQ(sdl_music_module.register_song(MidiSong(98304)), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error loading midi: the song could not be converted\n"
            "Error loading midi: the song could not be converted\n");
  testing::internal::CaptureStderr();
  // The largest size still taken for MIDI. Whether the mixer accepts a song without tracks is left
  // open: a handle or a loading error will do, but the temporary file must be gone either way.
  SongHandle handle = sdl_music_module.register_song(MidiSong(98303));
  const std::string loaded = testing::internal::GetCapturedStderr();
  if (!handle) {
    EXPECT_TRUE(loaded.starts_with("Error loading midi: ")) << loaded;
  }
  sdl_music_module.unregister(handle);
  EXPECT_EQ(files(), std::vector<std::string>{"vell.mid"});
  EXPECT_EQ(test::ReadText(temp / "vell.mid"), "the user's own");
}

TEST_F(SdlMusic, AMusicCommandKeepsTheLatestSongsFileUntilTheNext) {
  temp.Write("vell.mid", "the user's own");
  sound_settings.snd_musiccmd = "true";
  ASSERT_TRUE(sdl_music_module.startup());
  const auto files = [&] { return platform::ListFolder(temp.path()).value(); };
  // With a music command set, the data stays on disk unchanged instead of being removed after
  // loading. The number keeps it apart from the user's vell.mid.
  SongHandle first = sdl_music_module.register_song(MidiSong(100));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(files(), (std::vector<std::string>{"vell-1.mid", "vell.mid"}));
  EXPECT_EQ(test::ReadBytes(temp / "vell-1.mid"), MidiSong(100));
  // The old file goes once the new one is there.
  SongHandle second = sdl_music_module.register_song(MidiSong(200));
  EXPECT_EQ(files(), (std::vector<std::string>{"vell-2.mid", "vell.mid"}));
  EXPECT_EQ(test::ReadBytes(temp / "vell-2.mid"), MidiSong(200));
  sdl_music_module.unregister(first);
  sdl_music_module.unregister(second);
  sdl_music_module.shutdown();
  EXPECT_EQ(files(), std::vector<std::string>{"vell.mid"});
}

TEST_F(SdlMusic, WithoutAnAudioDeviceItDoesNotStartAndDropsTheConfiguration) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  sound_settings.timidity_cfg_path = "/synth/timidity.cfg";
  ASSERT_TRUE(I_WriteTimidityConfig());
  // Copied before startup, which removes the file when the device cannot be opened.
  const std::string written = *I_TimidityConfigPath();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sdl_music_module.startup());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error initializing SDL_mixer: No available audio device\n");
  EXPECT_FALSE(test::Exists(written));
  EXPECT_EQ(sdl_music_module.register_song(MidiSong(100)), nullptr);
  EXPECT_FALSE(sdl_music_module.is_playing());
}

TEST_F(SdlMusic, WritesATemplateOfTheSongsAndQuits) {
  const std::string mus = "MUS\x1A and more";
  const std::string midi = "MThd and more";
  test::LoadLumps({test::TextLump("D_E1M1", mus), test::TextLump("D_INTRO", midi),
                   test::TextLump("D_SHORT", "MUS"), test::TextLump("DSPISTOL", "RIFF....")});
  const std::string path = temp / "template.cfg";
  test::SetCommandLine({"-dumpsubstconfig", path});
  // The exit happens in a child process; the file it wrote is still there for the parent to read.
  // D_SHORT has too few bytes for a signature and DSPISTOL is no D_ lump, so neither is listed.
  EXPECT_EXIT(sdl_music_module.startup(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(test::ReadText(path),
            "# Example Tarnwick Vell substitute MIDI file.\n\n"
            "# SHA1 hash                              = filename\n" +
                SHA1_ToHex(SHA1_Of(AsBytes(mus))) + " = D_E1M1.ogg\n" +
                SHA1_ToHex(SHA1_Of(AsBytes(midi))) + " = D_INTRO.ogg\n\n");
}

// The data's GUS table becomes the synthesiser's configuration, which the mixer reads as it opens:
// the file is gone by the time a song loads its instruments.
TEST_F(SdlMusic, PlaysMidiWithTheInstrumentsOfTheGusTable) {
  const test::TempFolder patches;
  patches.Write("sine.pat", SinePatch());
  test::LoadLumps({test::TextLump("DMXGUS", "0, 0, 0, 0, 0, sine\n")});
  sound_settings.snd_musicdevice = kDeviceGus;
  sound_settings.gus_patch_path = patches.path();
  ASSERT_TRUE(I_WriteTimidityConfig());
  const std::string config_file = *I_TimidityConfigPath();
  ASSERT_TRUE(sdl_music_module.startup());
  EXPECT_FALSE(test::Exists(config_file));

  SongHandle song = sdl_music_module.register_song(OneNoteSong());
  ASSERT_NE(song, nullptr) << SDL_GetError();
  sdl_music_module.set_volume(127);
  sdl_music_module.play(song, false);
  // Longer than the note's one second, so a song that does not loop has ended.
  Hear(1.5);
  EXPECT_FALSE(sdl_music_module.is_playing());
  sdl_music_module.unregister(song);
  sdl_music_module.shutdown();

  const std::vector<int16_t> heard = test::Heard(test::Channel(capture.Frames(), false), 200);
  EXPECT_NEAR(test::Frequency(heard, kRate), 440, 440 * 0.01);
  EXPECT_NEAR(static_cast<double>(heard.size()) / kRate, 1.0, 0.1);
}

// Songs change while the audio thread mixes them; the sanitizers watch.
TEST_F(SdlMusic, SurvivesThousandsOfSongChanges) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> songs;
  // The recordings have 2205 samples each. Two songs have an end without a start and one a start
  // without an end, so the missing half takes its default.
  for (int i = 0; i < 3; ++i) {
    songs.push_back({M_Format("MUS\x1A song %d", i),
                     test::FlacFile(Tone(220 * (i + 1), 0.05), kRate,
                                    {i == 1 ? "LOOP_START=100" : "LOOP_END=1000"})});
  }
  Substitute(songs);
  ASSERT_TRUE(sdl_music_module.startup());
  for (int i = 0; i < 3000; ++i) {
    // The steps repeat every 2, 3, 5, 7 and 128 rounds, so they meet in changing combinations.
    // Each third song is unregistered while it may still be playing, and resume often comes
    // without a pause.
    SongHandle song = sdl_music_module.register_song(AsBytes(songs[i % 3].first));
    ASSERT_NE(song, nullptr);
    sdl_music_module.play(song, i % 2 == 0);
    sdl_music_module.set_volume(i % 128);
    if (i % 5 == 0) sdl_music_module.pause();
    sdl_music_module.poll();
    if (i % 7 == 0) SDL_Delay(1);
    sdl_music_module.resume();
    sdl_music_module.poll();
    if (i % 3 != 2) sdl_music_module.stop();
    sdl_music_module.unregister(song);
  }
}

}  // namespace
}  // namespace tw
