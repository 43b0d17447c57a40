/*
 * Checks what happens when a player touches an item: what is given, what is said and heard, and
 * whether the item is removed, hidden for a while or left lying. Most tests start a level, build a
 * Touch, adjust the player or the game settings and hand both objects to P_SpecialThing; a few
 * call P_GiveAmmo, P_AwardPower, P_ShowMessage or the item actions directly. Told gives the
 * message on show, and `record` holds the sounds, deletions and flashes. The settings must be
 * changed after StartLevel, and the Touch made after it too, since it refers to objects of the
 * current level.
 */
#include <gtest/gtest.h>

#include <functional>

#include "morvant/actors/creatures/creatures.h"
#include "morvant/play/p_actions.h"
#include "render/r_border.h"
#include "support/engine.h"
#include "world/p_game.h"

namespace tw::morvant {
namespace {

using namespace test;

// The hero at the origin, and an item lying at its feet.
struct Touch {
  // The hero is spawned first because it is declared first. Both are references to objects owned
  // by the level, so a Touch is of no use after the next StartLevel.
  explicit Touch(Thing type, int z = 0) : hero(Hero(0, 0)), item(Spawn(type, 0, 0, z)) {}
  Player& player() const { return *hero.player; }
  MapObject& hero;
  MapObject& item;
};

using Check = std::function<bool(const Player&)>;

// In deathmatch a taken item is hidden and not removed, so either sign counts. The item is read
// after its removal, which works only while removed things stay in memory.
bool Taken(const MapObject& item) { return item.removed() || item.flags2.Has(Flag2::NotDrawn); }

TEST(MorvantPickups, EachItemGivesItsOwnWithItsMessageAndSound) {
  using enum Thing;
  const struct {
    Thing type;
    const char* message;
    Sound sound;
    // Run on the player after the touch. The exact amounts rely on a hero who starts with none of
    // that ammunition.
    Check given;
  } cases[] = {
      {CrystalVial, "CRYSTAL VIAL", Sound::ItemPickup, [](auto& p) { return p.health == 70; }},
      {SilverShield, "SILVER SHIELD", Sound::ItemPickup,
       [](auto& p) { return p.armour_type == 1 && p.armour_points == 100; }},
      {EnchantedShield, "ENCHANTED SHIELD", Sound::ItemPickup,
       [](auto& p) { return p.armour_type == 2 && p.armour_points == 200; }},
      {MapScroll, "MAP SCROLL", Sound::ItemPickup,
       [](auto& p) { return p.power(Power::ComputerMap) == 1; }},
      {WandCrystal, "WAND CRYSTAL", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::WandCrystals] == 10; }},
      {CrystalGeode, "CRYSTAL GEODE", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::WandCrystals] == 50; }},
      {SplinterArrows, "SPLINTER ARROWS", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::Arrows] == 5; }},
      {ArrowQuiver, "QUIVER OF SPLINTER ARROWS", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::Arrows] == 20; }},
      {ClawOrb, "CLAW ORB", Sound::ItemPickup, [](auto& p) { return p.ammo[Ammo::ClawOrbs] > 0; }},
      {EnergyOrb, "ENERGY ORB", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::ClawOrbs] > 0; }},
      {LesserRunes, "LESSER RUNES", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::Runes] == 20; }},
      {GreaterRunes, "GREATER RUNES", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::Runes] == 100; }},
      {FlameOrb, "FLAME ORB", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::FlameOrbs] > 0; }},
      {InfernoOrb, "INFERNO ORB", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::FlameOrbs] > 0; }},
      {MaceSpheres, "MACE SPHERES", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::MaceSpheres] == 20; }},
      {MaceSpherePile, "PILE OF MACE SPHERES", Sound::ItemPickup,
       [](auto& p) { return p.ammo[Ammo::MaceSpheres] == 100; }},
      {GreenKey, "GREEN KEY", Sound::KeyPickup, [](auto& p) { return p.Holds(Key::Green); }},
      {BlueKey, "BLUE KEY", Sound::KeyPickup, [](auto& p) { return p.Holds(Key::Blue); }},
      {YellowKey, "YELLOW KEY", Sound::KeyPickup, [](auto& p) { return p.Holds(Key::Yellow); }},
      // Each weapon gives its ammunition, and outranks the wand in hand.
      {CrossbowPickup, "SPLINTER CROSSBOW", Sound::WeaponPickup,
       [](auto& p) { return p.pending_weapon == Weapon::Crossbow && p.ammo[Ammo::Arrows] == 10; }},
      {ClawPickup, "WYVERN CLAW", Sound::WeaponPickup,
       [](auto& p) { return p.pending_weapon == Weapon::Claw && p.ammo[Ammo::ClawOrbs] == 30; }},
      {RunestaffPickup, "RUNESTAFF", Sound::WeaponPickup,
       [](auto& p) { return p.pending_weapon == Weapon::Runestaff && p.ammo[Ammo::Runes] == 50; }},
      {FurnacePickup, "FURNACE ROD", Sound::WeaponPickup,
       [](auto& p) { return p.pending_weapon == Weapon::Furnace && p.ammo[Ammo::FlameOrbs] == 2; }},
      {MacePickup, "BALLMACE", Sound::WeaponPickup,
       [](auto& p) { return p.pending_weapon == Weapon::Mace && p.ammo[Ammo::MaceSpheres] == 50; }},
      {GauntletsPickup, "GAUNTLETS OF THE STORMCALLER", Sound::WeaponPickup,
       [](auto& p) { return p.weapons_owned[Weapon::Gauntlets]; }},
  };
  for (const auto& c : cases) {
    StartLevel();
    Touch touch(c.type);
    // Below full health so that the vial is needed: 60 + 10 = 70. The other items are not affected
    // by it.
    touch.hero.health = touch.player().health = 60;
    P_SpecialThing(touch.item, touch.hero);
    SCOPED_TRACE(c.message);
    EXPECT_TRUE(c.given(touch.player()));
    EXPECT_EQ(Told(), c.message);
    EXPECT_TRUE(record.HeardLoud(c.sound));
    // Exactly one deletion, of this very item: outside deathmatch and network games nothing is
    // kept to come back.
    EXPECT_EQ(record.deleted, std::vector<const MapObject*>{&touch.item});
    // A lower bound, so that a kind of item which raises the flash more than once still passes.
    EXPECT_GE(touch.player().bonus_count, kBonusFlash);
    EXPECT_EQ(record.palette_flashes, 1);
    // 4 seconds at 35 tics a second.
    EXPECT_EQ(touch.player().message_tics, 140);
  }
}

TEST(MorvantPickups, AnItemIsReachedFrom32UnitsBelowTheFeetToTheTopOfTheHead) {
  for (const auto& [z, reached] :
       {std::pair{-20, true}, {-32, true}, {-33, false}, {56, true}, {57, false}}) {
    StartLevel();
    Touch touch(Thing::CrystalVial, 0);
    // The item stays at height 0 and the hero is moved the other way, so z is the item's height
    // above the feet: -33 puts the hero at 33, just out of reach.
    touch.hero.z = Units(-z);
    // A vial is refused at full health, so without this every row would look out of reach.
    touch.hero.health = touch.player().health = 50;
    P_SpecialThing(touch.item, touch.hero);
    EXPECT_EQ(Taken(touch.item), reached) << z;
  }
  StartLevel();
  Touch dead(Thing::CrystalVial);
  // Only the body's health is cleared, so it is the body that is asked whether its owner can still
  // take things.
  dead.hero.health = 0;
  P_SpecialThing(dead.item, dead.hero);
  EXPECT_FALSE(Taken(dead.item));
}

// An item is refused whole when it would add nothing, and no message is shown. A shield counts by
// its points: 100 held is no worse than the silver one's 100.
TEST(MorvantPickups, WhatIsNotNeededStaysWhereItLies) {
  const struct {
    Thing type;
    std::function<void(Player&)> before;
  } cases[] = {
      {Thing::CrystalVial, [](Player&) {}},  // At full health.
      {Thing::SilverShield, [](Player& p) { p.armour_points = 100; }},
      {Thing::WandCrystal, [](Player& p) { p.ammo[Ammo::WandCrystals] = 100; }},
      {Thing::MapScroll, [](Player& p) { p.power(Power::ComputerMap) = 1; }},
      {Thing::CrossbowPickup,
       [](Player& p) {
         // The weapon alone is not enough for a refusal: the arrows must be at their maximum of 50
         // too, or the pickup would still be worth its ammunition.
         p.weapons_owned[Weapon::Crossbow] = true;
         p.ammo[Ammo::Arrows] = 50;
       }},
  };
  for (const auto& c : cases) {
    StartLevel();
    Touch touch(c.type);
    c.before(touch.player());
    P_SpecialThing(touch.item, touch.hero);
    EXPECT_FALSE(Taken(touch.item)) << static_cast<int>(c.type);
    EXPECT_EQ(Told(), "");
  }
  StartLevel();
  Touch morphed(Thing::CrystalVial);
  morphed.player().morph_tics = 100;
  // 25 + 10 would be 35, so the chicken's limit is what decides the result.
  morphed.hero.health = morphed.player().health = 25;
  P_SpecialThing(morphed.item, morphed.hero);
  EXPECT_EQ(morphed.player().health, 30) << "a chicken's health ends at 30";
}

TEST(MorvantPickups, APriorityMessageHoldsTheLineUntilItExpires) {
  StartLevel();
  Touch touch(Thing::WandCrystal);
  // The last argument makes this a priority message, which locks the line against ordinary ones.
  P_ShowMessage(touch.player(), "HOLD", true);
  P_SpecialThing(touch.item, touch.hero);
  EXPECT_EQ(Told(), "HOLD");
  EXPECT_TRUE(Taken(touch.item)) << "the item is taken all the same";

  message_locked = false;  // As the player's tic does when it runs out.
  // With messages switched off an ordinary one is dropped, but a priority one is still shown, as
  // LOUD proves.
  show_messages = 0;
  P_ShowMessage(touch.player(), "QUIET");
  EXPECT_EQ(Told(), "HOLD");
  // Cleared so that the request seen below can only come from the last message.
  border_requests.top = false;
  P_ShowMessage(touch.player(), "LOUD", true);
  EXPECT_EQ(Told(), "LOUD");
  EXPECT_TRUE(border_requests.top);
}

TEST(MorvantPickups, AKeyIsToldOnceAndInANetworkGameStaysForTheOthers) {
  StartLevel();
  Touch touch(Thing::BlueKey);
  // It is the network game that keeps the key in place: the player gets the key, the flash and the
  // message, but the item is not used up.
  game.netgame = true;
  game.player_in_game[1] = true;
  P_SpecialThing(touch.item, touch.hero);
  EXPECT_TRUE(touch.player().Holds(Key::Blue));
  EXPECT_EQ(record.keys_shown, std::vector<int>{static_cast<int>(Key::Blue)});
  EXPECT_EQ(touch.player().bonus_count, kBonusFlash);
  EXPECT_FALSE(Taken(touch.item));
  EXPECT_EQ(Told(), "BLUE KEY");
  // Wiped by hand, so that a second telling would show.
  touch.player().message = nullptr;
  P_SpecialThing(touch.item, touch.hero);
  EXPECT_EQ(Told(), "");
  EXPECT_EQ(record.keys_shown.size(), 1u);
}

TEST(MorvantPickups, ArtifactsGoDormantAndComeBackOnlyInDeathmatch) {
  using enum Thing;
  const struct {
    Thing type;
    const char* message;
    int32_t deathmatch;
    // The state the item is put in: ArtifactAway leads back to being taken again, ArtifactGone
    // does not. The ring and the lamp are gone for good even in deathmatch.
    State state;
  } cases[] = {
      {TomeOfVigor, "TOME OF VIGOR", 0, State::ArtifactGone},
      {TomeOfVigor, "TOME OF VIGOR", 1, State::ArtifactAway},
      {RingOfInvincibility, "RING OF INVINCIBILITY", 1, State::ArtifactGone},
      {VeilingLamp, "VEILING LAMP", 1, State::ArtifactGone},
      {HealerFlask, "HEALER FLASK", 1, State::ArtifactAway},
      {WingsOfGales, "WINGS OF GALES", 0, State::ArtifactGone},
      {ChangeEgg, "CHANGE EGG", 0, State::ArtifactGone},
      {MenderUrn, "MENDER URN", 0, State::ArtifactGone},
      {Torch, "TORCH", 0, State::ArtifactGone},
      {TimeBombArtifact, "TIME BOMB WITH SHORT FUSE", 0, State::ArtifactGone},
      {BlinkDevice, "BLINK DEVICE", 0, State::ArtifactGone},
  };
  for (const auto& c : cases) {
    StartLevel();
    // Set before the touch, because the dormant state is chosen at the moment of taking.
    game.deathmatch = c.deathmatch;
    Touch touch(c.type);
    P_SpecialThing(touch.item, touch.hero);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Told(), c.message);
    EXPECT_EQ(touch.item.state, c.state);
    // Without this flag the item cannot be touched again while it goes through its dormant states.
    EXPECT_FALSE(touch.item.flags.Has(Flag::Pickup));
    // An assertion that stops the test, because the next lines read the first sound and there
    // might be none.
    ASSERT_EQ(record.sounds.size(), 1u);
    // Heard from the item itself, unlike the other pickups, whose sounds are played loud.
    EXPECT_EQ(record.sounds[0].origin, &touch.item);
    EXPECT_EQ(record.sounds[0].sound, Sound::ArtifactPickup);
    EXPECT_TRUE(record.deleted.empty());
  }
  StartLevel();
  Touch full(Thing::Torch);
  // A refused artifact must stay as it was, still to be picked up and with nothing said.
  answers.inventory_has_room = false;
  P_SpecialThing(full.item, full.hero);
  EXPECT_TRUE(full.item.flags.Has(Flag::Pickup));
  EXPECT_EQ(Told(), "");
}

// Follows the state table from `from`, adding up the tics, to the row whose action is `until`.
int32_t TicsUntil(State from, Action until) {
  int32_t tics = 0;
  for (State state = from; states[state].action != until; state = states[state].next) {
    // Gives -1 when the chain ends without reaching the action, and gives up after 100000 tics so
    // that a chain which loops cannot hang the test.
    if (state == State::Null || tics > 100000) return -1;
    // Only rows before the wanted one are added, so the result is the time until its action runs.
    tics += states[state].tics;
  }
  return tics;
}

TEST(MorvantPickups, InDeathmatchTakenThingsComeBack) {
  StartLevel();
  game.deathmatch = 1;
  // The mace is chosen because it has a step of its own on returning: it is moved to another
  // place.
  Touch touch(Thing::MacePickup);
  P_SpecialThing(touch.item, touch.hero);
  EXPECT_EQ(touch.item.state, State::ItemHidden);
  EXPECT_TRUE(touch.item.flags2.Has(Flag2::NotDrawn));
  EXPECT_FALSE(touch.item.flags.Has(Flag::Pickup));
  EXPECT_TRUE(record.deleted.empty());

  // 1400 tics hidden, and the 36 of its return.
  EXPECT_EQ(TicsUntil(State::ItemHidden, Action::RestoreItem), 1436);
  EXPECT_EQ(TicsUntil(State::ArtifactAway, Action::RestoreArtifact), 30 + 1400 + 30);
  // A chain that ends before the action is what makes an artifact gone for good.
  EXPECT_EQ(TicsUntil(State::ArtifactGone, Action::RestoreArtifact), -1);

  // The actions are called by hand, in the order the states run them, in place of 1436 tics of
  // play. The first makes the item visible, and only the second lets it be taken.
  A_ReappearItem(touch.item);
  EXPECT_EQ(record.mace_moves, 1);
  EXPECT_FALSE(touch.item.flags2.Has(Flag2::NotDrawn));
  EXPECT_TRUE(record.Heard(Sound::Respawn));
  A_RestoreItem(touch.item);
  EXPECT_TRUE(touch.item.flags.Has(Flag::Pickup));
  EXPECT_EQ(touch.item.state, State::MacePickup);

  // What a monster dropped is gone for good.
  Touch dropped(Thing::WandCrystal);
  // Deathmatch is still on, so it is this flag alone that has the item removed and not hidden.
  dropped.item.flags.Set(Flag::Dropped);
  P_SpecialThing(dropped.item, dropped.hero);
  EXPECT_TRUE(dropped.item.removed());
}

TEST(MorvantPickups, ACooperativePlayerCopiesAWeaponAndLeavesIt) {
  StartLevel();
  // Deathmatch stays off, which makes the network game a cooperative one.
  game.netgame = true;
  Touch touch(Thing::RunestaffPickup);
  touch.player().ready_weapon = Weapon::Mace;  // Outranks it, but a new copy is raised anyway.
  P_SpecialThing(touch.item, touch.hero);
  EXPECT_TRUE(touch.player().weapons_owned[Weapon::Runestaff]);
  EXPECT_EQ(touch.player().pending_weapon, Weapon::Runestaff);
  EXPECT_EQ(touch.player().ammo[Ammo::Runes], 50);
  EXPECT_EQ(touch.player().bonus_count, kBonusFlash);
  EXPECT_TRUE(record.HeardLoud(Sound::WeaponPickup));
  EXPECT_FALSE(Taken(touch.item));
  EXPECT_EQ(Told(), "");

  record = {};
  // Emptied so that full ammunition cannot be the reason for giving nothing.
  touch.player().ammo[Ammo::Runes] = 0;
  P_SpecialThing(touch.item, touch.hero);
  EXPECT_EQ(touch.player().ammo[Ammo::Runes], 0) << "an owned weapon gives nothing";
  EXPECT_TRUE(record.sounds.empty());
}

// The weapon is owned in every row; only the change of hands depends on rank. The crossbow comes
// above the wand and the gauntlets but below the furnace rod.
TEST(MorvantPickups, ANewWeaponIsRaisedOnlyWhenItOutranksTheOneInHand) {
  for (const auto& [ready, raised] :
       {std::pair{Weapon::Wand, true}, {Weapon::Furnace, false}, {Weapon::Gauntlets, true}}) {
    StartLevel();
    Touch touch(Thing::CrossbowPickup);
    touch.player().ready_weapon = ready;
    P_SpecialThing(touch.item, touch.hero);
    EXPECT_TRUE(touch.player().weapons_owned[Weapon::Crossbow]);
    EXPECT_EQ(touch.player().pending_weapon == Weapon::Crossbow, raised);
  }
}

// 10 becomes 10 + 5 = 15 with the extra half. From 95 the sum of 105 is cut to the maximum of 100,
// and the item is still taken.
TEST(MorvantPickups, AmmunitionComesAndHowMuch) {
  // Half as much again in the easiest and hardest skills; never beyond the maximum.
  const struct {
    Skill skill;
    int32_t held;
    int32_t after;
  } cases[] = {{Skill::Medium, 0, 10},
               {Skill::Easiest, 0, 15},
               {Skill::Hardest, 0, 15},
               {Skill::Medium, 95, 100}};
  for (const auto& c : cases) {
    StartLevel();
    game.skill = c.skill;
    Touch touch(Thing::WandCrystal);
    touch.player().ammo[Ammo::WandCrystals] = c.held;
    P_SpecialThing(touch.item, touch.hero);
    EXPECT_EQ(touch.player().ammo[Ammo::WandCrystals], c.after);
  }

  // The first ammunition of its kind arms a player holding only the staff or the gauntlets.
  for (const auto& [ready, armed] :
       {std::pair{Weapon::Staff, true}, {Weapon::Gauntlets, true}, {Weapon::Wand, false}}) {
    StartLevel();
    Touch touch(Thing::ArrowQuiver);
    // Ammunition can only raise a weapon the player already owns, so the crossbow is given without
    // its arrows.
    touch.player().weapons_owned[Weapon::Crossbow] = true;
    touch.player().ready_weapon = ready;
    P_SpecialThing(touch.item, touch.hero);
    EXPECT_EQ(touch.player().pending_weapon == Weapon::Crossbow, armed);
  }

  StartLevel();
  Player& player = *Hero(0, 0).player;
  // None is a valid answer for a weapon that uses no ammunition, so it is refused quietly; 6 is
  // neither None nor a kind, and ends in a fatal error.
  EXPECT_FALSE(P_GiveAmmo(player, Ammo::None, 10));
  EXPECT_FATAL(P_GiveAmmo(player, static_cast<Ammo>(6), 10), "P_GiveAmmo: bad type 6");
}

TEST(MorvantPickups, TheBagOfHoldingDoublesTheMaximaOnce) {
  StartLevel();
  Touch touch(Thing::BagOfHolding);
  P_SpecialThing(touch.item, touch.hero);
  // A reference, so the checks after the second bag see the player as that bag left it.
  const Player& player = touch.player();
  EXPECT_EQ(player.max_ammo[Ammo::WandCrystals], 200);
  EXPECT_EQ(player.max_ammo[Ammo::MaceSpheres], 300);
  EXPECT_EQ(player.ammo[Ammo::WandCrystals], 10);
  EXPECT_EQ(player.ammo[Ammo::ClawOrbs], 10);
  EXPECT_EQ(player.ammo[Ammo::Arrows], 5);
  EXPECT_EQ(player.ammo[Ammo::Runes], 20);
  EXPECT_EQ(player.ammo[Ammo::FlameOrbs], 1);
  EXPECT_EQ(player.ammo[Ammo::MaceSpheres], 0);
  // A second bag is still taken, but the maximum stays at 200 and does not go on to 400.
  P_SpecialThing(Spawn(Thing::BagOfHolding, 0, 0), touch.hero);
  EXPECT_EQ(player.max_ammo[Ammo::WandCrystals], 200);
  EXPECT_EQ(Told(), "BAG OF HOLDING");
}

// A top-up sets the full time and does not add to it: 128 tics of torch become 4200, not 4328. At
// 129 the item is refused. The map has no time to run, so 1 simply means that it is held.
TEST(MorvantPickups, PowersLastTheirTimeAndAreToppedUpOnlyWhenNearlySpent) {
  const struct {
    Power power;
    int32_t held;
    bool given;
    int32_t after;
  } cases[] = {
      {Power::Invulnerability, 0, true, 1050}, {Power::WeaponLevel2, 0, true, 1400},
      {Power::Invisibility, 0, true, 2100},    {Power::Flight, 0, true, 2100},
      {Power::Torch, 0, true, 4200},           {Power::Torch, 128, true, 4200},
      {Power::Torch, 129, false, 129},         {Power::ComputerMap, 0, true, 1},
      {Power::ComputerMap, 1, false, 1},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& body = Hero(0, 0);
    Player& player = *body.player;
    player.power(c.power) = c.held;
    EXPECT_EQ(P_AwardPower(player, c.power), c.given);
    EXPECT_EQ(player.power(c.power), c.after);
    // Some powers also mark the body, which is what the rest of the game looks at.
    if (c.power == Power::Invisibility) {
      EXPECT_TRUE(body.flags.Has(Flag::PartlyInvisible));
    }
    if (c.power != Power::Flight) continue;
    EXPECT_TRUE(body.flags2.Has(Flag2::Flies));
    EXPECT_TRUE(body.flags.Has(Flag::NoGravity));
    // Given because the body stands on the floor when the power starts.
    EXPECT_EQ(player.fly_height, 10) << "a hop off the floor";
  }
}

TEST(MorvantPickups, AnUnknownThingCannotBeTaken) {
  StartLevel();
  MapObject& hero = Hero(0, 0);
  MapObject& barrel = Spawn(Thing::Barrel, 0, 0);
  EXPECT_FATAL(P_SpecialThing(barrel, hero), "P_SpecialThing: Unknown gettable thing");
  // Any other sprite number that belongs to no item must end in the same error, though the type is
  // still Barrel.
  barrel.sprite = 128;
  EXPECT_FATAL(P_SpecialThing(barrel, hero), "P_SpecialThing: Unknown gettable thing");
}

}  // namespace
}  // namespace tw::morvant
