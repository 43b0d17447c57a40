// The instruction set of the map scripts. Code is a run of 32-bit words: an opcode, then its
// immediate operands. An opcode that ends in Direct takes as immediates what its twin pops.
#pragma once

#include <cstdint>

#include "sarnu/data/things.h"

namespace tw::sarnu {

inline constexpr int kNumOpcodes = 102;

// A script whose stored number is this much higher starts by itself with the map.
inline constexpr int32_t kOpenScriptBase = 1000;

// clang-format off
enum class Op : int32_t {
  Nothing, End, Suspend, Push,
  // The line special is an immediate; the digit counts its arguments.
  Special1, Special2, Special3, Special4, Special5,
  Special1Direct, Special2Direct, Special3Direct, Special4Direct, Special5Direct,
  Add = 14, Subtract, Multiply, Divide, Modulo,
  Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual,
  // The variable's number is an immediate.
  SetScriptVar = 25, SetMapVar, SetWorldVar,
  PushScriptVar, PushMapVar, PushWorldVar,
  AddScriptVar, AddMapVar, AddWorldVar,
  SubtractScriptVar, SubtractMapVar, SubtractWorldVar,
  MultiplyScriptVar, MultiplyMapVar, MultiplyWorldVar,
  DivideScriptVar, DivideMapVar, DivideWorldVar,
  ModuloScriptVar, ModuloMapVar, ModuloWorldVar,
  IncrementScriptVar, IncrementMapVar, IncrementWorldVar,
  DecrementScriptVar, DecrementMapVar, DecrementWorldVar,
  Jump = 52, JumpIf, Drop, Delay, DelayDirect,
  Random, RandomDirect,                    // low, high
  CountThings, CountThingsDirect,          // type, thing ID
  WaitForTag, WaitForTagDirect, WaitForPolyobj, WaitForPolyobjDirect,
  SetFloorFlat, SetFloorFlatDirect,        // tag, flat
  SetCeilingFlat, SetCeilingFlatDirect,
  Restart = 69, And, Or, BitAnd, BitOr, BitXor, Not, ShiftLeft, ShiftRight, Negate, JumpUnless,
  LineSide = 80, WaitForScript, WaitForScriptDirect, ClearLineSpecial,
  Case,                                    // Immediates: value, target.
  BeginPrint, EndPrint, PrintString, PrintNumber, PrintCharacter,
  PlayerCount = 90, GameType, Skill, LevelTime,
  SectorSound, AmbientSound,               // sound, volume
  SoundSequence,                           // name
  SetLineTexture,                          // line ID, side, position, texture
  SetLineBlocking,                         // line ID, blocking
  SetLineSpecial,                          // line ID, special, five arguments
  ThingSound,                              // thing ID, sound, volume
  EndPrintBold,
};
// clang-format on

struct ScriptThinker;

enum class OpResult { Next, Yield, End };

// Runs the script from its position until it waits or ends. Bad code is fatal and names the script.
OpResult P_InterpretScript(ScriptThinker& script);

// The object type of a script's thing-type index, or null beyond the table.
const Thing* P_ScriptThingType(int32_t index);

// Live ones: a monster whose health is gone does not count. Without a thing ID, all of the type;
// with one and type 0, all that carry it.
int32_t P_CountThings(int32_t type, int32_t tid);

}  // namespace tw::sarnu
