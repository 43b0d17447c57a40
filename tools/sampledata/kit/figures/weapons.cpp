// Each weapon points along z with its grip at the origin; a barrel lies at y = 4.
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/figures/figures.h"

namespace tw::sample {
namespace {

Model Barrel(float x, float length, float radius, Color color) {
  return Model()
      .Rod({x, 4, 0}, {x, 4, length}, radius, radius, color)
      .Rod({x, 4, length - 1.5f}, {x, 4, length}, radius * 1.2f, radius * 1.2f, color * 0.7f);
}

// Runs backwards from the grip into negative z and sinks from y = 2 to -1, which keeps it under a
// barrel at y = 4.
Model Stock(Color color) { return Model().Limb({0, 2, 0}, {0, -1, -9}, 1.8f, 2.4f, color); }

Model Fist(const Look& look, const Pose&) {
  Model model;
  model.Egg({0, 0.5f, 2}, {4, 3, 4}, look.main).Egg({-3.6f, 0, 3}, {1.4f, 1.4f, 2.6f}, look.main);
  // The knuckles are 1.8 apart but 1.3 in radius, so they overlap and merge into one ridge.
  for (const float x : {-2.7f, -0.9f, 0.9f, 2.7f}) model.Ball({x, 2.6f, 4}, 1.3f, look.trim);
  return model;
}

// The red front sight stands midway between the two dark rear posts, so the three line up when
// seen along z.
Model Pistol(const Look& look, const Pose&) {
  return Model()
      .Block({0, 4, 5}, {1.2f, 1.2f, 7}, look.main)
      .Block({0, 5.2f, 5}, {0.5f, 0.25f, 6.5f}, look.main * 1.5f)
      .Block({0, 5.8f, 11}, {0.25f, 0.5f, 0.5f}, kRed)
      .Block({-0.8f, 5.6f, -1.4f}, {0.35f, 0.4f, 0.4f}, kCoal)
      .Block({0.8f, 5.6f, -1.4f}, {0.35f, 0.4f, 0.4f}, kCoal)
      .Limb({0, 2, 0}, {0, -3, -1}, 1.4f, 1.5f, look.trim);
}

// The gold bead depends on the barrel's numbers: the muzzle ring's top is at 4 + 1.44 = 5.44, and
// the bead at y = 5.6 with a radius of 0.45 sits partly sunk in it. Move it when the barrel
// changes.
Model Shotgun(const Look& look, const Pose&) {
  return Barrel(0, 30, 1.2f, look.main)
      .Add(Stock(look.trim))
      .Block({0, 3.2f, 3}, {1.5f, 1.7f, 5}, look.main * 0.7f)
      .Limb({0, 2, 12}, {0, 2, 21}, 2.1f, 2.1f, look.trim)
      .Ball({0, 5.6f, 29}, 0.45f, kGold);
}

// The barrels are set 1.4 to each side with a radius of 1.4, so they just touch at x = 0; their
// wider muzzle rings, at 1.68, run into each other.
Model DoubleBarrel(const Look& look, const Pose&) {
  return Barrel(-1.4f, 26, 1.4f, look.main)
      .Add(Barrel(1.4f, 26, 1.4f, look.main))
      .Add(Stock(look.trim))
      .Block({0, 3.4f, 1}, {2.8f, 1.8f, 2.5f}, kGold * 0.7f)
      .Egg({0, 2.4f, 12}, {3.6f, 2, 8}, look.trim);
}

Model RotaryGun(const Look& look, const Pose& pose) {
  Model model;
  // Each pass adds a barrel at the same place and then turns all those made so far by 60 degrees,
  // which spreads the six evenly around the z axis.
  for (int i = 0; i < 6; ++i)
    model.Rod({2.2f, 0, 0}, {2.2f, 0, 26}, 0.9f, 0.9f, look.main).Roll(60);
  // 30 degrees is half the spacing of the barrels, so an attack shows them midway between their
  // resting places; a turn of 60 would look the same as none. The gun is built around y = 0 and
  // raised last, because a roll after the move would swing it off its own axis.
  return model.Roll(pose.action == Action::Attack ? 30 : 0)
      .Rod({0, 0, 20}, {0, 0, 22}, 3.4f, 3.4f, kCoal)
      .Limb({0, 0, -1}, {0, 0, 4}, 3.4f, 3.6f, look.trim)
      .Rod({0, 0, 11}, {0, 0, 12}, 3.3f, 3.3f, kGold)
      .Move({0, 3, 0});
}

Model Launcher(const Look& look, const Pose&) {
  return Barrel(0, 26, 3.2f, look.main)
      .Limb({0, 4, -5}, {0, 4, 3}, 3.7f, 3.9f, look.main * 0.7f)
      .Rod({0, 4, 13}, {0, 4, 15}, 3.5f, 3.5f, look.trim)
      .Block({0, 8, 21}, {0.3f, 1, 0.5f}, look.trim)
      .Limb({0, 2, 0}, {0, -3, -1}, 1.4f, 1.5f, kCoal);
}

Model EnergyGun(const Look& look, const Pose&) {
  Model model =
      Barrel(0, 25, 1.5f, kIron).Add(Stock(kCoal)).Egg({0, 3.4f, 2}, {3.4f, 3.2f, 7}, look.main);
  // The glowing rings are 1.4 long and start 4 apart, so 2.6 of the thinner iron barrel shows
  // between them.
  for (const float z : {10.f, 14.f, 18.f})
    model.Rod({0, 4, z}, {0, 4, z + 1.4f}, 2.8f, 2.8f, Glow(look.trim));
  return model;
}

Model Cannon(const Look& look, const Pose&) {
  Model model;
  model.Egg({0, 2, 6}, {6, 3.6f, 10}, look.main).Ball({0, 4.6f, 4}, 2.8f, Glow(look.trim));
  for (const float side : kBothSides) {
    model.Limb({side * 5.5f, 4, 6}, {side * 4, 4.5f, 24}, 2.2f, 0.9f, kSilver)
        .Ball({side * 4, 4.5f, 24}, 1.4f, Glow(look.trim));
  }
  return model;
}

Model Crossbow(const Look& look, const Pose&) {
  Model model = Stock(look.main)
                    .Block({0, 2.5f, 10}, {1.3f, 1.2f, 12}, look.main)
                    .Rod({0, 4.3f, 4}, {0, 4.3f, 25}, 0.5f, 0.5f, Glow(look.trim));
  for (const float side : kBothSides) {
    // The string runs from the swept-back tips to z = 4, where the glowing bolt begins, so the bow
    // is shown drawn. The tip's coordinates appear in both calls and must agree.
    model.Limb({0, 3, 21}, {side * 12, 4, 15}, 1.2f, 0.6f, kIron)
        .Rod({side * 12, 4, 15}, {0, 4, 4}, 0.2f, 0.2f, kBone);
  }
  return model;
}

Model Saw(const Look& look, const Pose& pose) {
  Model model;
  model.Egg({0, 1, 3}, {3.8f, 3, 6}, look.trim)
      .Egg({0, 3, 16}, {0.9f, 3.2f, 15}, look.main)
      .Limb({-4, 3.5f, 6}, {4, 3.5f, 6}, 0.8f, 0.8f, kCoal);
  // Odd steps shift the teeth by 1, less than their spacing of 2.5, so they seem to run along the
  // blade. Both starts give eight teeth: 8 to 25.5, or 9 to 26.5. Their height falls off on both
  // sides of z = 16, the blade's middle, to follow its curved edge.
  for (float z = 8.f + pose.step % 2; z < 28; z += 2.5f)
    model.Ball({0, 6.4f - std::abs(z - 16) / 10, z}, 0.7f, kCoal);
  return model;
}

Model Staff(const Look& look, const Pose&) {
  return Model()
      .Rod({0, 0, -4}, {0, 4, 24}, 1.1f, 1, look.main)
      .Rod({0, 3.6f, 21}, {0, 4, 25}, 1.2f, 2.4f, kGold)
      .Ball({0, 5, 27}, 3.4f, Glow(look.trim));
}

Model Sword(const Look& look, const Pose&) {
  return Model()
      .Limb({0, 0, -4}, {0, 0, 4}, 1.2f, 1, kBrown)
      .Limb({-5, -2, 4}, {5, 2, 4}, 0.9f, 0.9f, look.trim)
      .Egg({0, 0, 16}, {2, 1.5f, 16}, look.main);
}

// The head is a cone that widens sideways from 2 to 6, squashed to a fifth in y to make a thin,
// fanned blade. It must be scaled before it is rolled, or it would be flattened along the wrong
// axis and skewed.
Model Axe(const Look& look, const Pose&) {
  return Model()
      .Rod({0, 0, -6}, {0, 0, 26}, 1, 1, kBrown)
      .Add(
          Model().Rod({}, {8, 0, 0}, 2, 6, look.main).Scale({1, 0.2f, 1}).Roll(35).Move({0, 0, 21}))
      .Ball({0, 0, 21}, 2, look.trim);
}

// The ball is wider than the head, 3.9 against 3.4, so it shows as a band around the middle. The
// shaft ends at z = 24, inside the head.
Model Hammer(const Look& look, const Pose&) {
  return Model()
      .Rod({0, 0, -6}, {0, 0, 24}, 1, 1, kBrown)
      .Rod({-5, -3, 22}, {5, 3, 22}, 3.4f, 3.4f, look.main)
      .Ball({0, 0, 22}, 3.9f, look.trim);
}

}  // namespace

namespace figure {

// The builders share one signature so that they fit a Figure, but only RotaryGun and Saw read the
// pose; the other models are the same in every frame.
const Figure kFist{Staging::Weapon, Fist}, kPistol{Staging::Weapon, Pistol},
    kShotgun{Staging::Weapon, Shotgun}, kDoubleBarrel{Staging::Weapon, DoubleBarrel},
    kRotaryGun{Staging::Weapon, RotaryGun}, kLauncher{Staging::Weapon, Launcher},
    kEnergyGun{Staging::Weapon, EnergyGun}, kCannon{Staging::Weapon, Cannon},
    kCrossbow{Staging::Weapon, Crossbow}, kSaw{Staging::Weapon, Saw},
    kStaff{Staging::Weapon, Staff}, kSword{Staging::Weapon, Sword}, kAxe{Staging::Weapon, Axe},
    kHammer{Staging::Weapon, Hammer};

}  // namespace figure
}  // namespace tw::sample
