/*
 * Describes a level's sectors, lines, movers and lights field by field, so that the same functions
 * save and load them; the order of the calls is the layout of the data. Geometry has to be loaded
 * before the specials, because loading a sector clears its mover and a loaded mover then claims
 * its sector. The numbers of sectors and lines are not stored, so the same map must already be set
 * up.
 */
#include "shell/sv_level.h"

#include "engine/system/i_system.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

void SyncOwnedSector(Archive& ar, Mover& mover) {
  ar.Index32(mover.sector, level.sectors);
  if (ar.loading()) mover.sector->mover = &mover;
}

void Sync(Archive& ar, Sector& sector) {
  ar.Whole16(sector.floor_height, sector.ceiling_height);
  ar.Below16(sector.floor_flat, surfaces.flat_count());
  ar.Below16(sector.ceiling_flat, surfaces.flat_count());
  ar.Int16(sector.light, sector.special, sector.tag);
  if (ar.loading()) {
    sector.mover = nullptr;
    sector.sound_target = nullptr;
  }
}

void Sync(Archive& ar, Side& side) {
  ar.Whole16(side.x_offset, side.y_offset);
  ar.Below16(side.upper_texture, surfaces.texture_count());
  ar.Below16(side.lower_texture, surfaces.texture_count());
  ar.Below16(side.middle_texture, surfaces.texture_count());
}

void Sync(Archive& ar, Line& line) {
  ar.Int16(line.flags, line.special, line.tag);
  // Whether a side exists is taken from the level in memory and is not stored.
  if (line.front_side) Sync(ar, *line.front_side);
  if (line.back_side) Sync(ar, *line.back_side);
}

struct SpecialClass {
  ThinkerKind kind;
  Thinker& (*create)();
  void (*sync)(Archive& ar, Thinker& thinker);
};

// Gives the creator and the Sync of one thinker type a common signature. The cast holds only for a
// thinker whose kind is T::kKind.
template <typename T>
constexpr SpecialClass ClassOf() {
  return {T::kKind, []() -> Thinker& { return P_NewThinker<T>(); },
          [](Archive& ar, Thinker& thinker) { tw::Sync(ar, static_cast<T&>(thinker)); }};
}

// By class byte.
constexpr SpecialClass kClasses[] = {
    ClassOf<CeilingMover>(),  ClassOf<DoorMover>(),  ClassOf<FloorMover>(),
    ClassOf<PlatformMover>(), ClassOf<FlashLight>(), ClassOf<StrobeLight>(),
    ClassOf<GlowLight>(),
};
// One past the last class number, here 7, so adding a class to the table also moves the end mark
// of the format.
constexpr uint8_t kEndOfSpecials = std::size(kClasses);

// A format of zeros cannot mark a halted ceiling, and so leaves them all out.
bool IsLeftOut(const Archive& ar, Thinker& thinker) {
  if (const auto* ceiling = thinker.As<CeilingMover>()) {
    // A halted ceiling is saved only while its active field is set and the format can mark it as
    // stopped.
    return ceiling->halted() && (!ceiling->active || ar.address_slots() == AddressSlots::Zero);
  }
  const auto* platform = thinker.As<PlatformMover>();
  return platform && platform->halted();
}

void SaveSpecials(Archive& ar, Padding padding) {
  for (Thinker& thinker : Thinkers()) {
    for (uint8_t number = 0; number < kEndOfSpecials; ++number) {
      // Thinkers of kinds outside the table write nothing, not even a class byte.
      if (kClasses[number].kind != thinker.thinker_kind() || IsLeftOut(ar, thinker)) continue;
      ar.Tag8(number);
      if (padding == Padding::ToFourBytes) ar.Align();
      kClasses[number].sync(ar, thinker);
    }
  }
  ar.Tag8(kEndOfSpecials);
}

void LoadSpecials(Archive& ar, Padding padding) {
  for (uint8_t number = ar.Tag8(); number != kEndOfSpecials; number = ar.Tag8()) {
    // Has to come before the table is indexed: 0 to 6 pick a class, 7 has ended the loop, and
    // anything higher is fatal.
    if (number > kEndOfSpecials) {
      I_Error("P_UnarchiveSpecials:Unknown tclass %i in savegame", number);
    }
    if (padding == Padding::ToFourBytes) ar.Align();
    kClasses[number].sync(ar, kClasses[number].create());
  }
}

}  // namespace

// Three words of 4 bytes, 12 in all. In a format of zeros Address returns true whatever it is
// given, so each thinker loaded from one counts as running.
bool SV_SyncThinkerHeader(Archive& ar, bool running) {
  ar.Link(true);
  ar.Link(true);
  return ar.Address(running);
}

void SV_SyncSectorLinks(Archive& ar, const Actor& actor) {
  const ActorLink& link = actor.in_sector;
  ar.Link(link.next);
  // The first thing in the sector's list has the list head as its holder, and so is stored as
  // having no previous thing.
  ar.Link(link.holder && link.holder != &actor.subsector->sector->things);
}

void SV_SyncBlockLinks(Archive& ar, const Actor& actor) {
  const ActorLink& link = actor.in_block;
  const Block* block =
      level.block_map.At(level.block_map.Column(actor.x), level.block_map.Row(actor.y));
  ar.Link(link.next);
  // Where the position has no block there is no list head to compare with, and 0 is stored.
  ar.Link(link.holder && block && link.holder != &block->things);
}

// Stores 22 words of 4 bytes, 88 in all, so a record that starts on a multiple of four is still
// aligned after it.
void SV_SyncActorPlace(Archive& ar, Actor& thing, int sprite_count) {
  SV_SyncThinkerHeader(ar);
  ar.Int32(thing.x, thing.y, thing.z);
  SV_SyncSectorLinks(ar, thing);
  ar.Int32(thing.angle);
  ar.Below32(thing.sprite, sprite_count);
  ar.Int32(thing.frame);
  SV_SyncBlockLinks(ar, thing);
  ar.Link(thing.subsector);
  ar.Int32(thing.floor_z, thing.ceiling_z, thing.radius, thing.height);
  ar.Int32(thing.vx, thing.vy, thing.vz);
  ar.Tag32();  // The stamp of the last search.
}

void Sync(Archive& ar, MapThing& spot) {
  ar.Int16(spot.x, spot.y, spot.angle, spot.type, spot.options);
}

void Sync(Archive& ar, CeilingMover& ceiling) {
  const bool running = SV_SyncThinkerHeader(ar, !ceiling.halted());
  ar.Int32(ceiling.kind);
  SyncOwnedSector(ar, ceiling);
  ar.Int32(ceiling.bottom_height, ceiling.top_height, ceiling.speed, ceiling.crush);
  ar.Int32(ceiling.direction, ceiling.tag, ceiling.old_direction);
  // Has to follow the read of direction, which would overwrite it. A ceiling stored with a
  // direction but a cleared function word thus comes back standing still.
  if (!running) ceiling.direction = kMoveNone;
  if (ar.loading()) P_AddActiveCeiling(ceiling);
}

void Sync(Archive& ar, DoorMover& door) {
  SV_SyncThinkerHeader(ar);
  ar.Int32(door.kind);
  SyncOwnedSector(ar, door);
  ar.Int32(door.top_height, door.speed, door.direction, door.top_wait, door.top_countdown);
}

void Sync(Archive& ar, FloorMover& floor) {
  SV_SyncThinkerHeader(ar);
  ar.Int32(floor.kind, floor.crush);
  SyncOwnedSector(ar, floor);
  ar.Int32(floor.direction, floor.new_special);
  ar.Below16(floor.new_flat, surfaces.flat_count());
  ar.Int32(floor.destination, floor.speed);
}

void Sync(Archive& ar, PlatformMover& platform) {
  const bool running = SV_SyncThinkerHeader(ar, !platform.halted());
  SyncOwnedSector(ar, platform);
  ar.Int32(platform.speed, platform.low, platform.high, platform.wait, platform.count);
  ar.Int32(platform.status, platform.old_status, platform.crush, platform.tag, platform.kind);
  // Set after the stored status has been read, so that the function word has the last say.
  if (!running) platform.status = PlatformStatus::Halted;
}

// The lights name their sector without becoming its mover, so one sector can have a light and a
// mover at once.
void Sync(Archive& ar, FlashLight& light) {
  SV_SyncThinkerHeader(ar);
  ar.Index32(light.sector, level.sectors);
  ar.Int32(light.count, light.bright_level, light.dark_level, light.bright_mask, light.dark_mask);
}

void Sync(Archive& ar, StrobeLight& light) {
  SV_SyncThinkerHeader(ar);
  ar.Index32(light.sector, level.sectors);
  ar.Int32(light.count, light.dark_level, light.bright_level, light.dark_time, light.bright_time);
}

void Sync(Archive& ar, GlowLight& light) {
  SV_SyncThinkerHeader(ar);
  ar.Index32(light.sector, level.sectors);
  ar.Int32(light.dark_level, light.bright_level, light.direction);
}

void SV_SyncGeometry(Archive& ar) {
  for (Sector& sector : level.sectors) Sync(ar, sector);
  for (Line& line : level.lines) Sync(ar, line);
}

void SV_SyncSpecials(Archive& ar, Padding padding) {
  ar.loading() ? LoadSpecials(ar, padding) : SaveSpecials(ar, padding);
}

}  // namespace tw
