/*
 * Sets the shared mission objective from a lump or to a default text.
 */
#include "quarle/dialogue/p_objective.h"

#include <algorithm>
#include <cstdio>

#include "engine/patch/deh_str.h"
#include "engine/wad/w_wad.h"

namespace tw::quarle {

void P_SetObjective(Bytes text) {
  // Leaves room for the terminator: at most 299 characters are kept.
  const std::string_view whole = AsText(text.first(std::min(text.size(), kObjectiveSize - 1)));
  mission_objective = whole.substr(0, whole.find('\0'));
}

void P_ResetObjective() { mission_objective = DEH_LookupString("Find help"); }

void P_LoadObjective(std::string_view lump) {
  const int number = W_FindNumForName(lump);
  // Lump number 0 counts as missing too.
  if (number <= 0) return;
  // The text is copied into the string before the lump is released.
  P_SetObjective(W_CacheLumpNum(number, ZT_STATIC));
  W_ReleaseLumpNum(number);
}

void P_LoadLogForReply(int32_t log) {
  char name[16];
  std::snprintf(name, sizeof name, "log%i", log);
  P_SetObjective(W_CacheLumpByName(name, ZT_STATIC));
  W_ReleaseLumpByName(name);
}

}  // namespace tw::quarle
