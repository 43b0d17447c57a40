// Each weapon fired once. The play stream starts 8, 109, 220, 222, 241, 149, 107, 75, ...
#include "morvant/play/p_actions.h"
#include "weapons_world.h"
#include "world/m_random.h"

namespace tw::morvant::test {
namespace {

// A little to the left of the victim, which lies straight ahead to the east.
constexpr Angle kFacing = 0x2000000;
constexpr Angle kBoltSpread = 0x3333333;

class WeaponAttacks : public WeaponTest {
 protected:
  Player& Armed(Weapon weapon, bool tome) {
    Player& player = Hero(weapon);
    player.body->angle = kFacing;
    player.power(Power::WeaponLevel2) = tome ? 1400 : 0;
    player.ammo = {{20, 20, 20, 20, 20, 20}};
    return player;
  }
};

TEST_F(WeaponAttacks, EachShotSpendsDrawsStrikesAndLaunchesByItsRule) {
  using enum Sound;
  const struct Case {
    const char* name;
    WeaponAction* action;
    Weapon weapon;
    bool tome = false;
    bool deathmatch = false;
    int skip = 0;  // Draws taken before the shot.
    std::vector<int32_t> damage{};
    Thing puff = Thing::StaffPuff;
    std::vector<Launch> launched{};
    Ammo ammo = Ammo::None;
    int32_t used = 0;
    int draws = 0;  // In all, with the skipped ones.
    std::vector<Sound> sounds{};
  } cases[] = {
      // clang-format off
      // 5 + (8 & 15); the spread draws 109 and 220.
      {.name = "staff", .action = A_StaffStrike, .weapon = Weapon::Staff, .damage = {13},
       .draws = 3},
      {.name = "powered staff", .action = A_StaffStrikePowered, .weapon = Weapon::Staff,
       .tome = true, .damage = {18 + 8}, .puff = Thing::PoweredStaffPuff, .draws = 3},
      // Shaken by 8 and 109; ((220 & 7) + 1) x 2; spread 222 - 241; the glow 149.
      {.name = "gauntlets", .action = A_GauntletStrike, .weapon = Weapon::Gauntlets,
       .damage = {10}, .puff = Thing::GauntletsPuff, .draws = 6, .sounds = {GauntletsHit}},
      {.name = "powered gauntlets", .action = A_GauntletStrike, .weapon = Weapon::Gauntlets,
       .tome = true, .damage = {10}, .puff = Thing::PoweredGauntletsPuff, .draws = 6,
       .sounds = {GauntletsDrain}},
      // 7 + (8 & 7); the first shot of a volley goes straight.
      {.name = "wand", .action = A_WandShot, .weapon = Weapon::Wand, .damage = {7},
       .puff = Thing::WandPuff, .ammo = Ammo::WandCrystals, .used = 1, .draws = 1,
       .sounds = {WandHit}},
      // Five shots of 1 + (n & 7), 2.8 degrees apart, and a missile to either side. Aimed
      // straight at a small victim far off, only the middle one of the five reaches it.
      {.name = "powered wand", .action = A_WandShotPowered, .weapon = Weapon::Wand, .tome = true,
       .damage = {5}, .puff = Thing::PoweredWandPuff,
       .launched = {{Thing::PoweredWandMissile, -0x4000000u},
                    {Thing::PoweredWandMissile, 0x4000000}},
       .ammo = Ammo::WandCrystals, .used = 1, .draws = 5, .sounds = {WandHit}},
      // ((8 & 7) + 1) x 4; the hit makes a spark, which is heard.
      {.name = "claw", .action = A_ClawShot, .weapon = Weapon::Claw, .damage = {4},
       .puff = Thing::ClawPuff, .ammo = Ammo::ClawOrbs, .used = 1, .draws = 1,
       .sounds = {WandHit, ClawHit, ClawShot}},
      {.name = "powered claw", .action = A_ClawShotPowered, .weapon = Weapon::Claw, .tome = true,
       .launched = {{Thing::BlasterMissile, kFacing}}, .ammo = Ammo::ClawOrbs, .used = 5,
       .sounds = {ClawShot}},
      {.name = "powered claw in deathmatch", .action = A_ClawShotPowered, .weapon = Weapon::Claw,
       .tome = true, .deathmatch = true, .launched = {{Thing::BlasterMissile, kFacing}},
       .ammo = Ammo::ClawOrbs, .used = 1, .sounds = {ClawShot}},
      {.name = "crossbow", .action = A_CrossbowVolley, .weapon = Weapon::Crossbow,
       .launched = {{Thing::Bolt, kFacing},
                    {Thing::SmallBolt, kFacing - kBoltSpread},
                    {Thing::SmallBolt, kFacing + kBoltSpread}},
       .ammo = Ammo::Arrows, .used = 1},
      {.name = "powered crossbow", .action = A_CrossbowVolleyPowered, .weapon = Weapon::Crossbow,
       .tome = true,
       .launched = {{Thing::PoweredBolt, kFacing},
                    {Thing::PoweredBolt, kFacing - kBoltSpread},
                    {Thing::PoweredBolt, kFacing + kBoltSpread},
                    {Thing::SmallBolt, kFacing - 2 * kBoltSpread},
                    {Thing::SmallBolt, kFacing + 2 * kBoltSpread}},
       .ammo = Ammo::Arrows, .used = 1},
      // 8 is not above 128: the missile starts on its first frame.
      {.name = "runestaff", .action = A_RunestaffShot, .weapon = Weapon::Runestaff,
       .launched = {{Thing::RunestaffMissile, kFacing}}, .ammo = Ammo::Runes, .used = 1,
       .draws = 1},
      {.name = "powered runestaff", .action = A_RunestaffShotPowered,
       .weapon = Weapon::Runestaff, .tome = true,
       .launched = {{Thing::PoweredRunestaffMissile, kFacing}}, .ammo = Ammo::Runes, .used = 5,
       .sounds = {RunestaffPowered}},
      {.name = "furnace rod", .action = A_FurnaceShot, .weapon = Weapon::Furnace,
       .launched = {{Thing::FurnaceMissile, kFacing}}, .ammo = Ammo::FlameOrbs, .used = 1},
      // 8 is below 28: a lob, which is no launch.
      {.name = "mace lob", .action = A_MaceShot, .weapon = Weapon::Mace,
       .ammo = Ammo::MaceSpheres, .used = 1, .draws = 1, .sounds = {MaceLob}},
      // 109 is not: shaken by 220 and 222, turned by ((241 & 7) - 4) << 24.
      {.name = "mace", .action = A_MaceShot, .weapon = Weapon::Mace, .skip = 1,
       .launched = {{Thing::MaceBall, kFacing - 0x3000000}}, .ammo = Ammo::MaceSpheres,
       .used = 1, .draws = 5},
      {.name = "powered mace", .action = A_MaceShotPowered, .weapon = Weapon::Mace, .tome = true,
       .launched = {{Thing::DeathBall, kFacing}}, .ammo = Ammo::MaceSpheres, .used = 5,
       .sounds = {MaceLob}},
      // 1 + (8 & 3); the cry is 109 mod 3, the second; the delay draws 220.
      {.name = "beak", .action = A_BeakPeck, .weapon = Weapon::Beak, .damage = {1},
       .puff = Thing::BeakPuff, .draws = 3, .sounds = {ChickenPeck2}},
      {.name = "powered beak", .action = A_BeakPeckPowered, .weapon = Weapon::Beak, .tome = true,
       .damage = {4}, .puff = Thing::BeakPuff, .draws = 3, .sounds = {ChickenPeck2}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SetUp();
    Player& player = Armed(c.weapon, c.tome);
    game.deathmatch = c.deathmatch;
    const bool fan = c.action == A_WandShotPowered;
    MapObject& victim = Target(fan ? 500 : 150, 256);
    if (fan) {
      victim.radius = 9_units;
      player.body->angle = 0;
    }
    Skip(c.skip);
    const auto ammo_before = player.ammo;
    c.action(player, player.overlays[kWeaponOverlay]);

    std::vector<Hit> hits;
    for (const int32_t damage : c.damage) hits.push_back({&victim, damage, c.puff});
    EXPECT_EQ(calls.hits, hits) << c.name;
    EXPECT_EQ(calls.launched, c.launched) << c.name;
    for (int ammo = 0; ammo < kNumAmmoTypes; ++ammo) {
      const int32_t used = ammo == Number(c.ammo) ? c.used : 0;
      EXPECT_EQ(ammo_before.Plain()[ammo] - player.ammo.Plain()[ammo], used) << c.name;
    }
    EXPECT_EQ(random_streams.play_index, c.draws) << c.name;
    std::vector<Sound> sounds;
    for (const PlayedSound& played : calls.sounds) sounds.push_back(played.sound);
    EXPECT_EQ(sounds, c.sounds) << c.name;
    // What is struck is turned to; the gauntlets and the guns do otherwise.
    if (c.weapon == Weapon::Staff || c.weapon == Weapon::Beak) {
      EXPECT_EQ(player.body->angle, 0u) << c.name;
    }
    TearDown();
  }
}

// A patch may give a weapon another kind of ammunition, or none: its shots then spend and wait
// for what the ammunition check counts, not the kind the weapon is sold with.
TEST_F(WeaponAttacks, ShotsSpendTheAmmunitionThatTheTableNames) {
  const struct Case {
    const char* name;
    WeaponAction* action;
    Weapon weapon;
    bool tome;
    Ammo patched;
    int skip;     // 1 keeps the mace from lobbing.
    size_t made;  // Missiles and balls.
    std::array<int32_t, kNumAmmoTypes> left;
  } cases[] = {
      // Crystals, arrows, orbs, runes, flame orbs, spheres; the patched kind alone is full.
      {"wand on arrows", A_WandShot, Weapon::Wand, false, Ammo::Arrows, 0, 0, {0, 19, 0, 0, 0, 0}},
      {"runestaff on orbs",
       A_RunestaffShot,
       Weapon::Runestaff,
       false,
       Ammo::ClawOrbs,
       0,
       1,
       {0, 0, 19, 0, 0, 0}},
      {"powered claw on runes",
       A_ClawShotPowered,
       Weapon::Claw,
       true,
       Ammo::Runes,
       0,
       1,
       {0, 0, 0, 15, 0, 0}},
      {"mace on nothing", A_MaceShot, Weapon::Mace, false, Ammo::None, 1, 1, {0, 0, 0, 0, 0, 0}},
      {"lob on nothing", A_MaceShot, Weapon::Mace, false, Ammo::None, 0, 1, {0, 0, 0, 0, 0, 0}},
      {"flame on spheres",
       A_FurnaceFlameStop,
       Weapon::Furnace,
       true,
       Ammo::MaceSpheres,
       0,
       0,
       {0, 0, 0, 0, 0, 19}},
  };
  const WeaponTable normal = weapon_info;
  const WeaponTable powered = powered_weapon_info;
  for (const Case& c : cases) {
    SetUp();
    Player& player = Armed(c.weapon, c.tome);
    player.ammo = {};
    if (player.ammo.Contains(c.patched)) player.ammo[c.patched] = 20;
    weapon_info[c.weapon].ammo = c.patched;
    powered_weapon_info[c.weapon].ammo = c.patched;
    Skip(c.skip);
    c.action(player, player.overlays[kWeaponOverlay]);
    EXPECT_EQ(player.ammo.Plain(), c.left) << c.name;
    EXPECT_EQ(calls.spawned.size(), c.made) << c.name;
    weapon_info = normal;
    powered_weapon_info = powered;
    TearDown();
  }
}

TEST_F(WeaponAttacks, TheGauntletsLightUpDrainAndPullWhenTheyReachSomething) {
  const struct {
    bool tome, victim;
    int32_t light;
    std::vector<Sound> sounds;
    std::vector<int32_t> awards;
  } cases[] = {
      // The glow is 149: between 64 and 160.
      {false, true, 1, {Sound::GauntletsHit}, {}},
      {true, true, 1, {Sound::GauntletsDrain}, {5}},
      // 149 is above 64, so the light flickers from 0 to 1.
      {false, false, 1, {Sound::GauntletsMiss}, {}},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Armed(Weapon::Gauntlets, c.tome);
    if (c.victim) Target(150, 256);
    PlayerSprite& overlay = player.overlays[kWeaponOverlay];
    A_GauntletStrike(player, overlay);
    EXPECT_EQ(overlay.x, -2_units);
    EXPECT_EQ(overlay.y, kWeaponTop + 1_units);
    EXPECT_EQ(player.extra_light, c.light);
    std::vector<Sound> sounds;
    for (const PlayedSound& played : calls.sounds) sounds.push_back(played.sound);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(calls.health_awards, c.awards);
    // Turned a twentieth of a right angle towards the victim, and pulled on the next tic.
    EXPECT_EQ(player.body->angle, c.victim ? kFacing - 0x3333333 : kFacing);
    EXPECT_EQ(player.body->flags.Has(Flag::JustAttacked), c.victim);
    TearDown();
  }
}

TEST_F(WeaponAttacks, TheRunestaffsMissilesAreMarkedForTheirFlightAndTheirStorm) {
  // A missile that is drawn above 128 flickers out of step with the others.
  Player& player = Armed(Weapon::Runestaff, false);
  Skip(2);
  A_RunestaffShot(player, player.overlays[kWeaponOverlay]);
  EXPECT_EQ(calls.missiles.at(0)->state, State::RunestaffMissileOffbeat);
  player.ammo[Ammo::Runes] = 0;
  A_RunestaffShot(player, player.overlays[kWeaponOverlay]);
  EXPECT_EQ(calls.launched.size(), 1u);

  const struct {
    bool netgame, bursts;
    int32_t colour;
  } cases[] = {{false, false, 2}, {true, false, 1}, {false, true, 2}};
  TearDown();
  for (const auto& c : cases) {
    SetUp();
    // Player 1 in a network game rains in its own colour.
    Player& armed = Armed(Weapon::Runestaff, true);
    Player& shooter = c.netgame ? players[1] : armed;
    if (c.netgame) {
      shooter.body = armed.body;
      shooter.body->player = &shooter;
      shooter.power(Power::WeaponLevel2) = 1400;
      game.netgame = true;
    }
    shooter.ammo[Ammo::Runes] = 10;
    shooter.body->angle = 0;
    answers.missiles_burst = c.bursts;
    const MapObject& victim = Target(300, 256);
    A_RunestaffShotPowered(shooter, shooter.overlays[kWeaponOverlay]);
    ASSERT_EQ(calls.missiles.size(), 1u);
    const MapObject& missile = *calls.missiles[0];
    EXPECT_EQ(missile.special2.value, c.colour);
    EXPECT_EQ(missile.special1.object.get(), &victim);
    EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&missile, Sound::RunestaffPowered}}));
    TearDown();
  }
}

TEST_F(WeaponAttacks, TheClawsPoweredMissileHasABlastersThinker) {
  for (const bool bursts : {false, true}) {
    SetUp();
    Player& player = Armed(Weapon::Claw, true);
    answers.missiles_burst = bursts;
    A_ClawShotPowered(player, player.overlays[kWeaponOverlay]);
    EXPECT_EQ(calls.missiles.at(0)->blaster, !bursts);
    EXPECT_EQ(calls.sounds.back().sound, Sound::ClawShot);
    TearDown();
  }
}

// Only low gravity lowers the lob; the body's feet do not.
TEST_F(WeaponAttacks, AMaceLobRisesFromTheHipWithTheLookAndHalfTheBodysSpeed) {
  const struct {
    ActorFlags2 flags2;
    int32_t look;
    Fixed z, vz;
  } cases[] = {
      {{}, 0, 28_units, 2_units},
      {{Flag2::LowGravity}, 0, 18_units, 2_units},
      {{Flag2::FeetClipped}, 0, 28_units, 2_units},
      {{}, 16, 28_units + (16 << 12), 2_units + (16 << 11)},
      {{}, -32, 28_units - (32 << 12), 2_units - (32 << 11)},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Armed(Weapon::Mace, false);
    MapObject& body = *player.body;
    body.angle = 0;
    body.flags2 = c.flags2;
    body.vx = 2_units;
    body.vy = -4_units;
    player.look_dir = c.look;
    A_MaceLob(player, player.overlays[kWeaponOverlay]);
    ASSERT_EQ(calls.spawned, std::vector{Thing::LobbedBall});
    const MapObject& ball = *calls.made[0];
    EXPECT_EQ(ball.z, c.z);
    EXPECT_EQ(ball.vz, c.vz);
    // 10 units a tic along the table's cosine and sine of east, 65535 and 25.
    EXPECT_EQ(ball.vx, 1_units + 655350);
    EXPECT_EQ(ball.vy, -2_units + 250);
    EXPECT_EQ(ball.target.get(), &body);
    EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&ball, Sound::MaceLob}}));
    EXPECT_EQ(calls.launch_checks, std::vector<const MapObject*>{&ball});
    TearDown();
  }
}

TEST_F(WeaponAttacks, TheMaceBallsAreTimedAndTheDeathBallIsAimedAndCarried) {
  Player& player = Armed(Weapon::Mace, false);
  PlayerSprite& overlay = player.overlays[kWeaponOverlay];
  Skip(1);
  A_MaceShot(player, overlay);
  EXPECT_EQ(calls.missiles.at(0)->special1.value, 16);
  EXPECT_EQ(overlay.x, -2_units);
  EXPECT_EQ(overlay.y, kWeaponTop + 2_units);

  TearDown();
  SetUp();
  Player& powered = Armed(Weapon::Mace, true);
  MapObject& body = *powered.body;
  body.angle = 0;
  body.vx = 3_units;
  powered.look_dir = 10;
  const MapObject& victim = Target(300, 256);
  A_MaceShotPowered(powered, powered.overlays[kWeaponOverlay]);
  const MapObject& ball = *calls.missiles.at(0);
  EXPECT_EQ(ball.vx, 3_units);  // The stand-in launches it with no speed of its own.
  EXPECT_EQ(ball.vz, 2_units + (10 << 11));
  EXPECT_EQ(ball.special1.object.get(), &victim);
  EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&body, Sound::MaceLob}}));
}

TEST_F(WeaponAttacks, TheFurnaceRodKicksBack) {
  Player& player = Armed(Weapon::Furnace, false);
  player.body->angle = 0;
  A_FurnaceShot(player, player.overlays[kWeaponOverlay]);
  // 4 units along the table's cosine and sine of west, -65535 and -25.
  EXPECT_EQ(player.body->vx, -262140);
  EXPECT_EQ(player.body->vy, -100);
}

}  // namespace
}  // namespace tw::morvant::test
