/*
 * Checks what a blow or a death does to its victim, by calling P_ApplyDamage, P_KillThing and
 * P_KillAllMonsters directly on a small level. StartLevel begins every test, and runs again where
 * a case must not see what the last one left; Hero and Spawn then place the parties. Effects that
 * leave the object code are read back from `record`, and `answers` sets what the game is told when
 * it asks. Where chance matters, the expected numbers are worked out from the draws, in the
 * stream's own order or forced by NextDrawIs just before the call, so an extra draw in the game
 * code shifts them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "morvant/actors/creatures/creatures.h"
#include "morvant/play/p_enemy.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_game.h"
#include "world/p_harm.h"

namespace tw::morvant {
namespace {

using namespace test;

// What hits from the west: a missile of `type` at x = -100.
MapObject& Shot(Thing type, MapObject* shooter = nullptr) {
  // Due west of the origin, so a victim standing there is pushed at angle 0 and the whole thrust
  // shows in vx.
  MapObject& missile = Spawn(type, -100, 0);
  // A missile carries its shooter in `target`. The tests here leave it null, so the blow has a
  // direction but nobody to blame.
  missile.target = shooter;
  return missile;
}

// The armour's share is rounded down and comes off its points; the rest comes off health. When the
// points run short only they are saved: the silver shield would take 10 of the 20, but with 4
// points it takes 4, lets 16 through and is gone.
TEST(MorvantDamage, ArmourTakesItsShareUntilItIsWornThrough) {
  const struct {
    int32_t type, points, damage;
    int32_t health_lost, points_left, type_left;
  } cases[] = {
      {kNoArmour, 0, 20, 20, 0, kNoArmour},
      {kSilverShield, 100, 21, 11, 90, kSilverShield},        // 21 / 2 = 10 saved.
      {kEnchantedShield, 200, 21, 6, 185, kEnchantedShield},  // 10 + 5 saved.
      {kSilverShield, 4, 20, 16, 0, kNoArmour},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& hero = Hero(0, 0);
    Player& player = *hero.player;
    player.armour_type = c.type;
    player.armour_points = c.points;
    P_ApplyDamage(hero, nullptr, nullptr, c.damage);
    EXPECT_EQ(hero.health, 100 - c.health_lost);
    // Health is kept twice, in the body and in the player, and both must fall together.
    EXPECT_EQ(player.health, 100 - c.health_lost);
    EXPECT_EQ(player.armour_points, c.points_left);
    EXPECT_EQ(player.armour_type, c.type_left);
    // Only what got past the armour counts here, 11 of the 21 for the silver shield.
    EXPECT_EQ(player.damage_count, c.health_lost);
    EXPECT_EQ(record.palette_flashes, 1);
  }
}

// The limit lies between the two blows: 999 is stopped whole, while 1000 goes through both
// protections.
TEST(MorvantDamage, GodModeAndInvulnerabilityStopAllButCertainDeath) {
  for (const bool god : {true, false}) {
    for (const auto& [damage, lost] : {std::pair{999, 0}, {1000, 100}}) {
      StartLevel();
      MapObject& hero = Hero(0, 0);
      if (god) {
        hero.player->cheats.Set(Cheat::God);
      } else {
        hero.player->power(Power::Invulnerability) = 50;
      }
      P_ApplyDamage(hero, nullptr, nullptr, damage);
      // 1000 off 100 leaves 0 and not -900, as the player's count is held at zero.
      EXPECT_EQ(hero.player->health, 100 - lost);
      EXPECT_EQ(hero.player->player_state == PlayerState::Dead, lost != 0);
    }
  }
}

TEST(MorvantDamage, InTheEasiestSkillAndDeathmatchHealingIsUsedBeforeALethalBlow) {
  // In the easiest skill the 30 is halved to 15: 15 - 10 + 1 health are needed.
  const struct {
    Skill skill;
    int32_t deathmatch;
    // Above 0 the hero is a chicken, and no healing is looked for even though the blow is lethal.
    int32_t morphed;
    // The amounts asked for, in order; an empty list means that healing was not looked for at all.
    std::vector<int32_t> needed;
  } cases[] = {
      {Skill::Easiest, 0, 0, {6}},
      {Skill::Medium, 1, 0, {21}},
      {Skill::Medium, 0, 0, {}},
      {Skill::Easiest, 0, 100, {}},
  };
  for (const auto& c : cases) {
    StartLevel();
    game.skill = c.skill;
    game.deathmatch = c.deathmatch;
    MapObject& hero = Hero(0, 0);
    // The shortfall is reckoned from this 10, so both copies are set. Unhalved, the blow needs 30
    // - 10 + 1 = 21.
    hero.health = hero.player->health = 10;
    hero.player->morph_tics = c.morphed;
    P_ApplyDamage(hero, nullptr, nullptr, 30);
    EXPECT_EQ(record.healing_needed, c.needed);
  }
}

// The 5 in the call counts only against the bosses and the lich, 3000 - 5 = 2995. For the others
// it gives way to kCertainDeath, unless invulnerability or the blink device saves the player.
TEST(MorvantDamage, TheDeathBallKillsOutrightAllButBossesAndTheLich) {
  const struct {
    Thing target;
    bool invulnerable;
    bool blink_device;
    int32_t health_after;  // Of 3000.
  } cases[] = {
      {Thing::Imp, false, false, 3000 - kCertainDeath},
      {Thing::Lich, false, false, 2995},
      {Thing::Minotaur, false, false, 2995},
      {Thing::Sorcerer2, false, false, 2995},
      {Thing::Player, false, false, 0},
      {Thing::Player, true, false, 3000},
      {Thing::Player, false, true, 3000},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& target = c.target == Thing::Player ? Hero(0, 0) : Spawn(c.target, 0, 0);
    target.health = 3000;
    if (target.player) {
      target.player->health = 3000;
      target.player->power(Power::Invulnerability) = c.invulnerable ? 50 : 0;
    }
    answers.blink_device_saves = c.blink_device;
    P_ApplyDamage(target, &Shot(Thing::DeathBall), nullptr, 5);
    // A player's health stops at zero, but a thing's own goes on below it, which is why the imp's
    // row is a subtraction.
    EXPECT_EQ(target.player ? target.player->health : target.health, c.health_after)
        << static_cast<int>(c.target);
  }
}

TEST(MorvantDamage, AWhirlwindSpinsLiftsAndNowAndThenHurts) {
  // Lifted on level times with 16 in them, except bosses; hurt by 3 on multiples of 8.
  const struct {
    // 16 and 17 contain 16 while 8 and 9 do not, and 16 and 8 are multiples of 8, so the rows tell
    // the lift and the harm apart.
    int32_t time;
    Thing target;
    bool lifted;
    int32_t lost;
  } cases[] = {
      {16, Thing::Knight, true, 3}, {17, Thing::Knight, true, 0},    {8, Thing::Knight, false, 3},
      {9, Thing::Knight, false, 0}, {16, Thing::Minotaur, false, 3},
  };
  for (const auto& c : cases) {
    StartLevel();
    level.time = c.time;
    MapObject& target = Spawn(c.target, 0, 0);
    // The 50 passed to the blow is ignored, so the loss is measured from the health the thing
    // spawned with.
    const int32_t health = target.health;
    // The draws: 8 - 109 turns it, 220 - 222 and 241 - 149 push it, then 107 lifts it.
    P_ApplyDamage(target, &Shot(Thing::Whirlwind), nullptr, 50);
    // The difference is -101, which wraps as an unsigned angle into a turn of about 9 degrees
    // clockwise.
    EXPECT_EQ(target.angle, static_cast<Angle>(8 - 109) << 20);
    EXPECT_EQ(target.vx, (220 - 222) << 10);
    EXPECT_EQ(target.vy, (241 - 149) << 10);
    EXPECT_EQ(target.vz, c.lifted ? 107 << 10 : 0);
    EXPECT_EQ(health - target.health, c.lost) << c.time;
  }
}

TEST(MorvantDamage, AChargingMinotaurGoresAndThrowsWhatItHits) {
  StartLevel();
  MapObject& minotaur = Spawn(Thing::Minotaur, -100, 0);
  // The flag turns the blow into a goring: the 99 in the call is dropped, and 109 & 7 = 5 makes
  // the harm 6 x 6 = 36.
  minotaur.flags.Set(Flag::Charging);
  MapObject& hero = Hero(0, 0);
  // 8 for the thrust of 16 units + (8 << 10); 109 for 6 x ((109 & 7) + 1); 220 for the pain
  // roll; then 222 for the reaction time.
  P_ApplyDamage(hero, &minotaur, &minotaur, 99);
  EXPECT_EQ(hero.vx, Polar(0, 16_units + (8 << 10)).x);
  EXPECT_EQ(hero.player->health, 100 - 36);
  EXPECT_EQ(hero.reaction_time, 14 + (222 & 7));
  // The minotaur is passed as the source as well, yet the goring deals its harm without one.
  EXPECT_EQ(hero.player->attacker.get(), nullptr) << "no source";

  // Charging, it takes no harm itself.
  P_ApplyDamage(minotaur, &hero, &hero, 50);
  EXPECT_EQ(minotaur.health, thing_info[Thing::Minotaur].spawn_health);
  MapObject& imp = Spawn(Thing::Imp, 200, 0);
  imp.flags.Set(Flag::Charging);
  // Some speed to lose: a hit ends the charge of anything but a minotaur, even when nothing is
  // there to push it.
  imp.vx = 5_units;
  P_ApplyDamage(imp, nullptr, nullptr, 1);
  EXPECT_EQ(imp.vx, 0) << "others stop";
}

TEST(MorvantDamage, SomeMissilesDoOtherThingsThanHarm) {
  StartLevel();
  MapObject& hero = Hero(0, 0);
  MapObject& imp = Spawn(Thing::Imp, 200, 0);
  // An egg changes its victim in place of hurting it, and players and other things are changed
  // through separate calls.
  P_ApplyDamage(hero, &Shot(Thing::EggMissile), nullptr, 10);
  P_ApplyDamage(imp, &Shot(Thing::EggMissile), nullptr, 10);
  EXPECT_EQ(record.players_morphed, 1);
  EXPECT_EQ(record.things_morphed, 1);
  EXPECT_EQ(hero.health, 100);
  EXPECT_EQ(imp.health, 40);

  // Rain hurts bosses by 1 to 8 only: the draw 8 gives 1.
  MapObject& minotaur = Spawn(Thing::Minotaur, -300, 0);
  // The 50 is replaced by (8 & 7) + 1 = 1.
  P_ApplyDamage(minotaur, &Shot(Thing::RainDrop2), nullptr, 50);
  EXPECT_EQ(minotaur.health, 3000 - 1);
}

TEST(MorvantDamage, TheSorcererSometimesEscapesTheRunestaffAndTheFurnace) {
  for (const auto& [missile, draw, escapes] : {std::tuple{Thing::PoweredRunestaffMissile, 66, true},
                                               {Thing::FurnaceMissile, 66, true},
                                               {Thing::FurnaceMissile, 109, false},
                                               {Thing::WandMissile, 66, false}}) {
    StartLevel();
    // The boss needs a recorded spot to escape to. This one is far enough from the origin for x
    // alone to show the move.
    P_RecordBossSpot(300_units, 300_units, 0);
    MapObject& boss = Spawn(Thing::Sorcerer2, 0, 0);
    // Forced after the spawning, so that nothing in the setup can use the draw up.
    NextDrawIs(draw);
    P_ApplyDamage(boss, &Shot(missile), nullptr, 10);
    EXPECT_EQ(boss.x == 300_units, escapes);
    // An escape takes the place of the harm: either the boss has moved and keeps its 3500, or it
    // stays and loses the 10.
    EXPECT_EQ(boss.health, escapes ? 3500 : 3490);
  }
}

// The 40 is replaced by the lowest bit of the draw: 109 is odd and costs 1, while 8 and 66 are
// even and cost nothing.
TEST(MorvantDamage, TheLichShrugsOffHalfOfTheClawsShots) {
  for (const auto& [missile, draw, lost] :
       {std::tuple{Thing::BlasterMissile, 8, 0}, {Thing::Ripper, 109, 1}, {Thing::Ripper, 66, 0}}) {
    StartLevel();
    MapObject& lich = Spawn(Thing::Lich, 0, 0);
    NextDrawIs(draw);
    P_ApplyDamage(lich, &Shot(missile), nullptr, 40);
    EXPECT_EQ(thing_info[Thing::Lich].spawn_health - lich.health, lost);
  }
}

TEST(MorvantDamage, ABlowPushesByDamageOverMass) {
  StartLevel();
  MapObject& imp = Spawn(Thing::Imp, 0, 0);
  P_ApplyDamage(imp, &Shot(Thing::WandMissile), nullptr, 10);
  // With the imp's mass of 50 this is 245760, or 3.75 units a tic.
  EXPECT_EQ(imp.vx, Polar(0, 10 * 1228800 / thing_info[Thing::Imp].mass).x);

  // Beyond 1747 damage the product wraps: 2000 x 1228800 is -1837367296, over 50 -36747345.
  MapObject& thrown = Spawn(Thing::Imp, 100, 100);
  // The wrapped product is negative, so the imp is thrown back towards the missile. The
  // expectation keeps that result exactly.
  P_ApplyDamage(thrown, &Shot(Thing::WandMissile), nullptr, 2000);
  EXPECT_EQ(thrown.vx, Polar(R_AngleFromPoint(-100_units, 0, 100_units, 100_units), -36747345).x);

  // Not by a missile that pushes nothing, nor by the gauntlets.
  StartLevel();
  MapObject& still = Spawn(Thing::Imp, 0, 0);
  MapObject& ghostly = Shot(Thing::WandMissile);
  // Set on this one missile and not in its type's table row, so other wand missiles still push.
  ghostly.flags2.Set(Flag2::NoDamageThrust);
  P_ApplyDamage(still, &ghostly, nullptr, 10);
  MapObject& hero = Hero(-100, 0);
  hero.player->ready_weapon = Weapon::Gauntlets;
  P_ApplyDamage(still, &hero, &hero, 10);
  EXPECT_EQ(still.vx, 0);

  // The tome-powered staff throws 10 units along, and 5 up.
  hero.player->ready_weapon = Weapon::Staff;
  // The power and the weapon must go together. The throw then replaces the push by damage over
  // mass, so the 10 damage plays no part in it.
  hero.player->power(Power::WeaponLevel2) = 100;
  MapObject& knight = Spawn(Thing::Knight, 0, 0);
  P_ApplyDamage(knight, &hero, &hero, 10);
  EXPECT_EQ(knight.vx, Polar(0, 10_units).x);
  EXPECT_EQ(knight.vz, 5_units);
}

TEST(MorvantDamage, ALightFatalBlowFromBelowMayToppleItForward) {
  // Damage below 40 and above the health, more than 64 units above the blow: on an odd draw
  // (109) the push turns back and is four times as strong; on an even one (8) it is as usual.
  for (const auto& [draw, toppled] : {std::pair{109, true}, {8, false}}) {
    StartLevel();
    // 100 units up, well over the 64 needed above a missile near the floor. The 30 dealt lies
    // between the health of 20 and the limit of 40.
    MapObject& knight = Spawn(Thing::Knight, 0, 0, 100);
    knight.health = 20;
    MapObject& missile = Shot(Thing::WandMissile);
    NextDrawIs(draw);
    P_ApplyDamage(knight, &missile, nullptr, 30);
    const Fixed thrust = 30 * 1228800 / thing_info[Thing::Knight].mass;
    EXPECT_EQ(knight.vx, toppled ? Polar(kAngle180, thrust * 4).x : Polar(0, thrust).x);
  }
}

TEST(MorvantDeath, ADeadThingFallsAsACorpse) {
  StartLevel();
  MapObject& imp = Spawn(Thing::Imp, 0, 0);
  // Set only to show that death clears it.
  imp.flags.Set(Flag::Charging);
  NextDrawIs(222);  // 222 & 3 tics shorter.
  P_KillThing(nullptr, imp);
  EXPECT_FALSE(imp.flags.Has(Flag::Shootable));
  EXPECT_FALSE(imp.flags.Has(Flag::Floats));
  EXPECT_FALSE(imp.flags.Has(Flag::NoGravity));
  EXPECT_FALSE(imp.flags.Has(Flag::Charging));
  EXPECT_FALSE(imp.flags2.Has(Flag2::MovesOverThings));
  EXPECT_TRUE(imp.flags.Has(Flag::Corpse));
  EXPECT_TRUE(imp.flags.Has(Flag::StepsOffLedges));
  EXPECT_EQ(imp.height, thing_info[Thing::Imp].height >> 2);
  EXPECT_EQ(imp.state, State::ImpDie);
  EXPECT_EQ(imp.tics, states[State::ImpDie].tics - 2);
  EXPECT_EQ(players[0].kill_count, 1) << "single play counts kills for player 0";

  // A short first death state may end up with no time at all, or less.
  const int32_t kept = states[State::ImpDie].tics;
  states[State::ImpDie].tics = 2;
  MapObject& quick = Spawn(Thing::Imp, -100, -100);
  NextDrawIs(75);  // 75 & 3 = 3.
  P_KillThing(nullptr, quick);
  // 2 - 3 is left as it is; the shortening has no lower limit.
  EXPECT_EQ(quick.tics, -1);
  states[State::ImpDie].tics = kept;

  // Below minus half its spawn health, the extreme death.
  for (const auto& [health, state] : {std::pair{-20, State::ImpDie}, {-21, State::ImpBurn}}) {
    MapObject& other = Spawn(Thing::Imp, 100, 100);
    other.health = health;
    P_KillThing(nullptr, other);
    EXPECT_EQ(other.state, state);
  }
}

TEST(MorvantDeath, KillsAndFragsAreCountedForWhoeverIsToBlame) {
  StartLevel();
  game.netgame = true;
  game.deathmatch = 1;
  game.player_in_game[1] = true;
  MapObject& hero = Hero(0, 0);
  MapObject& rival = Spawn(Thing::Player, 200, 0);
  // Body and player must point at each other: the killing code goes from the body to its player,
  // and the frags are indexed by player number.
  rival.player = &players[1];
  players[1].body = &rival;

  P_KillThing(&hero, rival);
  EXPECT_EQ(players[0].frags[1], 1);
  EXPECT_TRUE(record.HeardLoud(Sound::Frag));
  EXPECT_EQ(players[1].player_state, PlayerState::Dead);
  EXPECT_EQ(record.weapons_dropped, 1);

  // Killing oneself, or dying with nobody to blame, takes one off the victim's own entry. The
  // rival is already dead by its second death, which counts all the same.
  P_KillThing(&hero, hero);
  EXPECT_EQ(players[0].frags[0], -1);
  P_KillThing(nullptr, rival);
  EXPECT_EQ(players[1].frags[1], -1);

  P_KillThing(&hero, Spawn(Thing::Imp, -200, 0));
  EXPECT_EQ(players[0].kill_count, 1);

  // A chicken that kills is given the tome's power.
  players[0].morph_tics = 100;
  P_KillThing(&hero, rival);
  EXPECT_EQ(players[0].power(Power::WeaponLevel2), 1400);
}

TEST(MorvantDeath, APlayerKilledByFireBurns) {
  const struct {
    Thing missile;
    int32_t damage;
    int32_t health;
    bool burns;
  } cases[] = {
      {Thing::SorcererMissile, 10, 5, true},  // It carries fire.
      {Thing::FurnaceMissile, 26, 20, true},
      {Thing::FurnaceMissile, 25, 20, false},  // Not enough.
      {Thing::FurnaceMissile, 71, 20, false},  // Too much: the body is torn apart.
      {Thing::WandMissile, 30, 20, false},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& hero = Hero(0, 0);
    hero.health = hero.player->health = c.health;
    // Flight is switched on so that the checks below can see death end it, in the body's flag and
    // in the player's power.
    hero.flags2.Set(Flag2::Flies);
    hero.player->power(Power::Flight) = 50;
    P_ApplyDamage(hero, &Shot(c.missile), nullptr, c.damage);
    // Type and damage together name the row, since three rows share the furnace missile.
    SCOPED_TRACE(static_cast<int>(c.missile) * 100 + c.damage);
    EXPECT_EQ(hero.state == State::PlayerBurn, c.burns);
    // The corpse keeps the size of the fatal blow.
    EXPECT_EQ(hero.special1.value, c.damage);
    EXPECT_FALSE(hero.flags2.Has(Flag2::Flies));
    EXPECT_EQ(hero.player->power(Power::Flight), 0);
    EXPECT_FALSE(hero.flags.Has(Flag::Solid));
  }
}

TEST(MorvantDeath, AChainOfPodsIsTheWorkOfWhoeverBurstTheFirst) {
  StartLevel();
  MapObject& hero = Hero(-300, 0);
  MapObject& first = Spawn(Thing::Pod, 0, 0);
  MapObject& second = Spawn(Thing::Pod, 40, 0);
  P_ApplyDamage(first, &hero, &hero, 100);
  EXPECT_EQ(first.target.get(), &hero);
  P_ApplyDamage(second, &first, &first, 100);
  // Only a source that is not itself a pod is noted as the target; burst by another pod, this one
  // has none.
  EXPECT_EQ(second.target.get(), nullptr);
}

TEST(MorvantDeath, AHurtMonsterTurnsOnItsAttacker) {
  const struct {
    Thing victim;
    Thing attacker;
    int32_t threshold;
    bool turns;
  } cases[] = {
      {Thing::Knight, Thing::Imp, 0, true},
      {Thing::Knight, Thing::Imp, 5, false},       // Still after someone else.
      {Thing::Knight, Thing::Minotaur, 0, false},  // Nobody turns on a boss.
      {Thing::Sorcerer2, Thing::Wizard, 0, false},
      {Thing::Sorcerer2, Thing::Imp, 0, true},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& victim = Spawn(c.victim, 0, 0);
    MapObject& attacker = Spawn(c.attacker, 300, 0);
    victim.threshold = c.threshold;
    // Pain would put the victim in another state, and the check on see_state below would fail.
    NextDrawIs(241);  // No pain.
    P_ApplyDamage(victim, nullptr, &attacker, 1);
    EXPECT_EQ(victim.target.get() == &attacker, c.turns);
    if (!c.turns) continue;
    EXPECT_EQ(victim.threshold, 100);
    EXPECT_EQ(victim.state, thing_info[c.victim].see_state);
  }
}

TEST(MorvantDeath, KillingEveryMonsterSparesTheDeadAndTheRest) {
  StartLevel();
  Hero(0, 0);
  Spawn(Thing::Imp, 100, 0);
  Spawn(Thing::Knight, 200, 0);
  Spawn(Thing::Pod, 300, 0);
  // Already dead, so it is not counted. The pod is passed over as no monster, which leaves the imp
  // and the knight.
  Spawn(Thing::Imp, -100, 0).health = 0;
  EXPECT_EQ(P_KillAllMonsters(), 2);
  EXPECT_EQ(players[0].health, 100);
  // The first call left nobody alive to count.
  EXPECT_EQ(P_KillAllMonsters(), 0);
}

}  // namespace
}  // namespace tw::morvant
