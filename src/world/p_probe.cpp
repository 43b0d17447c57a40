/*
 * Collects what an actor would meet at a position in the one shared probe, and applies the result.
 * P_BeginProbe resets it, P_ProbeLines and P_ProbeOpening fill it, P_CommitMove copies the heights
 * to the actor, and P_CrossTouchedLines then works off the lines gathered in spechit. A second
 * probe overwrites the first, so results must be used before another begins. For moving sectors,
 * crush carries the damage in and the outcome back.
 */
#include "world/p_probe.h"

#include <algorithm>
#include <cstdio>

#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "world/p_rules.h"

namespace tw {
namespace {

constexpr size_t kEmulatedSpechitRoom = 8;
constexpr int32_t kEmulatedLineSize = 62;
constexpr int32_t kEmulatedLinesAddress = 0x01C09C98;

int32_t EmulatedAddress(const Line& line) {
  // Settled on the first call and then kept; an option that cannot be parsed gives 0.
  static const int32_t base = [] {
    const char* option = M_ArgValue("-spechit");
    return option ? M_ParseInt(option).value_or(0) : kEmulatedLinesAddress;
  }();
  return base + level.IndexOf(line) * kEmulatedLineSize;
}

}  // namespace

Probe probe;
Crush crush;

void P_BeginProbe(Actor& actor, Fixed x, Fixed y) {
  const Sector& sector = SectorAt(x, y);
  probe.actor = &actor;
  probe.flags = actor.flags;
  probe.x = x;
  probe.y = y;
  probe.box = BoxAround(x, y, actor.radius);
  // Starts from the sector under the centre. Lines can then only raise the floor and lower the
  // ceiling and the dropoff.
  probe.floor_z = probe.dropoff_z = sector.floor_height;
  probe.ceiling_z = sector.ceiling_height;
  probe.floor_flat = sector.floor_flat;
  probe.ceiling_line = probe.blocking_line = nullptr;
  probe.spechit.Clear();
  ++checkcount;
}

bool P_ProbeLines(FunctionRef<bool(Line&)> contact) {
  return P_VisitBlocks(P_BlocksUnder(probe.box), [&](int32_t column, int32_t row) {
    return P_VisitBlockLines(column, row, [&](Line& line) {
      // A contact that returns true lets the search go on; the first false one is recorded and
      // ends it.
      if (!P_LineCrossesBox(probe.box, line) || contact(line)) return true;
      probe.blocking_line = &line;
      return false;
    });
  });
}

void P_ProbeOpening(Line& line) {
  const Opening& gap = P_ComputeLineOpening(line);
  if (gap.top < probe.ceiling_z) {
    probe.ceiling_z = gap.top;
    probe.ceiling_line = &line;
  }
  // With the sector's floor at 0, a line between floors at 24 and -40 leaves floor_z at 24 and
  // dropoff_z at -40.
  probe.floor_z = std::max(probe.floor_z, gap.bottom);
  probe.dropoff_z = std::min(probe.dropoff_z, gap.low_floor);
  probe.floor_flat = gap.floor_flat;
}

void P_CommitMove(Actor& actor, Fixed x, Fixed y) {
  actor.floor_z = probe.floor_z;
  actor.ceiling_z = probe.ceiling_z;
  actor.x = x;
  actor.y = y;
  // Linking comes last because it must see the new position.
  P_LinkThing(actor);
}

void P_CrossTouchedLines(const Actor& actor, Fixed old_x, Fixed old_y,
                         FunctionRef<void(Line&, LineSide)> cross) {
  // A teleport starts a new probe, which drops the lines that are left.
  while (!probe.spechit.empty()) {
    Line& line = *probe.spechit.Pop();
    const LineSide from = P_SideOfLine(old_x, old_y, line);
    // Touching a line is not enough: the centre must have changed sides.
    if (line.special != 0 && P_SideOfLine(actor.x, actor.y, line) != from) cross(line, from);
  }
}

void SpechitOverrun(const Line& line, int32_t& thirteenth, int32_t& fourteenth) {
  const size_t count = probe.spechit.size();
  if (count <= kEmulatedSpechitRoom) return;
  int32_t* const targets[] = {&probe.box.top,   &probe.box.bottom, &probe.box.left,
                              &probe.box.right, &thirteenth,       &fourteenth};
  // The count already includes this line. The ninth overwrites box.top, the twelfth box.right, the
  // thirteenth and fourteenth the caller's variables, and later ones only print the warning.
  const size_t overrun = count - kEmulatedSpechitRoom - 1;
  if (overrun < std::size(targets)) {
    *targets[overrun] = EmulatedAddress(line);
  } else {
    std::fprintf(stderr,
                 "SpechitOverrun: Warning: unable to emulatean overrun where numspechit=%i\n",
                 static_cast<int>(count));
  }
}

bool P_SectorHeightChanged(Sector& sector, int32_t crush_damage) {
  // Also resets no_fit, so the answer covers this sector's check alone.
  crush = {.damage = crush_damage};
  P_VisitBlocks(sector.blocks, [](int32_t column, int32_t row) {
    P_VisitBlockThings(column, row, world_rules.crush_check);
    return true;
  });
  return crush.no_fit != 0;
}

bool P_RefitHeight(Actor& actor) {
  // Must be noted before floor_z is replaced: a thing standing at 0 is carried to 24 when its
  // floor rises there, while one in the air keeps its height unless the ceiling presses it down.
  const bool on_floor = actor.z == actor.floor_z;
  world_rules.position_check(actor, actor.x, actor.y);
  actor.floor_z = probe.floor_z;
  actor.ceiling_z = probe.ceiling_z;
  if (on_floor) {
    actor.z = actor.floor_z;
  } else if (actor.top() > actor.ceiling_z) {
    actor.z = actor.ceiling_z - actor.height;
  }
  return actor.ceiling_z - actor.floor_z >= actor.height;
}

}  // namespace tw
