/*
 * Takes the intermission's pictures into the cache and gives them back. Every lump fetched through
 * Hold is noted in held_lumps, so that release returns exactly what was taken. Loading releases
 * first, so a second load leaves nothing held twice.
 */
#include "morvant/ui/in_pictures.h"

#include <string>
#include <vector>

#include "engine/patch/deh_str.h"
#include "engine/wad/w_wad.h"
#include "morvant/ui/tx_font.h"
#include "world/p_game.h"

namespace tw::morvant {
namespace {

constexpr int kEpisodesWithMaps = 3;

std::vector<int> held_lumps;

Patch Hold(int lump) {
  held_lumps.push_back(lump);
  return V_CachePatch(lump, ZT_STATIC);
}

Patch Hold(const char* name) { return Hold(W_GetNumForName(DEH_LookupString(name))); }

}  // namespace

void IN_LoadPictures() {
  IN_ReleasePictures();
  TX_LoadFonts();
  IntermissionPictures& pictures = intermission_pictures;
  pictures.face_column = W_GetNumForName(DEH_LookupString("FACEA0"));
  pictures.face_row = W_GetNumForName(DEH_LookupString("FACEB0"));
  // Other episodes leave episode_map empty, since the release above has reset it. The test also
  // keeps the index into kMaps within 0-2.
  if (game.episode >= 1 && game.episode <= kEpisodesWithMaps) {
    constexpr const char* kMaps[kEpisodesWithMaps] = {"MAPE1", "MAPE2", "MAPE3"};
    pictures.episode_map = Hold(kMaps[game.episode - 1]);
  }
  pictures.level_done = Hold("IN_X");
  pictures.you_are_here = Hold("IN_YAH");
  pictures.minus = Hold("FONTB13");
  pictures.slash = Hold("FONTB15");
  pictures.percent = Hold("FONTB05");
  // The ten digits are taken as consecutive lumps from this one.
  const int zero = W_GetNumForName(DEH_LookupString("FONTB16"));
  for (int d = 0; d < 10; ++d) pictures.digits[d] = Hold(zero + d);
}

void IN_ReleasePictures() {
  for (const int lump : held_lumps) W_ReleaseLumpNum(lump);
  held_lumps.clear();
  intermission_pictures = {};
}

}  // namespace tw::morvant
