// How monsters and characters hear and see their enemies, choose targets, and walk after them.
#include <algorithm>
#include <vector>

#include "engine/system/i_system.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_enemy.h"
#include "quarle/play/p_move.h"
#include "quarle/play/p_player.h"
#include "quarle/play/player/damage.h"
#include "quarle/play/specials/p_spec.h"
#include "world/m_random.h"
#include "world/p_chase.h"
#include "world/p_geometry.h"
#include "world/p_monster.h"
#include "world/p_probe.h"
#include "world/p_sight.h"

namespace tw::quarle {
namespace {

// Added to the target's radius, so a wide target can be hit from farther away.
constexpr Fixed kMeleeReach = 44_units;
constexpr Fixed kLeapRange = 264_units;
constexpr Fixed kHoverHeight = 96_units;
constexpr Fixed kHoverHeadroom = 16_units;
// Compared with <=, so 38 of the 256 draws pass, about 15 in a hundred.
constexpr int32_t kActiveChance = 37;
// The maps whose characters fight whoever makes a noise, of whichever side.
constexpr int32_t kBrawlMaps[] = {3, 34};

// Counts rows in the state table, so callers depend on the order of the rows after a kind's spawn
// state.
State StateAfter(State state, int32_t rows) { return State{Number(state) + rows}; }

// Null counts as not shootable, so callers may pass a sector's sound target or a lost target
// straight in.
bool Shootable(const MapObject* thing) { return thing && thing->flags.Has(Flag::Shootable); }

bool MonstersAreFast() { return game.fast_option || game.skill == Skill::Hardest; }

void Say(const MapObject& self, Sound sound) {
  if (sound != Sound::None) S_PlaySound(self, sound);
}

// One of a run of sounds that a kind has several of, in place of the table's.
Sound OneOf(Sound sound, Sound first, Sound last) {
  // A sound outside the run comes back unchanged and uses no random draw. In a run of four, a draw
  // of 6 leaves 2 and picks the third.
  if (sound < first || sound > last) return sound;
  const int32_t count = Number(last) - Number(first) + 1;
  return Sound{Number(first) + P_GameRandom() % count};
}

// The noise is kept by the sector, so everything standing in one sector hears the same maker.
MapObject* SoundTarget(const MapObject& self) {
  return AsMapObject(SectorOf(self).sound_target.get());
}

bool OnOtherSide(const MapObject& self, const MapObject& other) {
  return self.flags.Has(Flag::Ally) != other.flags.Has(Flag::Ally);
}

// Sight is tested only for a thing with Ambush. For the rest this is false even behind a wall, so
// they react to noise alone.
bool Unseen(const MapObject& self, const MapObject& target) {
  return self.flags.Has(Flag::Ambush) && !P_CanSee(self, target);
}

// An ally never turns on its owner's side: in a network game the rebels of the same allegiance,
// otherwise all allies.
bool Befriends(const MapObject& ally, const MapObject& other) {
  if (game.netgame) return other.type == Thing::Rebel && other.allegiance == ally.allegiance;
  return other.flags.Has(Flag::Ally);
}

// The owner's own target comes first, then whatever the ally's aim finds. Befriends filters both,
// and the owner is ruled out separately because it need not count as a friend there. When nothing
// is left the target is cleared.
bool SeekForOwner(MapObject& self) {
  MapObject* owner = P_OwnerOf(self);
  if (!owner) {
    self.target = nullptr;
    return false;
  }
  MapObject* wanted = owner->target;
  if (wanted && !Befriends(self, *wanted)) {
    self.target = wanted;
    return true;
  }
  MapObject* found = P_AimForTarget(self).target;
  if (found && !Befriends(self, *found) && found != owner) {
    self.target = found;
    return true;
  }
  self.target = nullptr;
  return false;
}

// The same as a blow's wake-up: the see sound and the see state.
void Wake(MapObject& self, MapObject& enemy) {
  // The target is set before the state changes, since entering a state can run an action that
  // needs it.
  self.target = &enemy;
  Say(self, self.info().see_sound);
  P_ChangeMobjState(self, self.info().see_state);
}

bool RaisesAlarmOnPunch(const MapObject& thing) {
  return IsAmong(thing.type, Thing::Acolyte, Thing::Enforcer);
}

void Seen(MapObject& self) {
  const Sound sight = self.info().see_sound;
  if (sight != Sound::None) {
    // The leaper's cry carries over the whole level.
    if (self.type == Thing::Leaper) {
      S_PlaySound(nullptr, sight);
    } else {
      S_PlaySound(self, sight);
    }
  }
  // A_Pursue counts this down by one a call, and in a network game looks for another target only
  // once it is zero.
  self.threshold = 20;
  P_ChangeMobjState(self, self.info().see_state);
}

// True when it changed the state.
bool ReactToNoise(MapObject& self) {
  MapObject* noise = SoundTarget(self);
  // With no shootable noise maker the answer is false at once. Players are not looked for in that
  // case.
  if (!Shootable(noise)) return false;
  const bool brawl = std::ranges::find(kBrawlMaps, game.map) != std::end(kBrawlMaps);
  if (OnOtherSide(self, *noise) || brawl) {
    self.target = noise;
    // An ambusher keeps the noise maker as its target even though it stays where it is.
    if (Unseen(self, *noise)) return false;
    self.threshold = 10;
    P_ChangeMobjState(self, self.info().see_state);
    return true;
  }
  // The noise came from its own side, so a player is looked for instead. QuestItem widens that
  // look to all around.
  if (!P_SeekPlayerTarget(self, self.flags.Has(Flag::QuestItem))) return false;
  P_ChangeMobjState(self, self.info().see_state);
  self.flags.Set(Flag::Alerted);
  return true;
}

}  // namespace

void P_NoiseAlert(MapObject& target, MapObject& emitter) { P_WakeMonstersBySound(target, emitter); }

void P_AlertByPunch(MapObject& puncher, MapObject& punchee) {
  Sector& sector = SectorOf(punchee);
  // A sector that already has a sound target is left alone, and so is a punch on a dead body.
  if (sector.sound_target || punchee.health <= 0) return;
  if (!punchee.flags.Has(Flag::CountsAsKill) || punchee.flags.Has(Flag::Alerted)) return;
  // The victim goes into its pain state without the see sound that Wake plays for the others.
  punchee.target = &puncher;
  P_ChangeMobjState(punchee, punchee.info().pain_state);

  // Others are woken in a fixed order: those after the victim in the sector's list, then those
  // before it, nearest first. A list of A B victim C D gives C D B A. Gathering them first keeps
  // the walk apart from whatever the state changes do.
  std::vector<MapObject*> after;
  std::vector<MapObject*> before;
  bool passed = false;
  for (Actor* thing = sector.things; thing; thing = thing->in_sector.next) {
    if (thing == &punchee) {
      passed = true;
    } else {
      (passed ? after : before).push_back(AsMapObject(thing));
    }
  }
  std::reverse(before.begin(), before.end());
  for (auto* list : {&after, &before}) {
    for (MapObject* other : *list) {
      if (!RaisesAlarmOnPunch(*other) || other->health <= 0) continue;
      if (other->flags.Has(Flag::Alerted)) continue;
      // It is enough to see either of the two. Only one that sees neither puncher nor victim stays
      // calm.
      if (!P_CanSee(*other, puncher) && !P_CanSee(*other, punchee)) continue;
      Wake(*other, puncher);
      other->flags.Set(Flag::Alerted);
    }
  }
}

bool P_InMeleeReach(const MapObject& self) {
  const MapObject* target = self.target;
  if (!target) return false;
  // Feet more than one and a half body heights above the attacker's are out of reach: for a height
  // of 56 that is more than 84 units up. Nothing limits a target below.
  if (target->z > self.z + self.height + self.height / 2) return false;
  // The cheap distance test comes first, so the sight check is made only for a target near enough.
  // A radius of 20 makes the reach anything under 64 units.
  return P_QuickDistance(self, *target) < target->radius + kMeleeReach && P_CanSee(self, *target);
}

bool P_InLeapRange(const MapObject& self) {
  const MapObject* target = self.target;
  // The wait must have run out too. A_LeapOrFire adds to it after its rockets, which keeps the
  // close attack away for a while.
  return target && P_CanSee(self, *target) && self.reaction_time == 0 &&
         P_QuickDistance(self, *target) < kLeapRange;
}

bool P_WantsMissile(MapObject& self) {
  if (!self.target) return false;
  const int32_t type = Number(self.type);
  const int32_t cap = self.type == Thing::Juggernaut ? 120 : 150;
  // It fires when the draw exceeds the reluctance, that is when it reaches one more.
  const auto reluctance = [&](int32_t distance) -> std::optional<int32_t> {
    // The type numbers from Acolyte to Acolyte6 are taken as one run. A distance of 800 shrinks to
    // 50 for an Acolyte, so the reluctance is 51 and not 151.
    if (type >= Number(Thing::Acolyte) && type <= Number(Thing::Acolyte6)) distance >>= 4;
    if (self.type == Thing::ShadowAcolyte || self.type == Thing::Juggernaut ||
        self.type == Thing::Drone) {
      distance >>= 1;
    }
    // The cap leaves some chance of a shot at whatever distance.
    return std::min(distance, cap) + 1;
  };
  return P_DecideToFire(self, *self.target, self.info().melee_state != State::Null, reluctance);
}

// True means the turn was used, not always that the monster moved: changing height or using a
// touched line can count as well. False tells the callers to pick another direction.
bool P_StepMonster(MapObject& self) {
  if (self.move_dir == Direction::None) return false;
  const Vector2 step = P_StepOffset(self.move_dir, self.info().speed);
  if (P_AttemptMove(self, self.x + step.x, self.y + step.y)) {
    // Both flags are dropped after a move and FeetClipped is set again from the new ground, so it
    // does not outlast the liquid.
    self.flags.Clear(Flag::FloatingToHeight);
    self.flags.Clear(Flag::FeetClipped);
    if (P_TerrainUnder(self) != Terrain::Solid) self.flags.Set(Flag::FeetClipped);
    return true;
  }
  // `probe` holds what the failed P_AttemptMove just found, so it must be read before anything
  // else tries a move.
  if (self.flags.Has(Flag::Floats) && probe.could_float) {
    self.z += self.z < probe.floor_z ? kMonsterFloatSpeed : -kMonsterFloatSpeed;
    self.flags.Set(Flag::FloatingToHeight);
    return true;
  }
  // The way is blocked, so the monster tries to use the lines it ran into, such as a door.
  return P_UseTouchedLines(self,
                           [&](Line& line) { return P_UseLine(self, line, LineSide::Front); });
}

bool P_TryStep(MapObject& self) {
  if (!P_StepMonster(self)) return false;
  // A good step is followed by 0 to 15 more in the same direction. Zero is also what A_Pursue
  // waits for before a normal-speed missile.
  self.move_count = P_GameRandom() & 15;
  return true;
}

void P_ChooseChaseDir(MapObject& self) {
  if (!self.target) {
    P_ChangeMobjState(self, self.info().spawn_state);
    return;
  }
  P_NewChaseDir(self, *self.target, [&] { return P_TryStep(self); });
}

void P_ChooseRandomDir(MapObject& self) {
  constexpr int kDirections = 8;
  // The way back is left out of both loops and tried last, so a roamer does not shuttle between
  // two spots.
  const Direction turnaround = Opposite(self.move_dir);
  const auto walks = [&](int direction) {
    self.move_dir = static_cast<Direction>(direction);
    return P_TryStep(self);
  };
  // One draw picks the sweep. Upward, each direction must also win a coin toss before it is tried.
  // Downward, the first that works is taken.
  if (P_GameRandom() & 1) {
    for (int direction = 0; direction < kDirections; ++direction) {
      if (direction == Number(turnaround)) continue;
      if ((P_GameRandom() & 1) && walks(direction)) return;
    }
  } else {
    for (int direction = kDirections - 1; direction >= 0; --direction) {
      if (direction != Number(turnaround) && walks(direction)) return;
    }
  }
  // The upward sweep may have passed over open directions by chance, so turning back does not
  // prove that the rest were blocked.
  if (turnaround != Direction::None && walks(Number(turnaround))) return;
  // P_StepMonster refuses None, so the next call comes back here to choose again.
  self.move_dir = Direction::None;
}

MapObject* P_OwnerOf(const MapObject& ally) {
  // The range test must come first, as the allegiance is used as an index. An allegiance with no
  // player in the game, or a player with no body, falls back to the first player, whose body can
  // itself be null.
  if (ally.allegiance < kMaxPlayers && game.player_in_game[ally.allegiance]) {
    if (MapObject* body = players[ally.allegiance].body) return body;
  }
  return players[0].body;
}

bool P_SeekPlayerTarget(MapObject& self, bool all_around) {
  // An ally follows its owner's quarrels and ignores `all_around`. Failure differs too:
  // SeekForOwner clears the target, while the search below leaves the old one in place.
  if (self.flags.Has(Flag::Ally)) return SeekForOwner(self);
  // A dead player is given as null, so the search passes over the body.
  const auto living_body = [](int slot) -> Actor* {
    return players[slot].health > 0 ? players[slot].body.get() : nullptr;
  };
  Actor* body =
      P_LookForPlayers(self, all_around ? Look::AllAround : Look::Ahead, kMaxPlayers, living_body);
  if (!body) return false;
  self.target = AsMapObject(body);
  return true;
}

void P_AddThrust(MapObject& self, Angle angle, Fixed force) {
  // The push is added to the speed the thing already has, so repeated pushes build up.
  self.vx += M_FixedMultiply(force, Cosine(angle));
  self.vy += M_FixedMultiply(force, Sine(angle));
}

void A_WatchForEnemy(MapObject& self) {
  self.threshold = 0;
  MapObject* noise = SoundTarget(self);
  if (Shootable(noise)) {
    if (self.flags.Has(Flag::Ally)) {
      // An ally does not take the noise maker as a target. It roams a step, then still seeks
      // through its owner below.
      A_RoamRandomly(self);
    } else {
      self.target = noise;
      // An ambusher that cannot see the noise maker falls through and may yet find a player by
      // sight.
      if (!Unseen(self, *noise)) return Seen(self);
    }
  }
  if (P_SeekPlayerTarget(self, self.flags.Has(Flag::QuestItem))) Seen(self);
}

void A_IdleLook(MapObject& self) {
  self.threshold = 0;
  // The state has already changed, and the idle choices below would overwrite it.
  if (ReactToNoise(self)) return;
  const State spawn = self.info().spawn_state;
  // About one call in nine moves to the first or second row after the spawn state.
  if (P_GameRandom() < 30) {
    const int32_t frame = 1 + (P_GameRandom() & 1);
    P_ChangeMobjState(self, StateAfter(spawn, frame));
  }
  // StandsStill is tested first, so such a thing uses no draw here. When both chances come up, the
  // third row replaces the idle frame picked above.
  if (!self.flags.Has(Flag::StandsStill) && P_GameRandom() < 40) {
    P_ChangeMobjState(self, StateAfter(spawn, 3));
  }
}

void A_HearEnemy(MapObject& self) {
  self.threshold = 0;
  MapObject* noise = SoundTarget(self);
  if (!Shootable(noise) || !OnOtherSide(self, *noise)) return;
  // Set before the ambush test, so the target stays even when the thing keeps still. A_Alarm reads
  // it after this call to learn whether somebody was heard.
  self.target = noise;
  if (Unseen(self, *noise)) return;
  Say(self, self.info().see_sound);
  self.threshold = 10;
  P_ChangeMobjState(self, self.info().see_state);
}

void A_RoamRandomly(MapObject& self) {
  if (self.flags.Has(Flag::StandsStill)) return;
  if (self.reaction_time > 0) {
    --self.reaction_time;
    return;
  }
  P_TurnTowardMoveDir(self);
  if (--self.move_count < 0 || !P_StepMonster(self)) P_ChooseRandomDir(self);
  self.move_count += 5;
}

void A_Pursue(MapObject& self) {
  const ThingInfo& info = self.info();
  if (self.reaction_time > 0) --self.reaction_time;
  // The threshold drops by one a call, or straight to zero once the target is gone.
  if (self.threshold > 0) self.threshold = self.target ? self.threshold - 1 : 0;
  P_TurnTowardMoveDir(self);

  // A lost or dead target costs the whole call: either a new one is found or the monster goes back
  // to its spawn state, and it does not move.
  if (!Shootable(self.target)) {
    if (!P_SeekPlayerTarget(self, true)) P_ChangeMobjState(self, info.spawn_state);
    return;
  }
  // The call after a missile attack is spent on a new direction, so shots do not follow each other
  // at once. Fast monsters skip the turn but still end the call here.
  if (self.flags.Has(Flag::JustAttacked)) {
    self.flags.Clear(Flag::JustAttacked);
    if (!MonstersAreFast()) P_ChooseChaseDir(self);
    return;
  }
  // Melee is tried before missiles, so a monster that has both strikes when the target is near.
  if (info.melee_state != State::Null && P_InMeleeReach(self)) {
    Say(self, info.attack_sound);
    P_ChangeMobjState(self, info.melee_state);
    return;
  }
  // At normal speed a missile is considered only when move_count stands at exactly zero, which
  // P_TryStep makes vary. Fast monsters may consider one on each call that gets this far.
  if (info.missile_state != State::Null && (MonstersAreFast() || self.move_count == 0) &&
      P_WantsMissile(self)) {
    P_ChangeMobjState(self, info.missile_state);
    self.flags.Set(Flag::Alerted);
    self.flags.Set(Flag::JustAttacked);
    return;
  }
  // In a network game a target out of sight is swapped for a visible player once the threshold has
  // run down. If none is found, the chase goes on.
  if (game.netgame && self.threshold == 0 && !P_CanSee(self, *self.target) &&
      P_SeekPlayerTarget(self, true)) {
    return;
  }
  // A new direction is chosen when the count runs out or the step fails, whichever comes first.
  if (--self.move_count < 0 || !P_StepMonster(self)) P_ChooseChaseDir(self);

  if (info.active_sound != Sound::None && P_GameRandom() <= kActiveChance) {
    S_PlaySound(self, OneOf(info.active_sound, Sound::AcolyteActive1, Sound::AcolyteActive4));
  }
}

void A_TurnToTarget(MapObject& self) {
  const MapObject* target = self.target;
  if (!target) return;
  // Turning to attack ends the ambush, so from now on Unseen no longer holds the thing back.
  self.flags.Clear(Flag::Ambush);
  self.angle = R_AngleFromPoint(self, *target);
  if (target->flags.Has(Flag::Faded)) {
    // The draws stand in separate statements to fix their order. Shifted by 22, the error reaches
    // about 90 degrees either way.
    const int32_t spread = P_GameRandom();
    self.angle += static_cast<Angle>(spread - P_GameRandom()) << 22;
  }
  // This error reaches nearly 180 degrees either way and comes on top of the first when the target
  // has both flags.
  if (target->flags.Has(Flag::Faint)) {
    const int32_t spread = P_GameRandom();
    self.angle += static_cast<Angle>(spread - P_GameRandom()) << 23;
  }
}

void A_MonsterRefire(MapObject& self) {
  A_TurnToTarget(self);
  // About 12 times in a hundred it fires on without looking, even at a dead or hidden target.
  if (P_GameRandom() < 30) return;
  const MapObject* target = self.target;
  // Otherwise firing goes on only at a living target in sight, and then for 216 of the 256 draws.
  // The last draw is made only if the other tests pass.
  if (target && target->health > 0 && P_CanSee(self, *target) && P_GameRandom() >= 40) return;
  P_ChangeMobjState(self, self.info().see_state);
}

void A_Hover(MapObject& self) {
  // The threshold serves as a pause between pushes. A_Pursue counts it down.
  if (self.threshold != 0 || self.flags.Has(Flag::FloatingToHeight)) return;
  // The goal is 96 units above the floor, or lower where the ceiling needs it. With the floor at
  // 0, the ceiling at 128 and a height of 56 it is 56.
  const Fixed goal =
      std::min(self.floor_z + kHoverHeight, self.ceiling_z - self.height - kHoverHeadroom);
  if (goal < self.z) {
    self.vz -= kFracUnit;
    self.threshold = 8;
  } else {
    self.vz += kFracUnit;
    // At the goal it is still pushed upward, with half the pause, so it bobs about that height and
    // does not come to rest.
    self.threshold = self.z == goal ? 4 : 8;
  }
}

void A_PainSound(MapObject& self) {
  const Sound pain = self.info().pain_sound;
  if (pain != Sound::None) S_PlaySound(self, OneOf(pain, Sound::PeasantPain1, Sound::PeasantPain4));
}

void A_DeathCry(MapObject& self) {
  const Sound death = self.info().death_sound;
  if (death == Sound::None) return;
  if (self.type == Thing::Entity || self.type == Thing::Leaper) {
    S_PlaySound(nullptr, death);
  } else {
    S_PlaySound(self, death);
  }
}

void A_GibSound(MapObject& self) {
  const Sound death = self.info().death_sound;
  // Only a machine that has a death sound plays it here. The rest, silent machines included, make
  // the gib sound.
  const bool machine = self.flags.Has(Flag::Mechanical) && death != Sound::None;
  S_PlaySound(self, machine ? death : Sound::Gib);
}

void A_PlayActiveSound(MapObject& self) {
  if ((level.time & 7) == 0) Say(self, self.info().active_sound);
}

void A_StopBlocking(MapObject& self) {
  self.flags.Clear(Flag::Solid);
  // Gravity returns, so a flier's body falls.
  self.flags.Clear(Flag::NoGravity);
  self.flags.Clear(Flag::Faded);
  // P_AlertByPunch passes over anything with this flag.
  self.flags.Set(Flag::Alerted);
}

// A wound that bleeds now and then, and in the end kills; whoever dealt it gets the blame.
void A_Bleed(MapObject& self) {
  self.flags.Set(Flag::Alerted);
  // Four calls in five do nothing, so the wound costs one point of health at uneven moments.
  if (P_GameRandom() % 5 != 0) return;
  Say(self, self.info().pain_sound);
  if (--self.health <= 0) P_KillObject(self.target, self);
}

// This also lets P_AlertByPunch work in the sector again, since it gives up while a sound target
// is set.
void A_ForgetSoundTarget(MapObject& self) { SectorOf(self).sound_target = nullptr; }

void A_SpawnDebris(MapObject& self) {
  constexpr Fixed kRise = 24_units;
  constexpr int32_t kPieces = 19;
  const Thing kind = self.flags.Has(Flag::Mechanical) ? Thing::MetalDebris : Thing::FleshDebris;
  MapObject& piece = P_CreateMobj(self, kind, kRise);
  // The look is 0 to 18 rows past the spawn state, so both debris kinds need 19 looks in a row in
  // the table.
  const int32_t look = P_GameRandom() % kPieces;
  P_ChangeMobjState(piece, StateAfter(piece.info().spawn_state, look));
  // A draw of 255 would come to a whole turn, one past the table.
  const uint32_t fine = (P_GameRandom() * kFineAngles / 255) & kFineMask;
  piece.angle = fine << kAngleToFineShift;
  // Each axis draws its own speed of 0 to 15 units, so the piece does not fly exactly along its
  // angle.
  const int32_t speed_x = P_GameRandom() & 15;
  piece.vx = M_FixedMultiply(FineCosine(fine), Units(speed_x));
  const int32_t speed_y = P_GameRandom() & 15;
  piece.vy = M_FixedMultiply(FineSine(fine), Units(speed_y));
  piece.vz = Units(P_GameRandom() & 15);
}

}  // namespace tw::quarle
