// The Bishop hovers, blurs from side to side and fires volleys of weaving, homing shots.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "world/p_angles.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kBlurPush = 11_units;
constexpr Fixed kSmokeHeight = 40_units;
constexpr Fixed kSmokeRise = kFracUnit / 2;
constexpr int32_t kShotWeave = 16;  // The shot's first vertical weave index.

// The shot keeps its side-to-side weave index in the high half of `scratch2`, its up-and-down one
// in the low half.
int32_t SideIndex(const MapObject& shot) { return (shot.scratch2 >> 16) & 63; }
int32_t HeightIndex(const MapObject& shot) { return shot.scratch2 & 63; }

}  // namespace

void A_BishopStrike(MapObject& self) {
  if (!self.target) return;
  if (self.info().attack_sound != Sound::None) P_Sound(self, self.info().attack_sound);
  if (P_InMeleeReach(self)) {
    P_StrikeTarget(self, HitDice(4));
    return;
  }
  // Sets a volley of 5 to 8 shots, which A_BishopVolley counts down one per call. A melee strike
  // returns earlier and sets no count.
  self.scratch1 = (P_GameRandom() & 3) + 5;
}

void A_BishopVolley(MapObject& self) {
  if (!self.target || self.scratch1 <= 0) {
    self.scratch1 = 0;
    P_ChangeMobjState(self, State::BishopRun);
    return;
  }
  if (MapObject* shot = P_LaunchMissile(self, self.target, Thing::BishopShot)) {
    shot->link1 = self.target;
    shot->scratch2 = kShotWeave;
  }
  // Counted even if no missile came of it, so the volley ends after a fixed number of calls.
  --self.scratch1;
}

void A_BishopShotWeave(MapObject& self) {
  int32_t side = SideIndex(self);
  int32_t height = HeightIndex(self);
  const Angle across = self.angle + kAngle90;
  const Fixed cosine = Cosine(across);
  const Fixed sine = Sine(across);
  // Takes off the old sideways offset before adding the new one, so the weave swings about the
  // line of flight instead of drifting. The index moves by 2 and wraps from 62 to 0, a full swing
  // in 32 calls.
  Fixed x = self.x - M_FixedMultiply(cosine, FloatBob(side) << 1);
  Fixed y = self.y - M_FixedMultiply(sine, FloatBob(side) << 1);
  side = (side + 2) & 63;
  x += M_FixedMultiply(cosine, FloatBob(side) << 1);
  y += M_FixedMultiply(sine, FloatBob(side) << 1);
  P_AttemptMove(self, x, y);
  self.z -= FloatBob(height);
  height = (height + 2) & 63;
  self.z += FloatBob(height);
  self.scratch2 = (side << 16) | height;
}

void A_BishopShotSeek(MapObject& self) { P_HomeOnTarget(self, Degrees(2), Degrees(3)); }

void A_BishopBlurChance(MapObject& self) {
  // Draws of 220 to 255 pass, 36 chances in 256.
  if (P_GameRandom() >= 220) P_ChangeMobjState(self, State::BishopBlurStart);
}

void A_BishopBlurStart(MapObject& self) {
  // Gives 3 to 6 trail steps. The field also counts volley shots, so blur and volley cannot run at
  // the same time.
  self.scratch1 = (P_GameRandom() & 3) + 3;
  if (P_GameRandom() < 120) {
    P_PushMobj(self, self.angle + kAngle90, kBlurPush);
  } else if (P_GameRandom() > 125) {
    P_PushMobj(self, self.angle - kAngle90, kBlurPush);
  } else {
    P_PushMobj(self, self.angle, kBlurPush);
  }
  P_Sound(self, Sound::BishopBlur);
}

void A_BishopBlurTrail(MapObject& self) {
  if (--self.scratch1 <= 0) {
    self.vx = self.vy = 0;
    // Ends in an attack for draws of 0 to 96, and in running otherwise. The last blur is still
    // left behind below.
    P_ChangeMobjState(self, P_GameRandom() > 96 ? State::BishopRun : State::BishopAttack);
  }
  MapObject& blur = P_CreateMobj(self, Thing::BishopBlur);
  blur.angle = self.angle;
}

void A_BishopFloat(MapObject& self) {
  // On the Bishop itself this field is a single bob index, not the packed pair its shots carry.
  int32_t height = self.scratch2 & 63;
  self.z -= FloatBob(height) >> 1;
  height = (height + 4) & 63;
  self.z += FloatBob(height) >> 1;
  self.scratch2 = height;
}

void A_BishopSmoke(MapObject& self) {
  P_CreateMobj(Above(self, kSmokeHeight), Thing::BishopSmoke).vz = kSmokeRise;
}

void A_BishopHurtBlur(MapObject& self) {
  if (P_GameRandom() < 64) {
    P_ChangeMobjState(self, State::BishopBlurStart);
    return;
  }
  int32_t draws[6];
  // Drawn one by one into an array to fix their order, which C++ would not guarantee within one
  // expression. Subtracting pairs centres the offsets on zero: just under 16 units either way
  // across, and 8 in height.
  for (int32_t& draw : draws) draw = P_GameRandom();
  const Fixed x = self.x + ((draws[4] - draws[5]) << 12);
  const Fixed y = self.y + ((draws[2] - draws[3]) << 12);
  const Fixed z = self.z + ((draws[0] - draws[1]) << 11);
  P_CreateMobj(x, y, z, Thing::BishopPainBlur).angle = self.angle;
}

}  // namespace tw::sarnu
