// Each item used or taken in a hall: artifacts, puzzle items, keys, armour and mana.
#include <algorithm>

#include "replay_world.h"
#include "sarnu/play/p_inventory.h"

namespace tw::sarnu::test {
namespace {

// Puts items into the player's hands or path in small built maps and checks what they do.
// Artifacts and puzzle items are granted first and then used through a tic's command, while keys,
// armour and mana are spawned and walked over. The checks read the player, the spawned things and
// the level's lines and sectors, all of them state of the level last started, so a test that
// starts another must look them up again. Most runs end by comparing a digest of the world, which
// depends on the exact number of tics and commands before it.
int Held(const Player& player, Artifact type) {
  for (int slot = 0; slot < player.inventory_slots; ++slot) {
    if (player.inventory[slot].type == type) return player.inventory[slot].count;
  }
  // An item never granted and one whose last piece was spent both read as zero.
  return 0;
}

// 1 << 10 is 0x400, which shares no bit with 0x200, so a line can carry both flags, together
// 0x600, as the locked door does.
constexpr int kUseLine = 1 << 10;
constexpr int kRepeatLine = 0x200;

// The east wall of the puzzle map: its one line on the line x = 768.
size_t EastWall() {
  for (size_t i = 0; i < level.lines.size(); ++i) {
    const Line& line = level.lines[i];
    // Both ends must lie on x = 768, because the north and south walls touch it with one end each.
    if (line.v1->x == 768_units && line.v2->x == 768_units) return i;
  }
  // When no line matches, the index is one past the last, and `at` in the callers throws on it
  // instead of reading a wrong line.
  return level.lines.size();
}

// The command that uses an item.
TicCommand Use(Artifact type) { return {.artifact = static_cast<uint8_t>(Number(type))}; }

// Height plays no part: the distance is taken in x and y alone. The result is in fixed point, to
// be compared with values in _units.
Fixed DistanceFromBody(const MapObject& thing) {
  return P_QuickDistance(thing.x - Body().x, thing.y - Body().y);
}

// A row names just what differs from the defaults. Designated initialisers must follow the order
// of the members, so moving a field here means reordering the rows too. A `near` of MapSpot stands
// for nothing spawned.
struct ArtifactCase {
  const char* name;
  Artifact type;
  PlayerClass player_class = PlayerClass::Fighter;
  Thing near = Thing::MapSpot;  // Something ahead, if anything.
  int near_at = 100;
  std::function<bool(const Player&)> works;
  // Counted after the tic that uses the item, so a value of 1 means that two tics have run when
  // `works` is asked.
  int tics = 1;        // After which it works.
  bool runs = false;   // Forward, meanwhile.
  bool flies = false;  // Upwards, meanwhile.
  const char* digest = "";
};

TEST(SarnuReplays, EachArtifactIsSpentAndWorks) {
  // The inner lambda holds its own copy of `type`, since it is called long after `present` has
  // returned.
  const auto present = [](Thing type) {
    return [type](const Player&) { return !All(type).empty(); };
  };
  const auto shattered = [](const Player&) {
    // The bits may be gone again by the time of the check, so they are looked for in `seen`, while
    // the pot itself must no longer be there.
    return All(Thing::Pot1).empty() && seen.contains(Thing::PotBit);
  };
  const ArtifactCase cases[] = {
      {.name = "ward icon",
       .type = Artifact::WardIcon,
       .near = Thing::Ettin,
       .near_at = -60,
       .works =
           [](const Player& p) {
             return p.powers[Power::Invulnerability] > 0 && p.health == 50 && p.attacker == nullptr;
           },
       .tics = 200,
       .digest = "2bad59695f10654d"},
      {.name = "healer flask",
       .type = Artifact::HealerFlask,
       .works = [](const Player& p) { return p.health == 75 && Body().health == 75; },
       .digest = "bd406b482c151cb0"},
      {.name = "mender urn",
       .type = Artifact::MenderUrn,
       .works = [](const Player& p) { return p.health == 100; },
       .digest = "5f4594727303bafd"},
      {.name = "circle chant armours the fighter",
       .type = Artifact::CircleChant,
       .works = [](const Player& p) { return p.armor_points[Armor::Mesh] == 5_units; },
       .digest = "77220415bc06f9b8"},
      {.name = "circle chant heals the cleric",
       .type = Artifact::CircleChant,
       .player_class = PlayerClass::Cleric,
       .works = [](const Player& p) { return p.health >= 100; },
       .digest = "71aaad78bd423caa"},
      {.name = "circle chant gives the mage mana",
       .type = Artifact::CircleChant,
       .player_class = PlayerClass::Mage,
       .works =
           [](const Player& p) { return p.mana[Mana::Blue] >= 50 && p.mana[Mana::Green] == 0; },
       .digest = "78de77498c5f7df9"},
      {.name = "dark servant",
       .type = Artifact::DarkServant,
       .works = present(Thing::Brumhorn),
       .tics = 100,
       .digest = "adad2e5cfa80f923"},
      {.name = "torch",
       .type = Artifact::Torch,
       .works =
           [](const Player& p) {
             return p.powers[Power::Light] > 0 && p.fixed_colormap >= 1 && p.fixed_colormap <= 7;
           },
       .tics = 10,
       .digest = "019a6835bcf84b4a"},
      {.name = "swine charm",
       .type = Artifact::SwineCharm,
       .near = Thing::Ettin,
       .works = present(Thing::Pig),
       .tics = 30,
       .digest = "802b9a900792201a"},
      {.name = "wings of gales",
       .type = Artifact::WingsOfGales,
       .works =
           [](const Player& p) {
             return p.powers[Power::Flight] > 0 && Body().z > Body().floor_z + 32_units;
           },
       .tics = 20,
       .flies = true,
       .digest = "5c2e92be2cadeb8b"},
      {.name = "blast disc",
       .type = Artifact::BlastDisc,
       .near = Thing::Ettin,
       .works =
           [](const Player&) { return DistanceFromBody(*All(Thing::Ettin).at(0)) > 200_units; },
       .tics = 10,
       .digest = "2e3ec584fda4d332"},
      {.name = "fighter's bomb",
       .type = Artifact::BombFlask,
       .near = Thing::Pot1,
       .near_at = 420,
       .works = shattered,
       .tics = 120,
       .digest = "dd44c478eefdb25c"},  // Where it comes to rest.
      {.name = "cleric's bomb",
       .type = Artifact::BombFlask,
       .player_class = PlayerClass::Cleric,
       .near = Thing::Ettin,
       .works = present(Thing::PoisonCloud),
       .tics = 100,
       .digest = "fb48f6bf7c180ee1"},
      {.name = "mage's bomb",
       .type = Artifact::BombFlask,
       .player_class = PlayerClass::Mage,
       .near = Thing::Pot1,
       .works = shattered,
       .tics = 120,
       .digest = "4e93e8f924ccd6b9"},
      {.name = "banishing stone",
       .type = Artifact::BanishingStone,
       .near = Thing::Ettin,
       .near_at = 300,  // Far enough for the stone to leave its trail.
       .works =
           [](const Player&) {
             // The ettin starts exactly 300 units away, so more than 300 shows that it was moved
             // off. The spot at (600, 600) lies about 849 units from the origin.
             return seen.contains(Thing::BanishTrail1) &&
                    DistanceFromBody(*All(Thing::Ettin).at(0)) > 300_units;
           },
       .tics = 30,
       .digest = "57c8a3879dd02b32"},
      {.name = "boots of speed",
       .type = Artifact::BootsOfSpeed,
       .works =
           [](const Player& p) {
             return p.powers[Power::Speed] > 0 && seen.contains(Thing::SpeedTrail);
           },
       .tics = 35,
       .runs = true,
       .digest = "13b6fdf470b04615"},
      {.name = "mana bowl",
       .type = Artifact::ManaBowl,
       .works =
           [](const Player& p) {
             return p.mana[Mana::Blue] == kMaxMana && p.mana[Mana::Green] == kMaxMana;
           },
       .digest = "77220415bc06f9b8"},
      {.name = "scale bracers",
       .type = Artifact::ScaleBracers,
       .works = [](const Player& p) { return p.armor_points[Armor::Amulet] > 0; },
       .digest = "77220415bc06f9b8"},
      {.name = "blink device",
       .type = Artifact::BlinkDevice,
       .works = [](const Player&) { return Body().x == 0 && Body().y == 0; },
       .digest = "d4b85af686dcbbb9"},
  };
  for (const ArtifactCase& c : cases) {
    SCOPED_TRACE(c.name);
    MapBuilder map = Hall();
    map.AddThing({.x = 600, .y = 600, .type = 11});  // Where the banished go.
    StartLevel(map, c.player_class);
    Player& player = Hero();
    // Half health leaves room for the healing to show: the flask brings 50 to 75, and the urn
    // brings it to 100.
    player.health = Body().health = 50;
    // Two are granted, so that one left after the use proves that exactly one was spent.
    ASSERT_TRUE(P_GrantArtifact(player, c.type));
    ASSERT_TRUE(P_GrantArtifact(player, c.type));
    // The ward icon goes without the cheat, because the icon itself must be what holds health at
    // 50 while the ettin attacks for 200 tics.
    if (c.type != Artifact::WardIcon) player.cheats.Set(Cheat::God);
    if (c.near != Thing::MapSpot) Spawn(c.near, c.near_at);
    if (c.type == Artifact::BlinkDevice) {
      // The device brings the player back to the origin, which would prove nothing had the player
      // never left it.
      for (int tic = 0; tic < 20; ++tic) Tic({.forward = 50});
      ASSERT_GT(Body().x, 100_units);
    }
    Tic(Use(c.type));
    EXPECT_EQ(Held(player, c.type), 1);
    for (int tic = 0; tic < c.tics; ++tic) {
      // The flying command sits in the high four bits, so 0x50 is a 5 there and leaves the low
      // four at zero.
      Tic({.forward = static_cast<int8_t>(c.runs ? 50 : 0),
           .look_fly = static_cast<uint8_t>(c.flies ? 0x50 : 0)});  // Up at 5.
    }
    EXPECT_TRUE(c.works(player));
    EXPECT_EQ(WorldDigest(), c.digest);
  }
}

// The cleric's poison cloud chokes whoever stands in it, its maker too: a cough, then the poison.
TEST(SarnuReplays, ThePoisonCloudChokes) {
  StartLevel(Hall(), PlayerClass::Cleric);
  Player& player = Hero();
  ASSERT_TRUE(P_GrantArtifact(player, Artifact::BombFlask));
  Tic(Use(Artifact::BombFlask));
  ASSERT_TRUE(RunUntil([] { return !All(Thing::PoisonCloud).empty(); }, 50));
  ASSERT_TRUE(RunUntil([&] { return player.health < kMaxHealth; }, 50));
  // The run above stops at the first loss of health, so these bounds measure the cough by itself.
  // The poison is then measured from the health left after it.
  EXPECT_GE(kMaxHealth - player.health, 15);
  EXPECT_LE(kMaxHealth - player.health, 30);
  EXPECT_GT(player.poison_count, 0);
  const int coughed = player.health;
  EXPECT_TRUE(RunUntil([&] { return player.health < coughed; }, 100));
  EXPECT_EQ(WorldDigest(), "8762c26c1167e2d3");
}

// A monster that the swine charm turned into a pig takes back its shape when its time is up.
TEST(SarnuReplays, TheCharmedPigTurnsBack) {
  StartLevel(Hall());
  Player& player = Hero();
  player.cheats.Set(Cheat::God);
  Spawn(Thing::Ettin, 100);
  // What a change of shape leaves behind is retired out of sight for a while.
  const auto in_play = [](Thing type) {
    return std::ranges::count_if(
        All(type), [](const MapObject* thing) { return thing->state != State::Retired; });
  };
  ASSERT_TRUE(P_GrantArtifact(player, Artifact::SwineCharm));
  Tic(Use(Artifact::SwineCharm));
  ASSERT_TRUE(RunUntil([&] { return in_play(Thing::Pig) == 1; }, 30));
  // The pig carries the type it was made from as a number in `scratch2`, so it can become the same
  // monster again.
  EXPECT_EQ(Thing{All(Thing::Pig)[0]->scratch2}, Thing::Ettin);
  EXPECT_EQ(in_play(Thing::Ettin), 0);
  EXPECT_TRUE(RunUntil([&] { return in_play(Thing::Ettin) == 1; }, 3000));
  EXPECT_EQ(in_play(Thing::Pig), 0);
  EXPECT_TRUE(seen.contains(Thing::TeleportFog));
  EXPECT_EQ(WorldDigest(), "5a1e96a33bcfa686");
}

// The player stands before the east wall, which takes the puzzle item `wanted`.
MapBuilder PuzzleWall(int wanted) {
  MapBuilder map;
  map.AddSector(Box(-768, -768, 768, 768), {.ceiling = 256});
  // This is 28 units from the wall at x = 768, so the item can be used at once without walking.
  map.AddThing({.x = 740, .y = 0, .type = 1});
  // The first argument is the item's index counted from the first puzzle item, not its artifact
  // number.
  map.SetLine({768, -768}, {768, 768},
              {.special = 129, .flags = kUseLine, .args = {static_cast<uint8_t>(wanted), 1}});
  return map;
}

TEST(SarnuReplays, EachPuzzleItemFitsOnlyItsOwnPlace) {
  // The puzzle items are the last of the artifacts, so their count is the total less the number of
  // the first.
  for (int index = 0; index < kNumArtifacts - Number(kFirstPuzzleItem); ++index) {
    const Artifact item{Number(kFirstPuzzleItem) + index};
    SCOPED_TRACE(kArtifactPictures[item]);
    // The next item, wrapping round at the end: if there were three, index 2 would give (2 + 1) %
    // 3 = 0. It differs from `index` as long as there are at least two.
    const int other = (index + 1) % (kNumArtifacts - Number(kFirstPuzzleItem));
    StartLevel(PuzzleWall(other));
    Player& player = Hero();
    ASSERT_TRUE(P_GrantArtifact(player, item));
    const Line& wall = level.lines.at(EastWall());
    Tic(Use(item));
    EXPECT_EQ(Held(player, item), 1);  // The wrong place keeps it.
    EXPECT_EQ(wall.special, 129);

    // The player and wall found above belong to the level before this one, so from here on both
    // are looked up afresh.
    StartLevel(PuzzleWall(index));
    ASSERT_TRUE(P_GrantArtifact(Hero(), item));
    Tic(Use(item));
    EXPECT_EQ(Held(Hero(), item), 0);
    // The right place uses up both sides: the item is gone and the line has lost its special.
    EXPECT_EQ(level.lines.at(EastWall()).special, 0);
  }
}

const Sector& DoorSector() {
  for (const Sector& sector : level.sectors) {
    if (sector.tag == 7) return sector;
  }
  // A fatal assertion cannot be used in a function that returns a value, so the failure is
  // recorded here and the first sector is returned to keep the reference valid.
  ADD_FAILURE() << "no door";
  return level.sectors.at(0);
}

// A door in the middle of the east wall, locked with the first key, and a room behind it.
MapBuilder LockedDoor() {
  MapBuilder map = Hall();
  // The door is a sector 32 units deep whose ceiling starts at floor height, which makes it shut.
  // Its tag 7 is what the line's first argument names and what DoorSector searches for.
  map.AddSector(Box(768, -64, 800, 64), {.ceiling = 0, .tag = 7});
  map.AddSector(Box(800, -256, 1056, 256), {.ceiling = 256});
  map.SetLine({768, 64}, {768, -64},
              {.special = 13, .flags = kUseLine | kRepeatLine, .args = {7, 32, 150, 1}});
  return map;
}

TEST(SarnuReplays, TheKeyOpensItsDoor) {
  StartLevel(LockedDoor());
  Player& player = Hero();
  const Sector& door = DoorSector();
  // Walk to the door and try it.
  for (int tic = 0; tic < 300 && Body().x < 740_units; ++tic) Tic({.forward = 50});
  Tic({.buttons = kButtonUse});
  Wait(35);
  // The ceiling has not moved after 35 tics, so the refusal is shown by the door as well as by the
  // message.
  EXPECT_EQ(door.ceiling_height, 0);
  EXPECT_NE(player.message.find("STEEL KEY"), std::string::npos) << player.message;

  // Back for the key, which lies behind.
  Spawn(Thing::SteelKey, 600);
  // The player still faces the door at about x = 740 and backs away towards the key at 600. The
  // loop ends as soon as the key's bit is set.
  for (int tic = 0; tic < 100 && !(player.keys & 1); ++tic) Tic({.forward = -25});
  // `keys` is a set of bits, and the value 1 means the first key and no other.
  EXPECT_EQ(player.keys, 1u);
  EXPECT_EQ(player.message, "STEEL KEY");
  for (int tic = 0; tic < 300 && Body().x < 740_units; ++tic) Tic({.forward = 50});
  Tic({.buttons = kButtonUse});
  Wait(70);
  EXPECT_GT(door.ceiling_height, 56_units);
  EXPECT_EQ(WorldDigest(), "8fafbccf780ecd33");
}

// Armour and mana lie in a row ahead; the player walks over them.
TEST(SarnuReplays, ArmourAndManaAreTakenByWalkingOverThem) {
  struct Case {
    PlayerClass player_class;
    EnumArray<Armor, int32_t, kNumArmorSlots> armour;  // In whole points, by slot.
    const char* digest;
  };
  const Case cases[] = {
      {PlayerClass::Fighter, {{25, 20, 15, 5}}, "f567813f005b64ce"},
      {PlayerClass::Cleric, {{10, 25, 5, 20}}, "72b1e8dc961ac9dc"},
      {PlayerClass::Mage, {{5, 15, 10, 25}}, "95363e74040440b2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Number(c.player_class));
    StartLevel(Hall(), c.player_class);
    Player& player = Hero();
    const Thing row[] = {Thing::MeshArmor, Thing::Shield,    Thing::PlatinumHelmet, Thing::Amulet,
                         Thing::BlueMana,  Thing::GreenMana, Thing::CombinedMana};
    // The seven things lie at 64, 128 and so on up to 448, which leaves `x` at 512. Walking as far
    // as that carries the player past the last one.
    int x = 64;
    for (const Thing type : row) {
      Spawn(type, x);
      x += 64;
    }
    for (int tic = 0; tic < 200 && Body().x < Units(x); ++tic) Tic({.forward = 25});
    for (const Armor slot : kArmorSlots) {
      EXPECT_EQ(player.armor_points[slot], Units(c.armour[slot]));
    }
    // Each colour is fed twice, by its own mana and by the combined mana, so both end at 35.
    EXPECT_EQ(player.mana[Mana::Blue], 15 + 20);
    EXPECT_EQ(player.mana[Mana::Green], 15 + 20);
    // The combined mana lies last in the row, so its message is the one left standing.
    EXPECT_EQ(player.message, "COMBINED MANA");
    // Outside deathmatch a taken thing leaves the level altogether, unlike in the test below.
    for (const Thing type : row) EXPECT_TRUE(All(type).empty()) << Number(type);
    EXPECT_EQ(WorldDigest(), c.digest);
  }
}

// In deathmatch what is taken comes back, 1400 tics later or more.
TEST(SarnuReplays, InDeathmatchTakenItemsComeBack) {
  MapBuilder map = Hall();
  map.AddThing({.x = 0, .y = 0, .type = 11});
  // The last argument asks for deathmatch, where players start from things of type 11, hence the
  // one at the origin.
  StartLevel(map, PlayerClass::Fighter, 1);
  Player& player = Hero();
  const Ref<MapObject> armour = &Spawn(Thing::MeshArmor, 64);
  const Ref<MapObject> flask = &Spawn(Thing::HealerFlask, 128);
  for (int tic = 0; tic < 100 && Body().x < 160_units; ++tic) Tic({.forward = 25});
  EXPECT_EQ(player.armor_points[Armor::Mesh], 25_units);
  EXPECT_EQ(Held(player, Artifact::HealerFlask), 1);
  // In deathmatch a taken item stays in the level as the same object and merely loses its Pickup
  // flag, so the two references can be followed until it returns.
  for (const MapObject* item : {armour.get(), flask.get()}) {
    EXPECT_FALSE(item->flags.Has(Flag::Pickup));
  }
  const auto back = [](const MapObject& item) {
    // Both are needed: the item must be there to take and also be drawn again.
    return item.flags.Has(Flag::Pickup) && !item.flags2.Has(Flag2::NotDrawn);
  };
  // Read when the walk is over, some tics after the items were taken, so the time measured is
  // shorter than the true wait. If it reaches 1400, the true wait did too.
  const int32_t taken = level.time;
  EXPECT_TRUE(RunUntil([&] { return back(*armour); }, 2000));
  EXPECT_GE(level.time - taken, 1400);
  EXPECT_TRUE(RunUntil([&] { return back(*flask); }, 2000));
  EXPECT_GE(level.time - taken, 1400);
  EXPECT_EQ(WorldDigest(), "d98af17db6d33303");
}

}  // namespace
}  // namespace tw::sarnu::test
