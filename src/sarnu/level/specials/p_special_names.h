// The numbers by which a map asks for something to happen.
#pragma once

#include <cstdint>

namespace tw::sarnu {

// Of lines, things and scripts. The comments list the argument bytes. A speed counts eighths of a
// unit per tic, and an angle 256ths of a turn.
// clang-format off
enum class Special : int32_t {
  None = 0,
  PolyobjStartLine = 1,         // polyobject, mirror, sound sequence
  PolyobjTurnLeft = 2,          // polyobject, speed, angle (0: a full turn; 255: for ever)
  PolyobjTurnRight = 3,
  PolyobjMove = 4,              // polyobject, speed, angle, distance
  PolyobjExplicitLine = 5,      // polyobject, order, mirror, sound sequence
  PolyobjMoveTimes8 = 6,
  PolyobjSwingDoor = 7,         // polyobject, speed, angle, wait
  PolyobjSlideDoor = 8,         // polyobject, speed, angle, distance, wait
  DoorClose = 10,               // tag, speed
  DoorOpen = 11,                // tag (0: the sector behind the line), speed
  DoorRaise = 12,               // tag (likewise), speed, wait
  DoorLockedRaise = 13,         // tag (likewise), speed, wait, lock
  FloorLower = 20,              // tag, speed, height
  FloorLowerToLowest = 21,      // tag, speed
  FloorLowerToHighest = 22,
  FloorRaise = 23,              // tag, speed, height
  FloorRaiseToCeiling = 24,     // tag, speed
  FloorRaiseToNext = 25,
  StairsDown = 26,              // tag, speed, step, delay, reset
  StairsUp = 27,
  FloorRaiseAndCrush = 28,      // tag, speed, damage
  PillarClose = 29,             // tag, speed, height (0: halfway)
  PillarOpen = 30,              // tag, speed, depth, height (0: as far as the neighbours)
  StairsDownTogether = 31,      // tag, speed, step, reset
  StairsUpTogether = 32,
  FloorRaiseTimes8 = 35,        // tag, speed, height
  FloorLowerTimes8 = 36,
  CeilingLower = 40,            // tag, speed, height
  CeilingRaise = 41,
  CeilingCrushForever = 42,     // tag, speed, damage
  CeilingLowerAndCrush = 43,
  CeilingStop = 44,             // tag
  CeilingCrushOnce = 45,        // tag, speed, damage
  FloorStopCrushing = 46,
  PlatformPerpetual = 60,       // tag, speed, wait
  PlatformStop = 61,            // tag
  PlatformDownAndUp = 62,       // tag, speed, wait
  PlatformDownBy = 63,          // tag, speed, wait, depth / 8
  PlatformUpAndDown = 64,
  PlatformUpBy = 65,
  FloorLowerAtOnce = 66,        // tag, unused, height / 8
  FloorRaiseAtOnce = 67,
  FloorMoveTo = 68,             // tag, speed, height / 8, negative
  CeilingMoveTo = 69,
  Teleport = 70,                // thing ID
  TeleportQuietly = 71,
  Thrust = 72,                  // angle, force
  Damage = 73,                  // damage (0: certain death)
  TravelToMap = 74,             // map, start group
  EndGame = 75,
  ScriptStart = 80,             // script, map, three arguments
  ScriptSuspend = 81,           // script
  ScriptTerminate = 82,
  ScriptLockedStart = 83,       // script, map, two arguments, lock
  PolyobjForceTurnLeft = 90,    // These four also act on a polyobject that is moving.
  PolyobjForceTurnRight = 91,
  PolyobjForceMove = 92,
  PolyobjForceMoveTimes8 = 93,
  PillarCloseAndCrush = 94,     // tag, speed, height, damage
  FloorAndCeilingLower = 95,    // tag, speed, height
  FloorAndCeilingRaise = 96,
  ScrollLeft = 100,             // 64ths of a unit per tic
  ScrollRight = 101,
  ScrollUp = 102,
  ScrollDown = 103,
  Lightning = 109,
  LightRaise = 110,             // tag, amount
  LightLower = 111,
  LightSet = 112,               // tag, level
  LightFade = 113,              // tag, level, tics
  LightGlow = 114,              // tag, upper, lower, tics
  LightFlicker = 115,           // tag, upper, lower
  LightStrobe = 116,            // tag, upper, lower, upper tics, lower tics
  Earthquake = 120,             // intensity, duration, damage radius, tremor radius, thing ID
  LineIdentifier = 121,         // line ID
  UsePuzzleItem = 129,          // item, script, three arguments
  ThingActivate = 130,          // thing ID
  ThingDeactivate = 131,
  ThingRemove = 132,
  ThingDestroy = 133,
  ThingLaunch = 134,            // thing ID, type, angle, speed, vertical speed
  ThingSpawn = 135,             // thing ID, type, angle
  ThingLob = 136,               // As ThingLaunch, with gravity.
  ThingSpawnQuietly = 137,
  FloorWaggle = 138,            // tag, height, speed, phase, seconds (0: for ever)
  SectorSoundChange = 140,      // tag, sound sequence
};
// clang-format on

// What sets a line off: three bits of its flags.
enum class Activation : int32_t { PlayerCross, Use, MonsterCross, Impact, Push, MissileCross };

inline constexpr int kActivationShift = 10;
inline constexpr uint16_t kLineRepeatable = 0x200;

namespace sector_special {
inline constexpr int16_t kPhasedLight = 1;
inline constexpr int16_t kLightSequenceStart = 2;
inline constexpr int16_t kLightSequenceOdd = 3;  // The members of a chain alternate.
inline constexpr int16_t kLightSequenceEven = 4;
inline constexpr int16_t kSecret = 9;
inline constexpr int16_t kStairOdd = 26;  // So do the steps of a flight.
inline constexpr int16_t kStairEven = 27;
inline constexpr int16_t kFirstWind = 40;
inline constexpr int16_t kLastWind = 51;
inline constexpr int16_t kBrightLightning = 198;
inline constexpr int16_t kDimLightning = 199;
inline constexpr int16_t kSecondSky = 200;
inline constexpr int16_t kFirstCurrent = 201;  // Three strengths in each of eight directions.
inline constexpr int16_t kLastCurrent = 224;
}  // namespace sector_special

// The editor numbers of the things that place a polyobject; their angle is its number.
inline constexpr int16_t kPolyobjAnchor = 3000;
inline constexpr int16_t kPolyobjSpot = 3001;
inline constexpr int16_t kCrushingPolyobjSpot = 3002;

}  // namespace tw::sarnu
