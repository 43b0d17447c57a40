/*
 * Chooses the status bar's face, one of 42 pictures, from the player's state. Once a tic React
 * lets an event replace the present face if its urgency allows, and when a face's time is up an
 * idle one takes over. A face's number is its pain level times eight plus its expression, with the
 * god and dead faces at the end, and ST_FacePictureName turns the same number into a picture's
 * name.
 */
#include "vell/ui/st_face.h"

#include <algorithm>

#include "engine/patch/deh_str.h"
#include "engine/system/i_timer.h"
#include "world/p_angles.h"

namespace tw::vell {
namespace {

constexpr int kIdleTics = kTicRate / 2;
constexpr int kHurtTics = kTicRate;
constexpr int kGrinTics = 2 * kTicRate;
constexpr int kRampageDelay = 2 * kTicRate;
constexpr int kIdleExpressions = 3;
constexpr int kOuchChange = 20;

int FaceOf(const Player& player, Expression expression) {
  return ST_FacePainOffset(player.health) + Number(expression);
}

// Only the plain difference of the two angles counts as "ahead", so an attacker just across the
// eastward axis turns the head.
Expression GlanceAt(const MapObject& attacker, const MapObject& body) {
  const Angle bearing = R_AngleFromPoint(body.x, body.y, attacker.x, attacker.y);
  const bool greater = bearing > body.angle;
  const Angle difference = greater ? bearing - body.angle : body.angle - bearing;
  if (difference < kAngle45) return Expression::Rampage;
  // Angles grow anticlockwise. With the body at 0 degrees, an attacker at 90 is to the left and
  // one at 270 to the right. With the body at 350 and the attacker at 10 the difference is 340, so
  // the face looks left although the attacker is only 20 degrees off.
  return greater == (difference > kAngle180) ? Expression::Right : Expression::Left;
}

}  // namespace

int ST_FacePainOffset(int health) {
  // Dividing by 101 keeps zero health within the fifth level: 100 * 5 / 101 = 4, offset 32. Health
  // 50 gives level 2, offset 16.
  return kExpressions * ((100 - std::clamp(health, 0, 100)) * kPainLevels / 101);
}

std::string ST_FacePictureName(int index) {
  // The last two faces have to go first, since 40 / 8 would name a sixth level of pain.
  if (index == kGodFace) return "STFGOD0";
  if (index == kDeadFace) return "STFDEAD0";
  const int pain = index / kExpressions;
  switch (Expression{index % kExpressions}) {
    case Expression::Right:
      return DEH_FormatReplaced("STFTR%d0", pain);
    case Expression::Left:
      return DEH_FormatReplaced("STFTL%d0", pain);
    case Expression::Ouch:
      return DEH_FormatReplaced("STFOUCH%d", pain);
    case Expression::Grin:
      return DEH_FormatReplaced("STFEVL%d", pain);
    case Expression::Rampage:
      return DEH_FormatReplaced("STFKILL%d", pain);
    default:
      return DEH_FormatReplaced("STFST%d%d", pain, index % kExpressions);
  }
}

void Face::StartLevel(const Player& player) {
  index_ = 0;
  old_health_ = -1;
  // Weapons carried into the level must not bring a grin.
  old_weapons_ = player.weapons_owned;
}

void Face::Update(const Player& player, int random) {
  React(player);
  if (tics_ == 0) {
    Show(Priority::Idle, FaceOf(player, Expression{random % kIdleExpressions}), kIdleTics);
  }
  // Counted after the choice, so a face given 1 tic yields to an idle one on the next tic unless
  // React shows it again.
  --tics_;
  old_health_ = player.health;
}

void Face::React(const Player& player) {
  if (player.health == 0) return Show(Priority::Dead, kDeadFace, 1);

  if (priority_ < Priority::Dead && player.bonus_count && player.weapons_owned != old_weapons_) {
    old_weapons_ = player.weapons_owned;
    return Show(Priority::NewWeapon, FaceOf(player, Expression::Grin), kGrinTics);
  }

  if (player.damage_count) {
    // A rise in health, not a fall, as in the published executables.
    const bool ouch = player.health - old_health_ > kOuchChange;
    const MapObject* attacker = player.attacker;
    const MapObject* body = player.body;
    if (priority_ <= Priority::Attacked && attacker && attacker != body) {
      const Expression expression = ouch ? Expression::Ouch : GlanceAt(*attacker, *body);
      return Show(Priority::Attacked, FaceOf(player, expression), kHurtTics);
    }
    if (priority_ <= Priority::Hurt) {
      // An ouch without an attacker takes the higher urgency, so the plain hurt face cannot
      // replace it while it lasts.
      return ouch ? Show(Priority::Attacked, FaceOf(player, Expression::Ouch), kHurtTics)
                  : Show(Priority::Hurt, FaceOf(player, Expression::Rampage), kHurtTics);
    }
  }

  if (priority_ <= Priority::Rampage) WatchTrigger(player);

  const bool immortal = player.cheats.Has(Cheat::God) || player.powers[Power::Invulnerability];
  if (priority_ <= Priority::God && immortal) Show(Priority::God, kGodFace, 1);
}

// A count of -1 means that fire is not held. After the delay the count is put back to 1, so each
// further tic reaches 0 and renews the one-tic face. While a more urgent face bars this call, the
// count stands still.
void Face::WatchTrigger(const Player& player) {
  if (!player.attack_down) {
    rampage_tics_ = -1;
  } else if (rampage_tics_ == -1) {
    rampage_tics_ = kRampageDelay;
  } else if (--rampage_tics_ == 0) {
    Show(Priority::Rampage, FaceOf(player, Expression::Rampage), 1);
    rampage_tics_ = 1;
  }
}

void Face::Show(Priority priority, int index, int tics) {
  priority_ = priority;
  index_ = index;
  tics_ = tics;
}

}  // namespace tw::vell
