#include "shell/f_flat.h"

#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"
#include "engine/video/v_video.h"

namespace tw {

void F_TileFlat(std::string_view flat_name) {
  constexpr int kFlatSize = 64;
  const Bytes flat = V_CacheRaw(flat_name, kFlatSize * kFlatSize);
  for (int y = 0; y < kFrameHeight; ++y) {
    const Bytes row = flat.subspan(y % kFlatSize * kFlatSize, kFlatSize);
    for (int x = 0; x < kFrameWidth; x += kFlatSize) V_DrawBlock(x, y, kFlatSize, 1, row);
  }
}

}  // namespace tw
