// What walking over, using and shooting a line does, beside the specials that Vell has too.
#include <algorithm>

#include "morvant/play/p_host.h"
#include "morvant/play/specials/doors.h"
#include "morvant/play/specials/mover_kinds.h"
#include "morvant/play/specials/p_spec.h"
#include "morvant/play/specials/teleport.h"
#include "world/movers/p_basic_lines.h"

namespace tw::morvant {
namespace {

using namespace action;

// Specials above this number do nothing when walked over.
constexpr int16_t kLastWalkSpecial = 106;
// A door, and the teleporters.
constexpr int16_t kMonsterWalkSpecials[] = {4, 39, 97};

bool Teleport(const Trigger& trigger) {
  return EV_TeleportThing(trigger.line, trigger.side, AsMapObject(trigger.thing));
}

bool Exit(const Trigger&) {
  play_host.leave_level();
  return true;
}

bool SecretExit(const Trigger&) {
  play_host.leave_level_by_secret_exit();
  return true;
}

// Fills the column that a row does not use. A row can name a one-time special, a repeating one or
// both, as 39 and 97 do for Teleport.
constexpr int16_t _ = kNoSpecial;

// clang-format off
constexpr LineSpecial kWalkSpecials[] = {
    // once  again
    {   _,  100, Doors<Door::Normal, kFastDoorSpeed>},
    {   8,    _, BuildStairs<kLowStairs>},
    { 106,    _, BuildStairs<kHighStairs>},
    {  39,   97, Teleport},
    {  52,    _, Exit},
    { 105,    _, SecretExit},
};

constexpr LineSpecial kSwitchSpecials[] = {
    // once  again
    {   7,    _, BuildStairs<kLowStairs>},
    { 107,    _, BuildStairs<kHighStairs>},
    {  49,    _, Ceilings<Ceiling::DownToAboveFloor>},
    {  11,    _, Exit},
    {  51,    _, SecretExit},
};
// clang-format on

bool MayCross(const Player* player, int16_t special) {
  // 106, the high stairs, is the last number let through. 107 builds the same stairs from a switch
  // and is stopped here.
  if (player) return special <= kLastWalkSpecial;
  return std::ranges::find(kMonsterWalkSpecials, special) != std::end(kMonsterWalkSpecials);
}

}  // namespace

void P_CrossLineSpecial(Line& line, LineSide side, MapObject& thing) {
  if (MayCross(thing.player, line.special)) {
    basic::P_WalkOverLine(kWalkSpecials, {line, thing, side});
  }
}

void P_GunLineSpecial(MapObject& shooter, Line& line) {
  basic::P_ShootLine({line, shooter}, shooter.player != nullptr, Sound::Switch);
}

bool P_UseLineSpecial(MapObject& user, Line& line) {
  // A monster has to pass P_MonsterMayUse before a door or a switch is tried, while a player goes
  // straight on.
  if (!user.player && !basic::P_MonsterMayUse(line)) return false;
  // A door that refuses still counts as found, so special 26 used without the blue key never
  // reaches the switch table. The result is true even when nothing moved, as it only says that the
  // thing was allowed to use the line.
  if (!EV_VerticalDoor(line, user)) {
    basic::P_PressSwitch(kSwitchSpecials, {line, user}, Sound::Switch);
  }
  return true;
}

}  // namespace tw::morvant
