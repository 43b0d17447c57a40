/*
 * Checks one tic of a player at a time: movement, view, buttons, weapon choice, powers and death.
 * Walker starts a new level with one player, a test sets the fields it cares about, and Tick hands
 * over a command and runs P_PlayerTick. What a tic remembers, such as a button held down, carries
 * over to the next Tick on the same player, so tests put an empty command between two presses.
 * Effects outside the player's record are read from calls.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_host.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

using namespace test;

// Each call loads the level anew and empties calls, so the cases of a table do not affect each
// other. The reference is to the global players[0], which the next call resets.
Player& Walker() {
  Start();
  Player& hero = Hero(0, 128, 128);
  hero.body->angle = 0;
  return hero;
}

// Only the player's own part of a tic is run. Nothing moves the body here, so the momentum a
// command gives is still there to be compared.
void Tick(Player& player, TicCommand cmd) {
  player.cmd = cmd;
  P_PlayerTick(player);
}

// On the ground a unit of the command pushes by 2048 along the facing or to its right; in the
// air only a forward move pushes, by 256.
TEST(QuarlePlayerTick, StepsJumpsAndTheAir) {
  // Right is a quarter turn clockwise, hence the push angle of -kAngle90. A jump sets the upward
  // speed to 8 units, but only on the ground and with view_delta at zero. The last row asks for
  // everything in the air: the sideways step and the jump are ignored and only 10 * 256 forward
  // remains.
  const struct {
    const char* what;
    Fixed height;  // Above the floor.
    int8_t forward, side;
    bool jump;
    Fixed view_delta;
    Angle push_angle;
    Fixed push, vz;
  } cases[] = {
      {"forward", 0, 25, 0, false, 0, 0, 25 * 2048, 0},
      {"to the right", 0, 0, 10, false, 0, -kAngle90, 10 * 2048, 0},
      {"a jump", 0, 0, 0, true, 0, 0, 0, 8_units},
      {"no jump while the eyes recover", 0, 0, 0, true, 0x4000, 0, 0, 0},
      {"forward in the air", 20_units, 10, 10, true, 0, 0, 10 * 256, 0},
  };
  for (const auto& c : cases) {
    Player& hero = Walker();
    MapObject& body = *hero.body;
    body.z = c.height;
    hero.view_delta = c.view_delta;
    const uint8_t extra = c.jump ? kExtraJump : 0;
    Tick(hero, {.forward = c.forward, .side = c.side, .extra_buttons = extra});
    // The expected push goes through Polar so that it is rounded as a fixed-point vector and can
    // be compared exactly.
    const Vector2 push = Polar(c.push_angle, c.push);
    EXPECT_EQ(body.vx, push.x) << c.what;
    EXPECT_EQ(body.vy, push.y) << c.what;
    EXPECT_EQ(body.vz, c.vz) << c.what;
    const bool moves = c.forward != 0 || c.side != 0;
    EXPECT_EQ(body.state, moves ? State::PlayerRun : State::PlayerStand) << c.what;
  }
}

TEST(QuarlePlayerTick, TurningWaitingAndTheDaggersLunge) {
  Player& hero = Walker();
  MapObject& body = *hero.body;
  // The turn is a 16-bit angle that fills the upper half of the full one, so 0x4000 is a quarter
  // circle.
  Tick(hero, {.turn = 0x4000});
  EXPECT_EQ(body.angle, kAngle90);

  // While the reaction time runs, a tic only counts it down by one; the turn and the forward move
  // in the same command are both dropped.
  body.reaction_time = 2;
  Tick(hero, {.forward = 50, .turn = 0x4000});
  EXPECT_EQ(body.reaction_time, 1);
  EXPECT_EQ(body.angle, kAngle90);
  EXPECT_EQ(body.vy, 0);

  body.reaction_time = 0;
  body.angle = 0;
  // After a lunge the command is replaced: forward by 100, with no side step and no turn, whatever
  // was asked. The flag is cleared, so this lasts one tic. The comparison is exact because neither
  // earlier tic gave the body any push.
  body.flags.Set(Flag::JustAttacked);
  Tick(hero, {.side = 40, .turn = 0x4000});
  EXPECT_EQ(body.vx, Polar(0, 100 * 2048).x);
  EXPECT_EQ(body.vy, Polar(0, 100 * 2048).y);
  EXPECT_EQ(body.angle, 0u);
  EXPECT_FALSE(body.flags.Has(Flag::JustAttacked));
}

TEST(QuarlePlayerTick, LookingUpDownAndLevel) {
  // Looking moves the pitch by 6 a tic, and a step past the limit is dropped whole, not shortened:
  // 88 stays 88 because 94 is too high, while 84 may go to 90. Centring moves it 8 towards level
  // and goes on by itself in later tics until it is near enough, when the pitch becomes 0. In the
  // last row both act in one tic: 20 + 6 - 8 = 18.
  const struct {
    int32_t pitch;
    bool centring;
    uint8_t extra;
    int32_t pitch_after;
    bool centring_after;
  } cases[] = {
      {88, false, kExtraLookUp, 88, false},  // 94 would be too high.
      {84, false, kExtraLookUp, 90, false},
      {-108, false, kExtraLookDown, -108, false},
      {10, false, kExtraLookDown, 4, false},
      {20, false, kExtraCentreView, 12, true},
      {16, true, 0, 8, true},
      {-15, true, 0, 0, false},  // -7 is level enough.
      {0, false, kExtraCentreView, 0, false},
      {20, true, kExtraLookUp, 18, true},
  };
  for (const auto& c : cases) {
    Player& hero = Walker();
    hero.look_dir = c.pitch;
    hero.centring_view = c.centring;
    Tick(hero, {.extra_buttons = c.extra});
    EXPECT_EQ(hero.look_dir, c.pitch_after) << c.pitch << " " << int{c.extra};
    EXPECT_EQ(hero.centring_view, c.centring_after) << c.pitch << " " << int{c.extra};
  }
}

// A body that stands still: the eyes do not sway.
TEST(QuarlePlayerTick, TheEyes) {
  // The eyes are at z plus the view height, 13 lower when wading (41 - 13 = 28) and at least 4
  // below the ceiling on the ground (40 - 4 = 36), but not under the floor. The height is held
  // between half of 41 units, 0x148000, and 41. The delta is added to the height and then grows by
  // 0x4000: 30 + 1 = 31 with a delta of 0x14000. Squatting with no delta first sets it to 1, which
  // gives 0x4001; reaching 41 ends it at 0.
  const struct {
    const char* what;
    Fixed z, ceiling;
    bool wading;
    Fixed view_height, delta;
    Fixed view_z, height_after, delta_after;
  } cases[] = {
      {"standing", 0, 128_units, false, 41_units, 0, 41_units, 41_units, 0},
      {"wading", 0, 128_units, true, 41_units, 0, 28_units, 41_units, 0},
      {"under a low ceiling", 0, 40_units, false, 41_units, 0, 36_units, 41_units, 0},
      {"under no room at all", 0, 2_units, false, 41_units, 0, 0, 41_units, 0},
      {"in the air, unclipped", 20_units, 50_units, false, 41_units, 0, 61_units, 41_units, 0},
      {"squatting", 0, 128_units, false, 20_units, 0, 0x148000, 0x148000, 0x4001},
      {"straightening", 0, 128_units, false, 30_units, 1_units, 31_units, 31_units, 0x14000},
      {"straight", 0, 128_units, false, 0x288000, 1_units, 41_units, 41_units, 0},
  };
  for (const auto& c : cases) {
    Player& hero = Walker();
    MapObject& body = *hero.body;
    body.z = c.z;
    body.ceiling_z = c.ceiling;
    body.flags.Set(Flag::FeetClipped, c.wading);
    hero.view_height = c.view_height;
    hero.view_delta = c.delta;
    P_ComputeViewHeight(hero);
    EXPECT_EQ(hero.view_z, c.view_z) << c.what;
    EXPECT_EQ(hero.view_height, c.height_after) << c.what;
    EXPECT_EQ(hero.view_delta, c.delta_after) << c.what;
  }
}

// A quarter of the speed squared, at most 16.
TEST(QuarlePlayerTick, TheSwayGrowsWithSpeedUpToSixteen) {
  // A speed of 4 units gives 16 / 4 = 4. Just over 8 units would give slightly more than 64 / 4 =
  // 16 and is cut to 16.
  const struct {
    Fixed vx, bob;
  } cases[] = {{1_units, 1_units / 4}, {4_units, 4_units}, {8_units + 1, 16_units}};
  for (const auto& c : cases) {
    Player& hero = Walker();
    hero.body->vx = c.vx;
    P_ComputeViewHeight(hero);
    EXPECT_EQ(hero.bob, c.bob) << c.vx;
  }
}

TEST(QuarlePlayerTick, OneUseForEachPress) {
  Player& hero = Walker();
  // The button is held for three tics but counts as one press; it takes a tic without it before
  // the next one acts.
  for (int tic = 0; tic < 3; ++tic) Tick(hero, {.buttons = kButtonUse});
  EXPECT_EQ(calls.conversations, 1);
  Tick(hero, {});
  Tick(hero, {.buttons = kButtonUse});
  EXPECT_EQ(calls.conversations, 2);

  // With the special bit set, the buttons are not meant as buttons: the whole field is cleared,
  // the use does nothing, and use_down is reset as if the key had been let go.
  Tick(hero, {.buttons = kButtonSpecial | kButtonUse});
  EXPECT_FALSE(hero.use_down);
  EXPECT_EQ(hero.cmd.buttons, 0);
  EXPECT_EQ(calls.conversations, 2);
}

TEST(QuarlePlayerTick, ItemKeysActOnceForEachPress) {
  Player& hero = Walker();
  hero.health = hero.body->health = 20;
  Carry(hero, Sprite::SURG, Thing::SurgeryKit, 2);
  Carry(hero, Sprite::PTCH, Thing::MedPatch, 3);

  // The health key chooses the item itself and takes the surgery kit, even though the command
  // names the patches. The second tic still holds the key down and so uses nothing more.
  Tick(hero, {.extra_buttons = kExtraUseHealth, .inventory = Number(Sprite::PTCH)});
  Tick(hero, {.extra_buttons = kExtraUseHealth});
  EXPECT_EQ(P_InventoryCount(hero, Thing::SurgeryKit), 1);
  EXPECT_EQ(P_InventoryCount(hero, Thing::MedPatch), 3) << "the field names no health item";
  EXPECT_EQ(hero.health, 100);

  hero.health = 20;
  // An empty command lets go of the keys; without it the next one would pass for the same press.
  Tick(hero, {});
  Tick(hero, {.extra_buttons = kExtraUseItem, .inventory = Number(Sprite::PTCH)});
  Tick(hero, {.extra_buttons = kExtraUseItem, .inventory = Number(Sprite::PTCH)});
  EXPECT_EQ(P_InventoryCount(hero, Thing::MedPatch), 2);
  // The patch heals 10, from 20 to 30, and only once for the two tics.
  EXPECT_EQ(hero.health, 30);

  Tick(hero, {});
  Tick(hero, {.extra_buttons = kExtraDropItem, .inventory = Number(Sprite::PTCH)});
  EXPECT_EQ(P_InventoryCount(hero, Thing::MedPatch), 1);
  // The dropped patch comes into the level through P_CreateMobj, which notes its type. Without the
  // work option the same key leaves clipping alone.
  EXPECT_EQ(calls.spawned, std::vector{Thing::MedPatch});
  EXPECT_FALSE(hero.cheats.Has(Cheat::NoClip));
}

TEST(QuarlePlayerTick, UnderWorkTheDropKeyAlsoTogglesClipping) {
  Player& hero = Walker();
  // Set after Walker, because Start resets the options.
  play_options.work = true;
  Tick(hero, {.extra_buttons = kExtraDropItem});
  EXPECT_TRUE(hero.cheats.Has(Cheat::NoClip));
  EXPECT_TRUE(hero.body->flags.Has(Flag::PassesWalls));
  EXPECT_EQ(hero.message, "No Clipping Mode ON");
  Tick(hero, {});
  Tick(hero, {.extra_buttons = kExtraDropItem});
  EXPECT_FALSE(hero.cheats.Has(Cheat::NoClip));
  EXPECT_FALSE(hero.body->flags.Has(Flag::PassesWalls));
  EXPECT_EQ(hero.message, "No Clipping Mode OFF");
}

TEST(QuarlePlayerTick, WeaponKeys) {
  using enum Weapon;
  // A key with two weapons changes to the other when one of them is ready, provided the other has
  // ammunition, and otherwise passes over an empty one. The torpedo needs 30 cells: with 30 the
  // searer gives way to it, with 29 it does not, and a torpedo with only 29 left goes back to the
  // searer.
  const struct {
    int key;
    Weapon ready;
    int32_t bolts, poison, grenades, phosphorus, cells;
    Weapon pending;
  } cases[] = {
      {2, Dagger, 0, 0, 0, 0, 0, AssaultGun},  // With bullets.
      {2, AssaultGun, 0, 0, 0, 0, 0, NoChange},
      {3, Dagger, 0, 0, 0, 0, 0, NoChange},  // Not owned.
      {0, AssaultGun, 0, 0, 0, 0, 0, Dagger},
      {1, Dagger, 5, 5, 0, 0, 0, Crossbow},
      {1, Crossbow, 5, 5, 0, 0, 0, PoisonCrossbow},
      {1, Crossbow, 5, 0, 0, 0, 0, NoChange},
      {1, PoisonCrossbow, 5, 5, 0, 0, 0, Crossbow},
      {1, Dagger, 0, 5, 0, 0, 0, PoisonCrossbow},  // The empty crossbow is passed over.
      {1, Dagger, 0, 0, 0, 0, 0, NoChange},
      {4, GrenadeLauncher, 0, 0, 5, 5, 0, PhosphorusLauncher},
      {4, Dagger, 0, 0, 0, 5, 0, PhosphorusLauncher},
      {6, Searer, 0, 0, 0, 0, 30, Torpedo},
      {6, Searer, 0, 0, 0, 0, 29, NoChange},
      {6, Torpedo, 0, 0, 0, 0, 29, Searer},
      {6, Dagger, 0, 0, 0, 0, 1, Searer},
  };
  for (const auto& c : cases) {
    Player& hero = Walker();
    // The weapon of key 3 is left out on purpose for the row that expects no change.
    for (const Weapon owned : {Dagger, Crossbow, AssaultGun, GrenadeLauncher, Searer,
                               PoisonCrossbow, PhosphorusLauncher, Torpedo}) {
      hero.weapons_owned[owned] = true;
    }
    hero.ready_weapon = c.ready;
    // Set by hand so that a key that chooses nothing can be told from one that chooses a weapon.
    hero.pending_weapon = NoChange;
    hero.ammo[Ammo::Bullets] = 10;
    hero.ammo[Ammo::ElectricBolts] = c.bolts;
    hero.ammo[Ammo::PoisonBolts] = c.poison;
    hero.ammo[Ammo::Grenades] = c.grenades;
    hero.ammo[Ammo::PhosphorusGrenades] = c.phosphorus;
    hero.ammo[Ammo::Cells] = c.cells;
    Tick(hero, {.buttons = WeaponButtons(c.key)});
    EXPECT_EQ(hero.pending_weapon, c.pending) << c.key << " " << Number(c.ready);
  }
}

// The halves of the targeter take turns in its last 176 tics, and all of it goes at 2.
TEST(QuarlePlayerTick, TheTargeterBlinksAsItRunsOut) {
  // The time is counted down first and the new value decides. From 101 it becomes 100 = 64 + 32 +
  // 4, whose bit 5 hides the right half; from 81 it becomes 80 = 64 + 16, whose bit 4 hides the
  // left; 64 has neither bit, so both show.
  const struct {
    int32_t tics;
    State left, right, centre;
  } cases[] = {
      {200, State::TargeterLeft, State::TargeterRight, State::TargeterCentre},
      {101, State::TargeterLeft, State::Null, State::TargeterCentre},  // 100 has bit 5.
      {81, State::Null, State::TargeterRight, State::TargeterCentre},  // 80 has only bit 4.
      {65, State::TargeterLeft, State::TargeterRight, State::TargeterCentre},
      {3, State::Null, State::Null, State::Null},
  };
  for (const auto& c : cases) {
    Player& hero = Walker();
    P_AwardPower(hero, Power::Targeter);
    // The award puts up the three overlays; only then is the time it set replaced by that of the
    // case.
    hero.powers[Power::Targeter] = c.tics;
    Tick(hero, {});
    EXPECT_EQ(hero.powers[Power::Targeter], c.tics - 1);
    EXPECT_TRUE(hero.overlays[kTargeterLeft].Is(c.left)) << c.tics;
    EXPECT_TRUE(hero.overlays[kTargeterRight].Is(c.right)) << c.tics;
    EXPECT_TRUE(hero.overlays[kTargeterCentre].Is(c.centre)) << c.tics;
  }
}

TEST(QuarlePlayerTick, PowersRunOut) {
  Player& hero = Walker();
  MapObject& body = *hero.body;
  hero.powers[Power::Strength] = 1;
  // Two tics are needed to reach zero. After the first, at 1, the body is still faint and faded;
  // the flags go in the tic that reaches 0.
  hero.powers[Power::Invisibility] = 2;
  hero.powers[Power::Map] = 2;
  hero.damage_count = 3;
  hero.bonus_count = 1;
  body.flags.Set({Flag::Faint, Flag::Faded});
  Tick(hero, {});
  EXPECT_EQ(hero.powers[Power::Strength], 2) << "counts the time since";
  EXPECT_TRUE(body.flags.HasAll({Flag::Faint, Flag::Faded}));
  EXPECT_EQ(hero.damage_count, 2);
  EXPECT_EQ(hero.bonus_count, 0);
  Tick(hero, {});
  EXPECT_FALSE(body.flags.Has({Flag::Faint, Flag::Faded}));
  EXPECT_EQ(hero.powers[Power::Invisibility], 0);
  // The map's time stops at 1 and does not run out.
  EXPECT_EQ(hero.powers[Power::Map], 1) << "the map stays";
  EXPECT_EQ(hero.bonus_count, 0);
  EXPECT_EQ(calls.overlay_tics, 2);
}

TEST(QuarlePlayerTick, TheSuitBreathesAndPoisonHurtsEvery32Tics) {
  // Poison hurts by 5 at times 32 and 64, when what is left after the tic's countdown is above
  // 560: 600 becomes 599 and hurts, 561 becomes 560 and does not. The suit's breath is heard at 64
  // but not at 32, and wearing it does not hold off the poison.
  const struct {
    int32_t time, poison;
    int32_t health;
    bool breath;
  } cases[] = {
      {64, 600, 95, true},
      {32, 600, 95, false},
      {33, 600, 100, false},
      {64, 561, 100, true},  // 560 is not too much.
  };
  for (const auto& c : cases) {
    Player& hero = Walker();
    // Set after Walker has loaded the level, and read by the tic as it stands.
    level.time = c.time;
    hero.poison = c.poison;
    hero.powers[Power::EnvironmentSuit] = 100;
    Tick(hero, {});
    EXPECT_EQ(hero.poison, c.poison - 1);
    EXPECT_EQ(hero.powers[Power::EnvironmentSuit], 99);
    EXPECT_EQ(hero.health, c.health) << c.time << " " << c.poison;
    EXPECT_EQ(calls.sounds == std::vector{Sound::Mask}, c.breath) << c.time;
  }
}

TEST(QuarlePlayerTick, TheFixedColourMap) {
  Player& hero = Walker();
  // The colour map is worked out afresh in each tic: negative extra light gives 32, the burning
  // cheat gives 1, and with neither it returns to 0.
  hero.extra_light = -3;
  Tick(hero, {});
  EXPECT_EQ(hero.fixed_colormap, 32);
  hero.extra_light = 0;
  hero.cheats.Set(kCheatBurning);
  Tick(hero, {});
  EXPECT_EQ(hero.fixed_colormap, 1);
  hero.cheats.Clear(kCheatBurning);
  Tick(hero, {});
  EXPECT_EQ(hero.fixed_colormap, 0);
}

TEST(QuarlePlayerTick, TheSectorUnderfoot) {
  Player& hero = Walker();
  SectorOf(*hero.body).special = 9;  // A secret.
  Tick(hero, {});
  // The secret is wiped from the sector once found, so it cannot be found a second time.
  EXPECT_EQ(SectorOf(*hero.body).special, 0);
  EXPECT_EQ(calls.sounds, std::vector{Sound::Yeah});
}

// The killer is faced even after it has been removed.
TEST(QuarlePlayerTick, TheDeadTurnToTheirKillerAndRiseByUse) {
  Player& hero = Walker();
  MapObject& body = *hero.body;
  hero.player_state = PlayerState::Dead;
  hero.damage_count = 10;
  body.angle = kAngle90;
  MapObject& killer = Spawn(Thing::Acolyte, 200, 128);  // Due east.
  hero.attacker = &killer;
  // Marked and then swept by a run of the thinkers, so the killer is out of the level before the
  // tic. The player's reference must still give its position for the turn to work.
  P_MarkThinkerRemoved(killer);
  P_RunAllThinkers();

  Tick(hero, {.forward = 50, .buttons = WeaponButtons(2)});
  // One step of turning is 59652323, five degrees of the circle. While the body is still turning,
  // the damage flash does not fade, so it stays at 10.
  EXPECT_EQ(body.angle, kAngle90 - 59652323);
  EXPECT_EQ(body.vx, 0);
  EXPECT_EQ(hero.damage_count, 10);
  // The eyes sink by one unit a tic, from 41 to 40, and the pitch rises by 3. The forward move and
  // the weapon key of the command have no effect on the dead.
  EXPECT_EQ(hero.view_height, 40_units);
  EXPECT_EQ(hero.look_dir, 3);
  EXPECT_EQ(calls.overlay_tics, 1);
  EXPECT_EQ(hero.pending_weapon, Weapon::Dagger);

  // One short of a full step away from the killer, so the body snaps to the exact angle and the
  // flash begins to fade. Likewise the eyes are just above 6 units, where they stop instead of
  // sinking a whole unit, and a pitch of 91 is not raised further.
  body.angle = 59652322;
  hero.view_height = 6_units + 1;
  hero.look_dir = 91;
  Tick(hero, {});
  EXPECT_EQ(body.angle, 0u);
  EXPECT_EQ(hero.damage_count, 9);
  EXPECT_EQ(hero.view_height, 6_units);
  EXPECT_EQ(hero.look_dir, 91);
  EXPECT_EQ(hero.player_state, PlayerState::Dead);

  // With no killer to face, the flash fades anyway, from 9 to 8. The use button asks for a new
  // life by setting Reborn; the tic before, without it, left the player dead.
  hero.attacker = nullptr;
  Tick(hero, {.buttons = kButtonUse});
  EXPECT_EQ(hero.damage_count, 8);
  EXPECT_EQ(hero.player_state, PlayerState::Reborn);
}

TEST(QuarlePlayerTick, APlayerWithoutABodyIsPassedOver) {
  Start();
  // Start empties the record and Hero is not called for it, so body is null. The use button is set
  // to show that the tic ends before buttons are looked at.
  Player& absent = players[2];
  absent.cmd.buttons = kButtonUse;
  P_PlayerTick(absent);
  EXPECT_EQ(calls.conversations, 0);
}

}  // namespace
}  // namespace tw::quarle
