/*
 * Shares a fixed number of channels among sound effects and a voice. S_StartSound works out how
 * loud a sound is for the listener, and PickChannel finds it a free channel or one whose sound may
 * be cut off. S_UpdateChannels then has to be called regularly: it moves placed sounds as things
 * move and frees the channels of those that ended. S_InitChannels comes first, as it creates the
 * channels in `mixer`.
 */
#include "shell/s_channels.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/system/i_system.h"
#include "world/p_angles.h"

namespace tw {
namespace {

constexpr Fixed kCloseDistance = 200_units;
constexpr Fixed kClippingDistance = 1200_units;
constexpr int kFadeUnits = (kClippingDistance - kCloseDistance) >> kFracBits;
constexpr Fixed kStereoSwing = 96_units;
constexpr int kCarriedVolume = 15;

struct Channel {
  SoundEffectInfo* sound = nullptr;  // Null while the channel is free.
  // Compared by address to find a source's channel, and read again by Follow for a placed sound,
  // so it has to stay valid while the channel is in use.
  const Position* origin = nullptr;
  Ref<Actor> actor;  // A thing may make a sound as it is removed.
  int handle = 0;
  bool is_voice = false;
};

struct {
  std::vector<Channel> channels;
  ChannelRules rules;
  int volume = 0;
} mixer;

void S_StopChannel(Channel& channel) {
  if (!channel.sound) return;
  if (I_SfxIsPlaying(channel.handle)) I_SfxStop(channel.handle);
  --channel.sound->usefulness;
  // Clearing the whole channel also drops the actor reference and the voice mark.
  channel = {};
}

// A linked sound may be quieter than the others, or silent.
bool IsSilent(const SoundEffectInfo& sound) {
  return sound.link && mixer.volume + sound.volume <= 0;
}

int CentredVolume(const SoundEffectInfo& sound) {
  // The link can lower the volume but not raise it: at volume 8, an adjustment of -3 gives 5 and
  // one of +3 still gives 8.
  return sound.link ? std::min(mixer.volume + sound.volume, mixer.volume) : mixer.volume;
}

// Sounds with no origin, or made by the listener, have no distance or direction.
bool IsPlaced(const Position* origin, const Actor* listener) {
  return origin && listener && origin != listener;
}

std::optional<Loudness> Hear(const Actor& listener, const Position& source) {
  const bool carries = mixer.rules.sounds_carry && mixer.rules.sounds_carry();
  return S_PositionalParams(listener, source, mixer.volume, carries);
}

Channel* PickChannel(const Position* origin, const SoundEffectInfo& sound) {
  for (Channel& channel : mixer.channels) {
    if (!channel.sound) return &channel;
    if (origin && channel.origin == origin) {
      // Lower numbers matter more. A source's earlier sound keeps its channel against a less
      // important one, and the new sound is then not played at all.
      return channel.sound->priority < sound.priority ? nullptr : &channel;
    }
  }
  for (Channel& channel : mixer.channels) {
    // Takes the first channel that qualifies, not the least important: with 32, 64 and 100
    // playing, a new sound of 64 replaces the second. A voice is passed over.
    if (channel.sound->priority >= sound.priority && !channel.is_voice) return &channel;
  }
  return nullptr;
}

Channel* Start(SoundOrigin origin, SoundEffectInfo& sound, Loudness loudness) {
  Channel* channel = PickChannel(origin.position, sound);
  if (!channel) return nullptr;
  // Comes before the count below is raised, so that replacing a sound by itself leaves the count
  // right.
  S_StopChannel(*channel);
  sound.usefulness = sound.usefulness < 0 ? 1 : sound.usefulness + 1;
  // S_InitChannels sets the number to -1, so the lookup happens the first time a sound is played.
  if (sound.lumpnum < 0) sound.lumpnum = I_SfxLumpNumber(sound);
  const int number = static_cast<int>(channel - mixer.channels.data());
  *channel = {.sound = &sound,
              .origin = origin.position,
              .actor = const_cast<Actor*>(origin.actor),
              .handle = I_SfxStart(sound, number, loudness.volume, loudness.separation)};
  return channel;
}

// False when the sound is over or can no longer be heard.
bool Follow(const Channel& channel, const Actor* listener) {
  if (!I_SfxIsPlaying(channel.handle) || IsSilent(*channel.sound)) return false;
  // An unplaced sound keeps the volume it started with until it ends.
  if (!IsPlaced(channel.origin, listener)) return true;
  const std::optional<Loudness> loudness = Hear(*listener, *channel.origin);
  if (loudness) I_SfxUpdateChannel(channel.handle, loudness->volume, loudness->separation);
  return loudness.has_value();
}

}  // namespace

Fixed S_Distance(const Position& listener, const Position& source) {
  const Fixed dx = Abs(listener.x - source.x);
  const Fixed dy = Abs(listener.y - source.y);
  // The sum wraps below zero exactly when the distance does not fit.
  const Fixed distance = dx + dy - (std::min(dx, dy) >> 1);
  return distance < 0 ? std::numeric_limits<Fixed>::max() : distance;
}

std::optional<Loudness> S_PositionalParams(const Actor& listener, const Position& source,
                                           int full_volume, bool carries) {
  const Fixed distance = S_Distance(listener, source);
  if (distance > kClippingDistance && !carries) return std::nullopt;

  int volume = full_volume;
  if (distance >= kCloseDistance) {
    const int least = carries ? kCarriedVolume : 0;
    const int nearness = (kClippingDistance - std::min(distance, kClippingDistance)) >> kFracBits;
    // Fades in a straight line over 1000 units: with a full volume of 10, a source at 700 has a
    // nearness of 500 and gives 5. A carried sound fades down to 15 instead of 0, and the outer
    // limit matters when the full volume is itself below 15.
    volume = std::min(least + (full_volume - least) * nearness / kFadeUnits, full_volume);
  }
  if (volume <= 0) return std::nullopt;

  const Angle bearing = R_AngleFromPoint(listener.x, listener.y, source.x, source.y);
  const Angle turn = bearing - listener.angle - (bearing > listener.angle ? 0 : 1);
  // The sine swings the separation by up to 96 either side of the centre.
  return Loudness{volume,
                  kCentreSeparation - (M_FixedMultiply(kStereoSwing, Sine(turn)) >> kFracBits)};
}

void S_InitChannels(std::span<SoundEffectInfo> sounds, int channel_count, ChannelRules rules) {
  // Far more than any back end mixes.
  constexpr int kMostChannels = 4096;

  I_SfxPrecache(sounds);
  // The clamp also stops a negative count from turning into a huge size.
  mixer.channels.assign(std::clamp(channel_count, 0, kMostChannels), {});
  mixer.rules = rules;
  // The first entry is left untouched, and the list must not be empty.
  for (SoundEffectInfo& sound : sounds.subspan(1)) sound.usefulness = sound.lumpnum = -1;
  I_AddExitHandler(S_ShutdownSound, true);
}

void S_SetSfxVolume(int volume) {
  if (volume < 0 || volume > kMaxVolume) I_Error("Attempt to set sfx volume at %d", volume);
  mixer.volume = volume;
}

void S_StartSound(const Actor* listener, SoundOrigin origin, SoundEffectInfo& sound) {
  if (IsSilent(sound)) return;
  std::optional<Loudness> loudness = Loudness{CentredVolume(sound)};
  if (const Position* source = origin.position; IsPlaced(source, listener)) {
    loudness = Hear(*listener, *source);
    // Returning here, before anything is stopped, lets a source's earlier sound go on when the new
    // one is out of hearing.
    if (!loudness) return;
    // At the same spot there is no direction to work out, so the sound is centred.
    if (source->x == listener->x && source->y == listener->y) {
      loudness->separation = kCentreSeparation;
    }
  }
  // Without this rule a source's earlier sound gives way whatever its priority. With it,
  // PickChannel compares the two.
  if (!mixer.rules.source_keeps_priority) S_StopOriginSound(origin);
  Start(origin, sound, *loudness);
}

void S_StopOriginSound(SoundOrigin origin) {
  for (Channel& channel : mixer.channels) {
    // A null origin matches other sounds without one, so a new unplaced sound stops an earlier one
    // through here.
    if (channel.sound && channel.origin == origin.position && !channel.is_voice) {
      return S_StopChannel(channel);
    }
  }
}

void S_StopAllChannels() {
  for (Channel& channel : mixer.channels) S_StopChannel(channel);
}

void S_StartVoice(SoundEffectInfo& voice, int volume) {
  S_StopVoice();
  // Start leaves the mark off, so it is set afterwards. From then on PickChannel does not give the
  // channel to another sound.
  if (Channel* channel = Start(nullptr, voice, {volume})) channel->is_voice = true;
}

void S_StopVoice() {
  for (Channel& channel : mixer.channels) {
    if (channel.is_voice) S_StopChannel(channel);
  }
}

void S_UpdateChannels(const Actor* listener) {
  I_UpdateSoundAndMusic();
  for (Channel& channel : mixer.channels) {
    // Frees channels whose sound has ended as well as those that moved out of hearing, so that
    // PickChannel can use them again.
    if (channel.sound && !Follow(channel, listener)) S_StopChannel(channel);
  }
}

void S_ShutdownSound() {
  I_ShutdownSoundAndMusic();
  I_MusicShutdown();
}

}  // namespace tw
