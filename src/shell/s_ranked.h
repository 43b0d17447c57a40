// Sound for the games in which a sound's rank falls with distance and decides which one is heard,
// and whose songs are plain lumps.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "shell/s_channels.h"

namespace tw {

inline constexpr int kMaxRankedChannels = 8;

// What the play code tells the sound layer about the world.
struct SoundWorld {
  const Actor* (*listener)() = nullptr;             // The body that hears, or null.
  bool (*is_player)(const Actor& thing) = nullptr;  // Whether a player controls it.
};

// Who hears the sounds: the body that the world names or, while there is none, a point at the
// map's origin.
class SoundListener {
 public:
  void SetWorld(SoundWorld world) { world_ = world; }

  const Actor* body() const { return world_.listener ? world_.listener() : nullptr; }
  const Position& position() const;
  // A sound from nowhere comes from the listener.
  SoundOrigin OrListener(SoundOrigin origin) const;
  bool IsPlayer(SoundOrigin origin) const;

 private:
  SoundWorld world_;
  Position nobody_;
};

struct RankedChannel {
  bool in_use() const { return origin != nullptr; }

  const Position* origin = nullptr;
  Ref<Actor> actor;  // The origin, when that is a thing. It may be removed while it sounds.
  SoundEffectInfo* sound = nullptr;
  int handle = 0;
  int volume = 0;    // As asked for, before distance is taken into account.
  int priority = 0;  // A higher one takes the channel of a lower.
};

class RankedChannels {
 public:
  // Clamped to 0-8.
  void SetCount(int count);
  std::span<RankedChannel> all() { return std::span(channels_).first(count_); }

  // The first channel of the origin; with null, the first free one. Null when there is none.
  RankedChannel* Find(const Position* origin);
  // A channel whose priority is not above the one given, searched for from a rotating start.
  RankedChannel* FindWeaker(int priority);

  // Replaces what the channel played. It is left free when the back end cannot start the sound.
  void Start(RankedChannel& channel, SoundOrigin origin, SoundEffectInfo& sound, int volume,
             int priority, Loudness loudness);

  void Stop(RankedChannel& channel);
  // For a sound that has ended by itself.
  void Free(RankedChannel& channel);
  void StopOrigin(const Position* origin);
  void StopAll();

 private:
  std::array<RankedChannel, kMaxRankedChannels> channels_;
  int count_ = 0;
  int search_start_ = 0;
};

// Left to right, by where the source lies in the view that was drawn last.
int S_ViewSeparation(const Position& listener, const Position& source);

// Replaces the song, whose lump stays cached while it is registered.
void S_PlaySongLump(int lump, bool looping);
void S_StopSongLump();

// 0 to 15. At 0 the song is paused until the volume rises again.
void S_SetSongVolume(int volume);

}  // namespace tw
