// Puts SDL's audio into a file, so that a test can hear what the mixer made.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/files.h"

namespace tw::test {

struct StereoFrame {
  int16_t left, right;
};

// Every audio device opened while this lives writes to its file, a little faster than real time.
class AudioCapture {
 public:
  AudioCapture() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path().c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
  }
  ~AudioCapture() { unsetenv("SDL_DISKAUDIOFILE"); }

  std::string path() const { return folder_ / "audio.raw"; }

  // Once the device is closed.
  std::vector<StereoFrame> Frames() const {
    const std::vector<uint8_t> bytes = ReadBytes(path());
    std::vector<StereoFrame> frames(bytes.size() / 4);
    for (size_t i = 0; i < frames.size(); ++i) {
      const uint8_t* frame = &bytes[4 * i];
      frames[i] = {static_cast<int16_t>(frame[0] | frame[1] << 8),
                   static_cast<int16_t>(frame[2] | frame[3] << 8)};
    }
    return frames;
  }

 private:
  TempFolder folder_;
};

inline std::vector<int16_t> Channel(const std::vector<StereoFrame>& frames, bool right) {
  std::vector<int16_t> channel;
  for (const StereoFrame& frame : frames) channel.push_back(right ? frame.right : frame.left);
  return channel;
}

// Where a channel first and last sounds louder than the threshold: [first, last).
struct HeardSpan {
  size_t first, last;
};
inline HeardSpan Span(const std::vector<int16_t>& channel, int threshold = 64) {
  size_t first = 0, last = channel.size();
  while (first < last && std::abs(channel[first]) <= threshold) ++first;
  while (last > first && std::abs(channel[last - 1]) <= threshold) --last;
  return {first, last};
}

inline std::vector<int16_t> Heard(const std::vector<int16_t>& channel, int threshold = 64) {
  const HeardSpan span = Span(channel, threshold);
  return {channel.begin() + static_cast<ptrdiff_t>(span.first),
          channel.begin() + static_cast<ptrdiff_t>(span.last)};
}

// From the upward zero crossings.
inline double Frequency(const std::vector<int16_t>& samples, int rate) {
  std::vector<size_t> crossings;
  for (size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) crossings.push_back(i);
  }
  if (crossings.size() < 2) return 0;
  return static_cast<double>(crossings.size() - 1) * rate /
         static_cast<double>(crossings.back() - crossings.front());
}

inline double Loudness(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (const int16_t sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace tw::test
