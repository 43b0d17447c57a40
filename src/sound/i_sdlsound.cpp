/*
 * Plays sound effects on sixteen SDL_mixer channels. Start converts a sound to the mixer's format
 * unless it is cached already, locks its cache entry and plays it. The entry stays locked while
 * channel_sounds names the sound, and ReleaseChannel undoes both together. A sound that ends by
 * itself is noticed only by Update, which must therefore run regularly to let the cache have its
 * memory back. Startup sets mixer_open last, and the playing functions refuse to work without it.
 */
#include "sound/i_sdlsound.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/wad/w_wad.h"
#include "sound/sfx_cache.h"
#include "sound/sfx_convert.h"

namespace tw {
namespace {

constexpr int kChannels = 16;
// SDL counts a buffer's frames in 16 bits.
constexpr int64_t kLargestBuffer = 32768;

struct {
  bool mixer_open = false;
  bool lump_prefix = false;
  MixerSpec mixer;
  bool use_libsamplerate = false;
  bool mixer_is_old = false;
  std::array<SoundEffectInfo*, kChannels> channel_sounds = {};
} sfx;

// The cast turns a negative handle such as -1 into a huge number, so one comparison rejects both
// ends.
bool IsChannel(int handle) { return static_cast<unsigned>(handle) < kChannels; }

SoundCacheEntry* EntryOf(const SoundEffectInfo& sound) {
  return static_cast<SoundCacheEntry*>(sound.driver_data);
}

// The largest power of two that is not above the frames of one slice of time.
int MixerBufferFrames() {
  // Worked out in 64 bits so that the product cannot overflow. At 44100 Hz and 28 ms the slice is
  // 1234 frames, which gives a buffer of 1024; a slice below 2 frames gives 1.
  const int64_t slice =
      int64_t{sound_settings.snd_samplerate} * sound_settings.snd_maxslicetime_ms / 1000;
  int64_t frames = 1;
  while (frames * 2 <= std::min(slice, kLargestBuffer)) frames *= 2;
  return static_cast<int>(frames);
}

void ReleaseChannel(int channel) {
  // The slot is emptied as it is read, so a second call for the same channel cannot unlock the
  // sound twice.
  SoundEffectInfo* const sound = std::exchange(sfx.channel_sounds[channel], nullptr);
  if (sound && EntryOf(*sound)) I_SDL_UnlockSound(*EntryOf(*sound));
}

// Separation 0 is fully left and 254 fully right. At volume 64 and separation 128, left is 126 *
// 64 / 127 = 63 and right is 128 * 64 / 127 = 64. The clamp keeps both within the byte that the
// mixer takes.
void SetPanning(int channel, int volume, int separation) {
  const int left = std::clamp((kMaxSeparation - separation) * volume / kMaxVolume, 0, 255);
  const int right = std::clamp(separation * volume / kMaxVolume, 0, 255);
  // On an old mixer the channel's earlier effects are removed first, so that repeated panning does
  // not pile them up.
  if (sfx.mixer_is_old) Mix_UnregisterAllEffects(channel);
  Mix_SetPanning(channel, static_cast<uint8_t>(left), static_cast<uint8_t>(right));
}

// A linked sound uses the lump of its link, and the name may have been replaced by a patch. With
// the prefix, "pistol" becomes "dspistol"; longer results are cut to the length of a lump name.
std::string SoundLumpName(const SoundEffectInfo& sound) {
  const SoundEffectInfo& played = sound.link ? *sound.link : sound;
  const std::string_view name = DEH_LookupString(std::string_view(played.name));
  std::string lump = sfx.lump_prefix ? "ds" + std::string(name) : std::string(name);
  return lump.substr(0, kLumpNameLength);
}

// Start relies on success meaning that driver_data holds the entry. A linked sound is cached under
// its own row, not under that of its link.
bool CacheSound(SoundEffectInfo& sound) {
  const Bytes lump = W_CacheLumpNum(sound.lumpnum, ZT_STATIC);
  const std::optional<SoundSamples> samples = I_SDL_ParseSoundLump(lump);
  // The converters call this for space once they know how many bytes they need; null tells them
  // that the cache has none.
  const auto room = [&](uint32_t bytes) -> uint8_t* {
    SoundCacheEntry* entry = I_SDL_AllocateCacheEntry(sound, bytes, sound_settings.snd_cachesize);
    return entry ? entry->samples() : nullptr;
  };
  bool converted = false;
  if (samples && sfx.use_libsamplerate) {
    const ResamplerSettings settings{.quality = sound_settings.use_libsamplerate,
                                     .scale = sound_settings.libsamplerate_scale};
    converted = I_SDL_ConvertLibsamplerate(*samples, sfx.mixer.rate, settings, sound.name, room);
  } else if (samples) {
    converted = I_SDL_ConvertOwn(*samples, sfx.mixer, room);
  }
  // Released whether or not the conversion worked, but only after the samples have been used.
  W_ReleaseLumpNum(sound.lumpnum);
  return converted;
}

bool Startup(bool use_prefix) {
  sfx.lump_prefix = use_prefix;
  sfx.channel_sounds = {};
  if (SDL_Init(SDL_INIT_AUDIO) < 0) {
    std::fprintf(stderr, "Unable to set up sound.\n");
    return false;
  }
  if (Mix_OpenAudio(sound_settings.snd_samplerate, AUDIO_S16LSB, 2, MixerBufferFrames()) < 0) {
    std::fprintf(stderr, "Error initialising SDL_mixer: %s\n", SDL_GetError());
    return false;
  }
  // The device may not give what was asked for, so the conversions go by what the mixer reports.
  Mix_QuerySpec(&sfx.mixer.rate, &sfx.mixer.format, &sfx.mixer.channels);
  // The converters write 16-bit stereo frames in the machine's order.
  if (sfx.mixer.format != AUDIO_S16SYS || sfx.mixer.channels != 2) {
    std::fprintf(stderr, "I_SDL_InitSound: the mixer gives no 16-bit stereo.\n");
    Mix_CloseAudio();
    return false;
  }

  sfx.use_libsamplerate = false;
  if (const int quality = sound_settings.use_libsamplerate; quality != 0) {
    if (quality < 1 || quality > 5) {
      I_Error("I_SDL_InitSound: Invalid value for use_libsamplerate: %i", quality);
    }
    sfx.use_libsamplerate = true;
  }

  const SDL_version* version = Mix_Linked_Version();
  // Version 1.2.8 becomes 1208 and still counts as old; 1.2.12 becomes 1212 and does not.
  sfx.mixer_is_old = version->major * 1000 + version->minor * 100 + version->patch <= 1208;
  if (sfx.mixer_is_old) {
    std::fprintf(stderr,
                 "\nATTENTION: You are using an old version of SDL_mixer!\n"
                 "           This version has a bug that may cause your sound to stutter.\n"
                 "           Please upgrade to a newer version!\n\n");
  }
  Mix_AllocateChannels(kChannels);
  SDL_PauseAudio(0);
  sfx.mixer_open = true;
  return true;
}

void Shutdown() {
  if (!sfx.mixer_open) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sfx.mixer_open = false;
}

int LumpNumber(const SoundEffectInfo& sound) { return W_GetNumForName(SoundLumpName(sound)); }

void Update() {
  // Under the mixer's lock, a channel seen idle has also finished reading its samples.
  if (sfx.mixer_open) SDL_LockAudio();
  for (int channel = 0; channel < kChannels; ++channel) {
    // With the mixer closed nothing can be reading samples, so all channels still held are
    // released.
    if (sfx.channel_sounds[channel] && (!sfx.mixer_open || !Mix_Playing(channel))) {
      ReleaseChannel(channel);
    }
  }
  if (sfx.mixer_open) SDL_UnlockAudio();
}

void UpdateParams(int handle, int volume, int separation) {
  if (sfx.mixer_open && IsChannel(handle)) SetPanning(handle, volume, separation);
}

int Start(SoundEffectInfo& sound, int channel, int volume, int separation) {
  if (!sfx.mixer_open || !IsChannel(channel)) return -1;
  // The mixer may still be reading the old sound, which the cache could free once it is unlocked.
  Mix_HaltChannel(channel);
  ReleaseChannel(channel);
  // On failure the channel stays silent and empty, since its old sound has already been stopped
  // and released.
  if (!EntryOf(sound) && !CacheSound(sound)) return -1;
  SoundCacheEntry& entry = *EntryOf(sound);
  I_SDL_LockSound(entry);
  // The first buffer mixed is panned already.
  SDL_LockAudio();
  // Plays once, as 0 is the number of repeats, and -1 sets no time limit.
  Mix_PlayChannelTimed(channel, &entry.chunk, 0, -1);
  sfx.channel_sounds[channel] = &sound;
  SetPanning(channel, volume, separation);
  SDL_UnlockAudio();
  return channel;
}

void Stop(int handle) {
  if (!sfx.mixer_open || !IsChannel(handle)) return;
  Mix_HaltChannel(handle);
  ReleaseChannel(handle);
}

bool IsPlaying(int handle) { return sfx.mixer_open && IsChannel(handle) && Mix_Playing(handle); }

// Failures are ignored here: a sound left without an entry is tried again by Start.
void Precache(std::span<SoundEffectInfo> sounds) {
  if (!sfx.use_libsamplerate || tw_precache_sounds != 0) return;
  std::printf("I_SDL_PrecacheSounds: Precaching all sound effects..");
  for (size_t i = 0; i < sounds.size(); ++i) {
    if (i % 6 == 0) {
      std::printf(".");
      std::fflush(stdout);
    }
    SoundEffectInfo& sound = sounds[i];
    // A missing lump gives a negative number, and the sound is skipped.
    sound.lumpnum = W_FindNumForName(SoundLumpName(sound));
    if (sound.lumpnum >= 0 && !EntryOf(sound)) CacheSound(sound);
  }
  std::printf("\n");
}

constexpr int kDevices[] = {kDeviceSb,        kDeviceSampled,     kDeviceGus,
                            kDeviceWavetable, kDeviceSynthModule, kDeviceSbWavetable};

}  // namespace

const SoundModule sdl_sound_module = {
    .devices = kDevices,
    .startup = Startup,
    .shutdown = Shutdown,
    .lump_number = LumpNumber,
    .update = Update,
    .update_params = UpdateParams,
    .start = Start,
    .stop = Stop,
    .is_playing = IsPlaying,
    .precache = Precache,
};

}  // namespace tw
