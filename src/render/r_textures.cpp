#include "render/r_textures.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/z_zone.h"
#include "engine/util/m_string.h"
#include "engine/video/v_patch.h"
#include "engine/wad/w_wad.h"
#include "render/r_rules.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

using ColumnPlace = TextureColumns::Place;
constexpr int kInComposite = TextureColumns::kInComposite;
constexpr int kMaxCompositeSize = 65536;

struct Placement {
  int x;
  int y;
  int lump;
};

// A column that one picture covers is drawn from that picture's lump, whatever its vertical place.
// The others are put together in the composite.
struct Texture {
  ColumnPlace PlaceOf(int column) const { return columns[column & width_mask]; }

  std::string name;
  int width = 0;
  int height = 0;
  int width_mask = 0;
  std::vector<Placement> placements;
  std::vector<ColumnPlace> columns;
  int composite_size = 0;
  void* composite = nullptr;  // The zone clears this when it purges the block.
};

struct {
  std::vector<Texture> all;
  std::unordered_map<std::string, int> by_name;
} textures;

[[noreturn]] void BadDirectory() { I_Error("R_InitTextures: bad texture directory"); }

std::string NameKey(std::string_view name) {
  name = name.substr(0, kLumpNameLength);
  return M_UpperCaseString(name.substr(0, name.find('\0')));
}

// A count of entries that must all lie in what is left of the lump.
size_t ReadCount(ByteReader& reader, size_t entry_size) {
  const size_t count = reader.U32();
  if (!reader.ok() || count > reader.remaining() / entry_size) BadDirectory();
  return count;
}

// The lump of each name in PNAMES, or -1.
std::vector<int> ReadPatchLumps() {
  ByteReader reader(W_CacheLumpByName(DEH_LookupString("PNAMES"), ZT_CACHE));
  std::vector<int> lumps(ReadCount(reader, kLumpNameLength));
  for (int& lump : lumps) lump = W_FindNumForName(reader.Text(kLumpNameLength));
  return lumps;
}

Texture ReadTexture(ByteReader reader, const std::vector<int>& patch_lumps) {
  const size_t unused_field = render_rules.short_texture_records ? 0 : 4;
  Texture texture;
  texture.name = reader.Text(kLumpNameLength);
  reader.Skip(4);
  texture.width = reader.I16();
  texture.height = reader.I16();
  reader.Skip(unused_field);
  const int count = reader.I16();
  if (!reader.ok() || texture.width < 0 || texture.height < 0 || count < 0) BadDirectory();

  for (int i = 0; i < count; ++i) {
    const int x = reader.I16();
    const int y = reader.I16();
    const size_t patch = reader.U16();
    reader.Skip(unused_field);
    if (!reader.ok()) BadDirectory();
    if (patch >= patch_lumps.size() || patch_lumps[patch] < 0) {
      I_Error("R_InitTextures: Missing patch in texture %s", texture.name.c_str());
    }
    texture.placements.push_back({x, y, patch_lumps[patch]});
  }
  texture.width_mask = static_cast<int>(std::bit_floor<unsigned>(std::max(texture.width, 1))) - 1;
  return texture;
}

// A reader at each record of a texture lump, which stays cached until it is released.
void FindRecords(int lump, std::vector<ByteReader>& records) {
  const Bytes data = W_CacheLumpNum(lump, ZT_STATIC);
  ByteReader directory(data);
  for (size_t count = ReadCount(directory, 4); count > 0; --count) {
    records.emplace_back(data).Seek(directory.U32());
  }
}

// Calls visit(texture column, picture, picture column, placement), later placements last.
template <typename Visitor>
void ForEachPlacedColumn(const Texture& texture, Visitor visit) {
  for (const Placement& placement : texture.placements) {
    const Patch patch = V_CachePatch(placement.lump);
    const int end = std::min(placement.x + patch.width(), texture.width);
    for (int x = std::max(placement.x, 0); x < end; ++x) {
      visit(x, patch, x - placement.x, placement);
    }
  }
}

void R_GenerateLookup(int number) {
  Texture& texture = textures.all[number];
  texture.columns.resize(std::max(texture.width, 1));
  std::vector<int> covers(texture.columns.size());
  ForEachPlacedColumn(texture, [&](int x, Patch patch, int patch_x, const Placement& placement) {
    ++covers[x];
    const uint32_t pixels = patch.ColumnOffset(patch_x) + PatchColumn::kPostHeaderSize;
    texture.columns[x] = {placement.lump, static_cast<int32_t>(pixels)};
  });

  // The first column without a patch ends the search: the shared columns after it are drawn from
  // the last picture that covers them, as they always have been.
  const auto uncovered = std::ranges::find(covers, 0);
  for (auto x = covers.begin(); x != uncovered; ++x) {
    if (*x < 2) continue;
    if (texture.composite_size > kMaxCompositeSize - texture.height) {
      I_Error("R_GenerateLookup: texture %i is >64k", number);
    }
    texture.columns[x - covers.begin()] = {kInComposite, texture.composite_size};
    texture.composite_size += texture.height;
  }

  // All uncovered columns share a blank one at the composite's end.
  if (uncovered == covers.end()) return;
  std::printf("R_GenerateLookup: column without a patch (%s)\n", texture.name.c_str());
  for (size_t x = 0; x < covers.size(); ++x) {
    if (covers[x] == 0) texture.columns[x] = {kInComposite, texture.composite_size};
  }
  texture.composite_size += texture.height;
}

void R_CopyPostsToCache(PatchColumn posts, std::span<uint8_t> column, int origin_y) {
  for (const Post post : posts) {
    const int top = origin_y + post.top;
    const int end = std::min<int>(top + std::ssize(post.pixels), std::ssize(column));
    // A post cut off at the top loses its last pixels, not its first: textures are drawn for that.
    const int start = std::max(top, 0);
    if (start < end) std::copy_n(post.pixels.begin(), end - start, column.begin() + start);
  }
}

// Thousands of times a frame, so a lump that is in the zone is taken without a change of tag.
Bytes PictureBytes(int lump) {
  const LumpInfo& info = W_Lumps()[lump];
  if (!info.cache) return W_CacheLumpNum(lump, ZT_CACHE);
  return {static_cast<const uint8_t*>(info.cache), static_cast<size_t>(info.size)};
}

// Never empty, so that there is always a pixel to read.
std::span<uint8_t> Composite(Texture& texture) {
  return {static_cast<uint8_t*>(texture.composite), std::max<size_t>(texture.composite_size, 1)};
}

[[gnu::noinline]] void R_BuildComposite(Texture& texture) {
  Z_Malloc(Composite(texture).size(), ZT_STATIC, &texture.composite);
  const std::span<uint8_t> composite = Composite(texture);
  std::ranges::fill(composite, 0);
  ForEachPlacedColumn(texture, [&](int x, Patch patch, int patch_x, const Placement& placement) {
    const ColumnPlace place = texture.columns[x];
    if (place.lump != kInComposite) return;
    R_CopyPostsToCache(patch.Column(patch_x), composite.subspan(place.offset, texture.height),
                       placement.y);
  });
  Z_ChangeTag(texture.composite, ZT_CACHE);
}

}  // namespace

void R_InitTextures(const TextureProgress& progress) {
  const std::vector<int> patch_lumps = ReadPatchLumps();
  const int first_list = W_GetNumForName(DEH_LookupString("TEXTURE1"));
  const int second_list = W_FindNumForName(DEH_LookupString("TEXTURE2"));
  std::vector<ByteReader> records;
  FindRecords(first_list, records);
  if (second_list >= 0) FindRecords(second_list, records);

  const int count = static_cast<int>(records.size());
  if (count == 0) BadDirectory();  // Sides without a texture still name number 0.
  if (progress.counted) progress.counted(count);
  for (const Texture& old : textures.all) {
    if (old.composite) Z_Free(old.composite);
  }
  textures = {};
  surfaces.texture_for_name = R_TextureNumForName;
  surfaces.find_texture = R_TextureNumIfPresent;
  surfaces.texture_heights.resize(count);
  surfaces.texture_translation.resize(count);
  for (int number = 0; number < count; ++number) {
    if (progress.reading) progress.reading(number);
    const Texture& texture = textures.all.emplace_back(ReadTexture(records[number], patch_lumps));
    surfaces.texture_heights[number] = Units(texture.height);
    surfaces.texture_translation[number] = number;
    textures.by_name.try_emplace(NameKey(texture.name), number);
  }
  W_ReleaseLumpNum(first_list);
  if (second_list >= 0) W_ReleaseLumpNum(second_list);

  for (int number = 0; number < count; ++number) {
    R_GenerateLookup(number);
    if (progress.prepared) progress.prepared(number);
  }
}

std::string_view R_TextureName(int texture) { return textures.all[texture].name; }

int R_TextureNumIfPresent(std::string_view name) {
  if (name.starts_with('-')) return 0;
  const auto found = textures.by_name.find(NameKey(name));
  return found == textures.by_name.end() ? -1 : found->second;
}

int R_TextureNumForName(std::string_view name) {
  const int texture = R_TextureNumIfPresent(name);
  if (texture < 0) I_Error("R_TextureNumForName: %s not found", std::string(name).c_str());
  return texture;
}

ColumnPixels R_TextureColumn(int number, int column) {
  Texture& texture = textures.all[number];
  const ColumnPlace place = texture.PlaceOf(column);
  if (place.lump != kInComposite) return {PictureBytes(place.lump), place.offset};
  if (!texture.composite) R_BuildComposite(texture);
  return {Composite(texture), place.offset};
}

TextureColumns::TextureColumns(int texture)
    : texture_(texture),
      places_(textures.all[texture].columns.data()),
      width_mask_(textures.all[texture].width_mask),
      lumps_(W_Lumps()) {}

bool R_IsCompositeColumn(int texture, int column) {
  return textures.all[texture].PlaceOf(column).lump == kInComposite;
}

void R_PrecacheTexture(int texture) {
  for (const Placement& placement : textures.all[texture].placements) {
    W_CacheLumpNum(placement.lump, ZT_CACHE);
  }
}

}  // namespace tw
