// Each weapon, in each of its modes, fired through the player's commands at a kneeling penitent,
// who never hits back.
#include "replay_world.h"

namespace tw::quarle::test {
namespace {

struct Shot {
  Weapon weapon;
  int32_t relic_piece;
  int32_t spent;       // Of its ammunition, per shot.
  int32_t self_harm;   // To the bearer, per shot.
  int distance;        // To the target.
  const char* digest;  // Of the world 100 tics after the target is hurt.
};

}  // namespace

void FireEachWeapon() {
  // The searer's pellets cost 20 cells and its torpedo 30; the relic costs its bearer 4 and 4 more
  // for each piece past the first; a torpedo's bearer takes 20 as well.
  const Shot shots[] = {
      {Weapon::Dagger, 0, 0, 0, 50, "826d3566ee7c44b0"},
      {Weapon::Crossbow, 0, 1, 0, 300, "6244d93c174a8987"},
      {Weapon::PoisonCrossbow, 0, 1, 0, 300, "9ae1f7c6d89e73f7"},
      {Weapon::AssaultGun, 0, 1, 0, 300, "6b62510edd90259a"},
      {Weapon::MissileLauncher, 0, 1, 0, 300, "7c1b98219927ec66"},
      {Weapon::GrenadeLauncher, 0, 1, 0, 300, "14e18dafaa281b25"},
      {Weapon::PhosphorusLauncher, 0, 1, 0, 300, "d29a20ecbac4c8c2"},
      {Weapon::FlameThrower, 0, 1, 0, 150, "de354eb229c12b46"},
      {Weapon::Searer, 0, 20, 0, 300, "b2ebd3a86a122235"},
      {Weapon::Torpedo, 0, 30, 20, 300, "bad25d389f0b5127"},
      {Weapon::Relic, 0, 0, 4, 300, "0d42a34a593023d2"},
      {Weapon::Relic, 1, 0, 8, 300, "5955995a267d9d41"},
      {Weapon::Relic, 2, 0, 12, 300, "9ebf28ad7fbbc355"},
      {Weapon::Relic, 3, 0, 16, 300, "c8a85b210385592f"},
      {Weapon::Relic, 4, 0, 20, 300, "061a2a4200dd30ed"},
  };
  std::set<Weapon> fired;
  for (const Shot& shot : shots) {
    SCOPED_TRACE(testing::Message()
                 << "weapon " << Number(shot.weapon) << " piece " << shot.relic_piece);
    fired.insert(shot.weapon);
    StartLevel();
    Player& player = Hero();
    Toughen();
    player.relic_piece = shot.relic_piece;
    Arm(shot.weapon);
    const Ammo ammo = weapon_info[shot.weapon].ammo;
    const Ref<MapObject> target = &Spawn(Thing::Penitent, shot.distance);
    const int32_t target_health = target->health;
    const int32_t ammo_before = ammo == Ammo::None ? 0 : player.ammo[ammo];
    const int32_t health_before = player.health;

    // One press, held until something leaves the weapon.
    const auto spent = [&] {
      return (ammo != Ammo::None && player.ammo[ammo] != ammo_before) ||
             player.health != health_before || target->health != target_health;
    };
    ASSERT_TRUE(RunUntil(spent, 100, {.buttons = kButtonFire, .aim = target.get()}));
    if (ammo != Ammo::None) {
      EXPECT_EQ(ammo_before - player.ammo[ammo], shot.spent);
    }
    ASSERT_TRUE(RunUntil(
        [&] { return player.health != health_before || target->health != target_health; }, 100));
    RunUntil([&] { return target->health != target_health; }, 200);
    EXPECT_LT(target->health, target_health);
    EXPECT_EQ(health_before - player.health, shot.self_harm);
    Wait(100);
    EXPECT_EQ(WorldDigest(), shot.digest);
  }
  EXPECT_EQ(fired.size(), static_cast<size_t>(kNumWeapons));
}

namespace {

TEST(QuarleReplays, EachWeaponSpendsWhatItShouldAndHurtsItsTarget) { FireEachWeapon(); }

}  // namespace
}  // namespace tw::quarle::test
