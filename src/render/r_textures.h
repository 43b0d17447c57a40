// Wall textures: their directory, and the pixel columns that walls and skies are drawn from.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/util/m_bytes.h"
#include "engine/video/v_patch.h"
#include "engine/wad/w_wad.h"

namespace tw {

// Reports to a start-up screen. Any of these may be null.
struct TextureProgress {
  void (*counted)(int count) = nullptr;
  void (*reading)(int texture) = nullptr;
  void (*prepared)(int texture) = nullptr;
};

// Reads PNAMES, TEXTURE1 and TEXTURE2, and checks every picture that they use. Fills in the
// textures' half of `surfaces`.
void R_InitTextures(const TextureProgress& progress = {});

std::string_view R_TextureName(int texture);

// A name that starts with '-' gives 0, "no texture". Of equal names the first is found.
int R_TextureNumIfPresent(std::string_view name);  // -1 when there is none.
int R_TextureNumForName(std::string_view name);    // Fatal when there is none.

// Where a column's pixels start in a picture lump or composite. Drawers may run past the column's
// end, as textures lower than 128 rows make them do, but they stay inside the block.
struct ColumnPixels {
  ColumnPixels() = default;
  ColumnPixels(Bytes bytes, int32_t start)
      : block(bytes.data()), block_size(static_cast<int32_t>(bytes.size())), offset(start) {}

  // Small enough to travel in registers, which the wall loop feels.
  const uint8_t* block = nullptr;
  int32_t block_size = 0;
  int32_t offset = 0;
};

// Columns repeat at the largest power of two that the width holds. The result lasts until the next
// zone allocation.
ColumnPixels R_TextureColumn(int texture, int column);

// The columns of one texture, for a loop that asks for many: each is what R_TextureColumn gives,
// but a column of a picture that is in the zone is found here, without a call.
class TextureColumns {
 public:
  TextureColumns() = default;  // Of no texture: for a tier that a wall lacks, and never asked.
  explicit TextureColumns(int texture);

  ColumnPixels operator[](int column) const {
    const Place place = places_[column & width_mask_];
    if (place.lump != kInComposite) {
      const LumpInfo& lump = lumps_[place.lump];
      if (lump.cache) {
        return {{static_cast<const uint8_t*>(lump.cache), static_cast<size_t>(lump.size)},
                place.offset};
      }
    }
    return R_TextureColumn(texture_, column);
  }

  // What R_IsCompositeColumn says.
  bool IsComposite(int column) const { return places_[column & width_mask_].lump == kInComposite; }

  // Where a column lies: in a picture lump, or at an offset in the composite.
  struct Place {
    int32_t lump = kInComposite;
    int32_t offset = 0;
  };
  static constexpr int32_t kInComposite = -1;

 private:
  int texture_ = 0;
  const Place* places_ = nullptr;
  int width_mask_ = 0;
  std::span<const LumpInfo> lumps_;
};

// A composite column is just pixels. Any other lies in a picture, and starts with its first post.
bool R_IsCompositeColumn(int texture, int column);
inline PatchColumn R_PostsOf(ColumnPixels column) {
  return PatchColumn(column.block + column.offset - PatchColumn::kPostHeaderSize);
}

// Brings a texture's pictures into the lump cache.
void R_PrecacheTexture(int texture);

}  // namespace tw
