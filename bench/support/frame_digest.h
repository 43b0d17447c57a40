// With "--frame-digest", the view benchmarks digest each frame that they draw along their demo and
// show it in their label, so that a faster renderer can be seen to draw the very same pixels.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/util/sha1.h"

namespace tw::bench {

// Set by the option.
inline bool frame_digest_wanted = false;

class FrameDigest {
 public:
  // Takes in the whole frame; nothing without the option.
  void Add(const uint8_t* frame);
  // Labels the result "N views, frames DIGEST", the digest cut to 16 digits.
  void Show(benchmark::State& state) const;

 private:
  Sha1Context context_;
  int views_ = 0;
};

}  // namespace tw::bench
