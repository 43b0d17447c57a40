/*
 * Builds short-lived effects, flames and missiles from small, mostly glowing solids. Scatter
 * places the particles, and the cycle of the Pose spreads, shrinks or turns them from frame to
 * frame. Fire is also open to other figures, while the rest are reached through the table at the
 * end.
 */
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/figures/figures.h"

namespace tw::sample {
namespace {

// A direction, of a length up to about 1.
Vec Scatter(int index) {
  // The result depends on the index alone. A caller that keeps its indices moves the same
  // particles on, and one that adds the step gets a new scatter in each frame.
  return Vec{Hash(index, 1) - 0.5f, Hash(index, 2) - 0.5f, Hash(index, 3) - 0.5f} * 1.7f;
}

Model Blast(const Look& look, const Pose& pose) {
  const float age = pose.cycle();
  Model model;
  for (int i = 0; i < 70; ++i) {
    const Color color = Mix(look.trim, look.main, age + Hash(i, 5) - 0.2f) * (1 - 0.5f * age);
    // Hash(i, 6) spreads the balls through the whole volume, not just its surface. The last factor
    // stays positive because cycle() is below 1; at 0.75 it is about 0.54.
    model.Ball(Scatter(i) * (6 + 7 * age) * Hash(i, 6), (1 + 2 * Hash(i, 4)) * (1.1f - age * age),
               Glow(color));
  }
  return model;
}

Model Orb(const Look& look, const Pose& pose) {
  if (pose.action == Action::Die) return Blast(look, pose).Scale(1.8f);
  Model model;
  // Each step takes nine fresh indices, 0 to 8 and then 9 to 17, so the surface seems to boil.
  for (int i = 0; i < 9; ++i) model.Ball(Scatter(i + 9 * pose.step) * 5.5f, 3.2f, Glow(look.main));
  return model.Ball({0, 0, 7}, 3.4f, Glow(look.trim));
}

Model Smoke(const Look& look, const Pose& pose) {
  const float age = pose.cycle();
  Model model;
  for (int i = 0; i < 9; ++i) model.Ball(Scatter(i) * (3 + 5 * age), 3 - 1.5f * age, look.main);
  return pose.step == 0 ? model.Ball({0, 0, 6}, 2.6f, Glow(look.trim)) : model;
}

Model Splash(const Look& look, const Pose& pose) {
  Model model;
  for (int i = 0; i < 10; ++i) {
    model.Ball(Scatter(i) * (4 + 4 * pose.cycle()), 1.2f + Hash(i, 4),
               i % 3 ? look.main : look.trim);
  }
  return model;
}

Model Sparkle(const Look& look, const Pose& pose) {
  const float size = 1 - 0.7f * pose.cycle();
  Model model;
  for (int i = 0; i < 30; ++i) {
    const Vec spot = Scatter(i + 30 * pose.step);
    model.Egg({spot.x * 16, spot.y * 28, 0}, Vec{1.2f, 3.5f, 1} * size, Glow(look.main));
  }
  // The centre shrinks with the square of size: halfway through, size is 0.65 and this factor
  // about 0.42. The move puts its lower end at y = 0 in the first frame.
  return model.Egg({}, Vec{5, 22, 3} * size * size, Glow(look.trim)).Move({0, 22, 0});
}

Model Flame(const Look& look, const Pose& pose) { return Fire(look.main, 20, pose.cycle()); }

Model Shard(const Look& look, const Pose& pose) {
  return Model()
      .Rod({-4, 0, 0}, {5, 1, 0}, 3, 0.5f, look.main)
      .Ball({-3, 1, 1}, 2.4f, look.trim)
      .Roll(360 * pose.cycle());
}

Model Cube(const Look& look, const Pose& pose) {
  // A quarter turn brings a cube back to the same look, so the spin loops. The ball bulges 1.2 out
  // of each face but stays inside the edges. Tilting after the spin keeps the axis steady.
  return Model()
      .Block({}, {6, 6, 6}, look.main)
      .Ball({}, 7.2f, Glow(look.trim))
      .Yaw(20 + 90 * pose.cycle())
      .Pitch(25);
}

Model Rocket(const Look& look, const Pose&) {
  return Model()
      .Rod({0, 0, -8}, {0, 0, 6}, 3, 3, look.main)
      .Rod({0, 0, 6}, {0, 0, 12}, 3, 0.4f, kRed)
      .Block({0, 0, -6}, {5.5f, 0.5f, 2}, kIron)
      .Block({0, 0, -6}, {0.5f, 5.5f, 2}, kIron)
      .Egg({0, 0, -11}, {3.5f, 3.5f, 5}, Glow(look.trim));
}

Model Bolt(const Look& look, const Pose&) {
  return Model()
      .Rod({0, 0, -12}, {0, 0, 6}, 0.6f, 1.4f, look.main)
      .Egg({0, 0, 7}, {2.6f, 2.6f, 5}, Glow(look.trim));
}

}  // namespace

// Drawn about one unit high with its base at y = 0, then scaled to the height. The offset of 2.2 *
// i makes the five tongues flicker out of step, and a whole cycle returns to the start.
Model Fire(Color color, float height, float cycle) {
  Model model;
  for (int i = -2; i <= 2; ++i) {
    const float flicker = std::sin(2 * kPi * cycle + 2.2f * i);
    const float tip = 0.9f - 0.17f * std::abs(i) + 0.1f * flicker;
    model.Limb({0.06f * i, 0.17f, 0}, {0.12f * i + 0.06f * flicker, tip, 0}, 0.17f, 0.02f,
               Glow(color * 0.9f));
  }
  return model.Egg({0, 0.22f, 0.15f}, {0.13f, 0.22f, 0.1f}, Glow(Mix(color, kWhite, 0.5f)))
      .Scale(height);
}

namespace figure {

const Figure kBlast{Staging::Effect, Blast}, kOrb{Staging::Effect, Orb},
    kSmoke{Staging::Effect, Smoke}, kSplash{Staging::Effect, Splash},
    kSparkle{Staging::Effect, Sparkle}, kFlame{Staging::Effect, Flame},
    kShard{Staging::Effect, Shard}, kCube{Staging::Effect, Cube}, kRocket{Staging::Missile, Rocket},
    kBolt{Staging::Missile, Bolt};

}  // namespace figure
}  // namespace tw::sample
