/*
 * Starts the light effects of sectors and changes light by line. The spawners build an effect
 * through NewLight, which takes the sector's present light as the bright level, and Think then
 * alternates or drifts between the two levels. None of this sets the sector's mover.
 */
#include "world/movers/p_lights.h"

#include "world/m_random.h"
#include "world/movers/p_mover.h"
#include "world/movers/p_neighbours.h"

namespace tw {
namespace {

template <typename T>
T& NewLight(Sector& sector) {
  T& light = P_NewThinker<T>();
  light.sector = &sector;
  light.bright_level = sector.light;
  light.dark_level = P_DimmestNeighbourLight(sector);
  sector.special = 0;
  return light;
}

void SetLight(Sector& sector, int32_t light) { sector.light = static_cast<int16_t>(light); }

}  // namespace

void FlashLight::Think() {
  if (--count != 0) return;
  const bool darkens = sector->light == bright_level;
  SetLight(*sector, darkens ? dark_level : bright_level);
  // The added 1 keeps count off 0, which the test above would miss: a dark spell lasts 1 to 8
  // tics.
  count = (P_GameRandom() & (darkens ? dark_mask : bright_mask)) + 1;
}

void StrobeLight::Think() {
  if (--count != 0) return;
  const bool brightens = sector->light == dark_level;
  SetLight(*sector, brightens ? bright_level : dark_level);
  count = brightens ? bright_time : dark_time;
}

void GlowLight::Think() {
  if (direction != kMoveUp && direction != kMoveDown) return;
  const auto next = static_cast<int16_t>(sector->light + 8 * direction);
  // The turn uses up a tic without a change. Falling towards a dark level of 96, the light stops
  // at 104, stays there for that tic and then rises to 112.
  if (direction == kMoveUp ? next >= bright_level : next <= dark_level) {
    direction = -direction;
  } else {
    sector->light = next;
  }
}

void FlickerLight::Think() {
  if (--count != 0) return;
  const int32_t dip = (P_GameRandom() & 3) * 16;
  // The test uses the present light, but the result starts from the bright level: with levels of
  // 160 and 112, a dip of 16 gives 144 from 160, but 112 from 112.
  SetLight(*sector, sector->light - dip < dark_level ? dark_level : bright_level - dip);
  count = 4;
}

void P_SpawnFlash(Sector& sector) {
  FlashLight& flash = NewLight<FlashLight>(sector);
  flash.count = (P_GameRandom() & flash.bright_mask) + 1;
}

void P_SpawnStrobe(Sector& sector, int32_t dark_time, bool in_step) {
  StrobeLight& strobe = NewLight<StrobeLight>(sector);
  strobe.dark_time = dark_time;
  // With no darker neighbour the two levels would be the same and nothing would blink, so the dark
  // one becomes 0.
  if (strobe.dark_level == strobe.bright_level) strobe.dark_level = 0;
  strobe.count = in_step ? 1 : (P_GameRandom() & 7) + 1;
}

void P_SpawnGlow(Sector& sector) { NewLight<GlowLight>(sector); }

void P_SpawnFlicker(Sector& sector) { NewLight<FlickerLight>(sector).dark_level += 16; }

void EV_StartStrobing(const Line& line) {
  P_ForIdleTaggedSectors(line.tag,
                         [](Sector& sector) { P_SpawnStrobe(sector, kSlowStrobeDarkTime, false); });
}

void EV_LightsToDimmest(const Line& line) {
  for (Sector& sector : level.sectors) {
    if (sector.tag == line.tag) SetLight(sector, P_DimmestNeighbourLight(sector));
  }
}

void EV_LightsOn(const Line& line, int32_t light) {
  for (Sector& sector : level.sectors) {
    if (sector.tag == line.tag) SetLight(sector, light ? light : P_BrightestNeighbourLight(sector));
  }
}

}  // namespace tw
