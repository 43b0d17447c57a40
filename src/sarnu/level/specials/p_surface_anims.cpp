/*
 * Reads the animation script into two lists, and once per tic steps the animations, shifts the
 * scrolling walls, drifts the skies and runs the lightning. A surface keeps its picture number
 * while it animates: only the translation entry of the base picture changes. The lists of
 * scrolling lines and lit sectors hold pointers into the level, so they are emptied at level load
 * before the update runs again.
 */
#include "sarnu/level/specials/p_surface_anims.h"

#include <algorithm>
#include <vector>

#include "engine/system/i_system.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/sc_reader.h"
#include "sarnu/level/specials/p_special_names.h"
#include "sarnu/render/r_sarnu.h"
#include "world/m_random.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {
namespace {

constexpr size_t kMaxAnims = 20;
constexpr size_t kMaxFrames = 96;

// A sector that the flash has brightened, with the light level to put back afterwards.
struct LitSector {
  Sector* sector;
  int16_t saved_light;
};

// The frames of all animations lie end to end in one list, and each animation owns the stretch
// from its first to its last index.
struct {
  std::vector<SurfaceAnim> anims;
  std::vector<AnimFrame> frames;
  std::vector<Line*> scrolling_lines;
  std::vector<LitSector> lit;  // By the running flash.
} surface;

int32_t FindPicture(SurfaceType type, std::string_view name) {
  return type == SurfaceType::Flat ? surfaces.find_flat(name) : surfaces.find_texture(name);
}

int32_t PictureCount(SurfaceType type) {
  return type == SurfaceType::Flat ? surfaces.flat_count() : surfaces.texture_count();
}

// After "pic": the number and the duration.
AnimFrame ReadFrame(SurfaceType type, int32_t base) {
  const int32_t number = SC_RequireNumber();
  // Frame numbers count from 1, so with base 100 "pic 1" is picture 100 itself and "pic 3" is 102.
  const int32_t picture = base + number - 1;
  SC_RequireString();
  int32_t duration = 0;
  if (SC_Is("tics")) {
    duration = SC_RequireNumber();
  } else if (SC_Is("rand")) {
    const int32_t min = SC_RequireNumber();
    const int32_t max = SC_RequireNumber();
    // For "rand 5 10" this is (5 << 16) + (6 << 8) = 329216, which DurationOf unpacks as 5 plus a
    // random number modulo 6, giving 5 to 10 tics.
    duration = (min << 16) + ((max - min + 1) << 8);
  } else {
    SC_Fail();
  }
  // A block whose base picture is missing is still read to its end, to keep the reader in step,
  // but its picture numbers mean nothing and are not checked.
  if (base >= 0 && (picture < 0 || picture >= PictureCount(type))) {
    SC_Fail("Picture out of range.");
  }
  return {picture, duration};
}

// The tics that a frame shows.
int32_t DurationOf(const AnimFrame& frame) {
  if (frame.duration < 256) return frame.duration;
  // At least 1, because the range is the divisor below.
  const int32_t range = std::max((frame.duration >> 8) & 255, 1);
  return (frame.duration >> 16) + P_GameRandom() % range;
}

// Picks the sectors that flash, and also decides at level load whether the level has lightning at
// all.
bool IsLightningSector(const Sector& sector) {
  return sector.ceiling_flat == surfaces.sky_flat ||
         sector.special == sector_special::kBrightLightning ||
         sector.special == sector_special::kDimLightning;
}

void StartFlash() {
  // The flash lasts 8 to 15 tics, with a peak light of 200 to 231.
  lightning.flash_tics = (P_GameRandom() & 7) + 8;
  const int32_t flash_level = 200 + (P_GameRandom() & 31);
  surface.lit.clear();
  for (Sector& sector : level.sectors) {
    if (!IsLightningSector(sector)) continue;
    const int16_t saved = sector.light;
    surface.lit.push_back({&sector, saved});
    // Sectors under the sky take the full flash level, unless a lightning special limits the gain.
    // With a flash of 210, a bright sector at 100 rises by 64 to 164, and one at 180 stops at 210.
    int32_t light = flash_level;
    if (sector.special == sector_special::kBrightLightning) {
      light = std::min(saved + 64, flash_level);
    } else if (sector.special == sector_special::kDimLightning) {
      light = std::min(saved + 32, flash_level);
    }
    // A flash must not darken a sector: one already at 240 stays there.
    sector.light = static_cast<int16_t>(std::max<int32_t>(light, saved));
  }
  if (!surface.lit.empty()) {
    skies.first.texture = lightning.sky2;
    S_PlaySound(nullptr, Sound::ThunderCrash);
  }
  if (lightning.next_flash) return;
  // Sometimes the next flash follows closely, 16 to 31 tics after this one ends. Otherwise it
  // waits 5 to 20 seconds, or 2 to 9 seconds, at 35 tics a second.
  if (P_GameRandom() < 50) {
    lightning.next_flash = (P_GameRandom() & 15) + 16;
  } else if (P_GameRandom() >= 128 || (level.time & 32)) {
    lightning.next_flash = ((P_GameRandom() & 15) + 5) * 35;
  } else {
    lightning.next_flash = ((P_GameRandom() & 7) + 2) * 35;
  }
}

// Starts a flash when none is running. On later tics it fades the lit sectors, and on the last one
// it restores their light and the first sky.
void FlashStep() {
  if (lightning.flash_tics == 0) return StartFlash();
  if (--lightning.flash_tics) {
    for (const auto& [sector, saved] : surface.lit) {
      // Fades by 4 a tic but stays above the saved level. In a flash of 8 tics a sector raised
      // from 100 to 164 fades seven times to 136, then drops straight to 100.
      if (sector->light - 4 > saved) sector->light -= 4;
    }
    return;
  }
  for (const auto& [sector, saved] : surface.lit) sector->light = saved;
  surface.lit.clear();
  skies.first.texture = lightning.sky1;
}

}  // namespace

void P_InitFTAnims() {
  surface.anims.clear();
  surface.frames.clear();
  SC_Open("ANIMDEFS");
  while (SC_ReadToken()) {
    // Counted before the block's first word is looked at.
    if (surface.anims.size() == kMaxAnims) I_Error("P_InitFTAnims: too many AnimDefs.");
    SurfaceType type = SurfaceType::Flat;
    if (SC_Is("texture")) {
      type = SurfaceType::Texture;
    } else if (!SC_Is("flat")) {
      SC_Fail();
    }
    const int32_t base = FindPicture(type, SC_RequireString());
    const auto first = static_cast<int32_t>(surface.frames.size());
    while (SC_ReadToken()) {
      if (!SC_Is("pic")) {
        // The word that ends this block opens the next one, so the outer loop has to read it
        // again.
        SC_PushBack();
        break;
      }
      if (surface.frames.size() == kMaxFrames) I_Error("P_InitFTAnims: too many FrameDefs.");
      const AnimFrame frame = ReadFrame(type, base);
      if (base >= 0) surface.frames.push_back(frame);
    }
    if (base < 0) continue;  // Not in this data set.
    const auto last = static_cast<int32_t>(surface.frames.size()) - 1;
    if (last - first + 1 < 2) I_Error("P_InitFTAnims: AnimDef has framecount < 2.");
    // The first frame shows on the next tic.
    surface.anims.push_back({.type = type,
                             .base = base,
                             .countdown = 1,
                             .current = last,
                             .first = first,
                             .last = last});
  }
  SC_CloseScript();
}

std::span<const SurfaceAnim> P_SurfaceAnims() { return surface.anims; }
std::span<const AnimFrame> P_AnimFrames() { return surface.frames; }

// Relies on the four scroll specials having consecutive numbers.
void P_CollectScrollingLines() {
  surface.scrolling_lines.clear();
  for (Line& line : level.lines) {
    const Special special = Special{line.special};
    if (special >= Special::ScrollLeft && special <= Special::ScrollDown) {
      surface.scrolling_lines.push_back(&line);
    }
  }
}

void P_UpdateSurfaceAnims() {
  for (SurfaceAnim& anim : surface.anims) {
    if (--anim.countdown != 0) continue;
    // A new animation has its last frame as the current one, so its first step wraps round to the
    // first frame.
    anim.current = anim.current == anim.last ? anim.first : anim.current + 1;
    const AnimFrame& frame = surface.frames[anim.current];
    anim.countdown = DurationOf(frame);
    std::vector<int32_t>& shown =
        anim.type == SurfaceType::Flat ? surfaces.flat_translation : surfaces.texture_translation;
    shown[anim.base] = frame.picture;
  }

  for (Line* line : surface.scrolling_lines) {
    Side& side = *line->front_side;
    // The argument is in 64ths of a unit, and 1 << 10 is a 64th in fixed point: 32 scrolls half a
    // unit per tic.
    const Fixed amount = line->args[0] << 10;
    // The special is looked at afresh each tic, so a line whose special has since been changed or
    // cleared no longer scrolls as it did.
    switch (Special{line->special}) {
      case Special::ScrollLeft:
        side.x_offset += amount;
        break;
      case Special::ScrollRight:
        side.x_offset -= amount;
        break;
      case Special::ScrollUp:
        side.y_offset += amount;
        break;
      case Special::ScrollDown:
        side.y_offset -= amount;
        break;
      default:
        break;
    }
  }

  skies.first.offset += skies.first.scroll_speed;
  skies.second.offset += skies.second.scroll_speed;

  if (!lightning.active) return;
  // The wait for the next flash stands still while a flash runs.
  if (lightning.flash_tics || !lightning.next_flash) {
    FlashStep();
  } else {
    --lightning.next_flash;
  }
}

void P_SetupLightning(const MapInfoEntry& map) {
  lightning = {.sky1 = map.sky1.texture, .sky2 = map.sky2.texture};
  surface.lit.clear();
  // The reset above has left lightning inactive, which is how a level without it, or without a
  // sector that could flash, remains.
  if (!map.lightning || std::ranges::none_of(level.sectors, IsLightningSector)) return;
  lightning.active = true;
  lightning.next_flash = ((P_GameRandom() & 15) + 5) * 35;
}

// If a flash is already running it finishes first, and another starts on the tic after. In a level
// without lightning the zero is never looked at.
void P_TriggerLightning() { lightning.next_flash = 0; }

}  // namespace tw::sarnu
