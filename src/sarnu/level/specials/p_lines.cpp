/*
 * Carries out the specials of lines and sets up those that a level starts with. P_TriggerLine
 * decides whether an object may set a line off, then P_RunLineSpecial hands the special to the
 * switch in Run, which calls the mover, light, thing or script code. Scripts reach the same entry
 * through the hooks that P_FillScriptWorld sets. The result matters throughout: a special that
 * reports failure leaves a single-use line ready for another try. P_SpawnSpecials must run for
 * each level, as it rebuilds the list of identified lines.
 */
#include "sarnu/level/specials/p_lines.h"

#include <array>
#include <string>
#include <vector>

#include "engine/system/i_system.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/movers/p_movers.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/specials/p_lights.h"
#include "sarnu/level/specials/p_sectors.h"
#include "sarnu/level/specials/p_surface_anims.h"
#include "sarnu/level/specials/p_things.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_scenery.h"
#include "world/movers/p_switches.h"
#include "world/p_game.h"

namespace tw::sarnu {
namespace {

// Lock n has the name at n - 1 and the key bit n - 1; lock 0 means no lock.
constexpr std::array<const char*, 11> kLockNames = {
    "STEEL KEY",  "CAVE KEY",   "AXE KEY",  "FIRE KEY",  "EMERALD KEY", "DUNGEON KEY",
    "SILVER KEY", "RUSTED KEY", "HORN KEY", "SWAMP KEY", "CASTLE KEY",
};

inline constexpr int kMaxTaggedLines = 64;

struct IdentifiedLine {
  Line* line;
  int32_t id;
};

// Points into level.lines, so it must be collected anew whenever those lines are replaced.
std::vector<IdentifiedLine> identified_lines;

// Only a dead player is turned away. Monsters pass, and so does a cause without an activator, such
// as an open script.
bool LivingPlayer(const MapObject* activator) {
  return !activator || !activator->player || activator->health > 0;
}

// True when the player may pass a lock; the message and the sound say why not.
bool Unlocks(MapObject& activator, int32_t lock) {
  if (lock == 0) return true;
  // The caller must have made sure that the activator is a player.
  Player& player = *activator.player;
  // The range is tested before the shift. Lock 2, the cave key, tests the value 2.
  if (lock <= static_cast<int32_t>(kLockNames.size()) && (player.keys & (1u << (lock - 1))) != 0) {
    return true;
  }
  // A lock above 11 has no name, so it refuses without message or sound.
  if (lock <= static_cast<int32_t>(kLockNames.size())) {
    P_ShowMessage(player, std::string("YOU NEED THE ") + kLockNames[lock - 1] + "\n");
    S_PlaySound(&activator, Sound::DoorLocked);
  }
  return false;
}

// Doors 11-13 with tag 0 open the sector behind the line, with the line's own arguments.
int32_t Door(const SpecialArgs& args, const Cause& cause, DoorType type) {
  if (args[0] != 0) return P_StartDoors(args, type);
  // With tag 0 the door type plays no part; the line is all that is passed on.
  return P_OpenDoorBehindLine(cause.line);
}

// The side of a Cause is the front by default, so a special started without a line passes too.
bool FrontOnly(const Cause& cause) { return cause.side == LineSide::Front; }

// Returns 0 when nothing came of the special, and P_TriggerLine then neither spends the line nor
// flips its switch. The activator may be null but is never a removed object, so the cases need
// only the null test.
int32_t Run(Special special, const SpecialArgs& args, const Cause& cause) {
  MapObject* activator = cause.activator;
  using enum Special;
  switch (special) {
    case PolyobjTurnLeft:
      return EV_RotatePoly(args, 1, Override::Off);
    case PolyobjTurnRight:
      return EV_RotatePoly(args, -1, Override::Off);
    case PolyobjMove:
      return EV_MovePoly(args, false, Override::Off);
    case PolyobjMoveTimes8:
      return EV_MovePoly(args, true, Override::Off);
    case PolyobjSwingDoor:
      return EV_OpenPolyDoor(args, PolyDoorType::Swing);
    case PolyobjSlideDoor:
      return EV_OpenPolyDoor(args, PolyDoorType::Slide);
    case PolyobjForceTurnLeft:
      return EV_RotatePoly(args, 1, Override::On);
    case PolyobjForceTurnRight:
      return EV_RotatePoly(args, -1, Override::On);
    case PolyobjForceMove:
      return EV_MovePoly(args, false, Override::On);
    case PolyobjForceMoveTimes8:
      return EV_MovePoly(args, true, Override::On);

    case DoorClose:
      return P_StartDoors(args, DoorType::Close);
    case DoorOpen:
      return Door(args, cause, DoorType::Open);
    case DoorRaise:
      return Door(args, cause, DoorType::Raise);
    case DoorLockedRaise:
      // Unlocks uses the player without a check, so both tests must come before it. A refusal
      // returns 0 and the door can be tried again with the key.
      if (!activator || !activator->player || !Unlocks(*activator, args[3])) return 0;
      return Door(args, cause, DoorType::Raise);

    case FloorLower:
      return P_StartFloorMovers(args, FloorType::LowerByValue);
    case FloorLowerToLowest:
      return P_StartFloorMovers(args, FloorType::LowerToLowest);
    case FloorLowerToHighest:
      return P_StartFloorMovers(args, FloorType::LowerToHighest);
    case FloorRaise:
      return P_StartFloorMovers(args, FloorType::RaiseByValue);
    case FloorRaiseToCeiling:
      return P_StartFloorMovers(args, FloorType::RaiseToCeiling);
    case FloorRaiseToNext:
      return P_StartFloorMovers(args, FloorType::RaiseToNext);
    case FloorRaiseAndCrush:
      return P_StartFloorMovers(args, FloorType::RaiseAndCrush);
    case FloorRaiseTimes8:
      return P_StartFloorMovers(args, FloorType::RaiseByValueTimes8);
    case FloorLowerTimes8:
      return P_StartFloorMovers(args, FloorType::LowerByValueTimes8);
    case FloorLowerAtOnce:
      return P_StartFloorMovers(args, FloorType::LowerAtOnce);
    case FloorRaiseAtOnce:
      return P_StartFloorMovers(args, FloorType::RaiseAtOnce);
    case FloorMoveTo:
      return P_StartFloorMovers(args, FloorType::MoveToValueTimes8);
    case FloorStopCrushing:
      return P_StopCrushingFloors();
    case FloorWaggle:
      return P_StartFloorWaggle(args[0], args[1], args[2], args[3], args[4]);

    case StairsDown:
      // Stairs count as a success whatever was built, so a single-use line is spent by the first
      // try.
      BuildStairs(args, -1, StairKind::Normal);
      return 1;
    case StairsUp:
      BuildStairs(args, 1, StairKind::Normal);
      return 1;
    case StairsDownTogether:
      BuildStairs(args, -1, StairKind::Synchronised);
      return 1;
    case StairsUpTogether:
      BuildStairs(args, 1, StairKind::Synchronised);
      return 1;

    case PillarClose:
      return P_StartPillarClose(args, false);
    case PillarCloseAndCrush:
      return P_StartPillarClose(args, true);
    case PillarOpen:
      return P_StartPillarOpen(args);
    case FloorAndCeilingLower:
      return P_StartFloorAndCeiling(args, false);
    case FloorAndCeilingRaise:
      return P_StartFloorAndCeiling(args, true);

    case CeilingLower:
      return P_StartCeilingMovers(args, CeilingType::LowerByValue);
    case CeilingRaise:
      return P_StartCeilingMovers(args, CeilingType::RaiseByValue);
    case CeilingCrushForever:
      return P_StartCeilingMovers(args, CeilingType::CrushAndRaise);
    case CeilingLowerAndCrush:
      return P_StartCeilingMovers(args, CeilingType::LowerAndCrush);
    case CeilingCrushOnce:
      return P_StartCeilingMovers(args, CeilingType::CrushRaiseAndStay);
    case CeilingMoveTo:
      return P_StartCeilingMovers(args, CeilingType::MoveToValueTimes8);
    case CeilingStop:
      return P_StopCeilingByTag(args);

    case PlatformPerpetual:
      return P_StartPlatforms(args, PlatformType::Perpetual);
    case PlatformStop:
      P_StopPlatformByTag(args);
      // Reported as not worked, so the line keeps its special and its switch does not flip.
      return 0;
    case PlatformDownAndUp:
      return P_StartPlatforms(args, PlatformType::DownWaitUpStay);
    case PlatformDownBy:
      return P_StartPlatforms(args, PlatformType::DownByValue);
    case PlatformUpAndDown:
      return P_StartPlatforms(args, PlatformType::UpWaitDownStay);
    case PlatformUpBy:
      return P_StartPlatforms(args, PlatformType::UpByValue);

    case Teleport:
      // The activator is tested before it is dereferenced, and the teleport's own result decides
      // whether the line is spent.
      return FrontOnly(cause) && activator && P_TeleportToSpot(args[0], *activator, Fog::On);
    case TeleportQuietly:
      return FrontOnly(cause) && activator && P_TeleportToSpot(args[0], *activator, Fog::Off);
    case Thrust:
      if (!FrontOnly(cause) || !activator) return 0;
      // The argument is a direction in 256ths of a turn, moved to the top byte of the angle: 64
      // gives 0x40000000, a quarter turn. The second is a whole number made fixed point.
      P_PushMobj(*activator, static_cast<Angle>(args[0]) << 24, Fixed{args[1]} << kFracBits);
      return 1;
    case Damage:
      if (!activator) return 0;
      // An amount of 0 stands for kCertainDeath, not for no damage.
      P_ApplyDamage(*activator, nullptr, nullptr, args[0] != 0 ? args[0] : kCertainDeath);
      return 1;
    case TravelToMap:
      if (!FrontOnly(cause) || !LivingPlayer(activator)) return 0;
      play_host.request_level_exit(args[0], args[1]);
      return 1;
    case EndGame:
      if (!FrontOnly(cause) || !LivingPlayer(activator)) return 0;
      // Deathmatch does not end the game; it asks for an exit with 1 and 0, the same pair that
      // TravelToMap takes from its arguments.
      if (game.deathmatch) {
        play_host.request_level_exit(1, 0);
      } else {
        play_host.request_level_exit(kEndOfGame, kEndOfGame);
      }
      return 1;

    case ScriptStart:
      // The first two arguments are the script and its map, the other three go to the script. A
      // script that is already running makes this fail, so a single-use line survives.
      return P_STARTACS(args[0], args[1], {args[2], args[3], args[4]}, cause);
    case ScriptSuspend:
      return P_SuspendScript(args[0]);
    case ScriptTerminate:
      return P_TerminateScript(args[0]);
    case ScriptLockedStart:
      // Here args[4] is the lock, which leaves two arguments for the script.
      return P_StartLockedScript(args, cause);

    case Lightning:
      P_TriggerLightning();
      return 1;
    case LightRaise:
      return P_StartLightEffects(args, LightType::Raise);
    case LightLower:
      return P_StartLightEffects(args, LightType::Lower);
    case LightSet:
      return P_StartLightEffects(args, LightType::Set);
    case LightFade:
      return P_StartLightEffects(args, LightType::Fade);
    case LightGlow:
      return P_StartLightEffects(args, LightType::Glow);
    case LightFlicker:
      return P_StartLightEffects(args, LightType::Flicker);
    case LightStrobe:
      return P_StartLightEffects(args, LightType::Strobe);
    case Earthquake:
      return P_StartLocalQuake(args);

    case UsePuzzleItem:
      return P_UsePuzzleItem(cause.line, args, activator);
    case ThingActivate:
      return P_ActivateThings(args[0]);
    case ThingDeactivate:
      return P_DeactivateThings(args[0]);
    case ThingRemove:
      return P_RemoveThings(args[0]);
    case ThingDestroy:
      return P_DestroyThings(args[0]);
    case ThingLaunch:
      return P_SpawnProjectilesAtSpots(args, Gravity::Off);
    case ThingLob:
      return P_SpawnProjectilesAtSpots(args, Gravity::On);
    case ThingSpawn:
      return P_SpawnThingsAtSpots(args, Fog::On);
    case ThingSpawnQuietly:
      return P_SpawnThingsAtSpots(args, Fog::Off);
    case SectorSoundChange:
      return P_SectorSoundChange(args);

    default:
      // A special without a case does nothing and leaves its line as it was.
      return 0;
  }
}

}  // namespace

bool P_RunLineSpecial(Special special, const SpecialArgs& args, const Cause& cause) {
  // Works on a copy, so the caller's cause keeps its activator even when that object has been
  // removed.
  Cause live = cause;
  if (live.activator && live.activator->removed()) live.activator = nullptr;
  return Run(special, args, live) != 0;
}

// True means that the line accepted this activation, not that the special worked. False means the
// wrong kind of activation or an object that may not set it off.
bool P_TriggerLine(Line& line, MapObject& activator, LineSide side, Activation activation) {
  // Three bits of the line's flags hold the one kind of activation that it answers to.
  const auto type = static_cast<Activation>((line.flags.bits >> kActivationShift) & 7);
  if (type != activation) return false;
  // Anything that is neither player nor missile can only set off lines meant for monsters to
  // cross, and no secret ones.
  if (!activator.player && !activator.flags.Has(Flag::Missile)) {
    if (activation != Activation::MonsterCross || line.flags.Has(LineFlag::Secret)) return false;
  }
  const bool repeatable = (line.flags.bits & kLineRepeatable) != 0;
  // The special may change the line's own arguments.
  const SpecialArgs args = line.args;
  const bool worked = P_RunLineSpecial(SpecialOf(line), args, {&activator, &line, side});
  // A single-use line is spent only by success; until then every further try runs the special
  // again.
  if (worked && !repeatable) line.special = 0;
  // Only lines that are used or shot at act as switches; crossing a line changes no texture.
  if (worked && (activation == Activation::Use || activation == Activation::Impact)) {
    P_FlipSwitch(line, repeatable);
  }
  return true;
}

int32_t P_UsePuzzleItem(Line* line, const SpecialArgs& args, MapObject* activator) {
  if (!line || !activator || !activator->player) return 0;
  Player& player = *activator->player;
  for (int32_t slot = 0; slot < player.inventory_slots; ++slot) {
    const Artifact type = player.inventory[slot].type;
    // The argument counts from the first puzzle item, so 0 asks for kFirstPuzzleItem itself.
    if (static_cast<int32_t>(type) - static_cast<int32_t>(kFirstPuzzleItem) != args[0]) continue;
    // The item is taken away only after it has been activated; if that fails, the search goes on
    // with the next slot.
    if (!P_ActivateInventoryItem(player, type)) continue;
    P_RemoveFromInventorySlot(player, slot);
    // The sound and the flash are for the player at this machine; other players' items are used up
    // without them.
    if (player.is_console()) {
      S_PlaySound(nullptr, Sound::PuzzleSuccess);
      artifact_flash = 4;
    }
    return 1;
  }
  return 0;
}

int32_t P_SectorSoundChange(const SpecialArgs& args) {
  // Tag 0 would match every sector that has no tag.
  if (args[0] == 0) return 0;
  int32_t result = 0;
  for (Sector& sector : level.sectors) {
    if (sector.tag != args[0]) continue;
    // Only stores the sequence; nothing is played or stopped here.
    sector.sound_sequence = args[1];
    result = 1;
  }
  return result;
}

void P_CollectIdentifiedLines() {
  identified_lines.clear();
  for (Line& line : level.lines) {
    if (SpecialOf(line) != Special::LineIdentifier) continue;
    if (line.args[0] != 0) {
      // Tested before the line is added, so 64 lines fit and the 65th is fatal. Lines with id 0
      // are not listed and do not count.
      if (identified_lines.size() == kMaxTaggedLines) {
        I_Error("P_SpawnSpecials: MAX_TAGGED_LINES (%d) exceeded.", kMaxTaggedLines);
      }
      identified_lines.push_back({&line, line.args[0]});
    }
    // The special has served as a mark only, and clearing it also takes an id of 0 out of play.
    line.special = 0;
  }
}

// Several lines may share an id; they are visited in level order. The visitor must not collect the
// lines again, as that would change the list under the loop.
void P_ForEachLineWithId(int32_t id, FunctionRef<void(Line&)> visit) {
  for (const IdentifiedLine& entry : identified_lines) {
    if (entry.id == id) visit(*entry.line);
  }
}

// Sets the two hooks that belong to lines. The others must be filled in as well before
// P_SetScriptWorld gets the structure, since it stops at a missing one.
void P_FillScriptWorld(ScriptWorld& world) {
  world.run_line_special = P_RunLineSpecial;
  world.for_each_line_with_id = P_ForEachLineWithId;
}

void P_SpawnSpecials() {
  for (Sector& sector : level.sectors) {
    if (sector.special == sector_special::kPhasedLight) {
      // The -1 lets the sector's light level choose the starting phase, so neighbours with
      // different levels pulse out of step.
      P_StartPhasedLight(sector, 80, -1);
    } else if (sector.special == sector_special::kLightSequenceStart) {
      // Sets up the whole chain and clears the special of each member it lights, so the loop does
      // not begin again at a later one.
      P_StartLightSequence(sector, 1);
    }
  }
  P_CollectScrollingLines();
  P_CollectIdentifiedLines();
  P_ClearActiveMovers();
  P_ClearButtons();
  P_InitFTAnims();
}

}  // namespace tw::sarnu
