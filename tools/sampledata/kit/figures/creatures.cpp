/*
 * Builds creatures as models made of simple solids, one function per kind, each taking the colours
 * of a Look and the frame described by a Pose. Many start from Trunk or Biped, which place the
 * legs and arms for the pose, and then add a head, clothing and whatever the attack shows. Stride
 * drives the walking motion, while Attacks, Strikes and Suffers choose the other postures. Models
 * face +z with y upwards. The table at the end pairs each builder with its staging.
 */
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/figures/figures.h"

namespace tw::sample {
namespace {

// From -1 to 1 over a walk; `lag` is a share of the cycle.
float Stride(const Pose& pose, float lag = 0) {
  // The 0.125 keeps samples off the zero crossings: four frames give 0.71, 0.71, -0.71, -0.71
  // instead of 0, 1, 0, -1. Other actions give 0, so the terms multiplied by it vanish and the
  // limbs rest.
  return pose.action == Action::Walk ? std::sin(2 * kPi * (pose.cycle() + lag + 0.125f)) : 0;
}

bool Attacks(const Pose& pose) { return pose.action == Action::Attack; }
// True in bright attack frames and in the last one. Comparing with 1 is exact, because step + 1
// equals steps there.
bool Strikes(const Pose& pose) { return Attacks(pose) && (pose.bright || pose.progress() == 1); }
bool Suffers(const Pose& pose) { return pose.action == Action::Pain || pose.action == Action::Die; }

// Proportions shared by the helpers. FreeHand and AddHeldFire must get the same Build as the body,
// or what is held will miss the hand.
struct Build {
  float chest = 8;  // Half its width.
  float limb = 2.8f;
  bool has_legs = true;
};

// Centre of the head on figures of human build; faces, hats and horns are offsets from it.
constexpr Vec kHead{0, 50.5f, 1};

// The two sides swing in opposite directions from hips at y = 26, which the lower egg of Trunk
// covers.
void AddLegs(Model& model, const Build& build, const Pose& pose, Color color, Color feet) {
  for (const float side : kBothSides) {
    const float swing = side * Stride(pose);
    // The lag sets the lift apart from the swing. With four frames, side 1 has the same swing in
    // the first two, but a lift of about 4.5 in the first and 0 in the second, so the frames still
    // differ.
    const float lift = 5 * Clamp01(side * Stride(pose, 0.2f));
    const float x = side * build.chest * 0.55f;
    const Vec knee{x * 1.15f, 14 + lift, 2 + 6 * swing + lift};
    const Vec ankle{x * 1.25f, 3 + lift, 10 * swing};
    model.Limb({x, 26, 0}, knee, build.limb * 1.35f, build.limb * 1.1f, color)
        .Limb(knee, ankle, build.limb * 1.1f, build.limb * 0.85f, color)
        .Egg(ankle + Vec{0, -0.8f, 2}, {build.limb + 0.4f, 2.4f, 5}, feet);
  }
}

// Side -1 is the arm that strikes.
Vec FreeHand(const Build& build, const Pose& pose, float side) {
  // Suffering is tested first and throws both hands up and outwards. In an attack the striking
  // hand is raised to y = 58 until Strikes brings it forward to z = 19. Otherwise each hand swings
  // against the leg on its own side, hence the minus sign.
  const float x = side * (build.chest + 5);
  if (Suffers(pose)) return {x * 1.4f, 44, 5};
  if (Attacks(pose) && side < 0)
    return Strikes(pose) ? Vec{x * 0.4f, 38, 19} : Vec{x * 1.2f, 58, 0};
  return {x, 27, 4 - 8 * side * Stride(pose)};
}

// The hand is given and the elbow follows: halfway from the shoulder, then pushed out, down and
// back. With the default chest, a hand at {13, 27, 4} puts the elbow at {14, 32.5, 0}. Nothing
// limits the reach, so a distant hand stretches the arm.
void AddArm(Model& model, const Build& build, float side, Vec hand, Color sleeve, Color skin) {
  const Vec shoulder{side * (build.chest + 1), 42, 0};
  const Vec elbow = (shoulder + hand) * 0.5f + Vec{side * 3, -2, -2};
  model.Limb(shoulder, elbow, build.limb * 1.3f, build.limb, sleeve)
      .Limb(elbow, hand, build.limb, build.limb * 0.8f, sleeve)
      .Ball(hand, build.limb * 0.95f, skin);
}

Model Trunk(const Build& build, const Pose& pose, Color body, Color legs, Color feet) {
  Model model;
  model.Egg({0, 38, 0}, {build.chest, 8.5f, build.chest * 0.7f}, body)
      .Egg({0, 29, 0}, {build.chest * 0.8f, 6, build.chest * 0.6f}, legs);
  // Without legs nothing is drawn below the hips, and the caller has to fill the space down to the
  // floor, as Mage does with a robe and Serpent with a tail.
  if (build.has_legs) AddLegs(model, build, pose, legs, feet);
  return model;
}

// A body without a head, whose arms swing freely.
Model Biped(const Build& build, const Pose& pose, Color body, Color legs, Color skin) {
  Model model = Trunk(build, pose, body, legs, legs * 0.5f);
  for (const float side : kBothSides)
    AddArm(model, build, side, FreeHand(build, pose, side), body, skin);
  return model;
}

void AddEyes(Model& model, Vec between, float apart, float radius, Material material) {
  for (const float side : kBothSides)
    model.Ball(between + Vec{side * apart, 0, 0}, radius, material);
}

// The length sets the spread as well as the height: with 6, each horn bends 7.6 from the middle
// and rises 6 more.
void AddHorns(Model& model, Vec head, float length, Color color) {
  for (const float side : kBothSides) {
    const Vec bend = head + Vec{side * (4 + length * 0.6f), 3, 0};
    model.Limb(head + Vec{side * 3, 2, 0}, bend, 1.8f, 1.4f, color)
        .Rod(bend, bend + Vec{0, length, 2}, 1.4f, 0.3f, color);
  }
}

// Follows the striking hand through the attack and grows with it; over three frames the radius is
// 3, 4 and 5.
void AddHeldFire(Model& model, const Build& build, const Pose& pose, Color color) {
  if (Attacks(pose))
    model.Ball(FreeHand(build, pose, -1) + Vec{0, 2, 3}, 2 + 3 * pose.progress(), Glow(color));
}

Model Soldier(const Look& look, const Pose& pose) {
  const Build build;
  // Starts from Trunk instead of Biped, since both hands have to be placed on the gun.
  Model model = Trunk(build, pose, look.main, look.main * 0.7f, kCoal);
  const Vec grip = Attacks(pose) ? Vec{-2, 40, 9} : Vec{-6, 30, 7};
  // Both directions are about one unit long, so the factors below are distances along the gun: the
  // barrel ends at 21 and the flash sits just beyond, at 24.
  const Vec aim = Attacks(pose) ? Vec{0.05f, 0.05f, 1} : Vec{0.75f, 0.35f, 0.55f};
  AddArm(model, build, -1, grip, look.main, look.trim);
  // In pain or death this hand lets go, while the other keeps the gun.
  AddArm(model, build, 1, Suffers(pose) ? FreeHand(build, pose, 1) : grip + aim * 10, look.main,
         look.trim);
  model.Rod(grip - aim * 4, grip + aim * 9, 2.4f, 2, kCoal * 1.3f)
      .Rod(grip, grip + aim * 21, 1.2f, 1.2f, kGrey)
      .Egg({0, 30.5f, 0}, {7.3f, 1.6f, 5.8f}, kBrown)
      .Block({0, 38, -6}, {5, 6, 2.5f}, look.main * 0.6f)
      .Ball(kHead + Vec{0, -1, 0.5f}, 4.4f, look.trim)
      .Egg(kHead + Vec{0, 1.7f, -0.7f}, {5.4f, 4, 5.4f}, look.main)
      .Egg(kHead + Vec{0, 0, 3}, {3.8f, 1.1f, 2.4f}, kCoal * 0.6f);
  if (Strikes(pose)) model.Ball(grip + aim * 24, 4.5f, Glow(kYellow));
  return model;
}

Model Knight(const Look& look, const Pose& pose) {
  const Build build{9, 3.1f};
  // Gives the same point that Biped uses for this arm, so the sword starts in the hand. A strike
  // turns the blade from upright to forward.
  const Vec hand = FreeHand(build, pose, -1);
  return Biped(build, pose, look.main, look.main * 0.7f, kIron)
      .Limb(kHead + Vec{0, -2, 0}, kHead + Vec{0, 1, 0}, 4.6f, 4.6f, look.main)
      .Block(kHead + Vec{0, 0.5f, 4}, {3, 0.7f, 0.8f}, kBlack)
      .Egg(kHead + Vec{0, 5, -2}, {1.2f, 3, 5}, look.trim)
      .Rod(hand, hand + (Strikes(pose) ? Vec{12, -2, 20} : Vec{-2, 22, 8}), 1.6f, 0.5f, kSilver)
      .Egg(FreeHand(build, pose, 1) + Vec{-1, 4, 4}, {6.5f, 9, 2}, look.trim);
}

Model Villager(const Look& look, const Pose& pose) {
  Model model = Biped({7, 2.4f}, pose, look.main, kBrown, look.trim);
  // The second ball is slightly larger and set up and back, so it covers the crown and nape but
  // leaves the face open.
  model.Ball(kHead, 4.5f, look.trim).Ball(kHead + Vec{0, 1.3f, -1.3f}, 4.6f, kBrown * 0.7f);
  AddEyes(model, kHead + Vec{0, 0, 3.8f}, 1.6f, 0.8f, kCoal);
  return model;
}

Model Mage(const Look& look, const Pose& pose) {
  const Build build{7, 2.8f, false};
  Model model = Biped(build, pose, look.main, look.main, kBone);
  // The robe stands in for the legs; only its hem shifts with the stride, while the top stays at
  // the waist.
  model.Rod({2 * Stride(pose), 0, -2}, {0, 34, 0}, 11.5f, 5, look.main)
      .Egg({0, 31, 0}, {6.6f, 1.5f, 6.2f}, look.trim)
      .Ball(kHead, 5.3f, look.main)
      .Rod(kHead + Vec{0, 2, -1}, kHead + Vec{0, 11, -4}, 4.5f, 0.4f, look.main)
      .Ball(kHead + Vec{0, -0.5f, 2.2f}, 3.7f, kBlack);
  // The dark face reaches 5.9 in front of the head's centre and the hood 5.3, so eyes reaching 6.3
  // show in front of both.
  AddEyes(model, kHead + Vec{0, 0, 5.4f}, 1.6f, 0.9f, Glow(look.trim));
  AddHeldFire(model, build, pose, look.trim);
  return model;
}

// Bat builds on this model too, so a change here also shows there.
Model Fiend(const Look& look, const Pose& pose) {
  const Build build{9.5f, 3.1f};
  const Vec head = kHead + Vec{0, -2, 3};
  Model model = Biped(build, pose, look.main, look.main * 0.75f, look.trim);
  model.Ball(head, 5.2f, look.main)
      .Egg(head + Vec{0, -2.6f, 3.4f}, {2.8f, Attacks(pose) ? 2.2f : 1.1f, 1.8f}, kBlood * 0.5f)
      .Egg({0, 34, 3.5f}, {4.5f, 6.5f, 3.6f}, Mix(look.main, look.trim, 0.5f))
      .Rod({0, 27, -4}, {6 * Stride(pose), 14, -19}, 2.6f, 0.5f, look.main);
  AddHorns(model, head, 6, look.trim);
  AddEyes(model, head + Vec{0, 1, 4.3f}, 2, 1.1f, Glow(kYellow));
  AddHeldFire(model, build, pose, kOrange);
  return model;
}

Model Ogre(const Look& look, const Pose& pose) {
  const Build build{14, 4.6f};
  Model model = Biped(build, pose, look.main, look.trim, kIron);
  model.Egg({0, 30, 4}, {15, 12, 12}, look.main).Ball(kHead + Vec{0, -1, 3}, 5.5f, look.main);
  for (const float side : kBothSides)
    model.Rod({side * 3, 46, 9}, {side * 4, 51, 11}, 1.2f, 0.4f, kBone);
  AddEyes(model, kHead + Vec{0, 1, 7.6f}, 2, 1, Glow(kRed));
  AddHeldFire(model, build, pose, kOrange);
  return model;
}

Model Skeleton(const Look& look, const Pose& pose) {
  const Build build{6, 1.5f};
  // The body is darker than the ribs added next, which reach 6.8 sideways against a chest of 6 and
  // so stand out from it.
  Model model = Biped(build, pose, look.main * 0.6f, look.main, look.main);
  for (const float y : {34.f, 37.5f, 41.f}) model.Egg({0, y, 0.5f}, {6.8f, 1.1f, 5.2f}, look.main);
  for (const float side : kBothSides) model.Egg({side * 8, 44, 0}, {4, 2.6f, 4}, look.trim);
  AddHeldFire(model, build, pose, kOrange);
  // The skull is scaled while still centred on the origin; scaling after the move would also pull
  // it down from y = 50.5 to about 43.
  return model.Add(SkullOf(look.main, Glow(kRed)).Scale(0.85f).Move(kHead));
}

Model Robot(const Look& look, const Pose& pose) {
  const Build build{11, 3.7f};
  Model model = Trunk(build, pose, kCoal, kIron, look.main);
  model.Block({0, 39, 0}, {10, 7, 6.5f}, look.main)
      .Block(kHead, {4, 4, 4}, look.main)
      .Block(kHead + Vec{0, 0.5f, 4}, {3.2f, 1, 0.5f}, Glow(look.trim))
      .Ball({0, 39, 5}, 3, Glow(look.trim));
  for (const float side : kBothSides) {
    const Vec elbow{side * 14.5f, 35, -2};
    // An attack lifts both guns from hanging to level, and both flash in a striking frame.
    const Vec muzzle = elbow + (Attacks(pose) ? Vec{0, 2, 18} : Vec{side, -12, 8});
    model.Limb({side * 13, 44, 0}, elbow, 5, 3, look.main).Rod(elbow, muzzle, 3.6f, 3.2f, kIron);
    if (Strikes(pose)) model.Ball(muzzle, 4.5f, Glow(look.trim));
  }
  return model;
}

Model Hound(const Look& look, const Pose& pose) {
  // The mouth's centre drops by half the gape and its half height grows by as much, so its upper
  // edge stays at 30 while the lower one follows the jaw. At a gape of 9 it spans 17 to 30.
  const float gape = Attacks(pose) ? 9 * pose.progress() : 2;
  Model model;
  model.Egg({0, 28, 4}, {14, 14, 15}, look.main)
      .Egg({0, 24, -12}, {10, 10, 13}, look.main * 0.8f)
      .Egg({0, 33, 19}, {10, 7, 11}, look.main)
      .Egg({0, 28 - gape / 2, 20}, {7.5f, 2 + gape / 2, 8}, kBlood * 0.6f)
      .Egg({0, 25 - gape, 19}, {8.5f, 3, 10}, look.main * 0.8f);
  for (const float side : kBothSides) {
    for (const float end : kBothSides) {
      // The product of side and end makes diagonally opposite legs move together. The inner loop
      // also places one tooth for each leg.
      const float swing = side * end * Stride(pose);
      const Vec paw{side * 12, 3.5f + 4 * Clamp01(swing), end * 12 - 3 + 6 * swing};
      model.Limb({side * 10, 22, end * 11 - 4}, paw, 6, 3.5f, look.main * 0.85f);
      const Vec tooth{side * (4 + 2 * end), 30, 27.5f - 1.5f * end};
      model.Rod(tooth, tooth + Vec{0, -5, 1}, 1.5f, 0.3f, look.trim);
    }
  }
  for (const float z : {-10.f, -2.f, 6.f})
    model.Rod({0, 34, z}, {0, 47 + z / 2, z - 4}, 3.5f, 0.3f, look.trim);
  AddEyes(model, {0, 37, 25.5f}, 4.5f, 1.6f, Glow(kYellow));
  return model;
}

// A drifting bell with one eye and a fringe of feelers.
Model Floater(const Look& look, const Pose& pose) {
  Model model;
  model.Egg({0, 38, 0}, {22, 17, 22}, look.main)
      .Egg({0, 28, 0}, {25, 4, 25}, look.trim)
      .Egg({0, 40, 16}, {9, Suffers(pose) ? 2.f : 7.f, 7}, kBone)
      .Egg({0, 40, 21.5f}, {2, Suffers(pose) ? 1.f : 5.f, 2}, kBlack);
  for (int i = 0; i < 8; ++i) {
    // Eight lags of a quarter cycle send two waves round the ring. In an attack the knees move out
    // to 24 and the tips to 27; otherwise the tips curl in to 13, inside knees at 17.
    const Vec knee{2 * Stride(pose, i / 4.f), 13, Attacks(pose) ? 24.f : 17.f};
    model.Add(Model()
                  .Limb({0, 27, 15}, knee, 3.5f, 2.4f, look.main * 0.7f)
                  .Rod(knee, {0, 1.0f + i % 2 * 4, 2 * knee.z - 21}, 2.4f, 0.5f, look.trim)
                  .Yaw(22 + 45 * i));
  }
  if (Attacks(pose)) model.Ball({0, 40, 23}, 8 * pose.progress(), Glow(kOrange));
  return model;
}

Model FlyingSkull(const Look& look, const Pose& pose) {
  return SkullOf(look.main, Glow(Attacks(pose) ? kWhite : look.trim))
      .Add(Fire(look.trim, 15, pose.cycle()).Move({0, -1, -3}))
      .Pitch(Attacks(pose) ? 20 : 0)
      .Move({0, 8, 0});
}

Model Spider(const Look& look, const Pose& pose) {
  Model model;
  model.Egg({0, 32, -12}, {20, 18, 22}, look.main)
      .Egg({0, 26, 14}, {13, 11, 13}, look.trim)
      .Rod({0, 18, 18}, {0, 18, 35}, 3.5f, 3, kIron);
  for (const float side : kBothSides) {
    for (int i = -1; i <= 1; ++i) {
      // Since side is a float, side / 2 is a half. The lags are then -0.25, 0.25, 0.75 on side 1
      // and -0.75, -0.25, 0.25 on side -1, so the outer legs of one side step with the middle leg
      // of the other, half a cycle from the remaining three.
      const float swing = Stride(pose, (i + side / 2) / 2);
      const Vec knee{side * 29, 36 + 4 * swing, i * 20.f + 4};
      const Vec foot{side * 38, 5 * Clamp01(swing), i * 30 + 4 + 6 * swing};
      model.Limb({side * 8, 24, i * 7.f + 6}, knee, 3.5f, 3, kIron).Rod(knee, foot, 3, 1, kGrey);
    }
  }
  AddEyes(model, {0, 29, 25}, 4, 2.6f, Glow(kRed));
  AddEyes(model, {0, 31, 21}, 8.5f, 1.8f, Glow(kRed));
  if (Strikes(pose)) model.Ball({0, 18, 38}, 7, Glow(kYellow));
  return model;
}

Model Bat(const Look& look, const Pose& pose) {
  Model model = Fiend(look, pose);
  // Each wing is made with its root at the origin, so the roll flaps it about the root; only then
  // is it swept back and moved to the shoulder. While walking the angle runs between -15 and 45
  // degrees, and otherwise it stays at 15.
  for (const float side : kBothSides) {
    model.Add(Model()
                  .Egg({side * 16, 0, 0}, {16, 9, 1}, look.main * 0.6f)
                  .Rod({0, 2, 0}, {side * 33, 9, 0}, 2, 0.6f, look.trim)
                  .Roll(side * (15 + 30 * Stride(pose)))
                  .Yaw(side * 25)
                  .Move({side * 4, 41, -5}));
  }
  return model;
}

Model Serpent(const Look& look, const Pose& pose) {
  const Build build{8, 2.6f, false};
  Model model = Biped(build, pose, look.main, look.main, look.trim);
  Vec joint{0, 28, 0};
  for (int i = 0; i < 5; ++i) {
    // The joints alternate sideways and run back from z = 5 to -31. Each piece starts as thick as
    // the last one ended, from 7 down to 2, and its height falls in step, which keeps the tail
    // near the floor.
    const Vec next{(i % 2 ? 5 : -5) * (0.5f + Stride(pose)), 7.f - i, 5 - 9.f * i};
    model.Limb(joint, next, 7.f - i, 6.f - i, i % 2 ? look.trim : look.main);
    joint = next;
  }
  model.Egg(kHead + Vec{0, -2, -2}, {9, 8, 2}, look.trim)
      .Egg(kHead + Vec{0, 0, 3}, {4.5f, 3.8f, 7}, look.main);
  AddEyes(model, kHead + Vec{0, 1.6f, 7}, 2.6f, 1.1f, Glow(kYellow));
  AddHeldFire(model, build, pose, look.trim);
  return model;
}

Model Bird(const Look& look, const Pose& pose) {
  // The neck, beak, crest and eyes are all placed from this point, so moving it forward and down
  // makes the whole head peck.
  const Vec head = Attacks(pose) ? Vec{0, 32, 24} : Vec{0, 50, 13};
  Model model;
  AddLegs(model, {8, 1.5f}, pose, kGold, kGold);
  model.Egg({0, 30, 0}, {13, 12, 17}, look.main)
      .Egg({0, 40, -16}, {3, 11, 7}, look.main * 0.8f)
      .Limb({0, 34, 8}, head, 7, 6, look.main)
      .Rod(head, head + Vec{0, -2, 13}, 4, 0.4f, kGold)
      .Egg(head + Vec{0, 7, 0}, {2, 4, 5}, look.trim);
  AddEyes(model, head + Vec{0, 2, 4}, 3.8f, 1.5f, kBlack);
  return model;
}

Model Turret(const Look& look, const Pose& pose) {
  Model model;
  model.Rod({}, {0, 16, 0}, 12, 5, kIron)
      .Ball({0, 24, 0}, 12, look.main)
      .Ball({0, 29, 9}, 3, Glow(look.trim));
  for (const float side : kBothSides) {
    model.Rod({side * 6, 21, 0}, {side * 6, 21, 21}, 2.4f, 2.4f, kCoal);
    if (Strikes(pose)) model.Ball({side * 6, 21, 23}, 4, Glow(kYellow));
  }
  return model;
}

}  // namespace

Model SkullOf(Color bone, Material eyes) {
  Model model;
  model.Ball({0, 1, 0}, 5, bone).Block({0, -4, 1.5f}, {2.7f, 1.8f, 2.4f}, bone * 0.85f);
  model.Block({0, -3.9f, 3.8f}, {2.2f, 0.4f, 0.3f}, kBlack);
  AddEyes(model, {0, 0.3f, 3.4f}, 2, 1.7f, kBlack);
  // These reach 5.4 in front and the black sockets 5.1, so a little of each eye shows. Taking a
  // Material lets callers pass glowing eyes.
  AddEyes(model, {0, 0.3f, 4.7f}, 2, 0.7f, eyes);
  return model;
}

namespace figure {

// The extern declarations in the header give these constants external linkage; without one, a
// const here would be local to its source file.
const Figure kSoldier{Staging::Creature, Soldier}, kKnight{Staging::Creature, Knight},
    kVillager{Staging::Creature, Villager}, kMage{Staging::Creature, Mage},
    kFiend{Staging::Creature, Fiend}, kOgre{Staging::Creature, Ogre},
    kSkeleton{Staging::Creature, Skeleton}, kRobot{Staging::Creature, Robot},
    kHound{Staging::Creature, Hound}, kFloater{Staging::Creature, Floater},
    kFlyingSkull{Staging::Creature, FlyingSkull}, kSpider{Staging::Creature, Spider},
    kBat{Staging::Creature, Bat}, kSerpent{Staging::Creature, Serpent},
    kBird{Staging::Creature, Bird}, kTurret{Staging::Creature, Turret};

}  // namespace figure
}  // namespace tw::sample
