/*
 * Builds the models of the things lying about in a level, and lists them as figures for the sprite
 * code. The builders stack simple parts around x = 0 in units of their own, since the staging code
 * later scales the whole to the size asked for. Colours come from the look's main and trim, and
 * some builders also use the pose to pulse or turn. Details are set slightly proud of the surface
 * beneath, because at equal depth the part added first stays visible.
 */
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/figures/figures.h"

namespace tw::sample {
namespace {

// Brightens and dims over an animation, to catch the eye.
Color Pulse(Color color, const Pose& pose) {
  // The factor stays between 0.7 and 1.3; a cycle of 0.5 gives the brightest.
  return color * (1 + 0.3f * std::sin(kPi * pose.cycle()));
}

Model Armor(const Look& look, const Pose& pose) {
  return Model()
      .Egg({0, 12, 0}, {9, 9, 5}, Pulse(look.main, pose))
      .Rod({0, 0, 0}, {0, 8, 0}, 7, 6, look.main * 0.7f)
      .Egg({-9, 17, 0}, {4.5f, 3, 4}, look.trim)
      .Egg({9, 17, 0}, {4.5f, 3, 4}, look.trim)
      .Egg({0, 20, 1}, {4, 2.5f, 3.5f}, kCoal)
      .Ball({0, 13, 4}, 2, look.trim);
}

// The slit's front, at z = 6, just touches the round shell in the middle. At x = 4 the shell has
// curved back to about 4.5, so the slit stands out there.
Model Helmet(const Look& look, const Pose& pose) {
  return Model()
      .Limb({0, 5, 0}, {0, 7, 0}, 6, 6, look.main)
      .Block({0, 6, 5}, {4, 1, 1}, Glow(Pulse(look.trim, pose)))
      .Egg({0, 12, 0}, {1, 3, 5}, look.trim);
}

Model Shield(const Look& look, const Pose&) {
  return Model()
      .Egg({0, 12, 0}, {10, 12, 2}, look.trim)
      .Egg({0, 12, 1}, {8, 10, 2.5f}, look.main)
      .Ball({0, 12, 2}, 3, look.trim);
}

Model Flask(const Look& look, const Pose& pose) {
  return Model()
      .Ball({0, 6, 0}, 6, Pulse(look.main, pose))
      .Rod({0, 10, 0}, {0, 15, 0}, 2, 2, kSilver)
      .Rod({0, 15, 0}, {0, 18, 0}, 2.4f, 2.8f, look.trim);
}

Model Key(const Look& look, const Pose& pose) {
  // Computed once, so that bow, shaft and bits brighten together.
  const Color metal = Pulse(look.main, pose);
  return Model()
      .Egg({0, 17, 0}, {5.5f, 5, 1.5f}, metal)
      .Egg({0, 17, 1}, {2.5f, 2.2f, 1.5f}, look.trim)
      .Rod({}, {0, 13, 0}, 1.4f, 1.4f, metal)
      .Block({3, 1.5f, 0}, {2.5f, 1, 1}, metal)
      .Block({2.5f, 5, 0}, {2, 1, 1}, metal);
}

Model Card(const Look& look, const Pose& pose) {
  // The face lies at z = 1 and the stripe and badge reach 1.4. The turn comes last, so it carries
  // them along.
  return Model()
      .Block({0, 9, 0}, {6, 9, 1}, Pulse(look.main, pose) * 1.15f)
      .Block({0, 13, 1}, {6, 1.5f, 0.4f}, kCoal)
      .Block({-2, 5, 1}, {2, 2, 0.4f}, look.trim)
      .Yaw(20);
}

Model Skull(const Look& look, const Pose& pose) {
  return SkullOf(Pulse(look.main, pose), Glow(look.trim)).Move({0, 6, 0});
}

Model Medicine(const Look& look, const Pose&) {
  return Model()
      .Block({0, 6, 0}, {10, 6, 5}, look.main)
      .Block({0, 6, 5}, {4.5f, 1.5f, 0.4f}, look.trim)
      .Block({0, 6, 5}, {1.5f, 4.5f, 0.4f}, look.trim)
      .Block({0, 13, 0}, {4, 1, 1}, kCoal)
      .Yaw(20);
}

Model Sphere(const Look& look, const Pose& pose) {
  Model model;
  // Adds a ball, then turns all those so far by 60 degrees. After six passes they stand evenly
  // around a ring, the first having gone full circle.
  for (int i = 0; i < 6; ++i) model.Ball({12, 0, 0}, 1.7f, Glow(look.trim)).Yaw(60);
  // A full cycle turns the ring by one gap, which looks the same as the start, so the loop has no
  // jump. The ring is tilted before the large ball is added, and the lift comes last because turns
  // go about the origin.
  return model.Yaw(60 * pose.cycle()).Roll(25).Ball({}, 9, Glow(look.main)).Move({0, 14, 0});
}

Model Crate(const Look& look, const Pose&) {
  return Model()
      .Block({0, 5, 0}, {10, 5, 6}, look.main)
      .Block({0, 10, 0}, {10.5f, 1, 6.5f}, look.main * 0.7f)
      .Block({0, 5, 6}, {5, 2, 0.4f}, look.trim)
      .Yaw(25);
}

Model Rounds(const Look& look, const Pose&) {
  Model model;
  // With cases of radius 2.1, a spacing of 4.4 leaves a gap of 0.2 between neighbours. The case
  // also hides the round lower end of the limb.
  for (const float x : {-4.4f, 0.f, 4.4f}) {
    model.Limb({x, 3, 0}, {x, 10, 0}, 1.9f, 1.7f, look.main)
        .Rod({x, 0, 0}, {x, 3.5f, 0}, 2.1f, 2.1f, look.trim);
  }
  return model;
}

Model Cell(const Look& look, const Pose&) {
  return Model()
      .Rod({}, {0, 3, 0}, 6, 6, look.main)
      .Rod({0, 3, 0}, {0, 10, 0}, 5, 5, Glow(look.trim))
      .Rod({0, 10, 0}, {0, 13, 0}, 6, 6, look.main)
      .Rod({}, {0, 15, 0}, 2, 2, kSilver);
}

Model Bag(const Look& look, const Pose&) {
  return Model()
      .Egg({0, 10, 0}, {10, 10, 7}, look.main)
      .Egg({0, 16, 2}, {9, 5, 6}, look.main * 0.75f)
      .Block({-4, 12, 7}, {1, 5, 0.8f}, look.trim)
      .Block({4, 12, 7}, {1, 5, 0.8f}, look.trim);
}

Model Book(const Look& look, const Pose& pose) {
  return Model()
      .Block({0, 9, 0}, {7, 9, 2.5f}, look.main)
      .Block({1, 9, 0}, {6.4f, 8, 1.7f}, kBone)
      .Ball({0, 10, 1}, 3.2f, Glow(Pulse(look.trim, pose)))
      .Yaw(-30);
}

Model Scroll(const Look& look, const Pose&) {
  return Model()
      .Rod({-9, 3, 0}, {9, 6, 0}, 3, 3, look.main)
      .Rod({-1.5f, 4.2f, 0}, {1.5f, 4.7f, 0}, 3.4f, 3.4f, look.trim)
      .Rod({-12, 2.5f, 0}, {12, 6.5f, 0}, 1, 1, kBrown);
}

Model Ring(const Look& look, const Pose& pose) {
  Model model;
  // Twelve turns of 30 degrees close the ring. The stone is added after them and so stays on top;
  // the lift of 7.5 then clears the lowest link, which reaches down to -7.4.
  for (int i = 0; i < 12; ++i) model.Egg({0, 6, 0}, {2.6f, 1.4f, 2}, look.main).Roll(30);
  return model.Ball({0, 8, 0}, 2.8f, Glow(Pulse(look.trim, pose))).Move({0, 7.5f, 0});
}

Model Gem(const Look& look, const Pose& pose) {
  // Both rods have radius 6 at y = 9, so they meet without a step.
  return Model()
      .Rod({}, {0, 9, 0}, 0.3f, 6, Pulse(look.main, pose))
      .Rod({0, 9, 0}, {0, 13, 0}, 6, 3, look.trim);
}

Model Coins(const Look& look, const Pose&) {
  return Model()
      .Rod({-4, 0, 0}, {-4, 6, 0}, 4, 4, look.main)
      .Rod({4, 0, 1}, {4, 3, 1}, 4, 4, look.main)
      .Egg({0, 3.5f, 5}, {3.5f, 3.5f, 0.8f}, look.trim);
}

Model Tablet(const Look& look, const Pose& pose) {
  return Model()
      .Block({0, 8, 0}, {10, 8, 1.5f}, look.main)
      .Block({0, 9, 1.5f}, {8, 5, 0.3f}, Glow(Pulse(look.trim, pose) * 0.6f))
      .Yaw(15);
}

Model Goggles(const Look& look, const Pose& pose) {
  Model model;
  for (const float side : kBothSides) {
    // The lens is centred at z = 3 with radius 3.2, so it bulges 2.2 beyond the tube's end at 4.
    model.Rod({side * 5, 4.5f, -3}, {side * 5, 4.5f, 4}, 4.5f, 4.5f, look.main)
        .Ball({side * 5, 4.5f, 3}, 3.2f, Glow(Pulse(look.trim, pose)));
  }
  return model.Block({0, 4.5f, -2}, {11, 1.5f, 1}, kCoal);
}

}  // namespace

namespace figure {

// A new pickup needs a builder above and an entry here. Staging::Object gives it one view for all
// directions and lets it fly to pieces in its end poses.
const Figure kArmor{Staging::Object, Armor}, kHelmet{Staging::Object, Helmet},
    kShield{Staging::Object, Shield}, kFlask{Staging::Object, Flask}, kKey{Staging::Object, Key},
    kCard{Staging::Object, Card}, kSkull{Staging::Object, Skull},
    kMedicine{Staging::Object, Medicine}, kSphere{Staging::Object, Sphere},
    kCrate{Staging::Object, Crate}, kRounds{Staging::Object, Rounds}, kCell{Staging::Object, Cell},
    kBag{Staging::Object, Bag}, kBook{Staging::Object, Book}, kScroll{Staging::Object, Scroll},
    kRing{Staging::Object, Ring}, kGem{Staging::Object, Gem}, kCoins{Staging::Object, Coins},
    kTablet{Staging::Object, Tablet}, kGoggles{Staging::Object, Goggles};

}  // namespace figure
}  // namespace tw::sample
