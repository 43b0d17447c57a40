/*
 * Feeds the OPL music module banks and MIDI songs built in memory, and checks the emulated chip's
 * registers and the resulting sound. A Player sets up the environment, the bank lump, SDL's dummy
 * audio device and the module; its Mix then renders a stretch of time on the calling thread, so a
 * test can read the registers at a known millisecond. The last two tests use SDL's disk driver and
 * let the audio thread render. Environment, bank, driver mode and chip are shared by the process,
 * so tests that choose the early driver end by choosing the late one.
 */
#include "sound/i_oplmusic.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/util/m_string.h"
#include "manual_mixer.h"
#include "platform/files.h"
#include "sampledata/kit/audio/music.h"
#include "sound/opl/opl_drivers.h"
#include "sound/opl_driver_mode.h"
#include "support/engine.h"
#include "support/files.h"

namespace tw {
namespace {

using ByteList = std::vector<uint8_t>;

// A bank of our own: pure sines an octave below the player's table, so that MIDI note 69 is
// 440 Hz; program 1 doubles its note a semitone higher; program 3 also hears its modulator, set
// 20 steps below full level; percussion plays note 60, middle C.
struct BankOperator {
  uint8_t r20, r60, r80, re0, scale, level;
};
// Level counts attenuation, so 0x3F is the quietest setting: as a modulator it leaves the carrier
// all but a pure sine.
constexpr BankOperator kSilent{0x21, 0x00, 0x00, 0, 0, 0x3F};
// Bit 0x20 of r20 holds the note while its key is down, and 0xF0 in r60 is the fastest attack with
// no decay, so the level stays steady while a test measures it.
constexpr BankOperator kSine{0x21, 0xF0, 0x00, 0, 0, 0};
constexpr BankOperator kFading{0x01, 0xF5, 0x05, 0, 0, 0};  // Attack 15, decay 5, no hold.
constexpr BankOperator kQuieter{0x21, 0xF0, 0x00, 0, 0, 20};

void WriteOperator(ByteWriter& out, const BankOperator& op) {
  // The order of this list is the order of the bytes in the bank, not a matter of style.
  for (uint8_t b : {op.r20, op.r60, op.r80, op.re0, op.scale, op.level}) out.U8(b);
}

// An instrument takes 36 bytes: four of header, then two voices of 6 + 1 + 6 + 1 + 2 = 16 bytes.
void WriteInstrument(ByteWriter& out, uint16_t flags, uint8_t fine_tuning,
                     const BankOperator& carrier = kSine, const BankOperator& modulator = kSilent,
                     uint8_t feedback = 0) {
  out.U16(flags);
  out.U8(fine_tuning);
  out.U8(0);
  // Both voices get the same operators. The second is heard when flags has 0x0004, which makes a
  // note take two of the chip's voices.
  for (int voice = 0; voice < 2; ++voice) {
    WriteOperator(out, modulator);
    out.U8(feedback);
    WriteOperator(out, carrier);
    out.U8(0);
    // The note offset is signed and goes out in two's complement, as 0xFFF4. It turns MIDI key 69
    // into note 57.
    out.U16(uint16_t(-12));
  }
}

// A whole bank is 8 + 175 x 36 + 175 x 32 = 11908 bytes: 128 melodic instruments, then 47 for the
// percussion keys 35 to 81. A cut drops that many bytes from the end, to make a bank that must be
// refused.
ByteList SineBank(size_t cut = 0) {
  ByteWriter out;
  out.Text("#OPL_II#", 8);
  for (int i = 0; i < 175; ++i) {
    if (i == 1) {
      WriteInstrument(out, 0x0004, 128 + 64);  // fine tuning / 2 - 64 = +32: a semitone.
    } else if (i == 3) {
      WriteInstrument(out, 0, 128, kSine, kQuieter, 1);
    } else {
      // A tuning byte of 128 means 128 / 2 - 64 = 0, so these instruments are not detuned.
      WriteInstrument(out, 0, 128, i == 2 ? kFading : kSine);
    }
  }
  // The percussion test looks for "Drum" in the debug text, to tell that a key was looked up in
  // the second part of the bank.
  for (int i = 0; i < 175; ++i) {
    // The names fill their 32 bytes, with no terminator.
    out.Text(std::string(i < 128 ? "Melody " : "Drum   ") + std::string(25, char('A' + i % 26)),
             32);
  }
  ByteList bank = out.Release();
  // The cut must not exceed the size, as the subtraction is unsigned and would wrap round to a
  // huge length.
  bank.resize(bank.size() - cut);
  return bank;
}

// Ticks of a millisecond at the starting tempo.
constexpr int kDivision = 500;

// Builds a MIDI file with one chunk for each track. A beat lasts 500000 microseconds until a tempo
// event changes it, so the default of 500 ticks a beat makes a tick one millisecond.
ByteList Midi(const std::vector<ByteList>& tracks, int division = kDivision) {
  ByteWriter out;
  out.Text("MThd", 4);
  out.BigU32(6);
  // One track makes a format 0 file; several make format 1, whose tracks play at the same time.
  out.BigU16(tracks.size() > 1 ? 1 : 0);
  out.BigU16(tracks.size());
  out.BigU16(division);
  for (ByteList track : tracks) {
    // The end of track event has a delta of 0, so a track ends on the tick of its last event. It
    // is added before the length is written because the length counts its four bytes.
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    out.Text("MTrk", 4);
    out.BigU32(track.size());
    out.Append(track);
  }
  return out.Release();
}

constexpr int kPositionOfChannel[9] = {0, 2, 4, 1, 3, 5, 6, 7, 8};

const OplEmuChannel& ChipChannel(int voice) {
  // The emulator does not store its channels in voice order. Voice 12 is number 3 of the second
  // nine, so it is found at 9 + 1 = 10.
  return OplSdlChip().channels[(voice / 9) * 9 + kPositionOfChannel[voice % 9]];
}

// Holds SDL audio, the started module and one song for the length of a scope. Two must not be
// alive at once, since both would drive the same module and chip.
class Player {
 public:
  // The environment is set before SDL's audio starts and the bank is loaded before startup, as
  // each is read there. A failed startup is kept in started and not reported here, so that a test
  // can expect it.
  explicit Player(const ByteList& bank = SineBank(), const char* dmx_option = "") {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("DMXOPTION", dmx_option, 1);
    unsetenv("OPL_DRIVER");
    test::LoadLumps({{"GENMIDI", bank}});
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    Mix_OpenAudio(test::kMixRate, AUDIO_S16LSB, 2, 1024);
    sound_settings.snd_samplerate = test::kMixRate;
    started = kOplMusicModule.startup();
    kOplMusicModule.set_volume(127);
    // After the pause, the empty lock and unlock pair waits for a callback already under way, so
    // that it does not render alongside the test's own calls of Mix.
    SDL_PauseAudio(1);
    SDL_LockAudio();
    SDL_UnlockAudio();
  }

  ~Player() {
    // The song may still be playing here. It is released while the module is up, and the module is
    // shut down before the audio device closes under it.
    if (song) kOplMusicModule.unregister(song);
    kOplMusicModule.shutdown();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Call it once for each Player, as the destructor releases just the last handle. A failed
  // assertion returns from this method, not from the test that called it.
  void Play(const ByteList& data, bool looping = false) {
    song = kOplMusicModule.register_song(data);
    ASSERT_TRUE(song);
    kOplMusicModule.play(song, looping);
  }

  // Renders the next ms milliseconds as interleaved stereo. Calls add up: Mix(5) and then Mix(10)
  // leave the song at 15 milliseconds.
  std::vector<int16_t> Mix(int ms) {
    std::vector<int16_t> out(2 * test::ManualMixer::Frames(ms));
    // The length is in bytes, two for each sample.
    OplSdlMix(nullptr, reinterpret_cast<uint8_t*>(out.data()), 2 * out.size());
    return out;
  }

  // The chip's voices whose key is down.
  std::vector<int> Keyed() const {
    std::vector<int> voices;
    // Both banks of nine voices are searched, in rising order, so Keyed()[0] is the lowest voice
    // that sounds. Bit 0x20 of register B0 is the chip's key-on bit.
    for (int v = 0; v < 18; ++v) {
      if (ChipChannel(v).reg_b0 & 0x20) voices.push_back(v);
    }
    return voices;
  }

  bool started = false;
  SongHandle song = nullptr;
};

// Note on and off events on a channel, a millisecond a tick.
ByteList NoteOn(int channel, int key, int strength = 100, int delta = 0) {
  // The delta is written as a single byte, so it must stay below 128: a higher one would be read
  // as the start of a longer number. The strength is not masked, which lets a test send one above
  // 127.
  return {uint8_t(delta), uint8_t(0x90 | channel), uint8_t(key), uint8_t(strength)};
}

// The order of the parts matters, since a delta counts from the event before it.
ByteList Join(std::initializer_list<ByteList> parts) {
  ByteList out;
  for (const ByteList& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The note has no note off and sounds on past the end of its track. The first 20 milliseconds are
// left out of the measurement, and both stereo channels are measured.
TEST(OplMusicTest, AnFmNoteSoundsAtItsFrequency) {
  Player player;
  ASSERT_TRUE(player.started);
  player.Play(Midi({NoteOn(0, 69)}));
  player.Mix(20);
  const std::vector<int16_t> out = player.Mix(1000);
  EXPECT_NEAR(test::MeasureFrequency(out), 440.0, 440.0 * 0.01);
  EXPECT_NEAR(test::MeasureFrequency(out, 1), 440.0, 440.0 * 0.01);
}

// The centre is 0x40 and a step of the high byte is 1/32 of a semitone: 0x7F is 63 steps up, about
// 493 Hz, and 0x00 is 64 steps or two semitones down, about 392 Hz. The bend follows the note on,
// so a note that already sounds must be retuned.
TEST(OplMusicTest, PitchBendMovesByThirtySecondsOfASemitone) {
  const struct {
    uint8_t high;
    double frequency;
  } cases[] = {{0x40, 440.0},
               {0x7F, 440.0 * std::pow(2.0, 63.0 / 384)},
               {0x00, 440.0 * std::pow(2.0, -64.0 / 384)}};
  for (const auto& c : cases) {
    Player player;
    player.Play(Midi({Join({NoteOn(0, 69), {0, 0xE0, 0x00, c.high}})}));
    player.Mix(20);
    EXPECT_NEAR(test::MeasureFrequency(player.Mix(1000)), c.frequency, c.frequency * 0.005);
  }
}

// Key 30 is note 18, so with a bend of +11 its index is 64 + 32 x 18 + 11 = 651. An octave is 12 x
// 32 = 384 steps: key 69 has index 1888, which is 352 + 4 x 384, and so the F-number of index 352
// with block 4.
TEST(OplMusicTest, NotesTakeTheirFNumberAndBlockFromTheCurve) {
  // The bank's notes lie an octave below the key. Index = 64 + 32 x note + bend.
  const struct {
    int key, bend_high;
    unsigned fnum, block;
  } cases[] = {
      {12, 0x40, 344, 0},       // Note 0: the lowest stretch, block 0.
      {0, 0x40, 344, 0},        // Note -12 is raised an octave.
      {21, 0x40, 580, 0},       // Index 352, not the 579 of the rule.
      {30, 0x40 + 11, 995, 0},  // Index 651, not 994.
      {30, 0x40 + 27, 876, 0},  // Index 667, not 1024.
      {69, 0x40, 580, 4},       // The octave of index 352, four blocks up.
      {120, 0x40, 689, 6},      // Note 108 is lowered to 84: index 2752.
  };
  for (const auto& c : cases) {
    Player player;
    // Here the bend comes before the note, so the note must start with it.
    player.Play(Midi({Join({{0, 0xE0, 0x00, uint8_t(c.bend_high)}, NoteOn(0, c.key)})}));
    player.Mix(5);
    ASSERT_EQ(player.Keyed().size(), 1u) << c.key;
    const uint32_t word = ChipChannel(player.Keyed()[0]).freq_word;
    // The low ten bits of the word are the F-number and the next three the block. Key 69 gives 4 x
    // 1024 + 580 = 4676.
    EXPECT_EQ(word & 0x3FF, c.fnum) << c.key << " bend " << c.bend_high;
    EXPECT_EQ((word >> 10) & 7, c.block) << c.key << " bend " << c.bend_high;
  }
}

TEST(OplMusicTest, LevelsFollowTheVolumeMap) {
  constexpr int kVolumeMap[128] = {
      0,   1,   3,   5,   6,   8,   10,  11,  13,  14,  16,  17,  19,  20,  22,  23,  25,  26,  27,
      29,  30,  32,  33,  34,  36,  37,  39,  41,  43,  45,  47,  49,  50,  52,  54,  55,  57,  59,
      60,  61,  63,  64,  66,  67,  68,  69,  71,  72,  73,  74,  75,  76,  77,  79,  80,  81,  82,
      83,  84,  84,  85,  86,  87,  88,  89,  90,  91,  92,  92,  93,  94,  95,  96,  96,  97,  98,
      99,  99,  100, 101, 101, 102, 103, 103, 104, 105, 105, 106, 107, 107, 108, 109, 109, 110, 110,
      111, 112, 112, 113, 113, 114, 114, 115, 115, 116, 117, 117, 118, 118, 119, 119, 120, 120, 121,
      121, 122, 122, 123, 123, 123, 124, 124, 125, 125, 126, 126, 127, 127};
  // Every ten milliseconds: a new note of the next strength, then the channel volume stepping.
  ByteList events = NoteOn(0, 60, 1, 10);
  // Strengths start at 1 because a note on with strength 0 counts as a note off. The old note ends
  // on the tick where the next begins, so one voice is keyed at each reading.
  for (int v = 2; v < 128; ++v) events = Join({events, {10, 0x80, 60, 0}, NoteOn(0, 60, v)});
  for (int c = 0; c < 128; ++c) events = Join({events, {10, 0xB0, 7, uint8_t(c)}});
  Player player;
  kOplMusicModule.set_volume(127);
  player.Play(Midi({events}));
  // These five milliseconds put the later readings halfway between two events: strength 1 starts
  // at 10 and is read at 15.
  player.Mix(5);
  auto level = [&] {
    EXPECT_EQ(player.Keyed().size(), 1u);
    // The mask drops the two key scaling bits above the level. With no voice keyed, -1 matches no
    // expected level, so the caller's assertion fails.
    return player.Keyed().empty() ? -1 : ChipChannel(player.Keyed()[0]).op[1].reg_40 & 0x3F;
  };
  for (int v = 1; v < 128; ++v) {
    player.Mix(10);
    // The 128 is the map's 127 for full channel volume, plus one. Strength 100 maps to 114, and 63
    // - (114 x 256 >> 9) = 63 - 57 = 6.
    ASSERT_EQ(level(), 63 - ((kVolumeMap[v] * 2 * 128) >> 9)) << "strength " << v;
  }
  for (int c = 0; c < 128; ++c) {
    player.Mix(10);
    ASSERT_EQ(level(), 63 - ((127 * 2 * (kVolumeMap[c] + 1)) >> 9)) << "channel volume " << c;
  }
  // The music level scales the channel volume before the map.
  kOplMusicModule.set_volume(64);
  // The channel volume was left at 127, so the music level alone brings it to 64, which maps to
  // 89: 63 - (254 x 90 >> 9) = 63 - 44 = 19. Nothing is mixed in between, so set_volume must write
  // the register at once.
  EXPECT_EQ(level(), 63 - ((127 * 2 * (kVolumeMap[64] + 1)) >> 9));
}

// A modulator that is heard directly follows the note down, and is never louder than the bank
// sets it: its attenuation is the larger of the two.
TEST(OplMusicTest, AHeardModulatorIsNeverLouderThanItsLevelOrTheNote) {
  // Music level 40 maps to 63, which puts the carrier at 63 - (254 x 64 >> 9) = 32. That is more
  // than the modulator's own 20, so both stand at 32; at level 127 the carrier is at 0 and the
  // modulator keeps its 20.
  const struct {
    int music_level;
    int carrier, modulator;
  } cases[] = {{127, 0, 20}, {40, 32, 32}, {0, 63, 63}};
  Player player;
  // The program change stands before the note, so that the note starts on the instrument with the
  // audible modulator.
  player.Play(Midi({Join({{0, 0xC0, 3}, NoteOn(0, 69, 127)})}));
  player.Mix(5);
  ASSERT_EQ(player.Keyed().size(), 1u);
  const OplEmuChannel& channel = ChipChannel(player.Keyed()[0]);
  for (const auto& c : cases) {
    kOplMusicModule.set_volume(c.music_level);
    EXPECT_EQ(channel.op[1].reg_40 & 0x3F, c.carrier) << c.music_level;
    EXPECT_EQ(channel.op[0].reg_40 & 0x3F, c.modulator) << c.music_level;
  }
}

// The four keys are the two ends of the range and their neighbours outside it. Whatever the key,
// the pitch must be middle C, as the key picks the instrument and not the note.
TEST(OplMusicTest, PercussionPlaysNotesThirtyFiveToEightyOneAtNoteSixty) {
  const struct {
    int key;
    bool plays;
  } cases[] = {{34, false}, {35, true}, {81, true}, {82, false}};
  for (const auto& c : cases) {
    Player player;
    player.Play(Midi({NoteOn(9, c.key)}));
    const std::vector<int16_t> out = player.Mix(500);
    EXPECT_EQ(player.Keyed().size(), c.plays ? 1u : 0u) << c.key;
    if (c.plays) {
      EXPECT_NEAR(test::MeasureFrequency(out), 261.63, 261.63 * 0.01) << c.key;
      EXPECT_NE(I_OPL_DebugText().find(M_Format("p#%d (Drum", c.key)), std::string::npos)
          << I_OPL_DebugText();
    }
  }
}

// A strength of 200 drops the note itself. A program or volume of 200 drops just the change, so
// the note sounds with the values in force before it.
TEST(OplMusicTest, SongBytesAboveSevenBitsAreIgnored) {
  const struct {
    const char* name;
    ByteList events;
    size_t keyed;
  } cases[] = {
      {"strength", NoteOn(0, 60, 200), 0},
      {"program", Join({{0, 0xC0, 200}, NoteOn(0, 60)}), 1},
      {"volume", Join({NoteOn(0, 60), {0, 0xB0, 7, 200}}), 1},
  };
  for (const auto& c : cases) {
    Player player;
    player.Play(Midi({c.events}));
    const std::vector<int16_t> out = player.Mix(300);
    EXPECT_EQ(player.Keyed().size(), c.keyed) << c.name;
    if (c.keyed) {
      // Program 0 at strength 100 and channel volume 127: 63 - (114 * 2 * 128 >> 9) = 6.
      EXPECT_EQ(ChipChannel(player.Keyed()[0]).op[1].total_level, 6 * 4) << c.name;
    }
  }
}

// A tick lasts the tempo divided by the time division. A division of 0 has no answer, and a tempo
// of 0 would give ticks no length, so both are refused at registration, before anything plays.
TEST(OplMusicTest, RefusesSongsThatCannotBeTimedOrRead) {
  Player player;
  ByteList zero_tempo = Midi({Join({{0, 0xFF, 0x51, 3, 0, 0, 0}, NoteOn(0, 60)})});
  const struct {
    const char* name;
    ByteList data;
  } cases[] = {
      {"time division 0", Midi({NoteOn(0, 60)}, 0)},
      {"tempo 0", zero_tempo},
      {"neither MIDI nor MUS", ByteList{'J', 'U', 'N', 'K', 1, 2, 3}},
      {"empty", ByteList{}},
  };
  for (const auto& c : cases) {
    // The capture is opened for each case, so the message of one cannot satisfy the check of
    // another.
    testing::internal::CaptureStderr();
    EXPECT_EQ(kOplMusicModule.register_song(c.data), nullptr) << c.name;
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("I_OPL_RegisterSong: Failed to load MID.\n"),
        std::string::npos)
        << c.name;
  }
}

// One bank lacks its last byte, the other has a wrong first byte. Startup must fail for both, and
// a good bank must then start in the same process.
TEST(OplMusicTest, AnInstrumentBankMustBeWhole) {
  ByteList wrong_signature = SineBank();
  wrong_signature[0] = '*';
  for (const ByteList& bank : {SineBank(1), wrong_signature}) {
    Player player(bank);
    EXPECT_FALSE(player.started);
  }
  Player player;
  EXPECT_TRUE(player.started);
}

// The temporary folder already holds a file of the user's. Registering and releasing a song must
// neither change that file nor leave another beside it.
TEST(OplMusicTest, RegisteringLeavesAUsersFileAlone) {
  const test::TempFolder temp;
  setenv("TEMP", temp.path().c_str(), 1);
  const std::string own = temp.Write("vell.mid", std::string_view("mine"));
  Player player;
  SongHandle song = kOplMusicModule.register_song(Midi({NoteOn(0, 60)}));
  EXPECT_NE(song, nullptr);
  kOplMusicModule.unregister(song);
  EXPECT_EQ(test::ReadText(own), "mine");
  EXPECT_EQ(platform::ListFolder(temp.path()), (std::vector<std::string>{"vell.mid"}));
  unsetenv("TEMP");
}

// One note on each of nine channels fills the nine voices. The tenth note is on channel 2, yet it
// must take voice 8, which belongs to the highest channel.
TEST(OplMusicTest, TheLaterDriverStealsFromTheLatestChannel) {
  I_OPL_SetDriverMode(OplDriverMode::Late);
  Player player;
  ByteList notes;
  for (int channel = 0; channel < 9; ++channel) {
    notes = Join({notes, NoteOn(channel, 60 + channel)});
  }
  const ByteList later = NoteOn(2, 80, 100, 10);
  player.Play(Midi({Join({notes, later})}));
  player.Mix(5);
  EXPECT_EQ(player.Keyed().size(), 9u);
  // The mask keeps the F-number and block, 13 bits, so that a change in the bits above them does
  // not pass for a new pitch.
  const uint32_t last_voice_word = ChipChannel(8).freq_word & 0x1FFF;
  player.Mix(10);
  EXPECT_EQ(player.Keyed().size(), 9u);
  EXPECT_NE(ChipChannel(8).freq_word & 0x1FFF, last_voice_word);  // Channel 8's note is gone.
  for (int voice = 0; voice < 8; ++voice) EXPECT_TRUE(ChipChannel(voice).reg_b0 & 0x20);
}

TEST(OplMusicTest, TheLaterDriverTakesTheLatestChannelRecordOrASecondVoice) {
  // Voices are handed out in order, so the k-th note sounds on voice k.
  const struct {
    // Nine voices sound when a tenth note comes at tick 10; freed_voice is the one it must take
    // over.
    const char* what;
    std::vector<ByteList> tracks;
    int freed_voice;
  } cases[] = {
      // Track 1's channel 0 lies after every channel of track 0.
      {"a later track",
       {Join({NoteOn(1, 61), NoteOn(2, 62), NoteOn(3, 63), NoteOn(4, 64), NoteOn(5, 65),
              NoteOn(6, 66), NoteOn(7, 67), NoteOn(8, 68), NoteOn(0, 80, 100, 10)}),
        NoteOn(0, 60, 100, 1)},
       8},
      // MIDI channel 15 has record 9, before channel 10's.
      {"channel 15 before 10",
       {Join({NoteOn(15, 60), NoteOn(10, 61), NoteOn(0, 62), NoteOn(1, 63), NoteOn(2, 64),
              NoteOn(3, 65), NoteOn(4, 66), NoteOn(5, 67), NoteOn(6, 68), NoteOn(1, 80, 100, 10)})},
       1},
      // The second voice of channel 0's double note, though every other channel is later.
      {"a second voice",
       {Join({NoteOn(8, 60),
              NoteOn(7, 61),
              NoteOn(6, 62),
              NoteOn(5, 63),
              NoteOn(4, 64),
              NoteOn(3, 65),
              NoteOn(2, 66),
              {0, 0xC0, 1},
              NoteOn(0, 67),
              NoteOn(1, 80, 100, 10)})},
       8},
  };
  for (const auto& c : cases) {
    I_OPL_SetDriverMode(OplDriverMode::Late);
    Player player;
    player.Play(Midi(c.tracks));
    player.Mix(5);
    ASSERT_EQ(player.Keyed().size(), 9u) << c.what;
    std::vector<uint32_t> before;
    for (int voice = 0; voice < 9; ++voice) before.push_back(ChipChannel(voice).freq_word);
    // Key 80 is in none of the first nine notes, so a changed frequency word marks the voice that
    // the new note took.
    player.Mix(10);
    for (int voice = 0; voice < 9; ++voice) {
      EXPECT_EQ(ChipChannel(voice).freq_word != before[voice], voice == c.freed_voice)
          << c.what << ", voice " << voice;
    }
  }
}

TEST(OplMusicTest, TheEarlierDriverFreesTheVoiceAfterAFreedSecondVoice) {
  // The double note starts its second voice first: voice 0 holds it, voice 1 the first voice.
  ByteList score = Join({{0, 0xC1, 1}, NoteOn(1, 60)});
  // Seven single notes fill voices 2 to 8 after the double note's 0 and 1.
  for (int i = 0; i < 7; ++i) score = Join({score, NoteOn(2, 62 + i)});
  score = Join({score, NoteOn(0, 80, 100, 10)});
  // Both drivers play the same score, so the differing count of keyed voices comes from the driver
  // alone.
  for (const OplDriverMode mode : {OplDriverMode::Early, OplDriverMode::Late}) {
    I_OPL_SetDriverMode(mode);
    Player player;
    player.Play(Midi({score}));
    player.Mix(5);
    ASSERT_EQ(player.Keyed().size(), 9u);
    player.Mix(10);
    if (mode == OplDriverMode::Early) {
      // The oldest voice is taken and its successor goes with it.
      EXPECT_EQ(player.Keyed().size(), 8u);
      EXPECT_FALSE(ChipChannel(1).reg_b0 & 0x20);
    } else {
      EXPECT_EQ(player.Keyed().size(), 9u);
    }
  }
  // The mode outlives the Player, so the late driver is put back for the tests that follow.
  I_OPL_SetDriverMode(OplDriverMode::Late);
}

// Eight single notes leave one of nine voices free, one too few for a double note. Nine keyed
// voices afterwards mean that one old note gave way and both halves of the new one sound.
TEST(OplMusicTest, TheEarlierDriverFreesTwoVoicesForADoubleVoiceNote) {
  I_OPL_SetDriverMode(OplDriverMode::Early);
  Player player;
  ByteList notes;
  for (int i = 0; i < 8; ++i) notes = Join({notes, NoteOn(0, 50 + i)});
  player.Play(Midi({Join({notes, {10, 0xC1, 1}, NoteOn(1, 69)})}));
  player.Mix(5);
  EXPECT_EQ(player.Keyed().size(), 8u);
  player.Mix(10);
  const std::vector<int16_t> out = player.Mix(1000);
  EXPECT_EQ(player.Keyed().size(), 9u);
  // The double voice: 440 Hz and a semitone above it, each once among the voices.
  int at_440 = 0, at_466 = 0;
  for (int voice : player.Keyed()) {
    const uint32_t word = ChipChannel(voice).freq_word & 0x1FFF;
    // The pitch is F-number x 2^block x chip rate / 2^20. The old notes, keys 50 to 57, lie at 220
    // Hz or below and cannot be counted as either half.
    const double hz = (word & 0x3FF) * std::ldexp(1.0, (word >> 10) & 7) * kOplChipRate / 1048576;
    at_440 += std::abs(hz - 440.0) < 2;
    at_466 += std::abs(hz - 466.16) < 2;
  }
  EXPECT_EQ(at_440, 1);
  EXPECT_EQ(at_466, 1);
  I_OPL_SetDriverMode(OplDriverMode::Late);
}

TEST(OplMusicTest, TheEarlierDriverStealsTheLeastLastingOlderVoiceAtOrAfterTheNewChannel) {
  // Nine notes on channel 1, one of them on the fading program 2: a priority of 30 - 15 - 5 = 10
  // against 30 - 15 - 0 = 15 for the others. Only the six oldest voices are looked at.
  const struct {
    int fading_note;
    int new_channel;
    int freed_voice;
  } cases[] = {{2, 0, 2}, {2, 1, 2}, {5, 0, 5}, {2, 5, 0}, {6, 0, 0}};
  // In order: the fading voice goes; one on the new note's own channel may go too; voice 5 is the
  // last of the six looked at; channel 5 lies after channel 1, so no voice qualifies and the
  // oldest goes; voice 6 is out of reach, and among equals the oldest goes.
  for (const auto& c : cases) {
    I_OPL_SetDriverMode(OplDriverMode::Early);
    Player player;
    ByteList score;
    for (int note = 0; note < 9; ++note) {
      const uint8_t program = note == c.fading_note ? 2 : 0;
      // The program is set again before each note. Notes already sounding keep their instrument,
      // so one of the nine fades.
      score = Join({score, {0, 0xC1, program}, NoteOn(1, 50 + note)});
    }
    player.Play(Midi({Join({score, NoteOn(c.new_channel, 80, 100, 10)})}));
    player.Mix(5);
    std::vector<uint32_t> before;
    for (int voice = 0; voice < 9; ++voice) before.push_back(ChipChannel(voice).freq_word);
    player.Mix(10);
    for (int voice = 0; voice < 9; ++voice) {
      EXPECT_EQ(ChipChannel(voice).freq_word != before[voice], voice == c.freed_voice)
          << "new channel " << c.new_channel << ", voice " << voice;
    }
  }
  I_OPL_SetDriverMode(OplDriverMode::Late);
}

TEST(OplMusicTest, ATempoChangeShortensWhatIsPending) {
  // The tempo event and the note are on separate tracks, so the note's delta of 100 counts from
  // the start, and a tempo change on one track must move what waits on the other.
  Player player;
  // Ticks of a millisecond at first. At tick 10 the beat halves, so the note due at tick 100
  // comes at 10 + 90 / 2 = 55 milliseconds.
  player.Play(Midi({{10, 0xFF, 0x51, 3, 0x03, 0xD0, 0x90}, NoteOn(0, 69, 100, 100)}));
  // The note is due at 55 milliseconds; the two readings at 54 and 56 enclose it.
  player.Mix(54);
  EXPECT_TRUE(player.Keyed().empty());
  player.Mix(2);
  EXPECT_EQ(player.Keyed().size(), 1u);
}

TEST(OplMusicTest, ALoopingSongStartsAgainFiveMillisecondsAfterItEnds) {
  for (bool looping : {false, true}) {
    Player player;
    // Note 69 for 10 milliseconds; the track ends at 20.
    player.Play(Midi({Join({NoteOn(0, 69), {10, 0x80, 69, 0}, {10, 0xF0, 1, 0xF7}})}), looping);
    player.Mix(5);
    EXPECT_EQ(player.Keyed().size(), 1u);
    player.Mix(19);  // 24 milliseconds.
    EXPECT_TRUE(player.Keyed().empty());
    // The restart is due at 20 + 5 = 25 milliseconds, between the readings at 24 and 26.
    player.Mix(2);
    EXPECT_EQ(player.Keyed().size(), looping ? 1u : 0u);
    // A song that has run out without looping still counts as playing until stop is called.
    EXPECT_TRUE(kOplMusicModule.is_playing());
    kOplMusicModule.stop();
    EXPECT_FALSE(kOplMusicModule.is_playing());
    EXPECT_TRUE(player.Keyed().empty());
  }
}

TEST(OplMusicTest, PanNeedsTheThirdChipMode) {
  for (const char* option : {"", "-opl3"}) {
    Player player(SineBank(), option);
    player.Play(Midi({Join({NoteOn(0, 69), {0, 0xB0, 10, 127}})}));
    player.Mix(5);
    // These two bits of register C0 switch the chip's two outputs. Under -opl3 a pan of 127 leaves
    // one of them set.
    const uint8_t pan = ChipChannel(player.Keyed()[0]).reg_c0 & 0x30;
    EXPECT_EQ(pan, *option ? 0x10 : 0x30) << option;
  }
}

// Nothing is mixed after the first five milliseconds, so volume and pause must reach the chip's
// registers directly.
TEST(OplMusicTest, PauseKeysOffMelodiesAndVolumeFollows) {
  Player player;
  player.Play(Midi({Join({NoteOn(0, 69), NoteOn(9, 40)})}));
  player.Mix(5);
  EXPECT_EQ(player.Keyed().size(), 2u);
  kOplMusicModule.set_volume(0);
  for (int voice : player.Keyed()) EXPECT_EQ(ChipChannel(voice).op[1].reg_40 & 0x3F, 63);
  kOplMusicModule.set_volume(127);
  kOplMusicModule.pause();
  EXPECT_EQ(player.Keyed().size(), 1u);  // The drum still sounds.
  kOplMusicModule.resume();
  EXPECT_EQ(I_OPL_DebugText().substr(0, 8), "Tracks:\n");
}

// The same tune is encoded both ways, so a failure of one alone points at that format's reader.
TEST(OplMusicTest, TheSampleTunesPlayInBothFormats) {
  sample::Lump bank = sample::MakeInstrumentBank();
  for (bool mus : {true, false}) {
    Player player(bank);
    ASSERT_TRUE(player.started);
    player.Play(mus ? sample::EncodeMus(sample::kTitleTune)
                    : sample::EncodeMidi(sample::kTitleTune));
    player.Mix(200);
    EXPECT_FALSE(test::Silent(player.Mix(2000)));
    EXPECT_FALSE(player.Keyed().empty());
  }
}

// What the audio thread hands to the sound device, written to a file by SDL's disk driver.
TEST(OplMusicTest, TheAudioThreadsOutputHoldsTheNoteAtItsFrequency) {
  const test::TempFolder folder;
  const std::string output = folder / "mixed.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  // With no delay the disk driver does not wait between buffers, so sound is written faster than
  // it would play.
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  unsetenv("DMXOPTION");
  test::LoadLumps({{"GENMIDI", SineBank()}});
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  ASSERT_EQ(Mix_OpenAudio(test::kMixRate, AUDIO_S16LSB, 2, 1024), 0);
  sound_settings.snd_samplerate = test::kMixRate;
  ASSERT_TRUE(kOplMusicModule.startup());
  kOplMusicModule.set_volume(127);
  // The file may not exist yet, in which case its size counts as 0.
  const auto written = [&] {
    std::error_code error;
    const auto size = std::filesystem::file_size(output, error);
    return error ? int64_t{0} : static_cast<int64_t>(size);
  };
  SongHandle song = kOplMusicModule.register_song(Midi({NoteOn(0, 69)}));
  kOplMusicModule.play(song, false);
  // The device may have been fed far ahead of the clock; three seconds more follow the start.
  const int64_t wanted = written() + int64_t{4} * 3 * test::kMixRate;
  // The count bounds the wait: should the device stop writing, the loop ends after 20000 polls and
  // the size check below fails.
  for (int i = 0; i < 20000 && written() < wanted; ++i) SDL_Delay(1);
  kOplMusicModule.stop();
  kOplMusicModule.unregister(song);
  kOplMusicModule.shutdown();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);

  const std::vector<uint8_t> bytes = test::ReadBytes(output);
  ASSERT_GE(bytes.size(), size_t(wanted));
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), 2 * samples.size());
  const auto first = std::ranges::find_if(samples, [](int16_t s) { return s != 0; });
  ASSERT_NE(first, samples.end());
  // Clearing the lowest bit steps back to the left sample of the frame. If the first sound is at
  // index 7, a right sample, the cut starts at 6.
  const size_t start = (first - samples.begin()) & ~size_t{1};
  ASSERT_GE(samples.size() - start, size_t(2 * test::kMixRate));
  const std::vector<int16_t> second(samples.begin() + start,
                                    samples.begin() + start + 2 * test::kMixRate);
  EXPECT_NEAR(test::MeasureFrequency(second, 0), 440.0, 440.0 * 0.01);
  EXPECT_NEAR(test::MeasureFrequency(second, 1), 440.0, 440.0 * 0.01);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The audio thread renders without pause while the main thread starts, changes and stops songs.
TEST(OplMusicStressTest, SongsComeAndGoWhileTheAudioThreadRuns) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  unsetenv("DMXOPTION");
  test::LoadLumps({{"GENMIDI", sample::MakeInstrumentBank()}});
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  // A buffer of 512 frames, half the size used elsewhere, makes the callbacks shorter and more
  // frequent.
  ASSERT_EQ(Mix_OpenAudio(test::kMixRate, AUDIO_S16LSB, 2, 512), 0);
  sound_settings.snd_samplerate = test::kMixRate;
  ASSERT_TRUE(kOplMusicModule.startup());
  const std::vector<uint8_t> songs[] = {sample::EncodeMus(sample::kTitleTune),
                                        sample::EncodeMidi(sample::LevelTune(1)),
                                        sample::EncodeMus(sample::kTallyTune)};
  // The small divisors share no factor, so the optional steps keep meeting in different
  // combinations. The full pattern would need 30030 rounds to repeat.
  for (int round = 0; round < 2000; ++round) {
    SongHandle song = kOplMusicModule.register_song(songs[round % 3]);
    ASSERT_NE(song, nullptr);
    kOplMusicModule.play(song, round % 2 == 0);
    kOplMusicModule.set_volume(round % 128);
    if (round % 7 == 0) {
      kOplMusicModule.pause();
      kOplMusicModule.resume();
    }
    if (round % 11 == 0) kOplMusicModule.play(song, true);  // Again, without a stop.
    if (round % 13 == 0) I_OPL_DebugText();
    if (round % 3 == 0) std::this_thread::yield();
    if (round % 5 != 0) kOplMusicModule.stop();  // Otherwise released while it plays.
    kOplMusicModule.unregister(song);
  }
  // The last round is 1999, which is not a multiple of 5, so it ended with a stop.
  EXPECT_FALSE(kOplMusicModule.is_playing());
  kOplMusicModule.shutdown();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace tw
