/*
 * Makes a sector's light flicker: each time the counter runs out, Think draws a new light level
 * and then a new pause of one to four tics.
 */
#include "quarle/play/specials/fire_flicker.h"

#include "world/m_random.h"

namespace tw::quarle {

void FireFlicker::Think() {
  if (--count != 0) return;
  const int32_t dip = (P_GameRandom() & 3) * 8;
  // The test uses the present light, not the brightest. With 160 and 128 as limits, a light of 128
  // stays there for dips of 8 to 24, and only a dip of 0 brings back 160.
  const int32_t light = sector->light - dip < dark_level ? dark_level : bright_level - dip;
  sector->light = static_cast<int16_t>(light);
  count = (P_GameRandom() & 3) + 1;
}

void P_StartFireFlicker(Sector& sector) {
  FireFlicker& flicker = P_NewThinker<FireFlicker>();
  flicker.sector = &sector;
  flicker.bright_level = sector.light;
  flicker.dark_level = sector.light - 32;
  sector.special = 0;
}

}  // namespace tw::quarle
