/*
 * Compares the tables of states, types, sounds and weapons with values written out again here,
 * then walks the chains of states to check properties that no single row shows. Row numbers tie
 * the tests together: the rows that the weapons test names are the ones that the overlay test
 * describes, and Roots gathers the entry points from which the reachability test starts. The
 * tables are globals shared by the tests, and the one test that changes a row puts it back before
 * it ends.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <set>

#include "morvant/data/actions.h"
#include "morvant/data/sounds.h"
#include "morvant/data/sprites.h"
#include "morvant/data/states.h"
#include "morvant/data/things.h"
#include "morvant/data/weapons.h"
#include "support/state_checks.h"

namespace tw::morvant {
namespace {

using namespace test;
using Numbers = std::vector<int>;

// Refers to the live states table, so a row changed through states shows up here at once; the test
// that bends two rows into a ring depends on that. The const only stops writes through this name.
const auto& kRows = states.Plain();

// Both ends are included: Range(992, 995) gives 992, 993, 994 and 995. The size must not come out
// negative, so last may be no less than first - 1, which gives an empty list.
Numbers Range(int first, int last) {
  Numbers numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// Adds up the rows by number without following their next links, so the sum is a playing time only
// where the rows run on in order.
int TicsOver(int first, int last) {
  int tics = 0;
  for (const int number : Range(first, last)) tics += kRows[number].tics;
  return tics;
}

// The weapon overlay rows as the rules give them; "!" marks a bright frame.
struct WeaponRow {
  int number;
  Sprite sprite;
  // One letter counted from 'A', with an optional "!" behind it: "D!" is frame 3 with the bright
  // bit, "D" the same frame without it.
  std::string_view frame;
  // 0 marks a row that takes no time, such as 306, which passes straight on to 298.
  int tics;
  Action action;
  // A row that names itself, as 237 does, repeats until something outside the chain moves the
  // overlay on; 0 ends the path, as after row 236.
  int next;
};

// A blow of the normal staff can be followed through the list: 245 for 6 tics, 246 for 8 with the
// strike, 247 for 8 with RepeatFire, then back to the ready row 237. Numbers that are not listed,
// such as 251, are not looked at here.
TEST(MorvantTables, WeaponOverlayRowsAreTheGivenOnes) {
  using enum Action;
  // clang-format off
  constexpr WeaponRow kGiven[] = {
    {236, Sprite::STFF, "A", 0, FlashLightOff, 0},
    {237, Sprite::STFF, "A", 1, WeaponIdle, 237},
    {238, Sprite::STFF, "A", 1, LowerWeapon, 238},
    {239, Sprite::STFF, "A", 1, RaiseWeapon, 239},
    {240, Sprite::STFF, "D", 4, WeaponIdle, 241},
    {241, Sprite::STFF, "E", 4, WeaponIdle, 242},
    {242, Sprite::STFF, "F", 4, WeaponIdle, 240},
    {243, Sprite::STFF, "D", 1, LowerWeapon, 243},
    {244, Sprite::STFF, "D", 1, RaiseWeapon, 244},
    {245, Sprite::STFF, "B", 6, None, 246},
    {246, Sprite::STFF, "C", 8, StaffStrike, 247},
    {247, Sprite::STFF, "B", 8, RepeatFire, 237},
    {248, Sprite::STFF, "G", 6, None, 249},
    {249, Sprite::STFF, "H", 8, StaffStrikePowered, 250},
    {250, Sprite::STFF, "G", 8, RepeatFire, 240},
    {261, Sprite::BEAK, "A", 1, BeakIdle, 261},
    {262, Sprite::BEAK, "A", 1, LowerWeapon, 262},
    {263, Sprite::BEAK, "A", 1, BeakRaise, 263},
    {264, Sprite::BEAK, "A", 18, BeakPeck, 261},
    {265, Sprite::BEAK, "A", 12, BeakPeckPowered, 261},
    {267, Sprite::GAUN, "A", 1, WeaponIdle, 267},
    {268, Sprite::GAUN, "A", 1, LowerWeapon, 268},
    {269, Sprite::GAUN, "A", 1, RaiseWeapon, 269},
    {270, Sprite::GAUN, "G", 4, WeaponIdle, 271},
    {271, Sprite::GAUN, "H", 4, WeaponIdle, 272},
    {272, Sprite::GAUN, "I", 4, WeaponIdle, 270},
    {273, Sprite::GAUN, "G", 1, LowerWeapon, 273},
    {274, Sprite::GAUN, "G", 1, RaiseWeapon, 274},
    {275, Sprite::GAUN, "B", 4, None, 276},
    {276, Sprite::GAUN, "C", 4, None, 277},
    {277, Sprite::GAUN, "D!", 4, GauntletStrike, 278},
    {278, Sprite::GAUN, "E!", 4, GauntletStrike, 279},
    {279, Sprite::GAUN, "F!", 4, GauntletStrike, 280},
    {280, Sprite::GAUN, "C", 4, RepeatFire, 281},
    {281, Sprite::GAUN, "B", 4, FlashLightOff, 267},
    {282, Sprite::GAUN, "J", 4, None, 283},
    {283, Sprite::GAUN, "K", 4, None, 284},
    {284, Sprite::GAUN, "L!", 4, GauntletStrike, 285},
    {285, Sprite::GAUN, "M!", 4, GauntletStrike, 286},
    {286, Sprite::GAUN, "N!", 4, GauntletStrike, 287},
    {287, Sprite::GAUN, "K", 4, RepeatFire, 288},
    {288, Sprite::GAUN, "J", 4, FlashLightOff, 270},
    {298, Sprite::BLSR, "A", 1, WeaponIdle, 298},
    {299, Sprite::BLSR, "A", 1, LowerWeapon, 299},
    {300, Sprite::BLSR, "A", 1, RaiseWeapon, 300},
    {301, Sprite::BLSR, "B", 3, None, 302},
    {302, Sprite::BLSR, "C", 3, None, 303},
    {303, Sprite::BLSR, "D", 2, ClawShot, 304},
    {304, Sprite::BLSR, "C", 2, None, 305},
    {305, Sprite::BLSR, "B", 2, None, 306},
    {306, Sprite::BLSR, "A", 0, RepeatFire, 298},
    {307, Sprite::BLSR, "B", 0, None, 308},
    {308, Sprite::BLSR, "C", 0, None, 309},
    {309, Sprite::BLSR, "D", 3, ClawShotPowered, 310},
    {310, Sprite::BLSR, "C", 4, None, 311},
    {311, Sprite::BLSR, "B", 4, None, 312},
    {312, Sprite::BLSR, "A", 0, RepeatFire, 298},
    {346, Sprite::MACE, "A", 1, WeaponIdle, 346},
    {347, Sprite::MACE, "A", 1, LowerWeapon, 347},
    {348, Sprite::MACE, "A", 1, RaiseWeapon, 348},
    {349, Sprite::MACE, "B", 4, None, 350},
    {350, Sprite::MACE, "C", 3, MaceShot, 351},
    {351, Sprite::MACE, "D", 3, MaceShot, 352},
    {352, Sprite::MACE, "E", 3, MaceShot, 353},
    {353, Sprite::MACE, "F", 3, MaceShot, 354},
    {354, Sprite::MACE, "C", 4, RepeatFire, 355},
    {355, Sprite::MACE, "D", 4, None, 356},
    {356, Sprite::MACE, "E", 4, None, 357},
    {357, Sprite::MACE, "F", 4, None, 358},
    {358, Sprite::MACE, "B", 4, None, 346},
    {359, Sprite::MACE, "B", 4, None, 360},
    {360, Sprite::MACE, "D", 4, MaceShotPowered, 361},
    {361, Sprite::MACE, "B", 4, None, 362},
    {362, Sprite::MACE, "A", 8, RepeatFire, 346},
    {378, Sprite::HROD, "A", 1, WeaponIdle, 378},
    {379, Sprite::HROD, "A", 1, LowerWeapon, 379},
    {380, Sprite::HROD, "A", 1, RaiseWeapon, 380},
    {381, Sprite::HROD, "A", 4, RunestaffShot, 382},
    {382, Sprite::HROD, "B", 4, RunestaffShot, 383},
    {383, Sprite::HROD, "B", 0, RepeatFire, 378},
    {384, Sprite::HROD, "C", 2, None, 385},
    {385, Sprite::HROD, "D", 3, None, 386},
    {386, Sprite::HROD, "E", 2, None, 387},
    {387, Sprite::HROD, "F", 3, None, 388},
    {388, Sprite::HROD, "G", 4, RunestaffShotPowered, 389},
    {389, Sprite::HROD, "F", 2, None, 390},
    {390, Sprite::HROD, "E", 3, None, 391},
    {391, Sprite::HROD, "D", 2, None, 392},
    {392, Sprite::HROD, "C", 2, RepeatFire, 378},
    {449, Sprite::GWND, "A", 1, WeaponIdle, 449},
    {450, Sprite::GWND, "A", 1, LowerWeapon, 450},
    {451, Sprite::GWND, "A", 1, RaiseWeapon, 451},
    {452, Sprite::GWND, "B", 3, None, 453},
    {453, Sprite::GWND, "C", 5, WandShot, 454},
    {454, Sprite::GWND, "D", 3, None, 455},
    {455, Sprite::GWND, "D", 0, RepeatFire, 449},
    {456, Sprite::GWND, "B", 3, None, 457},
    {457, Sprite::GWND, "C", 4, WandShotPowered, 458},
    {458, Sprite::GWND, "D", 3, None, 459},
    {459, Sprite::GWND, "D", 0, RepeatFire, 449},
    {474, Sprite::PHNX, "A", 1, WeaponIdle, 474},
    {475, Sprite::PHNX, "A", 1, LowerWeapon, 475},
    {476, Sprite::PHNX, "A", 1, RaiseWeapon, 476},
    {477, Sprite::PHNX, "B", 5, None, 478},
    {478, Sprite::PHNX, "C", 7, FurnaceShot, 479},
    {479, Sprite::PHNX, "D", 4, None, 480},
    {480, Sprite::PHNX, "B", 4, None, 481},
    {481, Sprite::PHNX, "B", 0, RepeatFire, 474},
    {482, Sprite::PHNX, "B", 3, FurnaceFlameStart, 483},
    {483, Sprite::PHNX, "C!", 1, FurnaceFlame, 484},
    {484, Sprite::PHNX, "B", 4, RepeatFire, 485},
    {485, Sprite::PHNX, "B", 4, FurnaceFlameStop, 474},
    {519, Sprite::CRBW, "A", 1, WeaponIdle, 520},
    {520, Sprite::CRBW, "A", 1, WeaponIdle, 521},
    {521, Sprite::CRBW, "A", 1, WeaponIdle, 522},
    {522, Sprite::CRBW, "A", 1, WeaponIdle, 523},
    {523, Sprite::CRBW, "A", 1, WeaponIdle, 524},
    {524, Sprite::CRBW, "A", 1, WeaponIdle, 525},
    {525, Sprite::CRBW, "B", 1, WeaponIdle, 526},
    {526, Sprite::CRBW, "B", 1, WeaponIdle, 527},
    {527, Sprite::CRBW, "B", 1, WeaponIdle, 528},
    {528, Sprite::CRBW, "B", 1, WeaponIdle, 529},
    {529, Sprite::CRBW, "B", 1, WeaponIdle, 530},
    {530, Sprite::CRBW, "B", 1, WeaponIdle, 531},
    {531, Sprite::CRBW, "C", 1, WeaponIdle, 532},
    {532, Sprite::CRBW, "C", 1, WeaponIdle, 533},
    {533, Sprite::CRBW, "C", 1, WeaponIdle, 534},
    {534, Sprite::CRBW, "C", 1, WeaponIdle, 535},
    {535, Sprite::CRBW, "C", 1, WeaponIdle, 536},
    {536, Sprite::CRBW, "C", 1, WeaponIdle, 519},
    {537, Sprite::CRBW, "A", 1, LowerWeapon, 537},
    {538, Sprite::CRBW, "A", 1, RaiseWeapon, 538},
    {539, Sprite::CRBW, "D", 6, CrossbowVolley, 540},
    {540, Sprite::CRBW, "E", 3, None, 541},
    {541, Sprite::CRBW, "F", 3, None, 542},
    {542, Sprite::CRBW, "G", 3, None, 543},
    {543, Sprite::CRBW, "H", 3, None, 544},
    {544, Sprite::CRBW, "A", 4, None, 545},
    {545, Sprite::CRBW, "B", 4, None, 546},
    {546, Sprite::CRBW, "C", 5, RepeatFire, 519},
    {547, Sprite::CRBW, "D", 5, CrossbowVolleyPowered, 548},
    {548, Sprite::CRBW, "E", 3, None, 549},
    {549, Sprite::CRBW, "F", 2, None, 550},
    {550, Sprite::CRBW, "G", 3, None, 551},
    {551, Sprite::CRBW, "H", 2, None, 552},
    {552, Sprite::CRBW, "A", 3, None, 553},
    {553, Sprite::CRBW, "B", 3, None, 554},
    {554, Sprite::CRBW, "C", 4, RepeatFire, 519},
  };
  // clang-format on
  for (const WeaponRow& given : kGiven) {
    // The checks below are the same source lines for all rows, so without the trace a failure
    // would not say which row it came from.
    SCOPED_TRACE(given.number);
    const StateInfo& row = kRows[given.number];
    EXPECT_EQ(row.sprite, given.sprite);
    // The mask takes off the bright bit before the comparison; the letter "C" gives 'C' - 'A',
    // which is 2.
    EXPECT_EQ(row.frame & kFrameIndexMask, given.frame[0] - 'A');
    // Checks both ways: a row given with "!" must be bright, and a row given with a plain letter
    // must not be.
    EXPECT_EQ((row.frame & kFrameBright) != 0, given.frame.size() == 2);
    EXPECT_EQ(row.tics, given.tics);
    EXPECT_EQ(row.action, given.action);
    EXPECT_EQ(Number(row.next), given.next);
  }
}

// Patch files and the code know these rows by number.
TEST(MorvantTables, ActionsSitOnTheirFixedRows) {
  using enum Action;
  // clang-format off
  const std::pair<Action, Numbers> expected[] = {
      {FreeTarget, {1}}, {ReappearItem, {10}}, {RestoreItem, {19}}, {MakeHidden, {30}},
      {MakeVisible, {31}}, {RestoreArtifact, {40}}, {ExplosionDamage, {87, 101, 487, 1071, 1137}},
      {BloodDrip, {985, 986}}, {AxeAttack, {966, 969}}, {ImpBurst, {938}},
      {SmokePuff, {194, 195, 729, 730, 731, 732, 733, 734}}, {ImpClaw, {919}}, {ImpDive, {921}},
      {ImpClawOrBall, {928}}, {ImpFall, {931}}, {ImpBurnStart, {933}}, {ImpBurnFall, {936}},
      {MorphedWait, {635, 636}}, {MorphedPursue, {637, 638}}, {MorphedPain, {640}},
      {MorphedPeck, {642}}, {ShedFeathers, {633, 639, 644}}, {MummyPunch, {667}},
      {MummyPunchOrSkull, {674}}, {SkullSeek, {693, 695}}, {MummySoulRise, {679}},
      {SorcererPain, {996}}, {SorcererPursue, Range(992, 995)}, {SorcererAttack, {999, 1003}},
      {SorcererRider, {1020}}, {BossDecideTeleport, {1044}}, {BossAttack, {1046}},
      {BlueSparks, Range(1068, 1070)}, {SummonWizard, {1081}}, {BossDeathStart, {1053}},
      {BossDeathLoop, {1058}}, {ZapSound, {1011, 1015}}, {RiseSound, {1031}},
      {DeathSphereSound, {1055}}, {DeathExplosionSound, {1059}}, {DeathBoneSound, {1063}},
      {LoudSightSound, {1035}}, {MinotaurPunch, {1102}}, {MinotaurChooseAttack, {1103}},
      {MinotaurRush, {1110}}, {MinotaurFan, {1105}}, {MinotaurFloorFire, {1108}},
      {FloorFireTrail, {1136}}, {BeastClawOrBall, {709}}, {LichAttack, {806}},
      {WhirlwindFollow, Range(844, 846)}, {IceShatter, {819}}, {FireColumnGrow, Range(830, 832)},
      {SnakeBall, Range(769, 771)}, {SnakeBigBall, {775}}, {ClawBite, {859}},
      {BecomeVisible, {888, 890}}, {WizardFadeIn, {879, 881, 883, 885}},
      {WizardFadeOut, {880, 882, 884, 886}}, {WizardBlast, {887}}, {PodGoo, {98}},
      {PodRemoved, {99}}, {GrowPod, {114}}, {BossDeathCheck, {815, 1067, 1127}},
      {AmbientEffectSound, {1206, 1207}}, {SpawnGlitter1, {211}}, {SpawnGlitter2, {212}},
      {GlitterAccelerate, {214, 216, 219, 221}}, {KeyGizmoInit, {179}}, {VolcanoTimer, {186}},
      {VolcanoErupt, {193}}, {VolcanoBallBurst, {196}}, {SkullDetach, {592}},
      {SkullFloorCheck, Range(620, 624)}, {SkullWaitReborn, {625}}, {BurnWaitReborn, {618}},
      {KeepPlayerCorpse, {590, 599}}, {FlameSound, {600, 606}},
      {MaceBallDropCheck, {363, 364}}, {MaceBallBounce, {365}}, {MaceBallSplit, {372}},
      {DeathBallBounce, {376}}, {SpawnRipperRing, {314}}, {BoltSparks, {559}},
      {RunestaffSeek, {402, 404}}, {RegisterRain, {405}}, {RainStorm, {412}},
      {HideAboveCeiling, {411}}, {RainDropImpact, {417, 422, 427, 432}}, {FurnaceTrail, {486}},
      {FlameRise, {508}}, {PuffRise, {514}}, {RemovedAction, {496}},
  };
  // clang-format on
  for (const auto& [action, rows] : expected) {
    // The whole list of rows must match, so a row that gains one of these actions fails just like
    // one that loses it. Vectors compare element by element, so order counts as well, and the
    // expected lists are ascending. The action's number is printed because the mismatch itself
    // shows only row numbers.
    EXPECT_EQ(RowsWithAction(kRows, action), rows) << static_cast<int>(action);
  }
  // For the actions that sit on many rows only the number of uses is held fixed; a use that moves
  // from one row to another is not noticed by these counts.
  EXPECT_EQ(RowsWithAction(kRows, PainCry).size(), 12U);
  EXPECT_EQ(RowsWithAction(kRows, DeathCry).size(), 17U);
  EXPECT_EQ(RowsWithAction(kRows, DropAndUnblock).size(), 14U);
  // Of the 31 idle rows the crossbow has 18, 519 to 536. The staff and the gauntlets have four
  // each, one normal and three powered, and five other weapons have one each. The beak adds none,
  // since its ready row runs BeakIdle.
  EXPECT_EQ(RowsWithAction(kRows, WeaponIdle).size(), 31U);
  // Two for each of eight weapons, one in the normal attack and one in the powered. The beak's
  // attack rows, 264 and 265, go back to 261 without it.
  EXPECT_EQ(RowsWithAction(kRows, RepeatFire).size(), 16U);
  // Nine weapons give 11 rows because the staff and the gauntlets have a second lowering row for
  // their powered form, 243 and 273.
  EXPECT_EQ(RowsWithAction(kRows, LowerWeapon).size(), 11U);
  // One fewer than for LowerWeapon: the beak goes down with LowerWeapon on row 262 but comes up
  // with BeakRaise on row 263.
  EXPECT_EQ(RowsWithAction(kRows, RaiseWeapon).size(), 10U);
}

// The row that each state named by the code starts, and the timing of the items that come back.
TEST(MorvantTables, NamedRowsAndTheTimesOfReturningItems) {
  // clang-format off
  const std::pair<State, int> named[] = {
      {State::FreedBody, 1}, {State::ItemHidden, 9}, {State::ArtifactAway, 20},
      {State::ArtifactGone, 41}, {State::PodGrowing, 103}, {State::FloatingBlueKey, 182},
      {State::FloatingGreenKey, 183}, {State::FloatingYellowKey, 184},
      {State::RunestaffMissileOffbeat, 394}, {State::RainSplash1, 437}, {State::RainDrop1, 413},
      {State::PlayerStand, 573}, {State::PlayerRun, 574}, {State::PlayerAttack, 578},
      {State::PlayerFire, 579}, {State::PlayerBurn, 600}, {State::PlayerAshesLeft, 619},
      {State::SkullLeft, 626}, {State::ChickenPlayerStand, 627}, {State::ChickenPlayerRun, 628},
      {State::ChickenPlayerPeck, 632}, {State::ChickenPlayerPain, 633}, {State::Feather, 651},
      {State::SnakeRun, 763}, {State::FireColumn, 833}, {State::ImpCrash, 938},
      {State::ImpCrashBurnt, 942}, {State::SorcererVolley, 1000}, {State::SorcererRise, 1029},
      {State::Sorcerer2Arrive, 1047}, {State::Sorcerer2Blasts, 1056},
      {State::MinotaurFloorFireAttack, 1106}, {State::MinotaurSecondFloorFire, 1109},
      {State::MinotaurCharge, 1110}, {State::RetiredFurnaceMissile, 495},
  };
  // clang-format on
  for (const auto& [state, number] : named) EXPECT_EQ(Number(state), number);

  // Row 1 runs FreeTarget and holds for 1050 tics before its path ends.
  EXPECT_EQ(kRows[1].tics, 1050);
  EXPECT_EQ(kRows[1].next, State::Null);
  EXPECT_EQ(kRows[9].tics, 1400);
  // An item stays hidden in row 9 for 1400 tics, and rows 10 to 18 then take 36 more. The span
  // stops at 18 because row 19 is the one that runs RestoreItem, so the sum is the time before the
  // item is back.
  EXPECT_EQ(TicsOver(10, 18), 36);
  // For artifacts the wait lies in the middle: rows 20 to 29 take 30 tics, row 30 runs MakeHidden
  // and holds for 1400, and rows 31 to 39 take 30 more before RestoreArtifact on row 40.
  EXPECT_EQ(TicsOver(20, 29), 30);
  EXPECT_EQ(kRows[30].tics, 1400);
  EXPECT_EQ(TicsOver(31, 39), 30);
  // Rows 628-631 and 574-577 are the running bodies that stop into 627 and 573.
  for (const int number : Range(574, 577)) EXPECT_EQ(kRows[number].sprite, Sprite::PLAY);
  for (const int number : Range(628, 631)) EXPECT_EQ(kRows[number].sprite, Sprite::CHKN);
  // A rain drop of colour n splashes in the air in row 437 + n.
  for (int colour = 0; colour < 4; ++colour) {
    // The colour is added to three bases, so the drop types, their spawn rows 413 to 416 and the
    // splash rows 437 to 440 must each be consecutive and in the same order. For colour 2 the drop
    // starts in row 415 and splashes in row 439, and both must show the same sprite.
    EXPECT_EQ(Number(thing_info[Thing{Number(Thing::RainDrop1) + colour}].spawn_state),
              413 + colour);
    EXPECT_EQ(kRows[437 + colour].sprite, kRows[413 + colour].sprite);
  }
  // Row 0 is where paths such as that of overlay row 236 end, so it must never run out of time.
  EXPECT_EQ(kRows[0].tics, kForever);
  EXPECT_EQ(kRows[0].sprite, Sprite{});
  EXPECT_EQ(thing_info[Thing::TeleportSpot].spawn_state, State::Null);
}

// The roots of every path through the table: what the types and weapons name, and the rows that
// the code enters by number.
std::vector<State> Roots() {
  // These are states that are entered by name, not through a next link. If one is left out, its
  // path looks unreachable to the test below unless another root leads into it. The table fields
  // that follow are added unfiltered, so Null and repeated states may be in the result as well.
  std::vector roots{State::FreedBody,
                    State::ItemHidden,
                    State::ArtifactAway,
                    State::ArtifactGone,
                    State::LightOff,
                    State::RunestaffMissileOffbeat,
                    State::PlayerBurn,
                    State::PlayerAshesLeft,
                    State::SkullLeft,
                    State::Feather,
                    State::PodGrowing,
                    State::FloatingGreenKey,
                    State::FloatingYellowKey,
                    State::FireColumn,
                    State::ImpCrash,
                    State::ImpCrashBurnt,
                    State::SorcererVolley,
                    State::SorcererRise,
                    State::Sorcerer2Arrive,
                    State::MinotaurFloorFireAttack,
                    State::MinotaurSecondFloorFire,
                    State::MinotaurCharge,
                    State::SkullOnFloor,
                    State::Storm,
                    State::PlayerFire};
  for (int colour = 0; colour < 4; ++colour) roots.push_back(State{437 + colour});
  // Starts at 1 because State::Feather, row 651, is already in the list; this adds rows 652 to
  // 658.
  for (int feather = 1; feather < 8; ++feather) roots.push_back(State{651 + feather});
  // A type's states are entered through these eight fields, and no next link need lead from one to
  // another, so each of them counts as a root.
  for (const ThingInfo& t : thing_info) {
    roots.insert(roots.end(),
                 {t.spawn_state, t.see_state, t.pain_state, t.melee_state, t.missile_state,
                  t.crash_state, t.death_state, t.extreme_death_state});
  }
  // Both tables are needed: the powered staff has rows of its own for up, down, ready and attack,
  // 244, 243, 240 and 248, which no field of its normal form names.
  for (const WeaponTable* table : {&weapon_info, &powered_weapon_info}) {
    for (const WeaponInfo& w : *table) {
      // The hold state often lies inside the attack path, as 303 does in the claw's 301, 302, 303,
      // and then adds no new rows. It is listed all the same because it is an entry of its own and
      // need not stay on that path.
      roots.insert(roots.end(), {w.up_state, w.down_state, w.ready_state, w.attack_state,
                                 w.hold_attack_state, w.flash_state});
    }
  }
  return roots;
}

TEST(MorvantTables, EveryRowAndEveryActionIsInUse) {
  // Comparing with an empty list, and not just asking whether there are any, makes a failure print
  // the numbers of the rows that nothing leads to.
  EXPECT_EQ(UnreachableRows(kRows, Roots()), Numbers{});
  // Looks at the actions up to Action::Count, so a new action that sits on no reachable row fails
  // here.
  EXPECT_EQ(UnreachedActions(kRows, Roots(), Action::Count), Numbers{});
}

// A patch may not give an overlay an action of a map object, nor the reverse; the table never does.
TEST(MorvantTables, OverlaysAndObjectsRunActionsOfTheirOwnKind) {
  // A set, because paths overlap: the wand's up, down and ready rows are the same in both tables
  // and must count once.
  std::set<int> overlay_rows;
  for (const WeaponTable* table : {&weapon_info, &powered_weapon_info}) {
    for (const WeaponInfo& w : *table) {
      // LightOff takes the place of flash_state, which is Null in the weapons checked below. No
      // row in the overlay list leads to 236, the row that runs FlashLightOff and ends the path,
      // so without this root its action would be found outside the overlay rows.
      for (const State root : {w.up_state, w.down_state, w.ready_state, w.attack_state,
                               w.hold_attack_state, State::LightOff}) {
        for (const int number : RowsFrom(kRows, root)) overlay_rows.insert(number);
      }
    }
  }
  // Agrees with the list in the first test, which has 148 rows too: 36 of them are the crossbow's,
  // 519 to 554, and 22 the gauntlets', 267 to 288. A row added to a weapon's path changes both.
  EXPECT_EQ(overlay_rows.size(), 148U);
  for (size_t number = 1; number < kRows.size(); ++number) {
    const Action action = kRows[number].action;
    // A row without an action says nothing about its kind: overlay rows such as 245 have none
    // either.
    if (action == Action::None) continue;
    // Comparing the two truth values covers both directions: a weapon action on an object's row
    // fails, and so does an object's action on an overlay row.
    EXPECT_EQ(IsWeaponAction(action), overlay_rows.contains(static_cast<int>(number))) << number;
  }
}

// A ring made only of rows with 0 tics would be run through for ever without a tic passing. Single
// rows and short runs of no time are allowed: 307 and 308 have 0 tics, but they lead to 309, which
// takes 3.
TEST(MorvantTables, TimePassesAndFramesStayInTheAlphabet) {
  EXPECT_EQ(FindZeroTicCycle(kRows), std::nullopt);
  for (size_t number = 0; number < kRows.size(); ++number) {
    // 'Z' - 'A' is 25, so indices 0 to 25 pass. The bright bit has to be masked off first, or a
    // bright frame would look far too large.
    EXPECT_LE(kRows[number].frame & kFrameIndexMask, 'Z' - 'A') << number;
    EXPECT_EQ(kRows[number].misc1 | kRows[number].misc2, 0) << number;
  }
  // The sorcerer's run loses up to 3 tics a row while it recovers from pain.
  for (const int number : Range(992, 995)) EXPECT_GE(kRows[number].tics, 4) << number;

  // A patch could make the two rows of no time before the powered claw's shot lead to each other.
  states[State::PoweredClawAttack + 1].next = State::PoweredClawAttack;
  // Row 308 normally leads to 309; sent back to 307 it closes a ring of two rows with 0 tics, and
  // the search must name the row where that ring begins. This also shows that the search can find
  // a ring at all, which the empty answer above does not.
  EXPECT_EQ(FindZeroTicCycle(kRows), Number(State::PoweredClawAttack));
  // The states table is shared by the whole test program, so the link to row 309 must be put back.
  // EXPECT_EQ lets the function go on after a failure, so this line is reached either way; an
  // ASSERT_EQ above it would return early and leave the ring in place for later tests.
  states[State::PoweredClawAttack + 1].next = State::PoweredClawHold;
}

// The conditions are not alternatives: a monster that is shootable and counts as a kill goes
// through both sets of checks. Where an ending is compared with EXPECT_NE, the other endings are
// accepted; EXPECT_EQ allows just one.
TEST(MorvantTables, EveryTypeHasAWholeLife) {
  for (int number = 0; number < kNumThings; ++number) {
    SCOPED_TRACE(number);
    const Thing type{number};
    const ThingInfo& info = thing_info[type];
    // A missile in flight may loop or come to an end, but must not settle in a row that lasts.
    // Types that start in Null have no rows to follow and are passed over.
    if (info.flags.Has(Flag::Missile) && info.spawn_state != State::Null) {
      EXPECT_NE(EndingOf(kRows, info.spawn_state), Ending::Lasts);
      // The powered runestaff's missile becomes a storm, which its own action ends.
      if (info.death_state != State::Null && type != Thing::PoweredRunestaffMissile) {
        EXPECT_EQ(EndingOf(kRows, info.death_state), Ending::Vanishes);
      }
    }
    if (info.flags.Has(Flag::Shootable)) {
      // Death takes up to 3 tics off the first row, with no floor.
      EXPECT_GE(states[info.death_state].tics, 4);
      // The extreme death is optional, and Null means that the type has none. The ordinary death
      // state is looked up for every shootable type without such a test.
      if (info.extreme_death_state != State::Null) {
        EXPECT_GE(states[info.extreme_death_state].tics, 4);
      }
    }
    // A dead imp falls until its action sees the floor; it lasts in its crash states.
    const bool imp = type == Thing::Imp || type == Thing::ImpLeader;
    // The two player bodies are named because their given flags do not include CountsAsKill, so
    // the flag alone would pass them by. The two imps have the flag but are held back, since their
    // death path is not where their body comes to rest.
    if ((info.flags.Has(Flag::CountsAsKill) && !imp) || type == Thing::Player ||
        type == Thing::ChickenPlayer) {
      EXPECT_EQ(EndingOf(kRows, info.death_state), Ending::Lasts);
    }
    // A pickup waits to be taken, so its path may last or loop but must not end by itself.
    if (info.flags.Has(Flag::Pickup)) {
      EXPECT_NE(EndingOf(kRows, info.spawn_state), Ending::Vanishes);
    }
    // The spawn row supplies only the sprite that stands for the living body; the four other
    // states are the starting points that are walked. The empty list on the other side makes a
    // failure print the rows at fault.
    EXPECT_EQ(RowsThatLeaveTheLiving(
                  kRows, {info.see_state, info.pain_state, info.melee_state, info.missile_state},
                  states[info.spawn_state].sprite),
              Numbers{});
  }
  // The whirlwind keeps turning until its sixtieth collision; the burning imp keeps falling.
  EXPECT_EQ(EndingOf(kRows, State::Whirlwind), Ending::Loops);
  EXPECT_EQ(EndingOf(kRows, State::ImpBurn), Ending::Loops);
  // An imp's action enters the crash rows, not a next link, so they are followed from roots of
  // their own. Together with the next line this makes up for leaving the imps out of the check on
  // lasting bodies above.
  EXPECT_EQ(EndingOf(kRows, State::ImpCrash), Ending::Lasts);
  EXPECT_EQ(EndingOf(kRows, State::ImpCrashBurnt), Ending::Lasts);
  EXPECT_EQ(EndingOf(kRows, State::Storm), Ending::Loops);
  // Stricter than the search for rings, which is content with a single timed row in a loop: here
  // each row on the whirlwind's path must take time.
  for (const int row : RowsFrom(kRows, State::Whirlwind)) {
    EXPECT_NE(kRows[row].tics, 0);
  }
}

// Editor number, spawn sprite, health, speed, radius, height, mass, damage and pain chance.
struct TypeRow {
  int type;
  // -1 where the type has no editor number, as in all the missile rows.
  int editor_number;
  std::optional<Sprite> sprite;
  int health;
  // Compared as it stands in the type table: the monsters' rows give small plain numbers, the
  // missiles' rows fixed-point values made by Units.
  int speed;
  // In whole map units, like the height; ExpectType turns both into fixed point.
  int radius;
  int height;
  int mass;
  int damage;
  int pain_chance;
};

// The rest of the rows: editor number, spawn sprite, radius and height.
struct SmallRow {
  int type;
  int editor_number;
  std::optional<Sprite> sprite;
  int radius;
  int height;
};

// Uses EXPECT checks only, so one wrong field does not hide the others in the same row. Radius and
// height go through Units, while speed is compared unchanged because its scale differs between
// monsters and missiles.
void ExpectType(const TypeRow& row) {
  SCOPED_TRACE(row.type);
  const ThingInfo& info = thing_info[Thing{row.type}];
  EXPECT_EQ(info.editor_number, row.editor_number);
  if (row.sprite) {
    EXPECT_EQ(states[info.spawn_state].sprite, row.sprite);
  }
  EXPECT_EQ(info.spawn_health, row.health);
  EXPECT_EQ(info.speed, row.speed);
  EXPECT_EQ(info.radius, Units(row.radius));
  EXPECT_EQ(info.height, Units(row.height));
  EXPECT_EQ(info.mass, row.mass);
  EXPECT_EQ(info.damage, row.damage);
  EXPECT_EQ(info.pain_chance, row.pain_chance);
}

// Three lists divide the types by what has to be spelled out, and together they name the numbers 0
// to 160 once each. A type belongs in the last list only if its speed is 0 and its mass 100, since
// those two are taken for granted there.
TEST(MorvantTables, TypesHaveTheirGivenSizesAndNumbers) {
  // clang-format off
  constexpr TypeRow kMonsters[] = {
    {17, 2035, Sprite::PPOD, 45, 0, 16, 54, 100, 0, 255},
    {97, -1, Sprite::PLAY, 100, 0, 16, 56, 100, 0, 255},
    {99, -1, Sprite::CHKN, 100, 0, 16, 24, 100, 0, 255},
    {100, -1, Sprite::CHKN, 10, 4, 9, 22, 40, 0, 200},
    {102, 68, Sprite::MUMM, 80, 12, 22, 62, 75, 0, 128},
    {103, 45, Sprite::MUMM, 100, 12, 22, 62, 75, 0, 64},
    {104, 69, Sprite::MUMM, 80, 12, 22, 62, 75, 0, 128},
    {105, 46, Sprite::MUMM, 100, 12, 22, 62, 75, 0, 64},
    {108, 70, Sprite::BEAS, 220, 14, 32, 74, 200, 0, 100},
    {113, 92, Sprite::SNKE, 280, 10, 22, 70, 100, 0, 48},
    {116, 6, Sprite::HEAD, 700, 6, 40, 72, 325, 0, 32},
    {121, 90, Sprite::CLNK, 150, 14, 20, 64, 75, 0, 32},
    {122, 15, Sprite::WZRD, 180, 12, 16, 68, 100, 0, 64},
    {124, 66, Sprite::IMPX, 40, 10, 16, 36, 50, 0, 200},
    {125, 5, Sprite::IMPX, 80, 10, 16, 36, 50, 0, 200},
    {129, 64, Sprite::KNIG, 200, 12, 24, 78, 150, 0, 100},
    {130, 65, Sprite::KNIG, 200, 12, 24, 78, 150, 0, 100},
    {133, 7, Sprite::SRCR, 2000, 16, 28, 100, 800, 0, 56},
    {135, -1, Sprite::SOR2, 3500, 14, 16, 70, 300, 0, 32},
    {140, 9, Sprite::MNTR, 3000, 16, 28, 100, 800, 7, 25},
  };
  // Health is 1000 in all these rows, but that is not the last word: the loop at the end replaces
  // it for one type. Type 143 is the only one listed with speed 0.
  const TypeRow kMissiles[] = {
    {11, -1, Sprite::EGGM, 1000, Units(18), 8, 8, 100, 1, 0},
    {49, -1, Sprite::VFBL, 1000, Units(2), 8, 8, 100, 2, 0},
    {50, -1, Sprite::VTFB, 1000, Units(2), 8, 6, 100, 1, 0},
    {64, -1, Sprite::ACLO, 1000, Units(184), 12, 8, 100, 2, 0},
    {66, -1, Sprite::FX18, 1000, Units(14), 8, 6, 100, 1, 0},
    {70, -1, Sprite::FX02, 1000, Units(20), 8, 6, 100, 2, 0},
    {71, -1, Sprite::FX02, 1000, Units(10), 8, 6, 100, 6, 0},
    {72, -1, Sprite::FX02, 1000, Units(7), 8, 6, 100, 4, 0},
    {73, -1, Sprite::FX02, 1000, Units(7), 8, 6, 100, 18, 0},
    {75, -1, Sprite::FX00, 1000, Units(22), 12, 8, 100, 3, 0},
    {76, -1, Sprite::FX00, 1000, Units(22), 12, 8, 100, 10, 0},
    {77, -1, Sprite::FX20, 1000, Units(12), 5, 12, 100, 5, 0},
    {78, -1, Sprite::FX21, 1000, Units(12), 5, 12, 100, 5, 0},
    {79, -1, Sprite::FX22, 1000, Units(12), 5, 12, 100, 5, 0},
    {80, -1, Sprite::FX23, 1000, Units(12), 5, 12, 100, 5, 0},
    {81, -1, Sprite::FX01, 1000, Units(22), 10, 6, 100, 2, 0},
    {82, -1, Sprite::FX01, 1000, Units(18), 10, 6, 100, 1, 0},
    {86, -1, Sprite::FX04, 1000, Units(20), 11, 8, 100, 20, 0},
    {89, -1, Sprite::FX09, 1000, Units(10), 6, 8, 100, 2, 0},
    {91, -1, Sprite::FX03, 1000, Units(30), 11, 8, 100, 10, 0},
    {92, -1, Sprite::FX03, 1000, Units(32), 11, 8, 100, 6, 0},
    {93, -1, Sprite::FX03, 1000, Units(20), 11, 8, 100, 2, 0},
    {107, -1, Sprite::FX15, 1000, Units(9), 8, 14, 100, 4, 0},
    {109, -1, Sprite::FRB1, 1000, Units(12), 9, 8, 100, 4, 0},
    {110, -1, Sprite::FRB1, 1000, Units(10), 6, 8, 100, 2, 0},
    {111, -1, Sprite::FRB1, 1000, Units(10), 6, 8, 100, 2, 0},
    {112, -1, Sprite::FRB1, 1000, Units(10), 6, 8, 100, 2, 0},
    {114, -1, Sprite::SNFX, 1000, Units(14), 12, 8, 100, 1, 0},
    {115, -1, Sprite::SNFX, 1000, Units(14), 12, 8, 100, 3, 0},
    {117, -1, Sprite::FX05, 1000, Units(13), 12, 6, 100, 1, 0},
    {118, -1, Sprite::FX05, 1000, Units(8), 12, 6, 100, 3, 0},
    {119, -1, Sprite::FX06, 1000, Units(10), 14, 12, 100, 5, 0},
    {120, -1, Sprite::FX07, 1000, Units(10), 16, 74, 100, 1, 0},
    {123, -1, Sprite::FX11, 1000, Units(18), 10, 6, 100, 3, 0},
    {128, -1, Sprite::FX10, 1000, Units(10), 8, 8, 100, 1, 0},
    {131, -1, Sprite::SPAX, 1000, Units(9), 10, 8, 100, 2, 0},
    {132, -1, Sprite::RAXE, 1000, Units(9), 10, 8, 100, 7, 0},
    {134, -1, Sprite::FX14, 1000, Units(20), 10, 10, 100, 10, 0},
    {136, -1, Sprite::FX16, 1000, Units(20), 10, 6, 100, 1, 0},
    {138, -1, Sprite::FX11, 1000, Units(6), 10, 6, 100, 10, 0},
    {141, -1, Sprite::FX12, 1000, Units(20), 10, 6, 100, 3, 0},
    {142, -1, Sprite::FX13, 1000, Units(14), 5, 12, 100, 4, 0},
    {143, -1, Sprite::FX13, 1000, 0, 8, 16, 100, 4, 0},
  };
  // The order is free, because each row carries its own number: type 5 stands after 16, and 56
  // after 19. Type 56 is also the only one listed without a sprite, so its picture is not checked.
  constexpr SmallRow kOthers[] = {
    {0, 81, Sprite::PTN1, 20, 16},
    {1, 85, Sprite::SHLD, 20, 16},
    {2, 31, Sprite::SHD2, 20, 16},
    {3, 8, Sprite::BAGH, 20, 16},
    {4, 35, Sprite::SPMP, 20, 16},
    {6, 82, Sprite::PTN2, 20, 16},
    {7, 83, Sprite::SOAR, 20, 16},
    {8, 84, Sprite::INVU, 20, 16},
    {9, 86, Sprite::PWBK, 20, 16},
    {10, 30, Sprite::EGGC, 20, 16},
    {12, 32, Sprite::SPHL, 20, 16},
    {13, 33, Sprite::TRCH, 20, 16},
    {14, 34, Sprite::FBMB, 20, 16},
    {16, 36, Sprite::ATLP, 20, 16},
    {5, 75, Sprite::INVS, 20, 16},
    {15, -1, Sprite::FBMB, 20, 16},
    {18, -1, Sprite::PPOD, 2, 4},
    {20, -1, Sprite::SPSH, 2, 4},
    {24, -1, Sprite::SLDG, 2, 4},
    {19, 43, Sprite::AMG1, 20, 16},
    {56, 14, std::nullopt, 20, 16},
    {159, 42, Sprite::AMG1, 20, 16},
    {160, 41, Sprite::AMG1, 20, 16},
    {21, -1, Sprite::SPSH, 20, 16},
    {22, -1, Sprite::LVAS, 20, 16},
    {25, -1, Sprite::SLDG, 20, 16},
    {95, -1, Sprite::BLOD, 20, 16},
    {126, -1, Sprite::IMPX, 20, 16},
    {127, -1, Sprite::IMPX, 20, 16},
    {139, -1, Sprite::SOR2, 20, 16},
    {23, -1, Sprite::LVAS, 20, 16},
    {61, -1, Sprite::PUF1, 20, 16},
    {62, -1, Sprite::PUF1, 20, 16},
    {26, 17, Sprite::SKH1, 20, 70},
    {27, 24, Sprite::SKH2, 20, 60},
    {28, 25, Sprite::SKH3, 20, 45},
    {29, 26, Sprite::SKH4, 20, 35},
    {30, 28, Sprite::CHDL, 20, 60},
    {40, 48, Sprite::MOS1, 20, 23},
    {41, 49, Sprite::MOS2, 20, 27},
    {31, 27, Sprite::SRTC, 12, 54},
    {32, 29, Sprite::SMPL, 16, 34},
    {33, 37, Sprite::STGS, 8, 32},
    {34, 38, Sprite::STGL, 12, 64},
    {37, 76, Sprite::KFR1, 16, 44},
    {38, 44, Sprite::BARL, 12, 32},
    {39, 47, Sprite::BRPL, 14, 128},
    {44, 94, Sprite::KGZ1, 16, 50},
    {45, 95, Sprite::KGZ1, 16, 50},
    {46, 96, Sprite::KGZ1, 16, 50},
    {48, 87, Sprite::VLCO, 12, 20},
    {35, 39, Sprite::STCS, 8, 36},
    {36, 40, Sprite::STCL, 12, 68},
    {43, 51, Sprite::HCOR, 8, 104},
    {42, 50, Sprite::WTRH, 20, 16},
    {47, -1, Sprite::KGZB, 16, 16},
    {51, 74, Sprite::TGLT, 20, 16},
    {52, 52, Sprite::TGLT, 20, 16},
    {53, -1, Sprite::TGLT, 20, 16},
    {54, -1, Sprite::TGLT, 20, 16},
    {55, -1, Sprite::TELE, 20, 16},
    {57, -1, Sprite::PUF3, 20, 16},
    {58, -1, Sprite::PUF4, 20, 16},
    {59, -1, Sprite::PUF3, 20, 16},
    {67, -1, Sprite::FX17, 20, 16},
    {68, -1, Sprite::FX17, 20, 16},
    {83, -1, Sprite::PUF2, 20, 16},
    {84, -1, Sprite::FX01, 20, 16},
    {106, -1, Sprite::MUMM, 20, 16},
    {60, 2005, Sprite::WGNT, 20, 16},
    {63, 53, Sprite::WBLS, 20, 16},
    {69, 2002, Sprite::WMCE, 20, 16},
    {74, 2004, Sprite::WSKL, 20, 16},
    {85, 2003, Sprite::WPHX, 20, 16},
    {90, 2001, Sprite::WBOW, 20, 16},
    {147, 10, Sprite::AMG1, 20, 16},
    {148, 12, Sprite::AMG2, 20, 16},
    {149, 13, Sprite::AMM1, 20, 16},
    {150, 16, Sprite::AMM2, 20, 16},
    {151, 18, Sprite::AMC1, 20, 16},
    {152, 19, Sprite::AMC2, 20, 16},
    {153, 20, Sprite::AMS1, 20, 16},
    {154, 21, Sprite::AMS2, 20, 16},
    {155, 22, Sprite::AMP1, 20, 16},
    {156, 23, Sprite::AMP2, 20, 16},
    {157, 54, Sprite::AMB1, 20, 16},
    {158, 55, Sprite::AMB2, 20, 16},
    {65, -1, Sprite::FX18, 20, 16},
    {88, -1, Sprite::FX04, 20, 16},
    {87, -1, Sprite::FX08, 2, 4},
    {94, -1, Sprite::FX03, 20, 16},
    {96, -1, Sprite::BLOD, 2, 4},
    {98, -1, Sprite::BSKL, 4, 4},
    {101, -1, Sprite::CHKN, 2, 4},
    {137, -1, Sprite::FX16, 20, 16},
    {144, 73, Sprite::AKYY, 20, 16},
    {145, 79, Sprite::BKYY, 20, 16},
    {146, 80, Sprite::CKYY, 20, 16},
  };
  // clang-format on
  for (const TypeRow& row : kMonsters) ExpectType(row);
  // Taken by value, so that the health can be changed to 140 for PoweredRunestaffMissile while the
  // list itself stays constant.
  for (TypeRow row : kMissiles) {
    if (row.type == Number(Thing::PoweredRunestaffMissile)) row.health = 140;
    ExpectType(row);
  }
  for (const SmallRow& row : kOthers) {
    SCOPED_TRACE(row.type);
    const ThingInfo& info = thing_info[Thing{row.type}];
    EXPECT_EQ(info.editor_number, row.editor_number);
    if (row.sprite) {
      EXPECT_EQ(states[info.spawn_state].sprite, row.sprite);
    }
    EXPECT_EQ(info.radius, Units(row.radius));
    EXPECT_EQ(info.height, Units(row.height));
    // Speed and mass are the same for the whole list, so SmallRow has no columns for them. Health,
    // damage and pain chance are not compared in this loop.
    EXPECT_EQ(info.speed, 0);
    EXPECT_EQ(info.mass, 100);
  }
  // Must run by reference: the two player bodies are told apart by their address in the table, and
  // a copy would match neither, so that 8 would be expected of them too.
  for (const ThingInfo& info : thing_info) {
    const bool player_body =
        &info == &thing_info[Thing::Player] || &info == &thing_info[Thing::ChickenPlayer];
    EXPECT_EQ(info.reaction_time, player_body ? 0 : 8);
  }
  // SmallRow has no column for health, so these two values are checked by name.
  EXPECT_EQ(thing_info[Thing::MaceSpherePile].spawn_health, 100);
  EXPECT_EQ(thing_info[Thing::FlameOrb].spawn_health, 1);
}

// The tuples run from type 0 to 160 in order and give both flag sets in full. An empty
// ActorFlags2{} is a claim as well: the type must then have none of the second flags.
TEST(MorvantTables, TypesHaveTheirGivenFlags) {
  using namespace Flag;
  using namespace Flag2;
  // clang-format off
  const std::tuple<int, ActorFlags, ActorFlags2> kGiven[] = {
    {0, ActorFlags{Flag::Pickup}, ActorFlags2{Flag2::BobsInAir}},
    {1, ActorFlags{Flag::Pickup}, ActorFlags2{Flag2::BobsInAir}},
    {2, ActorFlags{Flag::Pickup}, ActorFlags2{Flag2::BobsInAir}},
    {3, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {4, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {5, ActorFlags{Flag::Pickup, Flag::PartlyInvisible, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {6, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {7, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {8, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {9, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {10, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {11, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {12, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {13, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {14, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {15, ActorFlags{Flag::NoGravity, Flag::PartlyInvisible}, ActorFlags2{}},
    {16, ActorFlags{Flag::Pickup, Flag::CountsAsItem}, ActorFlags2{Flag2::BobsInAir}},
    {17, ActorFlags{Flag::Solid, Flag::Shootable, Flag::StepsOffLedges, Flag::Bloodless}, ActorFlags2{Flag2::WindPushed, Flag2::Pushable, Flag2::Slides, Flag2::MovesOverThings, Flag2::StompsOnTeleport}},
    {18, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::NoTeleport, Flag2::CannotPush}},
    {19, ActorFlags{Flag::NoSectorLink, Flag::NoBlockLink}, ActorFlags2{}},
    {20, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::NoTeleport, Flag2::CannotPush}},
    {21, ActorFlags{Flag::NoBlockLink}, ActorFlags2{}},
    {22, ActorFlags{Flag::NoBlockLink}, ActorFlags2{}},
    {23, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::PartlyInvisible}, ActorFlags2{}},
    {24, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::NoTeleport, Flag2::CannotPush}},
    {25, ActorFlags{Flag::NoBlockLink}, ActorFlags2{}},
    {26, ActorFlags{Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {27, ActorFlags{Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {28, ActorFlags{Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {29, ActorFlags{Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {30, ActorFlags{Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {31, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {32, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {33, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {34, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {35, ActorFlags{Flag::Solid, Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {36, ActorFlags{Flag::Solid, Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {37, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {38, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {39, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {40, ActorFlags{Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {41, ActorFlags{Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {42, ActorFlags{Flag::NoGravity}, ActorFlags2{}},
    {43, ActorFlags{Flag::Solid, Flag::HangsFromCeiling, Flag::NoGravity}, ActorFlags2{}},
    {44, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {45, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {46, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {47, ActorFlags{Flag::Solid, Flag::NoGravity}, ActorFlags2{}},
    {48, ActorFlags{Flag::Solid}, ActorFlags2{}},
    {49, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::NoTeleport, Flag2::FireDamage}},
    {50, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::NoTeleport, Flag2::FireDamage}},
    {51, ActorFlags{Flag::NoSectorLink, Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {52, ActorFlags{Flag::NoSectorLink, Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {53, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::Missile}, ActorFlags2{}},
    {54, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::Missile}, ActorFlags2{}},
    {55, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {56, ActorFlags{Flag::NoSectorLink, Flag::NoBlockLink}, ActorFlags2{}},
    {57, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {58, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {59, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {60, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {61, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::PartlyInvisible}, ActorFlags2{}},
    {62, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::PartlyInvisible}, ActorFlags2{}},
    {63, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {64, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {65, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::PartlyInvisible}, ActorFlags2{Flag2::NoTeleport, Flag2::CannotPush}},
    {66, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport, Flag2::Rips}},
    {67, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {68, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {69, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {70, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::BouncesOnFloor, Flag2::PassesGhosts, Flag2::NoTeleport}},
    {71, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::BouncesOnFloor, Flag2::PassesGhosts, Flag2::NoTeleport}},
    {72, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::BouncesOnFloor, Flag2::PassesGhosts, Flag2::NoTeleport}},
    {73, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::BouncesOnFloor, Flag2::PassesGhosts, Flag2::StompsOnTeleport}},
    {74, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {75, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::WindPushed, Flag2::NoTeleport}},
    {76, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {77, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {78, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {79, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {80, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {81, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {82, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {83, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {84, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {85, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {86, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::PassesGhosts, Flag2::NoTeleport}},
    {87, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {88, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::PartlyInvisible}, ActorFlags2{Flag2::NoTeleport, Flag2::CannotPush}},
    {89, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport, Flag2::FireDamage}},
    {90, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {91, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {92, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {93, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::WindPushed, Flag2::PassesGhosts, Flag2::NoTeleport}},
    {94, ActorFlags{Flag::NoBlockLink}, ActorFlags2{Flag2::LowGravity}},
    {95, ActorFlags{Flag::NoBlockLink}, ActorFlags2{}},
    {96, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport, Flag2::CannotPush}},
    {97, ActorFlags{Flag::Solid, Flag::Shootable, Flag::StepsOffLedges, Flag::CollectsItems, Flag::NotInDeathmatch}, ActorFlags2{Flag2::WindPushed, Flag2::FeetClip, Flag2::Slides, Flag2::MovesOverThings, Flag2::StompsOnTeleport}},
    {98, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges}, ActorFlags2{Flag2::LowGravity, Flag2::CannotPush}},
    {99, ActorFlags{Flag::Solid, Flag::Shootable, Flag::StepsOffLedges, Flag::NotInDeathmatch}, ActorFlags2{Flag2::LowGravity, Flag2::WindPushed, Flag2::FeetClip, Flag2::Slides, Flag2::MovesOverThings, Flag2::StompsOnTeleport}},
    {100, ActorFlags{Flag::Solid, Flag::Shootable, Flag::StepsOffLedges, Flag::CountsAsKill}, ActorFlags2{Flag2::WindPushed, Flag2::FeetClip, Flag2::MovesOverThings}},
    {101, ActorFlags{Flag::NoBlockLink, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::LowGravity, Flag2::WindPushed, Flag2::NoTeleport, Flag2::CannotPush}},
    {102, ActorFlags{Flag::Solid, Flag::Shootable, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {103, ActorFlags{Flag::Solid, Flag::Shootable, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {104, ActorFlags{Flag::Solid, Flag::Shootable, Flag::PartlyInvisible, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {105, ActorFlags{Flag::Solid, Flag::Shootable, Flag::PartlyInvisible, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {106, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{}},
    {107, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {108, ActorFlags{Flag::Solid, Flag::Shootable, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {109, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::WindPushed, Flag2::NoTeleport}},
    {110, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {111, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {112, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {113, ActorFlags{Flag::Solid, Flag::Shootable, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {114, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::WindPushed, Flag2::NoTeleport}},
    {115, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {116, ActorFlags{Flag::Solid, Flag::Shootable, Flag::Bloodless, Flag::CountsAsKill}, ActorFlags2{Flag2::MovesOverThings}},
    {117, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::PassesGhosts, Flag2::NoTeleport}},
    {118, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {119, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::WindPushed, Flag2::NoTeleport}},
    {120, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile, Flag::PartlyInvisible}, ActorFlags2{Flag2::NoTeleport}},
    {121, ActorFlags{Flag::Solid, Flag::Shootable, Flag::Bloodless, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {122, ActorFlags{Flag::Solid, Flag::Shootable, Flag::NoGravity, Flag::Floats, Flag::CountsAsKill}, ActorFlags2{Flag2::MovesOverThings}},
    {123, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {124, ActorFlags{Flag::Solid, Flag::Shootable, Flag::NoGravity, Flag::Floats, Flag::CountsAsKill}, ActorFlags2{Flag2::SpawnsAtRandomHeight, Flag2::MovesOverThings}},
    {125, ActorFlags{Flag::Solid, Flag::Shootable, Flag::NoGravity, Flag::Floats, Flag::CountsAsKill}, ActorFlags2{Flag2::SpawnsAtRandomHeight, Flag2::MovesOverThings}},
    {126, ActorFlags{Flag::NoBlockLink}, ActorFlags2{}},
    {127, ActorFlags{Flag::NoBlockLink}, ActorFlags2{}},
    {128, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::WindPushed, Flag2::NoTeleport}},
    {129, ActorFlags{Flag::Solid, Flag::Shootable, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {130, ActorFlags{Flag::Solid, Flag::Shootable, Flag::PartlyInvisible, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings}},
    {131, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::WindPushed, Flag2::PassesGhosts, Flag2::NoTeleport}},
    {132, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::PassesGhosts, Flag2::NoTeleport}},
    {133, ActorFlags{Flag::Solid, Flag::Shootable, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings, Flag2::Boss}},
    {134, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport, Flag2::FireDamage}},
    {135, ActorFlags{Flag::Solid, Flag::Shootable, Flag::StepsOffLedges, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings, Flag2::Boss}},
    {136, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {137, ActorFlags{Flag::NoBlockLink, Flag::NoGravity}, ActorFlags2{Flag2::NoTeleport, Flag2::CannotPush}},
    {138, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport}},
    {139, ActorFlags{Flag::NoBlockLink}, ActorFlags2{}},
    {140, ActorFlags{Flag::Solid, Flag::Shootable, Flag::StepsOffLedges, Flag::CountsAsKill}, ActorFlags2{Flag2::FeetClip, Flag2::MovesOverThings, Flag2::Boss}},
    {141, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport, Flag2::FireDamage}},
    {142, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport, Flag2::FireDamage}},
    {143, ActorFlags{Flag::NoBlockLink, Flag::NoGravity, Flag::StepsOffLedges, Flag::Missile}, ActorFlags2{Flag2::NoTeleport, Flag2::FireDamage}},
    {144, ActorFlags{Flag::Pickup, Flag::NotInDeathmatch}, ActorFlags2{}},
    {145, ActorFlags{Flag::Pickup, Flag::NotInDeathmatch}, ActorFlags2{}},
    {146, ActorFlags{Flag::Pickup, Flag::NotInDeathmatch}, ActorFlags2{}},
    {147, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {148, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {149, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {150, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {151, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {152, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {153, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {154, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {155, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {156, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {157, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {158, ActorFlags{Flag::Pickup}, ActorFlags2{}},
    {159, ActorFlags{Flag::NoSectorLink, Flag::NoBlockLink}, ActorFlags2{}},
    {160, ActorFlags{Flag::NoSectorLink, Flag::NoBlockLink}, ActorFlags2{}},
  };
  // clang-format on
  for (const auto& [type, flags, flags2] : kGiven) {
    SCOPED_TRACE(type);
    // Whole sets are compared, so an extra flag fails as a missing one does, unlike the Has calls
    // above, which ask about one flag and ignore the rest.
    EXPECT_EQ(thing_info[Thing{type}].flags, flags);
    EXPECT_EQ(thing_info[Thing{type}].flags2, flags2);
  }
}

// The ghosts and the leaders differ from their kind only where the rules say.
TEST(MorvantTables, VariantsDifferOnlyWhereTheyShould) {
  // The order of the two arguments makes no difference, so a true result does not tell which of
  // them has the extra flag. Radius, height and speed are not compared here; the test of sizes
  // fixes them for each type separately.
  const auto same_but_flags = [](Thing a, Thing b) {
    const ThingInfo& first = thing_info[a];
    const ThingInfo& second = thing_info[b];
    ActorFlags differ = first.flags;
    // Flips each flag that the second type has, which leaves those that only one of the two has.
    // {Solid, Shootable, CountsAsKill} toggled with {Solid, Shootable, PartlyInvisible,
    // CountsAsKill} leaves {PartlyInvisible}; two equal sets would leave nothing and fail the last
    // condition.
    differ.Toggle(second.flags);
    // The editor numbers are the one field here that must differ, as 68 and 69 do for types 102
    // and 104. The last term wants exactly one differing flag.
    return first.editor_number != second.editor_number &&
           first.spawn_health == second.spawn_health && first.pain_chance == second.pain_chance &&
           first.flags2 == second.flags2 && first.spawn_state == second.spawn_state &&
           first.see_state == second.see_state && first.melee_state == second.melee_state &&
           first.missile_state == second.missile_state && first.death_state == second.death_state &&
           differ == Flag::PartlyInvisible;
  };
  // A failure says only that some condition did not hold, so the fields of the two types have to
  // be compared by hand.
  EXPECT_TRUE(same_but_flags(Thing::Mummy, Thing::MummyGhost));
  EXPECT_TRUE(same_but_flags(Thing::MummyLeader, Thing::MummyLeaderGhost));
  EXPECT_TRUE(same_but_flags(Thing::Knight, Thing::KnightGhost));
  // Both sides are checked: the leader must lack the melee state, and the common imp must have
  // one.
  EXPECT_EQ(thing_info[Thing::ImpLeader].melee_state, State::Null);
  EXPECT_NE(thing_info[Thing::Imp].melee_state, State::Null);
  // Speed is a raw fixed-point number, so 184 whole units are written as a multiple of kFracUnit.
  EXPECT_EQ(thing_info[Thing::BlasterMissile].speed, 184 * kFracUnit);
}

TEST(MorvantTables, SoundsLinkAndLimitAsGiven) {
  // Two names far apart hold the numbering in place: a row put in or taken out between them would
  // shift number 141.
  EXPECT_EQ(kSounds[1].name, "gldhit");
  EXPECT_EQ(kSounds[141].name, "amb11");
  // clang-format off
  const std::tuple<Sound, std::string_view, std::string_view, int> linked[] = {
      {Sound::FurnaceFlame, "-phopow", "hedat1", 1}, {Sound::ImpActive, "-impact", "impsit", 2},
      {Sound::MummyActive, "-mumact", "mumsit", 2}, {Sound::KnightActive, "-kgtact", "kgtsit", 2},
      {Sound::RiderSight, "-sbtsit", "bstsit", 2}, {Sound::RiderAttack, "-sbtatk", "bstatk", 2},
      {Sound::VolcanoShot, "-volsht", "bstatk", 2}, {Sound::VolcanoHit, "-volhit", "lobhit", 2},
  };
  // clang-format on
  for (const auto& [sound, name, lump, channels] : linked) {
    const SoundRow& row = kSounds[Number(sound)];
    EXPECT_EQ(row.name, name);
    // The expected name belongs to the row that link points at, not to the sound itself:
    // FurnaceFlame is named "-phopow" and must lead to the row named "hedat1".
    EXPECT_EQ(kSounds[Number(row.link)].name, lump);
    EXPECT_EQ(row.channel_count, channels);
  }
  int unlinked = 0;
  // The comparison adds 1 for a row whose link is None and 0 for any other.
  for (const SoundRow& row : kSounds) unlinked += row.link == Sound::None;
  // 8 is the length of the list above, so no sound outside it may have a link. A new linked sound
  // needs a line there and a change to this number.
  EXPECT_EQ(unlinked, kNumSounds - 8);
  EXPECT_EQ(kSounds[Number(Sound::PodExplode)].channel_count, -1);
  EXPECT_EQ(kSounds[Number(Sound::Ambient10)].channel_count, 1);
  EXPECT_EQ(kSounds[Number(Sound::Ambient11)].channel_count, 0);
  EXPECT_EQ(kSounds[Number(Sound::SorcererSight)].priority, 200);
  EXPECT_EQ(Number(kFirstAmbientSound), 130);
  // Songs are looked up by index, so one entry early in the list and one late in it hold the order
  // in place.
  EXPECT_EQ(kSongLumps[13], "MUS_E1M4");
  EXPECT_EQ(kSongLumps[50], "MUS_CPTD");
}

// Attack and hold differ where a held trigger skips the start of the attack: the claw begins at
// 301 but repeats from 303, which saves the 6 tics of rows 301 and 302. The powered furnace
// repeats from 483, past the row that runs FurnaceFlameStart. Where the two are equal, as 452 for
// the wand, the whole attack is played again.
TEST(MorvantTables, WeaponsUseTheirGivenRows) {
  // Normal and powered: up, down, ready, attack and hold.
  // clang-format off
  const std::tuple<Weapon, Ammo, std::array<int, 5>, std::array<int, 5>> kGiven[] = {
      {Weapon::Staff, Ammo::None, {239, 238, 237, 245, 245}, {244, 243, 240, 248, 248}},
      {Weapon::Wand, Ammo::WandCrystals, {451, 450, 449, 452, 452}, {451, 450, 449, 456, 456}},
      {Weapon::Crossbow, Ammo::Arrows, {538, 537, 519, 539, 539}, {538, 537, 519, 547, 547}},
      {Weapon::Claw, Ammo::ClawOrbs, {300, 299, 298, 301, 303}, {300, 299, 298, 307, 309}},
      {Weapon::Runestaff, Ammo::Runes, {380, 379, 378, 381, 381}, {380, 379, 378, 384, 384}},
      {Weapon::Furnace, Ammo::FlameOrbs, {476, 475, 474, 477, 477}, {476, 475, 474, 482, 483}},
      {Weapon::Mace, Ammo::MaceSpheres, {348, 347, 346, 349, 350}, {348, 347, 346, 359, 359}},
      {Weapon::Gauntlets, Ammo::None, {269, 268, 267, 275, 277}, {274, 273, 270, 282, 284}},
      {Weapon::Beak, Ammo::None, {263, 262, 261, 264, 264}, {263, 262, 261, 265, 265}},
  };
  // clang-format on
  const auto rows_of = [](const WeaponInfo& w) {
    // The five must stand in the same order as in the lists above. They are all plain numbers, so
    // two that were swapped would still compile.
    return std::array{Number(w.up_state), Number(w.down_state), Number(w.ready_state),
                      Number(w.attack_state), Number(w.hold_attack_state)};
  };
  for (const auto& [weapon, ammo, normal, powered] : kGiven) {
    SCOPED_TRACE(Number(weapon));
    EXPECT_EQ(weapon_info[weapon].ammo, ammo);
    EXPECT_EQ(powered_weapon_info[weapon].ammo, ammo);
    // Only the staff and the gauntlets have their own up, down and ready rows when powered; the
    // other seven weapons share them between both forms and differ in attack and hold.
    EXPECT_EQ(rows_of(weapon_info[weapon]), normal);
    EXPECT_EQ(rows_of(powered_weapon_info[weapon]), powered);
    // With no flash path in either form, nothing in the weapon tables leads to the light row, so
    // the tests that walk the overlays must name LightOff themselves.
    EXPECT_EQ(weapon_info[weapon].flash_state, State::Null);
    EXPECT_EQ(powered_weapon_info[weapon].flash_state, State::Null);
  }
}

}  // namespace
}  // namespace tw::morvant
