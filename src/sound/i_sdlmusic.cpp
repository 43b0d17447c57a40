/*
 * Plays songs through SDL_mixer, sharing the mixer when it is already open. Register turns song
 * data into something the mixer can load: a recorded substitute if one is found and loads,
 * otherwise a temporary MIDI file. Play starts the song. For a looping substitute with loop
 * points, Poll must then be called regularly, because it makes the jump back to the loop start by
 * comparing a count of mixed frames with the loop end. The functions share the one music struct,
 * and the audio thread also writes its frame count.
 */
#include "sound/i_sdlmusic.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_file.h"
#include "platform/files.h"
#include "platform/unique_file.h"
#include "sound/midi/mus2mid.h"
#include "sound/music_loops.h"
#include "sound/music_substitutes.h"
#include "sound/timidity_config.h"

namespace tw {

namespace {

// Larger MIDI data is taken for MUS, as it always has been.
constexpr size_t kLargestMidi = 98303;

struct {
  bool ready = false;
  bool opened_audio = false;
  bool paused = false;
  int volume = kMaxVolume;
  Mix_Music* current = nullptr;
  bool looping = false;

  // Of the song registered last.
  bool playing_substitute = false;
  bool file_has_loop = false;
  LoopTags loop;

  uint64_t frames_played = 0;  // Counted on the audio thread; elsewhere under the audio lock.
  std::vector<MusicSubstitution> substitutes;
  std::optional<std::string> kept_midi;  // Our own file, which a music command may still read.
} music;

int MixerRate() {
  int rate = 0;
  Mix_QuerySpec(&rate, nullptr, nullptr);
  return rate;
}

// A frame is 4 bytes, two channels of 16 bits, so a 4096-byte buffer adds 1024. As a post-mix
// effect this counts the whole output, with or without music, so the count gives a song position
// only after SetFramesPlayed has set its base.
void CountFrames(int, void*, int length, void*) { music.frames_played += length / 4; }

void SetFramesPlayed(uint64_t frames) {
  SDL_LockAudio();
  music.frames_played = frames;
  SDL_UnlockAudio();
}

// A paused song is only muted: it runs on, and Poll keeps looping it. The scale maps 127 to the
// mixer's 128, and 64 to 64 * 128 / 127 = 64.
void ApplyVolume() {
  Mix_VolumeMusic(music.paused ? 0 : music.volume * MIX_MAX_VOLUME / kMaxVolume);
}

void DeleteKeptMidi() {
  if (music.kept_midi) platform::RemoveFile(*music.kept_midi);
  music.kept_midi.reset();
}

void DumpSubstituteConfig(const char* path) {
  const std::string text = I_SubstituteConfigTemplate();
  platform::File file = platform::OpenFile(path, "wb");
  if (!file) I_Error("Failed to open %s for writing", path);
  std::fwrite(text.data(), 1, text.size(), file.get());
  // Closed here so that the text is written out before success is reported and the program quits.
  file.reset();
  std::printf("Substitute MIDI config file written to %s.\n", path);
  I_QuitProgram();
}

bool Startup() {
  if (const char* dump = M_ArgValue("-dumpsubstconfig")) DumpSubstituteConfig(dump);

  // A count above zero means that the mixer is open already. Then opened_audio stays false, and
  // Shutdown leaves the closing to whoever opened it.
  if (Mix_QuerySpec(nullptr, nullptr, nullptr)) {
    music.ready = true;
  } else if (SDL_Init(SDL_INIT_AUDIO) < 0) {
    std::fprintf(stderr, "Unable to set up sound.\n");
  } else if (Mix_OpenAudio(sound_settings.snd_samplerate, AUDIO_S16LSB, 2, 1024) < 0) {
    std::fprintf(stderr, "Error initializing SDL_mixer: %s\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    SDL_PauseAudio(0);
    music.opened_audio = music.ready = true;
  }
  // The mixer reads the synthesiser's configuration as it opens.
  I_RemoveTimidityConfig();
  // Checked only after the removal above, so that a failed start leaves no configuration behind
  // either.
  if (!music.ready) return false;

  if (!sound_settings.snd_musiccmd.empty()) Mix_SetMusicCMD(sound_settings.snd_musiccmd.c_str());
  Mix_RegisterEffect(MIX_CHANNEL_POST, CountFrames, nullptr, nullptr);
  // With other devices the list stays empty, and Register has no substitutes to search.
  if (sound_settings.snd_musicdevice == kDeviceGeneralMidi) {
    music.substitutes = I_LoadSubstituteConfigs();
  }
  return true;
}

// The song is halted before its kept file is deleted, and the audio is closed only if Startup
// opened it.
void Shutdown() {
  if (!music.ready) return;
  Mix_HaltMusic();
  music.ready = false;
  music.current = nullptr;
  DeleteKeptMidi();
  if (music.opened_audio) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    music.opened_audio = false;
  }
}

void SetVolume(int volume) {
  music.volume = volume;
  ApplyVolume();
}

void Pause() {
  if (!music.ready) return;
  music.paused = true;
  ApplyVolume();
}

void Resume() {
  if (!music.ready) return;
  music.paused = false;
  ApplyVolume();
}

Mix_Music* LoadSubstitute(const std::string& file) {
  Mix_Music* song = Mix_LoadMUS(file.c_str());
  if (!song) {
    std::fprintf(stderr, "Failed to load substitute music file: %s: %s\n", file.c_str(),
                 SDL_GetError());
    return nullptr;
  }
  // Set only once the load has succeeded, so that when Register falls back to MIDI the song is not
  // taken for a substitute.
  music.playing_substitute = true;
  music.loop = {};
  if (const platform::File tagged = platform::OpenFile(file, "rb")) {
    music.loop = I_ReadLoopTags(*tagged);
  }
  // A rate of 0 counts as no loop, which also keeps Poll from dividing by it. Start and end both
  // at 0 are no loop either, but a start of 0 with an end of 441000 is one.
  music.file_has_loop = music.loop.rate != 0 && !(music.loop.start == 0 && music.loop.end == 0);
  return song;
}

Mix_Music* LoadMidi(Bytes data) {
  const auto fail = [](const char* why) -> Mix_Music* {
    std::fprintf(stderr, "Error loading midi: %s\n", why);
    return nullptr;
  };
  std::vector<uint8_t> midi;
  if (data.size() > 4 && AsText(data).starts_with("MThd") && data.size() <= kLargestMidi) {
    midi.assign(data.begin(), data.end());
  } else {
    MemStream input = MEM_OpenRead(data), output = MEM_OpenWrite();
    if (!MUS_ConvertToMidi(input, output)) {
      return fail("the song could not be converted");
    }
    midi = std::move(output.written);
  }
  const std::optional<std::string> path =
      platform::CreateUniqueFile(M_TempFilePath("vell.mid"), midi);
  if (!path) return fail("the song could not be written to a temporary file");

  Mix_Music* song = Mix_LoadMUS(path->c_str());
  // Reported without returning, because the temporary file must still be removed or kept below.
  if (!song) fail(SDL_GetError());
  if (sound_settings.snd_musiccmd.empty()) {
    platform::RemoveFile(*path);
  } else {
    // The previous song's file goes first, so at most one is kept at a time.
    DeleteKeptMidi();
    music.kept_midi = path;
  }
  return song;
}

SongHandle Register(Bytes data) {
  if (!music.ready) return nullptr;
  music.playing_substitute = false;
  if (const std::optional<std::string> file = I_FindSubstitute(music.substitutes, data)) {
    if (Mix_Music* song = LoadSubstitute(*file)) return song;
  }
  return LoadMidi(data);
}

void Unregister(SongHandle song) {
  if (!song || !music.ready) return;
  if (song == music.current) music.current = nullptr;  // Poll must not restart a freed song.
  Mix_FreeMusic(static_cast<Mix_Music*>(song));
}

void Play(SongHandle song, bool looping) {
  if (!song || !music.ready) return;
  music.looping = looping;
  music.current = static_cast<Mix_Music*>(song);
  int loops = looping ? -1 : 1;
  if (music.playing_substitute && music.file_has_loop) {
    // Poll measures from here, so frames mixed before this song must not count.
    SetFramesPlayed(0);
    loops = 1;  // The module loops it.
  }
  Mix_PlayMusic(music.current, loops);
}

void Stop() {
  if (!music.ready) return;
  Mix_HaltMusic();
  // Makes Poll return early; otherwise it would take the halted song for one that ran out and
  // restart it.
  music.playing_substitute = false;
  music.current = nullptr;
}

bool IsPlaying() { return music.ready && Mix_PlayingMusic(); }

// The count is set to match the new position in the mixer's frames, not the file's. A start of
// 88200 at 44100 Hz is 2 seconds, which is 44100 frames for a mixer at 22050 Hz.
void RestartAtLoopStart() {
  if (music.current) Mix_PlayMusic(music.current, 1);
  Mix_SetMusicPosition(static_cast<double>(music.loop.start) / music.loop.rate);
  SetFramesPlayed(static_cast<uint64_t>(music.loop.start) * MixerRate() / music.loop.rate);
}

void Poll() {
  if (!music.looping || !music.playing_substitute || !music.file_has_loop) return;
  // A negative end means no end point: the song plays to the end of its file, and the check below
  // restarts it.
  if (music.loop.end >= 0) {
    SDL_LockAudio();
    const uint64_t frames = music.frames_played;
    SDL_UnlockAudio();
    const double played = static_cast<double>(frames) / MixerRate();
    if (played >= static_cast<double>(music.loop.end) / music.loop.rate) RestartAtLoopStart();
  }
  if (!Mix_PlayingMusic()) RestartAtLoopStart();
}

constexpr int kDevices[] = {kDeviceSampled,     kDeviceGus,         kDeviceWavetable,
                            kDeviceSynthModule, kDeviceGeneralMidi, kDeviceSbWavetable};

}  // namespace

const MusicModule sdl_music_module = {
    .devices = kDevices,
    .startup = Startup,
    .shutdown = Shutdown,
    .set_volume = SetVolume,
    .pause = Pause,
    .resume = Resume,
    .register_song = Register,
    .unregister = Unregister,
    .play = Play,
    .stop = Stop,
    .is_playing = IsPlaying,
    .poll = Poll,
};

}  // namespace tw
