// Which sound effects are heard: a few channels, taken by priority, that follow their sources.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "sound/i_sound.h"
#include "world/p_actor.h"

namespace tw {

// Where a sound comes from: a thing, a place that lasts as long as the level, or nowhere (null).
struct SoundOrigin {
  SoundOrigin(std::nullptr_t = nullptr) {}
  SoundOrigin(const Position* place) : position(place) {}
  SoundOrigin(const Position& place) : position(&place) {}
  SoundOrigin(const Actor* thing) : position(thing), actor(thing) {}
  SoundOrigin(const Actor& thing) : SoundOrigin(&thing) {}

  const Position* position = nullptr;
  const Actor* actor = nullptr;
};

// The rough distance that every game's sounds fade with. Between far corners of a large map the
// sum passes the largest distance there is; such a source is as far as any can be.
Fixed S_Distance(const Position& listener, const Position& source);

struct Loudness {
  int volume = 0;
  int separation = kCentreSeparation;

  bool operator==(const Loudness&) const = default;
};

// Nothing when the source is out of hearing. A sound that carries never quite fades away.
std::optional<Loudness> S_PositionalParams(const Actor& listener, const Position& source,
                                           int full_volume, bool carries);

struct ChannelRules {
  // Whether every sound carries just now.
  bool (*sounds_carry)() = nullptr;
  // A source's new sound yields to a more important one of its own, rather than replacing it.
  bool source_keeps_priority = false;
};

// Precaches the game's sounds, and arranges for the back ends to be shut down at exit.
void S_InitChannels(std::span<SoundEffectInfo> sounds, int channel_count, ChannelRules rules);

// 0 to 127; anything else is fatal.
void S_SetSfxVolume(int volume);

// Without a listener every sound is heard in the centre.
void S_StartSound(const Actor* listener, SoundOrigin origin, SoundEffectInfo& sound);

// Stops the first sound that comes from there.
void S_StopOriginSound(SoundOrigin origin);
void S_StopAllChannels();

// Speech has a channel that no effect can take, and replaces the speech before it.
void S_StartVoice(SoundEffectInfo& voice, int volume);
void S_StopVoice();

// Once per frame.
void S_UpdateChannels(const Actor* listener);

void S_ShutdownSound();

}  // namespace tw
