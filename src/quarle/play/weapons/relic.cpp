// The relic: each number of pieces fires differently, and every shot costs its bearer health.
#include "quarle/audio/s_sound.h"
#include "quarle/play/weapons/weapon.h"

namespace tw::quarle {
namespace {

constexpr Fixed kSpotGlide = 28_units;
constexpr int kFanBolts = 20;
constexpr Angle kFanStep = 0x6666666;  // 9 degrees.
constexpr Fixed kFanBoltHeight = 32_units;

// The relic's missiles never die of damage, and hurt whom the bearer would.
MapObject& RelicMissile(MapObject& missile, MapObject& body) {
  missile.health = -1;
  missile.target = &body;
  return missile;
}

// A spectral spot on the floor beneath the target drops bolts on it; without a target it glides
// away from the bearer.
void CastSpot(MapObject& body) {
  const SweptAim aim = P_AimForTarget(body);
  if (aim.target) {
    MapObject& spot = P_CreateMobj(aim.target->x, aim.target->y, kOnFloor, Thing::SpectralSpot);
    spot.tracer = aim.target;
    RelicMissile(spot, body);
    return;
  }
  MapObject& spot = P_CreateMobj(body, Thing::SpectralSpot);
  const Vector2 glide = Polar(body.angle, kSpotGlide);
  spot.vx = glide.x;
  spot.vy = glide.y;
  RelicMissile(spot, body);
}

// From 81 degrees to the right to 90 to the left. The facing ends 8 angle units short of where
// it began, as the turns add up.
void CastFan(MapObject& body) {
  body.angle -= kAngle90;
  for (int bolt = 0; bolt < kFanBolts; ++bolt) {
    body.angle += kFanStep;
    MapObject& missile = RelicMissile(P_LaunchAimedMissile(body, Thing::FanBolt), body);
    missile.z = body.z + kFanBoltHeight;
  }
  body.angle -= kAngle90;
}

void CastSeeker(MapObject& body) {
  const SweptAim aim = P_AimForTarget(body);
  MapObject& seeker = RelicMissile(P_LaunchPlayerMissile(body, Thing::RelicSeeker), body);
  if (aim.target) {
    seeker.tracer = aim.target;
    return;
  }
  const Vector2 extra = Polar(body.angle, seeker.info().speed);
  seeker.vx += extra.x;
  seeker.vy += extra.y;
}

// Without a target the sphere climbs a little more with the look. The fine angle of a lowered
// view is -1, which wraps to the last entry of the table.
void CastSphere(Player& player, MapObject& body) {
  const bool aimed = P_SweepAim(body, kAutoAimRange).target != nullptr;
  MapObject& sphere = RelicMissile(P_LaunchPlayerMissile(body, Thing::RelicSphere), body);
  if (aimed) return;
  const auto fine = static_cast<uint32_t>(player.look_dir >> kAngleToFineShift);
  sphere.vz += M_FixedMultiply(sphere.info().speed, FineSine(fine));
}

}  // namespace

void A_DischargeRelic(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  const int32_t armour = player.armour_type;
  player.armour_type = kNoArmour;
  P_DamageMobj(body, &body, nullptr, player.relic_piece * 4 + 4);
  player.armour_type = armour;
  S_PlaySound(&body, Sound::RelicCharge);

  switch (player.relic_piece) {
    case 0:
      CastSpot(body);
      break;
    case 1:
      RelicMissile(P_LaunchPlayerMissile(body, Thing::RelicShot), body);
      break;
    case 2:
      CastFan(body);
      break;
    case 3:
      CastSeeker(body);
      break;
    case 4:
      CastSphere(player, body);
      break;
    default:
      break;
  }
}

}  // namespace tw::quarle
