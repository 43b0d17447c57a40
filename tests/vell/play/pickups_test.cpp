/*
 * Checks what items give to a player, when they stay behind or return, and how damage acts on
 * players and monsters. Most item tests go through Touch, which makes the hero's body meet a
 * freshly spawned item for one tic and reports whether it was taken; the effect is then read from
 * the global hero. The damage tests call P_ApplyDamage directly, so the numbers follow from the
 * arguments and the state set up before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/engine.h"
#include "vell/play/arena.h"
#include "vell/play/p_award.h"
#include "vell/play/p_damage.h"

namespace tw::vell::arena {
namespace {

// Walks into the item, and tells whether it is gone.
bool Touch(Thing type, ActorFlags more = {}) {
  // The Ref lets the item be asked about after a pickup has removed it.
  const Ref<MapObject> item = &Spawn(type, Body().x >> kFracBits);
  item->flags.Set(more);
  // The smallest possible movement is enough to make the body check what it touches.
  Body().vx = 1;
  RunTics(1);
  const bool taken = item->removed();
  // An item that was refused, or that stays for other players, must not lie there for the next
  // Touch.
  P_DeleteMobj(*item);
  return taken;
}

Game NetworkGame(int deathmatch) {
  Game settings = SinglePlayerGame();
  settings.netgame = true;
  settings.deathmatch = deathmatch;
  return settings;
}

TEST(VellPickups, EachGivesWhatItSays) {
  struct Case {
    Thing type;
    const char* message;
    // A plain function pointer, so the lambdas below capture nothing and look up the hero when
    // they are called.
    int (*reading)();
    int value;  // For a player with 50 health and 50 bullets.
  };
  constexpr auto health = [] { return Body().health; };
  // Packs two numbers into one: armour of type 2 with 200 points reads as 2'200.
  constexpr auto armour = [] { return Hero().armour_type * 1000 + Hero().armour_points; };
  constexpr auto bullets = [] { return Hero().ammo[Ammo::Bullets]; };
  constexpr auto shells = [] { return Hero().ammo[Ammo::Shells]; };
  constexpr auto cells = [] { return Hero().ammo[Ammo::Cells]; };
  constexpr auto rockets = [] { return Hero().ammo[Ammo::Rockets]; };
  constexpr auto weapon = [] { return Number(Hero().pending_weapon); };
  // Gives the index of the first key held, which is the only one as each case starts a new level.
  constexpr auto key = [] {
    return static_cast<int>(std::ranges::find(Hero().keys, true) - Hero().keys.begin());
  };
  // Packs the index of the longest-running power with its remaining tics: 2'2100 is power 2 with
  // 2100 tics left.
  constexpr auto power = [] {
    const auto active = std::ranges::max_element(Hero().powers);
    return static_cast<int>(active - Hero().powers.begin()) * 10000 + *active;
  };
  using enum Thing;
  const Case cases[] = {
      {GreenArmour, "Picked up the armor.", armour, 1'100},
      {BlueArmour, "Picked up the heavy armor!", armour, 2'200},
      {HealthBonus, "Picked up a health bonus.", health, 51},
      {ArmourBonus, "Picked up an armor bonus.", armour, 1'001},
      {BlueCard, "Picked up a blue keycard.", key, 0},
      {YellowCard, "Picked up a yellow keycard.", key, 1},
      {RedCard, "Picked up a red keycard.", key, 2},
      {BlueSkullKey, "Picked up a blue skull key.", key, 3},
      {YellowSkullKey, "Picked up a yellow skull key.", key, 4},
      {RedSkullKey, "Picked up a red skull key.", key, 5},
      {Stimpack, "Picked up a stimpack.", health, 60},
      {Medikit, "Picked up a medikit.", health, 75},
      {LifeOrb, "Life orb!", health, 150},
      {GreatOrb, "Great orb!", armour, 2'200},
      {Invulnerability, "Invulnerability!", power, 1050},
      {Berserk, "Berserk!", power, 1'0001},
      {Invisibility, "Partial Invisibility", power, 2'2100},
      {RadiationSuit, "Radiation Shielding Suit", power, 3'2100},
      {ComputerMap, "Computer Area Map", power, 4'0001},
      {LightVisor, "Light Amplification Visor", power, 5'4200},
      {Clip, "Picked up a clip.", bullets, 60},
      {BulletBox, "Picked up a box of bullets.", bullets, 100},
      {RocketAmmo, "Picked up a rocket.", rockets, 1},
      {RocketBox, "Picked up a box of rockets.", rockets, 5},
      {Cell, "Picked up an energy cell.", cells, 20},
      {CellPack, "Picked up an energy cell pack.", cells, 100},
      {Shells, "Picked up 4 shotgun shells.", shells, 4},
      {ShellBox, "Picked up a box of shotgun shells.", shells, 20},
      {Backpack, "Picked up a backpack full of ammo!", cells, 20},
      {Shotgun, "You got the shotgun!", weapon, 2},
      {Chaingun, "You got the chaingun!", weapon, 3},
      {RocketLauncher, "You got the rocket launcher!", weapon, 4},
      {PlasmaRifle, "You got the plasma gun!", weapon, 5},
      {ArcCannon, "You got the arc cannon!", weapon, 6},
      {Chainsaw, "You got the chainsaw!", weapon, 7},
      {DoubleShotgun, "You got the super shotgun!", weapon, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    StartLevel();
    P_SetHealth(Hero(), 50);
    EXPECT_TRUE(Touch(c.type));
    EXPECT_STREQ(Hero().message, c.message);
    EXPECT_EQ(c.reading(), c.value);
    // A pickup makes exactly one sound.
    EXPECT_EQ(heard.sounds.size(), 1U);
  }
}

TEST(VellPickups, WhatIsOfNoUseStays) {
  StartLevel();
  // Sets up a reason to refuse each item: full health, better armour, full bullets and a map
  // already owned. The great orb is refused because of the game mode.
  Hero().armour_points = 150;
  Hero().ammo[Ammo::Bullets] = 200;
  Hero().powers[Power::ComputerMap] = 1;
  game.mode = GameMode::Retail;
  for (const Thing type :
       {Thing::Medikit, Thing::GreenArmour, Thing::Clip, Thing::ComputerMap, Thing::GreatOrb}) {
    EXPECT_FALSE(Touch(type)) << Number(type);
  }
  EXPECT_EQ(Hero().message, nullptr);

  // A health bonus is taken and counted even at 200, where it adds nothing.
  P_SetHealth(Hero(), 200);
  EXPECT_TRUE(Touch(Thing::HealthBonus));
  EXPECT_EQ(Hero().health, 200);
  EXPECT_EQ(Hero().item_count, 1);
  // The message goes by the health before the medikit helps: 24 earns the special wording.
  P_SetHealth(Hero(), 24);
  Touch(Thing::Medikit);
  EXPECT_STREQ(Hero().message, "Picked up a medikit just in time!");
  // The flag makes a candle touchable, but no award exists for it, which is a fatal error.
  EXPECT_FATAL(Touch(Thing::Candle, Flag::Pickup), "Unknown gettable thing");
}

TEST(VellPickups, AmountsDependOnSkillDropsAndBackpack) {
  StartLevel();
  // A dropped clip holds 5 bullets instead of the 10 of a placed one: 50 + 5 = 55.
  Touch(Thing::Clip, Flag::Dropped);
  EXPECT_EQ(Hero().ammo[Ammo::Bullets], 55);
  Touch(Thing::Shotgun, Flag::Dropped);
  EXPECT_EQ(Hero().ammo[Ammo::Shells], 4);
  // The hardest skill doubles ammunition, so the placed shotgun brings 16 shells where it would
  // bring 8.
  game.skill = Skill::Hardest;
  Touch(Thing::Shotgun);
  EXPECT_EQ(Hero().ammo[Ammo::Shells], 4 + 16);
  Touch(Thing::Backpack);
  // The second backpack must not raise the limits again.
  Touch(Thing::Backpack);
  EXPECT_EQ(Hero().max_ammo[Ammo::Shells], 100);
}

TEST(VellPickups, KeysAndPlacedWeaponsStayForOtherPlayers) {
  StartLevel(Hall(), NetworkGame(0));
  EXPECT_FALSE(Touch(Thing::RedCard));
  EXPECT_TRUE(Hero().keys[Key::RedCard]);
  EXPECT_FALSE(Touch(Thing::Shotgun));
  EXPECT_FALSE(Touch(Thing::Shotgun));
  // The first touch gives the shotgun and 8 shells. The second finds it already owned and gives
  // nothing.
  EXPECT_EQ(Hero().ammo[Ammo::Shells], 8);
  game.deathmatch = 1;
  EXPECT_FALSE(Touch(Thing::RocketLauncher));
  EXPECT_EQ(Hero().ammo[Ammo::Rockets], 5);
}

TEST(VellPickups, ItemsComeBackAfterThirtySecondsUnderTheSecondDeathmatchRules) {
  MapBuilder map = Hall();
  map.AddThing({.type = 11});
  map.AddThing({.x = 10, .type = 2001});
  map.AddThing({.x = 10, .type = 2022});
  StartLevel(map, NetworkGame(2));
  // One step picks up both items and starts the clock. Thirty seconds are 30 * 35 = 1050 tics, so
  // 1049 more tics are too few and another two are enough.
  RunTics(1, {.forward = 50});
  RunTics(1049);
  EXPECT_TRUE(All(Thing::Shotgun).empty());
  RunTics(2);
  EXPECT_EQ(All(Thing::Shotgun).size(), 1U);
  EXPECT_EQ(All(Thing::ItemFog).size(), 1U);
  // Invulnerability does not come back under these rules, although it was taken in the same step.
  EXPECT_TRUE(All(Thing::Invulnerability).empty());
}

TEST(VellPickups, PowersBlinkAndRunOut) {
  StartLevel();
  Touch(Thing::Invisibility);
  Touch(Thing::Invulnerability);
  // Leaves 129 tics of invulnerability, the last with a steady colour map. At 128 the blinking
  // starts with the map off, and at 127 it is on again.
  RunTics(1050 - 129);
  EXPECT_EQ(Hero().fixed_colormap, 32);
  RunTics(1);
  EXPECT_EQ(Hero().fixed_colormap, 0);
  RunTics(1);
  EXPECT_EQ(Hero().fixed_colormap, 32);
  // Invisibility was taken one tic before the other power, and 923 tics have passed since. With
  // these 1175 a single tic remains: 2100 - 1 - 923 - 1175 = 1.
  RunTics(2100 - 925);
  EXPECT_TRUE(Body().flags.Has(Flag::PartlyInvisible));
  RunTics(1);
  EXPECT_FALSE(Body().flags.Has(Flag::PartlyInvisible));
}

TEST(VellDamage, ArmourSkillAndImmunityShieldAPlayer) {
  struct Case {
    int armour_type, armour_points, damage;
    int health_after, points_after;
    Skill skill = Skill::Medium;
    bool god = false;
  };
  const Case cases[] = {
      {1, 100, 50, 66, 84},
      {2, 100, 51, 74, 75},
      {2, 10, 50, 60, 0},
      {0, 0, 51, 75, 0, Skill::Easiest},
      {1, 100, 999, 100, 100, Skill::Medium, true},
      {0, 0, 1000, 0, 0, Skill::Medium, true},
  };
  for (const Case& c : cases) {
    StartLevel();
    game.skill = c.skill;
    Hero().cheats.Set(Cheat::God, c.god);
    Hero().armour_type = c.armour_type;
    Hero().armour_points = c.armour_points;
    P_ApplyDamage(Body(), nullptr, nullptr, c.damage);
    EXPECT_EQ(Hero().health, c.health_after);
    EXPECT_EQ(Hero().armour_points, c.points_after);
    // Armour that is used up also loses its type, so that type and points agree.
    EXPECT_EQ(Hero().armour_type == kNoArmour, c.points_after == 0);
  }
}

TEST(VellDamage, ThrustFollowsMassAndWraps) {
  StartLevel();
  // Reads the speed right after the blow, before any tic can apply friction or move the thing.
  const auto thrust = [](Thing type, int damage) {
    MapObject& thing = Spawn(type, 300);
    P_ApplyDamage(thing, &Body(), &Body(), damage);
    return thing.vx;
  };
  // The table's cosine of 0 is just under 1.
  EXPECT_NEAR(thrust(Thing::Clawer, 16), 2_units, 2);
  EXPECT_NEAR(thrust(Thing::Biter, 16), 2_units / 4, 2);
  // With enough damage the product overflows 32 bits, and the thing is pulled towards the hero
  // instead of pushed away.
  EXPECT_LT(thrust(Thing::Colossus, 2622), 0);
  // A blow from someone holding the chainsaw does not push at all.
  Hero().ready_weapon = Weapon::Chainsaw;
  EXPECT_EQ(thrust(Thing::Clawer, 16), 0);
}

TEST(VellDamage, SoldiersGibAndDropTheirWeapons) {
  StartLevel();
  MapObject& shot = Spawn(Thing::Shotgunner, 300);
  MapObject& blown_up = Spawn(Thing::Shotgunner, 400);
  // 60 points bring a plain death and 61 tear the soldier apart. Only the first leaves a shotgun,
  // yet both count as kills although nobody is named as the source.
  P_ApplyDamage(shot, nullptr, nullptr, 60);
  game.version = GameVersion::Zurb;
  P_ApplyDamage(blown_up, nullptr, nullptr, 61);
  EXPECT_EQ(shot.state, State::ShotgunnerDie);
  EXPECT_EQ(blown_up.state, State::ShotgunnerGib);
  ASSERT_EQ(All(Thing::Shotgun).size(), 1U);
  EXPECT_TRUE(All(Thing::Shotgun)[0]->flags.Has(Flag::Dropped));
  EXPECT_EQ(Hero().kill_count, 2);
}

TEST(VellDamage, ADeadPlayerTurnsToTheKillerAndWaitsForUse) {
  MapBuilder map = Hall();
  map.AddThing({.y = 300, .type = 2});
  Game settings = NetworkGame(0);
  settings.player_in_game = {true, true};
  StartLevel(map, settings);
  P_ApplyDamage(Body(), nullptr, players[1].body, 100);
  // Frags are kept by the killer and indexed by the victim.
  EXPECT_EQ(players[1].frags, (std::array{1, 0, 0, 0}));
  RunTics(10);
  // The view turns by 5 degrees a tic, 50 after ten tics. The red of the damage starts to fade
  // only once the killer is in sight, so the count is still 100 here.
  EXPECT_EQ(Body().angle, kAngle90 / 18 * 10);
  EXPECT_EQ(Hero().damage_count, 100);
  RunTics(40);
  EXPECT_NEAR(Body().angle, kAngle90, 1);
  EXPECT_LT(Hero().damage_count, 100);
  EXPECT_EQ(Hero().view_z, 6_units);
  EXPECT_EQ(Hero().overlays[kWeaponOverlay].y, kWeaponBottom);
  RunTics(1, {.buttons = kButtonUse});
  EXPECT_EQ(Hero().player_state, PlayerState::Reborn);

  // A death without a killer is entered as a frag of the victim on himself.
  P_ApplyDamage(*players[1].body, nullptr, nullptr, 100);
  EXPECT_EQ(players[1].frags, (std::array{1, 1, 0, 0}));
}

}  // namespace
}  // namespace tw::vell::arena
