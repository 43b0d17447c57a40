// Light effects that line specials start, and the phased lights and light chains that sector
// specials ask for at level load. Lights leave the sector free for a mover, so several may act on
// one sector.
#pragma once

#include <array>
#include <cstdint>

#include "sarnu/level/p_thinker_class.h"
#include "world/p_level.h"

namespace tw {
class Archive;
}

namespace tw::sarnu {

// Stored in saved games.
enum class LightType : int32_t { Raise, Lower, Set, Fade, Glow, Flicker, Strobe };

struct LightEffect : Classed<ThinkerClass::Light> {
  void Think() override;

  Sector* sector = nullptr;
  LightType type = LightType::Fade;
  // Fade: the target and the step per tic (fixed point). Glow, flicker, strobe: the upper and the
  // lower level.
  int32_t value1 = 0;
  int32_t value2 = 0;
  // Glow: the step and its direction (1 brighter, -1 darker). Fade: the direction in tics2.
  // Strobe: the tics at the upper and at the lower level.
  int32_t tics1 = 0;
  int32_t tics2 = 0;
  int32_t countdown = 0;
};

struct PhasedLight : Classed<ThinkerClass::PhasedLight> {
  void Think() override;

  Sector* sector = nullptr;
  int32_t index = 0;  // Into the phase table.
  int32_t base = 0;
};

// Added to a phased light's base level, one entry a tic.
extern const std::array<int32_t, 64> kLightPhases;

void T_LightEffect(LightEffect& light);
void T_PhasedLight(PhasedLight& light);

// For every sector with the tag a0, moving or not; 1 when there was one.
int32_t P_StartLightEffects(const SpecialArgs& args, LightType type);

// An index of -1 starts from the sector's light level.
void P_StartPhasedLight(Sector& sector, int32_t base, int32_t index);
// The chain of neighbours that begins at the sector spreads one turn of the phases over its length.
void P_StartLightSequence(Sector& sector, int32_t index_step);

void Sync(Archive& ar, LightEffect& light);
void Sync(Archive& ar, PhasedLight& light);

}  // namespace tw::sarnu
