/*
 * Follows a sound effect from its lump to the mixed output: parsing, the two sample converters,
 * the cache with its locks, and the whole module playing into a capture. The converter tests hand
 * over a buffer that grows on request and read the left channel back from it. The module tests
 * share one order of calls: settings first, then startup, then loading lumps, since looking up a
 * lump depends on the prefix choice given to startup, and only then playing. The cache is global,
 * so entries must be gone before the sounds they point to are.
 */
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio_capture.h"
#include "engine/config/m_settings.h"
#include "engine/util/m_string.h"
#include "sound/i_sdlsound.h"
#include "sound/sfx_cache.h"
#include "sound/sfx_convert.h"
#include "support/engine.h"
#include "support/fresh_start.h"

namespace tw {
namespace {

constexpr uint8_t kSilence = 128;

// Writes an 8-byte header, then the heard samples between two runs of 16 padding bytes that the
// parser drops. The count in the header includes the padding: 10 heard samples give a count of 42
// and a lump of 50 bytes.
std::vector<uint8_t> SoundLump(int rate, const std::vector<uint8_t>& heard, int format = 3) {
  ByteWriter lump;
  lump.U16(format);
  lump.U16(rate);
  lump.U32(heard.size() + 32);
  lump.Append(std::vector<uint8_t>(16, kSilence));
  lump.Append(heard);
  lump.Append(std::vector<uint8_t>(16, kSilence));
  return lump.Release();
}

// Unsigned 8-bit samples around 128. The level must not exceed 127, which gives 1 to 255; more
// would not fit in a byte. The length is cut to whole samples, so 0.3 s at 11025 Hz gives 3307
// rather than 3307.5.
std::vector<uint8_t> Sine(int rate, double hz, double seconds, double level = 100) {
  std::vector<uint8_t> samples(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double wave = std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
    samples[i] = static_cast<uint8_t>(std::lround(kSilence + level * wave));
  }
  return samples;
}

// Gives a converter as much room as it asks for.
struct Room {
  std::vector<uint8_t> bytes;
  // The returned pointer lasts until the next request. Tests pass the object through std::ref,
  // because a copied Room would take the samples away with it.
  uint8_t* operator()(uint32_t size) {
    bytes.assign(size, 0);
    return bytes.data();
  }
  std::vector<int16_t> Left() const {
    std::vector<int16_t> left;
    // Adding 3 to the index, rather than taking 3 from the size, keeps an empty buffer from
    // wrapping around. A frame is four bytes, left sample first, low byte first.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
      left.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
    }
    return left;
  }
};

constexpr MixerSpec kMixer44k{.rate = 44100, .format = AUDIO_S16SYS, .channels = 2};

TEST(SoundLump, OnlyTheSampledFormatWithAFittingCountPlays) {
  // The count is given apart from the length so that the two can disagree. The length includes the
  // 8 bytes of header and so must be at least 8.
  const auto header = [](int format, int count, size_t length) {
    ByteWriter lump;
    lump.U16(format);
    lump.U16(11025);
    lump.U32(count);
    lump.Zeros(length - 8);
    return lump.Release();
  };
  // The smallest count that plays is 49, which leaves 17 samples without the padding. It may be
  // less than the bytes present, as 49 of 400, but not more, as 50 of 49. The four-byte lump ends
  // inside its header.
  struct Case {
    std::vector<uint8_t> lump;
    bool plays;
  } cases[] = {
      {header(3, 49, 8 + 49), true},  {header(3, 48, 8 + 49), false},
      {header(3, 50, 8 + 49), false}, {header(2, 49, 8 + 49), false},
      {header(3, 0, 8), false},       {{3, 0, 0x11, 0x2B}, false},
      {header(3, 49, 8 + 400), true},
  };
  for (const Case& c : cases) {
    const auto sound = I_SDL_ParseSoundLump(c.lump);
    EXPECT_EQ(sound.has_value(), c.plays) << c.lump.size();
    if (sound) {
      EXPECT_EQ(sound->rate, 11025);
      EXPECT_EQ(sound->samples.size(), 49u - 32);
      // Comparing addresses shows that the samples are a view into the lump, starting after 8
      // bytes of header and 16 of padding. The lump must therefore outlive the parsed sound.
      EXPECT_EQ(sound->samples.data(), c.lump.data() + 24);
    }
  }
}

TEST(SoundConversion, RefusesRatesAndLengthsThatCannotMakeAChunk) {
  // The numbers behind the cases: 17 × 1000 / 65535 is below one frame; 30000 × 44100 frames of 4
  // bytes are about 5.3 billion bytes, more than 32 bits can count; and 44100 / 100 is a ratio of
  // 441, where libsamplerate stops at 256.
  struct Case {
    const char* what;
    int rate;
    size_t samples;
    int mixer_rate;
    bool own, resampled;
  } cases[] = {
      {"rate 0", 0, 1000, 44100, false, false},
      {"no frame at the mixer's rate", 65535, 17, 1000, false, true},
      {"more than 4 GiB of frames", 1, 30000, 44100, false, false},
      {"a ratio beyond libsamplerate's", 100, 1000, 44100, true, false},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> samples(c.samples, kSilence);
    const SoundSamples sound{c.rate, samples};
    Room room;
    const MixerSpec mixer{.rate = c.mixer_rate, .format = AUDIO_S16SYS, .channels = 2};
    EXPECT_EQ(I_SDL_ConvertOwn(sound, mixer, std::ref(room)), c.own) << c.what;
    EXPECT_EQ(I_SDL_ConvertLibsamplerate(sound, c.mixer_rate, {}, "x", std::ref(room)), c.resampled)
        << c.what;
  }
}

// A step from the lowest to the highest sample shows whether the filter ran.
TEST(SoundConversion, FiltersOnlyWhatSdlCannotConvert) {
  std::vector<uint8_t> step(100, 0);
  std::fill(step.begin() + 50, step.end(), 255);
  const SoundSamples sound{11025, step};

  Room sdl;  // 44100 is four times 11025.
  ASSERT_TRUE(I_SDL_ConvertOwn(sound, kMixer44k, std::ref(sdl)));
  std::vector<int16_t> left = sdl.Left();
  ASSERT_EQ(left.size(), 400u);
  // Sample 50 begins at frame 50 × 4 = 200. Without a filter the whole jump lies between two
  // neighbouring frames.
  EXPECT_LT(left[199], -32000);
  EXPECT_GT(left[200], 32000);
  EXPECT_EQ(sdl.bytes[2], sdl.bytes[0]);  // Right is left.

  Room own;  // 48000 is no power-of-two multiple.
  ASSERT_TRUE(I_SDL_ConvertOwn(sound, {.rate = 48000, .format = AUDIO_S16SYS, .channels = 2},
                               std::ref(own)));
  left = own.Left();
  // Integer division cuts 435.37 to 435 frames.
  ASSERT_EQ(left.size(), 100u * 48000 / 11025);
  // The step is 100 × 256 / 435 = 58 in 8.8 fixed point, so sample 50 is first read by frame
  // ceil(50 × 256 / 58) = 221. The filter takes alpha = 0.419 of the way there at once.
  const auto rise = std::ranges::find_if(left, [](int16_t v) { return v > -32768; });
  EXPECT_EQ(rise - left.begin(), 221);
  EXPECT_NEAR(*rise, -32768 + 0.419 * 65535, 40);
  // Each frame leaves 0.581 of the remaining distance. After the first and ten more, 0.581 to the
  // power 11, about 0.0025, is left: some 170 below the top, so 32400 allows for rounding.
  EXPECT_GT(rise[10], 32400);  // And nearly all of it after ten frames.
  // A filter that only moves part of the way towards its input cannot overshoot, so the output
  // never falls.
  for (size_t i = 1; i < left.size(); ++i) EXPECT_GE(left[i], left[i - 1]);
}

TEST(SoundConversion, LibsamplerateKeepsThePitchAndScalesTheLevel) {
  const std::vector<uint8_t> tone = Sine(11025, 441, 0.5, 127);
  for (int quality = 1; quality <= 5; ++quality) {
    Room room;
    ASSERT_TRUE(
        I_SDL_ConvertLibsamplerate({11025, tone}, 44100, {quality, 0.65f}, "tone", std::ref(room)));
    const std::vector<int16_t> left = room.Left();
    EXPECT_NEAR(test::Frequency(left, 44100), 441, 441 * 0.01) << quality;
    // The root mean square of a sine is its peak divided by the square root of two, here 0.65 ×
    // 32767 / 1.414, or about 15060.
    EXPECT_NEAR(test::Loudness(left), 0.65 * 32767 / std::sqrt(2.0), 600) << quality;
  }
  testing::internal::CaptureStderr();
  Room room;
  // The tone already fills the 8-bit range, so doubling it must clip.
  ASSERT_TRUE(I_SDL_ConvertLibsamplerate({11025, tone}, 44100, {1, 2.0f}, "tone", std::ref(room)));
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(message.starts_with("Sound 'tone': clipped ")) << message;
  EXPECT_TRUE(message.ends_with(" %)\n")) << message;
  // Clipping is symmetric: the lowest value is -32767, not -32768.
  for (const int16_t sample : room.Left()) EXPECT_GE(sample, -32767);
}

// The cache is the program's, and other tests leave sounds in it, so this one starts in a fresh
// process with the cache empty.
TEST(SoundCache, EvictsTheLeastRecentlyUsedUnlockedSound) {
  test::InAFreshProcess([&] {
    SoundEffectInfo sounds[4];
    // Four sounds of 100 bytes under a limit of 300: the fourth pushes out the first.
    for (SoundEffectInfo& sound : sounds) ASSERT_TRUE(I_SDL_AllocateCacheEntry(sound, 100, 300));
    EXPECT_EQ(sounds[0].driver_data, nullptr);
    EXPECT_EQ(I_SDL_CachedBytes(), 300u);

    // The oldest is locked twice, as by two channels; the next oldest goes instead.
    auto& oldest = *static_cast<SoundCacheEntry*>(sounds[1].driver_data);
    I_SDL_LockSound(oldest);
    I_SDL_LockSound(oldest);
    SoundEffectInfo more;
    ASSERT_TRUE(I_SDL_AllocateCacheEntry(more, 100, 300));
    EXPECT_NE(sounds[1].driver_data, nullptr);
    EXPECT_EQ(sounds[2].driver_data, nullptr);

    // One of two locks is released, so the sound is still held and sounds[3], now the oldest
    // unlocked one, goes instead.
    I_SDL_UnlockSound(oldest);
    ASSERT_TRUE(I_SDL_AllocateCacheEntry(sounds[2], 100, 300));
    EXPECT_NE(sounds[1].driver_data, nullptr);
    EXPECT_EQ(sounds[3].driver_data, nullptr);

    // Without a limit nothing goes, and one that every locked sound overshoots is overshot.
    ASSERT_TRUE(I_SDL_AllocateCacheEntry(sounds[3], 100, 0));
    EXPECT_EQ(I_SDL_CachedBytes(), 400u);
    // Removes one unlocked sound a call and ends when it returns false. Only the 100 bytes of the
    // sound that is still locked remain.
    while (I_SDL_EvictSound()) {
    }
    EXPECT_EQ(I_SDL_CachedBytes(), 100u);
    // 500 bytes can never fit under 300, but a sound is let in once nothing more can be evicted:
    // 100 + 500 = 600.
    ASSERT_TRUE(I_SDL_AllocateCacheEntry(sounds[0], 500, 300));
    EXPECT_EQ(I_SDL_CachedBytes(), 600u);

    I_SDL_UnlockSound(oldest);
    EXPECT_FATAL(I_SDL_UnlockSound(oldest), "released more times than it was locked");
  });
}

// The module itself, mixing into a file.
class SdlEffects : public testing::Test {
 protected:
  void SetUp() override {
    sound_settings = {};
    // Nonzero keeps the module from precaching, whatever the name suggests: the precaching test
    // below gets a cached sound only with 0.
    tw_precache_sounds = 1;
    test::ForgetWads();
  }
  // The cache outlives the module's shutdown, and its entries point back at this test's sounds.
  // SDL's audio stays up after a start without a device, and would keep that driver.
  void TearDown() override {
    sdl_sound_module.shutdown();
    while (I_SDL_EvictSound()) {
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Needs a module started with the prefix on, because the first two letters of the lump name are
  // cut off here and lump_number puts them back. There is room for four lumps at most.
  void Load(const std::vector<test::Lump>& lumps) {
    test::LoadLumps(lumps);
    for (size_t i = 0; i < lumps.size(); ++i) {
      M_CopyString(sounds[i].name, lumps[i].name.substr(2));
      sounds[i].lumpnum = sdl_sound_module.lump_number(sounds[i]);
    }
  }

  void WaitWhilePlaying(int channel) {
    while (sdl_sound_module.is_playing(channel)) SDL_Delay(1);
  }

  test::AudioCapture capture;
  SoundEffectInfo sounds[4];
};

TEST_F(SdlEffects, PlaysAtItsPitchAndPansFromLeftToRight) {
  struct Case {
    int mixer_rate;
    int use_libsamplerate;
    double pitch;
  } cases[] = {
      {44100, 0, 441},
      // The own resampler steps in 8.8 fixed point: 3307 samples make 14397 frames, and a step of
      // 3307 × 256 / 14397 = 58.80 is cut to 58.
      {48000, 0, 441 * 58 / (3307 * 256 / 14397.0)},
      {22050, 3, 441},
  };
  for (const Case& c : cases) {
    sound_settings.snd_samplerate = c.mixer_rate;
    sound_settings.use_libsamplerate = c.use_libsamplerate;
    ASSERT_TRUE(sdl_sound_module.startup(true));
    if (sounds[0].lumpnum == 0) Load({{"dstone", SoundLump(11025, Sine(11025, 441, 0.3))}});
    // The cache survives a shutdown, and its samples were converted for the previous mixer rate.
    // Without the pointer, start converts the lump again for the new rate.
    sounds[0].driver_data = nullptr;

    // 0 is fully left and 254 fully right. The second sound waits for the first to end, so the two
    // spans can be compared in time.
    for (const int separation : {0, 254}) {
      ASSERT_EQ(sdl_sound_module.start(sounds[0], 3, 127, separation), 3);
      WaitWhilePlaying(3);
    }
    sdl_sound_module.shutdown();
    // Read after the shutdown, when the mixer adds nothing more.
    const std::vector<test::StereoFrame> frames = capture.Frames();
    const std::vector<int16_t> left = test::Channel(frames, false);
    const std::vector<int16_t> right = test::Channel(frames, true);
    SCOPED_TRACE(c.mixer_rate);
    // At 48000 Hz the pitch drops from 441 to about 435, or 1.4 percent. A tolerance of 0.3
    // percent is narrow enough to tell the two apart.
    EXPECT_NEAR(test::Frequency(test::Heard(left), c.mixer_rate), c.pitch, c.pitch * 0.003);
    EXPECT_NEAR(test::Frequency(test::Heard(right), c.mixer_rate), c.pitch, c.pitch * 0.003);
    const test::HeardSpan on_left = test::Span(left), on_right = test::Span(right);
    EXPECT_NEAR(static_cast<double>(on_left.last - on_left.first) / c.mixer_rate, 0.3, 0.01);
    // Each side is silent while the other sounds.
    EXPECT_LE(on_left.last, on_right.first);
    sounds[0].lumpnum = 0;
  }
}

TEST_F(SdlEffects, NamesLumpsWithOrWithoutThePrefix) {
  test::LoadLumps({{"dspistol", {}}, {"pistol", {}}});
  SoundEffectInfo pistol, linked{.link = &pistol};
  M_CopyString(pistol.name, "pistol");
  M_CopyString(linked.name, "other");
  ASSERT_TRUE(sdl_sound_module.startup(true));
  // A linked sound is looked up by the name of the sound it links to, so "other" is not searched
  // for until the link is removed. Lump 0 is the prefixed name and lump 1 the plain one.
  EXPECT_EQ(sdl_sound_module.lump_number(linked), 0);
  sdl_sound_module.shutdown();
  ASSERT_TRUE(sdl_sound_module.startup(false));
  EXPECT_EQ(sdl_sound_module.lump_number(pistol), 1);
  EXPECT_EQ(sdl_sound_module.lump_number(linked), 1);
  linked.link = nullptr;
  EXPECT_FATAL(sdl_sound_module.lump_number(linked), "W_GetNumForName: other not found!");
}

TEST_F(SdlEffects, ABadLumpOrChannelDoesNotPlayAndFreesTheLump) {
  ASSERT_TRUE(sdl_sound_module.startup(true));
  // One good sound and three bad: a count of 10 + 32 = 42, below the minimum of 49; a rate of 0;
  // and a format other than 3.
  Load({{"dsgood", SoundLump(11025, Sine(11025, 441, 0.1))},
        {"dsshort", SoundLump(11025, std::vector<uint8_t>(10, kSilence))},
        {"dsfast", SoundLump(0, Sine(11025, 441, 0.1))},
        {"dsodd", SoundLump(11025, Sine(11025, 441, 0.1), 2)}});
  EXPECT_EQ(sdl_sound_module.start(sounds[0], 16, 127, 128), -1);
  EXPECT_EQ(sdl_sound_module.start(sounds[0], -1, 127, 128), -1);
  EXPECT_FALSE(sdl_sound_module.is_playing(16));
  sdl_sound_module.stop(16);
  for (SoundEffectInfo& bad : std::span(sounds).subspan(1)) {
    // A refused start must give back the memory that it took to read the lump, or the free amount
    // would shrink with each attempt.
    const int free_before = Z_FreeMemory();
    EXPECT_EQ(sdl_sound_module.start(bad, 2, 127, 128), -1) << bad.name;
    EXPECT_EQ(Z_FreeMemory(), free_before) << bad.name;
    EXPECT_EQ(bad.driver_data, nullptr);
  }
}

TEST_F(SdlEffects, AChannelLocksItsSoundUntilItIsStoppedOrDone) {
  ASSERT_TRUE(sdl_sound_module.startup(true));
  Load({{"dstone", SoundLump(11025, Sine(11025, 441, 0.1))}});
  ASSERT_EQ(sdl_sound_module.start(sounds[0], 0, 127, 128), 0);
  ASSERT_EQ(sdl_sound_module.start(sounds[0], 1, 127, 128), 1);
  // Both channels share one cache entry, so the count is 2, and eviction finds nothing to take
  // until both have let go.
  auto& entry = *static_cast<SoundCacheEntry*>(sounds[0].driver_data);
  EXPECT_EQ(entry.lock_count, 2);
  EXPECT_FALSE(I_SDL_EvictSound());
  sdl_sound_module.stop(0);
  EXPECT_EQ(entry.lock_count, 1);
  EXPECT_FALSE(sdl_sound_module.is_playing(0));
  WaitWhilePlaying(1);
  // Channel 1 ended by itself, without a stop. Once update has run, its lock must be gone too.
  sdl_sound_module.update();
  EXPECT_EQ(entry.lock_count, 0);
  EXPECT_TRUE(I_SDL_EvictSound());
  EXPECT_EQ(sounds[0].driver_data, nullptr);
}

// With room for one sound only, every start evicts the sound that the channel played before; the
// mixer must have let go of it first.
TEST_F(SdlEffects, RestartingAChannelNeverFreesWhatTheMixerReads) {
  // The smallest limit there is, since 0 means no limit to the cache.
  sound_settings.snd_cachesize = 1;
  ASSERT_TRUE(sdl_sound_module.startup(true));
  Load({{"dslow", SoundLump(11025, Sine(11025, 300, 0.2))},
        {"dshigh", SoundLump(11025, Sine(11025, 900, 0.2))}});
  for (int i = 0; i < 400; ++i) {
    SoundEffectInfo& sound = sounds[i % 2];
    ASSERT_EQ(sdl_sound_module.start(sound, 5, 127, 128), 5);
    EXPECT_EQ(sounds[1 - i % 2].driver_data, nullptr);
    // Waits of 0, 1 and 2 ms take turns, so restarts meet the mixer at different moments. Both
    // sounds last 0.2 s, so the old one is normally still being mixed when it is replaced.
    SDL_Delay(i % 3);
  }
}

TEST_F(SdlEffects, PrecachesOnlyForLibsamplerateWithoutTheContestSwitch) {
  // Loaded without the fixture's Load, so that precache has to find the lump numbers itself.
  test::LoadLumps({{"dstone", SoundLump(11025, Sine(11025, 441, 0.1))}});
  M_CopyString(sounds[0].name, "tone");
  M_CopyString(sounds[1].name, "missing");
  struct Case {
    int use_libsamplerate, precache;
    // The case that fills the cache comes last: its entry would outlive the shutdown and make a
    // later case look cached.
    bool cached;
  } cases[] = {{0, 0, false}, {2, 1, false}, {2, 0, true}};
  for (const Case& c : cases) {
    sound_settings.use_libsamplerate = c.use_libsamplerate;
    tw_precache_sounds = c.precache;
    ASSERT_TRUE(sdl_sound_module.startup(true));
    testing::internal::CaptureStdout();
    sdl_sound_module.precache({sounds, 2});
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(sounds[0].driver_data != nullptr, c.cached);
    if (c.cached) {
      EXPECT_EQ(printed, "I_SDL_PrecacheSounds: Precaching all sound effects...\n");
      // Precaching marks a sound without a lump with -1, where lump_number would end the program.
      EXPECT_EQ(sounds[1].lumpnum, -1);
    }
    sdl_sound_module.shutdown();
  }
}

TEST_F(SdlEffects, RefusesAnUnknownResampler) {
  // One above 5, the highest quality that the conversion test uses.
  sound_settings.use_libsamplerate = 6;
  EXPECT_FATAL(sdl_sound_module.startup(true),
               "I_SDL_InitSound: Invalid value for use_libsamplerate: 6");
}

TEST_F(SdlEffects, WithoutAnAudioDeviceTheModuleDoesNotStart) {
  // SDL chooses its driver when its audio starts, so this has to come before startup.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sdl_sound_module.startup(true));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error initialising SDL_mixer: No available audio device\n");
  SoundEffectInfo sound;
  // Channel 0 is otherwise valid; the start is refused because the module is not running.
  EXPECT_EQ(sdl_sound_module.start(sound, 0, 127, 128), -1);
}

}  // namespace
}  // namespace tw
