// The swine charm's curse: players and monsters become pigs for a while, and players change back
// when it wears off, if there is room for their own bodies.
#include "sarnu/play/p_morph.h"

#include "sarnu/play/p_move.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_thinker.h"

namespace tw::sarnu {
namespace {

// Exchanges a living body for another kind at the same spot. Each exchange copies the old body
// into a Remains, retires it and then creates the replacement from the copy. For players the two
// links, player.body and body.player, must be moved together, because OwnerOf trusts a body only
// when they agree. A pig carries what is needed for later in its scratch fields: a player's
// weapon, or a monster's type and time.
constexpr int32_t kPlayerMorphTics = 1400;
constexpr int32_t kMonsterMorphTics = 1400;  // And up to 255 more.
constexpr int32_t kRetryTics = 70;
constexpr int32_t kReactionAfterUnmorph = 18;
constexpr int32_t kFogReach = 20;  // Times a fine table value: in front of the new body.
constexpr uint32_t kServantLifeTics = 874;

// What a body was, kept while it is retired and another takes its place.
struct Remains {
  // Has to be built before Retire, which changes the body's state and cuts its link to the player.
  explicit Remains(const MapObject& body)
      : at{body.x, body.y, body.z},
        angle(body.angle),
        flags(body.flags),
        flags2(body.flags2),
        type(body.type),
        scratch1(body.scratch1),
        master(body.link1),
        target(body.target),
        tid(body.tid),
        special(body.special),
        args(body.args) {}

  Position at;
  Angle angle;
  ActorFlags flags;
  ActorFlags2 flags2;
  Thing type;
  int32_t scratch1;
  Ref<MapObject> master;
  Ref<MapObject> target;
  int16_t tid;
  uint8_t special;
  SpecialArgs args;
};

void Retire(MapObject& body) {
  P_ChangeMobjState(body, State::Retired);
  body.player = nullptr;
}

bool MayBeMorphed(const MapObject& monster) {
  if (!monster.is_monster() || monster.flags2.Has(Flag2::Boss)) return false;
  using enum Thing;
  switch (monster.type) {
    // Changing a pig again would record Pig as its former type and lose the real one.
    case Pig:
    case FighterBoss:
    case ClericBoss:
    case MageBoss:
      return false;
    default:
      return true;
  }
}

// The time at which a servant was summoned, kept in its first four arguments.
uint32_t SummonTime(const MapObject& servant) {
  const SpecialArgs& a = servant.args;
  // The lowest byte comes first: 1, 2, 0, 0 gives 513. The last byte is widened to unsigned before
  // the shift, so values from 128 up do not run into a sign bit.
  return a[0] | a[1] << 8 | a[2] << 16 | static_cast<uint32_t>(a[3]) << 24;
}

// The player whose body this still is.
Player* OwnerOf(const MapObject* body) {
  // The links must agree in both directions. A body that its player has left behind still points
  // to him, but he no longer points back, so it has no owner.
  if (!body || !body->player || body->player->body != body) return nullptr;
  return body->player;
}

}  // namespace

Player* P_ServantMaster(const MapObject& servant) { return OwnerOf(servant.link1); }

MapObject* P_FindActiveServant(const Player& player) {
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type != Thing::Brumhorn || thing.fast_missile) continue;
    if (!thing.is_monster() || thing.flags.Has(Flag::Corpse) || thing.health <= 0) continue;
    // The age is an unsigned difference, and a servant exactly 874 tics old still counts.
    if (static_cast<uint32_t>(level.time) - SummonTime(thing) > kServantLifeTics) continue;
    if (P_ServantMaster(thing) == &player) return &thing;
  }
  return nullptr;
}

bool P_TurnPlayerIntoPig(Player& player) {
  // Refusing a player who is already a pig also protects the weapon remembered in the first pig's
  // scratch1.
  if (player.powers[Power::Invulnerability] != 0 || player.morphed()) return false;
  const Remains old(*player.body);
  Retire(*player.body);
  P_SpawnTeleportFog(old.at);
  MapObject& pig = P_CreateMobj(old.at, Thing::PigPlayer);
  pig.player = &player;
  pig.health = player.health = kPigHealth;
  // P_UndoPlayerMorph reads this to give back the weapon that was in hand.
  pig.scratch1 = Number(player.ready_weapon);
  pig.angle = old.angle;
  if (old.flags2.Has(Flag2::Flies)) pig.flags2.Set(Flag2::Flies);
  player.body = &pig;
  player.armor_points = {};
  player.player_class = PlayerClass::Pig;
  player.morph_tics = kPlayerMorphTics;
  P_ReadyPigWeapon(player);
  return true;
}

bool P_UndoPlayerMorph(Player& player) {
  const Remains old(*player.body);
  const int32_t health = player.health;
  Retire(*player.body);
  // player_class says Pig by now, so the real class has to come from the slot.
  const PlayerClass restored = slot_classes[player.number()];
  if (!IsHuman(restored)) {
    I_Error("P_UndoPlayerMorph:  Unknown player class %d\n", Number(player.player_class));
  }

  // The fit test needs a body of the human size, so a real one is made first and deleted again if
  // it is stuck.
  MapObject& body = P_CreateMobj(old.at, class_info[restored].body);
  if (!P_FitsAtPosition(body)) {
    // No room to stand up: stay a pig and try again soon.
    P_DeleteMobj(body);
    // The old pig is already retired, so a new one takes over its flags, health and remembered
    // weapon. The next try follows after 70 tics.
    MapObject& pig = P_CreateMobj(old.at, old.type);
    pig.angle = old.angle;
    pig.health = health;
    pig.scratch1 = old.scratch1;
    pig.player = &player;
    pig.flags = old.flags;
    pig.flags2 = old.flags2;
    player.body = &pig;
    player.morph_tics = kRetryTics;
    return false;
  }

  player.player_class = restored;
  body.flags.Set(P_PlayerTranslation(player));
  body.angle = old.angle;
  body.player = &player;
  body.reaction_time = kReactionAfterUnmorph;
  if (old.flags2.Has(Flag2::Flies)) {
    body.flags2.Set(Flag2::Flies);
    body.flags.Set(Flag::NoGravity);
  }
  player.body = &body;
  player.morph_tics = 0;
  player.health = body.health = kMaxHealth;
  // The upper bits of the angle index the sine tables. For a player facing east the fog appears
  // about 20 units further along x, where he can see it.
  const uint32_t fine = old.angle >> kAngleToFineShift;
  P_SpawnTeleportFog(
      {old.at.x + kFogReach * FineCosine(fine), old.at.y + kFogReach * FineSine(fine), old.at.z});
  // A number outside the weapon range falls back to the first weapon instead of becoming an
  // invalid Weapon.
  const bool weapon_known = old.scratch1 >= 0 && old.scratch1 < kNumWeapons;
  P_RestoreWeaponAfterMorph(player, weapon_known ? Weapon{old.scratch1} : Weapon::First);
  return true;
}

bool P_TurnMonsterIntoPig(MapObject& monster) {
  if (!MayBeMorphed(monster)) return false;
  const Remains old(monster);
  // The pig takes over the ID below, so the old body must leave the list or a search could find
  // both.
  P_UnlistMobjTID(monster);
  Retire(monster);
  P_SpawnTeleportFog(old.at);
  MapObject& pig = P_CreateMobj(old.at, Thing::Pig);
  pig.scratch2 = Number(old.type);
  const int32_t extra = P_GameRandom();
  // Between 1400 and 1655 tics, so monsters changed together do not all turn back at once.
  pig.scratch1 = kMonsterMorphTics + extra;
  if (old.flags.Has(Flag::PartlyInvisible)) pig.flags.Set(Flag::PartlyInvisible);
  pig.target = old.target;
  pig.angle = old.angle;
  pig.special = old.special;
  // Even ID 0 goes back on the list; searches depend on it.
  P_InsertMobjIntoTIDList(pig, old.tid);
  pig.args = old.args;

  // The master keeps the servant power as long as another of his servants is active; it ends when
  // this was the last one.
  if (old.type == Thing::Brumhorn && old.master && old.master->health > 0) {
    if (Player* master = OwnerOf(old.master); master && !P_FindActiveServant(*master)) {
      master->powers[Power::Servant] = 0;
    }
  }
  return true;
}

}  // namespace tw::sarnu
