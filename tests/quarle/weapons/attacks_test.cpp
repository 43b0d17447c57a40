#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "arsenal.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_angles.h"

namespace tw::quarle {
namespace {

using namespace test;

PlayerSprite& WeaponLayer(Player& player) { return player.overlays[kWeaponOverlay]; }

void Arm(Player& player, Weapon weapon, int32_t ammo = 50) {
  player.weapons_owned[weapon] = true;
  player.ready_weapon = weapon;
  const Ammo type = weapon_info[weapon].ammo;
  // A weapon whose ammo type is no index of the ammo array is armed without any, instead of
  // writing outside the array.
  if (decltype(player.ammo)::Contains(type)) player.ammo[type] = ammo;
}

bool Has(const std::vector<Sound>& sounds, Sound sound) {
  return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

// Moves the play stream to the first draw whose damage no mask below empties. Returns the draw.
int32_t StartAtAStrongBlow() {
  // The loop has no end test: start is a byte and wraps after 255, so it keeps trying stream
  // positions until one fits. A draw of 5 passes, as 5 & 7 is 5 and 5 & 17 is 1; a draw of 4
  // fails, as 4 & 17 is 0.
  for (uint8_t start = 0;; ++start) {
    random_streams.play_index = start;
    const int32_t r = P_GameRandom();
    if ((r & 7) != 0 && (r & 17) != 0) {
      // Rewinds, so that the blow itself draws r again.
      random_streams.play_index = start;
      return r;
    }
  }
}

// The side of the facing line through `from` that `point` lies on: positive to the left.
int64_t SideOf(const MapObject& from, const MapObject& point) {
  const Vector2 ahead = Polar(from.angle, 1_units);
  // Cross product of the facing and the way to the point. Facing east, ahead is (1, 0) and the
  // sign is that of point.y - from.y. The factors are fixed point, so 1 unit times 10 units is
  // already 65536 * 655360, too large for 32 bits.
  return int64_t{ahead.x} * (point.y - from.y) - int64_t{ahead.y} * (point.x - from.x);
}

TEST(QuarleWeaponAttacks, TheDaggerStrikesWhatIsAheadAndWakesItQuietly) {
  const struct {
    const char* what;
    ActorFlags victim_flags;
    Sound sound;
  } cases[] = {
      {"flesh", {Flag::Solid, Flag::Shootable}, Sound::FleshHit},
      {"metal", {Flag::Solid, Flag::Shootable, Flag::Mechanical}, Sound::MetalHit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Start();
    // Stands 50 units ahead but 8 to the left, so the turn towards the victim checked below is a
    // real one.
    MapObject& victim = Spawn(Thing::Acolyte, 150, 520, 0, c.victim_flags);
    StartAtAStrongBlow();
    A_Stab(hero, WeaponLayer(hero));
    ASSERT_EQ(calls.hits.size(), 1U);
    EXPECT_EQ(calls.hits[0].target, &victim);
    EXPECT_TRUE(Has(calls.sounds, c.sound));
    EXPECT_EQ(calls.punched, std::vector<const MapObject*>{&victim});
    EXPECT_EQ(hero.body->angle, R_AngleFromPoint(hero.body->x, hero.body->y, victim.x, victim.y));
    EXPECT_TRUE(hero.body->flags.Has(ActorFlag::JustAttacked));
    // The victim is woken through P_AlertByPunch, with no noise alert besides.
    EXPECT_TRUE(calls.alerted.empty());
  }
  Player& hero = Start();
  A_Stab(hero, WeaponLayer(hero));
  EXPECT_EQ(calls.sounds, std::vector<Sound>{Sound::Swish});
  EXPECT_TRUE(calls.punched.empty());
}

TEST(QuarleWeaponAttacks, StrengthAndStaminaMakeTheDaggerHarder) {
  // The damage is the first draw.
  const int32_t r = StartAtAStrongBlow();
  // Start resets the stream, so the position is kept here and set again before each blow.
  const uint8_t start = random_streams.play_index;
  // Stamina 100 raises the mask from 7 to 17 and the factor from 2 to 12. For r = 5 the rows give
  // 10, 100 and 12. As a bit mask 17 lets only bits 1 and 16 through, so 5 & 17 is 1.
  const struct {
    const char* what;
    int32_t stamina;
    bool strength;
    int32_t damage;
  } cases[] = {
      {"weak", 0, false, (r & 7) * 2},
      {"strong", 0, true, (r & 7) * 2 * 10},
      {"hardy", 100, false, (r & 17) * 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Start();
    hero.stamina = c.stamina;
    hero.powers[Power::Strength] = c.strength ? 1 : 0;
    Spawn(Thing::Acolyte, 150, 512);
    random_streams.play_index = start;
    A_Stab(hero, WeaponLayer(hero));
    ASSERT_EQ(calls.hits.size(), 1U);
    EXPECT_EQ(calls.hits[0].damage, c.damage);
  }
}

TEST(QuarleWeaponAttacks, EachWeaponSpendsItsAmmunitionOnItsMissile) {
  const struct {
    Weapon weapon;
    WeaponAction* action;
    Thing missile;
    int32_t cost;
    Sound sound;
  } cases[] = {
      {Weapon::Crossbow, A_ShootElectricArrow, Thing::ElectricBolt, 1, Sound::Crossbow},
      {Weapon::PoisonCrossbow, A_ShootPoisonArrow, Thing::PoisonBolt, 1, Sound::Crossbow},
      {Weapon::MissileLauncher, A_LaunchRocket, Thing::Rocket, 1, Sound::None},
      {Weapon::FlameThrower, A_FireFlame, Thing::Flame, 1, Sound::None},
      {Weapon::Torpedo, A_FireTorpedo, Thing::Torpedo, 30, Sound::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.weapon));
    Player& hero = Start();
    Arm(hero, c.weapon, 40);
    c.action(hero, WeaponLayer(hero));
    ASSERT_EQ(calls.launches.size(), 1U);
    EXPECT_EQ(calls.launches[0].type, c.missile);
    EXPECT_EQ(hero.ammo[weapon_info[c.weapon].ammo], 40 - c.cost);
    // Sound::None marks a row whose sound goes unchecked.
    if (c.sound != Sound::None) {
      EXPECT_TRUE(Has(calls.sounds, c.sound));
    }
  }
}

TEST(QuarleWeaponAttacks, ShotsSpreadLessForTheAccurate) {
  // A bolt's turn is (r1 - r2) shifted by 18 less a step for each 20 points of accuracy; the
  // facing itself comes back.
  for (const int32_t accuracy : {0, 40, 100}) {
    SCOPED_TRACE(accuracy);
    Player& hero = Start();
    Arm(hero, Weapon::Crossbow);
    hero.accuracy = accuracy;
    // Start has just reset the stream, so these are the two numbers the shot draws after the
    // second reset.
    const int32_t r1 = P_GameRandom();
    const int32_t r2 = P_GameRandom();
    M_ResetRandom();
    A_ShootElectricArrow(hero, WeaponLayer(hero));
    // The unsigned cast lets a negative difference wrap into a turn to the right. A difference of
    // 4 gives 4 << 18 = 0x100000 at accuracy 0, 4 << 16 at 40 and 4 << 13 at 100.
    EXPECT_EQ(calls.launches.at(0).angle, static_cast<Angle>(r1 - r2) << (18 - accuracy / 20));
    EXPECT_EQ(hero.body->angle, 0U);
  }
  // The flame thrower's turn stays with its wielder, and its flame climbs.
  Player& hero = Start();
  Arm(hero, Weapon::FlameThrower);
  const int32_t r1 = P_GameRandom();
  const int32_t r2 = P_GameRandom();
  M_ResetRandom();
  A_FireFlame(hero, WeaponLayer(hero));
  EXPECT_EQ(hero.body->angle, static_cast<Angle>(r1 - r2) << 18);
  EXPECT_EQ(calls.launches.at(0).missile->vz, 5_units);
  EXPECT_EQ(hero.body->state, State::PlayerFlash);
}

TEST(QuarleWeaponAttacks, GrenadesLeaveFromAlternateSidesAndBounce) {
  Player& hero = Start();
  Arm(hero, Weapon::GrenadeLauncher);
  const Fixed foot = hero.body->z;
  std::vector<int64_t> sides;
  std::vector<int32_t> flashes;
  // The state on the weapon layer picks the barrel: GrenadierFire fires from the right and state
  // 100 from the left, each with its own flash state.
  for (const State frame : {State::GrenadierFire, State{100}}) {
    WeaponLayer(hero).state = static_cast<int32_t>(frame);
    A_FireGrenade(hero, WeaponLayer(hero));
    const Launch& launch = calls.launches.back();
    EXPECT_TRUE(launch.aimed);
    // The source stands 32 units higher at the moment of launch; the check of its z after the loop
    // shows that it is put down again.
    EXPECT_EQ(launch.z, foot + 32_units);
    EXPECT_EQ(launch.missile->vz, 8_units);  // A level look adds no climb.
    EXPECT_TRUE(launch.missile->flags.Has(Flag::Bounces));
    sides.push_back(SideOf(*hero.body, *launch.missile));
    flashes.push_back(hero.overlays[kFlashOverlay].state);
  }
  EXPECT_LT(sides[0], 0);  // The first barrel is on the right.
  EXPECT_GT(sides[1], 0);
  EXPECT_EQ(hero.body->z, foot);
  EXPECT_EQ(hero.ammo[Ammo::Grenades], 48);
  EXPECT_EQ(calls.launches[0].type, Thing::Grenade);
  // Each barrel has its flash, parallel to the attack rows.
  EXPECT_EQ(flashes, (std::vector<int32_t>{static_cast<int32_t>(State::GrenadierFlash),
                                           static_cast<int32_t>(State::GrenadierSecondFlash)}));
  EXPECT_EQ(hero.extra_light, 2);
}

TEST(QuarleWeaponAttacks, TheGrenadeClimbsWithTheLook) {
  Player& hero = Start();
  Arm(hero, Weapon::PhosphorusLauncher);
  hero.look_dir = 80;
  WeaponLayer(hero).state = static_cast<int32_t>(State::PhosphorFire);
  A_FireGrenade(hero, WeaponLayer(hero));
  const Launch& launch = calls.launches.at(0);
  EXPECT_EQ(launch.type, Thing::PhosphorusGrenade);
  // Half a unit of climb for every unit of speed.
  EXPECT_EQ(launch.missile->vz, launch.missile->info().speed / 2 + 8_units);
}

TEST(QuarleWeaponAttacks, TheSearerNeedsTwentyCellsForItsTwentyPellets) {
  Player& hero = Start();
  // One cell short of a shot: nothing may be spent, drawn or played.
  Arm(hero, Weapon::Searer, 19);
  A_FireSearer(hero, WeaponLayer(hero));
  EXPECT_EQ(hero.ammo[Ammo::Cells], 19);
  EXPECT_EQ(random_streams.play_index, 0);
  EXPECT_TRUE(calls.sounds.empty());

  hero.ammo[Ammo::Cells] = 45;
  MapObject& target = Spawn(Thing::Acolyte, 170, 512);
  // As tall as the room, so that no pellet can pass over the target and all 20 hits are counted.
  target.height = 256_units;
  A_FireSearer(hero, WeaponLayer(hero));
  EXPECT_EQ(hero.ammo[Ammo::Cells], 25);
  EXPECT_EQ(calls.sounds, std::vector<Sound>{Sound::Searer});
  // Five draws for each of the 20 pellets, counted from 0 because the refused shot drew none.
  EXPECT_EQ(random_streams.play_index, 20 * 5);
  EXPECT_EQ(hero.body->target.get(), &target);
  EXPECT_EQ(calls.hits.size(), 20U);
  for (const Hit& hit : calls.hits) {
    EXPECT_EQ(hit.target, &target);
    EXPECT_TRUE(hit.damage == 5 || hit.damage == 10 || hit.damage == 15) << hit.damage;
  }
}

TEST(QuarleWeaponAttacks, TheTorpedoHurtsItsFirerAndPushesItBack) {
  Player& hero = Start();
  Arm(hero, Weapon::Torpedo, 35);
  hero.body->angle = kAngle90;
  A_FireTorpedo(hero, WeaponLayer(hero));
  MapObject* body = hero.body.get();
  ASSERT_EQ(calls.hits.size(), 1U);
  // The firer's body is both target and inflictor, and no source is named.
  EXPECT_EQ(calls.hits[0], (Hit{body, body, nullptr, 20, kNoArmour}));
  EXPECT_EQ(hero.ammo[Ammo::Cells], 5);
  // The push goes opposite to the facing, 90 degrees turned to 270. 0x7D000 is 512000, or 7.8125
  // units in fixed point.
  EXPECT_EQ(calls.pushes, (std::vector<Push>{{kAngle270, 0x7D000}}));
}

TEST(QuarleWeaponAttacks, TheChargingTorpedoGunShakes) {
  Player& hero = Start();
  std::array<int32_t, 4> r{};
  for (int32_t& draw : r) draw = P_GameRandom();
  M_ResetRandom();
  PlayerSprite& layer = WeaponLayer(hero);
  layer.x = 1_units;
  layer.y = 32_units;
  A_TorpedoShake(hero, layer);
  EXPECT_EQ(calls.sounds, std::vector<Sound>{Sound::TorpedoCharge});
  // x takes the first pair of draws and y the second. 1024 is 1/64 of a unit, so a difference of
  // 64 shifts the gun by one whole unit.
  EXPECT_EQ(layer.x, 1_units + (r[0] - r[1]) * 1024);
  EXPECT_EQ(layer.y, 32_units + (r[2] - r[3]) * 1024);
}

TEST(QuarleWeaponAttacks, TheTorpedoBurstsIntoARingOfWaves) {
  Player& hero = Start();
  MapObject& torpedo = Spawn(Thing::Torpedo, 500, 500);
  torpedo.target = hero.body;
  torpedo.angle = 0x1000;
  A_TorpedoBurst(torpedo);
  ASSERT_EQ(calls.launches.size(), 80U);
  // The torpedo turns before it launches, so the first wave already lies one step past the
  // opposite direction.
  EXPECT_EQ(calls.launches[0].angle, 0x1000 + kAngle180 + 0x3333333);
  for (const Launch& launch : calls.launches) {
    EXPECT_EQ(launch.type, Thing::TorpedoWave);
    EXPECT_EQ(launch.missile->target.get(), hero.body.get());
  }
  // 80 turns of 4.5 degrees are a whole turn, less the rounding of each.
  EXPECT_EQ(torpedo.angle, 0x1000 + kAngle180 + 80U * 0x3333333);
}

TEST(QuarleWeaponAttacks, TheRelicCostsHealthThatArmourDoesNotSave) {
  for (int32_t piece = 0; piece <= kLastRelicPiece; ++piece) {
    SCOPED_TRACE(piece);
    Player& hero = Start();
    Arm(hero, Weapon::Relic);
    hero.relic_piece = piece;
    // Worn so that the test can tell armour set aside for the blow, as recorded in the hit, from
    // armour lost for good.
    hero.armour_type = kMetalArmour;
    A_DischargeRelic(hero, WeaponLayer(hero));
    ASSERT_FALSE(calls.hits.empty());
    // The cost runs 4, 8, 12, 16, 20 for pieces 0 to 4.
    EXPECT_EQ(calls.hits[0].damage, piece * 4 + 4);
    EXPECT_EQ(calls.hits[0].armour_type, kNoArmour);
    EXPECT_EQ(hero.armour_type, kMetalArmour);
    EXPECT_TRUE(Has(calls.sounds, Sound::RelicCharge));
    const Thing expected[] = {Thing::SpectralSpot, Thing::RelicShot, Thing::FanBolt,
                              Thing::RelicSeeker, Thing::RelicSphere};
    EXPECT_TRUE(std::find(calls.spawned.begin(), calls.spawned.end(), expected[piece]) !=
                calls.spawned.end());
    for (const Launch& launch : calls.launches) {
      EXPECT_EQ(launch.missile->health, -1);
      EXPECT_EQ(launch.missile->target.get(), hero.body.get());
    }
  }
}

TEST(QuarleWeaponAttacks, TheThreePieceRelicFansOutAndEndsNearlyWhereItStarted) {
  Player& hero = Start();
  Arm(hero, Weapon::Relic);
  hero.relic_piece = 2;
  hero.body->angle = kAngle90;
  A_DischargeRelic(hero, WeaponLayer(hero));
  ASSERT_EQ(calls.launches.size(), 20U);
  EXPECT_EQ(calls.launches.front().angle, kAngle90 - kAngle90 + 0x6666666);  // 81 to the right.
  // Twenty steps of 0x6666666, about 9 degrees each, add up to 0x7FFFFFF8. Taking off the first
  // quarter turn of 0x40000000 leaves 0x3FFFFFF8, 8 short of 90 degrees to the left.
  EXPECT_EQ(calls.launches.back().angle, kAngle90 + 0x3FFFFFF8);             // 90 to the left.
  for (const Launch& launch : calls.launches) {
    EXPECT_TRUE(launch.aimed);
    EXPECT_EQ(launch.missile->z, hero.body->z + 32_units);
  }
  // Turning back by a full quarter after the last shot keeps the 8 lost to rounding.
  EXPECT_EQ(hero.body->angle, kAngle90 - 8);
}

TEST(QuarleWeaponAttacks, TheRelicSpotFindsTheFloorUnderItsTarget) {
  Player& hero = Start();
  Arm(hero, Weapon::Relic);
  // Raised 40 units, so that a spot placed at the target's own height would not pass the floor
  // check.
  MapObject& target = Spawn(Thing::Acolyte, 600, 512, 40);
  A_DischargeRelic(hero, WeaponLayer(hero));
  ASSERT_EQ(calls.spawned.back(), Thing::SpectralSpot);
  const MapObject& spot = *calls.last_spawned;
  EXPECT_EQ(spot.x, target.x);
  EXPECT_EQ(spot.y, target.y);
  EXPECT_EQ(spot.z, kOnFloor);
  EXPECT_EQ(spot.tracer.get(), &target);
  EXPECT_EQ(spot.target.get(), hero.body.get());
  // P_CreateMobj gave the spot 1000 health, so the -1 is the relic's own setting.
  EXPECT_EQ(spot.health, -1);
  EXPECT_EQ(hero.body->target.get(), &target);

  // Alone, it glides off from the bearer along the facing.
  Player& alone = Start();
  Arm(alone, Weapon::Relic);
  alone.body->angle = kAngle90;
  A_DischargeRelic(alone, WeaponLayer(alone));
  ASSERT_EQ(calls.spawned.back(), Thing::SpectralSpot);
  const MapObject& glider = *calls.last_spawned;
  EXPECT_EQ(glider.x, alone.body->x);
  EXPECT_EQ(glider.y, alone.body->y);
  // A quarter turn is entry 2048 of the 8192 in the sine table. Using the table's value gives the
  // same rounding as the code under test.
  EXPECT_EQ(glider.vy, M_FixedMultiply(28_units, FineSine(kFineAngles / 4)));
  EXPECT_EQ(glider.tracer.get(), nullptr);
}

TEST(QuarleWeaponAttacks, TheFifthPieceClimbsByTheWrappedSineOfALoweredLook) {
  // Entry 0 is sin(2 pi * 0.5 / 8192), about 0.000383, which times 65536 is 25.1 and is cut to 25.
  // The last entry mirrors it at -25, so even a look of -110 lowers the sphere by just 25/65536
  // for each unit of speed.
  const struct {
    const char* what;
    int32_t look;
    Fixed sine;  // Worked by hand: sin(2 pi (i + 0.5) / 8192) in sixteenths of a unit.
  } cases[] = {
      {"level: the first entry", 0, 25},
      {"lowered: the last entry", -110, -25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Start();
    Arm(hero, Weapon::Relic);
    hero.relic_piece = 4;
    hero.look_dir = c.look;
    A_DischargeRelic(hero, WeaponLayer(hero));
    ASSERT_EQ(calls.launches.size(), 1U);
    const MapObject& sphere = *calls.launches[0].missile;
    EXPECT_EQ(sphere.vz, M_FixedMultiply(sphere.info().speed, c.sine));
  }
}

TEST(QuarleWeaponAttacks, LightsAndTheRelicOverlay) {
  Player& hero = Start();
  // All rows run on the same hero, so each value has to replace the one before it: the 0 clears
  // the -3, and the 2 after it comes from A_ChargeRelic.
  const struct {
    WeaponAction* action;
    int32_t light;
  } lights[] = {{A_SetExtraLightOne, 1},
                {A_SetExtraLightTwo, 2},
                {A_SetExtraLightInverse, -3},
                {A_SetExtraLightNone, 0},
                {A_ChargeRelic, 2}};
  for (const auto& c : lights) {
    c.action(hero, WeaponLayer(hero));
    EXPECT_EQ(hero.extra_light, c.light);
  }
  hero.relic_piece = 3;
  hero.ready_weapon = Weapon::Relic;
  A_RelicOverlay(hero, WeaponLayer(hero));
  // relic_piece counts from 0, so 3 shows the overlay for four pieces.
  EXPECT_TRUE(hero.overlays[kFlashOverlay].Is(State::RelicWithFour));
  hero.ready_weapon = Weapon::Dagger;
  // The overlay was showing a moment ago, so this proves that another ready weapon takes it down.
  A_RelicOverlay(hero, WeaponLayer(hero));
  EXPECT_FALSE(hero.overlays[kFlashOverlay].shown());
}

}  // namespace
}  // namespace tw::quarle
