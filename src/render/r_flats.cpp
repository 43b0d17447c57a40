/*
 * Numbers flats by their place after the F_START lump, finds them by name and hands out their
 * pixels. R_LoadFlatRange must run first, since the lookups count from the lump it records.
 * R_CacheFlatLump takes a lump number, which R_FlatLump makes from a flat's.
 */
#include "render/r_flats.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/video/v_patch.h"
#include "engine/wad/w_wad.h"
#include "render/r_rules.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

struct {
  int first_lump = 0;
  std::array<uint8_t, kFlatSize> padded;
} flats;

}  // namespace

void R_LoadFlatRange() {
  flats.first_lump = W_GetNumForName(DEH_LookupString("F_START")) + 1;
  const int end = W_GetNumForName(DEH_LookupString("F_END"));
  // With F_START at lump 100 and F_END at 104, flats 0 to 2 are lumps 101 to 103.
  surfaces.flat_translation.resize(std::max(end - flats.first_lump, 0));
  std::iota(surfaces.flat_translation.begin(), surfaces.flat_translation.end(), 0);
  surfaces.flat_for_name = R_FlatNumForName;
  surfaces.find_flat = R_FlatNumIfPresent;
}

int R_FlatLump(int flat) { return flats.first_lump + flat; }

int R_FlatNumIfPresent(std::string_view name) {
  const int lump = W_FindNumForName(name);
  // A lump of the same name after the markers hides the flat from the directory's search.
  int flat = std::min(lump - flats.first_lump, surfaces.flat_count() - 1);
  while (flat >= 0 && !W_NamesMatch(W_LumpName(R_FlatLump(flat)), name)) --flat;
  // A lump before the first flat can give less than -1.
  return std::max(flat, -1);
}

int R_FlatNumForName(std::string_view name) {
  const int flat = R_FlatNumIfPresent(name);
  if (flat < 0) I_Error("R_FlatNumForName: %.8s not found", std::string(name).c_str());
  return flat;
}

FlatPixels R_CacheFlatLump(int lump) {
  const size_t length = W_LumpLength(lump);
  if (length >= kFlatSize || render_rules.short_flat_is_fatal) {
    return V_CacheRaw(lump, kFlatSize).first<kFlatSize>();
  }
  // Short flats share this buffer, so the pixels returned for one last only until the next is
  // loaded.
  flats.padded.fill(0);
  std::ranges::copy(V_CacheRaw(lump, length), flats.padded.begin());
  return flats.padded;
}

}  // namespace tw
