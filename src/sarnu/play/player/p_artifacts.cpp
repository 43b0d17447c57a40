// What each artifact does when used, and the blasts and banishments that some of them bring.
#include <algorithm>

#include "sarnu/audio/s_sound.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/level/specials/p_teleport.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_map.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_morph.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kArtifactReach = 255_units;  // Of the disc and the chant.
constexpr Fixed kBlastSpeed = 20_units;
constexpr Fixed kBlastedMissileLift = 8_units;
constexpr Fixed kServantThrowLift = 5_units;
// The game's angles are 32-bit fractions of a turn that wrap, so 0x5555555 of 0x100000000 is one
// forty-eighth of a circle.
constexpr Angle kSwineSpread = 0x5555555;  // 7.5 degrees.
constexpr int kSwineMissiles = 5;

// True when P_GrantPower accepted the flight, which it refuses while more than kPowerFadingTics of
// an earlier one are left. A refusal leaves the body's sounds alone. The sounds are cut when the
// body is falling at 35 units a tic or faster.
bool FlightStopsFall(Player& player) {
  if (!P_GrantPower(player, Power::Flight)) return false;
  if (player.body->vz <= -35_units) S_StopSoundsOf(player.body.get());
  return true;
}

void ThrowServantSummoner(Player& player) {
  MapObject& body = *player.body;
  MapObject* summoner = P_LaunchPlayerMissile(body, Thing::Summoner);
  if (!summoner) return;
  // The thrower is recorded twice, in target and in link1. The launch may yield no missile, hence
  // the test above; P_ActivateInventoryItem reports the artifact as used even then.
  summoner->target = &body;
  summoner->link1 = &body;
  summoner->vz = kServantThrowLift;
}

void CastSwineCharm(Player& player) {
  MapObject& body = *player.body;
  P_LaunchPlayerMissile(body, Thing::PigMissile);
  // With the shot already launched straight ahead, these make a fan of five at 0, -7.5, +7.5, -15
  // and +15 degrees. Subtracting from zero wraps round the circle, so -7.5 is stored as 352.5. The
  // array holds kSwineMissiles - 1 entries because the first shot is not in it.
  const Angle offsets[kSwineMissiles - 1] = {Angle{0} - kSwineSpread, kSwineSpread,
                                             Angle{0} - 2 * kSwineSpread, 2 * kSwineSpread};
  for (const Angle offset : offsets) {
    P_LaunchPlayerMissileAtAngle(body, Thing::PigMissile, body.angle + offset);
  }
}

// The cleric's and the mage's bombs are set down in front; the fighter throws his.
void UseBombFlask(Player& player) {
  MapObject& body = *player.body;
  if (player.player_class == PlayerClass::Cleric || player.player_class == PlayerClass::Mage) {
    const uint32_t fine = body.angle >> kAngleToFineShift;
    const Thing type =
        player.player_class == PlayerClass::Cleric ? Thing::PoisonBag : Thing::FireBomb;
    // The offsets differ on the two axes; demos depend on it.
    MapObject& bomb = P_CreateMobj(body.x + 16 * FineCosine(fine), body.y + 24 * FineSine(fine),
                                   body.z - body.floor_clip + 8_units, type);
    // The owner is what later lets damage from the bomb be laid to the player who set it.
    bomb.target = &body;
    return;
  }
  // The shift goes through an unsigned type so that a downward, negative look keeps its bits. A
  // look_dir of 32 gives 32 << 12 = 131072, or 2 units, which raises both the starting height (35
  // to 37) and the upward speed (4 to 6).
  const Fixed look = static_cast<Fixed>(static_cast<uint32_t>(player.look_dir) << 12);
  MapObject& bomb =
      P_CreateMobj(body.x, body.y, body.z - body.floor_clip + 35_units + look, Thing::ThrownBomb);
  const int32_t spread = P_GameRandom();
  // The low three bits give -4 to 3, and each step of 1 << 24 is 1/256 of a turn, about 1.4
  // degrees. The throw therefore strays between 5.6 degrees one way and 4.2 the other.
  bomb.angle = body.angle + (static_cast<Angle>((spread & 7) - 4) << 24);
  bomb.vz = 4_units + look;
  P_PushMobj(bomb, bomb.angle, bomb.info().speed);
  // Half of the thrower's own motion is added after the push, so a bomb thrown on the run carries
  // further.
  bomb.vx += body.vx >> 1;
  bomb.vy += body.vy >> 1;
  bomb.target = &body;
  const int32_t fuse = P_GameRandom();
  // Shortens the first state by 0 to 3 tics. This is a second draw after the one for the spread;
  // swapping the two would change how a recorded demo plays.
  bomb.tics -= fuse & 3;
  // Comes last, once the heading, speed and owner are set.
  P_TryMissileStart(bomb);
}

bool FillMana(Player& player) { return P_GiveBothManas(player, kMaxMana); }

bool StrengthenArmor(Player& player) {
  bool any = false;
  // The |= does not short-circuit, so every slot is offered its 5 points even after one has taken
  // them. P_GrantArmor refuses once the total reaches the class limit, so later slots may get
  // nothing.
  for (const Armor slot : kArmorSlots) any |= P_GrantArmor(player, slot, 1);
  return any;
}

bool UsePuzzleItem(Player& player, Artifact type) {
  // Puzzle items are numbered from zero here, so the first one is passed as 0 whatever its place
  // among the artifacts.
  if (P_UsePuzzleLine(player, Number(type) - Number(kFirstPuzzleItem))) return true;
  P_ShowYellowMessage(player, "YOU CANNOT USE THIS HERE");
  return false;
}

void TeleportToStart(MapObject& self, const MapThing& start) {
  P_TeleportObject(self, Units(start.x), Units(start.y), AngleFromDegrees45(start.angle), Fog::On);
}

// Decides what the disc may move. Spirits and poison clouds skip the test of kind; anything else
// must be a frozen corpse, a living monster, a player or a missile. Bosses, dormant things, hidden
// buried wraiths and the water creatures below are refused even when they pass it.
bool Blastable(const MapObject& thing) {
  if (thing.flags2.Has(Flag2::Boss)) return false;
  if (thing.type != Thing::Spirit && thing.type != Thing::PoisonCloud) {
    const bool living_monster = thing.is_monster() && thing.health > 0;
    if (!thing.flags.Has(Flag::IceCorpse) && !living_monster && !thing.player &&
        !thing.flags.Has(Flag::Missile)) {
      return false;
    }
  }
  if (thing.flags2.Has(Flag2::Dormant)) return false;
  if (thing.type == Thing::BuriedWraith && thing.flags2.Has(Flag2::NotDrawn)) return false;
  switch (thing.type) {
    case Thing::WaterDrop:
    case Thing::WaterRing:
    case Thing::Serpent:
    case Thing::SerpentLeader:
      return false;
    default:
      return true;
  }
}

// What a chant does for one player near the user. True when it helped.
bool Chant(PlayerClass user, Player& other) {
  switch (user) {
    case PlayerClass::Fighter:
      for (const Armor slot : kArmorSlots) {
        // Stops at the first slot that accepts, so a player gains one slot's worth, unlike
        // StrengthenArmor, which goes on through them all.
        if (P_GrantArmor(other, slot, 1)) return true;
      }
      return false;
    case PlayerClass::Cleric: {
      // Gives 50 to 99 points: a roll of 130 gives 50 + 30 = 80. The roll is drawn before
      // P_GrantHealth can refuse, so a player in full health still uses up a random number.
      const int32_t roll = P_GameRandom();
      return P_GrantHealth(other, 50 + roll % 50);
    }
    case PlayerClass::Mage: {
      const int32_t amount = 50 + P_GameRandom() % 50;
      // Green is tried only when blue is already full, and with the same amount, so no second roll
      // is made.
      return P_GiveMana(other, Mana::Blue, amount) || P_GiveMana(other, Mana::Green, amount);
    }
    default:
      return false;
  }
}

}  // namespace

// The result says whether the artifact did something. Grants of health, power, mana or armour can
// be refused and then give false; the thrown and blasting artifacts and the blink give true
// whatever comes of them. Types without a case of their own are taken for puzzle items.
bool P_ActivateInventoryItem(Player& player, Artifact type) {
  using enum Artifact;
  switch (type) {
    case WardIcon:
      return P_GrantPower(player, Power::Invulnerability);
    case HealerFlask:
      return P_GrantHealth(player, 25);
    case MenderUrn:
      return P_GrantHealth(player, 100);
    case CircleChant:
      return P_UseCircleChant(player);
    case DarkServant:
      ThrowServantSummoner(player);
      return true;
    case Torch:
      return P_GrantPower(player, Power::Light);
    case SwineCharm:
      CastSwineCharm(player);
      return true;
    case WingsOfGales:
      return FlightStopsFall(player);
    case BlastDisc:
      P_UseBlastDisc(player);
      return true;
    case BombFlask:
      UseBombFlask(player);
      return true;
    case BanishingStone:
      P_UseBanishingStone(player);
      return true;
    case BootsOfSpeed:
      return P_GrantPower(player, Power::Speed);
    case ManaBowl:
      return FillMana(player);
    case ScaleBracers:
      return StrengthenArmor(player);
    case BlinkDevice:
      P_UseBlinkDevice(player);
      return true;
    case None:
      return false;
    default:
      return UsePuzzleItem(player, type);
  }
}

void P_UseBlinkDevice(Player& player) {
  MapObject& body = *player.body;
  if (game.deathmatch && !deathmatch_starts.empty()) {
    const int32_t pick = P_GameRandom();
    // The list was tested for being empty above, as the remainder would otherwise divide by zero.
    TeleportToStart(body, deathmatch_starts[pick % deathmatch_starts.size()]);
  } else {
    TeleportToStart(body, player_starts[0][0]);
  }
  // Done after the teleport, so the player changes back at the destination and not where the
  // device was used.
  if (player.morphed()) P_UndoPlayerMorph(player);
}

// The stone itself moves nobody. Its missile does so on a hit, when P_ApplyDamage sees the type
// and hands the monster to P_BanishObject.
void P_UseBanishingStone(Player& player) {
  MapObject& body = *player.body;
  if (MapObject* missile = P_LaunchPlayerMissile(body, Thing::BanishMissile)) {
    missile->target = &body;
  }
}

// Wakes whatever can hear the user, then goes through all map objects. Distance alone decides who
// is reached; walls between are not looked at.
void P_UseBlastDisc(Player& player) {
  MapObject& body = *player.body;
  S_PlaySound(&body, Sound::BlastRadius);
  P_AlertByHearing(body, body);
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (&thing == &body || thing.fast_missile || !Blastable(thing)) continue;
    if (P_QuickDistance(body, thing) > kArtifactReach) continue;
    P_BlastAway(body, thing, kFullBlast);
  }
}

// Below kFullBlast the object merely gets a new velocity of that many units. A full blast also
// handles returned shots, lifts the object and shows an effect.
void P_BlastAway(MapObject& source, MapObject& object, int32_t strength) {
  const Angle angle = R_AngleFromPoint(source, object);
  const bool missile = object.flags.Has(Flag::Missile);
  if (strength < kFullBlast) {
    P_SetVelocity(object, angle, Units(strength));
  } else {
    if (missile && (object.type == Thing::HeadBall || object.type == Thing::ShieldBall ||
                    object.type == Thing::BishopBall)) {
      // Leaves before velocity and flags are touched, so these three shots fly on as they were.
      return;
    }
    // A returned shot now belongs to whoever returned it.
    if ((missile && object.type == Thing::EmberBall) ||
        (object.type == Thing::Spirit && object.link1 == &source)) {
      // The old owner must be saved in link1 before target is overwritten. The returned shot then
      // has its former owner there.
      object.link1 = object.target;
      object.target = &source;
    }
    P_SetVelocity(object, angle, kBlastSpeed);
    // The point lies one unit outside the object's radius on the side facing the source, and the
    // effect starts there at half height, moving along with the object.
    const Vector2 back = Polar(angle + kAngle180, object.radius + 1_units);
    MapObject& effect =
        P_CreateMobj(object.x + back.x, object.y + back.y,
                     object.z - object.floor_clip + object.height / 2, Thing::BlastEffect);
    effect.vx = object.vx;
    effect.vy = object.vy;
    effect.vz = kBlastedMissileLift;
    if (missile) {
      object.vz = kBlastedMissileLift;
    } else if (const int32_t mass = object.info().mass; mass != 0) {
      // Lighter things rise faster: mass 100 gives 10 units, mass 400 gives 2 by whole division,
      // and above 1000 it is 0. A mass of zero skips this and keeps the old vertical speed.
      object.vz = Units(1000 / mass);
    }
  }
  if (!object.player) object.flags2.Set({Flag2::Slides, Flag2::Blasted});
}

// The loop covers the user too, who stands at distance zero. The user's class picks the gift, not
// the receiver's, and the sound plays just for those who gained something.
bool P_UseCircleChant(Player& player) {
  const MapObject& body = *player.body;
  bool helped = false;
  for (int i = 0; i < kMaxPlayerSlots; ++i) {
    Player& other = players[i];
    if (!game.player_in_game[i] || !other.body || other.body->health <= 0) continue;
    if (P_QuickDistance(body, *other.body) > kArtifactReach) continue;
    if (!Chant(player.player_class, other)) continue;
    S_PlaySound(other.body.get(), Sound::CircleChant);
    helped = true;
  }
  return helped;
}

void P_BanishObject(MapObject& monster) {
  if (monster.special != 0) {
    // The special runs with the monster as activator, and is then zeroed so that P_KillObject does
    // not run it again when the monster dies later.
    P_UnlistMobjTID(monster);
    P_RunLineSpecial(Special{monster.special}, monster.args, {.activator = &monster});
    monster.special = 0;
  }
  P_SendToDeathmatchStart(monster);
}

void P_SendToDeathmatchStart(MapObject& self) {
  if (deathmatch_starts.empty()) {
    P_SendToPlayerStart(self);
    return;
  }
  const int32_t pick = P_GameRandom();
  TeleportToStart(self, deathmatch_starts[pick % deathmatch_starts.size()]);
}

void P_SendToPlayerStart(MapObject& self) {
  const int in_game =
      static_cast<int>(std::count(game.player_in_game.begin(), game.player_in_game.end(), true));
  // With nobody in the game the remainder below would divide by zero, so the object stays where it
  // is. With three players, a roll of 100 picks index 1.
  if (in_game == 0) return;
  const int32_t pick = P_GameRandom();
  TeleportToStart(self, player_starts[0][pick % in_game]);
}

}  // namespace tw::sarnu
