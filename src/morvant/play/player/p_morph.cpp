// The change egg's curse: players and monsters become chickens for a while, and players change
// back when it wears off or a tome breaks it.
#include "morvant/play/p_host.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_move.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_pspr.h"
#include "world/m_random.h"
#include "world/p_angles.h"

namespace tw::morvant {
namespace {

constexpr int32_t kTicRate = 35;
constexpr Fixed kFogHeight = 32_units;
constexpr int32_t kFogReach = 20;  // Times a fine table value: in front of the new body.
constexpr int32_t kRetryTics = 2 * kTicRate;
constexpr int32_t kReactionAfterUnmorph = 18;

void SpawnFog(Fixed x, Fixed y, Fixed z) {
  S_PlaySound(&P_CreateMobj(x, y, z, Thing::TeleportFog), Sound::Teleport);
}

// What a body was, kept while it is freed and another takes its place.
struct Remains {
  explicit Remains(const MapObject& body)
      : x(body.x),
        y(body.y),
        z(body.z),
        angle(body.angle),
        health(body.health),
        flags(body.flags),
        flags2(body.flags2),
        type(body.type),
        special1(body.special1.value),
        target(body.target) {}

  Fixed x, y, z;
  Angle angle;
  int32_t health;
  ActorFlags flags;
  ActorFlags2 flags2;
  Thing type;
  int32_t special1;
  MapObject* target;
};

// Types not listed can be changed, so a new monster that must resist the egg needs its own case.
// Chicken is listed, which keeps a second egg from recording Chicken as the former type.
bool MayBeMorphed(Thing type) {
  using enum Thing;
  switch (type) {
    case Pod:
    case Chicken:
    case Lich:
    case Sorcerer:
    case Sorcerer2:
    case Minotaur:
      return false;
    default:
      return true;
  }
}

}  // namespace

bool P_MorphPlayer(Player& player) {
  // A chicken is not morphed again, so both paths return false. While morph_tics is within 35 of
  // kMorphTics the second egg has no effect at all, so the tome's power can't come in the first
  // second.
  if (player.morph_tics != 0) {
    // Late in the curse a second egg gives the tome's power instead.
    if (player.morph_tics < kMorphTics - kTicRate && player.power(Power::WeaponLevel2) == 0) {
      P_AwardPower(player, Power::WeaponLevel2);
    }
    return false;
  }
  if (player.power(Power::Invulnerability) != 0) return false;

  const Remains old(*player.body);
  P_ChangeMobjState(*player.body, State::FreedBody);
  SpawnFog(old.x, old.y, old.z + kFogHeight);
  MapObject& chicken = P_CreateMobj(old.x, old.y, old.z, Thing::ChickenPlayer);
  // The weapon is kept in the body, not in the player. P_UnmorphPlayer reads special1 back to know
  // what to restore, so it must last through the curse.
  chicken.special1.value = Number(player.ready_weapon);
  chicken.angle = old.angle;
  chicken.player = &player;
  chicken.health = player.health = kMorphedMaxHealth;
  if (old.flags2.Has(Flag2::Flies)) chicken.flags2.Set(Flag2::Flies);
  player.body = &chicken;
  player.armour_points = 0;
  player.power(Power::Invisibility) = 0;
  player.power(Power::WeaponLevel2) = 0;
  player.morph_tics = kMorphTics;
  P_RaiseBeak(player);
  return true;
}

// Gives up the chicken first, then tries a human in its place. On false the player has a new
// chicken body, so a reference to the old body is stale after either result.
bool P_UnmorphPlayer(Player& player) {
  const Remains old(*player.body);
  const Weapon weapon{old.special1};
  P_ChangeMobjState(*player.body, State::FreedBody);
  MapObject& human = P_CreateMobj(old.x, old.y, old.z, Thing::Player);
  if (!P_TestThingPosition(human)) {
    // No room to stand up: stay a chicken and try again soon.
    P_DeleteMobj(human);
    MapObject& chicken = P_CreateMobj(old.x, old.y, old.z, Thing::ChickenPlayer);
    chicken.angle = old.angle;
    chicken.health = old.health;
    // The stored weapon has to move to the new chicken too, or a later try would restore the wrong
    // one.
    chicken.special1.value = old.special1;
    chicken.flags = old.flags;
    chicken.flags2 = old.flags2;
    chicken.player = &player;
    player.body = &chicken;
    player.morph_tics = kRetryTics;
    return false;
  }

  // Player 2 gets the bits 2 << kTranslationShift among its flags. Number 0 has no bits to set.
  if (const int number = player.number(); number != 0) {
    human.flags.Set(ActorFlags::FromBits(static_cast<uint32_t>(number) << kTranslationShift));
  }
  human.angle = old.angle;
  human.player = &player;
  human.reaction_time = kReactionAfterUnmorph;
  if (old.flags2.Has(Flag2::Flies)) {
    human.flags2.Set(Flag2::Flies);
    human.flags.Set(Flag::NoGravity);
  }
  player.body = &human;
  player.morph_tics = 0;
  player.power(Power::WeaponLevel2) = 0;
  player.health = human.health = kMaxHealth;
  // Reduces the angle to an index into the fine tables. Their entries reach about 1.0 in fixed
  // point, so for a player facing east the fog appears about 20 units to the east.
  const uint32_t fine = old.angle >> kAngleToFineShift;
  SpawnFog(old.x + kFogReach * FineCosine(fine), old.y + kFogReach * FineSine(fine),
           old.z + kFogHeight);
  P_RestoreWeaponAfterMorph(player, weapon);
  return true;
}

void P_MorphedPlayerTick(Player& player) {
  MapObject& body = *player.body;
  if (player.health > 0) P_UpdateBeakHeight(player);
  // The rest runs on one tic in 16, when morph_tics is a multiple of 16.
  if (player.morph_tics & 15) return;
  // The random draw comes after the speed test, so a moving chicken uses none here. Swapping the
  // tests would shift the random sequence for whatever draws next.
  if (body.vx + body.vy == 0 && P_GameRandom() < 160) body.angle += P_RandomSpread() << 19;
  if (body.z <= body.floor_z && P_GameRandom() < 32) {
    body.vz += 1_units;
    P_ChangeMobjState(body, State::ChickenPlayerPain);
  } else if (P_GameRandom() < 48) {
    S_PlaySound(&body, Sound::ChickenActive);
  }
}

bool P_MorphMonster(MapObject& monster) {
  if (!MayBeMorphed(monster.type)) return false;
  const Remains old(monster);
  P_ChangeMobjState(monster, State::FreedBody);
  SpawnFog(old.x, old.y, old.z + kFogHeight);
  MapObject& chicken = P_CreateMobj(old.x, old.y, old.z, Thing::Chicken);
  // In a monster's chicken special2 holds the former type and special1 a time in tics, while in a
  // player's chicken special1 is the weapon. The random part spreads out curses that began
  // together.
  chicken.special2.value = Number(old.type);
  chicken.special1.value = kMorphTics + P_GameRandom();
  if (old.flags.Has(Flag::PartlyInvisible)) chicken.flags.Set(Flag::PartlyInvisible);
  chicken.target = old.target;
  chicken.angle = old.angle;
  return true;
}

void P_MorphThing(MapObject& thing) {
  if (!thing.player) P_MorphMonster(thing);
}

}  // namespace tw::morvant
