/*
 * Feeds hand-made commands to Tic, one call for one game tic, and checks what that does to a
 * player who is alive, dead or about to be reborn. Within a tic the command is obeyed before the
 * powers count down, so an artifact used by command shows one tic less than its full time. Part of
 * the state sits outside the player, in globals such as inventory_cursor, torch_flicker,
 * message_locked and level.time; the tests set these after SetUp and Hero, so that neither can
 * overwrite them. Many counters start at 1 or 2 to bring their end within a tic or two. The last
 * tests call G_PlayerReborn directly.
 */
#include <vector>

#include "engine/video/i_palette.h"
#include "player_world.h"
#include "render/r_border.h"
#include "world/m_random.h"

namespace tw::morvant::test {
namespace {

using PlayerTic = PlayerTest;

// look_fly holds two signed four-bit numbers, the look in the low half and the flight in the high
// half. The range is -8 to 7: Look(-2) is 14 and Look(-8) is 8. -8 is no step but the command to
// recentre.
constexpr uint8_t Look(int value) { return static_cast<uint8_t>(value & 15); }
// The same packing in the high half: Fly(3) is 0x30, and Fly(-8) is 0x80, the command to drop.
constexpr uint8_t Fly(int value) { return static_cast<uint8_t>((value & 15) << 4); }

TEST_F(PlayerTic, LookingUpAndDownStaysWithinBoundsAndRecentres) {
  // A step that would pass a bound is refused whole, not cut to fit, which is why 88 stays 88 and
  // does not become 90. Recentring goes on through later tics without a further command, so some
  // cases send a second one to show the next tic.
  const struct {
    int32_t look_dir;
    std::vector<uint8_t> commands;
    int32_t want;
  } cases[] = {
      {0, {Look(3), Look(3)}, 30},    // 5 a step.
      {-20, {Look(-2)}, -30},         // Down is negative.
      {88, {Look(1)}, 88},            // 93 would be too high...
      {85, {Look(1)}, 90},            // ...90 is not.
      {-108, {Look(-1)}, -108},       // -113 would be too low.
      {20, {Look(-8)}, 12},           // Recentring moves 8 a tic...
      {20, {Look(-8), 0}, 0},         // ...and ends once within 8.
      {40, {Look(-8), Look(2)}, 34},  // Looking on does not stop it: 32, then 42 - 8.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    player.look_dir = c.look_dir;
    for (const uint8_t command : c.commands) Tic(player, {.look_fly = command});
    EXPECT_EQ(player.look_dir, c.want) << c.look_dir << " " << c.commands.size();
    TearDown();
  }
}

TEST_F(PlayerTic, FlyingByCommand) {
  Player& player = Hero();
  MapObject& body = *player.body;
  Tic(player, {.look_fly = Fly(3)});  // No power, no wings: nothing.
  EXPECT_FALSE(body.flags2.Has(Flag2::Flies));

  Give(player, Artifact::WingsOfGales);
  Tic(player, {.look_fly = Fly(3)});  // Upward without the power uses the wings.
  EXPECT_EQ(player.slot_count, 0);
  // The wings give 2100 and the same tic already takes one off. The three tics that follow bring
  // it to the 2096 checked at the end.
  EXPECT_EQ(player.power(Power::Flight), 2099);

  // The height starts at twice the command, serves as the upward speed in units and is then halved
  // in whole numbers: 6 gives a speed of 6 and leaves 3, and the idle tic after it gives 3 and
  // leaves 1.
  Tic(player, {.look_fly = Fly(3)});
  EXPECT_TRUE(body.flags2.Has(Flag2::Flies));
  EXPECT_TRUE(body.flags.Has(Flag::NoGravity));
  EXPECT_EQ(body.vz, 6_units);
  EXPECT_EQ(player.fly_height, 3);
  Tic(player, {});
  EXPECT_EQ(body.vz, 3_units);
  EXPECT_EQ(player.fly_height, 1);

  Tic(player, {.look_fly = Fly(-8)});  // Dropping keeps the power.
  EXPECT_FALSE(body.flags2.Has(Flag2::Flies));
  EXPECT_FALSE(body.flags.Has(Flag::NoGravity));
  EXPECT_EQ(player.power(Power::Flight), 2096);
}

// Thrust along the facing: forward x 2048 (2500 for a chicken) times the fine cosine of 0, 65535.
TEST_F(PlayerTic, ThrustByCommand) {
  // The product is cut down to a whole number, so each value is one below the round one: 20480 x
  // 65535 / 65536 is 20479.7 and becomes 20479. At y 576 the floor is ice.
  const struct {
    int x, y, z;
    bool morphed, flying;
    Fixed want_vx;
  } cases[] = {
      {256, 256, 0, false, false, 20479},  // 10 x 2048.
      {256, 256, 0, true, false, 24999},   // 10 x 2500.
      {256, 576, 0, false, false, 5119},   // On ice, a quarter.
      {256, 256, 20, false, false, 0},     // In the air, none...
      {256, 256, 20, false, true, 20479},  // ...unless flying,
      {256, 576, 20, false, true, 20479},  // when ice does not matter.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(c.x, c.y, c.z);
    if (c.morphed) {
      ASSERT_TRUE(P_MorphPlayer(player));
    }
    if (c.flying) {
      ASSERT_TRUE(P_ApplyArtifact(player, Artifact::WingsOfGales));
    }
    MapObject& body = *player.body;
    // Facing east puts the whole thrust into vx.
    body.angle = 0;
    // Starts from standing, so that the change to running shows.
    body.state = c.morphed ? State::ChickenPlayerStand : State::PlayerStand;
    calls = {};

    Tic(player, {.forward = 10});

    EXPECT_EQ(body.vx, c.want_vx) << c.y << " " << c.z << " " << c.morphed << " " << c.flying;
    // Running starts from the command, not from the thrust: the case in the air with no speed
    // gained expects it too.
    EXPECT_EQ(body.state, c.morphed ? State::ChickenPlayerRun : State::PlayerRun);
    TearDown();
  }
}

TEST_F(PlayerTic, TheEyesHeight) {
  // The view is z plus view_height, less 10 for clipped feet on the floor and 20 for a chicken.
  // The den is 40 units high and the eyes stay 4 below its ceiling, hence 36. In the last case 28
  // - 20 - 10 is -2, which is raised to 4 above the floor.
  const struct {
    int x, z;
    bool morphed, feet_clipped, no_momentum;
    Fixed view_height, want;
  } cases[] = {
      {256, 0, false, false, false, 41_units, 41_units},
      {256, 0, false, true, false, 41_units, 31_units},   // Standing in a liquid.
      {256, 8, false, true, false, 41_units, 49_units},   // Above it.
      {256, 0, true, false, false, 41_units, 21_units},   // A chicken.
      {576, 0, false, false, false, 41_units, 36_units},  // Under the den's low ceiling...
      {576, 0, false, false, true, 41_units, 41_units},   // ...unless momentum is off.
      {256, 0, true, true, false, 28_units, 4_units},     // Never below the floor.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(c.x, 64, c.z);
    if (c.morphed) {
      ASSERT_TRUE(P_MorphPlayer(player));
    }
    MapObject& body = *player.body;
    body.flags2.Set(Flag2::FeetClipped, c.feet_clipped);
    if (c.no_momentum) player.cheats.Set(Cheat::NoMomentum);
    player.view_height = c.view_height;

    Tic(player, {});

    EXPECT_EQ(player.view_z, c.want) << c.x << " " << c.z << " " << c.morphed;
    TearDown();
  }
}

TEST_F(PlayerTic, AFlierOffTheGroundBobsHalfAUnit) {
  Player& player = Hero(256, 256, 30);
  ASSERT_TRUE(P_ApplyArtifact(player, Artifact::WingsOfGales));
  Tic(player, {});
  // The body has no speed, so none of this bob comes from movement.
  EXPECT_EQ(player.bob, kFracUnit / 2);
}

TEST_F(PlayerTic, TheViewFromACorpseSinksAndLevels) {
  Player& player = Hero();
  player.player_state = PlayerState::Dead;
  player.look_dir = 20;
  player.damage_count = 5;
  // Each tic lowers the eyes by 1 from 41, takes 6 off the look and 1 off the damage count. The
  // weapon sprites still tick while the player is dead.
  for (int tic = 0; tic < 3; ++tic) Tic(player, {});
  EXPECT_EQ(player.view_height, 38_units);
  EXPECT_EQ(player.view_z, 38_units);
  EXPECT_EQ(player.look_dir, 0);  // 14, 8, then 2 is within 6.
  EXPECT_EQ(player.damage_count, 2);
  EXPECT_EQ(calls.sprite_ticks, 3);

  // 38 less 40 would end below the floor; the sinking stops at 6.
  for (int tic = 0; tic < 40; ++tic) Tic(player, {});
  EXPECT_EQ(player.view_height, 6_units);
}

// A flying skull looks up as it settles: by (60 - look) >> 3 a tic, at most 6 and, on odd tics,
// at least 1.
TEST_F(PlayerTic, TheViewFromAFlyingSkullTurnsSkyward) {
  // In the first case (60 - 0) >> 3 is 7, over the limit of 6. At 58 the shift gives 0, so without
  // the extra 1 on odd tics the view would never reach 60.
  const struct {
    int z;
    int32_t look_dir, time;
    int32_t want;
  } cases[] = {
      {0, 0, 0, 6},    // 7, cut to 6.
      {0, 20, 0, 25},  // 40 >> 3.
      {0, 58, 0, 58},  // 0 on even tics...
      {0, 58, 1, 59},  // ...1 on odd ones...
      {0, 60, 1, 60},  // ...until it reaches 60.
      {10, 0, 0, 0},   // Not while in the air.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    // The skull takes over as the player's body; the one Hero made stays in the world but no
    // longer counts.
    MapObject& skull = Spawn(Thing::Skull, 256, 256, c.z);
    skull.player = &player;
    player.body = &skull;
    player.player_state = PlayerState::Dead;
    player.look_dir = c.look_dir;
    // The eyes go straight to 6 units without sinking, and any movement left over has to be
    // cleared. Both hold in the air as well.
    player.view_delta = 1_units;
    level.time = c.time;

    Tic(player, {});

    EXPECT_EQ(player.look_dir, c.want) << c.z << " " << c.look_dir << " " << c.time;
    EXPECT_EQ(player.view_height, 6_units);
    EXPECT_EQ(player.view_delta, 0);
    TearDown();
  }
}

TEST_F(PlayerTic, PressingUseWhenDeadAsksForANewLife) {
  for (const bool console : {true, false}) {
    SetUp();
    Player& player = Hero();
    game.console_player = console ? 0 : 1;
    player.player_state = PlayerState::Dead;
    inventory_cursor.bar_slot = inventory_cursor.cursor = 3;
    torch_flicker = {.target = 4, .step = 1};
    // Taking the change also clears it, so this discards what the set-up left and the later call
    // reports the tic alone.
    I_TakePaletteChange();

    Tic(player, {.buttons = kButtonUse});

    EXPECT_EQ(player.player_state, PlayerState::Reborn);
    // The tic only asks for the new life: the player still has the old body, which is marked here.
    // Dropping it is left to G_PlayerReborn.
    EXPECT_EQ(player.body->special2.value, 666);
    // Palette, cursor and torch flicker belong to the screen of this machine, so another player's
    // new life must not touch them.
    EXPECT_EQ(I_TakePaletteChange(), console);
    EXPECT_EQ(inventory_cursor.bar_slot, console ? 0 : 3);
    EXPECT_EQ(inventory_cursor.cursor, console ? 0 : 3);
    EXPECT_EQ(torch_flicker.target, console ? 0 : 4);
    EXPECT_EQ(torch_flicker.step, console ? 0 : 1);
    TearDown();
  }
}

TEST_F(PlayerTic, PowersRunOut) {
  Player& player = Hero(256, 256, 30);
  MapObject& body = *player.body;
  ASSERT_TRUE(P_ApplyArtifact(player, Artifact::WingsOfGales));
  ASSERT_TRUE(P_ApplyArtifact(player, Artifact::VeilingLamp));
  // 1 runs out in this tic and 2 leaves 1, which shows both sides of the end. The flags that
  // flight and invisibility set on the body must go with them.
  player.power(Power::Flight) = player.power(Power::Invisibility) = 1;
  player.power(Power::Invulnerability) = player.power(Power::Torch) = 2;
  player.damage_count = player.bonus_count = 1;

  Tic(player, {});

  EXPECT_EQ(player.power(Power::Invulnerability), 1);
  EXPECT_EQ(player.power(Power::Torch), 1);
  EXPECT_EQ(player.power(Power::Invisibility), 0);
  EXPECT_FALSE(body.flags.Has(Flag::PartlyInvisible));
  EXPECT_EQ(player.power(Power::Flight), 0);
  EXPECT_FALSE(body.flags2.Has(Flag2::Flies));
  EXPECT_FALSE(body.flags.Has(Flag::NoGravity));
  EXPECT_TRUE(player.recentring);  // It was still in the air.
  EXPECT_EQ(player.damage_count, 0);
  EXPECT_EQ(player.bonus_count, 0);
}

TEST_F(PlayerTic, FlightEndingOnTheFloorLeavesTheView) {
  Player& player = Hero();
  ASSERT_TRUE(P_ApplyArtifact(player, Artifact::WingsOfGales));
  // The same ending as above but with the feet on the floor: the look of 30 stays, where
  // recentring would start to take 8 a tic off it.
  player.power(Power::Flight) = 1;
  player.look_dir = 30;
  Tic(player, {});
  EXPECT_FALSE(player.recentring);
  EXPECT_EQ(player.look_dir, 30);
}

TEST_F(PlayerTic, TheTomeRunningOutPutsAwayThePoweredWeapons) {
  // Only a furnace caught in a powered state is shut off at once: it goes to its ready state, pays
  // one orb and loses its refire count. Ready and raise need nothing. Staff and gauntlets name
  // themselves as pending, a change to the weapon already in hand that takes them out of their
  // powered form.
  const struct {
    Weapon ready;
    State overlay;
    std::vector<State> want_overlay;
    Weapon want_pending;
    int32_t want_flame_orbs;
  } cases[] = {
      {Weapon::Furnace, State::PoweredFurnaceHold, {State::FurnaceReady}, Weapon::NoChange, 9},
      {Weapon::Furnace, State::FurnaceReady, {}, Weapon::NoChange, 10},
      {Weapon::Furnace, State::FurnaceRaise, {}, Weapon::NoChange, 10},
      {Weapon::Staff, State::PoweredStaffReady, {}, Weapon::Staff, 10},
      {Weapon::Gauntlets, State::PoweredGauntletsReady, {}, Weapon::Gauntlets, 10},
      {Weapon::Crossbow, State::CrossbowReady, {}, Weapon::NoChange, 10},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    player.ready_weapon = c.ready;
    player.overlays[kWeaponOverlay].state = Number(c.overlay);
    player.ammo[Ammo::FlameOrbs] = 10;
    player.refire = 3;
    player.power(Power::WeaponLevel2) = 1;

    Tic(player, {});

    EXPECT_EQ(calls.overlay_states, c.want_overlay) << Number(c.ready) << Number(c.overlay);
    EXPECT_EQ(player.pending_weapon, c.want_pending) << Number(c.ready);
    EXPECT_EQ(player.ammo[Ammo::FlameOrbs], c.want_flame_orbs);
    // An orb count of 9 marks the one case in which the furnace was shut off; elsewhere refire
    // keeps its 3.
    EXPECT_EQ(player.refire, c.want_flame_orbs == 9 ? 0 : 3);
    TearDown();
  }
}

// The counts are those after this tic's countdown.
TEST_F(PlayerTic, TheFixedColormapOfInvulnerabilityAndTheTorch) {
  // The blink tests the bit worth 8: 128 is 0x80 and has it clear, 120 is 0x78 and has it set. For
  // the torch 100 is 0x64, clear and lit, and 104 is 0x68, set and dark.
  const struct {
    int32_t invulnerability, torch;
    int32_t want;
  } cases[] = {
      {200, 0, 32},    // The inverse map...
      {128, 0, 0},     // ...blinks in the last 128 tics, off while bit 8 is clear...
      {120, 0, 32},    // ...and on while it is set,
      {120, 100, 32},  // whatever the torch does.
      {0, 100, 1},     // The torch's map blinks the other way round.
      {0, 104, 0},    {0, 0, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    // One more than wanted, because the tic counts down before it picks the map. 0 stays 0, so
    // that the power is absent and not just ending.
    player.power(Power::Invulnerability) = c.invulnerability ? c.invulnerability + 1 : 0;
    player.power(Power::Torch) = c.torch ? c.torch + 1 : 0;
    // A leftover that matches no expected value, so a case in which the tic failed to set the map
    // would show.
    player.fixed_colormap = 5;
    Tic(player, {});
    EXPECT_EQ(player.fixed_colormap, c.want) << c.invulnerability << " " << c.torch;
    TearDown();
  }
}

// With a torch far from running out, the console player's light wanders toward a target drawn
// from the other stream, whose first draw is 8: target (8 & 7) + 1 = 1.
TEST_F(PlayerTic, TheConsolePlayersTorchFlickers) {
  Player& player = Hero();
  player.power(Power::Torch) = 1000;
  player.fixed_colormap = 3;
  // The first tic chooses and does not move: target 1 lies below the present 3, hence the step of
  // -1 and a map still at 3.
  Tic(player, {});  // Draws the target, with a step of -1.
  EXPECT_EQ(torch_flicker.target, 1);
  EXPECT_EQ(torch_flicker.step, -1);
  EXPECT_EQ(player.fixed_colormap, 3);
  Tic(player, {});
  Tic(player, {});
  // One step a tic: 3, 2, 1.
  EXPECT_EQ(player.fixed_colormap, 1);
  Tic(player, {});  // There: the target is cleared.
  EXPECT_EQ(torch_flicker.target, 0);
  EXPECT_EQ(random_streams.other_index, 1);
  // The play stream has to stay untouched, since the flicker runs for the console player alone and
  // a draw from it would put machines in a shared game out of step.
  EXPECT_EQ(random_streams.play_index, 0);

  // The target has just been cleared, so a tic that was not still would draw a new one and move
  // other_index to 2.
  level.time = 16;  // Still on such tics.
  Tic(player, {});
  EXPECT_EQ(random_streams.other_index, 1);

  game.console_player = 1;  // Others see no flicker.
  // Back to a time at which the light does move, so that the unchanged index is owed to
  // console_player and not to the clock.
  level.time = 0;
  Tic(player, {});
  EXPECT_EQ(player.fixed_colormap, 1);
  EXPECT_EQ(random_streams.other_index, 1);
}

TEST_F(PlayerTic, APriorityMessageReleasesItsLockWhenItsTimeRunsOut) {
  Player& player = Hero();
  // The count goes on down past 0, and the lock is released on the one tic that lands on 0. The
  // release also asks for the top border to be drawn again, where the message stood.
  player.message_tics = 2;
  message_locked = true;
  Tic(player, {});
  EXPECT_TRUE(message_locked);
  EXPECT_FALSE(border_requests.top);
  Tic(player, {});
  EXPECT_FALSE(message_locked);
  EXPECT_TRUE(border_requests.top);

  border_requests.top = false;
  message_locked = true;
  Tic(player, {});  // Only at exactly 0.
  EXPECT_EQ(player.message_tics, -1);
  EXPECT_TRUE(message_locked);
  EXPECT_FALSE(border_requests.top);
}

TEST_F(PlayerTic, ChoosingAWeapon) {
  using enum Weapon;
  // Slot 0 is shared by staff and gauntlets: it gives the gauntlets if they are owned and not in
  // hand, else the staff. The runestaff in slot 4 is refused in shareware even though the player
  // owns it.
  const struct {
    GameMode mode;
    Weapon ready;
    bool gauntlets;
    int slot;
    Weapon want;
  } cases[] = {
      {GameMode::Registered, Wand, true, 0, Gauntlets},
      {GameMode::Registered, Gauntlets, true, 0, Staff},
      {GameMode::Registered, Wand, false, 0, Staff},
      {GameMode::Registered, Crossbow, false, 2, NoChange},  // Already in hand.
      {GameMode::Registered, Wand, false, 5, NoChange},      // Not owned.
      {GameMode::Registered, Wand, false, 4, Runestaff},
      {GameMode::Shareware, Wand, false, 4, NoChange},
      {GameMode::Shareware, Wand, false, 3, Claw},
  };
  for (const auto& c : cases) {
    SetUp();
    game.mode = c.mode;
    Player& player = Hero();
    player.ready_weapon = c.ready;
    // Nothing from slot 5 is given, which makes that case the unowned one.
    for (const Weapon weapon : {Crossbow, Claw, Runestaff}) player.weapons_owned[weapon] = true;
    player.weapons_owned[Gauntlets] = c.gauntlets;

    Tic(player, {.buttons = WeaponButtons(c.slot)});

    EXPECT_EQ(player.pending_weapon, c.want) << Number(c.ready) << " " << c.slot;
    TearDown();
  }
}

TEST_F(PlayerTic, ASpecialCommandIsNoPress) {
  Player& player = Hero();
  player.use_down = true;
  // With a special command the button bits do not mean presses, so all of them are cleared before
  // any is read. The weapon bits therefore choose nothing, and use_down drops as if the key had
  // been let go.
  Tic(player, {.buttons = kPauseButtons | WeaponButtons(2)});
  EXPECT_EQ(player.cmd.buttons, 0);
  EXPECT_FALSE(player.use_down);
  EXPECT_EQ(player.pending_weapon, Weapon::NoChange);
}

TEST_F(PlayerTic, TheArtifactCommandUsesOne) {
  Player& player = Hero();
  Give(player, Artifact::Torch);
  Tic(player, {.artifact = Number(Artifact::Torch)});
  EXPECT_EQ(player.slot_count, 0);
  // 4200 from the torch, less the tic in which it was used.
  EXPECT_EQ(player.power(Power::Torch), 4199);
}

TEST_F(PlayerTic, ANewLifeKeepsOnlyTheScores) {
  // Map 9 sets did_secret by itself; map 1 leaves it as it was, here false.
  for (const int map : {1, 9}) {
    SetUp();
    game.map = map;
    Player& player = Hero();
    player.frags = {1, 2, 3, 4};
    player.kill_count = 5;
    player.item_count = 6;
    player.secret_count = 7;
    player.health = 0;
    player.morph_tics = 99;
    player.ammo[Ammo::Arrows] = 40;
    player.weapons_owned[Weapon::Crossbow] = true;
    Give(player, Artifact::Torch);
    inventory_cursor = {.bar_slot = 1, .cursor = 1, .bar_open = true};
    message_locked = true;  // Its timer starts again from 0, so nothing else would release it.

    G_PlayerReborn(player);

    EXPECT_EQ(player.frags, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(player.kill_count, 5);
    EXPECT_EQ(player.item_count, 6);
    EXPECT_EQ(player.secret_count, 7);
    EXPECT_EQ(player.did_secret, map == 9);
    EXPECT_EQ(player.body, nullptr);
    EXPECT_EQ(player.health, 100);
    EXPECT_EQ(player.morph_tics, 0);
    EXPECT_EQ(player.slot_count, 0);
    EXPECT_EQ(player.ready_weapon, Weapon::Wand);
    // Pending is the wand as well as ready, so the new life begins with the wand being brought up.
    EXPECT_EQ(player.pending_weapon, Weapon::Wand);
    EXPECT_TRUE(player.weapons_owned[Weapon::Staff]);
    EXPECT_FALSE(player.weapons_owned[Weapon::Crossbow]);
    EXPECT_EQ(player.ammo[Ammo::WandCrystals], 50);
    EXPECT_EQ(player.ammo[Ammo::Arrows], 0);
    EXPECT_EQ(player.max_ammo[Ammo::FlameOrbs], 20);
    // Both count as already held, so the press that asked for the new life, if the key is still
    // down, is not taken for a new one.
    EXPECT_TRUE(player.use_down);
    EXPECT_TRUE(player.attack_down);
    EXPECT_EQ(inventory_cursor.bar_slot, 0);
    EXPECT_FALSE(inventory_cursor.bar_open);
    EXPECT_EQ(calls.status_bar_redraws, 1);
    EXPECT_FALSE(message_locked);
    TearDown();
  }
}

TEST_F(PlayerTic, AKeptDidSecretMarkSurvives) {
  game.map = 3;
  Player& player = Hero();
  // Map 3 would not set the mark itself, so it can only have been carried across the reset.
  player.did_secret = true;
  G_PlayerReborn(player);
  EXPECT_TRUE(player.did_secret);
}

}  // namespace
}  // namespace tw::morvant::test
