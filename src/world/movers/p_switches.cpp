/*
 * Keeps a flat list of paired wall textures and sixteen slots for switches that have yet to flip
 * back. P_FindSwitch matches a line's front side against the list, and P_FlipSwitch puts the
 * partner texture in place. For a repeatable switch P_StartButton also stores the old texture with
 * a countdown, which P_UpdateButtons runs down before it restores the wall. The pairs have to be
 * added before any switch can be found.
 */
#include "world/movers/p_switches.h"

#include <algorithm>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

constexpr int32_t kButtonTics = 35;

struct Button {
  Line* line = nullptr;  // Null when the slot is free.
  // Which of the side's texture fields to restore.
  int16_t Side::*part = nullptr;
  int16_t texture = 0;
  int32_t timer = 0;
};

struct {
  std::vector<int16_t> textures;  // In pairs.
  std::array<Button, 16> buttons;
} switches;

void P_StartButton(const Button& button) {
  auto& buttons = switches.buttons;
  // Also finds a free slot, when it is asked for the null line.
  const auto slot_of = [&](const Line* line) {
    return std::find_if(buttons.begin(), buttons.end(),
                        [line](const Button& other) { return other.line == line; });
  };
  // The button already running keeps its timer and its stored texture. Without this rule one line
  // can hold several slots.
  if (mover_rules.one_button_per_line && slot_of(button.line) != buttons.end()) return;
  const auto free = slot_of(nullptr);
  if (free == buttons.end()) I_Error("P_StartButton: no button slots left!");
  *free = button;
}

void PlayAt(const Line& line, SoundId sound) {
  if (sound.number != 0) mover_rules.play_sound(line.front_sector->sound_origin, sound.number);
}

}  // namespace

void P_ClearSwitchPairs() { switches.textures.clear(); }

void P_AddSwitchPair(const char* first, const char* second) {
  for (const char* name : {first, second}) {
    const int32_t texture = surfaces.texture_for_name(DEH_LookupString(name));
    // The list holds 16-bit numbers, so 32767 is the largest that survives the cast below.
    if (texture > INT16_MAX) I_Error("P_InitSwitchTextures: too many textures before %s", name);
    switches.textures.push_back(static_cast<int16_t>(texture));
  }
}

std::optional<SwitchMatch> P_FindSwitch(const Line& line, SwitchPlaces places) {
  using Place = int16_t Side::*;
  constexpr Place kAll[] = {&Side::upper_texture, &Side::middle_texture, &Side::lower_texture};
  constexpr Place kMiddle[] = {&Side::middle_texture};
  const std::span<const Place> searched =
      places == SwitchPlaces::All ? std::span<const Place>(kAll) : std::span<const Place>(kMiddle);
  const std::vector<int16_t>& textures = switches.textures;
  // The list is the outer loop, so its order decides before the place does: a lower texture at
  // entry 0 beats an upper one at entry 4. A match at entry 5 gives pair 2 and, as 5 ^ 1 is 4, the
  // texture at entry 4.
  for (size_t i = 0; i < textures.size(); ++i) {
    for (const Place part : searched) {
      if (line.front_side->*part == textures[i]) return SwitchMatch{i / 2, part, textures[i ^ 1]};
    }
  }
  return std::nullopt;
}

void P_FlipSwitch(Line& line, const SwitchMatch& match, bool repeatable) {
  const int16_t old = std::exchange(line.front_side->*match.part, match.other_texture);
  if (repeatable) P_StartButton({&line, match.part, old, kButtonTics});
}

void P_FlipSwitchTexture(Line& line, bool repeatable, SoundId sound) {
  // Done before the search, so the special is used up even when the line shows no switch texture.
  if (!repeatable) line.special = 0;
  if (const std::optional<SwitchMatch> match = P_FindSwitch(line)) {
    PlayAt(line, sound);
    P_FlipSwitch(line, *match, repeatable);
  }
}

bool P_LineHasButton(const Line& line) {
  return std::ranges::any_of(switches.buttons,
                             [&line](const Button& button) { return button.line == &line; });
}

void P_ClearButtons() { switches.buttons = {}; }

void P_UpdateButtons() {
  for (Button& button : switches.buttons) {
    // A free slot is skipped before its timer is touched. A timer of 35 reaches zero at the 35th
    // call.
    if (!button.line || --button.timer != 0) continue;
    button.line->front_side->*button.part = button.texture;
    PlayAt(*button.line, mover_rules.button_return_sound);
    // Frees the slot, and must come last because the lines above still read it.
    button = {};
  }
}

}  // namespace tw
