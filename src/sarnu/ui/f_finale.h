// The end of the game: three full-screen pictures with fades between them, three story texts
// typed over them, and a last picture with the class's chess piece that stays until the player
// leaves through the menu.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/d_event.h"
#include "engine/util/m_fixed.h"

namespace tw::sarnu {

struct FinaleFade {
  std::array<Fixed, 768> levels{};
  std::array<Fixed, 768> step{};
  std::array<uint8_t, 768> applied{};
};

struct FinaleState {
  int32_t stage = 0;  // 0-5; the last never ends.
  int32_t counter = 0;
  int32_t length = 0;  // Of the stage, in tics.
  std::string text;
  std::string_view picture = "FINALE1";
  std::optional<FinaleFade> fade;
};
inline FinaleState finale;

// Also takes over from the game action that asked for it, and enters the finale state.
void F_BeginFinale();
void F_FinaleTicker();
void F_FinaleDrawer();
// Takes nothing: the player leaves through the menu.
int32_t F_HandleEvent(const InputEvent& event);
// Text n (0-2) into the finale's buffer; one longer than 1023 bytes is fatal.
void F_LoadFinaleText(int n);

inline bool F_Responder(const InputEvent& event) { return F_HandleEvent(event) != 0; }

}  // namespace tw::sarnu
