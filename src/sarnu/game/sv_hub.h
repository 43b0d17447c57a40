// Saved games and travel between the maps of a hub. A slot is a game file and one file for each
// map visited; the working slot holds the hub that is being played.
//
// Whatever changes a slot changes all of it or, when a file cannot be written, none of it. The new
// files are written beside the old ones first; a change that a killed program left half done is
// finished or undone when the slot is next read or written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw::sarnu {

inline constexpr int kNumMenuSlots = 6;
inline constexpr int kWorkingSlot = 6;
inline constexpr int kRebornSlot = 7;  // Where a single player returns after dying.

// False when the slot could not be written.
[[nodiscard]] bool SV_WriteGame(int slot, std::string_view description);

// False, with nothing changed, when the slot is empty, incomplete or of another version. A damaged
// file is fatal.
[[nodiscard]] bool SV_ReadGame(int slot);

// Nothing when the slot holds no game of this version.
std::optional<std::string> SV_SlotDescription(int slot);

// Stores the map being left, enters the other one as it was left, and places the players at the
// starts of group `position`.
void SV_TravelToMap(int map, int position);

void SV_EraseSlot(int slot);
// Copies every file of one slot to another; false when one could not be written.
bool SV_DuplicateSlot(int from, int to);
inline void SV_ClearBaseSlot() { SV_EraseSlot(kWorkingSlot); }
inline void SV_EraseRebornSlot() { SV_EraseSlot(kRebornSlot); }

void SV_CopyToRebornSlot();
bool SV_HasRebornSlot();

}  // namespace tw::sarnu
