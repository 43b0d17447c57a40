// Line specials: who may set a line off, and what each special number does.
#pragma once

#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_special_names.h"

namespace tw::sarnu {

inline Special SpecialOf(const Line& line) { return Special{line.special}; }

// True when it had an effect. Any number that is not an action does nothing.
bool P_RunLineSpecial(Special special, SpecialArgs args, const Cause& cause);

// True when the line answers to this activation by this thing, whatever came of its special.
bool P_TriggerLine(Line& line, MapObject& activator, LineSide side, Activation activation);

// At start-up. A missing switch texture is fatal.
void P_SwitchListInit();

// At level load: lists the lines that scripts know by number, and clears the special that says so.
void P_CollectIdentifiedLines();
void P_ForEachLineWithId(int32_t id, FunctionRef<void(Line&)> visit);

}  // namespace tw::sarnu
