// Monsters that the change egg turned into chickens: they cluck and peck until the spell wears off,
// and shed feathers when hurt.
#include "morvant/play/monsters/monster.h"
#include "morvant/play/p_move.h"

namespace tw::morvant {
namespace {

// How long a chicken that found no room to change back waits before it tries again.
constexpr int32_t kRetryTics = 175;
constexpr Fixed kFogHeight = 32_units;

// True when the monster stands in the chicken's place again.
bool Revert(MapObject& chicken) {
  // All that is needed later is copied now, because the chicken is given up at the change to
  // FreedBody and is not read after it.
  const Position at = chicken;
  const Thing type = static_cast<Thing>(chicken.special2.value);
  const Angle angle = chicken.angle;
  const ActorFlags flags = chicken.flags;
  const int32_t health = chicken.health;
  const Ref<MapObject> target = chicken.target;

  P_ChangeMobjState(chicken, State::FreedBody);
  MapObject& monster = P_CreateMobj(at.x, at.y, at.z, type);
  // The monster may be larger than the chicken. If it does not fit, it is deleted and a new
  // chicken takes over the old one's health, flags and target.
  if (!P_TestThingPosition(monster)) {
    P_DeleteMobj(monster);
    MapObject& again = P_CreateMobj(at.x, at.y, at.z, Thing::Chicken);
    again.angle = angle;
    again.flags = flags;  // The second word is the new chicken's own.
    again.health = health;
    again.target = target;
    again.special1.value = kRetryTics;
    // special1 is the countdown and special2 the type to become; both must be set for the next
    // attempt to work.
    again.special2.value = static_cast<int32_t>(type);
    return false;
  }
  // Only the angle and the target carry over: the monster keeps the health and flags it was
  // created with.
  monster.angle = angle;
  monster.target = target;
  MapObject& fog = P_CreateMobj(at.x, at.y, at.z + kFogHeight, Thing::TeleportFog);
  P_Sound(fog, Sound::Teleport);
  return true;
}

}  // namespace

// Counts down by the tics the calling action stands for. From 175 in steps of 3, the 59th call is
// the one that reaches zero or less.
bool P_MorphedMonsterTime(MapObject& monster, int32_t tics) {
  monster.special1.value -= tics;
  if (monster.special1.value > 0) return false;
  return Revert(monster);
}

void P_RevertMorphedMonster(MapObject& monster) { Revert(monster); }

void A_MorphedWait(MapObject& self) {
  if (!P_MorphedMonsterTime(self, 10)) A_WaitForTarget(self);
}

void A_MorphedPursue(MapObject& self) {
  if (!P_MorphedMonsterTime(self, 3)) A_PursueTarget(self);
}

void A_MorphedPain(MapObject& self) {
  if (!P_MorphedMonsterTime(self, 10)) A_PainCry(self);
}

void A_MorphedPeck(MapObject& self) {
  // The countdown comes first, so it runs even without a target.
  if (P_MorphedMonsterTime(self, 18) || !self.target) return;
  if (P_TargetInMeleeRange(self)) P_StrikeTarget(self, 1 + (P_GameRandom() & 1));
}

void A_ShedFeathers(MapObject& self) {
  int count = 0;
  if (self.health > 0) {
    // One roll in eight gives two feathers; a dead chicken sheds 5 to 8.
    count = P_GameRandom() < 32 ? 2 : 1;
  } else {
    count = 5 + (P_GameRandom() & 3);
  }
  for (int i = 0; i < count; ++i) {
    MapObject& feather = P_CreateMobj(self.x, self.y, self.z + 20_units, Thing::Feather);
    feather.target = &self;
    P_Scatter(feather, 8);
    feather.vz = 1_units + (P_GameRandom() << 9);
    // Picks one of eight states in a row, so the rows from State::Feather must stay together.
    P_ChangeMobjState(feather, State::Feather + (P_GameRandom() & 7));
  }
}

}  // namespace tw::morvant
