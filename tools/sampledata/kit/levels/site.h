// The pieces that the levels are built from.
#pragma once

#include <initializer_list>

#include "sampledata/kit/levels/levels.h"

namespace tw::sample {

inline constexpr int kEast = 0, kNorth = 90, kWest = 180, kSouth = 270;
inline constexpr int kNotEasy = kThingMedium | kThingHard;

// Sky ceilings all have this height, and so have the buildings under them.
inline constexpr int kSkyHeight = 256;

Polygon Square(Point center, int half_width);
Polygon Disc(Point center, int radius);

class Site {
 public:
  explicit Site(const LevelOptions& options)
      : theme_(options.theme), rules_(options.rules), secret_exit_(options.secret_exit) {}

  SectorSpec Indoors(int floor, int ceiling, int light) const;
  SectorSpec Machinery(int floor, int ceiling, int light) const;
  SectorSpec Outdoors(int floor, const std::string& flat) const;

  // What is around a place, to start from when a part of it is to differ.
  SectorSpec Around(Point place);

  // Low walls around open ground, with the sky showing above them. It goes first, 16 units wider.
  void Parapet(Polygon outline, int height, const std::string& texture);

  void Platform(Polygon outline, int floor, const std::string& flat, const std::string& face);
  void Pool(Polygon outline, int depth, bool harmful = false);
  void CeilingLamps(Polygon outline);
  void Door(Polygon outline, int floor, Trigger trigger = Trigger::Door);
  void Lift(Polygon outline, int floor, int tag);
  void Teleporter(Point center, Point arrival, int degrees, int tag);  // On the grid of the flats.
  void Fence(Point a, Point b);

  // These are 64 wide, on a wall that rises from the floor; its front is right of a to b.
  void Switch(Point a, Point b, Trigger trigger, int tag = 0);
  void SecretExit(Point a, Point b);  // Only if the level is to have one.

  // Two columns of starts behind the first, which face north.
  void Starts(Point first);
  void Put(Role role, std::initializer_list<Point> places, int degrees = kSouth,
           int skills = kThingAllSkills);

  // A monster on a block too high to step off, where the pilot can count on finding it.
  void Sentry(Role role, Point place, int degrees);

  MapBuilder plan;

 private:
  Theme theme_;
  LevelRules rules_;
  bool secret_exit_;
};

}  // namespace tw::sample
