// What walking over, using and shooting a line does, beside the specials that Morvant has too.
#include <algorithm>

#include "vell/play/p_host.h"
#include "vell/play/specials/doors.h"
#include "vell/play/specials/mover_kinds.h"
#include "vell/play/specials/p_spec.h"
#include "vell/play/specials/teleport.h"
#include "world/movers/p_basic_lines.h"
#include "world/movers/p_switches.h"

namespace tw::vell {
namespace {

using namespace action;

constexpr int16_t kExitSwitch = 11;
constexpr int16_t kSecretExitSwitch = 51;
constexpr int16_t kSecretExitLine = 124;
constexpr int16_t kMonsterTeleportOnce = 125;
constexpr int16_t kMonsterTeleport = 126;

bool Teleport(const Trigger& trigger) {
  return EV_TeleportThing(trigger.line, trigger.side, AsMapObject(trigger.thing));
}

// The colour is a template argument so that each lock becomes a plain function of a Trigger, which
// is what a table row holds.
template <Lock kLock>
bool LockedDoors(const Trigger& trigger) {
  return EV_LockedDoor(trigger.line, kLock, AsMapObject(trigger.thing));
}

bool Exit(const Trigger&) {
  play_host.leave_level();
  return true;
}

bool SecretExit(const Trigger&) {
  play_host.leave_level_by_secret_exit();
  return true;
}

// Fills the column for which a row has no special, as in the stairs, which work once and have no
// repeating number.
constexpr int16_t _ = kNoSpecial;

// clang-format off
constexpr LineSpecial kWalkSpecials[] = {
    // once  again
    { 108,  105, Doors<Door::FastNormal>},
    { 109,  106, Doors<Door::FastOpen>},
    { 110,  107, Doors<Door::FastClose>},
    { 119,  128, Floors<Floor::UpToNext>},
    { 130,  129, Floors<Floor::FastUpToNext>},
    {   8,    _, BuildStairs<kSlowStairs>},
    { 100,    _, BuildStairs<kFastStairs>},
    { 141,    _, Ceilings<Ceiling::SilentCrusher>},
    { 121,  120, Platforms<Platform::FastLift>},
    {  39,   97, Teleport},
    {   _,   52, Exit},
    {kMonsterTeleportOnce, kMonsterTeleport, Teleport},
    {_, kSecretExitLine, SecretExit},
};

// The column decides whether the special survives its use: 133 opens doors with a blue lock once,
// 99 does so again and again. Doors worked by hand are not listed, since P_UseLineSpecial tries
// those first.
constexpr LineSpecial kSwitchSpecials[] = {
    // once  again
    { 111,  114, Doors<Door::FastNormal>},
    { 112,  115, Doors<Door::FastOpen>},
    { 113,  116, Doors<Door::FastClose>},
    { 133,   99, LockedDoors<Lock::Blue>},
    { 135,  134, LockedDoors<Lock::Red>},
    { 137,  136, LockedDoors<Lock::Yellow>},
    { 131,  132, Floors<Floor::FastUpToNext>},
    { 140,    _, Floors<Floor::Up512>},
    {   7,    _, BuildStairs<kSlowStairs>},
    { 127,    _, BuildStairs<kFastStairs>},
    {  49,    _, Ceilings<Ceiling::Crusher>},
    { 122,  123, Platforms<Platform::FastLift>},
    {   _,  138, Lights<255>},
    {   _,  139, Lights<35>},
    {kExitSwitch, _, Exit},
    {kSecretExitSwitch, _, SecretExit},
};
// clang-format on

// A door, the lifts and the teleporters.
constexpr int16_t kMonsterWalkSpecials[] = {
    4, 10, 88, 39, 97, kMonsterTeleportOnce, kMonsterTeleport};
// The other missiles count as monsters; demos depend on it.
constexpr Thing kHarmlessMissiles[] = {Thing::AcidBall, Thing::Fireball, Thing::ShockBall,
                                       Thing::Rocket,   Thing::Plasma,   Thing::ArcBall};

template <typename T, size_t kSize>
bool Lists(const T (&list)[kSize], T value) {
  return std::find(list, list + kSize, value) != list + kSize;
}

// Players set off everything but the two monster teleporters. Other things need a special from the
// short list, so a Rocket crossing 97 is stopped here by its type. A missile that is not on the
// harmless list can work the door and the lifts, but EV_TeleportThing turns it away.
bool MayCross(const MapObject& thing, int16_t special) {
  if (thing.player) return special != kMonsterTeleportOnce && special != kMonsterTeleport;
  return !Lists(kHarmlessMissiles, thing.type) && Lists(kMonsterWalkSpecials, special);
}

// Makes a line that has nothing but a tag, for movers that look up their sectors by it. It lives
// until the end of the calling statement, and it suits kinds that take nothing else from the line;
// Up24AndChange, which changes from the line at once, would have no real line to use.
Line LineWithTag(int16_t tag) { return {.tag = tag}; }

}  // namespace

void P_CrossLineSpecial(Line& line, LineSide side, MapObject& thing) {
  if (MayCross(thing, line.special)) basic::P_WalkOverLine(kWalkSpecials, {line, thing, side});
}

// No side is given, so the Trigger keeps its default for it. The flag tells the shared code
// whether a player fired.
void P_GunLineSpecial(MapObject& shooter, Line& line) {
  basic::P_ShootLine({line, shooter}, shooter.player != nullptr, Sound::Switch);
}

// True tells the caller that the use was accepted, not that anything moved: a locked door and a
// switch without effect give true as well. Things without a player must also pass P_MonsterMayUse.
bool P_UseLineSpecial(MapObject& user, Line& line, LineSide side) {
  if (side == LineSide::Back && line.special != kSecretExitLine) return false;
  if (!user.player && !basic::P_MonsterMayUse(line)) return false;
  // Hand doors come first because they move the sector behind the line and have no switch to
  // press.
  if (!EV_VerticalDoor(line, user)) {
    // The secret exit, 51, keeps the ordinary switch sound; 11 alone has its own.
    const Sound sound = line.special == kExitSwitch ? Sound::ExitSwitch : Sound::Switch;
    basic::P_PressSwitch(kSwitchSpecials, {line, user, side}, sound);
  }
  return true;
}

void EV_OpenTaggedDoors(int16_t tag) { EV_OperateDoors(LineWithTag(tag), Door::Open); }
void EV_OpenTaggedDoorsFast(int16_t tag) { EV_OperateDoors(LineWithTag(tag), Door::FastOpen); }
void EV_LowerTaggedFloors(int16_t tag) { EV_MoveFloors(LineWithTag(tag), Floor::DownToLowest); }
void EV_RaiseTaggedFloorsByTexture(int16_t tag) {
  EV_MoveFloors(LineWithTag(tag), Floor::UpByTexture);
}

}  // namespace tw::vell
