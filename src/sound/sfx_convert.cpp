/*
 * Cuts the audible samples out of a sound lump and converts them to the mixer's rate along one of
 * two paths. The own path knows its output size beforehand, asks for room, and then tries SDL's
 * converter or falls back on a stepped resampler with a filter. The libsamplerate path converts
 * into a temporary float buffer first and asks for room once it knows how many frames came out. A
 * refused request for room makes either path return false.
 */
#include "sound/sfx_convert.h"

#include <SDL/SDL_audio.h>
#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tw {
namespace {

constexpr int kSampledFormat = 3;
constexpr uint32_t kFewestSamples = 48;  // A count must be above this.
constexpr size_t kUnplayedBytes = 16;    // At each end of the samples.
constexpr size_t kHeaderBytes = 8;
constexpr int kFrameBytes = 4;  // Left and right, 16 bits each.

// Frames at the mixer's rate for that many input samples; nothing when they would not fit a chunk.
std::optional<uint32_t> OutputFrames(uint64_t samples, int rate, int mixer_rate) {
  if (rate <= 0 || mixer_rate <= 0) return std::nullopt;
  // 1000 samples at 11025 Hz become 4000 frames at 44100 Hz, which take 16000 bytes. The limit
  // below keeps that byte count within 32 bits.
  const uint64_t frames = samples * static_cast<uint64_t>(mixer_rate) / static_cast<uint64_t>(rate);
  if (frames == 0 || frames > UINT32_MAX / kFrameBytes) return std::nullopt;
  return static_cast<uint32_t>(frames);
}

// Spreads 0 to 255 over the full 16-bit range: 0 gives -32768 and 255 gives 32767.
int16_t Widen(uint8_t sample) { return static_cast<int16_t>(sample * 257 - 32768); }

bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

// SDL's converter handles whole power-of-two ratios. Its buffer must hold len × len_mult bytes,
// which may be more than the result.
bool ConvertWithSdl(const SoundSamples& sound, const MixerSpec& mixer, std::span<uint8_t> out) {
  SDL_AudioCVT cvt;
  // 0 means that SDL sees nothing to convert and a negative value is an error. Either way the
  // output is still untouched, and the caller can resample into the same room.
  if (SDL_BuildAudioCVT(&cvt, AUDIO_U8, 1, sound.rate, mixer.format,
                        static_cast<uint8_t>(mixer.channels), mixer.rate) <= 0) {
    return false;
  }
  const size_t length = sound.samples.size();
  std::vector<uint8_t> buffer(length * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::ranges::copy(sound.samples, buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  const size_t made = std::min(out.size(), static_cast<size_t>(std::max(cvt.len_cvt, 0)));
  std::memcpy(out.data(), buffer.data(), made);
  // SDL may make fewer bytes than the room holds; the rest is cleared so that no leftover memory
  // is played.
  std::fill(out.begin() + static_cast<ptrdiff_t>(made), out.end(), uint8_t{0});
  return true;
}

void Resample(Bytes samples, std::span<int16_t> out) {
  const uint64_t frames = out.size() / 2;
  // Rounded down, so the index stays below the number of samples. From 8000 to 44100 Hz, 1000
  // samples make 5512 frames and a step of 46; frames 0 to 5 read sample 0 and frame 6 reads
  // sample 1. There must be at least one frame.
  const uint64_t step = samples.size() * uint64_t{256} / frames;  // 8.8 fixed point.
  for (uint64_t i = 0; i < frames; ++i) {
    const int16_t value = Widen(samples[(i * step) >> 8]);
    out[2 * i] = value;
    out[2 * i + 1] = value;
  }
}

// A single-pole low-pass at about the input's rate, which takes the edge off the stepped samples.
void LowPass(std::span<int16_t> out, int rate, int mixer_rate) {
  const float dt = 1.0f / static_cast<float>(mixer_rate);
  // This puts the corner, 1 / (2π × rc), near half the input's rate, or 4000 Hz for a sound at
  // 8000 Hz. With a mixer at 44100 Hz alpha is then about 0.36.
  const float rc = 1.0f / (3.14f * static_cast<float>(rate));
  const float alpha = dt / (rc + dt);
  // Left and right alternate, so k - 2 is the same channel one frame earlier, already filtered.
  // The first frame has no predecessor and stays as it is.
  for (size_t k = 2; k < out.size(); ++k) {
    out[k] = static_cast<int16_t>(alpha * out[k] + (1 - alpha) * out[k - 2]);
  }
}

struct FreeDeleter {
  void operator()(void* memory) const { std::free(memory); }
};
using FloatBuffer = std::unique_ptr<float[], FreeDeleter>;

// Gives null when memory runs out, where new would throw, so the converter can return false.
FloatBuffer AllocateFloats(uint64_t count) {
  return FloatBuffer(static_cast<float*>(std::malloc(count * sizeof(float))));
}

}  // namespace

std::optional<SoundSamples> I_SDL_ParseSoundLump(Bytes lump) {
  ByteReader reader(lump);
  const uint16_t format = reader.U16();
  const uint16_t rate = reader.U16();
  const uint32_t count = reader.U32();
  if (!reader.ok() || format != kSampledFormat) return std::nullopt;
  // The header has been read in full by now, so the subtraction cannot wrap. A count above 48 also
  // leaves at least 17 samples once both ends are cut.
  if (count <= kFewestSamples || count > lump.size() - kHeaderBytes) return std::nullopt;
  // For a count of 1000 this skips 24 bytes and keeps 968 samples.
  return SoundSamples{rate,
                      lump.subspan(kHeaderBytes + kUnplayedBytes, count - 2 * kUnplayedBytes)};
}

bool I_SDL_ConvertOwn(const SoundSamples& sound, const MixerSpec& mixer, SampleRoom room) {
  const std::optional<uint32_t> frames = OutputFrames(sound.samples.size(), sound.rate, mixer.rate);
  if (!frames) return false;
  uint8_t* const bytes = room(*frames * kFrameBytes);
  if (!bytes) return false;
  const std::span<uint8_t> out(bytes, *frames * kFrameBytes);

  // 11025 Hz goes into 44100 Hz four times and is offered to SDL. 14700 Hz goes three times and
  // 8000 Hz not evenly, so both are resampled here.
  const bool whole_multiple = sound.rate <= mixer.rate && mixer.rate % sound.rate == 0;
  if (whole_multiple && IsPowerOfTwo(mixer.rate / sound.rate) &&
      ConvertWithSdl(sound, mixer, out)) {
    return true;
  }
  const std::span<int16_t> frames_out(reinterpret_cast<int16_t*>(bytes), *frames * 2);
  Resample(sound.samples, frames_out);
  if (*frames > 1) LowPass(frames_out, sound.rate, mixer.rate);
  return true;
}

bool I_SDL_ConvertLibsamplerate(const SoundSamples& sound, int mixer_rate,
                                const ResamplerSettings& settings, std::string_view name,
                                SampleRoom room) {
  // libsamplerate takes ratios up to 256 either way, and refuses the rest.
  constexpr double kLargestRatio = 256;
  if (sound.rate <= 0 || mixer_rate <= 0) return false;
  const double ratio = static_cast<double>(mixer_rate) / sound.rate;
  if (ratio > kLargestRatio || ratio < 1 / kLargestRatio) return false;
  const uint64_t length = sound.samples.size();
  // Spare room for output beyond the exact ratio. The number of frames actually made is read back
  // after the conversion.
  const double slack = mixer_rate / 4;  // A quarter of a second.
  const uint64_t room_frames = static_cast<uint64_t>(ratio * static_cast<double>(length) + slack);
  if (room_frames > UINT32_MAX / kFrameBytes) return false;

  const FloatBuffer in = AllocateFloats(length);
  const FloatBuffer out = AllocateFloats(room_frames);
  if (!in || !out) return false;
  for (size_t i = 0; i < length; ++i) in[i] = sound.samples[i] / 127.5f - 1.0f;

  SRC_DATA data{};
  data.data_in = in.get();
  data.data_out = out.get();
  data.input_frames = static_cast<long>(length);
  data.output_frames = static_cast<long>(room_frames);
  data.src_ratio = ratio;
  // Linear is 4 and best-quality sinc 0 in libsamplerate's own numbering.
  constexpr int kLinear = SRC_LINEAR;
  // Turns the setting around into libsamplerate's numbering: 1 becomes 4, 3 becomes 2 and 5
  // becomes 0.
  if (src_simple(&data, kLinear + 1 - settings.quality, 1) != 0) return false;

  const auto frames = static_cast<uint32_t>(data.output_frames_gen);
  if (frames == 0) return false;
  uint8_t* const bytes = room(frames * kFrameBytes);
  if (!bytes) return false;
  int16_t* const samples = reinterpret_cast<int16_t*>(bytes);
  uint32_t clipped = 0;
  for (uint32_t i = 0; i < frames; ++i) {
    // The scale leaves headroom for overshoot from the resampler. At 0.65 a level of 1.0 becomes
    // 21299, and clipping begins at about 1.54.
    const float level = out[i] * settings.scale * 32767.0f;
    long value = std::lround(level);
    if (value < -32767 || value > 32767) {
      value = std::clamp(value, -32767L, 32767L);
      ++clipped;
    }
    samples[2 * i] = static_cast<int16_t>(value);
    samples[2 * i + 1] = static_cast<int16_t>(value);
  }
  if (clipped > 0) {
    std::fprintf(stderr, "Sound '%.*s': clipped %u samples (%0.2f %%)\n",
                 static_cast<int>(name.size()), name.data(), clipped,
                 clipped * 400.0 / (frames * kFrameBytes));
  }
  return true;
}

}  // namespace tw
