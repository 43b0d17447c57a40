/*
 * Feeds a player one command per tic and checks what a tic does to his motion, powers, messages
 * and life. Tic() runs the player code once and moves level.time on, so tests that depend on the
 * clock start at tic 0 and count calls. Table tests build a new world for each row with SetUp()
 * and TearDown(), because powers, the call log and the random index would otherwise leak from row
 * to row. Fields such as morph_tics are often set by hand to reach a state without playing up to
 * it.
 */
#include <algorithm>

#include "player_world.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_motion.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"

namespace tw::sarnu::test {
namespace {

using PlayerTic = PlayerTest;

// Packs a climb from -8 to 7 into the upper four bits of look_fly and leaves the lower four 0. The
// mask comes first so that a negative value is cut to its four bits before the shift: 3 gives 0x30
// and -8 gives 0x80.
constexpr uint8_t Fly(int value) { return static_cast<uint8_t>((value & 15) << 4); }

TEST_F(PlayerTic, ThrustByCommandOnTheGroundInTheAirAndOnIce) {
  const struct {
    const char* what;
    int z;
    bool flying;
    Terrain terrain;
    int8_t forward, side;
    // A step to the right is 90 degrees less than the facing, as angles grow to the left.
    Angle push_angle;  // Relative to the facing.
    Fixed push;
  } cases[] = {
      {"walking", 0, false, Terrain::Solid, 10, 0, 0, 10 * 2048},
      {"side step", 0, false, Terrain::Solid, 0, 10, Angle{0} - kAngle90, 10 * 2048},
      {"in the air", 40, false, Terrain::Solid, 10, 0, 0, 10 * 256},
      {"air side step goes forward", 40, false, Terrain::Solid, 0, 10, 0, 10 * 256},
      {"flying", 40, true, Terrain::Solid, 0, 10, Angle{0} - kAngle90, 10 * 2048},
      {"on ice", 0, false, Terrain::Ice, 10, 0, 0, 10 * 2048 / 2},
      {"flying over ice", 40, true, Terrain::Ice, 10, 0, 0, 10 * 2048},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(0, PlayerClass::Fighter, 256, 256, c.z);
    MapObject& body = *player.body;
    // At 45 degrees both x and y take part, so a push along the wrong axis can't pass unnoticed.
    body.angle = kAngle45;
    answers.terrain = c.terrain;
    if (c.flying) {
      P_GrantPower(player, Power::Flight);
      body.z = Units(c.z);
    }
    Tic(player, {.forward = c.forward, .side = c.side});
    // The push is the command times 2048 on the ground or in flight. In the air without flight it
    // is times 256 and goes along the facing, even for a side step. Ice halves the ground push but
    // does not reach a flyer.
    const Vector2 want = Polar(kAngle45 + c.push_angle, c.push);
    EXPECT_EQ(body.vx, want.x) << c.what;
    EXPECT_EQ(body.vy, want.y) << c.what;
    TearDown();
  }
}

TEST_F(PlayerTic, FlightRunsOutOnlyInNetGames) {
  for (const bool netgame : {false, true}) {
    SetUp();
    game.netgame = netgame;
    Player& player = Hero(0, PlayerClass::Fighter, 256, 256, 40);
    MapObject& body = *player.body;
    P_GrantPower(player, Power::Flight);
    EXPECT_EQ(player.powers[Power::Flight], 2100);
    // One tic is left, so a single Tic() decides it. In a net game the count reaches 0 and both
    // flight flags go with it; otherwise the count stands still at 1.
    player.powers[Power::Flight] = 1;
    Tic(player, {});
    EXPECT_EQ(player.powers[Power::Flight], netgame ? 0 : 1);
    EXPECT_EQ(body.flags2.Has(Flag2::Flies), !netgame);
    EXPECT_EQ(body.flags.Has(Flag::NoGravity), !netgame);
    EXPECT_EQ(player.centering, netgame);  // It ended in the air.
    TearDown();
  }
}

TEST_F(PlayerTic, FlyCommandsClimbLandAndUseTheWings) {
  Player& player = Hero();
  MapObject& body = *player.body;
  Give(player, Artifact::WingsOfGales);
  Tic(player, {.look_fly = Fly(3)});  // Upward without the power uses the wings.
  EXPECT_EQ(player.inventory_slots, 0);
  EXPECT_EQ(player.powers[Power::Flight], 2100);

  // The climb starts at twice the command, 2 * 3 = 6, which becomes vz and is then halved to 3.
  // The empty command after it still climbs at 3 and halves again, in whole numbers, to 1.
  Tic(player, {.look_fly = Fly(3)});
  EXPECT_EQ(body.vz, 6_units);
  EXPECT_EQ(player.fly_height, 3);
  Tic(player, {});
  EXPECT_EQ(body.vz, 3_units);
  EXPECT_EQ(player.fly_height, 1);

  // -8 is the command to land, not a fast dive: it takes flight away at once, though the power has
  // time left.
  Tic(player, {.look_fly = Fly(-8)});
  EXPECT_FALSE(body.flags2.Has(Flag2::Flies));
  EXPECT_FALSE(body.flags.Has(Flag::NoGravity));
}

TEST_F(PlayerTic, ViewHeightOfThePigAndOfWadingFeet) {
  const struct {
    bool pig;
    Fixed floor_clip;
    Fixed want;  // Above the feet.
  } cases[] = {
      {false, 0, 48_units},
      {true, 0, 28_units},  // 20 below its view height.
      {false, 10_units, 38_units},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    // The morph count alone makes the view a pig's. The body stands at height 0, so view_z can be
    // compared directly with a height above the feet.
    player.morph_tics = c.pig ? 1000 : 0;
    player.body->floor_clip = c.floor_clip;
    P_UpdateViewHeight(player);
    EXPECT_EQ(player.view_z, c.want) << c.pig << " " << c.floor_clip;
    TearDown();
  }
}

// The body faces 0, east. A killer far to the side is approached by a fixed 5 degrees a tic, and
// the red and the poison tint hold until he is nearly in view.
TEST_F(PlayerTic, DeadPlayerTurnsSlowlyToTheKillerAndTheRedFadesOnlyWhenFacingHim) {
  const struct {
    int killer_x, killer_y;
    Angle want_angle;
    int32_t want_damage_count;
  } cases[] = {
      {256, 400, Degrees(5), 50},             // Far round: 5 degrees, still red.
      {256, 100, Angle{0} - Degrees(5), 50},  // The other way round.
      {400, 264, 0x800000 / 8 * 0, 49},       // Within 10 degrees: fades.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    MapObject& killer = Spawn(Thing::Ettin, c.killer_x, c.killer_y);
    MapObject& body = *player.body;
    player.player_state = PlayerState::Dead;
    player.attacker = &killer;
    player.damage_count = 50;
    player.poison_count = 5;
    // As the facing is 0, this angle is also the whole turn to be made. In the last row the killer
    // is 144 east and 8 north, about 3 degrees, and the tic turns by an eighth of it.
    const Angle wanted = R_AngleFromPoint(body, killer);
    Tic(player, {});
    // The fading count marks the near row, whose want_angle is not read.
    if (c.want_damage_count == 49) {
      EXPECT_EQ(body.angle, wanted / 8);
      EXPECT_EQ(player.poison_count, 4);
    } else {
      EXPECT_EQ(body.angle, c.want_angle);
      EXPECT_EQ(player.poison_count, 5);
    }
    EXPECT_EQ(player.damage_count, c.want_damage_count);
    TearDown();
  }
}

TEST_F(PlayerTic, DeadPlayerAsksForANewLife) {
  Player& player = Hero(0, PlayerClass::Mage);
  player.player_state = PlayerState::Dead;
  // Without a button the dead player just sinks, so the next tic shows that the use button is what
  // brings the new life.
  Tic(player, {});
  EXPECT_EQ(player.player_state, PlayerState::Dead);
  EXPECT_EQ(player.view_height, 47_units);  // Sinking 1 a tic.
  Tic(player, {.buttons = kButtonUse});
  EXPECT_EQ(player.player_state, PlayerState::Reborn);
  // The old body is marked in both scratch fields as it is given up.
  EXPECT_EQ(player.body->scratch1, 2);
  EXPECT_EQ(player.body->scratch2, 666);
}

TEST_F(PlayerTic, WeaponChangesNameOwnedSlotsOnly) {
  const struct {
    int slot;
    bool owned;
    bool morphed;
    Weapon want;
  } cases[] = {
      {1, true, false, Weapon::Second},   {1, false, false, Weapon::NoChange},
      {0, true, false, Weapon::NoChange},  // Already in hand.
      {1, true, true, Weapon::NoChange},   // A pig has only its snout.
      {5, true, false, Weapon::NoChange},  // No class has slots 4-7: a demo or a peer can send
      {7, true, false, Weapon::NoChange},  // them all the same.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    // Ownership is set for Second in rows about other slots too. For 5 and 7 the point is that a
    // slot beyond the class's weapons must not be used as an index.
    player.weapon_owned[Weapon::Second] = c.owned;
    player.morph_tics = c.morphed ? 1000 : 0;
    Tic(player, {.buttons = WeaponButtons(c.slot)});
    EXPECT_EQ(player.pending_weapon, c.want) << c.slot << " " << c.owned << " " << c.morphed;
    TearDown();
  }
}

TEST_F(PlayerTic, UseActsOnceAHoldAndNotWithTheSpecialBit) {
  Player& player = Hero();
  // A hero starts with the use button taken as held, so the first press would be ignored without
  // this.
  player.use_down = false;
  Tic(player, {.buttons = kButtonUse});
  Tic(player, {.buttons = kButtonUse});
  // The special command counts as having no buttons: its use bit does nothing, but the hold ends.
  // So the first and the last of the four commands act, which makes 2.
  Tic(player, {.buttons = kButtonSpecial | kButtonUse});
  Tic(player, {.buttons = kButtonUse});
  EXPECT_EQ(std::ranges::count(calls.log, "use by 0"), 2);
}

TEST_F(PlayerTic, TheWeaponSeesNoButtonsOfASpecialCommand) {
  // A pause and a save in slot 3 carry the fire and use bits.
  for (const uint8_t special : {0x81, 0x8E}) {
    SetUp();
    Player& player = Hero();
    // The plain fire command proves that the button reaches the weapon code, so that the 0 below
    // means it was held back.
    Tic(player, {.buttons = kButtonFire});
    EXPECT_EQ(calls.weapon_buttons, kButtonFire);
    Tic(player, {.buttons = special});
    EXPECT_EQ(calls.weapon_buttons, 0) << int(special);
    TearDown();
  }
}

TEST_F(PlayerTic, JumpingWaitsAndThePigJumpsLower) {
  for (const bool pig : {false, true}) {
    SetUp();
    Player& player = Hero();
    MapObject& body = *player.body;
    player.morph_tics = pig ? 1001 : 0;
    Tic(player, {.artifact = kCommandJump});
    EXPECT_EQ(body.vz, pig ? 6_units : 9_units);
    EXPECT_EQ(player.jump_tics, 18);
    // Clearing vz makes a second jump visible. The wait of 18 falls to 1 over the next 17 tics.
    // The 18th brings it to 0 and jumps in the same tic, so the countdown comes before the check.
    body.vz = 0;
    for (int i = 0; i < 17; ++i) Tic(player, {.artifact = kCommandJump});
    EXPECT_EQ(body.vz, 0);  // Not yet.
    Tic(player, {.artifact = kCommandJump});
    EXPECT_EQ(body.vz, pig ? 6_units : 9_units);
    TearDown();
  }
}

TEST_F(PlayerTic, SuicideKillsThroughInvulnerability) {
  Player& player = Hero();
  P_GrantPower(player, Power::Invulnerability);
  // Damage applies to shootable things, so the flag is set for the death to happen.
  player.body->flags.Set(Flag::Shootable);
  Tic(player, {.artifact = kCommandSuicide});
  EXPECT_EQ(player.health, 0);
  EXPECT_EQ(player.player_state, PlayerState::Dead);
}

TEST_F(PlayerTic, SuicideTakesEffectUnlessTheSameCommandJumps) {
  const struct {
    const char* what;
    // A wait of 5 is still running after one tic, so the jump is refused and the command falls
    // through to the suicide. With 0 the jump is made and the rest is skipped.
    int32_t jump_tics;
    bool dies;
  } cases[] = {
      {"the jump is made", 0, false},
      {"the jump must wait", 5, true},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    player.body->flags.Set(Flag::Shootable);
    player.jump_tics = c.jump_tics;
    Tic(player, {.artifact = static_cast<uint8_t>(kCommandJump | kCommandSuicide)});
    EXPECT_EQ(player.player_state == PlayerState::Dead, c.dies) << c.what;
    TearDown();
  }
}

TEST_F(PlayerTic, MessagesLoseTheirPriorityAsTheyRunOut) {
  Player& player = Hero();
  P_ShowYellowMessage(player, "DO NOT REPLACE", Priority::High);
  // An ordinary message can't replace one of high priority, and is dropped, not queued.
  P_ShowMessage(player, "ordinary");
  EXPECT_EQ(player.message, "DO NOT REPLACE");
  // When the time runs out the priority must go with it, or the old message would block ordinary
  // ones for good. The next message gets the full 140 tics, and its 100 letters are cut to the
  // limit.
  player.message_tics = 1;
  Tic(player, {});
  EXPECT_FALSE(player.priority_message);
  EXPECT_FALSE(player.yellow_message);
  P_ShowMessage(player, std::string(100, 'x'));
  EXPECT_EQ(player.message.size(), kMaxMessageLength);
  EXPECT_EQ(player.message_tics, 140);
}

TEST_F(PlayerTic, SpeedTrailFollowsAFastPlayer) {
  Player& player = Hero(0, PlayerClass::Cleric);
  MapObject& body = *player.body;
  player.powers[Power::Speed] = 1000;
  body.vx = 20_units;
  Tic(player, {});  // Tic 0 is even.
  ASSERT_TRUE(calls.Has("spawn 277"));
  MapObject* trail = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::SpeedTrail) trail = &thing;
  }
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->target.get(), &body);
  EXPECT_EQ(trail->scratch1, 1);
  // The trail is hidden from the player it follows, as it would otherwise stand in his own view.
  EXPECT_TRUE(trail->flags2.Has(Flag2::NotDrawn));  // The console player's own.
  EXPECT_EQ(trail->sprite, body.sprite);

  calls = {};
  // Each of the next two tics fails one condition: the first is fast enough but odd, the second is
  // even but too slow.
  body.vx = 20_units;
  Tic(player, {});  // Odd tic.
  body.vx = 5_units;
  Tic(player, {});  // Too slow.
  EXPECT_FALSE(calls.Has("spawn 277"));

  trail->target = nullptr;  // As a saved game can leave it.
  // Fading has to work without an owner to look up.
  A_FadeSpeedTrail(*trail);
  EXPECT_TRUE(trail->flags.Has(Flag::PartlyInvisible));
}

TEST_F(PlayerTic, PowersEndAndTheTorchFades) {
  Player& player = Hero(0, PlayerClass::Mage);
  MapObject& body = *player.body;
  P_GrantPower(player, Power::Invulnerability);
  EXPECT_TRUE(body.flags2.Has(Flag2::Reflective));  // The mage's.
  // With one tic left the count reaches 0 in this tic, and the mage's extra flag must go along
  // with the common one.
  player.powers[Power::Invulnerability] = 1;
  player.powers[Power::Light] = 100;  // 100 & 8 is 0: lit.
  Tic(player, {});
  EXPECT_FALSE(body.flags2.Has(Flag2::Invulnerable));
  EXPECT_FALSE(body.flags2.Has(Flag2::Reflective));
  EXPECT_EQ(player.fixed_colormap, 1);
  // The bit worth 8 flips after every 8 counts, so a torch that runs out blinks. A colormap of 1
  // is lit and 0 is dark.
  player.powers[Power::Light] = 9;  // Becomes 8: dark.
  Tic(player, {});
  EXPECT_EQ(player.fixed_colormap, 0);
}

// While the power lasts, the cleric fades, vanishes and comes back in a cycle kept by level.time.
// By tic 96 he is in the state of tic 0 again.
TEST_F(PlayerTic, TheClericsInvulnerabilityMakesHimComeAndGo) {
  using namespace Flag;
  using namespace Flag2;
  Player& player = Hero(0, PlayerClass::Cleric);
  MapObject& body = *player.body;
  P_GrantPower(player, Power::Invulnerability);
  const struct {
    int32_t tic;  // After this one has run.
    bool faded, alt_fade, hidden;
  } steps[] = {
      {0, true, false, false},  {8, false, false, true}, {32, true, true, true},
      {40, true, true, true},   {64, true, true, false}, {72, false, true, false},
      {96, true, false, false},
  };
  // The loop plays until the named tic has run, so the rows must be in rising order. Changes come
  // at multiples of 8, and the hidden state that starts at 8 lasts until 64.
  for (const auto& step : steps) {
    while (level.time <= step.tic) Tic(player, {});
    EXPECT_EQ(body.flags.Has(PartlyInvisible), step.faded) << step.tic;
    EXPECT_EQ(body.flags.Has(AltFade), step.alt_fade) << step.tic;
    EXPECT_EQ(body.flags2.Has(NotDrawn), step.hidden) << step.tic;
    // Hidden and not shootable go together: he can't be hit while he can't be seen.
    EXPECT_EQ(body.flags2.Has(NonShootable), step.hidden) << step.tic;
  }
  // The power may end at any point of the cycle, so the end clears the fades and the hiding as
  // well as the protection.
  player.powers[Power::Invulnerability] = 1;
  Tic(player, {});
  EXPECT_FALSE(body.flags.Has(PartlyInvisible) || body.flags.Has(AltFade));
  EXPECT_FALSE(body.flags2.Has(NotDrawn) || body.flags2.Has(Invulnerable));
}

TEST_F(PlayerTic, PoisonHurtsEverySixteenthTic) {
  Player& player = Hero();
  player.body->flags.Set(Flag::Shootable);
  player.poison_count = 12;
  // Tics 0 to 31 hold two multiples of 16. Each takes 5 off the poison and 1 off the health: 12,
  // 7, 2 and 100, 99, 98.
  for (int i = 0; i < 32; ++i) Tic(player, {});
  EXPECT_EQ(player.poison_count, 2);
  EXPECT_EQ(player.health, 98);
}

TEST_F(PlayerTic, FallingScreamStartsOnceAtItsSpeed) {
  Player& player = Hero(0, PlayerClass::Cleric, 256, 256, 100);
  player.body->vz = -36_units;
  Tic(player, {});
  // The second tic is still within the fall, and must not start the scream over.
  Tic(player, {});
  EXPECT_EQ(
      std::ranges::count(calls.sounds, PlayedSound{player.body, Sound::PlayerClericFallingScream}),
      1);
}

TEST_F(PlayerTic, ThePigSniffsWhenStillAndGruntsNowAndThen) {
  // Draws from the standard table: 8 at index 1; 220 and 222 at 3 and 4; 27 and 205 at 21 and 22.
  const struct {
    uint8_t index;
    Fixed vx;
    bool sniff;
    Sound want;
    // The index moves on before each draw, so its end value shows how many draws were made. That
    // number matters, since an extra draw would shift the random results that follow.
    uint8_t want_index;
  } cases[] = {
      {0, 0, true, Sound::PigActive1, 1},           // 8 < 64.
      {2, 0, false, Sound::None, 4},                // 220, then 222: neither.
      {20, 1_units, false, Sound::PigActive2, 22},  // Moving: 27 < 48, and 205 picks the other.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    player.morph_tics = 1000;
    player.body->vx = c.vx;
    // A still pig draws once for the sniff and stops if it comes. From index 2 it fails, 220
    // against 64, and so does the grunt, 222 against 48. A moving pig skips the sniff draw and
    // goes straight to the grunt.
    random_streams.play_index = c.index;
    P_PigSnort(player);
    EXPECT_EQ(calls.Has("quiet weapon state 1551"), c.sniff) << int{c.index};
    if (c.want == Sound::None) {
      EXPECT_TRUE(calls.sounds.empty());
    } else {
      EXPECT_EQ(calls.sounds, (std::vector{PlayedSound{player.body, c.want}}));
    }
    EXPECT_EQ(random_streams.play_index, c.want_index);
    TearDown();
  }
}

TEST_F(PlayerTic, APlayerWithoutABodyWaits) {
  // The player is taken without Hero(), so he has no body. The tic must return before it touches a
  // timer.
  Player& player = players[0];
  player.message_tics = 5;
  Tic(player, {.forward = 50});
  EXPECT_EQ(player.message_tics, 5);
  EXPECT_EQ(player.world_timer, 0u);
}

TEST_F(PlayerTic, ResetKeepsTheScoresAndTheClock) {
  Player& player = Hero(0, PlayerClass::Cleric);
  player.frags[1] = 3;
  player.kill_count = 7;
  player.world_timer = 900;
  player.mana[Mana::Blue] = 50;
  Give(player, Artifact::Torch);
  // Scores, the clock and the class outlive the reset, while mana and items are cleared.
  G_ResetPlayer(player);
  EXPECT_EQ(player.frags[1], 3);
  EXPECT_EQ(player.kill_count, 7);
  EXPECT_EQ(player.world_timer, 900u);
  EXPECT_EQ(player.mana[Mana::Blue], 0);
  EXPECT_EQ(player.inventory_slots, 0);
  EXPECT_EQ(player.player_class, PlayerClass::Cleric);
  EXPECT_EQ(player.health, 100);
  // The button counts as held, so a player who presses use to be reborn doesn't also use what is
  // in front of him.
  EXPECT_TRUE(player.use_down);
}

}  // namespace
}  // namespace tw::sarnu::test
