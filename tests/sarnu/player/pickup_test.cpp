/*
 * Offers things to a player through P_SpecialThing and checks what the player gains, which
 * message, sound and bonus count follow, and whether the item goes, hides or stays. Player and
 * item come from the PlayerTest fixture, and effects outside the player are read back from the
 * shared calls record. Hero empties that record, so a test that has a player makes it before the
 * item. Tests that walk a table call SetUp and TearDown themselves around a row, on top of the
 * framework's own calls, so that no row inherits mana, objects or log entries from the one before.
 */
#include "player_world.h"
#include "sarnu/data/sprites.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_inventory.h"

namespace tw::sarnu::test {
namespace {

using Pickup = PlayerTest;

// Removal only marks the object as a removed thinker, which is why the tests can still read an
// item through its reference after the pickup has deleted it. The storage has to last until
// TearDown clears the thinkers.
bool Deleted(const MapObject& item) { return item.removed(); }

TEST_F(Pickup, ManaHealthAndArmourAreLeftWhenTheyAreOfNoUse) {
  const struct {
    Thing item;
    const char* message;
    // Brings the player to the point where the item has nothing left to add. Combined mana needs
    // both colours at the maximum for that.
    void (*fill)(Player&);
  } cases[] = {
      {Thing::BlueMana, "BLUE MANA", [](Player& p) { p.mana[Mana::Blue] = kMaxMana; }},
      {Thing::GreenMana, "GREEN MANA", [](Player& p) { p.mana[Mana::Green] = kMaxMana; }},
      {Thing::CombinedMana, "COMBINED MANA",
       [](Player& p) { p.mana[Mana::Blue] = p.mana[Mana::Green] = kMaxMana; }},
      {Thing::CrystalVial, "CRYSTAL VIAL", [](Player& p) { p.health = kMaxHealth; }},
      {Thing::Shield, "SHIELD", [](Player& p) { p.armor_points[Armor::Shield] = 20_units; }},
  };
  for (const auto& c : cases) {
    for (const bool full : {false, true}) {
      SetUp();
      Player& player = Hero();
      // Set before fill runs, since the vial's fill has to overwrite it: at 50 the vial is of use,
      // at kMaxHealth it is not.
      player.health = 50;
      if (full) c.fill(player);
      MapObject& item = Spawn(c.item, 256, 256);
      P_SpecialThing(item, *player.body);
      EXPECT_EQ(Deleted(item), !full) << c.message;
      // A refused item must leave no trace. The message stays empty as SetUp left it, and the
      // bonus count and the sound record stay untouched too.
      EXPECT_EQ(player.message, full ? "" : c.message);
      EXPECT_EQ(player.bonus_count, full ? 0 : 6) << c.message;
      EXPECT_EQ(calls.Played(Sound::PickupItem), !full) << c.message;
      TearDown();
    }
  }
}

TEST_F(Pickup, WhatEachItemGives) {
  // The class matters for the last check: the amulet's 20 units are the cleric's figure.
  Player& player = Hero(0, PlayerClass::Cleric);
  player.health = 50;
  P_SpecialThing(Spawn(Thing::BlueMana, 256, 256), *player.body);
  P_SpecialThing(Spawn(Thing::CombinedMana, 256, 256), *player.body);
  P_SpecialThing(Spawn(Thing::CrystalVial, 256, 256), *player.body);
  P_SpecialThing(Spawn(Thing::Amulet, 256, 256), *player.body);
  // 15 from the blue mana and 20 from the combined mana make 35. Green gets the 20 of the combined
  // mana alone. The skill is Medium here, so neither amount is raised.
  EXPECT_EQ(player.mana[Mana::Blue], 35);
  EXPECT_EQ(player.mana[Mana::Green], 20);
  EXPECT_EQ(player.health, 60);
  // Health is held twice, in the player and in the body, and a pickup has to keep the two equal:
  // 50 + 10 from the vial is 60 in both.
  EXPECT_EQ(player.body->health, 60);
  EXPECT_EQ(player.armor_points[Armor::Amulet], 20_units);  // The cleric's amulet.
}

TEST_F(Pickup, ManaIsAHalfMoreAtTheEasiestAndHardestSkills) {
  for (const Skill skill : {Skill::Easiest, Skill::Hardest}) {
    SetUp();
    game.skill = skill;
    Player& player = Hero();
    P_SpecialThing(Spawn(Thing::BlueMana, 256, 256), *player.body);
    // Blue mana is worth 15, and half of that in whole numbers is 7, so 15 + 7 = 22.
    EXPECT_EQ(player.mana[Mana::Blue], 22);
    TearDown();
  }
}

TEST_F(Pickup, OnlyWhatIsWithinReachOfALivingPlayer) {
  const struct {
    int item_z;
    int32_t health;
    bool taken;
  } cases[] = {
      {64, 100, true}, {65, 100, false}, {-32, 100, true}, {-33, 100, false}, {0, 0, false}};
  for (const auto& c : cases) {
    SetUp();
    // Standing at 40 keeps the lowest item above the floor, at 40 - 33 = 7, and shows that the
    // difference in height counts, not the height itself.
    Player& player = Hero(0, PlayerClass::Fighter, 256, 256, 40);
    // Only the body's health is changed. The player's own stays at 100, so the row with 0 proves
    // that the pickup looks at the body.
    player.body->health = c.health;
    MapObject& item = Spawn(Thing::BlueMana, 256, 256, 40 + c.item_z);
    P_SpecialThing(item, *player.body);
    EXPECT_EQ(Deleted(item), c.taken) << c.item_z;
    TearDown();
  }
}

TEST_F(Pickup, KeysShowWithPriorityAndStayInNetGames) {
  for (const bool netgame : {false, true}) {
    SetUp();
    game.netgame = netgame;
    Player& player = Hero();
    MapObject& key = Spawn(Thing::FireKey, 256, 256);
    key.special = 80;
    P_SpecialThing(key, *player.body);
    EXPECT_EQ(player.keys, 1u << 3);
    // A key counts 12, twice the 6 that the mana, health and armour items above add.
    EXPECT_EQ(player.bonus_count, 12);
    EXPECT_EQ(player.message, "FIRE KEY");
    EXPECT_TRUE(player.priority_message);
    EXPECT_TRUE(calls.Played(Sound::PickupKey));
    EXPECT_EQ(Deleted(key), !netgame);
    EXPECT_EQ(key.special, 0);  // It runs once, even where the key stays.
    // The second number is the type of the activator, here the fighter's body, as P_RunLineSpecial
    // in player_world.cpp writes it.
    EXPECT_TRUE(calls.Has("special 80 by 275"));
    calls = {};
    P_SpecialThing(key, *player.body);  // Held already.
    // Had the second touch counted, the bonus would have grown past 12.
    EXPECT_EQ(player.bonus_count, 12);
    TearDown();
  }
}

TEST_F(Pickup, WeaponsByClassAndGame) {
  const struct {
    const char* what;
    PlayerClass player_class;
    // Sets only the net game flag. SetUp leaves deathmatch at 0, and the two together make the
    // game cooperative.
    bool cooperative;
    bool owned;
    // Blue mana before the touch. The axe brings 25 at Medium skill, so 0 becomes 25, while 200 is
    // full and cannot grow.
    int32_t blue;
    bool want_owned;
    int32_t want_blue;
    Weapon want_pending;
    bool want_gone;
  } cases[] = {
      {"fighter takes the axe", PlayerClass::Fighter, false, false, 0, true, 25, Weapon::Second,
       true},
      {"owned: only the mana", PlayerClass::Fighter, false, true, 0, true, 25, Weapon::NoChange,
       true},
      {"owned and full: left", PlayerClass::Fighter, false, true, 200, true, 200, Weapon::NoChange,
       false},
      {"mage takes the mana", PlayerClass::Mage, false, false, 0, false, 25, Weapon::NoChange,
       true},
      {"mage full: left", PlayerClass::Mage, false, false, 200, false, 200, Weapon::NoChange,
       false},
      {"cooperative: stays for others", PlayerClass::Fighter, true, false, 0, true, 25,
       Weapon::Second, false},
      {"cooperative, wrong class: nothing", PlayerClass::Mage, true, false, 0, false, 0,
       Weapon::NoChange, false},
  };
  // Outside cooperative play the axe goes whenever it gave something, weapon or mana. In
  // cooperative play it stays in both rows: its own class gets weapon and mana once, and the wrong
  // class gets not even the mana.
  for (const auto& c : cases) {
    SetUp();
    game.netgame = c.cooperative;
    Player& player = Hero(0, c.player_class);
    player.weapon_owned[Weapon::Second] = c.owned;
    player.mana[Mana::Blue] = c.blue;
    MapObject& axe = Spawn(Thing::RuneAxe, 256, 256);
    P_SpecialThing(axe, *player.body);
    EXPECT_EQ(player.weapon_owned[Weapon::Second], c.want_owned) << c.what;
    EXPECT_EQ(player.mana[Mana::Blue], c.want_blue) << c.what;
    EXPECT_EQ(player.pending_weapon, c.want_pending) << c.what;
    EXPECT_EQ(Deleted(axe), c.want_gone) << c.what;
    TearDown();
  }
}

TEST_F(Pickup, ThreePiecesMakeTheFourthWeapon) {
  Player& player = Hero(0, PlayerClass::Mage);
  P_SpecialThing(Spawn(Thing::EmberStaffPiece1, 256, 256), *player.body);
  P_SpecialThing(Spawn(Thing::EmberStaffPiece2, 256, 256), *player.body);
  EXPECT_EQ(player.message, "SEGMENT OF EMBER STAFF");
  // Pieces are bits: the first two give 1 | 2 = 3, and the third brings the value to 7, at which
  // point the weapon is built.
  EXPECT_EQ(player.pieces, 3);
  EXPECT_FALSE(player.weapon_owned[Weapon::Fourth]);
  P_SpecialThing(Spawn(Thing::EmberStaffPiece3, 256, 256), *player.body);
  EXPECT_TRUE(player.weapon_owned[Weapon::Fourth]);
  EXPECT_EQ(player.pending_weapon, Weapon::Fourth);
  EXPECT_EQ(player.message, "EMBER STAFF ASSEMBLED");
  // Looks for the removal of a thing by its type number. The log reaches back to Hero, so it
  // covers the pickups of the three pieces.
  EXPECT_TRUE(calls.Has("delete 268"));
  EXPECT_TRUE(calls.Played(Sound::WeaponBuild));
  // Three pieces at 20 blue mana each.
  EXPECT_EQ(player.mana[Mana::Blue], 60);

  // Another class's piece gives mana only, and is left once that is full.
  MapObject& sword_piece = Spawn(Thing::GreatswordPiece1, 256, 256);
  player.mana[Mana::Blue] = player.mana[Mana::Green] = kMaxMana;
  P_SpecialThing(sword_piece, *player.body);
  EXPECT_FALSE(Deleted(sword_piece));
}

TEST_F(Pickup, AnyPieceTakenWithAllThreeHeldAssemblesTheWeaponAgain) {
  // Its own class's piece taken again for the mana, and another class's piece.
  for (const Thing piece : {Thing::EmberStaffPiece1, Thing::GreatswordPiece1}) {
    SetUp();
    Player& player = Hero(0, PlayerClass::Mage);
    // 1 | 2 | 4, the full set. The assembly is decided by this value and not by which piece was
    // touched, so even another class's piece sets it off.
    player.pieces = 7;
    player.weapon_owned[Weapon::Fourth] = true;
    player.pending_weapon = Weapon::NoChange;
    MapObject& item = Spawn(piece, 256, 256);
    P_SpecialThing(item, *player.body);
    EXPECT_TRUE(Deleted(item));
    EXPECT_EQ(player.pieces, 7);
    // Raised again although the weapon is owned already. The field was NoChange just before, so
    // the value can only come from this pickup.
    EXPECT_EQ(player.pending_weapon, Weapon::Fourth);
    EXPECT_EQ(player.message, "EMBER STAFF ASSEMBLED");
    EXPECT_TRUE(calls.Played(Sound::WeaponBuild));
    EXPECT_EQ(player.mana[Mana::Blue], 20);
    TearDown();
  }
}

TEST_F(Pickup, ACooperativePieceCountsForThoseAfterIt) {
  game.netgame = true;
  Player& player = Hero(0, PlayerClass::Fighter);
  MapObject& piece = Spawn(Thing::GreatswordPiece1, 256, 256);
  P_SpecialThing(piece, *player.body);
  // The first piece sets its own bit and those of the two after it, 1 | 2 | 4 = 7, so one touch is
  // enough to build the weapon.
  EXPECT_EQ(player.pieces, 7);
  EXPECT_TRUE(player.weapon_owned[Weapon::Fourth]);
  EXPECT_FALSE(Deleted(piece));
}

TEST_F(Pickup, InDeathmatchItemsHideAndComeBack) {
  game.deathmatch = 1;
  Player& player = Hero();
  MapObject& mana = Spawn(Thing::BlueMana, 256, 256);
  // Kept before the pickup, which overwrites the state with ItemHidden.
  const State spawn_state = mana.state;
  P_SpecialThing(mana, *player.body);
  EXPECT_FALSE(Deleted(mana));
  EXPECT_EQ(mana.state, State::ItemHidden);
  EXPECT_TRUE(mana.flags2.Has(Flag2::NotDrawn));
  EXPECT_FALSE(mana.flags.Has(Flag::Pickup));
  // State changes run no actions in this world, so the two steps of the return are called by hand.
  // The order shows that the item is drawn again first and can be taken only after
  // A_RestoreSpecial has given back the Pickup flag.
  A_ShowSpecial(mana);
  EXPECT_FALSE(mana.flags2.Has(Flag2::NotDrawn));
  EXPECT_TRUE(calls.Played(Sound::Respawn));
  A_RestoreSpecial(mana);
  EXPECT_TRUE(mana.flags.Has(Flag::Pickup));
  EXPECT_EQ(mana.state, spawn_state);

  MapObject& dropped = Spawn(Thing::BlueMana, 256, 256);
  dropped.flags2.Set(Flag2::Dropped);
  player.mana[Mana::Blue] = 0;
  P_SpecialThing(dropped, *player.body);
  // The Dropped flag overrides the deathmatch rule: such an item is deleted and does not come
  // back.
  EXPECT_TRUE(Deleted(dropped));
}

TEST_F(Pickup, ArtifactsWaitWhereTheyLay) {
  // An artifact is not deleted at once but moved to a state. It goes for good outside deathmatch
  // or when dropped; otherwise its type picks one of three waits.
  const struct {
    int deathmatch;
    Thing type;
    bool dropped;
    State want;
  } cases[] = {
      {0, Thing::Torch, false, State::ArtifactGone},
      {1, Thing::Torch, true, State::ArtifactGone},
      {1, Thing::Torch, false, State::ArtifactAway},
      {1, Thing::WingsOfGales, false, State::ArtifactLongAway},
      {1, Thing::DarkServant, false, State::ArtifactLongAway},
      {1, Thing::WardIcon, false, State::ArtifactLongestAway},
  };
  for (const auto& c : cases) {
    SetUp();
    game.deathmatch = c.deathmatch;
    Player& player = Hero();
    MapObject& item = Spawn(c.type, 256, 256);
    if (c.dropped) item.flags2.Set(Flag2::Dropped);
    P_SpecialThing(item, *player.body);
    EXPECT_EQ(item.state, c.want) << Number(c.type);
    // Cleared in every row, so the artifact cannot be taken a second time while its state runs on.
    EXPECT_FALSE(item.flags.Has(Flag::Pickup));
    // The sound comes from the artifact itself, unlike that of a puzzle item, which has no origin.
    EXPECT_EQ(calls.sounds.back(), (PlayedSound{&item, Sound::PickupArtifact}));
    EXPECT_EQ(player.bonus_count, 6);
    TearDown();
  }
}

TEST_F(Pickup, ArtifactNamesAndTheFourLevelSwap) {
  const struct {
    GameMode mode;
    Thing item;
    const char* want;
  } cases[] = {
      {GameMode::Registered, Thing::BlastDisc, "BLAST DISC"},
      {GameMode::Registered, Thing::BlinkDevice, "BLINK DEVICE"},
      {GameMode::Shareware, Thing::BlastDisc, "BLINK DEVICE"},
      {GameMode::Shareware, Thing::BlinkDevice, "BLAST DISC"},
      {GameMode::Shareware, Thing::Torch, "TORCH"},
  };
  for (const auto& c : cases) {
    SetUp();
    game.mode = c.mode;
    Player& player = Hero();
    P_SpecialThing(Spawn(c.item, 256, 256), *player.body);
    EXPECT_EQ(player.message, c.want);
    TearDown();
  }
}

TEST_F(Pickup, PuzzleItemsAndTheirLimits) {
  Player& player = Hero();
  MapObject& skull = Spawn(Thing::JestersSkull, 256, 256);
  skull.special = 80;
  P_SpecialThing(skull, *player.body);
  EXPECT_TRUE(Deleted(skull));
  EXPECT_TRUE(calls.Has("special 80 by -1"));  // Run with no activator.
  EXPECT_EQ(player.message, "JESTER'S SKULL");
  EXPECT_TRUE(player.priority_message);
  EXPECT_EQ(calls.sounds.back(), (PlayedSound{nullptr, Sound::PickupItem}));

  // In cooperative play it stays, and nobody carries two.
  SetUp();
  game.netgame = true;
  Player& other = Hero();
  MapObject& gear = Spawn(Thing::ClockGear1, 256, 256);
  P_SpecialThing(gear, *other.body);
  P_SpecialThing(gear, *other.body);
  EXPECT_FALSE(Deleted(gear));
  // Two touches, one gear. The inventory began empty, so the gear sits in slot 0.
  EXPECT_EQ(other.inventory[0].count, 1);
}

TEST_F(Pickup, AnUnknownItemIsFatal) {
  Player& player = Hero();
  MapObject& thing = Spawn(Thing::Pot1, 256, 256);
  // The death check runs its statement in a child process, so this test's own world outlives the
  // fatal error. The text is matched as a pattern against the error output.
  EXPECT_DEATH(P_SpecialThing(thing, *player.body), "P_SpecialThing: Unknown gettable thing");
}

TEST_F(Pickup, AReturningArtifactCanBeTakenAgain) {
  MapObject& torch = Spawn(Thing::Torch, 256, 256);
  const State spawn_state = torch.state;
  // Puts the torch in the condition of one already taken, with no need for a player.
  torch.flags.Clear(Flag::Pickup);
  A_ReturnArtifact(torch);
  EXPECT_TRUE(torch.flags.Has(Flag::Pickup));
  EXPECT_EQ(torch.state, spawn_state);
  EXPECT_TRUE(calls.Played(Sound::Respawn));
}

TEST_F(Pickup, MessagesYieldToAPriorityOneAndToTheSetting) {
  Player& player = Hero();
  P_ShowMessage(player, "FIRST");
  // Between two messages of ordinary priority the later one wins. After a high one, ordinary ones
  // are dropped, which is why "KEY" outlasts "THIRD".
  P_ShowMessage(player, "SECOND");
  EXPECT_EQ(player.message, "SECOND");
  P_ShowMessage(player, "KEY", Priority::High);
  P_ShowMessage(player, "THIRD");
  EXPECT_EQ(player.message, "KEY");
  P_ShowYellowMessage(player, "YELLOW", Priority::High);
  EXPECT_EQ(player.message_tics, 700);
  EXPECT_TRUE(player.yellow_message);
  P_ClearPlayerMessage(player);
  EXPECT_EQ(player.message_tics, 0);
}

}  // namespace
}  // namespace tw::sarnu::test
