/*
 * Fills the shared list of switch texture pairs from the table for the data set, and keeps a sound
 * for each pair beside it. The pair number found for a line also indexes the sounds, so both lists
 * must be cleared and filled together, in the same order, before a switch is flipped.
 */
#include <span>
#include <vector>

#include "sarnu/audio/s_sound.h"
#include "sarnu/level/specials/p_lines.h"
#include "world/movers/p_switches.h"

namespace tw::sarnu {
namespace {

struct SwitchDef {
  const char* off;
  const char* on;
  Sound sound;
};

constexpr SwitchDef kFullSwitches[] = {
    {"SW_1_UP", "SW_1_DN", Sound::Switch1},  {"SW_2_UP", "SW_2_DN", Sound::Switch1},
    {"VALVE1", "VALVE2", Sound::ValveTurn},  {"SW51_OFF", "SW51_ON", Sound::Switch2},
    {"SW52_OFF", "SW52_ON", Sound::Switch2}, {"SW53_UP", "SW53_DN", Sound::RopePull},
    {"PUZZLE5", "PUZZLE9", Sound::Switch1},  {"PUZZLE6", "PUZZLE10", Sound::Switch1},
    {"PUZZLE7", "PUZZLE11", Sound::Switch1}, {"PUZZLE8", "PUZZLE12", Sound::Switch1},
};

constexpr SwitchDef kFourLevelSwitches[] = {
    {"SW_1_UP", "SW_1_DN", Sound::Switch1},
    {"SW_2_UP", "SW_2_DN", Sound::Switch1},
    {"SW52_OFF", "SW52_ON", Sound::Switch2},
};

std::vector<Sound> switch_sounds;  // One for each pair.

}  // namespace

void P_SwitchListInit(DataSet set) {
  // The tables are arrays of different lengths, so one arm is made a span to give the conditional
  // a single type.
  const std::span<const SwitchDef> table =
      set == DataSet::Full ? std::span<const SwitchDef>(kFullSwitches) : kFourLevelSwitches;
  P_ClearSwitchPairs();
  switch_sounds.clear();
  for (const SwitchDef& row : table) {
    P_AddSwitchPair(row.off, row.on);
    switch_sounds.push_back(row.sound);
  }
}

void P_FlipSwitch(Line& line, bool repeatable) {
  const std::optional<SwitchMatch> match = P_FindSwitch(line);
  // A line without a switch texture makes no sound.
  if (!match) return;
  S_PlaySound(line.front_sector->sound_origin, switch_sounds[match->pair]);
  // Qualified to reach the shared function of the same name, which does the flipping.
  tw::P_FlipSwitch(line, *match, repeatable);
}

}  // namespace tw::sarnu
