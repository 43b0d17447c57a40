/*
 * Plays the game's sounds on a limited set of channels, and its music. S_PlaySound turns the
 * distance to the listener into a priority and a volume, makes room under the sound's own limit,
 * picks a channel and starts the sound there. S_UpdateChannels then follows the origins and frees
 * channels whose sound has ended. The channels live in mixer, while sound_table keeps usefulness
 * counts that rise and fall with them. S_Init has to build the volume curve before sounds are
 * played by distance, since until then every entry is zero.
 */
#include "morvant/game/s_sound.h"

#include <algorithm>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "render/r_view.h"
#include "shell/s_ranked.h"
#include "sound/opl_driver_mode.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_thinker.h"

namespace tw::morvant {
namespace {

// Rows are placed by sound number, so their order in kSounds does not matter. A link only takes
// the address of an entry in sound_table, which is still being built here. The name is copied
// last, as the assignment before it would clear it.
std::array<SoundEffectInfo, kNumSounds> MakeSoundTable() {
  std::array<SoundEffectInfo, kNumSounds> table;
  for (const SoundRow& row : kSounds) {
    SoundEffectInfo& sound = table[Number(row.sound)];
    sound = {.priority = row.priority,
             .link = row.link == Sound::None ? nullptr : &sound_table[Number(row.link)],
             .usefulness = -1,
             .channel_count = row.channel_count};
    M_CopyString(sound.name, row.name);
  }
  return table;
}

struct Channel {
  const Position* origin = nullptr;  // Null for a free channel.
  Ref<Actor> actor;                  // The origin, when that is a thing, kept readable.
  bool playing = false;              // Whether `handle` names a sound of the back end.
  int handle = 0;
  int sound = 0;
  int pitch = 0;
  int priority = 0;  // The larger, the more important.
};

struct {
  SoundListener listener;
  std::array<Channel, kMaxSoundChannels> channels;
  std::array<uint8_t, kHearingDistance> volume_curve{};
  int ambient_channel = -1;
  int search_start = 0;
  int current_song = -1;
} mixer;

bool IsAmbient(int sound) { return sound >= Number(kFirstAmbientSound); }

std::span<Channel> Channels() {
  return std::span(mixer.channels).first(std::clamp(snd_channels, 0, kMaxSoundChannels));
}

int IndexOf(const Channel& channel) { return static_cast<int>(&channel - mixer.channels.data()); }

SoundEffectInfo& InfoFor(int sound) {
  if (sound < 0 || sound >= kNumSounds) I_Error("Bad sfx #: %d", sound);
  return sound_table[sound];
}

void LoseOneUse(int sound) {
  if (sound_table[sound].usefulness > 0) --sound_table[sound].usefulness;
}

// Minus one marks a sound never started. The first start makes it 1 and the next 2, and LoseOneUse
// stops at 0, so the mark does not come back.
void GainOneUse(SoundEffectInfo& sound) {
  sound.usefulness = sound.usefulness == -1 ? 1 : sound.usefulness + 1;
}

// Whole units, as the volume curve counts them.
int Distance(const Position& listener, const Position& source) {
  return S_Distance(listener, source) >> kFracBits;
}

// Stops what the channel plays to give it to another sound.
void Silence(Channel& channel) {
  // The channel's fields stay as they are, so the caller has to clear or refill them.
  if (!channel.playing) return;
  if (I_SfxIsPlaying(channel.handle)) I_SfxStop(channel.handle);
  LoseOneUse(channel.sound);
}

// Whether another copy may play, stopping the least important one when the sound's limit is met.
bool S_MakeRoomForSound(int sound, int priority) {
  const int limit = sound_table[sound].channel_count;
  if (limit == -1) return true;
  int count = 0;
  Channel* weakest = nullptr;
  for (Channel& channel : Channels()) {
    if (channel.sound != sound || !channel.origin) continue;
    ++count;
    // Lowering priority as the loop goes leaves the least important copy as weakest, the later one
    // on a tie. At a limit of two, with copies at 40 and 30, a new sound at 50 stops the 30, while
    // one at 20 finds none and is refused.
    if (channel.priority <= priority) {
      weakest = &channel;
      priority = channel.priority;
    }
  }
  if (count < limit) return true;
  if (!weakest) return false;
  Silence(*weakest);
  weakest->origin = nullptr;
  weakest->actor = nullptr;
  return true;
}

Channel* FindFree() {
  for (Channel& channel : Channels()) {
    if (!channel.origin) return &channel;
  }
  return nullptr;
}

// Searched for from a start that moves on at each search.
Channel* TakeWeaker(int priority) {
  const std::span<Channel> channels = Channels();
  if (channels.empty()) return nullptr;
  // Starting one further each time spreads the losses, as the first channel not above the given
  // priority is taken, even if a weaker one follows.
  if (++mixer.search_start >= std::ssize(channels)) mixer.search_start = 0;
  for (size_t i = 0; i < channels.size(); ++i) {
    Channel& channel = channels[(mixer.search_start + i) % channels.size()];
    if (channel.priority > priority) continue;
    Silence(channel);
    if (IndexOf(channel) == mixer.ambient_channel) mixer.ambient_channel = -1;
    return &channel;
  }
  return nullptr;
}

Channel* ChooseChannel(SoundOrigin origin, int sound, int priority) {
  // An origin other than the player has its old sound replaced by the new one; the player's own
  // sounds may overlap.
  if (!mixer.listener.IsPlayer(origin)) {
    for (Channel& channel : Channels()) {
      if (channel.origin != origin.position) continue;
      S_StopOriginSound(origin.position);
      return &channel;
    }
  }
  if (IsAmbient(sound)) {
    if (mixer.ambient_channel != -1 &&
        sound_table[sound].priority <=
            sound_table[mixer.channels[mixer.ambient_channel].sound].priority) {
      return nullptr;
    }
    mixer.ambient_channel = -1;
  }
  if (Channel* free = FindFree()) return free;
  return TakeWeaker(priority);
}

// The play stream is left alone: these draws differ from one machine to another.
int DrawPitch(int spread_mask) {
  const int r1 = M_OtherRandom();
  const int r2 = M_OtherRandom();
  // A mask of 7 gives 120 to 134, and a mask of 3 gives 124 to 130.
  return (127 + (r1 & spread_mask) - (r2 & spread_mask)) & 255;
}

void Start(Channel& channel, SoundOrigin origin, int sound, int volume, int separation,
           int priority, int pitch) {
  SoundEffectInfo& info = sound_table[sound];
  if (info.lumpnum == 0) info.lumpnum = I_SfxLumpNumber(info);
  channel = {.origin = origin.position,
             .actor = const_cast<Actor*>(origin.actor),
             .playing = true,
             .handle = I_SfxStart(info, IndexOf(channel), volume, separation),
             .sound = sound,
             .pitch = pitch,
             .priority = priority};
  GainOneUse(info);
}

}  // namespace

std::array<SoundEffectInfo, kNumSounds> sound_table = MakeSoundTable();

void S_SetSoundWorld(SoundWorld world) { mixer.listener.SetWorld(world); }

void S_Init() {
  I_OPL_SetDriverMode(OplDriverMode::Early);
  snd_channels = std::min(snd_channels, kMaxSoundChannels);
  I_MusicSetVolume(music_volume * 8);
  S_BuildVolumeCurve(true);
  I_AddExitHandler(S_ShutdownSound, true);
  I_SfxPrecache(sound_table);
}

void S_ShutdownSound() {
  S_StopSongLump();
  I_ShutdownSoundAndMusic();
}

void S_BuildVolumeCurve(bool full) {
  const Bytes curve = W_CacheLumpByName("SNDCURVE", ZT_CACHE);
  if (curve.size() < kHearingDistance) {
    I_Error("S_BuildVolumeCurve: lump SNDCURVE is shorter than %d bytes", kHearingDistance);
  }
  // Unless full is set, only the entry for distance zero is rebuilt and the others keep their old
  // values. With a setting of 10, a curve byte of 127 gives 10160 >> 7, or 79.
  const int entries = full ? kHearingDistance : 1;
  for (int d = 0; d < entries; ++d) {
    mixer.volume_curve[d] = static_cast<uint8_t>((sfx_volume * 8 * curve[d]) >> 7);
  }
}

void S_PlaySound(SoundOrigin origin, Sound sound) {
  const Position& listener = mixer.listener.position();
  const int number = Number(sound);
  if (number == 0 || sfx_volume == 0) return;
  SoundEffectInfo& info = InfoFor(number);
  origin = mixer.listener.OrListener(origin);
  const int distance = Distance(listener, *origin.position);
  // This also keeps the index into volume_curve within its bounds.
  if (distance >= kHearingDistance) return;
  // Nearer sounds win: a table priority of 32 counts as 320 at the listener and as 256 at a
  // distance of 320 units.
  const int priority = info.priority * (10 - distance / 160);
  if (!S_MakeRoomForSound(number, priority)) return;
  Channel* channel = ChooseChannel(origin, number, priority);
  if (!channel) return;
  const int volume = mixer.volume_curve[distance];
  const int separation = S_ViewSeparation(listener, *origin.position);
  Start(*channel, origin, number, volume, separation, priority, DrawPitch(7));
  if (IsAmbient(number)) mixer.ambient_channel = IndexOf(*channel);
}

void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int volume) {
  const int number = Number(sound);
  if (number == 0 || sfx_volume == 0) return;
  InfoFor(number);
  origin = mixer.listener.OrListener(origin);
  if (volume == 0) return;
  // No playing sound is displaced here: without a free channel, this one is dropped. With a volume
  // of 127 and a setting of 10, the scaled volume is 11176 >> 7, or 87.
  Channel* channel = FindFree();
  if (!channel) return;
  const int scaled = (volume * (sfx_volume + 1) * 8) >> 7;
  Start(*channel, origin, number, scaled, kCentreSeparation, 1, DrawPitch(3));
}

void S_StopOriginSound(const Position* origin) {
  // The loop goes on after a match, since the player can hold several channels at once. A null
  // origin matches none.
  for (Channel& channel : Channels()) {
    if (!channel.origin || channel.origin != origin) continue;
    if (channel.playing) I_SfxStop(channel.handle);
    LoseOneUse(channel.sound);
    channel.playing = false;
    channel.handle = 0;
    channel.origin = nullptr;
    channel.actor = nullptr;
    if (IndexOf(channel) == mixer.ambient_channel) mixer.ambient_channel = -1;
  }
}

void S_UpdateChannels() {
  I_UpdateSoundAndMusic();
  const Position& listener = mixer.listener.position();
  if (sfx_volume == 0) return;
  for (Channel& channel : Channels()) {
    if (!channel.playing || sound_table[channel.sound].usefulness == -1) continue;
    if (!I_SfxIsPlaying(channel.handle)) {
      LoseOneUse(channel.sound);
      channel = {};
      // Clearing the channel leaves it in its place in the array, so its index can still be taken.
      if (IndexOf(channel) == mixer.ambient_channel) mixer.ambient_channel = -1;
      continue;
    }
    if (!channel.origin || channel.sound == 0 || channel.origin == &listener) continue;
    const int distance = Distance(listener, *channel.origin);
    if (distance >= kHearingDistance) {
      S_StopOriginSound(channel.origin);
      continue;
    }
    I_SfxUpdateChannel(channel.handle, mixer.volume_curve[distance],
                       S_ViewSeparation(listener, *channel.origin));
    // The steps here are 256 units, against 160 in S_PlaySound: at 512 units the factor is 8 here
    // and 7 there.
    channel.priority = sound_table[channel.sound].priority * (10 - (distance >> 8));
  }
}

void S_StartLevelMusic() {
  // Songs run nine to an episode, counted from zero: episode 2, map 3 is song 11.
  S_PlaySong((game.episode - 1) * 9 + game.map - 1, true);
  for (Channel& channel : mixer.channels) {
    if (channel.playing && channel.origin) S_StopOriginSound(channel.origin);
  }
  // Channels hold pointers to origins in the level left behind, so none may stay set.
  mixer.channels = {};
  mixer.ambient_channel = -1;
}

void S_PlaySong(int song, bool looping) {
  if (song == mixer.current_song) return;
  S_StopSongLump();
  // Set before the range check, so a number out of range stops the music and leaves no song
  // current.
  mixer.current_song = -1;
  if (song < 0 || song >= kNumSongs) return;
  S_PlaySongLump(W_GetNumForName(kSongLumps[song]), looping);
  mixer.current_song = song;
}

void S_SetMusicVolume() { S_SetSongVolume(music_volume); }

void S_PauseMusic() { I_MusicPause(); }
void S_ResumeMusic() { I_MusicResume(); }

void S_FillSoundDebugInfo(SoundDebugInfo& info) {
  info.channel_count = snd_channels;
  info.music_volume = music_volume;
  info.sfx_volume = sfx_volume;
  // Distances are measured from the eye, which need not be the listener that the mixer uses. The
  // loop relies on info.channels having no more entries than mixer.channels.
  const Position view{.x = eye.x, .y = eye.y};
  for (size_t i = 0; i < info.channels.size(); ++i) {
    const Channel& channel = mixer.channels[i];
    info.channels[i] = {.sound = channel.sound,
                        .priority = static_cast<int16_t>(channel.priority),
                        .name = sound_table[channel.sound].name,
                        .origin = channel.origin,
                        .actor = channel.actor.get(),
                        .distance = channel.origin ? Distance(view, *channel.origin) : 0};
  }
}

}  // namespace tw::morvant
