/*
 * Sets out the exhibits in rows, then builds a hall just deep enough for them and a start room
 * with both exits to its south. The things go first because the far wall depends on the rows they
 * fill.
 */
#include <algorithm>

#include "sampledata/kit/levels/site.h"

namespace tw::sample {

Level MakeGallery(const LevelOptions& options, std::span<const Exhibit> exhibits) {
  constexpr int kHalfWidth = 768;
  constexpr int kAisle = 56;
  Site site(options);
  Point corner{-kHalfWidth + kAisle, 128};
  int row_depth = 0;
  for (const Exhibit& exhibit : exhibits) {
    const int room = 2 * exhibit.radius + kAisle;
    // A radius of 20 takes 2 * 20 + 56 = 96, so 15 fit in a row.
    if (corner.x + room > kHalfWidth) {
      corner = {-kHalfWidth + kAisle, corner.y + row_depth};
      row_depth = 0;
    }
    site.plan.AddThing({corner.x + exhibit.radius, corner.y + exhibit.radius, kNorth,
                        exhibit.editor_number,
                        kThingAllSkills | kThingAmbush | options.rules.thing_options});
    corner.x += room;
    row_depth = std::max(row_depth, room);
  }
  // Without exhibits, this is still 128 + 56 = 184.
  const int far_wall = corner.y + row_depth + kAisle;
  site.plan.AddSector(Box(-kHalfWidth, 0, kHalfWidth, far_wall), site.Indoors(0, 160, 208));
  site.plan.AddSector(Box(-256, -256, 256, 0), site.Machinery(16, 144, 208));
  site.Switch({32, -256}, {-32, -256}, Trigger::Exit);
  site.SecretExit({-256, -160}, {-256, -96});
  site.Starts({0, -64});
  for (int i = 0; i < 8; ++i) site.Put(Role::DeathmatchStart, {{-560 + 160 * i, 56}}, kNorth);
  return {std::move(site.plan), {}};
}

}  // namespace tw::sample
