/*
 * Checks how loud and how far to one side a sound is heard, and how a few channels are shared
 * among competing sounds. The distance and loudness functions are tested alone, on tables. The
 * channel tests play through a fake sound module that writes to a string, one character per
 * channel, so an expected value such as "ac" shows the whole state after a step.
 */
#include <gtest/gtest.h>

#include "shell/s_channels.h"
#include "sound/sound_module.h"
#include "support/engine.h"

namespace tw {
namespace {

struct Thing : Actor {
  void Think() override {}
};

Position At(int x, int y) { return {Units(x), Units(y)}; }

TEST(Hearing, SoundsFadeWithDistanceAndLeanToTheirSide) {
  // The volumes fit a straight fade from 200 to 1200 units: at 700, 64 * 500 / 1000 = 32, and at
  // 1190 the result is below 1, which is silence. A sound that carries fades towards 15 instead:
  // 15 + (65 - 15) / 2 = 40. That floor does not raise a sound whose full volume is lower, so 8
  // stays 8 and 0 stays unheard.
  const struct {
    Position source;
    int full_volume;
    bool carries;
    std::optional<Loudness> heard;
  } cases[] = {
      {At(199, 0), 64, false, Loudness{64, 129}},
      {At(0, 700), 64, false, Loudness{32, 33}},
      {At(0, -700), 64, false, Loudness{32, 224}},
      {At(1190, 0), 64, false, std::nullopt},
      {At(0, 700), 65, true, Loudness{40, 33}},
      {At(0, 9000), 64, true, Loudness{15, 33}},
      {At(0, 9000), 8, true, Loudness{8, 33}},
      {At(0, 9000), 0, true, std::nullopt},
      // The rough distance between far corners passes the largest there is.
      {{0x70000000, 0x70000000}, 64, false, std::nullopt},
  };
  const Thing listener;
  for (const auto& c : cases) {
    EXPECT_EQ(S_PositionalParams(listener, c.source, c.full_volume, c.carries), c.heard)
        << &c - cases;
  }
  // An estimate, not the true 500: the longer side plus half the shorter, 400 + 150.
  EXPECT_EQ(S_Distance(At(0, 0), At(-300, 400)), 550_units);
  // The same estimate would give 0xA8000000 here, which wraps to a negative number in 32 bits, so
  // the result is held at the maximum.
  EXPECT_EQ(S_Distance(At(0, 0), {0x70000000, 0x70000000}), INT32_MAX);
  EXPECT_EQ(S_PositionalParams(listener, {0x70000000, 0x70000000}, 64, true)->volume, 15)
      << "a sound that carries is heard at its least";
}

// The first letter of the sound on each channel.
std::string playing = "..";
int last_volume = 0;

constexpr int kDevices[] = {kDeviceSb};
// The handle that start returns is the channel number itself, so the other calls can index the
// string with it. Since is_playing reads the string too, a test can end a sound by writing a dot.
constexpr SoundModule kListener{
    .devices = kDevices,
    .startup = [](bool) { return true; },
    .shutdown = [] {},
    .lump_number = [](const SoundEffectInfo&) { return 1; },
    .update = [] {},
    .update_params = [](int, int volume, int) { last_volume = volume; },
    .start =
        [](SoundEffectInfo& sound, int channel, int volume, int) {
          playing.at(channel) = sound.name[0];
          last_volume = volume;
          return channel;
        },
    .stop = [](int channel) { playing.at(channel) = '.'; },
    .is_playing = [](int channel) { return playing.at(channel) != '.'; },
};

class Channels : public testing::Test {
 protected:
  void Open(int count, ChannelRules rules = {}) {
    static constexpr const SoundModule* kEffects[] = {&kListener};
    playing = "..";  // The channels start empty, whatever the last test left on them.
    last_volume = 0;
    test::SetCommandLine({});
    I_StartSoundBackEnds({.effects = kEffects}, true);
    S_InitChannels(sounds_, count, rules);
    S_SetSfxVolume(100);
  }

  std::string Play(SoundOrigin origin, char name) {
    S_StartSound(&listener_, origin, sounds_[name - 'a' + 1]);
    return playing;
  }

  // A lower priority number means a more important sound, so a outranks b and c, which are equal.
  // Entry 0 is left empty and the letters start at 1.
  SoundEffectInfo sounds_[4] = {{},
                                {.name = "a", .priority = 32},
                                {.name = "b", .priority = 64},
                                {.name = "c", .priority = 64}};
  Thing listener_;
  // A channel follows the element itself, so a test moves a playing sound's source by assigning to
  // it.
  Position places_[3] = {At(10, 0), At(20, 0), At(30, 0)};
};

TEST_F(Channels, ASourceHasOneSoundAtATime) {
  Open(2);
  EXPECT_EQ(Play(nullptr, 'a'), "a.");
  // Sounds without an origin count as coming from one source, so b replaces a although a is more
  // important.
  EXPECT_EQ(Play(nullptr, 'b'), "b.");
  EXPECT_EQ(Play(places_[0], 'a'), "ba");
  EXPECT_EQ(Play(places_[0], 'c'), "bc");
  S_StopOriginSound(places_[0]);
  EXPECT_EQ(playing, "b.");
}

TEST_F(Channels, ABusyChannelYieldsToASoundOfAtLeastItsImportance) {
  Open(2);
  Play(places_[0], 'a');
  Play(places_[1], 'b');
  // With both channels taken, c ends b, whose priority it only equals.
  EXPECT_EQ(Play(places_[2], 'c'), "ac");
  EXPECT_EQ(Play(places_[2], 'a'), "aa");
  // Both channels now hold priority 32, so b with 64 is dropped.
  EXPECT_EQ(Play(places_[1], 'b'), "aa");
}

TEST_F(Channels, ASoundFollowsItsSourceOutOfHearing) {
  Open(2);
  Play(places_[0], 'a');
  places_[0] = At(700, 0);
  S_UpdateChannels(&listener_);
  EXPECT_EQ(last_volume, 50);
  places_[0] = At(1300, 0);
  S_UpdateChannels(&listener_);
  EXPECT_EQ(playing, "..");
}

TEST_F(Channels, ARemovedThingLastsAsLongAsItsSound) {
  Open(2);
  Thing& thing = P_NewThinker<Thing>();
  P_MarkThinkerRemoved(thing);
  Play(thing, 'a');
  P_RunAllThinkers();
  EXPECT_EQ(P_CountRetiredThinkers(), 1);
  // The sound is over as far as the module can tell. Until the update notices that, the channel
  // keeps the removed thing in memory.
  playing = "..";
  S_UpdateChannels(&listener_);
  EXPECT_EQ(P_CountRetiredThinkers(), 0);
}

TEST_F(Channels, SpeechAndImportantSoundsCanHoldTheirChannels) {
  Open(2, {.source_keeps_priority = true});
  S_StartVoice(sounds_[3], 77);
  EXPECT_EQ(last_volume, 77);
  EXPECT_EQ(Play(places_[0], 'a'), "ca");
  EXPECT_EQ(Play(places_[0], 'b'), "ca");
  // Speech has priority 64 here and would lose to a's 32 by rank alone, yet it keeps channel 0.
  EXPECT_EQ(Play(places_[1], 'a'), "ca");
  S_StopVoice();
  EXPECT_EQ(playing, ".a");
}

TEST_F(Channels, BadSettingsAreSilentOrFatal) {
  Open(-3);
  EXPECT_EQ(Play(nullptr, 'a'), "..");
  EXPECT_FATAL(S_SetSfxVolume(-8), "Attempt to set sfx volume at -8");
  EXPECT_FATAL(S_SetSfxVolume(128), "Attempt to set sfx volume at 128");
}

}  // namespace
}  // namespace tw
