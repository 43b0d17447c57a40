// What every game's player record has in common, and the stepping of weapon overlays.
#pragma once

#include <array>
#include <cstdint>

#include "engine/system/i_system.h"
#include "engine/util/m_fixed.h"
#include "engine/util/m_flags.h"
#include "net/d_ticcmd.h"
#include "world/p_states.h"

namespace tw {

enum class PlayerState : int32_t { Alive, Dead, Reborn };

enum class Cheat : uint32_t { NoClip = 1, God = 2, NoMomentum = 4 };

// A picture drawn over the view: the weapon, its flash or a gun sight.
struct PlayerSprite {
  bool shown() const { return state != 0; }

  template <typename State>
  bool Is(State other) const {
    return state == static_cast<int32_t>(other);
  }

  // Takes a state's picture and duration without running its action.
  template <typename State, typename Row>
  void Show(State number, const Row& row) {
    state = static_cast<int32_t>(number);
    sprite = static_cast<int32_t>(row.sprite);
    frame = row.frame;
    tics = row.tics;
  }

  int32_t state = 0;  // A row of the game's state table.
  int32_t tics = 0;
  Fixed x = 0;  // On the 320x200 screen.
  Fixed y = 0;
  int32_t sprite = 0;
  int32_t frame = 0;
};

inline constexpr int kWeaponOverlay = 0;
inline constexpr int kFlashOverlay = 1;
inline constexpr int kMaxOverlays = 5;

inline constexpr Fixed kWeaponTop = 32_units;
inline constexpr Fixed kWeaponBottom = 128_units;
inline constexpr Fixed kWeaponSwapSpeed = 6_units;

// The view z that level set-up leaves until the first tic has run.
inline constexpr Fixed kViewZBeforeFirstTic = 1;

// A game derives its own record, which adds the body, the weapons and the inventory.
struct PlayerBase {
  PlayerState player_state = PlayerState::Alive;
  TicCommand cmd{};

  Fixed view_z = 0;       // The eyes in the map.
  Fixed view_height = 0;  // The eyes above the feet.
  Fixed view_delta = 0;
  Fixed bob = 0;
  int32_t look_dir = 0;  // Up is positive.

  int32_t health = 0;
  Flags<Cheat> cheats;
  bool attack_down = false;
  bool use_down = false;
  int32_t refire = 0;

  int32_t kill_count = 0;
  int32_t item_count = 0;
  int32_t secret_count = 0;

  int32_t damage_count = 0;
  int32_t bonus_count = 0;
  int32_t extra_light = 0;
  int32_t fixed_colormap = 0;
  int32_t colormap = 0;
  std::array<PlayerSprite, kMaxOverlays> overlays{};
};

// Moves an overlay to a state and on through any that last no time. `row_of` gives a state's row;
// `on_entry` gets each row entered and runs its action, which may itself change the overlay.
template <typename State, typename RowOf, typename OnEntry>
void P_EnterOverlayState(PlayerSprite& overlay, State state, RowOf row_of, OnEntry on_entry) {
  const StateNesting nesting("P_SetPlayerSprite", static_cast<int>(state));
  for (int steps = 0; steps < kMaxStateChain; ++steps) {
    if (state == State{}) {
      overlay.state = 0;
      return;
    }
    const auto& row = row_of(state);
    overlay.Show(state, row);
    on_entry(row);
    if (!overlay.shown() || overlay.tics != 0) return;
    state = row_of(static_cast<State>(overlay.state)).next;
  }
  I_Error("P_SetPlayerSprite: endless chain of states at %i", overlay.state);
}

// One tic of every overlay. `advance` gets the slot of each whose state has run out.
template <typename Advance>
void P_TickOverlays(PlayerBase& player, Advance advance) {
  for (int slot = 0; slot < kMaxOverlays; ++slot) {
    PlayerSprite& overlay = player.overlays[slot];
    if (overlay.shown() && overlay.tics != kForever && --overlay.tics == 0) advance(slot);
  }
  player.overlays[kFlashOverlay].x = player.overlays[kWeaponOverlay].x;
  player.overlays[kFlashOverlay].y = player.overlays[kWeaponOverlay].y;
}

}  // namespace tw
