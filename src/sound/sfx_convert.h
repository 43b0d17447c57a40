// Turns the data's 8-bit mono sound lumps into the mixer's 16-bit stereo samples, with SDL's
// converter, with the module's own resampler and filter, or with libsamplerate.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/util/m_bytes.h"
#include "engine/util/m_function_ref.h"

namespace tw {

// The part of a sound lump that is heard.
struct SoundSamples {
  int rate = 0;
  Bytes samples;  // Unsigned 8-bit, 128 is silence.
};

// Nothing unless the lump has the sampled format and a count that fits it.
std::optional<SoundSamples> I_SDL_ParseSoundLump(Bytes lump);

struct MixerSpec {
  int rate = 44100;
  uint16_t format = 0;  // As SDL numbers them.
  int channels = 2;
};

// A converter asks for the room it fills: a number of bytes of 16-bit stereo frames. Null when
// there is none.
using SampleRoom = FunctionRef<uint8_t*(uint32_t bytes)>;

// False when the sound cannot be converted, or when no room was given.
bool I_SDL_ConvertOwn(const SoundSamples& sound, const MixerSpec& mixer, SampleRoom room);

struct ResamplerSettings {
  int quality = 1;  // 1 linear, 2 zero-order hold, then sinc from fastest (3) to best (5).
  float scale = 0.65f;
};

// The name is only for the message about clipped samples.
bool I_SDL_ConvertLibsamplerate(const SoundSamples& sound, int mixer_rate,
                                const ResamplerSettings& settings, std::string_view name,
                                SampleRoom room);

}  // namespace tw
