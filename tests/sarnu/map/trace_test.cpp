/*
 * Checks what is met on the way through a map by aiming, hitscans, blasts, the use key, puzzle
 * items, bouncing and sliding, and what a falling thing lands on. Most tests load a variant of
 * Hall, place things at known distances and compare the result with a value worked out by hand.
 * Where the whole of `calls` is compared, an extra or misplaced effect fails the test as surely as
 * a missing one. Lines that go off are seen by the light of a tagged room built away from the
 * hall. Level, players and aim_target are global, so each case starts its map afresh before
 * spawning.
 */
#include <gtest/gtest.h>

#include "map_world.h"
#include "sarnu/level/specials/p_special_names.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_map.h"
#include "sarnu/play/p_move.h"
#include "world/m_random.h"
#include "world/p_game.h"

namespace tw::sarnu::test {
namespace {

constexpr ActorFlags kMonster{Flag::Solid, Flag::Shootable, Flag::CountsAsKill};

// A hall from x = 0 to 1024 with its ceiling at 128; shots leave the shooter at (100, 128) 36
// units up, and a wall ahead at 1024 takes its puff 4 units short.
MapBuilder Hall() {
  MapBuilder map;
  map.AddSector(Box(0, 0, 1024, 256));
  return map;
}

// A Fixed keeps 16 bits of fraction, so 65536 is one unit.
double InUnits(Fixed value) { return value / 65536.0; }

// Has to spell the entry just as P_CreatePuff in map_world.cpp does.
std::string PuffAt(Thing puff, int x, int y, int z) {
  return "puff " + std::to_string(Number(puff)) + " at " + std::to_string(x) + "," +
         std::to_string(y) + "," + std::to_string(z);
}

std::string SoundOn(Sound sound, Thing on) {
  return "sound " + std::to_string(int(sound)) + " on " + std::to_string(Number(on));
}

Line& EastWall() {
  for (Line& line : level.lines) {
    if (line.v1->x == 1024_units && line.v2->x == 1024_units) return line;
  }
  // Reached only if no line has both ends at x = 1024; a reference must refer to something.
  return level.lines[0];
}

TEST(Aiming, FindsTheFirstShootableThingAndPassesAllies) {
  for (const bool cooperative : {false, true}) {
    StartMap(Hall());
    game.netgame = true;
    // Both rounds are net games, so the deathmatch setting alone decides whether the nearer player
    // is an ally to pass or a target.
    game.deathmatch = cooperative ? 0 : 1;
    MapObject& shooter = SpawnPlayer(100, 128);
    MapObject& ally = SpawnPlayer(300, 160, PlayerClass::Mage, 1);
    ally.y = 128_units;  // Not where a trace starts on its diagonal.
    // The y was written directly, so the ally is linked anew to make its place in the map agree
    // with it.
    P_UnlinkThing(ally);
    P_LinkThing(ally);
    MapObject& monster = Spawn(Thing::Ettin, 600, 128);
    monster.flags = kMonster;
    const Fixed slope = P_AimSlope(shooter, 0, 1024_units);
    EXPECT_EQ(aim_target, cooperative ? &monster : &ally);
    // From 20 above to 36 below the shot, 500 units away: (2621 - 4718) / 2, give or take the
    // rounding of the intercept.
    if (cooperative) {
      // The aim lies midway between the slopes to the monster's top and foot. In 65536ths these
      // are 20 x 65536 / 500 = 2621 and -36 x 65536 / 500 = -4718.
      EXPECT_NEAR(slope, -1048, 2);
    }
  }
}

TEST(Aiming, FindsNothingBehindAWallOrOutOfRange) {
  StartMap(Hall());
  MapObject& shooter = SpawnPlayer(100, 128);
  MapObject& monster = Spawn(Thing::Ettin, 600, 128);
  monster.flags = kMonster;
  // Set beforehand, so that the null below proves the call clears an earlier target.
  aim_target = &monster;
  // The range ends at x = 500, short of the monster at 600.
  EXPECT_EQ(P_AimSlope(shooter, 0, 400_units), 0);
  EXPECT_EQ(aim_target, nullptr);
}

TEST(Aiming, SeesPastMoreThingsThanTheOldLimitOfIntercepts) {
  StartMap(Hall());
  MapObject& shooter = SpawnPlayer(100, 128);
  // The candles stand from 150 to 150 + 3 x 139 = 567, all in front of the monster. Without flags
  // they cannot be aimed at, so the trace has to get past every one of them.
  for (int i = 0; i < 140; ++i) Spawn(Thing::Candles, 150 + 3 * i, 128).flags = {};
  MapObject& monster = Spawn(Thing::Ettin, 600, 128);
  monster.flags = kMonster;
  P_AimSlope(shooter, 0, 1024_units);
  EXPECT_EQ(aim_target, &monster);
}

TEST(Hitscans, LeaveTheirPuffShortOfTheWallUnlessTheyFlyIntoTheSky) {
  const struct {
    const char* name;
    bool sky;
    bool flagged_two_sided;
    // 13107 is 0.2 in 65536ths. Over the 920 units to the puff the shot climbs 184, from 36 to
    // 220, well above the ceiling at 128. A level shot stays below the ceiling and leaves its puff
    // even under a sky.
    Fixed slope;
    std::vector<std::string> calls;
  } cases[] = {
      {"wall", false, false, 0, {PuffAt(Thing::StaffPuff, 1020, 128, 36)}},
      {"above the ceiling", false, false, 13107, {PuffAt(Thing::StaffPuff, 1020, 128, 220)}},
      {"into the sky", true, false, 13107, {}},
      {"under the sky", true, false, 0, {PuffAt(Thing::StaffPuff, 1020, 128, 36)}},
      // The map claims a back for the wall but gives none: a wall all the same, and not sky.
      {"no back side", true, true, 0, {PuffAt(Thing::StaffPuff, 1020, 128, 36)}},
  };
  for (const auto& c : cases) {
    StartMap(Hall());
    // 1 is the number that StartMap gives to "F_SKY".
    if (c.sky) level.sectors[0].ceiling_flat = 1;
    if (c.flagged_two_sided) EastWall().flags.Set(LineFlag::TwoSided);
    MapObject& shooter = SpawnPlayer(100, 128);
    const bool puffed = P_HitscanAttack(
        shooter,
        {.angle = 0, .range = 2048_units, .slope = c.slope, .damage = 5, .puff = Thing::StaffPuff});
    EXPECT_EQ(calls, c.calls) << c.name;
    EXPECT_EQ(puffed, !c.calls.empty()) << c.name;
  }
}

TEST(Hitscans, HurtWhatTheyStrikeWithBloodByTheirPuff) {
  M_ResetRandom();
  // The first random number after a reset decides whether blood sprays. It is drawn here once, and
  // each case resets the generator again to meet the same number.
  const bool sprays = P_GameRandom() < 192;
  const std::string spray = "blood spray on 350";
  const struct {
    Thing puff;
    int damage;
    // An invulnerable monster does not bleed, yet the damage call is still made. A shot of no
    // damage leaves its puff and nothing more.
    ActorFlags2 flags2;
    // What follows the puff, in order. 350 is the ettin and 275 the fighter; the scorching puff
    // has an inflictor of type 89 in place of the shooter.
    std::vector<std::string> after_puff;
  } cases[] = {
      {Thing::StaffPuff, 5, {}, {spray, "damage 5 to 350 by 275 for 275"}},
      {Thing::AxePuff, 5, {}, {"blood drop on 350", spray, "damage 5 to 350 by 275 for 275"}},
      {Thing::ScorchingPuff, 5, {}, {spray, "damage 5 to 350 by 89 for 275"}},
      {Thing::AxePuff, 5, {Flag2::Invulnerable}, {"damage 5 to 350 by 275 for 275"}},
      {Thing::StaffPuff, 0, {}, {}},
  };
  for (const auto& c : cases) {
    StartMap(Hall());
    MapObject& shooter = SpawnPlayer(100, 128);
    MapObject& monster = Spawn(Thing::Ettin, 600, 128);
    monster.flags = kMonster;
    monster.flags2 = c.flags2;
    M_ResetRandom();
    EXPECT_TRUE(P_HitscanAttack(
        shooter,
        {.angle = 0, .range = 2048_units, .slope = 0, .damage = c.damage, .puff = c.puff}));
    // The trace meets the monster on the diagonal of its box, here at its centre, and the puff is
    // put 10 units nearer: 600 - 10 = 590.
    std::vector<std::string> expected{PuffAt(c.puff, 590, 128, 36)};
    for (const std::string& call : c.after_puff) {
      // The spray is expected only if the random number allows it; the other entries do not depend
      // on chance.
      if (call != spray || sprays) expected.push_back(call);
    }
    EXPECT_EQ(calls, expected) << Number(c.puff);
  }
}

TEST(Hitscans, AMissSoundsOrPuffsByThePuff) {
  const struct {
    Thing puff;
    std::vector<std::string> calls;
  } cases[] = {
      {Thing::PunchPuff, {SoundOn(Sound::FighterPunchMiss, Thing::FighterPlayer)}},
      {Thing::HammerPuff, {SoundOn(Sound::FighterHammerMiss, Thing::FighterPlayer)}},
      {Thing::GlowingAxePuff, {SoundOn(Sound::FighterHammerMiss, Thing::FighterPlayer)}},
      // At the end of its reach, as high as its slope takes it: 36 + 64 / 4.
      {Thing::FlamePuff, {PuffAt(Thing::FlamePuff, 164, 128, 52)}},
      {Thing::StaffPuff, {}},
  };
  for (const auto& c : cases) {
    StartMap(Hall());
    MapObject& shooter = SpawnPlayer(100, 128);
    // The reach ends at x = 164 with nothing in between and the wall far off at 1024, so every
    // shot here is a miss.
    P_HitscanAttack(
        shooter,
        {.angle = 0, .range = 64_units, .slope = 1_units / 4, .damage = 5, .puff = c.puff});
    EXPECT_EQ(calls, c.calls) << Number(c.puff);
  }
}

TEST(Hitscans, SetOffTheImpactLinesTheyCross) {
  MapBuilder map = Hall();
  map.AddSector(Box(500, 0, 510, 256));
  // Drawn from north to south, the line has its front, the right-hand side, towards the shooter in
  // the west.
  map.SetLine({500, 256}, {500, 0},
              {.special = int(Special::LightSet),
               .flags = int(Activation::Impact) << kActivationShift,
               .args = {1, 99}});
  // Added last, so that it is `sectors.back()` below, and outside the hall, where the shot does
  // not come.
  map.AddSector(Box(2000, 0, 2016, 16), {.light = 0, .tag = 1});
  StartMap(map);
  MapObject& shooter = SpawnPlayer(100, 128);
  P_HitscanAttack(shooter,
                  {.angle = 0, .range = 2048_units, .damage = 5, .puff = Thing::StaffPuff});
  EXPECT_EQ(level.sectors.back().light, 99);
  // The strip has the same floor and ceiling as the hall, so the shot goes on through it to the
  // east wall.
  EXPECT_EQ(calls, std::vector<std::string>{PuffAt(Thing::StaffPuff, 1020, 128, 36)});
}

TEST(Blasts, HurtLessWithDistanceAndNeverBeyondIt) {
  // The blast is at (256, 128) on the floor, of 128 damage over 128 units; the thing's edge is
  // `apart` - 16 units away along the longer axis.
  const struct {
    int apart, z;
    bool player;
    // At 143 the edge is 127 units away, which gives 128 x 1 / 128 + 1 = 2. At 144 it is 128 away,
    // the full distance, and nothing is hurt. A player takes a quarter: 45 / 4 = 11.
    int damage;
  } cases[] = {
      {100, 0, false, 45},  // 128 x 44 / 128 + 1.
      {143, 0, false, 2},    {144, 0, false, 0},   {100, 0, true, 11},
      {100, 256, false, 45}, {100, 257, false, 0},  // No higher than twice the distance.
  };
  for (const auto& c : cases) {
    StartMap(Hall());
    MapObject& spot = Spawn(Thing::ThrownBomb, 256, 128);
    MapObject& victim = c.player ? SpawnPlayer(256 + c.apart, 140) : Spawn(Thing::Ettin, 256, 128);
    if (!c.player) {
      P_UnlinkThing(victim);
      victim.x = Units(256 + c.apart);
      // The 12 units of difference in y do not count, since the x axis is the longer one.
      victim.y = 140_units;
      P_LinkThing(victim);
      victim.flags = kMonster;
    }
    victim.z = Units(c.z);
    victim.ceiling_z = 1024_units;
    // Raised so that a victim 257 units up is still inside the hall.
    level.sectors[0].ceiling_height = 1024_units;
    P_BlastDamage(spot, &spot, {.damage = 128, .distance = 128});
    // The bomb is passed as its own source, hence 80 twice.
    const std::string hurt = "damage " + std::to_string(c.damage) + " to " +
                             std::to_string(Number(victim.type)) + " by 80 for 80";
    // Where no damage is due, no call is made at all, rather than one with a damage of 0.
    EXPECT_EQ(calls, c.damage ? std::vector<std::string>{hurt} : std::vector<std::string>{})
        << c.apart << " " << c.z << " " << c.player;
  }
}

TEST(Blasts, SpareTheirSourceWhenAskedAndWhatTheyCannotReach) {
  MapBuilder map = Hall();
  // Stands between the bomb and the ettin. That one's edge is only 100 - 16 = 84 units away, so
  // nothing but the pillar keeps it from harm.
  map.AddPillar(Box(300, 100, 320, 156));
  StartMap(map);
  MapObject& spot = Spawn(Thing::ThrownBomb, 256, 128);
  MapObject& source = SpawnPlayer(230, 128);
  MapObject& hidden = Spawn(Thing::Ettin, 356, 128);
  hidden.flags = kMonster;
  P_BlastDamage(spot, &source, {.damage = 128, .distance = 128, .hurts_source = false});
  // Nothing was logged by the first blast, so the comparison below covers the second one alone.
  EXPECT_TRUE(calls.empty());
  P_BlastDamage(spot, &source, {.damage = 128, .distance = 128});
  // 10 units away: a quarter of 128 x 118 / 128 + 1.
  EXPECT_EQ(calls, std::vector<std::string>{"damage 29 to 275 by 80 for 275"});
}

// A hall with a narrow room at x = 160 to 170 whose west line is a switch facing west, and a
// second switch at x = 140 facing east.
MapBuilder UseRoom(const sample::SectorSpec& room = {}) {
  MapBuilder map = Hall();
  map.AddSector(Box(160, 0, 170, 256), room);
  const auto use = [](int tag) {
    return sample::LineSpec{.special = int(Special::LightSet),
                            .flags = int(Activation::Use) << kActivationShift,
                            .args = {uint8_t(tag), 99}};
  };
  // A line's front is on the right going from its first end to its second. This one runs south and
  // faces west; the one at 140 runs north and faces east.
  map.SetLine({160, 256}, {160, 0}, use(1));
  map.AddSector(Box(140, 0, 145, 256));
  map.SetLine({140, 0}, {140, 256}, use(2));
  map.AddSector(Box(2000, 0, 2016, 16), {.light = 0, .tag = 1});
  map.AddSector(Box(2100, 0, 2116, 16), {.light = 0, .tag = 2});
  return map;
}

int LightOf(int tag) {
  for (const Sector& sector : level.sectors) {
    if (sector.tag == tag) return sector.light;
  }
  // Tells a tag that no sector has from a room that is still dark at 0.
  return -1;
}

TEST(Using, WorksOnlyFromTheFrontAndStopsAtTheFirstSpecial) {
  for (const bool from_front : {true, false}) {
    StartMap(UseRoom());
    // Both reach the switch at 140 if they go on past the one at 160.
    MapObject& user = SpawnPlayer(from_front ? 150 : 200, 128);
    user.angle = from_front ? 0 : kAngle180;
    P_SearchUseLine(players[0]);
    EXPECT_EQ(LightOf(1), from_front ? 99 : 0);
    // From behind, the line at 160 does not go off but still ends the search. The switch at 140
    // stays dark although it faces the user and is only 60 units away.
    EXPECT_EQ(LightOf(2), 0);
  }
}

TEST(Using, AClosedLineSaysSoInTheVoiceOfTheClass) {
  const std::pair<PlayerClass, Sound> voices[] = {
      {PlayerClass::Fighter, Sound::PlayerFighterFailedUse},
      {PlayerClass::Cleric, Sound::PlayerClericFailedUse},
      {PlayerClass::Mage, Sound::PlayerMageFailedUse},
      {PlayerClass::Pig, Sound::PigActive1},
  };
  for (const auto& [player_class, voice] : voices) {
    MapBuilder map = Hall();
    // With floor and ceiling both at 0 the room has no opening. Its line carries no special, so
    // all that can happen is the sound.
    map.AddSector(Box(140, 0, 150, 256), {.ceiling = 0});
    StartMap(map);
    SpawnPlayer(120, 128, player_class);
    P_SearchUseLine(players[0]);
    EXPECT_EQ(calls, std::vector<std::string>{SoundOn(voice, Thing::FighterPlayer)});
  }
}

TEST(Puzzles, AnItemFitsTheLineOrThingThatAsksForIt) {
  const struct {
    const char* name;
    bool thing;
    int item;
    bool from_front;
    bool fits;
  } cases[] = {
      {"line", false, 5, true, true},
      {"line, wrong item", false, 4, true, false},
      {"line from behind", false, 5, false, false},
      {"thing", true, 5, true, true},
      {"thing, wrong item", true, 4, true, false},
  };
  for (const auto& c : cases) {
    MapBuilder map = Hall();
    map.AddSector(Box(160, 0, 170, 256));
    if (!c.thing) {
      // The first argument is the item wanted and the second the script to start; the rest are
      // handed on to the script.
      map.SetLine({160, 256}, {160, 0},
                  {.special = int(Special::UsePuzzleItem), .args = {5, 10, 1, 2, 3}});
    }
    StartMap(map);
    MapObject& user = SpawnPlayer(c.from_front ? 120 : 200, 128);
    user.angle = c.from_front ? 0 : kAngle180;
    MapObject* asker = nullptr;
    if (c.thing) {
      // Stands 30 units in front of the user and before the line at 160, which has no special in
      // these cases.
      asker = &Spawn(Thing::SkullStatue, 150, 128);
      asker->special = uint8_t(Special::UsePuzzleItem);
      asker->args = {5, 10, 1, 2, 3};
    }
    EXPECT_EQ(P_UsePuzzleLine(players[0], c.item), c.fits) << c.name;
    // The script that starts is unknown here, which the scripts report by its number.
    EXPECT_EQ(Called("message P_STARTACS ERROR: UNKNOWN SCRIPT 10"), c.fits) << c.name;
    if (c.thing) {
      // A thing gives up its special once the right item is used, so it takes one only once. A
      // wrong item leaves it waiting.
      EXPECT_EQ(asker->special, c.fits ? 0 : int(Special::UsePuzzleItem)) << c.name;
    }
  }
}

TEST(Puzzles, AClosedLineRefusesTheItemInTheVoiceOfTheClass) {
  MapBuilder map = Hall();
  map.AddSector(Box(140, 0, 150, 256), {.ceiling = 0});
  StartMap(map);
  SpawnPlayer(120, 128, PlayerClass::Cleric);
  // The closed line ends the search before any puzzle line is found, so the item is refused.
  EXPECT_FALSE(P_UsePuzzleLine(players[0], 5));
  EXPECT_EQ(calls,
            std::vector<std::string>{SoundOn(Sound::PuzzleFailCleric, Thing::FighterPlayer)});
}

TEST(Bouncing, MirrorsOffTheWallAtThreeQuartersOfTheSpeed) {
  StartMap(Hall());
  MapObject& missile = Spawn(Thing::Arrow, 200, 245, 32);
  missile.radius = 8_units;
  missile.vx = 8_units;
  missile.vy = 8_units;
  // The missile's edge is at 245 + 8 = 253 and would be at 261 after this step, past the wall at
  // 256.
  P_WallBounce(missile);
  // Off the north wall, whose angle is a half turn: 0.75 x (8 + 8 - 4) at -45 degrees.
  EXPECT_NEAR(InUnits(missile.vx), 6.364, 0.01);
  // The speed is estimated as the longer part plus half the shorter, 12 and not the true 11.3.
  // Three quarters of it is 9, and 9 x 0.7071 = 6.364.
  EXPECT_NEAR(InUnits(missile.vy), -6.364, 0.01);

  missile.vx = 1_units / 2;
  missile.vy = 0;
  // No wall ahead: the one last bounced off, along which it goes on at least 2 units a tic.
  P_WallBounce(missile);
  // Three quarters of half a unit would be 0.375, so the lower limit of 2 takes effect.
  EXPECT_NEAR(InUnits(missile.vx), 2, 0.01);
  EXPECT_NEAR(InUnits(missile.vy), 0, 0.01);
}

TEST(Bouncing, TurnsBackWhenNoWallWasFoundInThisLevel) {
  StartMap(Hall());
  MapObject& first = Spawn(Thing::Arrow, 200, 245, 32);
  first.vx = first.vy = 8_units;
  P_WallBounce(first);  // Off the north wall of the level before.
  // A new level must make the bounce forget the wall it found last, since that line belonged to
  // the old one.
  StartMap(Hall());
  MapObject& missile = Spawn(Thing::Arrow, 500, 128, 32);
  missile.vx = 3_units;
  missile.vy = -2_units;
  P_WallBounce(missile);
  // In the middle of the hall no wall is near, so both parts of the speed are turned round,
  // without the loss of a quarter.
  EXPECT_EQ(missile.vx, -3_units);
  EXPECT_EQ(missile.vy, 2_units);
}

TEST(Sliding, APlayerSlidesAlongAWallItRunsInto) {
  StartMap(Hall());
  // The player's edge is at 230 + 16 = 246, and 12 more would take it to 258, past the wall at
  // 256. It may get no further north than 256 - 16 = 240.
  MapObject& player = SpawnPlayer(100, 230);
  player.vx = 12_units;
  player.vy = 12_units;
  P_SlidingMove(player);
  EXPECT_EQ(player.vy, 0);
  EXPECT_GT(player.x, 100_units);
  EXPECT_LE(player.y, 240_units);
}

TEST(StandingOn, AFallingThingMeetsOnlyASolidOneBelow) {
  for (const bool solid : {true, false}) {
    StartMap(Hall());
    MapObject& below = Spawn(Thing::Ettin, 200, 128);
    below.flags = solid ? kMonster : ActorFlags{Flag::Shootable};
    // One unit above the head of the thing below, which is 56 high, and 10 to its side. Falling by
    // 2 would bring its foot to 55, inside the other.
    MapObject& faller = Spawn(Thing::Centaur, 210, 128, 57);
    faller.vz = -2_units;
    EXPECT_EQ(P_FindThingUnder(faller), solid ? &below : nullptr);
    EXPECT_EQ(faller.z, 57_units);  // Left as it was.
    EXPECT_EQ(faller.vz, -2_units);
  }
}

}  // namespace
}  // namespace tw::sarnu::test
