// The kinds of figure that a sprite can show. A game may define more in the same way.
#pragma once

#include "sampledata/kit/figures/model.h"

namespace tw::sample {

enum class Action { Walk, Attack, Pain, Die, Burst, Flash, Stand };

// A frame: which action it belongs to, and which of that action's frames it is.
struct Pose {
  Action action = Action::Stand;
  int step = 0;
  int steps = 1;
  bool bright = false;

  float progress() const { return (step + 1.0f) / steps; }  // 1 in the last frame.
  float cycle() const { return 1.0f * step / steps; }       // 0 in the first.
};

// What is done with a figure's model to get all its frames.
enum class Staging {
  Creature,  // Seen from eight sides; flinches, falls over and bursts.
  Object,    // Seen from one side; breaks into pieces.
  Effect,    // Seen from one side, centred; shows every action itself.
  Missile,   // Seen from eight sides, centred; explodes.
  Weapon,    // Lies on the floor, side on. The model has its grip at the origin.
  Gun,       // In the player's hand, where it kicks and flashes.
  Club,      // In the player's hand, where it swings.
  Thruster,  // In the player's hand, where it jabs.
};

struct Figure {
  Staging staging;
  Model (*build)(const Look&, const Pose&);  // At any scale, standing on y = 0.
};

// A weapon as its bearer sees it, or any figure staged in another way than its own.
constexpr Figure As(Staging staging, const Figure& figure) { return {staging, figure.build}; }

namespace figure {

// Main: clothes or hide. Trim: skin, or horns and belly.
extern const Figure kSoldier, kKnight, kVillager, kMage, kFiend, kOgre, kSkeleton, kRobot, kHound,
    kFloater, kFlyingSkull, kSpider, kBat, kSerpent, kBird, kTurret;

// Things to pick up. Main: the body. Trim: fittings or markings.
extern const Figure kArmor, kHelmet, kShield, kFlask, kKey, kCard, kSkull, kMedicine, kSphere,
    kCrate, kRounds, kCell, kBag, kBook, kScroll, kRing, kGem, kCoins, kTablet, kGoggles;

// Furnishings. Main: the body. Trim: the flame, light, leaves or ornament.
extern const Figure kBarrel, kUrn, kLamp, kColumn, kShrine, kTorch, kCandle, kCandelabra, kTree,
    kDeadTree, kBush, kMushroom, kSpire, kBoulder, kTotem, kPuddle, kMachine, kTable, kStatue;

// These hang from the ceiling, so their size should be the thing's height.
extern const Figure kCage, kLantern, kBanner, kCocoon, kStalactite;

// Main: the outer colour. Trim: the core.
extern const Figure kOrb, kBlast, kSmoke, kSplash, kSparkle, kFlame, kShard, kCube, kRocket, kBolt;

// Weapons. Main: the body. Trim: the stock, or what glows.
extern const Figure kFist, kPistol, kShotgun, kDoubleBarrel, kRotaryGun, kLauncher, kEnergyGun,
    kCannon, kCrossbow, kSaw, kStaff, kSword, kAxe, kHammer;

}  // namespace figure

// Parts that several figures share.
Model Fire(Color color, float height, float cycle);
Model SkullOf(Color bone, Material eyes);  // About 10 units across, centred.

}  // namespace tw::sample
