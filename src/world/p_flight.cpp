/*
 * Works out one tic at a time how things and players move or look when height matters. The caller
 * keeps the look angle and `recentring` between tics, and TorchFlicker keeps its own goal.
 * P_SteerToward gets its turn from P_TurnToward, while hovering, tilting and flickering take their
 * rhythm from `level.time`.
 */
#include "world/p_flight.h"

#include <algorithm>

#include "world/m_random.h"
#include "world/p_motion.h"
#include "world/p_probe.h"

namespace tw {

// clang-format off
constexpr std::array<Fixed, 64> kFloatBobOffsets{
          0,   51389,  102283,  152192,  200636,  247147,  291278,  332604,
     370727,  405280,  435929,  462380,  484378,  501712,  514213,  521763,
     524287,  521763,  514213,  501712,  484378,  462380,  435929,  405280,
     370727,  332604,  291278,  247147,  200636,  152192,  102283,   51389,
         -1,  -51390, -102284, -152193, -200637, -247148, -291279, -332605,
    -370728, -405281, -435930, -462381, -484380, -501713, -514215, -521764,
    -524288, -521764, -514214, -501713, -484379, -462381, -435930, -405280,
    -370728, -332605, -291279, -247148, -200637, -152193, -102284,  -51389,
};
// clang-format on

Fixed P_RandomSpawnHeight(const Actor& self) {
  const Fixed space = self.ceiling_z - self.height - self.floor_z;
  // With 104 units of space and a draw of 128, the thing spawns 40 + 64 * 128 / 256 = 72 units
  // above the floor.
  if (space <= 48_units) return self.floor_z;
  // The product wraps in tall rooms. Demos depend on it.
  return self.floor_z + 40_units + ((space - 40_units) * P_GameRandom() >> 8);
}

void P_ApplyWind(Actor& self) {
  constexpr int kFirstWind = 40;
  constexpr Angle kDirections[] = {0, kAngle90, kAngle270, kAngle180};
  constexpr Fixed kStrengths[] = {5 * 2048, 10 * 2048, 25 * 2048};
  const int wind = SectorOf(self).special - kFirstWind;
  // Special 47 gives wind 7: 7 / 3 picks 270 degrees and 7 % 3 the middle strength.
  if (wind >= 0 && wind < 12) P_Push(self, kDirections[wind / 3], kStrengths[wind % 3]);
}

Fixed P_HoverWobble() { return level.time & 2 ? FineSine(level.time * 409 >> 2) : 0; }

bool P_TurnToward(const Actor& self, const Position& target, Angle& turn) {
  const Angle wanted = R_AngleFromPoint(self, target);
  const bool ahead = wanted > self.angle;
  const Angle apart = ahead ? wanted - self.angle : self.angle - wanted;
  const bool shorter_round_the_back = apart > kAngle180;
  // Facing 350 degrees with the target at 10, `apart` is 340, so the turn becomes about 20 degrees
  // counter-clockwise.
  turn = shorter_round_the_back ? ~apart : apart;
  return ahead != shorter_round_the_back;
}

void P_SteerToward(Actor& missile, const Actor& target, Fixed speed, Angle threshold,
                   Angle max_turn) {
  Angle turn = 0;
  const bool counter_clockwise = P_TurnToward(missile, target, turn);
  // With a threshold of 5 degrees and a maximum of 10, a turn of 4 is made whole, 16 becomes 8 and
  // 60 becomes 10.
  if (turn > threshold) turn = std::min(turn >> 1, max_turn);
  P_SetCourse(missile, missile.angle + (counter_clockwise ? turn : -turn), speed);
  if (!P_HeightsOverlap(missile, missile.z, target)) {
    missile.vz = (target.z - missile.z) / P_TravelTime(missile, target, speed);
  }
}

void P_ApplyLookCommand(PlayerBase& player, bool& recentring) {
  constexpr int32_t kRecentreSpeed = 8;
  constexpr int32_t kLookSpeed = 5;
  constexpr int32_t kLowestLook = -110;
  constexpr int32_t kHighestLook = 90;
  const int32_t look = LookOf(player.cmd);
  const int32_t wanted = player.look_dir + kLookSpeed * look;
  if (look == kLookOrFlyReset) {
    recentring = true;
  } else if (wanted >= kLowestLook && wanted <= kHighestLook) {
    // A step past a limit is refused whole, not cut short: from 88 a look of 1 would give 93, so
    // 88 stays.
    player.look_dir = wanted;
  }
  if (!recentring) return;
  if (player.look_dir != 0)
    player.look_dir += player.look_dir > 0 ? -kRecentreSpeed : kRecentreSpeed;
  // Without this snap, steps of 8 could swing about level for ever. From 12 the view goes to 4 and
  // at once to 0.
  if (Abs(player.look_dir) < kRecentreSpeed) {
    player.look_dir = 0;
    recentring = false;
  }
}

void P_TiltSeveredView(PlayerBase& player, bool on_ground) {
  constexpr int32_t kSkyward = 60;
  player.view_height = 6_units;
  player.view_delta = 0;
  if (!on_ground || player.look_dir >= kSkyward) return;
  // Once an eighth of the gap rounds to 0, the lower bound still adds 1 on odd tics, so the view
  // reaches 60 exactly.
  player.look_dir += std::clamp((kSkyward - player.look_dir) >> 3, level.time & 1, 6);
}

void P_LevelDeadView(PlayerBase& player) {
  constexpr int32_t kSpeed = 6;
  if (player.look_dir != 0) player.look_dir += player.look_dir > 0 ? -kSpeed : kSpeed;
  if (Abs(player.look_dir) < kSpeed) player.look_dir = 0;
}

void TorchFlicker::Step(int32_t& colormap) {
  if (level.time & 16) return;
  if (target == 0) {
    target = (M_OtherRandom() & 7) + 1;
    step = (target > colormap) - (target < colormap);
  } else if (colormap == target || colormap + step < 1 || colormap + step > 7) {
    // Target 0 means that the next active tic draws a new one. A target of 8 is given up at 7.
    target = 0;
  } else {
    colormap += step;
  }
}

}  // namespace tw
