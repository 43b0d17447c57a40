/*
 * Changes sector light levels, either at once or through thinkers that run every tic.
 * P_StartLightEffects serves tagged sectors and leaves the gradual kinds to T_LightEffect, where
 * only a fade ends by itself. Phased lights instead add a table entry to a fixed base, and
 * P_StartLightSequence gives the sectors of a chain staggered places in that table. The thinkers
 * write straight to the sector's light and do not know of each other.
 */
#include "sarnu/level/specials/p_lights.h"

#include <algorithm>

#include "sarnu/level/specials/p_special_names.h"
#include "shell/sv_archive.h"
#include "world/m_random.h"
#include "world/movers/p_neighbours.h"

namespace tw::sarnu {
namespace {

// A step that reaches `target` from `level` in `tics`; 0 tics count as 1.
Fixed StepOver(int32_t target, int32_t level, int32_t tics) {
  // From 100 to 160 in 30 tics gives 2.0, which is 131072 in fixed point.
  return M_FixedDivide((target - level) << 16, std::max(tics, 1) << 16);
}

// Light levels keep no fraction, so a fade that is not a whole step a tic loses it every tic.
int16_t Stepped(int16_t level, Fixed step) {
  // The shift rounds down, so the two directions differ: from 100, a step of 1.5 gives 101 and a
  // step of -1.5 gives 98.
  return static_cast<int16_t>(((level << 16) + step) >> 16);
}

void SyncHead(Archive& ar, Sector*& sector) {
  int32_t unused = 0;
  // Three numbers that the thinkers do not use hold their place in the saved record, ahead of the
  // sector's index.
  ar.Int32(unused, unused, unused);
  ar.Index32(sector, level.sectors);
}

}  // namespace

const std::array<int32_t, 64> kLightPhases = [] {
  std::array<int32_t, 64> phases{};
  constexpr std::array<int32_t, 11> kFall = {128, 112, 96, 80, 64, 48, 32, 32, 16, 16, 16};
  for (size_t i = 0; i < kFall.size(); ++i) {
    phases[i] = kFall[i];
    // The fall is mirrored at the end of the table: entries 0 and 63 are 128, 10 and 53 are 16,
    // and 11 to 52 stay 0. Going round from 63 to 0 therefore passes smoothly through the peak.
    phases[63 - i] = kFall[i];
  }
  return phases;
}();

int32_t P_StartLightEffects(const SpecialArgs& args, LightType type) {
  int32_t result = 0;
  for (Sector& sector : level.sectors) {
    if (sector.tag != args[0]) continue;
    result = 1;
    // Hides the global `level` for the rest of the loop body.
    const int16_t level = sector.light;
    // The immediate kinds finish here and go on to the next sector, so they never get a thinker.
    switch (type) {
      case LightType::Raise:
        sector.light = static_cast<int16_t>(std::min(level + args[1], 255));
        continue;
      case LightType::Lower:
        sector.light = static_cast<int16_t>(std::max(level - args[1], 0));
        continue;
      case LightType::Set:
        sector.light = args[1];
        continue;
      default:
        break;
    }
    LightEffect& light = P_NewThinker<LightEffect>();
    light.sector = &sector;
    light.type = type;
    light.value1 = args[1];
    switch (type) {
      case LightType::Fade:
        light.value2 = StepOver(args[1], level, args[2]);
        // The sign of the way to go; T_LightEffect needs it to know on which side the target is
        // passed.
        light.tics2 = args[1] < level ? -1 : 1;
        break;
      case LightType::Glow:
        light.value2 = args[2];
        // The step comes from the way to the upper level and is kept for every later swing. From
        // 100 with levels 160 and 40 and 30 tics it is 2: 30 tics up, then 60 down.
        light.tics1 = StepOver(args[1], level, args[3]);
        light.tics2 = args[1] < level ? -1 : 1;
        break;
      case LightType::Flicker:
        light.value2 = args[2];
        sector.light = args[1];
        // The mask keeps a single bit, so the first countdown is 1 or 65.
        light.countdown = (P_GameRandom() & 64) + 1;
        break;
      case LightType::Strobe:
        light.value2 = args[2];
        light.tics1 = args[3];
        light.tics2 = args[4];
        light.countdown = args[3];
        sector.light = args[1];
        break;
      default:
        break;
    }
  }
  return result;
}

void LightEffect::Think() { T_LightEffect(*this); }

void T_LightEffect(LightEffect& light) {
  // A countdown of 5 lets five calls pass and acts on the sixth. Fade and glow leave it at 0 and
  // so act every tic.
  if (light.countdown > 0) {
    --light.countdown;
    return;
  }
  int16_t& level = light.sector->light;
  switch (light.type) {
    case LightType::Fade:
      level = Stepped(level, light.value2);
      // A step may overshoot, so the test is for reaching or passing the target, which is then set
      // exactly.
      if (light.tics2 == 1 ? level >= light.value1 : level <= light.value1) {
        level = static_cast<int16_t>(light.value1);
        P_MarkThinkerRemoved(light);
      }
      break;
    case LightType::Glow:
      level = Stepped(level, light.tics1);
      if (light.tics2 == 1) {
        if (level >= light.value1) {
          level = static_cast<int16_t>(light.value1);
          light.tics1 = -light.tics1;
          light.tics2 = -1;
        }
      } else if (level <= light.value2) {
        level = static_cast<int16_t>(light.value2);
        light.tics1 = -light.tics1;
        light.tics2 = 1;
      }
      break;
    case LightType::Flicker:
      // The sector's own light tells the phase. If something else has changed it, the effect goes
      // to the upper level next.
      if (level == light.value1) {
        level = static_cast<int16_t>(light.value2);
        light.countdown = (P_GameRandom() & 7) + 1;
      } else {
        level = static_cast<int16_t>(light.value1);
        light.countdown = (P_GameRandom() & 31) + 1;
      }
      break;
    case LightType::Strobe:
      if (level == light.value1) {
        level = static_cast<int16_t>(light.value2);
        light.countdown = light.tics2;
      } else {
        level = static_cast<int16_t>(light.value1);
        light.countdown = light.tics1;
      }
      break;
    default:
      break;
  }
}

void P_StartPhasedLight(Sector& sector, int32_t base, int32_t index) {
  PhasedLight& light = P_NewThinker<PhasedLight>();
  light.sector = &sector;
  // Without an index the low six bits of the light level choose the place: a level of 150 gives
  // 22.
  light.index = (index == -1 ? sector.light : index) & 63;
  light.base = base & 255;
  sector.light = static_cast<int16_t>(light.base + kLightPhases[light.index]);
  // Cleared so that neither the chain walk nor the sector loop of P_SpawnSpecials takes this
  // sector up again.
  sector.special = 0;
}

void PhasedLight::Think() { T_PhasedLight(*this); }

void T_PhasedLight(PhasedLight& light) {
  light.index = (light.index + 1) & 63;
  light.sector->light = static_cast<int16_t>(light.base + kLightPhases[light.index]);
}

void P_StartLightSequence(Sector& sector, int32_t index_step) {
  using namespace sector_special;
  // Mark the chain, whose members alternate between two specials, and count it.
  int32_t count = 1;
  int16_t expected = kLightSequenceOdd;
  for (Sector* member = &sector; member;) {
    // A marked member no longer has the special that the search expects, so the walk cannot turn
    // back.
    member->special = kLightSequenceStart;
    Sector* next = nullptr;
    P_ForEachNeighbour(*member, [&](Sector& other) {
      if (other.special != expected) return;
      expected = expected == kLightSequenceOdd ? kLightSequenceEven : kLightSequenceOdd;
      next = &other;
      ++count;
    });
    member = next;
  }

  // Four members with a step of 1 lie 16 entries apart, at 0, 16, 32 and 48. Five lie 12.8 apart,
  // and the fraction is kept until the index is used.
  const Fixed delta = M_FixedDivide(64 << 16, (count * index_step) << 16);
  Fixed index = 0;
  int32_t base = sector.light;
  for (Sector* member = &sector; member; index += delta) {
    // An unlit member takes the base of the last lit one before it.
    if (member->light) base = member->light;
    P_StartPhasedLight(*member, base, index >> 16);
    Sector* next = nullptr;
    P_ForEachNeighbour(*member, [&](Sector& other) {
      if (other.special == kLightSequenceStart) next = &other;
    });
    member = next;
  }
}

void Sync(Archive& ar, LightEffect& light) {
  SyncHead(ar, light.sector);
  ar.Below32(light.type, 7);
  ar.Int32(light.value1, light.value2, light.tics1, light.tics2, light.countdown);
}

void Sync(Archive& ar, PhasedLight& light) {
  SyncHead(ar, light.sector);
  // Keeps the index within the 64 phases, since T_PhasedLight looks it up without a check.
  ar.Below32(light.index, 64);
  ar.Int32(light.base);
}

}  // namespace tw::sarnu
