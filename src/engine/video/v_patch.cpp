/*
 * Fetches pictures and raw lumps and checks them before handing out a view, so that drawing code
 * can walk them without bounds tests. The overloads that take a name turn it into a lump number
 * and call the numbered ones, which stop with I_Error on bad data.
 */
#include "engine/video/v_patch.h"

#include <string>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/wad/w_wad.h"

namespace tw {
namespace {

bool ColumnIsComplete(Bytes data, size_t offset) {
  ByteReader reader(data);
  reader.Seek(offset);
  while (reader.U8() != PatchColumn::kEndMark && reader.ok()) {
    const int length = reader.U8();
    // Skips pad, pixels and pad. A post of 5 pixels takes 2 + 7 = 9 bytes, the same step as
    // PatchColumn's iterator makes.
    reader.Skip(1 + length + 1);
  }
  return reader.ok();
}

}  // namespace

std::optional<Patch> Patch::Parse(Bytes data) {
  if (data.size() < kHeaderSize) return std::nullopt;
  const Patch patch(data);
  if (patch.width() < 0 || patch.height() < 0) return std::nullopt;
  // The offset table must be known to fit before ColumnOffset reads it, and the width known not to
  // be negative before it is multiplied as unsigned.
  if (data.size() < kHeaderSize + sizeof(uint32_t) * patch.width()) return std::nullopt;
  for (int x = 0; x < patch.width(); ++x) {
    if (!ColumnIsComplete(data, patch.ColumnOffset(x))) return std::nullopt;
  }
  return patch;
}

Patch V_CachePatch(int lump, ZoneTag tag) {
  const std::optional<Patch> patch = Patch::Parse(W_CacheLumpNum(lump, tag));
  if (!patch) {
    I_Error("V_CachePatch: %s is not a valid picture", std::string(W_LumpName(lump)).c_str());
  }
  return *patch;
}

Patch V_CachePatch(std::string_view name, ZoneTag tag) {
  return V_CachePatch(W_GetNumForName(DEH_LookupString(name)), tag);
}

Bytes V_CacheRaw(int lump, size_t size, ZoneTag tag) {
  const Bytes bytes = W_CacheLumpNum(lump, tag);
  if (bytes.size() < size) {
    I_Error("V_CacheRaw: %s has %zu bytes where %zu are needed",
            std::string(W_LumpName(lump)).c_str(), bytes.size(), size);
  }
  return bytes.first(size);
}

Bytes V_CacheRaw(std::string_view name, size_t size, ZoneTag tag) {
  return V_CacheRaw(W_GetNumForName(DEH_LookupString(name)), size, tag);
}

}  // namespace tw
