// Line specials: who may set a line off, and what each special number does.
#pragma once

#include "sarnu/level/scripts/p_script_world.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_special_names.h"

namespace tw::sarnu {

inline Special SpecialOf(const Line& line) { return Special{line.special}; }

// True when it had an effect. Any number that is not an action does nothing. An activator that
// has been removed counts as none.
bool P_RunLineSpecial(Special special, const SpecialArgs& args, const Cause& cause);

// True when the line answers to this activation by this thing, whatever came of its special.
bool P_TriggerLine(Line& line, MapObject& activator, LineSide side, Activation activation);

// Gives 1 when a puzzle item of the player's fitted the line.
int32_t P_UsePuzzleItem(Line* line, const SpecialArgs& args, MapObject* activator);
int32_t P_SectorSoundChange(const SpecialArgs& args);

// At level load: the lights of sector specials, the scrolling and identified lines, and fresh
// lists of running movers and buttons.
void P_SpawnSpecials();

// At start-up. A missing switch texture is fatal.
enum class DataSet : bool { FourLevels, Full };
void P_SwitchListInit(DataSet set);

// Flips the first switch texture of the line's front side, with its sound; a repeatable switch
// flips back after a second.
void P_FlipSwitch(Line& line, bool repeatable);

// Hands the scripts their way to the line specials and the identified lines.
void P_FillScriptWorld(ScriptWorld& world);

// At level load: lists the lines that scripts know by number, and clears the special that says so.
void P_CollectIdentifiedLines();
void P_ForEachLineWithId(int32_t id, FunctionRef<void(Line&)> visit);

}  // namespace tw::sarnu
