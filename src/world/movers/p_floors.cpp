/*
 * Starts floors by kind, as stairs or as a donut, and steps them all through FloorMover::Think.
 * The starters work out the destination, and any flat and special to be taken over on arrival,
 * when the line is triggered; Think moves towards it, applies the change at the end and frees the
 * sector. Stairs and the donut set the mover's direction and speed themselves and use the kind for
 * what happens at the end.
 */
#include "world/movers/p_floors.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "world/movers/p_neighbours.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

using Change = FloorKind::Change;

FloorMover& NewFloor(Sector& sector, MoverKind kind, int32_t direction, Fixed speed,
                     Fixed destination) {
  FloorMover& floor = P_NewMover<FloorMover>(sector);
  floor.kind = kind.number;
  floor.direction = direction;
  floor.speed = speed;
  floor.destination = destination;
  return floor;
}

// The first match in line order wins. With none the sector is its own model, so it ends with the
// flat and special it had at the start.
const Sector& ModelForChange(const Sector& sector, Change change, Fixed destination) {
  for (const Line* line : sector.lines) {
    const Sector* other = P_OtherSector(*line, sector);
    if (other &&
        (change == Change::FromFirstNeighbourAtEnd || other->floor_height == destination)) {
      return *other;
    }
  }
  return sector;
}

// Adds a step for each sector behind this one's lines that has the stairs' flat, until one of them
// is free to move. A busy one still counts, and so leaves a double step.
Sector* NextStair(const Sector& sector, int16_t flat, Fixed step, Fixed& height) {
  for (const Line* line : sector.lines) {
    Sector* next = line->back_sector;
    // Stairs lead on only through lines whose front faces this sector.
    if (!line->two_sided() || line->front_sector != &sector || !next || next->floor_flat != flat) {
      continue;
    }
    // With a step of 8 and height at 24, a busy neighbour makes it 32, and the free one after it
    // is sent to 40.
    height += step;
    if (!next->mover) return next;
  }
  return nullptr;
}

struct Surround {
  Fixed height;
  int16_t flat;
};

// What was once read through a null pointer, or what "-donut" says was.
Surround DonutOverrun() {
  constexpr int32_t kDefaultFlat = 22;
  Fixed height = 0;
  int32_t flat = kDefaultFlat;
  if (const int option = M_FindArgWithValues("-donut", 2)) {
    height = M_ParseInt(program_argv[option + 1]).value_or(height);
    flat = M_ParseInt(program_argv[option + 2]).value_or(flat);
    if (flat < 0 || flat >= surfaces.flat_count()) {
      std::fprintf(
          stderr,
          "DonutOverrun: The second parameter for \"-donut\" switch should be greater than "
          "0 and less than number of flats (%d). Using default value (%d) instead. \n",
          surfaces.flat_count(), kDefaultFlat);
      flat = kDefaultFlat;
    }
  }
  // A game with 22 flats or fewer lacks even the default, and gets flat 0.
  return {height, static_cast<int16_t>(flat < surfaces.flat_count() ? flat : 0)};
}

std::optional<Surround> FindSurround(const Sector& pillar, const Sector& ring) {
  for (const Line* line : ring.lines) {
    const Sector* outside = line->back_sector;
    if (outside == &pillar) continue;
    if (outside) return Surround{outside->floor_height, outside->floor_flat};
    // A ring line with nothing behind it ends the search, even if later lines have a sector there.
    if (!mover_rules.emulate_donut_overrun) break;
    std::fputs(
        "EV_DoDonut: WARNING: emulating buffer overrun due to NULL back sector. "
        "Unexpected behavior may occur in Vanilla Vell.\n",
        stderr);
    // Worked out once, so every donut of the run gets the same values.
    static const Surround emulated = DonutOverrun();
    return emulated;
  }
  return std::nullopt;
}

}  // namespace

void FloorMover::Think() {
  const PlaneResult result =
      T_MoveSectorPlane(*sector, speed, destination, crush, Plane::Floor, direction);
  RepeatSound(mover_rules.floor_move_sound);
  if (result != PlaneResult::Arrived) return;

  const FloorKind& rules = KindOf(mover_rules.floors, kind);
  const bool changes = rules.change != Change::None && rules.change != Change::FromLineAtOnce;
  // The donut's ring passes this test only if its kind goes up, and its special then becomes 0,
  // since EV_DoDonut leaves new_special alone. Using the sector as a door while it moves can put 1
  // or -1 there instead, through DirectionAlias.
  if (changes && direction == rules.direction) {
    sector->special = static_cast<int16_t>(new_special);
    sector->floor_flat = new_flat;
  }
  Finish();
  const int32_t only = mover_rules.only_floor_kind_with_stop_sound;
  if (only < 0 || only == kind) PlaySound(mover_rules.floor_stop_sound);
}

Fixed P_OwnFloor(const Sector& sector) { return sector.floor_height; }

Fixed P_LowestCeilingWithOwn(const Sector& sector) {
  return std::min(P_LowestNeighbourCeiling(sector), sector.ceiling_height);
}

Fixed P_FloorPlusShortestTexture(const Sector& sector) {
  Fixed shortest = INT32_MAX;
  for (const Line* line : sector.lines) {
    if (!line->two_sided()) continue;
    for (const Side* side : {line->front_side, line->back_side}) {
      // Both sides of the line count: a floor at 16 units with lower textures of 64 and 24 goes to
      // 40.
      if (side) shortest = std::min(shortest, surfaces.texture_heights[side->lower_texture]);
    }
  }
  return sector.floor_height + shortest;
}

bool EV_MoveFloors(const Line& line, MoverKind kind) {
  const FloorKind& rules = mover_rules.floors[kind.number];
  return P_ForIdleTaggedSectors(line.tag, [&](Sector& sector) {
    const Fixed destination = rules.destination(sector) + rules.offset;
    FloorMover& floor = NewFloor(sector, kind, rules.direction, rules.speed, destination);
    floor.crush = rules.crush;
    if (rules.change == Change::FromLineAtOnce) {
      sector.floor_flat = line.front_sector->floor_flat;
      sector.special = line.front_sector->special;
    } else if (rules.change != Change::None) {
      // Chosen now and kept until arrival, so what happens to the neighbour in the meantime has no
      // effect.
      const Sector& model = ModelForChange(sector, rules.change, destination);
      floor.new_flat = model.floor_flat;
      floor.new_special = model.special;
    }
  });
}

bool EV_BuildStairSteps(const Line& line, const Stairs& stairs) {
  bool started = false;
  for (size_t index = 0; index < level.sectors.size(); ++index) {
    Sector& first = level.sectors[index];
    // The jump to the last step's index can lead back to sectors already passed. Those that became
    // steps have a mover by then, so they are not started twice and the search comes to an end.
    if (first.tag != line.tag || first.mover) continue;
    started = true;
    if (stairs.clears_tag) first.tag = 0;

    // From a floor at 0 with a step of 8, the flight goes to 8, 16, 24 and so on.
    Fixed height = first.floor_height + stairs.step;
    for (Sector* step = &first; step;
         step = NextStair(*step, first.floor_flat, stairs.step, height)) {
      const int32_t direction = stairs.step > 0 ? kMoveUp : kMoveDown;
      NewFloor(*step, stairs.kind, direction, stairs.speed, height).crush = stairs.crush;
      // The search for tagged sectors goes on after the last step; maps depend on it.
      index = level.IndexOf(*step);
    }
  }
  return started;
}

bool EV_DoDonut(const Line& line) {
  constexpr Fixed kSpeed = kFracUnit / 2;
  bool found = false;
  for (Sector& pillar : level.sectors) {
    if (pillar.tag != line.tag || pillar.mover || pillar.lines.empty()) continue;
    found = true;
    Sector* ring = P_OtherSector(*pillar.lines[0], pillar);
    if (!ring && mover_rules.emulate_donut_overrun) {
      std::fputs(
          "EV_DoDonut: linedef had no second sidedef! "
          "Unexpected behavior may occur in Vanilla Vell. \n",
          stderr);
      // This gives up on the remaining pillars too, yet the result is true, since found is already
      // set.
      break;
    }
    const std::optional<Surround> outside = ring ? FindSurround(pillar, *ring) : std::nullopt;
    if (!outside) continue;
    NewFloor(*ring, mover_rules.donut_ring_kind, kMoveUp, kSpeed, outside->height).new_flat =
        outside->flat;
    NewFloor(pillar, {}, kMoveDown, kSpeed, outside->height);
  }
  return found;
}

}  // namespace tw
