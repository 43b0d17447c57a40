// Light effects. They do not own their sector, which can have a mover as well.
#pragma once

#include "world/movers/p_mover_rules.h"

namespace tw {

struct LightEffect : Thinker {
  using Thinker::Thinker;

  Sector* sector = nullptr;
  int32_t bright_level = 0;
  int32_t dark_level = 0;
};

// Mostly bright, with short dark spells at random.
struct FlashLight : LightEffect {
  static constexpr ThinkerKind kKind = ThinkerKind::Flash;
  FlashLight() : LightEffect(kKind) {}
  void Think() override;

  int32_t count = 0;
  int32_t bright_mask = 64;  // One bit, so it stays bright for either 1 or 65 tics.
  int32_t dark_mask = 7;
};

struct StrobeLight : LightEffect {
  static constexpr ThinkerKind kKind = ThinkerKind::Strobe;
  StrobeLight() : LightEffect(kKind) {}
  void Think() override;

  int32_t count = 0;
  int32_t dark_time = 0;
  int32_t bright_time = 5;
};

struct GlowLight : LightEffect {
  static constexpr ThinkerKind kKind = ThinkerKind::Glow;
  GlowLight() : LightEffect(kKind) {}
  void Think() override;

  int32_t direction = kMoveDown;
};

// Firelight.
struct FlickerLight : LightEffect {
  static constexpr ThinkerKind kKind = ThinkerKind::Flicker;
  FlickerLight() : LightEffect(kKind) {}
  void Think() override;

  int32_t count = 4;
};

inline constexpr int32_t kFastStrobeDarkTime = 15;
inline constexpr int32_t kSlowStrobeDarkTime = 35;

// Each clears the sector's special.
void P_SpawnFlash(Sector& sector);
void P_SpawnStrobe(Sector& sector, int32_t dark_time, bool in_step);
void P_SpawnGlow(Sector& sector);
void P_SpawnFlicker(Sector& sector);

// On the sectors with the line's tag.
void EV_StartStrobing(const Line& line);
void EV_LightsToDimmest(const Line& line);
void EV_LightsOn(const Line& line, int32_t light);  // 0 for each one's brightest neighbour.

}  // namespace tw
