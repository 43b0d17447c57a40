/*
 * Loads the lettering and faces of the intermission and records which lumps it has to give back.
 * Names pass through the DeHackEd replacements, then Hold caches the lump and notes its number,
 * and Release lets go of everything noted.
 */
#include "vell/ui/in_pictures.h"

#include <algorithm>

#include "engine/patch/deh_str.h"
#include "engine/wad/w_wad.h"
#include "world/p_game.h"

namespace tw::vell {
namespace {

constexpr int kNamedEpisodeLevels = 9;
constexpr int kFourthEpisode = 3;

bool Exists(std::string_view name) { return W_FindNumForName(DEH_LookupString(name)) >= 0; }

std::string BackgroundName(int episode) {
  if (game.mode == GameMode::Commercial || episode == kFourthEpisode) return "INTERPIC";
  // From episode 4 on, counted from 0, a map picture is optional: without a WIMAP4 lump, episode 4
  // gets INTERPIC.
  const std::string map = DEH_FormatReplaced("WIMAP%d", episode);
  return episode > kFourthEpisode && !Exists(map) ? "INTERPIC" : map;
}

}  // namespace

void IntermissionPictures::Load(const IntermissionInfo& info) {
  Release();
  background = Hold(BackgroundName(info.episode));
  last_name = HoldLevelName(info.episode, info.last);
  next_name = HoldLevelName(info.episode, info.next);
  finished = Hold("WIF");
  entering = Hold("WIENTER");
  kills = Hold("WIOSTK");
  items = Hold(game.cooperative() && Exists("WIOBJ") ? "WIOBJ" : "WIOSTI");
  secrets_column = Hold("WIOSTS");
  secrets_row = Hold("WISCRT2");
  frags = Hold("WIFRGS");
  time = Hold("WITIME");
  par = Hold("WIPAR");
  too_long = Hold("WISUCKS");
  killers = Hold("WIKILRS");
  victims = Hold("WIVCTMS");
  total = Hold("WIMSTT");
  minus = Hold("WIMINUS");
  percent = Hold("WIPCNT");
  colon = Hold("WICOLON");
  for (int i = 0; i < std::ssize(digits); ++i) digits[i] = Hold(DEH_FormatReplaced("WINUM%d", i));
  for (int i = 0; i < std::ssize(badges); ++i) badges[i] = Hold(DEH_FormatReplaced("STPB%d", i));

  // The status bar holds these two for good, so they must never be released.
  own_face = V_CachePatch("STFST01", ZT_STATIC);
  dead_face = V_CachePatch("STFDEAD0", ZT_STATIC);
}

Patch IntermissionPictures::Hold(std::string_view name) {
  const int lump = W_GetNumForName(DEH_LookupString(name));
  // The same lump can be asked for twice, as by an animation that borrows pictures. Noting it once
  // means Release gives it back once.
  if (std::find(held_.begin(), held_.end(), lump) == held_.end()) held_.push_back(lump);
  return V_CachePatch(lump, ZT_STATIC);
}

void IntermissionPictures::Release() {
  // The assignment that follows also empties held_, so a second Release has nothing left to give
  // back.
  for (const int lump : held_) W_ReleaseLumpNum(lump);
  *this = {};
}

Patch IntermissionPictures::HoldLevelName(int episode, int level) {
  const bool commercial = game.mode == GameMode::Commercial;
  // Level 4 gives CWILV04 in commercial data and WILV14 in episode 1 elsewhere. A level out of
  // range or without a lump gets an empty picture.
  if (level < 0 || level >= (commercial ? kNamedSequelLevels : kNamedEpisodeLevels)) return {};
  const std::string name = commercial ? DEH_FormatReplaced("CWILV%2.2d", level)
                                      : DEH_FormatReplaced("WILV%d%d", episode, level);
  return Exists(name) ? Hold(name) : Patch();
}

}  // namespace tw::vell
