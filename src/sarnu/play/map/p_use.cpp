/*
 * Handles a player's reach for lines and puzzle spots ahead, and turns missiles off walls. Both
 * use functions trace along the player's facing, where the callback answers true to look further
 * and false to stop. What is met first therefore decides: a closed gap ends the search with the
 * player class's failure sound, and an open one lets it continue.
 */
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/p_map.h"
#include "world/p_geometry.h"
#include "world/p_trace.h"

namespace tw::sarnu {
namespace {

void FailedUse(MapObject& user) {
  if (!user.player) return;
  switch (user.player->player_class) {
    case PlayerClass::Fighter:
      return S_PlaySound(&user, Sound::PlayerFighterFailedUse);
    case PlayerClass::Cleric:
      return S_PlaySound(&user, Sound::PlayerClericFailedUse);
    case PlayerClass::Mage:
      return S_PlaySound(&user, Sound::PlayerMageFailedUse);
    case PlayerClass::Pig:
      return S_PlaySound(&user, Sound::PigActive1);
  }
}

void FailedPuzzle(MapObject& user) {
  switch (user.player->player_class) {
    case PlayerClass::Fighter:
      return S_PlaySound(&user, Sound::PuzzleFailFighter);
    case PlayerClass::Cleric:
      return S_PlaySound(&user, Sound::PuzzleFailCleric);
    case PlayerClass::Mage:
      return S_PlaySound(&user, Sound::PuzzleFailMage);
    case PlayerClass::Pig:
      return;
  }
}

// The first two arguments are the puzzle type and the script number, so only the rest reach the
// script.
ScriptArgs LastThree(const SpecialArgs& args) { return {args[2], args[3], args[4]}; }

}  // namespace

void P_SearchUseLine(Player& player) {
  MapObject& user = *player.body;
  P_TraceAhead(user, user.angle, kUseRange, TraceFor::Lines, [&](const Intercept& hit) {
    Line& line = *hit.line;
    if (line.special == 0) {
      const Opening& gap = P_ComputeLineOpening(line);
      if (gap.range <= 0) {
        FailedUse(user);
        return false;
      }
      // Through a gap that the user's middle does not reach.
      const Fixed middle = user.z + user.height / 2;
      // The sound plays although the search goes on, so a usable line behind such a gap can still
      // be triggered.
      if (middle > gap.top || middle < gap.bottom) FailedUse(user);
      return true;
    }
    // From behind, a special line does nothing, yet it still ends the search.
    if (P_SideOfLine(user.x, user.y, line) == LineSide::Front) {
      P_TriggerLine(line, user, LineSide::Front, Activation::Use);
    }
    return false;
  });
}

bool P_UsePuzzleLine(Player& player, int32_t puzzle_type) {
  MapObject& user = *player.body;
  bool done = false;
  P_TraceAhead(user, user.angle, kUseRange, TraceFor::LinesAndThings, [&](const Intercept& hit) {
    if (hit.line) {
      Line& line = *hit.line;
      if (SpecialOf(line) != Special::UsePuzzleItem) {
        if (P_ComputeLineOpening(line).range > 0) return true;
        FailedPuzzle(user);
        return false;
      }
      if (P_SideOfLine(user.x, user.y, line) == LineSide::Front && line.args[0] == puzzle_type) {
        P_STARTACS(line.args[1], kThisMap, LastThree(line.args), {&user, &line, LineSide::Front});
        // Clearing the special makes the puzzle work once; a later try treats the line as an
        // ordinary one.
        line.special = 0;
        done = true;
      }
      return false;
    }
    MapObject& thing = AsMapObject(*hit.thing);
    if (Special{thing.special} != Special::UsePuzzleItem || thing.args[0] != puzzle_type) {
      return true;
    }
    P_STARTACS(thing.args[1], kThisMap, LastThree(thing.args), {.activator = &user});
    thing.special = 0;
    done = true;
    return false;
  });
  return done;
}

void P_WallBounce(MapObject& missile) {
  const Line* wall = P_FindBounceLine(missile);
  // With no wall found the missile turns straight back at full speed.
  if (!wall) {
    missile.vx = -missile.vx;
    missile.vy = -missile.vy;
    return;
  }
  // Mirrors the heading about the wall: a wall at 90 degrees and a heading of 30 give 2 * 90 - 30
  // = 150.
  const Angle angle = 2 * AngleOf(wall->dx, wall->dy) - AngleOf(missile.vx, missile.vy);
  constexpr Fixed kKeptSpeed = kFracUnit * 3 / 4;
  Fixed speed = M_FixedMultiply(P_QuickDistance(missile.vx, missile.vy), kKeptSpeed);
  // A slow missile is sped up rather than left to stall: 4 units become 3, but 1.2 would become
  // 0.9 and is raised to 2.
  if (speed < 1_units) speed = 2_units;
  const Vector2 momentum = Polar(angle, speed);
  missile.vx = momentum.x;
  missile.vy = momentum.y;
}

}  // namespace tw::sarnu
