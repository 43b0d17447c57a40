// Each weapon of each class fired at a monster: it spends its mana and hurts by its own amounts.
#include "replay_world.h"
#include "sarnu/play/p_morph.h"

namespace tw::sarnu::test {
namespace {

// So much health that no attack here comes near to killing the target, which leaves the lost
// health as the plain measure of damage.
constexpr int kTough = 100'000;

// A row states just what differs from the defaults: full mana, a target 300 units off, nothing
// spent. Close attacks shorten the distance to 60, 70 or 80, and the same weapon can have a near
// and a far row, such as the hammer's blow at 80 and its throw at 300.
struct Shot {
  const char* name;
  PlayerClass player_class;
  Weapon weapon;
  int blue = kMaxMana;  // What the player carries.
  int green = kMaxMana;
  int distance = 300;  // To the target.
  int blue_spent = 0;  // By the first attack.
  int green_spent = 0;
  // Sums whatever lands in that one tic. The thrown hammer, of damage 10, gives 10 to 80; the
  // greatsword's 5 * 64 allows for five hits of 64 at once; lightning's 3 to 6 is one touch or
  // two.
  int least = 1;  // The first tic's damage lies between these.
  int most = 1000;
  Thing marks = Thing::MapSpot;  // What the attack makes, if anything.
  const char* digest = "";       // Of the world after the first damage.
};

// What the first tic of damage took from a tough monster, with what was spent.
struct Outcome {
  int damage = 0;
  int blue_spent = 0;
  int green_spent = 0;
};

// Readies the weapon with no target in the level, then spawns a tough ettin and holds fire until
// the tic that first hurts it. The world is left at that tic for the caller's digest and its look
// at seen. Its failures are EXPECTs because an ASSERT cannot be used in a function that returns a
// value.
Outcome Fire(const Shot& shot) {
  StartLevel(Hall(), shot.player_class);
  Player& player = Hero();
  player.weapon_owned.fill(true);
  player.mana[Mana::Blue] = shot.blue;
  player.mana[Mana::Green] = shot.green;
  player.pending_weapon = shot.weapon;
  player.cheats.Set(Cheat::God);
  EXPECT_TRUE(RunUntil(
      [&] {
        // Both are needed: a player who already holds the weapon has it as ready_weapon while the
        // request is still pending.
        return player.ready_weapon == shot.weapon && player.pending_weapon == Weapon::NoChange;
      },
      200));
  Wait(20);
  // Spawned late, so that the ettin has no time to walk or strike while the weapon comes up, and
  // the distance in the row still holds at the first attack.
  const Ref<MapObject> target = &Spawn(Thing::Ettin, shot.distance);
  target->health = kTough;
  const int blue = player.mana[Mana::Blue];
  const int green = player.mana[Mana::Green];
  Outcome outcome;
  bool spent = false;
  // If nothing lands within 300 tics the damage stays 0, below the least of every row, and the
  // caller's check fails.
  for (int tic = 0; tic < 300 && target->health == kTough; ++tic) {
    Tic({.turn = TurnTowards(*target), .buttons = kButtonFire});
    // Records the first tic on which either mana changes and then no more, since the trigger stays
    // held while a missile flies and further shots may be paid for. The glowing axe with 1 blue
    // ends at -1, and 1 - (-1) gives the 2 that its row expects.
    if (!spent && (player.mana[Mana::Blue] != blue || player.mana[Mana::Green] != green)) {
      spent = true;
      outcome.blue_spent = blue - player.mana[Mana::Blue];
      outcome.green_spent = green - player.mana[Mana::Green];
    }
  }
  outcome.damage = kTough - target->health;
  return outcome;
}

TEST(SarnuReplays, EachWeaponSpendsItsManaAndHurts) {
  // First tics of damage worked from the rules: a missile deals 1 to 8 times its damage, a ripper
  // 2 to 5 times in each of the steps that it overlaps the target, lightning 3 on each touch and
  // the ember staff's balls 10.
  const Shot shots[] = {
      {.name = "fists",
       .player_class = PlayerClass::Fighter,
       .weapon = Weapon::First,
       .distance = 80,
       .least = 40,
       .most = 55,
       .digest = "63dab6e6b1e7782f"},
      {.name = "axe",
       .player_class = PlayerClass::Fighter,
       .weapon = Weapon::Second,
       .blue = 0,
       .distance = 80,
       .least = 40,
       .most = 62,
       .marks = Thing::AxePuff,
       .digest = "5a848ca8bdbdb73e"},
      {.name = "glowing axe",
       .player_class = PlayerClass::Fighter,
       .weapon = Weapon::Second,
       .distance = 80,
       .blue_spent = 2,
       .least = 80,
       .most = 124,
       .marks = Thing::GlowingAxePuff,
       .digest = "d9a4e25bd2a3fe45"},
      // The last swing with too little blue mana still glows, and leaves the mana below 0.
      {.name = "glowing axe on its last mana",
       .player_class = PlayerClass::Fighter,
       .weapon = Weapon::Second,
       .blue = 1,
       .distance = 80,
       .blue_spent = 2,
       .least = 80,
       .most = 124,
       .marks = Thing::GlowingAxePuff,
       .digest = "d9a4e25bd2a3fe45"},
      {.name = "hammer",
       .player_class = PlayerClass::Fighter,
       .weapon = Weapon::Third,
       .distance = 80,
       .least = 60,
       .most = 123,
       .marks = Thing::HammerPuff,
       .digest = "5cae17aeb8c7ea53"},
      {.name = "thrown hammer",
       .player_class = PlayerClass::Fighter,
       .weapon = Weapon::Third,
       .green_spent = 3,
       .least = 10,
       .most = 80,
       .marks = Thing::HammerMissile,
       .digest = "0e3245b073f10adc"},
      {.name = "greatsword",
       .player_class = PlayerClass::Fighter,
       .weapon = Weapon::Fourth,
       .blue_spent = 14,
       .green_spent = 14,
       .least = 8,
       .most = 5 * 64,
       .marks = Thing::SwordMissile,
       .digest = "2d710fb9cf228b8b"},
      {.name = "mace",
       .player_class = PlayerClass::Cleric,
       .weapon = Weapon::First,
       .distance = 80,
       .least = 25,
       .most = 40,
       .digest = "aadf4bacdab796f3"},
      {.name = "serpent staff bite",
       .player_class = PlayerClass::Cleric,
       .weapon = Weapon::Second,
       .distance = 70,
       .blue_spent = 1,
       .least = 20,
       .most = 35,
       .marks = Thing::StaffPuff,
       .digest = "4a1b9acea0cf0eb8"},
      {.name = "serpent staff",
       .player_class = PlayerClass::Cleric,
       .weapon = Weapon::Second,
       .blue_spent = 1,
       .least = 5,
       .most = 2 * 40,
       .marks = Thing::StaffMissile,
       .digest = "556dfab35a5bdba5"},
      {.name = "firestorm",
       .player_class = PlayerClass::Cleric,
       .weapon = Weapon::Third,
       .green_spent = 4,
       .least = 8,
       .most = 64,
       .marks = Thing::CircleFlame,
       .digest = "09ff8bbdd176abdf"},
      {.name = "spirit rod",
       .player_class = PlayerClass::Cleric,
       .weapon = Weapon::Fourth,
       .blue_spent = 18,
       .green_spent = 18,
       .least = 4,
       .most = 32,
       .marks = Thing::Spirit,
       .digest = "54269fe467e26f22"},
      {.name = "wand",
       .player_class = PlayerClass::Mage,
       .weapon = Weapon::First,
       .least = 4,
       .most = 8 * 10,
       .marks = Thing::WandMissile,
       .digest = "f48ee4b3c5ee4f6c"},
      {.name = "frost shards touch",
       .player_class = PlayerClass::Mage,
       .weapon = Weapon::Second,
       .distance = 60,
       .blue_spent = 3,
       .least = 90,
       .most = 105,
       .digest = "8d1ec4cae277899e"},
      {.name = "frost shards",
       .player_class = PlayerClass::Mage,
       .weapon = Weapon::Second,
       .blue_spent = 3,
       .least = 1,
       .most = 200,
       .marks = Thing::Shard,
       .digest = "db3f2fd278d06314"},
      {.name = "lightning",
       .player_class = PlayerClass::Mage,
       .weapon = Weapon::Third,
       .green_spent = 5,
       .least = 3,
       .most = 6,
       .marks = Thing::ArcZap,
       .digest = "0a748b1c96493ea0"},
      {.name = "ember staff",
       .player_class = PlayerClass::Mage,
       .weapon = Weapon::Fourth,
       .blue_spent = 15,
       .green_spent = 15,
       .least = 10,
       .most = 30,
       .marks = Thing::EmberBall,
       .digest = "aa074379031badfc"},
  };

  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    const Outcome outcome = Fire(shot);
    EXPECT_EQ(outcome.blue_spent, shot.blue_spent);
    EXPECT_EQ(outcome.green_spent, shot.green_spent);
    EXPECT_GE(outcome.damage, shot.least);
    EXPECT_LE(outcome.damage, shot.most);
    if (shot.marks != Thing::MapSpot) {
      // seen has been gathering since the level was loaded, so a puff or missile that is already
      // gone still counts.
      EXPECT_TRUE(seen.contains(shot.marks));
    }
    EXPECT_EQ(WorldDigest(), shot.digest);
  }
}

// Readies the weapon and waits until it is up.
void Ready(PlayerClass player_class, Weapon weapon, const MapBuilder& map = Hall()) {
  // Like the start of Fire but with full mana. Two things to know as a caller: the God cheat stays
  // on, and a failed ASSERT here returns from Ready alone, so the test carries on.
  StartLevel(map, player_class);
  Player& player = Hero();
  player.weapon_owned.fill(true);
  player.mana.fill(kMaxMana);
  player.pending_weapon = weapon;
  player.cheats.Set(Cheat::God);
  ASSERT_TRUE(RunUntil([&] { return player.pending_weapon == Weapon::NoChange; }, 200));
  Wait(20);
}

TEST(SarnuReplays, ThePigBitesWithItsSnout) {
  Ready(PlayerClass::Fighter, Weapon::First);
  Player& player = Hero();
  ASSERT_TRUE(P_TurnPlayerIntoPig(player));
  Wait(40);
  const Ref<MapObject> ettin = &Spawn(Thing::Ettin, 50);
  ettin->health = kTough;
  const int32_t mana = player.mana[Mana::Blue];
  ASSERT_TRUE(RunUntil([&] { return ettin->health < kTough; }, 100,
                       {.buttons = kButtonFire, .aim = ettin.get()}));
  EXPECT_GE(kTough - ettin->health, 3);
  EXPECT_LE(kTough - ettin->health, 6);
  EXPECT_EQ(player.mana[Mana::Blue], mana);
  EXPECT_TRUE(seen.contains(Thing::SnoutPuff));
  EXPECT_EQ(WorldDigest(), "42887d9ccec96ec7");

  // In time the fighter comes back, with the weapon that it held.
  EXPECT_TRUE(RunUntil([&] { return !player.morphed(); }, 1500));
  EXPECT_EQ(player.player_class, PlayerClass::Fighter);
  EXPECT_EQ(player.body->type, Thing::FighterPlayer);
  // The weapon may come up some tics after the body has changed back, so it has a wait of its own.
  EXPECT_TRUE(RunUntil([&] { return player.ready_weapon == Weapon::First; }, 100));
  EXPECT_EQ(WorldDigest(), "9a1856a16853c80b");
}

TEST(SarnuReplays, SpellsThatMeetNothingBurnOut) {
  // The firestorm against a bare wall: no ring of flames.
  Ready(PlayerClass::Cleric, Weapon::Third);
  RunUntil([] { return seen.contains(Thing::FlameMissile); }, 50, {.buttons = kButtonFire});
  // No button is held from here on, so the one flame burns out with no second shot behind it.
  Wait(100);
  EXPECT_FALSE(seen.contains(Thing::CircleFlame));
  EXPECT_TRUE(All(Thing::FlameMissile).empty());
  EXPECT_EQ(WorldDigest(), "cc98f27e98404c1f");

  // Fired from the west end of the hall it reaches no wall: it stops in the air and puffs.
  MapBuilder long_hall;
  // The same box as Hall, but a start at x = -740 puts the east wall 768 + 740 = 1508 units ahead
  // instead of 768.
  long_hall.AddSector(Box(-768, -768, 768, 768), {.ceiling = 256});
  long_hall.AddThing({.x = -740, .y = 0, .type = 1});
  Ready(PlayerClass::Cleric, Weapon::Third, long_hall);
  RunUntil([] { return seen.contains(Thing::FlameMissile); }, 50, {.buttons = kButtonFire});
  ASSERT_EQ(All(Thing::FlameMissile).size(), 1u);
  const Ref<MapObject> flame = All(Thing::FlameMissile)[0];
  EXPECT_TRUE(RunUntil([&] { return flame->vx == 0; }, 10));
  EXPECT_LT(flame->x, 700_units);
  EXPECT_FALSE(flame->flags2.Has(Flag2::NotDrawn));
  Wait(100);
  EXPECT_TRUE(All(Thing::FlameMissile).empty());
  EXPECT_EQ(WorldDigest(), "7975f7f743efdbf1");

  // Lightning with nothing to strike crawls until its life runs out, the pair together.
  Ready(PlayerClass::Mage, Weapon::Third);
  RunUntil([] { return seen.contains(Thing::FloorArc); }, 50, {.buttons = kButtonFire});
  EXPECT_EQ(All(Thing::FloorArc).size(), 1u);
  EXPECT_EQ(All(Thing::CeilingArc).size(), 1u);
  // Stops on the tic that the floor half disappears, so the check after it demands that the
  // ceiling half be gone by that same tic.
  EXPECT_TRUE(RunUntil([] { return All(Thing::FloorArc).empty(); }, 300));
  EXPECT_TRUE(All(Thing::CeilingArc).empty());
  EXPECT_EQ(WorldDigest(), "6f1aecb808998430");
}

TEST(SarnuReplays, TheFistsThirdBlowInARowIsDouble) {
  Ready(PlayerClass::Fighter, Weapon::First);
  const Ref<MapObject> ettin = &Spawn(Thing::Ettin, -60);  // Its first steps come closer.
  ettin->health = kTough;
  std::vector<int> blows;
  // Counts a blow as a tic in which the ettin lost health, and stops after four: three to reach
  // the double one and a fourth to see the count begin again.
  for (int tic = 0; tic < 300 && blows.size() < 4; ++tic) {
    const int health = ettin->health;
    Tic({.turn = TurnTowards(*ettin), .buttons = kButtonFire});
    if (ettin->health < health) blows.push_back(health - ettin->health);
  }
  ASSERT_EQ(blows.size(), 4u);
  // Indexes 0 and 1 are the first two blows and 3 opens the next run, all single. The third, at
  // index 2, must deal 80 to 110, twice the 40 to 55 of these.
  for (const int i : {0, 1, 3}) {
    EXPECT_GE(blows[i], 40) << i;
    EXPECT_LE(blows[i], 55) << i;
  }
  EXPECT_GE(blows[2], 80);
  EXPECT_LE(blows[2], 110);
  EXPECT_EQ(WorldDigest(), "f0e93d3aca5954be");
}

TEST(SarnuReplays, TheSerpentStaffsBiteFeedsTheCleric) {
  Ready(PlayerClass::Cleric, Weapon::Second);
  Player& player = Hero();
  player.cheats = {};
  // Low enough to leave room for the gain: a bite of 20 gives 20 >> 3 = 2 and one of 35 gives 4,
  // so the player ends at 52 to 54.
  player.health = Body().health = 50;
  const Ref<MapObject> ettin = &Spawn(Thing::Ettin, -60);
  ettin->health = kTough;
  ASSERT_TRUE(RunUntil([&] { return ettin->health < kTough; }, 200,
                       {.buttons = kButtonFire, .aim = ettin.get()}));
  // An eighth of the bite, 20 to 35.
  EXPECT_EQ(player.health, 50 + ((kTough - ettin->health) >> 3));
  // Health is held in two places, and the gain must reach both.
  EXPECT_EQ(Body().health, player.health);
}

TEST(SarnuReplays, AWeaponOutOfManaGivesWayToTheNextThatCanFire) {
  struct Case {
    const char* name;
    int blue;
    int green;
    Weapon then;
  };
  // Green 5 pays for exactly one bolt of lightning. After it, 3 blue is just the price of the
  // frost shards, while 0 leaves the wand, which costs nothing.
  const Case cases[] = {
      {"to the frost shards", 3, 5, Weapon::Second},
      {"to the wand", 0, 5, Weapon::First},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ready(PlayerClass::Mage, Weapon::Third);
    Player& player = Hero();
    // Set after Ready, which fills both manas before it raises the weapon.
    player.mana[Mana::Blue] = c.blue;
    player.mana[Mana::Green] = c.green;
    // The lightning spends the last green mana; the next try to fire takes up another weapon.
    EXPECT_TRUE(
        RunUntil([&] { return player.ready_weapon == c.then; }, 200, {.buttons = kButtonFire}));
    EXPECT_EQ(player.mana[Mana::Green], 0);
  }
}

TEST(SarnuReplays, TheIdleSerpentStaffBlinks) {
  Ready(PlayerClass::Cleric, Weapon::Second);
  const PlayerSprite& staff = Hero().overlays[kWeaponOverlay];
  EXPECT_TRUE(RunUntil([&] { return staff.Is(State::StaffBlink); }, 1200));
  // The return to idle counts only after a blink has been seen, so the two waits must stay in this
  // order.
  EXPECT_TRUE(RunUntil([&] { return staff.Is(State::StaffIdle); }, 20));
}

}  // namespace
}  // namespace tw::sarnu::test
