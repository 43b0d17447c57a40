/*
 * Builds scenery as models: barrels, lights, plants, stonework and things that hang. Larger pieces
 * reuse smaller ones, such as Pedestal, Chain, Candle, Fire and SkullOf. Turns and moves act on
 * what a model holds so far, so the order of the chained calls decides which parts they affect.
 * Light and motion come from the cycle of the Pose, and builders that ignore it look the same in
 * every frame.
 */
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/figures/figures.h"

namespace tw::sample {
namespace {

Model Pedestal(Color color, float height) {
  return Model()
      .Rod({}, {0, 4, 0}, 12, 11, color * 0.8f)
      .Rod({0, 4, 0}, {0, height, 0}, 8, 7.5f, color)
      .Rod({0, height - 4, 0}, {0, height, 0}, 8, 11, color);
}

// Links are 4 high and 3.5 apart, so they overlap, and the first touches the top. Chain(38, 64)
// sets seven, centred from 62 down to 41, and their end at 39 meets the point of the cage.
Model Chain(float bottom, float top) {
  Model model;
  for (float y = top - 2; y > bottom; y -= 3.5f) model.Egg({0, y, 0}, {1.4f, 2, 1.4f}, kIron);
  return model;
}

Model Barrel(const Look& look, const Pose& pose) {
  Model model;
  model.Rod({}, {0, 32, 0}, 11, 11, look.main)
      .Egg({0, 32, 0}, {9, 1.5f + pose.cycle() * 2, 9}, Glow(look.trim));
  for (const float y : {0.f, 10.f, 20.f, 30.f})
    model.Rod({0, y, 0}, {0, y + 1.8f, 0}, 11.7f, 11.7f, kCoal * 1.5f);
  return model.Egg({0, 16, 10}, {3.5f, 3.5f, 1.6f}, look.trim);
}

Model Urn(const Look& look, const Pose&) {
  return Model()
      .Egg({0, 13, 0}, {11, 13, 11}, look.main)
      .Rod({0, 22, 0}, {0, 30, 0}, 4, 7, look.main)
      .Egg({0, 15, 0}, {11.4f, 2, 11.4f}, look.trim);
}

Model Lamp(const Look& look, const Pose& pose) {
  return Model()
      .Rod({}, {0, 5, 0}, 9, 4, look.main)
      .Rod({}, {0, 42, 0}, 2, 2, look.main)
      .Egg({0, 47, 0}, {5.5f, 7, 5.5f}, Glow(look.trim * (1 - 0.2f * pose.cycle())))
      .Rod({0, 52, 0}, {0, 57, 0}, 8, 1, look.main);
}

Model Column(const Look& look, const Pose&) {
  return Pedestal(look.main, 48).Egg({0, 26, 0}, {8.8f, 2, 8.8f}, look.trim);
}

Model Shrine(const Look& look, const Pose& pose) {
  return Pedestal(look.main, 26)
      .Add(SkullOf(kBone, Glow(look.trim))
               .Scale(1.4f)
               .Move({0, 36 + 3 * std::sin(kPi * pose.cycle()), 0}));
}

// The flame is moved before the stand is added, so the stand stays on the floor. The bowl ends at
// 43, just over the base of the flame.
Model Torch(const Look& look, const Pose& pose) {
  return Fire(look.trim, 20, pose.cycle())
      .Move({0, 42, 0})
      .Rod({}, {0, 4, 0}, 8, 3, look.main)
      .Rod({}, {0, 38, 0}, 1.8f, 1.8f, look.main)
      .Rod({0, 36, 0}, {0, 43, 0}, 2, 7.5f, look.main);
}

Model Candle(const Look& look, const Pose& pose) {
  return Fire(look.trim, 6, pose.cycle()).Move({0, 10, 0}).Rod({}, {0, 10, 0}, 2.4f, 2, look.main);
}

Model Candelabra(const Look& look, const Pose& pose) {
  Model model;
  model.Rod({}, {0, 5, 0}, 9, 2, look.main).Rod({}, {0, 42, 0}, 1.6f, 1.6f, look.main);
  for (const float x : {-12.f, 0.f, 12.f}) {
    model.Limb({0, 30, 0}, {x, 41, 0}, 1.3f, 1.6f, look.main)
        .Add(Candle({kBone, look.trim}, pose).Move({x, 42, 0}));
  }
  return model;
}

Model DeadTree(const Look& look, const Pose&) {
  Model model;
  model.Rod({}, {0, 8, 0}, 8, 4.5f, look.main).Rod({0, 6, 0}, {2, 58, 0}, 4.8f, 1, look.main);
  for (int i = 0; i < 6; ++i) {
    // Forks alternate between the sides and get shorter towards the top, from 15 out at y = 30 to
    // 10 out at y = 55.
    const Vec fork{kBothSides[i % 2] * (15.f - i), 30.f + 5 * i, 6 * Hash(i)};
    model.Limb({1, 20.f + 5 * i, 0}, fork, 2.2f, 1.3f, look.main)
        .Rod(fork, fork + Vec{fork.x / 4, 11, 0}, 1.3f, 0.4f, look.trim);
  }
  return model;
}

// Places balls on a dome by turning the whole model 137 degrees after each one, so successive
// balls land far apart round the axis. The height share must not exceed 1, or the square root has
// no real value.
Model Bush(const Look& look, const Pose&) {
  Model model;
  for (int i = 0; i < 60; ++i) {
    const float rise = Hash(i, 1);
    model
        .Ball({17 * std::sqrt(1 - rise * rise), 5 + 22 * rise, 0}, 3 + 3 * Hash(i, 2),
              Mix(look.main, look.trim, rise + Hash(i, 3) - 0.3f))
        .Yaw(137);
  }
  return model;
}

Model Tree(const Look& look, const Pose& pose) {
  // The crown is scaled and raised before the trunk joins it, so the trunk keeps its own size.
  // Passing the main colour twice gives the twigs the colour of the bark.
  return Bush({look.trim * 0.55f, look.trim}, pose)
      .Scale(1.3f)
      .Move({0, 30, 0})
      .Add(DeadTree({look.main, look.main}, pose));
}

Model Mushroom(const Look& look, const Pose&) {
  return Model()
      .Rod({}, {0, 14, 0}, 4, 3, look.main)
      .Egg({0, 15, 0}, {12, 5, 12}, look.trim)
      .Ball({-4, 17, 8}, 2, kBone)
      .Ball({5, 17, 7}, 1.6f, kBone);
}

Model Spire(const Look& look, const Pose&) {
  return Model()
      .Rod({}, {1, 40, 0}, 9, 0.5f, look.main)
      .Rod({-8, 0, 3}, {-10, 19, 3}, 6, 0.5f, look.trim)
      .Rod({8, 0, 3}, {9, 13, 3}, 5, 0.5f, look.trim);
}

Model Boulder(const Look& look, const Pose&) {
  return Model()
      .Egg({0, 6, 0}, {12, 9, 10}, look.main)
      .Egg({9, 3, 5}, {7, 5, 6}, look.trim)
      .Egg({-8, 2, 7}, {5, 4, 5}, look.trim);
}

Model Totem(const Look& look, const Pose& pose) {
  Model model;
  model.Rod({}, {0, 58, 0}, 2.4f, 1, look.main)
      .Rod({-12, 40, 0}, {12, 42, 0}, 1.2f, 1.2f, look.main);
  for (const float side : kBothSides)
    model.Block({side * 8, 32 + pose.cycle() * 2, 0}, {2, 8, 0.5f}, look.trim);
  return model.Add(SkullOf(kBone, Glow(look.trim)).Move({0, 46, 2}));
}

Model Puddle(const Look& look, const Pose&) {
  return Model()
      .Egg({0, 1, 0}, {16, 1.2f, 12}, look.main)
      .Egg({3, 2, 2}, {4, 2.5f, 3}, look.trim)
      .Limb({-9, 2, 0}, {-3, 2.5f, 5}, 1.2f, 1.2f, look.trim);
}

Model Machine(const Look& look, const Pose& pose) {
  Model model;
  model.Block({0, 5, 0}, {12, 5, 10}, look.main)
      .Block({0, 56, 0}, {12, 4, 10}, look.main)
      .Rod({}, {0, 56, 0}, 5, 5, Glow(Mix(look.trim, kWhite, pose.cycle() / 2)));
  for (const float y : {16.f, 25.f, 34.f, 43.f})
    model.Rod({0, y, 0}, {0, y + 3, 0}, 10, 10, look.main);
  return model.Yaw(20);
}

Model Table(const Look& look, const Pose&) {
  Model model;
  // Each leg is added at the same corner, and the turn carries all the earlier ones on, so four
  // rounds fill four corners. The last turn sets the finished table at an angle.
  for (int i = 0; i < 4; ++i) model.Block({10, 9, 10}, {1.5f, 9, 1.5f}, look.trim).Yaw(90);
  return model.Block({0, 19, 0}, {14, 1.5f, 14}, look.main).Yaw(25);
}

Model Statue(const Look& look, const Pose&) {
  // The empty Pose means Stand, so the knight is at rest. The plinth is added after the stain and
  // the move, which leaves it in the trim colour with its top at 12, under the feet.
  return figure::kKnight.build(look, {})
      .Stain(look.main, 0.7f)
      .Move({0, 12, 0})
      .Block({0, 6, 0}, {14, 6, 12}, look.trim);
}

Model Cage(const Look& look, const Pose& pose) {
  Model model;
  // Eight turns of 45 degrees spread the bars round the full circle. The floor, skull and chain
  // come later and are not turned.
  for (int i = 0; i < 8; ++i) {
    model.Rod({11, 0, 0}, {11, 30, 0}, 0.8f, 0.8f, look.main)
        .Rod({11, 30, 0}, {0, 39, 0}, 0.8f, 0.8f, look.main)
        .Yaw(45);
  }
  return model.Rod({}, {0, 2, 0}, 12, 12, look.main)
      .Add(SkullOf(kBone, Glow(look.trim)).Roll(20 * pose.cycle()).Move({0, 8, 0}))
      .Add(Chain(38, 64));
}

Model Lantern(const Look& look, const Pose& pose) {
  return Chain(22, 56)
      .Rod({}, {0, 3, 0}, 4, 7, look.main)
      .Egg({0, 10, 0}, {6, 8, 6}, Glow(look.trim * (1 - 0.2f * pose.cycle())))
      .Rod({0, 16, 0}, {0, 23, 0}, 9, 1, look.main);
}

Model Banner(const Look& look, const Pose&) {
  return Chain(50, 60)
      .Rod({-14, 50, 0}, {14, 50, 0}, 1.3f, 1.3f, kBrown)
      .Block({0, 29, 0}, {11, 21, 0.5f}, look.main)
      .Egg({0, 9, 0}, {11, 9, 0.5f}, look.main)
      .Egg({0, 31, 0.5f}, {6, 9, 0.6f}, look.trim)
      .Egg({0, 31, 1}, {3, 5, 0.6f}, look.main);
}

Model Cocoon(const Look& look, const Pose&) {
  Model model = Chain(42, 64).Egg({0, 22, 0}, {9, 22, 8}, look.main);
  for (const float y : {12.f, 22.f, 32.f}) model.Egg({0, y, 0}, {9.2f, 1.5f, 8.4f}, look.trim);
  return model;
}

Model Stalactite(const Look& look, const Pose& pose) {
  // Turned over, the spire points down from y = 0 to -40, and the move brings its tip to the floor
  // line. The 40 must match the height of Spire.
  return Spire(look, pose).Roll(180).Move({0, 40, 0});
}

}  // namespace

namespace figure {

// Those that hang are staged like the rest; their chains and tops reach the height at which they
// meet the ceiling.
const Figure kBarrel{Staging::Object, Barrel}, kUrn{Staging::Object, Urn},
    kLamp{Staging::Object, Lamp}, kColumn{Staging::Object, Column},
    kShrine{Staging::Object, Shrine}, kTorch{Staging::Object, Torch},
    kCandle{Staging::Object, Candle}, kCandelabra{Staging::Object, Candelabra},
    kDeadTree{Staging::Object, DeadTree}, kBush{Staging::Object, Bush},
    kTree{Staging::Object, Tree}, kMushroom{Staging::Object, Mushroom},
    kSpire{Staging::Object, Spire}, kBoulder{Staging::Object, Boulder},
    kTotem{Staging::Object, Totem}, kPuddle{Staging::Object, Puddle},
    kMachine{Staging::Object, Machine}, kTable{Staging::Object, Table},
    kStatue{Staging::Object, Statue}, kCage{Staging::Object, Cage},
    kLantern{Staging::Object, Lantern}, kBanner{Staging::Object, Banner},
    kCocoon{Staging::Object, Cocoon}, kStalactite{Staging::Object, Stalactite};

}  // namespace figure
}  // namespace tw::sample
