// The status bar's face and the palette tints, which no golden picture holds still.
#include <gtest/gtest.h>

#include "engine/util/m_fixed.h"
#include "vell/play/p_mobj.h"
#include "vell/play/p_player.h"
#include "vell/ui/st_bar.h"
#include "vell/ui/st_face.h"

namespace tw::vell {
namespace {

constexpr int kGrin = 6;
constexpr int kRampage = 7;

// A player at the origin facing east, with a body, a would-be attacker, and a face that has seen
// one quiet tic at full health.
class FaceTest : public testing::Test {
 public:
  // The loop over the reasons calls this again for each row, so it resets the player as well as
  // the face. The player must be ready before StartLevel, which takes it as the starting point.
  // The 5 settles on quiet face 2, which is still up one tic later; that is why the quiet rows
  // expect 2 although their own update passes 0.
  void SetUp() override {
    player_ = Player();
    player_.health = 100;
    player_.body = &body_;
    face_ = Face();
    face_.StartLevel(player_);
    Update(5);
  }

  // With the body at the origin facing east, positive x is ahead and positive y is to the left.
  // The point (-100, -1) is behind and slightly to the right, so the face looks right.
  void AttackFrom(Fixed x, Fixed y) {
    attacker_.x = x;
    attacker_.y = y;
    player_.attacker = &attacker_;
    player_.damage_count = 10;
  }

  int Update(int random = 0) {
    face_.Update(player_, random);
    return face_.index();
  }

  MapObject body_;
  MapObject attacker_;
  Player player_;
  Face face_;
};

// By the formula, which puts health 20 in the fourth level, not the fifth.
TEST(FacePain, FiveLevelsFromFullHealthDown) {
  // The rows agree with 8 * ((100 - health) * 5 / 101) in whole numbers, health above 100 counting
  // as 100. Health 20 gives 400 / 101 = 3 and offset 24; health 19 gives 405 / 101 = 4 and offset
  // 32.
  const struct {
    int health;
    int offset;
  } cases[] = {{250, 0}, {100, 0}, {80, 0},  {79, 8},  {60, 8},
               {59, 16}, {21, 24}, {20, 24}, {19, 32}, {1, 32}};
  for (const auto& c : cases) EXPECT_EQ(ST_FacePainOffset(c.health), c.offset) << c.health;
}

TEST_F(FaceTest, EachReasonShowsItsExpression) {
  const struct {
    const char* reason;
    void (*set_up)(FaceTest&);
    int index;
  } cases[] = {
      {"nothing new", [](FaceTest&) {}, 2},
      {"ammunition only", [](FaceTest& t) { t.player_.bonus_count = 6; }, 2},
      {"dead", [](FaceTest& t) { t.player_.health = 0; }, kDeadFace},
      {"dead outranks a hit",
       [](FaceTest& t) {
         t.AttackFrom(0, 100_units);
         t.player_.health = 0;
       },
       kDeadFace},
      {"new weapon",
       [](FaceTest& t) {
         // The bonus count alone, as in the ammunition row, leaves the quiet face; the newly owned
         // weapon makes the difference.
         t.player_.bonus_count = 6;
         t.player_.weapons_owned[Weapon::Shotgun] = true;
       },
       kGrin},
      {"attacker ahead", [](FaceTest& t) { t.AttackFrom(100_units, 10_units); }, kRampage},
      {"attacker on the left", [](FaceTest& t) { t.AttackFrom(0, 100_units); },
       Number(Expression::Left)},
      {"attacker on the right", [](FaceTest& t) { t.AttackFrom(0, -100_units); },
       Number(Expression::Right)},
      {"attacker behind", [](FaceTest& t) { t.AttackFrom(-100_units, -1_units); },
       Number(Expression::Right)},
      {"hurt by itself",
       [](FaceTest& t) {
         t.player_.attacker = &t.body_;
         t.player_.damage_count = 10;
       },
       kRampage},
      {"health rose while hit",
       [](FaceTest& t) {
         // The update in between lets the face see health 50. Without it the face would still
         // remember 100 and find no rise.
         t.player_.health = 50;
         t.Update();
         t.AttackFrom(0, 100_units);
         t.player_.health = 100;
       },
       Number(Expression::Ouch)},
      {"god mode", [](FaceTest& t) { t.player_.cheats.Toggle(Cheat::God); }, kGodFace},
      {"invulnerable", [](FaceTest& t) { t.player_.powers[Power::Invulnerability] = 30; },
       kGodFace},
  };
  for (const auto& c : cases) {
    SetUp();
    c.set_up(*this);
    EXPECT_EQ(Update(), c.index) << c.reason;
  }
}

TEST_F(FaceTest, AGrinLastsTwoSecondsAndTheRampageOnlyWhileFireIsHeld) {
  player_.bonus_count = 6;
  player_.weapons_owned[Weapon::Chaingun] = true;
  ASSERT_EQ(Update(), kGrin);
  // The grin has to last by its own count, not by the bonus. The update above and the 69 in the
  // loop make 70 tics, and the next one returns to a quiet face.
  player_.bonus_count = 0;
  for (int tic = 1; tic < 70; ++tic) ASSERT_EQ(Update(), kGrin) << tic;
  EXPECT_EQ(Update(1), 1);

  player_.attack_down = true;
  // Fire must be held through 70 updates before the rampage shows on the 71st. It then stays until
  // the first update after release.
  for (int tic = 1; tic <= 70; ++tic) ASSERT_NE(Update(), kRampage) << tic;
  for (int tic = 0; tic < 40; ++tic) ASSERT_EQ(Update(), kRampage) << tic;
  player_.attack_down = false;
  EXPECT_EQ(Update(2), 2);
}

TEST(Palette, TintsGoByDamageStrengthBonusAndSuit) {
  const struct {
    int32_t damage = 0;
    int32_t strength = 0;
    int32_t bonus = 0;
    int32_t suit = 0;
    GameVersion version = GameVersion::Vell1_9;
    int palette;
  } cases[] = {
      {.palette = 0},
      {.damage = 1, .palette = 2},
      {.damage = 100, .palette = 8},
      {.damage = 100, .version = GameVersion::Zurb, .palette = 13},
      {.strength = 1, .palette = 3},
      {.strength = 12 * 64, .palette = 0},
      {.damage = 60, .strength = 1, .palette = 8},
      {.bonus = 1, .palette = 10},
      {.bonus = 30, .palette = 12},
      {.damage = 1, .bonus = 30, .palette = 2},
      {.bonus = 1, .suit = 2000, .palette = 10},
      {.suit = 129, .palette = 13},
      {.suit = 128, .palette = 0},
      {.suit = 8, .palette = 13},
      {.suit = 7, .palette = 0},
  };
  // The version belongs to the global game, so it is put back after the rows for the tests that
  // follow.
  const GameVersion version = game.version;
  // Damage and bonus go in steps of eight, rounded up: damage 1 gives (1 + 7) / 8 = 1 and palette
  // 2, while 100 stops at palette 8. A suit tints above 128, and below that while the bit worth 8
  // is set, so 8 tints but 128 and 7 do not.
  for (const auto& c : cases) {
    Player player;
    player.damage_count = c.damage;
    player.powers[Power::Strength] = c.strength;
    player.bonus_count = c.bonus;
    player.powers[Power::RadiationSuit] = c.suit;
    game.version = c.version;
    EXPECT_EQ(ST_PaletteFor(player), c.palette) << &c - cases;
  }
  game.version = version;
}

}  // namespace
}  // namespace tw::vell
