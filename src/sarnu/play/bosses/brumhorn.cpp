// The Brumhorn: a horned brute that charges, swings its hammer, throws fire waves and raises fire
// from the floor. A player's servant is one that hunts near its master for a while, then fades.
#include "sarnu/play/bosses/boss.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "world/p_geometry.h"

namespace tw::sarnu {

namespace {

// In tics of level.time. Expired compares it with the age worked out from StartTime.
constexpr int32_t kLifetime = 875;
constexpr Fixed kLookDistance = 864_units;
constexpr Fixed kChargeSpeed = 23_units;
constexpr int32_t kChargeTics = 17;
constexpr Fixed kNearestCharge = 64_units;
constexpr Fixed kFarthestCharge = 1024_units;
constexpr Fixed kFloorFireReach = 576_units;
constexpr int32_t kSearchBlocks = 20;
// A full circle is 2^32, so the wide turn is 5.625 degrees and the narrow one half of that.
constexpr Angle kWideWave = 0x4000000;
constexpr Angle kNarrowWave = 0x2000000;

// A servant's master is the player's body that summoned it; a placed Brumhorn has none.
MapObject* MasterOf(const MapObject& self) { return self.link1; }

// The test for a master comes first because two placed Brumhorns both have a null one, and
// comparing those alone would make them allies.
bool ServesSameMaster(const MapObject& self, const MapObject& other) {
  return other.type == Thing::Brumhorn && MasterOf(self) && MasterOf(other) == MasterOf(self);
}

// The level time at which it was summoned, kept in its first four argument bytes.
uint32_t StartTime(const MapObject& self) {
  // Lowest byte first: 0x10, 0x27, 0, 0 gives 0x2710, which is 10000. The last byte is widened
  // before its shift because a promoted int could not hold its top bit.
  return self.args[0] | self.args[1] << 8 | self.args[2] << 16 | uint32_t{self.args[3]} << 24;
}

uint8_t& ChargeLeft(MapObject& self) { return self.args[4]; }

// The subtraction is unsigned so that it stays defined if the clock wraps. A start at 1000 expires
// once level.time reaches 1875.
bool Expired(const MapObject& self) {
  return static_cast<int32_t>(static_cast<uint32_t>(level.time) - StartTime(self)) >= kLifetime;
}

bool Within(const MapObject& self, const MapObject& other, Fixed distance) {
  return P_QuickDistance(self, other) < distance;
}

// The lowest slot in range wins, not the nearest player. Neither sight nor facing is tested.
MapObject* FirstRivalPlayer(const MapObject& self) {
  for (int slot = 0; slot < kMaxPlayerSlots; ++slot) {
    if (!game.player_in_game[slot]) continue;
    MapObject* body = players[slot].body;
    if (!body || body == MasterOf(self) || body->health <= 0) continue;
    if (Within(self, *body, kLookDistance)) return body;
  }
  return nullptr;
}

// Takes the first match in thinker order, however near a later one may be. The cheap flag tests
// come before the distance.
MapObject* FirstMonsterNearby(const MapObject& self) {
  for (MapObject& other : Thinkers<MapObject>()) {
    if (other.fast_missile || !other.flags.Has(Flag::CountsAsKill) || other.health <= 0 ||
        !other.flags.Has(Flag::Shootable)) {
      continue;
    }
    if (!Within(self, other, kLookDistance)) continue;
    if (&other == MasterOf(self) || &other == &self || ServesSameMaster(self, other)) continue;
    return &other;
  }
  return nullptr;
}

// Rival players come first in a deathmatch, then whatever the block search finds, then any monster
// nearby. The block search is centred on a living master, so a servant defends his surroundings,
// while the other two measure from the Brumhorn itself.
MapObject* FindTarget(MapObject& self) {
  if (game.deathmatch) {
    if (MapObject* player = FirstRivalPlayer(self)) return player;
  }
  MapObject* master = MasterOf(self);
  MapObject& around = master && master->health > 0 && master->player ? *master : self;
  if (MapObject* found = P_SearchBlocksForTarget(around, kSearchBlocks)) return found;
  return FirstMonsterNearby(self);
}

void Unfade(MapObject& self) {
  self.flags.Clear(Flag::PartlyInvisible);
  self.flags.Clear(Flag::AltFade);
}

// What the roam and the chase begin with. False when its time is up and it has died.
bool LiveOnAndLook(MapObject& self) {
  // Done on each pass, so a fade-in that was cut short still ends with a solid body.
  Unfade(self);
  if (Expired(self)) {
    P_ApplyDamage(self, nullptr, nullptr, kCertainDeath);
    return false;
  }
  // About one pass in nine (30 of 256) looks afresh, which can replace the target and the state
  // while the caller carries on.
  if (P_GameRandom() < 30) A_BrumhornLook(self);
  return true;
}

// The mask wraps both ways: 7 + 1 gives 0, and 0 - 1 gives 7.
Direction Turned(Direction dir, int32_t by) { return Direction{(Number(dir) + by) & 7}; }

void StaggerPlayer(MapObject& victim) {
  if (victim.player) victim.player->view_delta = -16_units;
}

}  // namespace

// The fade-in sets one of the two flags at a time, first this one and then AltFade, before
// A_BrumhornFadeDone clears both.
void A_BrumhornFadeIn1(MapObject& self) {
  self.flags.Clear(Flag::AltFade);
  self.flags.Set(Flag::PartlyInvisible);
}

void A_BrumhornFadeIn2(MapObject& self) {
  self.flags.Clear(Flag::PartlyInvisible);
  self.flags.Set(Flag::AltFade);
}

void A_BrumhornFadeDone(MapObject& self) { Unfade(self); }

// The old target is dropped even when the search finds nothing, and that sends it roaming.
void A_BrumhornLook(MapObject& self) {
  self.target = FindTarget(self);
  P_ChangeMobjStateQuiet(self, self.target ? State::BrumhornRun : State::BrumhornRoam);
}

void A_BrumhornRoam(MapObject& self) {
  if (!LiveOnAndLook(self)) return;
  if (P_GameRandom() < 6) {
    self.move_dir = Direction{P_GameRandom() % 8};
    P_FaceMoveDir(self);
  }
  // While a blast is throwing it, it takes no steps of its own.
  if (self.flags2.Has(Flag2::Blasted)) return;
  if (!P_StepMonster(self)) {
    // When blocked it turns an eighth of a circle, the roll's lowest bit choosing the side.
    const bool upward = P_GameRandom() & 1;
    self.move_dir = Turned(self.move_dir, upward ? 1 : -1);
    P_FaceMoveDir(self);
  }
}

void A_BrumhornPursue(MapObject& self) {
  if (!LiveOnAndLook(self)) return;
  // Read only after LiveOnAndLook, which may have just replaced or cleared it.
  MapObject* target = self.target;
  if (!target || target->health <= 0 || !target->flags.Has(Flag::Shootable)) {
    P_ChangeMobjState(self, State::BrumhornLook);
    return;
  }
  P_FaceMoveDir(self);
  self.reaction_time = 0;
  const ThingInfo& info = self.info();
  // A blow is tried before a missile and a missile before a step; whichever attack starts ends the
  // pass, so it never walks in the same call.
  if (P_ChaseMelee(self, info.melee_state)) return;
  if (info.missile_state != State::Null && P_WantsMissile(self)) {
    P_ChangeMobjState(self, info.missile_state);
    return;
  }
  if (!self.flags2.Has(Flag2::Blasted) && !P_StepMonster(self)) P_NewChaseDir(self);
  if (info.active_sound != Sound::None && P_GameRandom() < 6) {
    S_PlaySound(self, info.active_sound);
  }
}

void A_BrumhornSwing(MapObject& self) {
  if (!self.target) return;
  S_PlaySound(self, Sound::BrumhornHamSwing);
  if (P_InMeleeReach(self)) P_StrikeTarget(self, HitDice(4));
}

// At 300 units, with a standing target's head between its feet and its own top, it charges on 230
// of 256 rolls. A failed roll still leaves the floor fire its 100 in 256, about 4% overall;
// otherwise it just turns.
void A_BrumhornDecide(MapObject& self) {
  if (!self.target) return;
  const MapObject& target = *self.target;
  const Fixed distance = P_QuickDistance(self, target);
  const bool head_high = target.top() > self.z && target.top() < self.top();
  if (head_high && distance > kNearestCharge && distance < kFarthestCharge &&
      P_GameRandom() < 230) {
    P_ChangeMobjStateQuiet(self, State::BrumhornCharge);
    self.flags.Set(Flag::Charging);
    // It must turn before the push, since the velocity follows its own angle.
    A_TurnToTarget(self);
    P_SetVelocity(self, self.angle, kChargeSpeed);
    ChargeLeft(self) = kChargeTics;
  } else if (target.z == target.floor_z && distance < kFloorFireReach && P_GameRandom() < 100) {
    P_ChangeMobjState(self, State::BrumhornStomp);
    // Gives the new stomp its one repeat, which A_BrumhornStomp marks as spent with a 1.
    self.scratch2 = 0;
  } else {
    A_TurnToTarget(self);
  }
}

// From 17, seventeen calls leave a puff each and the eighteenth ends the charge.
void A_BrumhornChargeTick(MapObject& self) {
  if (!self.target) return;
  if (ChargeLeft(self) > 0) {
    MapObject& puff = P_CreateMobj(self, Thing::PunchPuff);
    puff.vz = 2_units;
    --ChargeLeft(self);
  } else {
    self.flags.Clear(Flag::Charging);
    P_ChangeMobjState(self, self.info().see_state);
  }
}

void A_BrumhornWave(MapObject& self) {
  if (!self.target) return;
  S_PlaySound(self, Sound::BrumhornHamSwing);
  if (P_InMeleeReach(self)) {
    P_StrikeTarget(self, HitDice(3));
    return;
  }
  const MapObject* wave = P_LaunchMissile(self, self.target, Thing::FireWave);
  if (!wave) return;
  // The aimed wave gives the other four their angle and climb, so the fan shares one slope.
  // Without it there is nothing to copy, hence the return above.
  const Angle angle = wave->angle;
  const Fixed vz = wave->vz;
  for (const Angle turn : {-kWideWave, kWideWave, -kNarrowWave, kNarrowWave}) {
    P_LaunchMissileAtAngle(self, Thing::FireWave, angle + turn, vz);
  }
}

void A_BrumhornStomp(MapObject& self) {
  if (!self.target) return;
  if (P_InMeleeReach(self)) {
    // Held before the blow so that the stagger reaches the same object that was struck.
    MapObject& victim = *self.target;
    P_StrikeTarget(self, HitDice(3));
    StaggerPlayer(victim);
  } else if (MapObject* fire = P_LaunchMissile(self, self.target, Thing::FloorFireMissile)) {
    S_PlaySound(*fire, Sound::BrumhornHamHit);
  }
  // The roll stands first, so a number is drawn even when the repeat is spent. Swapping the tests
  // would shift every later random number.
  if (P_GameRandom() < 192 && self.scratch2 == 0) {
    P_ChangeMobjState(self, State::BrumhornStompAgain);
    self.scratch2 = 1;
  }
}

void A_BrumhornFloorFire(MapObject& self) {
  self.z = self.floor_z;
  // Four statements fix the order of the draws, which a single expression would leave to the
  // compiler. Each offset stays just under 4 units: a difference of 128 shifted by 10 is 2 units.
  const int32_t d1 = P_GameRandom();
  const int32_t d2 = P_GameRandom();
  const int32_t d3 = P_GameRandom();
  const int32_t d4 = P_GameRandom();
  MapObject& fire = P_CreateMobj(self.x + ((d3 - d4) << 10), self.y + ((d1 - d2) << 10), kOnFloor,
                                 Thing::FloorFire);
  fire.target = self.target;
  fire.vx = 1;  // So that the start of its flight tests where it stands.
  P_TryMissileStart(fire);
}

void A_BrumhornSmoke(MapObject& self) { P_CreateMobj(self, Thing::PartingSmoke); }

}  // namespace tw::sarnu
