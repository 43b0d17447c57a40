// How things die: their cries, the blasts that some of them make, the head that a dying player's
// view flies off in, and the corpse that is retired out of sight.
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_terrain.h"

namespace tw::sarnu {
namespace {

// Negative is downward: this is a fall of 39 units a tic.
constexpr Fixed kSplatSpeed = -39_units;
constexpr Fixed kHeadHeight = 48_units;
constexpr int32_t kRebornMark = 666;  // In `scratch2`: the player of these remains lives again.

struct DeathCries {
  Sound normal;
  Sound crazy;
  Sound extreme[3];
};

// Indexed by the number of the player's class, so the rows must keep the order of that
// enumeration.
constexpr DeathCries kDeathCries[] = {
    {Sound::PlayerFighterNormalDeath,
     Sound::PlayerFighterCrazyDeath,
     {Sound::PlayerFighterExtreme1Death, Sound::PlayerFighterExtreme2Death,
      Sound::PlayerFighterExtreme3Death}},
    {Sound::PlayerClericNormalDeath,
     Sound::PlayerClericCrazyDeath,
     {Sound::PlayerClericExtreme1Death, Sound::PlayerClericExtreme2Death,
      Sound::PlayerClericExtreme3Death}},
    {Sound::PlayerMageNormalDeath,
     Sound::PlayerMageCrazyDeath,
     {Sound::PlayerMageExtreme1Death, Sound::PlayerMageExtreme2Death,
      Sound::PlayerMageExtreme3Death}},
};

// Needs self.player. A hard fall wins over the state of health. Otherwise -49 gives the normal
// cry, -50 the crazy one, and -100 or lower one of the three extreme ones at random.
Sound PlayerDeathCry(const MapObject& self) {
  if (self.vz <= kSplatSpeed) return Sound::PlayerFallingSplat;
  const auto& cries = kDeathCries[Number(self.player->player_class)];
  if (self.health > -50) return cries.normal;
  if (self.health > -100) return cries.crazy;
  return cries.extreme[P_GameRandom() % 3];
}

// Most blasts are the default one; these are not, and some change their object before they go off.
Blast ReadyBlast(MapObject& self) {
  // Fields not named in a case keep the defaults of Blast.
  switch (self.type) {
    case Thing::PoisonCloud:
      return {.damage = 4, .distance = 40};
    case Thing::DryTree:
      return {.damage = 10};
    case Thing::ThornBush:
    case Thing::FirTree:
      return {.damage = 30, .distance = 64};
    case Thing::HeadMissile:
      return {.damage = 30};
    case Thing::HammerMissile:
      return {.hurts_source = false};
    case Thing::SwordMissile:
      return {.damage = 64, .hurts_source = false};
    case Thing::EmberBolt:
      return {.damage = 64, .distance = 192, .hurts_source = false};
    case Thing::CircleFlame:
      return {.damage = 20, .hurts_source = false};
    case Thing::EmberBall:
      return {.damage = 80, .distance = 192, .hurts_source = false};
    case Thing::FloorFireMissile:
      return {.damage = 24};
    case Thing::Bishop:
      // From 25 to 40.
      return {.damage = 25 + (P_GameRandom() & 15)};
    case Thing::DragonFire:
      return {.damage = 80, .hurts_source = false};
    case Thing::HeadBall:
    case Thing::ShieldBall:
    case Thing::BishopBall:
      self.args[0] = 1;  // Makes no sound as it bounces.
      return {.damage = 255, .distance = 255};
    case Thing::RapidShot:
      return {.damage = 20};
    case Thing::FireBomb:
      // Raised before the blast goes off, so the damage spreads from 32 units higher up.
      self.z += 32_units;
      self.flags.Clear(Flag::PartlyInvisible);
      return {};
    default:
      return {};
  }
}

// Shared by the three checks below, which differ only in the state that they end in. Until the
// mark is set the remains stay as they are.
bool AtRebornMark(const MapObject& self) { return self.scratch2 == kRebornMark; }

}  // namespace

void A_DeathCry(MapObject& self) {
  // Silences whatever the dying thing was still playing before its cry starts.
  S_StopSoundsOf(&self);
  // A morphed player cries as the creature it has become, from that creature's info. So does a
  // body whose player has already moved to the flying head.
  if (self.player && !self.player->morphed()) {
    P_Sound(self, PlayerDeathCry(self));
  } else {
    if (self.info().death_sound != Sound::None) P_Sound(self, self.info().death_sound);
  }
}

void A_StopBlocking(MapObject& self) { self.flags.Clear(Flag::Solid); }

void A_RepelNearby(MapObject& self) {
  // Must come before the damage, since it may move or change the object.
  const Blast blast = ReadyBlast(self);
  // The object's target is passed as the one to answer for the blast; hurts_source decides whether
  // it can be hurt too.
  P_BlastDamage(self, self.target, blast);
  if (self.type == Thing::PoisonCloud) return;
  // The floor splashes only if the blast reaches down to it: with a distance of 64, an object 64
  // units up still splashes and one higher doesn't.
  if (self.z <= self.floor_z + Units(blast.distance)) P_SplashOnFloor(self);
}

// Hands the player over from the body to a new head. Both links must change together: the head
// gets the player and becomes its body, while the old body lets go. Health and angle are copied so
// that the player carries on from the same values.
void A_DropPlayerHead(MapObject& self) {
  Player* player = self.player;
  if (!player) return;
  self.flags.Clear(Flag::Solid);
  MapObject& head = P_CreateMobj(Above(self, kHeadHeight), Thing::FlyingHead);
  head.vx = P_RandomSpread() << 9;
  head.vy = P_RandomSpread() << 9;
  // Upward at 2 units a tic plus less than a quarter of a unit.
  head.vz = 2_units + (P_GameRandom() << 6);
  head.player = player;
  head.health = self.health;
  head.angle = self.angle;
  player->body = &head;
  self.player = nullptr;
  // Keeps the class on the body, which can no longer ask its player.
  self.scratch1 = Number(player->player_class);
  player->look_dir = 0;
  player->damage_count = 32;
}

void A_HeadHitsFloor(MapObject& self) {
  if (self.z > self.floor_z) return;
  P_ChangeMobjState(self, State::HeadOnFloor);
  P_Sound(self, Sound::Drip);
}

void A_HeadCheckDone(MapObject& self) {
  if (AtRebornMark(self)) P_ChangeMobjState(self, State::HeadGone);
}

void A_BurnCheckDone(MapObject& self) {
  if (AtRebornMark(self)) P_ChangeMobjState(self, State::AshesGone);
}

void A_IceHeadCheckDone(MapObject& self) {
  if (AtRebornMark(self)) P_ChangeMobjState(self, State::IceHeadGone);
}

// Parks the body above the ceiling instead of deleting it. NoGravity keeps it from falling back,
// and the cleared flags stop it from blocking, being shot or counting as a kill. It drops the
// player link, so anything that moves the player to another body must run first.
void A_RetireCorpse(MapObject& self) {
  P_Stop(self);
  self.z = self.ceiling_z + 4_units;
  self.flags.Clear(Flag::Solid);
  self.flags.Clear(Flag::Shootable);
  self.flags.Clear(Flag::Floats);
  self.flags.Clear(Flag::CountsAsKill);
  self.flags.Clear(Flag::Charging);
  self.flags.Set(Flag::Corpse);
  self.flags.Set(Flag::StepsOffLedges);
  self.flags.Set(Flag::NoGravity);
  self.flags2.Clear(Flag2::MovesOverThings);
  self.flags2.Clear(Flag2::LowGravity);
  self.flags2.Set(Flag2::NotDrawn);
  self.player = nullptr;
  self.health = -1000;  // Never raised again.
}

// Does nothing while still in the air, so it can be run repeatedly during a fall. On landing it
// settles exactly on the floor before the death state begins.
void A_FallToFloor(MapObject& self) {
  if (self.z > self.floor_z) return;
  self.z = self.floor_z;
  self.flags2.Clear(Flag2::LowGravity);
  P_ChangeMobjState(self, self.info().death_state);
}

int P_KillAllMonsters() {
  int killed = 0;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.fast_missile || !thing.flags.Has(Flag::CountsAsKill) || thing.health <= 0) continue;
    // Protection is lifted first so that the damage can take effect on monsters that are hidden or
    // shielded at that moment.
    thing.flags2.Clear(Flag2::NonShootable);
    thing.flags2.Clear(Flag2::Invulnerable);
    thing.flags.Set(Flag::Shootable);
    P_ApplyDamage(thing, nullptr, nullptr, kCertainDeath);
    ++killed;
  }
  return killed;
}

}  // namespace tw::sarnu
