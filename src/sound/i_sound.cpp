/*
 * Passes the game's sound and music calls to one effects module and one music module, which are
 * picked once at start-up by the configured devices. Both pointers stay null when sound is
 * switched off or no module starts, and each call checks its pointer first. Volumes and
 * separations are clamped here, so the modules can count on their ranges.
 */
#include "sound/i_sound.h"

#include <algorithm>
#include <utility>

#include "engine/system/m_argv.h"
#include "engine/video/video_settings.h"
#include "sound/sound_module.h"

namespace tw {
namespace {

// Only poll and precache may be null in a module; its other functions are called unchecked.
struct {
  const SoundModule* effects = nullptr;
  const MusicModule* music = nullptr;
} current;

// Tries the modules in list order, so earlier ones are preferred. One that serves the device but
// fails to start is passed over for the next. The extra arguments go to startup: the prefix flag
// for effects, nothing for music.
template <typename Module, typename... Arguments>
const Module* StartFirst(std::span<const Module* const> modules, int device,
                         Arguments... arguments) {
  for (const Module* module : modules) {
    const bool serves_device = std::ranges::count(module->devices, device) > 0;
    if (serves_device && module->startup(arguments...)) return module;
  }
  return nullptr;
}

int ClampVolume(int volume) { return std::clamp(volume, 0, kMaxVolume); }
int ClampSeparation(int separation) { return std::clamp(separation, 0, kMaxSeparation); }

}  // namespace

void I_StartSoundBackEnds(const SoundBackEnds& back_ends, bool use_prefix) {
  if (M_HasArg("-nosound") || screensaver_mode) return;
  const bool want_music = !M_HasArg("-nomusic");
  const int music_device = sound_settings.snd_musicdevice;

  // The file must be written before either module starts, because the mixer reads it on opening
  // and the effects may be the first to open it.
  const bool uses_timidity = music_device == kDeviceGus || music_device == kDeviceGeneralMidi;
  if (want_music && uses_timidity && back_ends.write_timidity_config) {
    back_ends.write_timidity_config();
  }
  // Effects start before music, so when both use SDL_mixer, the music finds the mixer open and
  // shares it. With -nosfx the music opens it itself.
  if (!M_HasArg("-nosfx")) {
    current.effects = StartFirst(back_ends.effects, sound_settings.snd_sfxdevice, use_prefix);
  }
  if (want_music) current.music = StartFirst(back_ends.music, music_device);
}

// Each is forgotten before it is stopped, because an exit handler may run twice.
void I_ShutdownSoundAndMusic() {
  // The exchange returns the old pointer and leaves null, so a second run finds nothing to stop.
  if (const SoundModule* effects = std::exchange(current.effects, nullptr)) effects->shutdown();
  if (const MusicModule* music = std::exchange(current.music, nullptr)) music->shutdown();
}

void I_UpdateSoundAndMusic() {
  if (current.effects) current.effects->update();
  if (current.music && current.music->poll) current.music->poll();
}

int I_SfxLumpNumber(const SoundEffectInfo& sound) {
  // Without effects every sound gets lump 0, and no lump is looked up.
  return current.effects ? current.effects->lump_number(sound) : 0;
}

void I_SfxPrecache(std::span<SoundEffectInfo> sounds) {
  if (current.effects && current.effects->precache) current.effects->precache(sounds);
}

int I_SfxStart(SoundEffectInfo& sound, int channel, int volume, int separation) {
  if (!current.effects) return 0;  // Not -1: the game frees the channel at its next update.
  return current.effects->start(sound, channel, ClampVolume(volume), ClampSeparation(separation));
}

void I_SfxUpdateChannel(int handle, int volume, int separation) {
  if (!current.effects) return;
  current.effects->update_params(handle, ClampVolume(volume), ClampSeparation(separation));
}

void I_SfxStop(int handle) {
  if (current.effects) current.effects->stop(handle);
}

// False without effects, so a channel that I_SfxStart answered with 0 counts as finished at once.
bool I_SfxIsPlaying(int handle) { return current.effects && current.effects->is_playing(handle); }

void I_MusicSetVolume(int volume) {
  if (current.music) current.music->set_volume(ClampVolume(volume));
}

void I_MusicPause() {
  if (current.music) current.music->pause();
}

void I_MusicResume() {
  if (current.music) current.music->resume();
}

SongHandle I_MusicRegister(Bytes data) {
  return current.music ? current.music->register_song(data) : nullptr;
}

void I_MusicUnregister(SongHandle song) {
  if (current.music) current.music->unregister(song);
}

void I_MusicPlay(SongHandle song, bool looping) {
  if (current.music) current.music->play(song, looping);
}

void I_MusicStop() {
  if (current.music) current.music->stop();
}

bool I_MusicPlaying() { return current.music && current.music->is_playing(); }

}  // namespace tw
