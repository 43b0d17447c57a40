/*
 * Draws the parts of a level into plan, the map builder they share. A sector starts from a spec,
 * either made from the theme or copied by Around from what is already there, then has a few fields
 * changed and is added. The ground must therefore be in plan before the parts that copy it. What
 * lines and things do comes from the rules of the game, and a common tag joins a trigger to the
 * sector it works on.
 */
#include "sampledata/kit/levels/site.h"

#include "sampledata/format/map_index.h"

namespace tw::sample {
namespace {

// The middle of the bounding box. In an L-shaped outline it can fall outside, and Around would
// then copy some other sector.
Point CenterOf(const Polygon& outline) {
  const Bounds box = BoundsOf(outline);
  return {(box.left + box.right) / 2, (box.bottom + box.top) / 2};
}

}  // namespace

Polygon Square(Point center, int half_width) {
  return Box(center.x - half_width, center.y - half_width, center.x + half_width,
             center.y + half_width);
}

Polygon Disc(Point center, int radius) {
  return Octagon(center.x - radius, center.y - radius, center.x + radius, center.y + radius,
                 radius * 9 / 16);
}

SectorSpec Site::Indoors(int floor, int ceiling, int light) const {
  return {floor, ceiling, light, 0, 0, theme_.floor, theme_.ceiling, theme_.wall};
}

SectorSpec Site::Machinery(int floor, int ceiling, int light) const {
  return {floor, ceiling, light, 0, 0, theme_.metal_floor, theme_.metal_floor, theme_.metal};
}

SectorSpec Site::Outdoors(int floor, const std::string& flat) const {
  return {floor, kSkyHeight, 208, 0, 0, flat, theme_.sky, theme_.outer_wall};
}

SectorSpec Site::Around(Point place) {
  // The uneven fractions keep the sample off lines through whole points, be they along an axis or
  // at 45 degrees.
  const std::optional<int> number = plan.SectorAt(place.x + 0.25, place.y + 0.5);
  if (!number) Fail("nothing is around " + std::to_string(place.x) + "," + std::to_string(place.y));
  SectorSpec spec = plan.sector(*number);
  // With the old tag the new sector would answer to the same triggers, and with the old edge it
  // would set them off itself.
  spec.special = spec.tag = 0;
  spec.face.clear();
  spec.edge.reset();
  return spec;
}

void Site::Parapet(Polygon outline, int height, const std::string& texture) {
  SectorSpec spec = Outdoors(height, theme_.paving);
  // The sky is drawn down to the ceiling. Were that level with the top of the wall, rounding would
  // leave a pixel open between them now and then.
  spec.ceiling = height - 64;
  spec.face = texture;
  plan.AddSector(std::move(outline), spec);
}

void Site::Platform(Polygon outline, int floor, const std::string& flat, const std::string& face) {
  SectorSpec spec = Around(CenterOf(outline));
  spec.floor = floor;
  spec.floor_flat = flat;
  spec.face = face;
  plan.AddSector(std::move(outline), spec);
}

void Site::Pool(Polygon outline, int depth, bool harmful) {
  SectorSpec spec = Around(CenterOf(outline));
  spec.floor -= depth;
  spec.floor_flat = harmful ? theme_.slime : theme_.water;
  spec.special = harmful ? rules_.slime_special : 0;
  // Only ever brightens: 144 becomes 176, while 208 stays.
  spec.light = std::max(spec.light, 176);
  plan.AddSector(std::move(outline), spec);
}

void Site::CeilingLamps(Polygon outline) {
  SectorSpec spec = Around(CenterOf(outline));
  spec.ceiling += 8;
  spec.ceiling_flat = theme_.lamps;
  spec.light = 224;
  plan.AddSector(std::move(outline), spec);
}

void Site::Door(Polygon outline, int floor, Trigger trigger) {
  // Floor and ceiling are level, so the door starts shut.
  SectorSpec spec = Machinery(floor, floor, 176);
  spec.wall = theme_.trim;
  spec.face = trigger == Trigger::KeyDoor ? theme_.key_door : theme_.door;
  plan.AddDoor(std::move(outline), rules_.line(trigger, 0), spec);
}

void Site::Lift(Polygon outline, int floor, int tag) {
  SectorSpec spec = Around(CenterOf(outline));
  spec.floor = floor;
  spec.floor_flat = theme_.metal_floor;
  spec.face = theme_.trim;
  spec.light = 208;
  spec.tag = tag;
  // The edge carries the sector's own tag, so the sides of the lift call the lift itself.
  spec.edge = rules_.line(Trigger::Lift, tag);
  plan.AddSector(std::move(outline), spec);
}

// The tag joins the pad's edge to the landing, where it is on the sector and, as tid, on the
// arrival thing. Both places must already lie in a sector, or Around fails. The pad is 64 wide, so
// a center of 32, 32 makes it span 0 to 64.
void Site::Teleporter(Point center, Point arrival, int degrees, int tag) {
  SectorSpec pad = Around(center);
  pad.floor += 8;
  pad.floor_flat = theme_.pad;
  pad.face = theme_.metal;
  pad.light = 255;
  pad.special = rules_.glow_special;
  pad.edge = rules_.line(Trigger::Teleport, tag);
  plan.AddSector(Square(center, 32), pad);

  SectorSpec landing = Around(arrival);
  landing.floor_flat = theme_.metal_floor;
  landing.tag = tag;
  plan.AddSector(Disc(arrival, 32), landing);
  plan.AddThing({.x = arrival.x,
                 .y = arrival.y,
                 .angle = degrees,
                 .type = rules_.editor_number(Role::Arrival),
                 .options = kThingAllSkills | rules_.thing_options,
                 .tid = tag});
}

void Site::Fence(Point a, Point b) {
  plan.SetLine(a, b, {.flags = kLineBlocking | kLineLowerUnpegged, .grating = theme_.grating});
}

void Site::Switch(Point a, Point b, Trigger trigger, int tag) {
  LineSpec spec = rules_.line(trigger, tag);
  spec.flags |= kLineLowerUnpegged;
  spec.texture = trigger == Trigger::DoorSwitch ? theme_.wall_switch : theme_.exit_switch;
  plan.SetLine(a, b, spec);
}

void Site::SecretExit(Point a, Point b) {
  if (secret_exit_) Switch(a, b, Trigger::SecretExit);
}

void Site::Starts(Point first) {
  for (int i = 0; i < std::ssize(rules_.player_starts); ++i) {
    // With the first start at 0, 0 the next are at -48, -36, then 48, -36, then -48, -72.
    const int row = (i + 1) / 2;
    const int side = i == 0 ? 0 : i % 2 ? -1 : 1;
    plan.AddThing({first.x + side * 48, first.y - row * 36, kNorth, rules_.player_starts[i],
                   kThingAllSkills | rules_.thing_options});
  }
}

void Site::Put(Role role, std::initializer_list<Point> places, int degrees, int skills) {
  for (const Point place : places) {
    plan.AddThing(
        {place.x, place.y, degrees, rules_.editor_number(role), skills | rules_.thing_options});
  }
}

void Site::Sentry(Role role, Point place, int degrees) {
  // The floor is read before the block covers it: 0 gives 32. A second sentry at the same place
  // would stand at 64.
  Platform(Square(place, 32), Around(place).floor + 32, theme_.metal_floor, theme_.metal);
  Put(role, {place}, degrees, kThingAllSkills | kThingAmbush);
}

}  // namespace tw::sample
