/*
 * Ties the numbers of line specials to the actions they start, with one table each for lines that
 * are walked over, pressed as switches and shot. The entry points pick a table for the trigger and
 * leave the rest to the shared P_Run functions. For walking and switches the caller passes rows of
 * its own, which come before the common ones; shots use only the common table.
 */
#include "world/movers/p_basic_lines.h"

namespace tw::basic {
namespace {

using namespace action;

constexpr int16_t kGunOpensDoor = 46;

// The floor stays put wherever the ceiling has just taken the sector.
bool RaiseCeilingLowerFloor(const Trigger& trigger) {
  const bool raised = EV_MoveCeilings(trigger.line, Ceiling::UpToHighest);
  // EV_MoveFloors stands to the left of the || so that it runs even when a ceiling has started.
  return EV_MoveFloors(trigger.line, Floor::DownToLowest) || raised;
}

// Fills the column of a form that an action does not have.
constexpr int16_t _ = kNoSpecial;

// clang-format off
constexpr LineSpecial kWalkSpecials[] = {
    // once  again
    {   4,   90, Doors<Door::Normal>},
    {  16,   76, Doors<Door::CloseForHalfAMinute>},
    {   3,   75, Doors<Door::Close>},
    {   2,   86, Doors<Door::Open>},
    {  19,   83, Floors<Floor::DownToHighest>},
    {  38,   82, Floors<Floor::DownToLowest>},
    {  36,   98, Floors<Floor::FastDownToAboveHighest>},
    {   5,   91, Floors<Floor::UpToCeiling>},
    {  30,   96, Floors<Floor::UpByTexture>},
    {  37,   84, Floors<Floor::DownAndChange>},
    {  58,   92, Floors<Floor::Up24>},
    {  59,   93, Floors<Floor::Up24AndChange>},
    {  56,   94, Floors<Floor::UpAndCrush>},
    {  40,    _, RaiseCeilingLowerFloor},
    {  44,   72, Ceilings<Ceiling::DownToAboveFloor>},
    {  25,   73, Ceilings<Ceiling::Crusher>},
    {   6,   77, Ceilings<Ceiling::FastCrusher>},
    {  57,   74, HaltCrushers},
    {  53,   87, Platforms<Platform::Perpetual>},
    {  10,   88, Platforms<Platform::Lift>},
    {  22,   95, Platforms<Platform::RaiseToNextAndChange>},
    {  54,   89, HaltPlatforms},
    {  12,   80, LightsToBrightest},
    {  13,   81, Lights<255>},
    {  35,   79, Lights<35>},
    { 104,    _, LightsToDimmest},
    {  17,    _, StartStrobing},
};

// Special 29 works once and 63 again and again, both with the same door action. No number stands
// in more than one of the three tables.
constexpr LineSpecial kSwitchSpecials[] = {
    // once  again
    {  29,   63, Doors<Door::Normal>},
    {  50,   42, Doors<Door::Close>},
    { 103,   61, Doors<Door::Open>},
    { 102,   45, Floors<Floor::DownToHighest>},
    {  23,   60, Floors<Floor::DownToLowest>},
    {  71,   70, Floors<Floor::FastDownToAboveHighest>},
    { 101,   64, Floors<Floor::UpToCeiling>},
    {  18,   69, Floors<Floor::UpToNext>},
    {  55,   65, Floors<Floor::UpAndCrush>},
    {   9,    _, Donut},
    {  41,   43, Ceilings<Ceiling::DownToFloor>},
    {  21,   62, Platforms<Platform::Lift>},
    {  15,   66, Platforms<Platform::RaiseAndChange, 24_units>},
    {  14,   67, Platforms<Platform::RaiseAndChange, 32_units>},
    {  20,   68, Platforms<Platform::RaiseToNextAndChange>},
};

constexpr LineSpecial kGunSpecials[] = {
    {  24,    _, Floors<Floor::UpToCeiling>},
    {  47,    _, Platforms<Platform::RaiseToNextAndChange>},
    {_, kGunOpensDoor, Doors<Door::Open>},
};
// clang-format on

}  // namespace

void P_WalkOverLine(std::span<const LineSpecial> own, const Trigger& trigger) {
  // The choice is made for this one special: a row in `own` overrides the common row of that
  // number, and the other common rows stay in force. A number in neither table goes on with the
  // common one.
  P_RunWalkSpecial(P_FindLineSpecial(own, trigger.line.special) ? own : kWalkSpecials, trigger);
}

void P_PressSwitch(std::span<const LineSpecial> own, const Trigger& trigger, SoundId sound) {
  const bool is_own = P_FindLineSpecial(own, trigger.line.special);
  P_RunSwitchSpecial(is_own ? own : kSwitchSpecials, trigger, sound);
}

void P_ShootLine(const Trigger& trigger, bool by_player, SoundId sound) {
  // A shot that is not a player's works on special 46 alone.
  if (by_player || trigger.line.special == kGunOpensDoor) {
    P_RunGunSpecial(kGunSpecials, trigger, sound);
  }
}

bool P_MonsterMayUse(const Line& line) {
  // Only special 1 and 32 to 34 pass, and none of them on a line marked secret. These four have no
  // row in the tables above.
  return !line.flags.Has(LineFlag::Secret) &&
         (line.special == 1 || (line.special >= 32 && line.special <= 34));
}

}  // namespace tw::basic
