/*
 * Keeps a small table of sound channels and one song lump, and works out who hears a sound and
 * from which side. A channel counts as free while its origin is null, and the searches, Stop and
 * Free all rest on that.
 */
#include "shell/s_ranked.h"

#include <algorithm>
#include <utility>

#include "engine/wad/w_wad.h"
#include "render/r_view.h"

namespace tw {
namespace {

struct {
  int lump = -1;
  SongHandle handle = nullptr;
  bool muted = false;
} song;

}  // namespace

const Position& SoundListener::position() const {
  if (const Actor* hearing = body()) return *hearing;
  return nobody_;
}

SoundOrigin SoundListener::OrListener(SoundOrigin origin) const {
  if (origin.position) return origin;
  if (const Actor* hearing = body()) return hearing;
  return nobody_;
}

bool SoundListener::IsPlayer(SoundOrigin origin) const {
  return origin.actor && world_.is_player && world_.is_player(*origin.actor);
}

void RankedChannels::SetCount(int count) {
  // Comes before the new count, since all() would no longer reach the channels beyond a smaller
  // one.
  StopAll();
  count_ = std::clamp(count, 0, kMaxRankedChannels);
}

RankedChannel* RankedChannels::Find(const Position* origin) {
  for (RankedChannel& channel : all()) {
    if (channel.origin == origin) return &channel;
  }
  return nullptr;
}

RankedChannel* RankedChannels::FindWeaker(int priority) {
  // Each search begins one channel further on, so that the same one is not always taken: with 8
  // channels a start of 7 wraps to 0. With no channels the loop does not run and the result is
  // null.
  if (++search_start_ >= count_) search_start_ = 0;
  for (int i = 0; i < count_; ++i) {
    RankedChannel& channel = channels_[(search_start_ + i) % count_];
    if (channel.priority <= priority) return &channel;
  }
  return nullptr;
}

void RankedChannels::Start(RankedChannel& channel, SoundOrigin origin, SoundEffectInfo& sound,
                           int volume, int priority, Loudness loudness) {
  // The channel may hold the last reference to the origin.
  const Ref<Actor> actor = const_cast<Actor*>(origin.actor);
  Stop(channel);
  if (sound.lumpnum == 0) sound.lumpnum = I_SfxLumpNumber(sound);
  const int number = static_cast<int>(&channel - channels_.data());
  const int handle = I_SfxStart(sound, number, loudness.volume, loudness.separation);
  if (handle < 0) return;
  // A negative count is taken as 0, so the first channel to play the sound makes it 1. Free takes
  // it down again.
  sound.usefulness = std::max(sound.usefulness, 0) + 1;
  channel = {.origin = origin.position,
             .actor = actor,
             .sound = &sound,
             .handle = handle,
             .volume = volume,
             .priority = priority};
}

void RankedChannels::Stop(RankedChannel& channel) {
  if (!channel.in_use()) return;
  I_SfxStop(channel.handle);
  Free(channel);
}

void RankedChannels::Free(RankedChannel& channel) {
  if (!channel.in_use()) return;
  if (channel.sound->usefulness > 0) --channel.sound->usefulness;
  channel = {};
}

void RankedChannels::StopOrigin(const Position* origin) {
  for (RankedChannel& channel : all()) {
    if (channel.origin == origin) Stop(channel);
  }
}

void RankedChannels::StopAll() {
  for (RankedChannel& channel : all()) Stop(channel);
}

int S_ViewSeparation(const Position& listener, const Position& source) {
  if (&source == &listener) return kCentreSeparation;
  // The top byte of the bearing, relative to the view, decides. Dead ahead is 0, giving -128 and
  // so 128; 45 degrees to the left is 32, giving -64 and so 64; 45 degrees to the right is 224,
  // giving 320 and so 192.
  const Angle bearing = R_AngleFromPoint(listener.x, listener.y, source.x, source.y) - eye.angle;
  const int separation = static_cast<int>(bearing >> 24) * 2 - 128;
  if (separation < 64) return -separation;
  return separation > 192 ? 512 - separation : separation;
}

void S_PlaySongLump(int lump, bool looping) {
  S_StopSongLump();
  song.lump = lump;
  song.handle = I_MusicRegister(W_CacheLumpNum(lump, ZT_MUSIC));
  I_MusicPlay(song.handle, looping);
}

void S_StopSongLump() {
  if (song.lump < 0) return;
  I_MusicStop();
  I_MusicUnregister(song.handle);
  // The lump goes last, after the handle made from it, and -1 marks that no song is held.
  W_ReleaseLumpNum(std::exchange(song.lump, -1));
}

void S_SetSongVolume(int volume) {
  I_MusicSetVolume(volume * 8);
  if (volume == 0) {
    I_MusicPause();
  } else if (song.muted) {
    I_MusicResume();
  }
  // Only a rise from 0 resumes the song: going from 0 to 5 does, going from 5 to 9 does not.
  song.muted = volume == 0;
}

}  // namespace tw
