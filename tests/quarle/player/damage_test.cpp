/*
 * Strikes players and monsters through P_DamageMobj and checks health, armour, states, motion and
 * whom the victim turns on. The inflictor is the thing that hit and the source is whoever is to
 * blame; either may be null, and many rules depend on only one of them. A player's health is kept
 * twice, in the player and in the body, so tests that set it set both. Some tests change the
 * shared thing_info table for a moment and must put it back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fixture.h"
#include "quarle/play/player/damage.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

using namespace test;

TEST(QuarleDamage, GodModeHoldsBelowAThousand) {
  Start();
  Player& hero = Hero();
  hero.cheats.Set(Cheat::God);
  // High enough to outlive the hit that gets through: 999 is ignored, while 1000 is taken in full
  // and leaves 1000.
  hero.health = hero.body->health = 2000;
  P_DamageMobj(*hero.body, nullptr, nullptr, 999);
  EXPECT_EQ(hero.health, 2000);
  P_DamageMobj(*hero.body, nullptr, nullptr, 1000);
  EXPECT_EQ(hero.health, 1000);
}

// The suit cancels the harm of fire and poison but not the hit itself: the player still learns
// who struck it. Other harm goes through.
TEST(QuarleDamage, TheEnvironmentSuitCancelsOnlyFireAndPoison) {
  const struct {
    Thing inflictor;
    int32_t health_after;
  } cases[] = {
      {Thing::PhosphorusFire, 100},
      {Thing::Flame, 100},
      {Thing::JuggernautFlame, 100},
      {Thing::Rocket, 80},
  };
  for (const auto& c : cases) {
    Start();
    Player& hero = Hero();
    // One is enough, since what counts is that the suit has time left, not how much.
    hero.powers[Power::EnvironmentSuit] = 1;
    hero.health = hero.body->health = 100;
    // Away from the inflictor and a different object, so that the attacker and the target can be
    // seen to be the source and not the fire.
    MapObject& source = Spawn(Thing::Acolyte, 500, 64);
    MapObject& inflictor = Spawn(c.inflictor, 60, 64);
    P_DamageMobj(*hero.body, &inflictor, &source, 20);
    EXPECT_EQ(hero.health, c.health_after) << Number(c.inflictor);
    EXPECT_EQ(hero.body->health, c.health_after) << Number(c.inflictor);
    EXPECT_EQ(hero.attacker.get(), &source) << Number(c.inflictor);
    EXPECT_EQ(hero.body->target.get(), &source) << Number(c.inflictor);
  }
}

TEST(QuarleDamage, BrokenArmourIsReplacedFromTheInventory) {
  Start();
  Player& hero = Hero();
  hero.armour_type = kLeatherArmour;
  hero.armour_points = 10;
  Carry(hero, Sprite::ARM1, Thing::MetalArmour, 1);
  hero.health = hero.body->health = 100;
  // The old armour can save only its last 10 of the 60 points, so 50 reach the health and the
  // damage count. The metal armour is put on during the same hit, and the 10 saved points are
  // taken from its 200, which leaves 190.
  P_DamageMobj(*hero.body, nullptr, nullptr, 60);
  EXPECT_EQ(hero.armour_type, kMetalArmour);
  EXPECT_EQ(hero.armour_points, 190);
  EXPECT_EQ(hero.health, 50);
  EXPECT_EQ(hero.body->health, 50);
  EXPECT_EQ(hero.damage_count, 50);
}

TEST(QuarleDamage, ASparedSectorLeavesOnePoint) {
  Start();
  Player& hero = Hero();
  // The special of the sector under the body does the sparing: 500 points would kill, but the
  // health stops at 1 and the player stays alive.
  SectorOf(*hero.body).special = 11;
  P_DamageMobj(*hero.body, nullptr, nullptr, 500);
  EXPECT_EQ(hero.body->health, 1);
  EXPECT_EQ(hero.player_state, PlayerState::Alive);
}

TEST(QuarleDamage, AutoHealingUsesKitsBeforePatches) {
  Start();
  Player& hero = Hero();
  hero.cheats.Set(kCheatAutoHeal);
  Carry(hero, Sprite::MKIT, Thing::MedicalKit, 1);
  Carry(hero, Sprite::PTCH, Thing::MedPatch, 5);
  // The kit is used up first, 15 + 25 = 40, and one patch then brings the health to 50. Healing
  // stops there, which leaves four patches.
  P_DamageMobj(*hero.body, nullptr, nullptr, 85);  // 15 left; the kit gives 25 and a patch 10.
  EXPECT_EQ(P_InventoryCount(hero, Thing::MedicalKit), 0);
  EXPECT_EQ(P_InventoryCount(hero, Thing::MedPatch), 4);
  EXPECT_EQ(hero.health, 50);
  EXPECT_EQ(hero.body->health, 50);
}

// What the inflictor's kind does to different targets.
TEST(QuarleDamage, InflictorKinds) {
  // Each target starts at 100 and the hit is always 20, so the last column shows what the kind of
  // inflictor made of it. Half leaves 90, a quarter 95 and the full hit 80. The poison bolt's -10
  // is more than 20 points could do: the kill replaces the damage.
  const struct {
    Thing inflictor, target;
    bool mechanical;
    int32_t health_after;
  } cases[] = {
      {Thing::PhosphorusFire, Thing::Acolyte, false, 90},  // Half of 20.
      {Thing::PhosphorusFire, Thing::Acolyte, true, 95},   // A quarter.
      {Thing::Flame, Thing::Acolyte, false, 80},           // In full.
      {Thing::Flame, Thing::Prelate, false, 90},           // Half to the bosses.
      {Thing::Flame, Thing::Weaponsmith, false, 100},      // Only reacts.
      {Thing::Rocket, Thing::Weaponsmith, false, 100},     // Never hurt.
      {Thing::Rocket, Thing::FieldGuard, false, 100},      // Only a breaker hurts it...
      {Thing::Breaker, Thing::FieldGuard, false, 0},       // ...and then it falls.
      {Thing::PoisonBolt, Thing::Acolyte, false, -10},     // Kills outright.
      {Thing::PoisonBolt, Thing::Acolyte, true, 80},       // Except machines.
  };
  for (const auto& c : cases) {
    Start();
    MapObject& source = Spawn(Thing::Player, 500, 64);
    MapObject& target = Spawn(c.target, 64, 64);
    if (c.mechanical) target.flags.Set(Flag::Mechanical);
    MapObject& inflictor = Spawn(c.inflictor, 60, 64);
    P_DamageMobj(target, &inflictor, &source, 20);
    EXPECT_EQ(target.health, c.health_after) << Number(c.inflictor) << " on " << Number(c.target);
    // Unhurt is not unmoved: the weaponsmith still takes the source as target and goes into pain.
    if (c.target == Thing::Weaponsmith) {
      EXPECT_EQ(target.target.get(), &source);
      EXPECT_EQ(target.state, target.info().pain_state);
    }
  }
}

TEST(QuarleDamage, SpectralRules) {
  Start();
  MapObject& spectre = Spawn(Thing::RainSpectre, 64, 64);
  spectre.flags.Set(Flag::Spectral);
  MapObject& bolt = Spawn(Thing::Rocket, 60, 64);
  P_DamageMobj(spectre, &bolt, nullptr, 20);
  EXPECT_EQ(spectre.health, 100) << "only the spectral hurts the spectral";
  // The hit costs no health, yet it provokes the spectre into its missile state.
  EXPECT_EQ(spectre.state, spectre.info().missile_state);

  MapObject& shot = Spawn(Thing::SpectralShot, 60, 64);
  shot.flags.Set(Flag::Spectral);
  // The health of a spectral shot says whom it spares: -2 spares spectres and -1 spares players.
  // The same shot is changed between hits, so the spectre goes from 100 to 80 only with the
  // second, and to 60 with the hit that has no inflictor.
  shot.health = -2;
  P_DamageMobj(spectre, &shot, nullptr, 20);
  EXPECT_EQ(spectre.health, 100) << "shots of health -2 pass spectres by";
  shot.health = -1;
  P_DamageMobj(spectre, &shot, nullptr, 20);
  EXPECT_EQ(spectre.health, 80);
  P_DamageMobj(spectre, nullptr, nullptr, 20);
  EXPECT_EQ(spectre.health, 60) << "harm without an inflictor hurts spectres too";

  Player& hero = Hero();
  P_DamageMobj(*hero.body, &shot, nullptr, 20);
  EXPECT_EQ(hero.health, 100) << "shots of health -1 pass players by";

  MapObject& warden = Spawn(Thing::Warden, 64, 200);
  // Neither of the sparing values, so that only the relic decides. The rule looks at the player
  // who is the source, hence the hero's body; pieces count from 0, and a relic_piece of 1 is the
  // second.
  shot.health = 0;
  P_DamageMobj(warden, &shot, hero.body.get(), 20);
  EXPECT_EQ(warden.health, 100) << "without a second piece of the relic";
  hero.relic_piece = 1;
  P_DamageMobj(warden, &shot, hero.body.get(), 20);
  EXPECT_EQ(warden.health, 80);
}

TEST(QuarleDamage, PoisonDisintegratesAPlayer) {
  Start();
  Player& hero = Hero();
  hero.powers[Power::Communicator] = 1;
  // Something other than the dagger, so that the change of weapon shows.
  hero.ready_weapon = Weapon{2};
  MapObject& fire = Spawn(Thing::Flame, 60, 64);
  calls.states.clear();
  // Twice the health or more, but the usual death does not follow. The player is set burning,
  // loses the communicator, is left with the dagger and can no longer be shot, while still
  // counting as alive.
  P_DamageMobj(*hero.body, &fire, nullptr, 200);
  EXPECT_TRUE(hero.cheats.Has(kCheatBurning));
  EXPECT_EQ(hero.powers[Power::Communicator], 0);
  EXPECT_EQ(hero.ready_weapon, Weapon::Dagger);
  EXPECT_TRUE(hero.overlays[0].Is(State{2}));
  EXPECT_FALSE(hero.overlays[1].shown());
  EXPECT_EQ(hero.body->state, State{349});
  EXPECT_FALSE(hero.body->flags.Has(Flag::Shootable));
  EXPECT_EQ(hero.player_state, PlayerState::Alive) << "the burning kills later";
}

TEST(QuarleDamage, FireVaporisesAndGrenadesBlowApart) {
  Start();
  MapObject& acolyte = Spawn(Thing::Acolyte, 64, 64);
  MapObject& laser = Spawn(Thing::Laser, 60, 64);
  P_DamageMobj(acolyte, &laser, nullptr, 200);
  // A fixed mark in place of 100 - 200 = -100, so a vaporised body can be told from one that
  // merely died.
  EXPECT_EQ(acolyte.health, -6666);
  EXPECT_EQ(acolyte.state, State{373});

  MapObject& other = Spawn(Thing::Acolyte, 64, 200);
  MapObject& grenade = Spawn(Thing::Grenade, 60, 200);
  // Lands exactly on the edge: 100 - 200 is the spawn health made negative. Only a health below
  // that would choose the more violent death, so the ordinary death state is expected.
  P_DamageMobj(other, &grenade, nullptr, 200);
  EXPECT_EQ(other.health, -other.info().spawn_health);
  EXPECT_EQ(other.state, other.info().death_state) << "not beyond its spawn health";
}

TEST(QuarleDamage, AZeroMassCountsAsOne) {
  Start();
  MapObject& target = Spawn(Thing::Acolyte, 64, 64);
  MapObject& source = Spawn(Thing::Player, 300, 64);
  MapObject& hook = Spawn(Thing::Hook, 40, 64);
  const int32_t mass = thing_info[Thing::Acolyte].mass;
  // The push is divided by the mass, so a zero must be taken as 1: one point of damage then pushes
  // by the whole 0xC8000. The table is put back before the checks, so that a failure cannot leave
  // it changed.
  thing_info[Thing::Acolyte].mass = 0;
  P_DamageMobj(target, &hook, &source, 1);
  thing_info[Thing::Acolyte].mass = mass;
  // The pull towards the source, and the push away from the hook, both eastwards.
  EXPECT_EQ(target.vx, M_FixedMultiply(835584000, Cosine(0)) + M_FixedMultiply(0xC8000, Cosine(0)));
  EXPECT_EQ(target.vz, 0);
  EXPECT_EQ(target.health, 99);
}

TEST(QuarleDamage, AHookWithoutAThrowerOnlyHurts) {
  Start();
  MapObject& target = Spawn(Thing::Acolyte, 64, 64);
  MapObject& hook = Spawn(Thing::Hook, 64, 64);
  // The pull needs the position of a thrower, and with a null source there is none. The 10 points
  // of harm are dealt all the same.
  P_DamageMobj(target, &hook, nullptr, 10);
  EXPECT_EQ(target.reaction_time, 0);
  EXPECT_EQ(target.health, 90);
}

// A hit pushes its victim away from the inflictor, but not a victim that passes through walls,
// nor one hit by the bearer of the flame thrower, nor when nothing is the inflictor.
TEST(QuarleDamage, WhomAHitPushes) {
  const struct {
    const char* what;
    bool inflictor;
    Weapon weapon;
    bool passes_walls;
    bool pushed;
  } cases[] = {
      {"a rocket", true, Weapon::MissileLauncher, false, true},
      {"from the flame thrower's bearer", true, Weapon::FlameThrower, false, false},
      {"a ghost", true, Weapon::MissileLauncher, true, false},
      {"no inflictor", false, Weapon::MissileLauncher, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    Player& hero = Hero();
    // The weapon that the source holds at the moment of the hit decides, even though the inflictor
    // is a rocket in each row that has one.
    hero.ready_weapon = c.weapon;
    MapObject& target = Spawn(Thing::Acolyte, 200, 64);
    if (c.passes_walls) target.flags.Set(Flag::PassesWalls);
    MapObject& rocket = Spawn(Thing::Rocket, 150, 64);
    P_DamageMobj(target, c.inflictor ? &rocket : nullptr, hero.body.get(), 10);
    // The push grows with the damage, here 10, and shrinks with the victim's mass. Due east the
    // cosine is at its greatest, so nearly all of it ends up in the x speed.
    const Fixed push = M_FixedMultiply(10 * 0xC8000 / thing_info[Thing::Acolyte].mass, Cosine(0));
    // East, give or take the rounding of the angle.
    EXPECT_NEAR(target.vx, c.pushed ? push : 0, 16);
    EXPECT_EQ(target.vx != 0 || target.vy != 0, c.pushed);
  }
}

TEST(QuarleDamage, SurvivorsTurnOnTheOtherSide) {
  Start();
  MapObject& acolyte = Spawn(Thing::Acolyte, 64, 64);
  acolyte.state = acolyte.info().spawn_state;
  const int32_t pain_chance = thing_info[Thing::Acolyte].pain_chance;
  // No chance of pain, because a pain state would replace the see state that is checked below.
  thing_info[Thing::Acolyte].pain_chance = 0;
  MapObject& comrade = Spawn(Thing::Acolyte, 200, 64);
  P_DamageMobj(acolyte, nullptr, &comrade, 1);
  EXPECT_EQ(acolyte.target.get(), nullptr) << "no grudge against its own side";

  MapObject& rebel = Spawn(Thing::Rebel, 200, 200);
  rebel.flags.Set(Flag::Ally);
  P_DamageMobj(acolyte, nullptr, &rebel, 1);
  EXPECT_EQ(acolyte.target.get(), &rebel);
  EXPECT_EQ(acolyte.threshold, 100);
  EXPECT_EQ(acolyte.state, acolyte.info().see_state);

  Player& hero = Hero();
  // As an ally the hero would be as good a target as the rebel. Only the threshold of 100, set
  // when the acolyte turned on the rebel, keeps it from changing its mind.
  hero.body->flags.Set(Flag::Ally);
  P_DamageMobj(acolyte, nullptr, hero.body.get(), 1);
  EXPECT_EQ(acolyte.target.get(), &rebel) << "a threshold keeps the target";
  thing_info[Thing::Acolyte].pain_chance = pain_chance;
}

}  // namespace
}  // namespace tw::quarle
