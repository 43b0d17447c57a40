// Sprite definitions: which lump shows each frame of a sprite from each of eight directions.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/util/m_fixed.h"
#include "engine/video/v_patch.h"

namespace tw {

inline constexpr int kSpriteRotations = 8;

struct SpritePicture {
  int lump = -1;
  bool mirrored = false;
  Fixed width = 0;
  Fixed left_offset = 0;
  Fixed top_offset = 0;
};

struct SpriteFrame {
  bool rotates = false;  // Otherwise the eight pictures are the same.
  std::array<SpritePicture, kSpriteRotations> pictures;
};

// Finds the lumps between S_START and S_END and measures each, telling `progress` first.
void R_LoadSpriteSizes(void (*progress)(int index) = nullptr);

struct SpriteOptions {
  // A name without any lump is fatal; otherwise it only has no frames.
  bool require_all = false;
  // A later lump of the same name, even outside the markers, replaces an unmirrored picture.
  bool replace_by_name = false;
};

// Builds the definitions, numbered like `names`, which pass through the patch-file string table.
void R_InitSprites(std::span<const std::string_view> names, SpriteOptions options = {});

int R_SpriteCount();
std::span<const SpriteFrame> R_SpriteFrames(int sprite);

// As V_CachePatch, but a picture is checked only the first time.
Patch R_CacheSpriteLump(int lump);

}  // namespace tw
