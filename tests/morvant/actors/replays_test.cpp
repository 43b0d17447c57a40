// Whole-level replays: every monster, weapon and artifact with all the actor code running.
#include <gtest/gtest.h>

#include "morvant/play/p_player.h"
#include "net/d_ticcmd.h"
#include "objects_world.h"
#include "world/p_geometry.h"

namespace tw::morvant::objects_test {
namespace {

// Serves as health, as the ammunition limit and as the tome's time, large enough not to run out
// within a replay.
constexpr int kPlenty = 10'000;

// Gives 100 rounds of each kind. The weapon is only requested here; the change itself takes tics,
// so a caller that depends on it must wait until it is ready.
void Arm(Player& player, Weapon weapon) {
  player.weapons_owned.fill(true);
  player.ammo.fill(kPlenty / 100);
  player.max_ammo.fill(kPlenty);
  player.pending_weapon = weapon;
}

MapObject& Spawn(Thing type, int x, int y = 0) {
  MapObject& thing = P_CreateMobj(Units(x), Units(y), kOnFloor, type);
  // Turns the thing towards the player, whose body must therefore exist: StartLevel has to come
  // first.
  thing.angle = R_AngleFromPoint(thing, Body());
  return thing;
}

void RunTic(bool fire = false, const MapObject* aim = nullptr) {
  // Aimed afresh each tic, because both the target and the player may have moved.
  if (aim != nullptr) Body().angle = R_AngleFromPoint(Body(), *aim);
  players[0].cmd = {.buttons = static_cast<uint8_t>(fire ? kButtonFire : 0)};
  P_RunPlayTick();
}

// The condition is tested before each tic and once more at the end. If it already holds, no tic
// runs; if it comes true on the very last tic, that still counts as success.
bool RunUntil(auto done, int limit, bool fire = false, const MapObject* aim = nullptr) {
  for (int tic = 0; tic < limit && !done(); ++tic) RunTic(fire, aim);
  return done();
}

TEST(MorvantReplays, EachMonsterWakesHurtsThePlayerAndIsKilled) {
  for (int number = 0; number < kNumThings; ++number) {
    const auto type = static_cast<Thing>(number);
    if (!thing_info[type].flags.Has(Flag::CountsAsKill)) continue;
    SCOPED_TRACE(number);
    StartLevel(Room({.ceiling = 256}));
    Player& player = players[0];
    Arm(player, Weapon::Claw);
    const Ref<MapObject> monster = &Spawn(type, 300);
    // A chicken placed directly has no morph behind it, so the time left and the type to turn back
    // into are supplied here.
    if (type == Thing::Chicken) {
      monster->special1.value = kMorphTics;
      monster->special2.value = Number(Thing::Mummy);
    }
    // The player stands idle without firing, so the monster has to notice and attack unprompted.
    ASSERT_TRUE(RunUntil([&] { return player.health < 100; }, 3000));
    EXPECT_EQ(player.attacker->type, type);
    // The cheat is set only now, since it would have kept the health from falling in the first
    // half. Both copies of the health are raised together.
    player.health = Body().health = kPlenty;
    player.cheats.Set(Cheat::God);
    ASSERT_TRUE(RunUntil([&] { return monster->health <= 0; }, 10'000, true, monster.get()));
  }
}

TEST(MorvantReplays, EachWeaponSpendsItsAmmunitionAndHurtsAMonster) {
  struct Case {
    Weapon weapon;
    bool tome;
    Ammo ammo;
    int spent;
  };
  const Case cases[] = {
      {Weapon::Staff, false, Ammo::None, 0},        {Weapon::Staff, true, Ammo::None, 0},
      {Weapon::Gauntlets, false, Ammo::None, 0},    {Weapon::Gauntlets, true, Ammo::None, 0},
      {Weapon::Wand, false, Ammo::WandCrystals, 1}, {Weapon::Wand, true, Ammo::WandCrystals, 1},
      {Weapon::Crossbow, false, Ammo::Arrows, 1},   {Weapon::Crossbow, true, Ammo::Arrows, 1},
      {Weapon::Claw, false, Ammo::ClawOrbs, 1},     {Weapon::Claw, true, Ammo::ClawOrbs, 5},
      {Weapon::Runestaff, false, Ammo::Runes, 1},   {Weapon::Runestaff, true, Ammo::Runes, 5},
      {Weapon::Furnace, false, Ammo::FlameOrbs, 1}, {Weapon::Mace, false, Ammo::MaceSpheres, 1},
      {Weapon::Mace, true, Ammo::MaceSpheres, 5},
  };
  for (const Case& c : cases) {
    // One number names the case: weapon 3 traces as 6 without the tome and as 7 with it.
    SCOPED_TRACE(static_cast<int>(c.weapon) * 2 + c.tome);
    StartLevel(Room({.ceiling = 256}));
    Player& player = players[0];
    Arm(player, c.weapon);
    // A case runs for at most 200 + 30 + 100 + 200 = 530 tics, so the power cannot lapse in the
    // middle of it.
    if (c.tome) player.power(Power::WeaponLevel2) = kPlenty;
    player.cheats.Set(Cheat::God);
    ASSERT_TRUE(RunUntil(
        [&] {
          return player.ready_weapon == c.weapon && player.pending_weapon == Weapon::NoChange;
        },
        200));
    // The condition is never true, so this simply lets 30 tics pass for the weapon to come up
    // before fire is pressed.
    RunUntil([] { return false; }, 30);
    // Weapons without ammunition get a target within arm's reach, the others one at 200 units. It
    // is spawned after the wait so that it has had no time to wander.
    const Ref<MapObject> monster = &Spawn(Thing::Minotaur, c.ammo == Ammo::None ? 50 : 200);
    const int health = monster->health;
    if (c.ammo == Ammo::None) {
      EXPECT_TRUE(RunUntil([&] { return monster->health < health; }, 100, true, monster.get()));
      continue;
    }
    const int before = player.ammo[c.ammo];
    // Firing stops on the first tic that the count drops, which makes the difference below the
    // price of a single shot.
    ASSERT_TRUE(RunUntil([&] { return player.ammo[c.ammo] < before; }, 100, true, monster.get()));
    EXPECT_EQ(before - player.ammo[c.ammo], c.spent);
    // The button is released: whatever was launched gets up to 200 tics to arrive, and no new shot
    // is asked for.
    EXPECT_TRUE(RunUntil([&] { return monster->health < health; }, 200, false, monster.get()));
  }
}

// An artifact that has no slot counts as 0.
int Held(const Player& player, Artifact artifact) {
  for (const InventorySlot& slot : player.inventory) {
    if (slot.artifact == artifact) return slot.count;
  }
  return 0;
}

TEST(MorvantReplays, EachArtifactIsSpentAndWorks) {
  struct Case {
    Artifact artifact;
    // A plain function pointer takes only lambdas without captures, so the player is passed in.
    bool (*works)(Player&);
  };
  const Case cases[] = {
      {Artifact::RingOfInvincibility,
       [](Player& p) { return p.power(Power::Invulnerability) > 0; }},
      {Artifact::VeilingLamp, [](Player& p) { return p.power(Power::Invisibility) > 0; }},
      {Artifact::HealerFlask, [](Player& p) { return p.health > 50; }},
      {Artifact::MenderUrn, [](Player& p) { return p.health == 100; }},
      {Artifact::TomeOfVigor, [](Player& p) { return p.power(Power::WeaponLevel2) > 0; }},
      {Artifact::Torch, [](Player& p) { return p.power(Power::Torch) > 0; }},
      {Artifact::TimeBomb, [](Player&) { return All(Thing::TimeBomb).size() == 1; }},
      {Artifact::ChangeEgg,
       [](Player&) {
         // No tic runs between the use and this check, so a volley of five can be counted before
         // it has flown.
         return All(Thing::EggMissile).size() == 5 || All(Thing::Chicken).size() == 1;
       }},
      {Artifact::WingsOfGales, [](Player& p) { return p.power(Power::Flight) > 0; }},
      {Artifact::BlinkDevice, [](Player& p) { return p.body->x == 0 && p.body->y == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.artifact));
    StartLevel(Room({.ceiling = 256}));
    Player& player = players[0];
    player.health = Body().health = 50;
    // Two are given so that the one left over shows that exactly one was spent.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(P_GiveInventoryItem(player, c.artifact, nullptr));
    if (c.artifact == Artifact::BlinkDevice) {
      // The device should bring the player back to the start at (0, 0), so he must first walk away
      // or the check would pass without it. RunTic cannot do this, as its command has no forward
      // movement.
      for (int tic = 0; tic < 20; ++tic) {
        players[0].cmd = {.forward = 50};
        P_RunPlayTick();
      }
      ASSERT_GT(Body().x, Units(20));
    }
    P_UseInventoryItem(player, c.artifact);
    EXPECT_EQ(Held(player, c.artifact), 1);
    EXPECT_TRUE(c.works(player));
  }
}

TEST(MorvantReplays, TheChangeEggMorphsANearbyMonster) {
  StartLevel(Room({.ceiling = 256}));
  Player& player = players[0];
  Spawn(Thing::Mummy, 150);
  ASSERT_TRUE(P_GiveInventoryItem(player, Artifact::ChangeEgg, nullptr));
  P_UseInventoryItem(player, Artifact::ChangeEgg);
  EXPECT_EQ(Held(player, Artifact::ChangeEgg), 0);
  EXPECT_TRUE(RunUntil([] { return All(Thing::Chicken).size() == 1; }, 70));
  // The mummy is still found under its own type after the change, but can no longer be shot; the
  // chicken is a separate thing.
  EXPECT_FALSE(All(Thing::Mummy).at(0)->flags.Has(Flag::Shootable));
}

}  // namespace
}  // namespace tw::morvant::objects_test
