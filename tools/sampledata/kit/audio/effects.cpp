/*
 * Synthesizes a sound from its recipe in two forms that share one voice. The voice bends the
 * recipe by the name, then gives pitch, loudness and noise for any moment. The samples follow
 * these as a running wave, and the speaker form picks one tone for each step.
 */
#include "sampledata/kit/audio/effects.h"

#include <algorithm>

#include "sampledata/kit/art/noise.h"

namespace tw::sample {
namespace {

constexpr int kSampleRate = 11025;

class Voice {
 public:
  Voice(const SoundRecipe& recipe, std::string_view name) : recipe_(recipe) {
    for (const uint8_t letter : AsBytes(name)) seed_ = seed_ * 31 + letter;
    const float bend = 0.78f + 0.5f * Hash(seed_);
    // One factor for both ends keeps the interval of the glide.
    recipe_.from_hz *= bend;
    recipe_.to_hz *= bend;
    recipe_.seconds *= 0.85f + 0.3f * Hash(seed_, 1);
  }

  int Length(int steps_per_second) const { return Floor(recipe_.seconds * steps_per_second); }

  // `time` runs from 0 to 1 over the sound.
  float Pitch(float time) const {
    const float wobble = 1 + recipe_.vibrato * std::sin(2 * kPi * 17 * time * recipe_.seconds);
    // Glides by equal ratios: halfway from 440 to 1320 lies 762, before any vibrato. Neither pitch
    // may be 0.
    return recipe_.from_hz * std::pow(recipe_.to_hz / recipe_.from_hz, time) * wobble;
  }

  float Loudness(float time) const {
    const float beat = time * recipe_.beats - Floor(time * recipe_.beats);
    const float rise = recipe_.decay < 2 ? 12 : 200;
    // Each beat rises from silence and decays; the last fifth of the whole sound also fades to 0,
    // so that it does not end abruptly.
    return std::min({beat * rise, 1.f, (1 - time) * 5}) * std::exp(-recipe_.decay * beat);
  }

  float Static(int step) const { return 2 * Hash(seed_, step, 2) - 1; }

 private:
  SoundRecipe recipe_;
  uint32_t seed_ = 0;
};

}  // namespace

Lump MakeSampledSound(const SoundRecipe& recipe, std::string_view name) {
  constexpr int kFormat = 3;
  constexpr int kPadding = 16;  // Samples at either end that are never played.
  constexpr int kSilence = 128;
  const Voice voice(recipe, name);
  const int length = voice.Length(kSampleRate);

  ByteWriter out;
  out.U16(kFormat);
  out.U16(kSampleRate);
  out.U32(length + 2 * kPadding);
  out.Append(Lump(kPadding, kSilence));
  float phase = 0, rumble = 0;
  for (int i = 0; i < length; ++i) {
    const float time = 1.0f * i / length;
    const float step = voice.Pitch(time) / kSampleRate;
    // Adds up the phase, since the pitch changes, and keeps the fraction: 0.9 + 0.3 becomes 0.2.
    phase += step - Floor(phase + step);
    const float tone = std::lerp(std::sin(2 * kPi * phase), 1 - 2 * phase, recipe.rasp);
    // How fast the noise may change: a pitch of 245 gives 0.2, and from 1225 up it is unfiltered.
    // The division by the root below makes up for the loudness that smoothing costs.
    const float openness = std::min(step * 9, 1.f);
    rumble += (voice.Static(i) - rumble) * openness;
    const float wave = std::lerp(tone, rumble * 2 / std::sqrt(openness), recipe.noise);
    // The curve stays within 1 either way, so samples stay between 18 and 238.
    out.U8(kSilence + std::lround(110 * std::tanh(wave * voice.Loudness(time))));
  }
  out.Append(Lump(kPadding, kSilence));
  return out.Release();
}

Lump MakeSpeakerSound(const SoundRecipe& recipe, std::string_view name) {
  constexpr int kTonesPerSecond = 140;
  constexpr float kLowestHz = 175;  // Tone 1; there are 24 tones to an octave.
  const Voice voice(recipe, name);
  const int length = voice.Length(kTonesPerSecond);

  ByteWriter out;
  out.U16(0);
  out.U16(length);
  for (int i = 0; i < length; ++i) {
    // Measures in the middle of each tone, because at time 0 the loudness is still 0.
    const float time = (i + 0.5f) / length;
    const float tone = 24 * std::log2(1 + voice.Pitch(time) / kLowestHz);
    const int rough = Floor(tone + 12 * recipe.noise * voice.Static(i));
    // Tone 0 means silence, so audible tones are kept from 1 up.
    out.U8(voice.Loudness(time) < 0.08f ? 0 : std::clamp(rough, 1, 127));
  }
  return out.Release();
}

// Order the rows from special to general, as the first match wins. The result refers to a row or
// to `otherwise`, which must outlive its use.
const SoundRecipe& RecipeByName(std::string_view name, std::span<const NamedRecipe> rows,
                                const SoundRecipe& otherwise) {
  for (const NamedRecipe& row : rows) {
    if (name.find(row.part) != name.npos) return row.recipe;
  }
  return otherwise;
}

}  // namespace tw::sample
