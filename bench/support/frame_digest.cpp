/*
 * Feeds the frames into one running SHA-1, so the digest shown at the end depends on their order
 * as well as their pixels.
 */
#include "bench/support/frame_digest.h"

#include <string>

#include "engine/video/v_frame.h"

namespace tw::bench {

void FrameDigest::Add(const uint8_t* frame) {
  if (!frame_digest_wanted) return;
  SHA1_Feed(context_, {frame, kFrameSize});
  ++views_;
}

void FrameDigest::Show(benchmark::State& state) const {
  if (!frame_digest_wanted) return;
  state.SetLabel(std::to_string(views_) + " views, frames " +
                 SHA1_ToHex(SHA1_Finish(context_)).substr(0, 16));
}

}  // namespace tw::bench
