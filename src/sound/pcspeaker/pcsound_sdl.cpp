// The speaker's square wave, added to what SDL_mixer has mixed.
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "sound/pcspeaker/pcsound.h"
#include "sound/pcspeaker/pcsound_internal.h"

namespace tw {
namespace {

// Once the hook is set, Render and NextTone work on these fields on the audio thread. The phase
// counts frames at the current frequency.
struct {
  bool opened_audio = false;
  int mixing_freq = 0;
  int frequency = 0;
  int64_t frames_left = 0;
  int64_t phase = 0;
  PcSoundCallback callback = nullptr;
} sdl_speaker;

// Stops at 32768, and gives 1 for a limit below 2.
int LargestPowerOfTwoUpTo(int64_t limit) {
  int value = 1;
  while (value * int64_t{2} <= limit && value < (1 << 15)) value *= 2;
  return value;
}

void NextTone() {
  int duration = 0, frequency = 0;
  sdl_speaker.callback(&duration, &frequency);
  if (frequency != 0) {
    // Keeps phase × frequency the same, so the wave carries on from where it was instead of
    // jumping. Frame 100 at 400 Hz becomes frame 50 at 800 Hz. After silence the old frequency is
    // 0, so the phase becomes 0 and the tone starts at the head of a wave.
    sdl_speaker.phase = sdl_speaker.phase * sdl_speaker.frequency / frequency;
  }
  // At a rate too low to hold a frame of the tone it still gets one, so rendering moves on.
  sdl_speaker.frames_left =
      std::max<int64_t>(int64_t{duration} * sdl_speaker.mixing_freq / 1000, 1);
  sdl_speaker.frequency = frequency;
}

// On SDL's audio thread. The sum wraps, as the speaker's level is only ever added.
void Render(void*, uint8_t* stream, int length) {
  auto* samples = reinterpret_cast<uint16_t*>(stream);
  for (int frame = 0; frame < length / 4; ++frame) {
    while (sdl_speaker.frames_left <= 0) NextTone();
    int value = 0;
    if (sdl_speaker.frequency != 0) {
      // Counts the half waves passed; even ones are high and odd ones low. For 441 Hz at 44100 Hz,
      // phases 0 to 49 give 0 and phases 50 to 99 give 1.
      const int64_t half_periods =
          sdl_speaker.phase * sdl_speaker.frequency * 2 / sdl_speaker.mixing_freq;
      value = half_periods % 2 == 0 ? kPcSoundLevel : -kPcSoundLevel;
      ++sdl_speaker.phase;
    }
    --sdl_speaker.frames_left;
    samples[2 * frame] = static_cast<uint16_t>(samples[2 * frame] + value);
    samples[2 * frame + 1] = static_cast<uint16_t>(samples[2 * frame + 1] + value);
  }
}

bool Startup(PcSoundCallback callback) {
  // Tells Shutdown whether the mixer is this driver's to close. A mixer found open keeps its own
  // rate, and PCSound_SampleRate is not consulted.
  sdl_speaker.opened_audio = false;
  if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) {
    if (SDL_Init(SDL_INIT_AUDIO) < 0) {
      std::fprintf(stderr, "Unable to set up sound.\n");
      return false;
    }
    const int rate = PCSound_SampleRate();
    if (Mix_OpenAudio(rate, AUDIO_S16LSB, 2, LargestPowerOfTwoUpTo(int64_t{rate} * 70 / 1000)) <
        0) {
      std::fprintf(stderr, "Error initializing SDL_mixer: %s\n", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudio(0);
    sdl_speaker.opened_audio = true;
  }
  uint16_t format = 0;
  int channels = 0;
  Mix_QuerySpec(&sdl_speaker.mixing_freq, &format, &channels);
  if (format != AUDIO_S16LSB || channels != 2) {
    std::fprintf(stderr, "PCSound_SDL only supports native signed 16-bit LSB, stereo format!\n");
    if (sdl_speaker.opened_audio) {
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      sdl_speaker.opened_audio = false;
    }
    return false;
  }
  SDL_LockAudio();
  sdl_speaker.frequency = 0;
  // With no frames left, the first Render asks the callback for a tone at once.
  sdl_speaker.frames_left = 0;
  sdl_speaker.callback = callback;
  SDL_UnlockAudio();
  // Hooked only after the callback and the rate are in place, since Render uses both straight
  // away.
  Mix_SetPostMix(Render, nullptr);
  return true;
}

void Shutdown() {
  Mix_SetPostMix(nullptr, nullptr);
  if (!sdl_speaker.opened_audio) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdl_speaker.opened_audio = false;
}

}  // namespace

const PcSoundDriver pcsound_sdl_driver = {.name = "SDL", .startup = Startup, .shutdown = Shutdown};

}  // namespace tw
