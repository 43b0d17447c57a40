#include <gtest/gtest.h>

#include <numeric>

#include "support/state_checks.h"
#include "vell/data/states.h"
#include "vell/data/things.h"
#include "vell/data/weapons.h"

namespace tw::vell {
namespace {

using namespace test;
using Numbers = std::vector<int>;

const auto& kRows = states.Plain();

Numbers Range(int first, int last) {
  Numbers numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// Patch files, and the sounds of the cast, know these rows by number.
TEST(VellTables, ActionsSitOnTheirFixedRows) {
  using enum Action;
  Numbers flame_rows = Range(282, 298);
  std::erase(flame_rows, 285);
  // clang-format off
  const std::pair<Action, Numbers> expected[] = {
      {FlashLightOff, {1}}, {FistBlow, {6}}, {PistolShot, {14}}, {ShotgunBlast, {22}},
      {DoubleBarrelBlast, {36}}, {CheckAmmoLeft, {38}}, {BreakOpenSound, {39}},
      {LoadShellsSound, {41}}, {CloseBarrelsRefire, {43}}, {ChaingunShot, {52, 53}},
      {ShowMuzzleFlash, {60, 85}}, {LaunchRocket, {61}}, {ChainsawCut, {71, 72}},
      {LaunchPlasma, {77}}, {ArcChargeSound, {84}}, {LaunchArcBall, {86}}, {ArcBurst, {119}},
      {ExplosionDamage, {127, 811}}, {PlayerDeathCry, {159}}, {SingleBulletAttack, {185}},
      {TripleBulletAttack, {218, 616, 617}}, {PursueAndRaise, Range(243, 254)},
      {FlameStartSound, {255}}, {PlaceFlame, {257}}, {FlameBlast, {264}}, {FlameIgniteSound, {281}},
      {KeepFlameOnVictim, flame_rows}, {FlameCrackleSound, {285, 299}},
      {SteerHomingMissile, {316, 317}}, {PunchSwingSound, {336}}, {PunchAttack, {338}},
      {HomingMissileAttack, {341}}, {RaiseArmsSound, {376}}, {TwinFireballs1, {377}},
      {TwinFireballs2, {380}}, {TwinFireballs3, {383}}, {BossDeathCheck, {397, 548, 631, 659, 700}},
      {RapidBulletAttack, {417, 418, 738, 740}}, {KeepFiringCheck, {419, 741}},
      {ClawOrFireball, {454}}, {BiteAttack, {487}}, {BiteOrBall, {506}}, {ClawOrBall, {539, 568}},
      {ChargeAttack, {590}}, {MetalStepChase, {603, 607, 611, 682}},
      {KeepFiringCheckLong, {618, 650}}, {SmallStepChase, {635, 641}}, {PlasmaBoltAttack, {648}},
      {HoofStepChase, {676}}, {RocketAttack, {685, 687, 689}}, {SpitSkullAttack, {711}},
      {SpitSkullsOnDeath, {718}}, {VictimDeathCheck, {774}}, {BrainPainCry, {779}},
      {BrainDeathBlasts, {780}}, {BrainEndLevel, {783}}, {BrainWake, {785}},
      {ShootSpawnCube, {786}}, {CubeFlightSound, {787}}, {CubeFlight, Range(788, 790)},
      {BrainExtraBlast, {801}},
  };
  // clang-format on
  for (const auto& [action, rows] : expected) EXPECT_EQ(RowsWithAction(kRows, action), rows);

  EXPECT_EQ(RowsWithAction(kRows, DeathCry).size(), 19U);
  EXPECT_EQ(RowsWithAction(kRows, PainCry).size(), 19U);
  EXPECT_EQ(RowsWithAction(kRows, BecomeNonSolid).size(), 23U);
  EXPECT_EQ(RowsWithAction(kRows, GibSound).size(), 6U);
  EXPECT_EQ(RowsWhere(kRows, [](auto& row) { return row.tics == kForever; }).size(), 80U);
  EXPECT_EQ(RowsWhere(kRows, [](auto& row) { return row.frame & kFrameBright; }).size(), 278U);
}

TEST(VellTables, EveryRowAndEveryActionIsInUse) {
  // The rows that code enters by name, and then those that types and weapons name.
  std::vector roots{State::PlayerFlash, State::ResurrectorHeal, State::BrainBlast,
                    State::ChaingunFlash2, State::PlasmaRifleFlash2};
  for (const ThingInfo& t : thing_info) {
    roots.insert(roots.end(),
                 {t.spawn_state, t.see_state, t.pain_state, t.melee_state, t.missile_state,
                  t.death_state, t.extreme_death_state, t.raise_state});
  }
  for (const WeaponInfo& w : weapon_info) {
    roots.insert(roots.end(),
                 {w.up_state, w.down_state, w.ready_state, w.attack_state, w.flash_state});
  }
  EXPECT_EQ(UnreachableRows(kRows, roots), (Numbers{45, 46}));
  for (int action = 1; action < kNumActions; ++action) {
    EXPECT_FALSE(RowsWithAction(kRows, static_cast<Action>(action)).empty()) << action;
  }
}

TEST(VellTables, TimePassesEvenForFastMonsters) {
  EXPECT_EQ(FindZeroTicCycle(kRows), std::nullopt);
  EXPECT_EQ(Number(kFirstFastState), 477);
  EXPECT_EQ(Number(kLastFastState), 489);
  for (const int number : Range(477, 489)) {
    EXPECT_TRUE(kRows[number].tics >= 2 && kRows[number].tics % 2 == 0) << number;
  }
  states[State::BiterStand].tics = states[State::BiterStand + 1].tics = 0;
  EXPECT_EQ(FindZeroTicCycle(kRows), Number(State::BiterStand));
}

TEST(VellTables, EveryTypeHasAWholeLife) {
  for (int number = 0; number < kNumThings; ++number) {
    SCOPED_TRACE(number);
    const Thing type{number};
    const ThingInfo& info = thing_info[type];
    if (info.flags.Has(Flag::Missile) && type != Thing::SpawnCube) {
      EXPECT_EQ(EndingOf(kRows, info.spawn_state), Ending::Loops);
      EXPECT_NE(info.death_state, State::Null);
      EXPECT_EQ(EndingOf(kRows, info.death_state), Ending::Vanishes);
    }
    if (info.flags.Has(Flag::CountsAsKill) || type == Thing::Player) {
      EXPECT_EQ(EndingOf(kRows, info.death_state), Ending::Lasts);
    }
    if (info.extreme_death_state != State::Null) {
      EXPECT_EQ(EndingOf(kRows, info.extreme_death_state), Ending::Lasts);
    }
    if (type >= Thing::GreenArmour) {
      EXPECT_NE(EndingOf(kRows, info.spawn_state), Ending::Vanishes);
    }
    EXPECT_EQ(RowsThatLeaveTheLiving(kRows,
                                     {info.see_state, info.pain_state, info.melee_state,
                                      info.missile_state, info.raise_state},
                                     states[info.spawn_state].sprite),
              Numbers{});
  }
}

}  // namespace
}  // namespace tw::vell
