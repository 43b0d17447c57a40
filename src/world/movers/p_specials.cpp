/*
 * Finds the row of a table that matches the special on a trigger's line and runs its action. The
 * three runners differ in what the action's result decides: nothing for walking and shooting, the
 * flip and the loss of the special for a switch. The functions in the action namespace give the
 * movers' calls the one signature that a row can hold; where a call's result is not used they
 * report true. Sector specials are handled apart, by a plain switch.
 */
#include "world/movers/p_specials.h"

#include "world/movers/p_switches.h"

namespace tw {

const LineSpecial* P_FindLineSpecial(std::span<const LineSpecial> table, int32_t special) {
  // A row that holds 0 in either column would otherwise match every line without a special.
  if (special == kNoSpecial) return nullptr;
  for (const LineSpecial& row : table) {
    if (row.once == special || row.repeatable == special) return &row;
  }
  return nullptr;
}

void P_RunWalkSpecial(std::span<const LineSpecial> table, const Trigger& trigger) {
  // Copied before the action runs, so the comparison with `once` below holds even if the action
  // changes the line.
  const int32_t special = trigger.line.special;
  const LineSpecial* row = P_FindLineSpecial(table, special);
  if (!row) return;
  row->action(trigger);
  if (special == row->once) trigger.line.special = kNoSpecial;
}

void P_RunSwitchSpecial(std::span<const LineSpecial> table, const Trigger& trigger, SoundId sound) {
  const int32_t special = trigger.line.special;
  const LineSpecial* row = P_FindLineSpecial(table, special);
  // When the action reports false, both the texture and the special stay as they were, and the
  // switch can be tried again.
  if (row && row->action(trigger)) P_FlipSwitchTexture(trigger.line, special != row->once, sound);
}

void P_RunGunSpecial(std::span<const LineSpecial> table, const Trigger& trigger, SoundId sound) {
  const int32_t special = trigger.line.special;
  const LineSpecial* row = P_FindLineSpecial(table, special);
  if (!row) return;
  row->action(trigger);
  P_FlipSwitchTexture(trigger.line, special != row->once, sound);
}

namespace action {

bool LightsToBrightest(const Trigger& trigger) { return Lights<0>(trigger); }

bool LightsToDimmest(const Trigger& trigger) {
  EV_LightsToDimmest(trigger.line);
  return true;
}

bool StartStrobing(const Trigger& trigger) {
  EV_StartStrobing(trigger.line);
  return true;
}

bool Donut(const Trigger& trigger) { return EV_DoDonut(trigger.line); }

bool HaltCrushers(const Trigger& trigger) { return EV_HaltCrushers(trigger.line); }

bool HaltPlatforms(const Trigger& trigger) {
  EV_HaltPlats(trigger.line);
  return true;
}

}  // namespace action

void P_SpawnCommonSectorSpecial(Sector& sector) {
  using namespace sector_special;
  switch (sector.special) {
    case kFlash:
      return P_SpawnFlash(sector);
    case kFastStrobe:
      return P_SpawnStrobe(sector, kFastStrobeDarkTime, false);
    case kSlowStrobe:
      return P_SpawnStrobe(sector, kSlowStrobeDarkTime, false);
    case kFastStrobeInStep:
      return P_SpawnStrobe(sector, kFastStrobeDarkTime, true);
    case kSlowStrobeInStep:
      return P_SpawnStrobe(sector, kSlowStrobeDarkTime, true);
    case kGlow:
      return P_SpawnGlow(sector);
    case kHarmfulStrobe:
      P_SpawnStrobe(sector, kFastStrobeDarkTime, false);
      // Written again after the spawn, so that the sector leaves here with this number whatever
      // P_SpawnStrobe does to the field.
      sector.special = kHarmfulStrobe;
      return;
    case kSecret:
      // Each call adds one, so a sector must come through here just once per level or the total is
      // too high.
      ++level.total_secrets;
      return;
  }
}

}  // namespace tw
