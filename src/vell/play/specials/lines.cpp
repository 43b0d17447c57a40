// What walking over, using and shooting a line does.
#include <algorithm>

#include "vell/play/p_host.h"
#include "vell/play/specials/doors.h"
#include "vell/play/specials/mover_kinds.h"
#include "vell/play/specials/p_spec.h"
#include "vell/play/specials/teleport.h"
#include "world/movers/p_specials.h"
#include "world/movers/p_switches.h"

namespace tw::vell {
namespace {

using namespace action;

constexpr int16_t kExitSwitch = 11;
constexpr int16_t kSecretExitSwitch = 51;
constexpr int16_t kSecretExitLine = 124;
constexpr int16_t kMonsterTeleportOnce = 125;
constexpr int16_t kMonsterTeleport = 126;
constexpr int16_t kGunOpensDoor = 46;

bool Teleport(const Trigger& trigger) {
  return EV_TeleportThing(trigger.line, trigger.side, AsMapObject(trigger.thing));
}

// The floor stays put wherever the ceiling has just taken the sector.
bool RaiseCeilingLowerFloor(const Trigger& trigger) {
  const bool raised = EV_MoveCeilings(trigger.line, Ceiling::UpToHighest);
  return EV_MoveFloors(trigger.line, Floor::DownToLowest) || raised;
}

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

constexpr int16_t _ = kNoSpecial;

// clang-format off
constexpr LineSpecial kWalkSpecials[] = {
    // once  again
    {   4,   90, Doors<Door::Normal>},
    {  16,   76, Doors<Door::CloseForHalfAMinute>},
    {   3,   75, Doors<Door::Close>},
    {   2,   86, Doors<Door::Open>},
    { 108,  105, Doors<Door::FastNormal>},
    { 109,  106, Doors<Door::FastOpen>},
    { 110,  107, Doors<Door::FastClose>},
    {  19,   83, Floors<Floor::DownToHighest>},
    {  38,   82, Floors<Floor::DownToLowest>},
    {  36,   98, Floors<Floor::FastDownToAboveHighest>},
    {   5,   91, Floors<Floor::UpToCeiling>},
    { 119,  128, Floors<Floor::UpToNext>},
    {  30,   96, Floors<Floor::UpByTexture>},
    {  37,   84, Floors<Floor::DownAndChange>},
    {  58,   92, Floors<Floor::Up24>},
    {  59,   93, Floors<Floor::Up24AndChange>},
    {  56,   94, Floors<Floor::UpAndCrush>},
    { 130,  129, Floors<Floor::FastUpToNext>},
    {   8,    _, BuildStairs<kSlowStairs>},
    { 100,    _, BuildStairs<kFastStairs>},
    {  40,    _, RaiseCeilingLowerFloor},
    {  44,   72, Ceilings<Ceiling::DownToAboveFloor>},
    {  25,   73, Ceilings<Ceiling::Crusher>},
    {   6,   77, Ceilings<Ceiling::FastCrusher>},
    { 141,    _, Ceilings<Ceiling::SilentCrusher>},
    {  57,   74, HaltCrushers},
    {  53,   87, Platforms<Platform::Perpetual>},
    {  10,   88, Platforms<Platform::Lift>},
    {  22,   95, Platforms<Platform::RaiseToNextAndChange>},
    { 121,  120, Platforms<Platform::FastLift>},
    {  54,   89, HaltPlatforms},
    {  12,   80, LightsToBrightest},
    {  13,   81, Lights<255>},
    {  35,   79, Lights<35>},
    { 104,    _, LightsToDimmest},
    {  17,    _, StartStrobing},
    {  39,   97, Teleport},
    {   _,   52, Exit},
    {kMonsterTeleportOnce, kMonsterTeleport, Teleport},
    {_, kSecretExitLine, SecretExit},
};

constexpr LineSpecial kSwitchSpecials[] = {
    // once  again
    {  29,   63, Doors<Door::Normal>},
    {  50,   42, Doors<Door::Close>},
    { 103,   61, Doors<Door::Open>},
    { 111,  114, Doors<Door::FastNormal>},
    { 112,  115, Doors<Door::FastOpen>},
    { 113,  116, Doors<Door::FastClose>},
    { 133,   99, LockedDoors<Lock::Blue>},
    { 135,  134, LockedDoors<Lock::Red>},
    { 137,  136, LockedDoors<Lock::Yellow>},
    { 102,   45, Floors<Floor::DownToHighest>},
    {  23,   60, Floors<Floor::DownToLowest>},
    {  71,   70, Floors<Floor::FastDownToAboveHighest>},
    { 101,   64, Floors<Floor::UpToCeiling>},
    {  18,   69, Floors<Floor::UpToNext>},
    {  55,   65, Floors<Floor::UpAndCrush>},
    { 131,  132, Floors<Floor::FastUpToNext>},
    { 140,    _, Floors<Floor::Up512>},
    {   7,    _, BuildStairs<kSlowStairs>},
    { 127,    _, BuildStairs<kFastStairs>},
    {   9,    _, Donut},
    {  41,   43, Ceilings<Ceiling::DownToFloor>},
    {  49,    _, Ceilings<Ceiling::Crusher>},
    {  21,   62, Platforms<Platform::Lift>},
    {  15,   66, Platforms<Platform::RaiseAndChange, 24_units>},
    {  14,   67, Platforms<Platform::RaiseAndChange, 32_units>},
    {  20,   68, Platforms<Platform::RaiseToNextAndChange>},
    { 122,  123, Platforms<Platform::FastLift>},
    {   _,  138, Lights<255>},
    {   _,  139, Lights<35>},
    {kExitSwitch, _, Exit},
    {kSecretExitSwitch, _, SecretExit},
};

constexpr LineSpecial kGunSpecials[] = {
    {  24,    _, Floors<Floor::UpToCeiling>},
    {  47,    _, Platforms<Platform::RaiseToNextAndChange>},
    {_, kGunOpensDoor, Doors<Door::Open>},
};
// clang-format on

// A door, the lifts and the teleporters.
constexpr int16_t kMonsterWalkSpecials[] = {
    4, 10, 88, 39, 97, kMonsterTeleportOnce, kMonsterTeleport};
// The plain door, and three locked ones, which monsters try in vain.
constexpr int16_t kMonsterUseSpecials[] = {1, 32, 33, 34};
// The other missiles count as monsters; demos depend on it.
constexpr Thing kHarmlessMissiles[] = {Thing::AcidBall, Thing::Fireball, Thing::ShockBall,
                                       Thing::Rocket,   Thing::Plasma,   Thing::ArcBall};

template <typename T, size_t kSize>
bool Lists(const T (&list)[kSize], T value) {
  return std::find(list, list + kSize, value) != list + kSize;
}

bool MayCross(const MapObject& thing, int16_t special) {
  if (thing.player) return special != kMonsterTeleportOnce && special != kMonsterTeleport;
  return !Lists(kHarmlessMissiles, thing.type) && Lists(kMonsterWalkSpecials, special);
}

Line LineWithTag(int16_t tag) { return {.tag = tag}; }

}  // namespace

void P_CrossLineSpecial(Line& line, LineSide side, MapObject& thing) {
  if (MayCross(thing, line.special)) P_RunWalkSpecial(kWalkSpecials, {line, thing, side});
}

void P_GunLineSpecial(MapObject& shooter, Line& line) {
  if (shooter.player || line.special == kGunOpensDoor) {
    P_RunGunSpecial(kGunSpecials, {line, shooter}, Sound::Switch);
  }
}

bool P_UseLineSpecial(MapObject& user, Line& line, LineSide side) {
  if (side == LineSide::Back && line.special != kSecretExitLine) return false;
  if (!user.player &&
      (line.flags.Has(LineFlag::Secret) || !Lists(kMonsterUseSpecials, line.special))) {
    return false;
  }
  if (!EV_VerticalDoor(line, user)) {
    const Sound sound = line.special == kExitSwitch ? Sound::ExitSwitch : Sound::Switch;
    P_RunSwitchSpecial(kSwitchSpecials, {line, user, side}, sound);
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
