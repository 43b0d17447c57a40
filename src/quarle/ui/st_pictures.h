// The status bar's pictures and number widgets, shared by the bar and its pop-ups.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/video/v_patch.h"
#include "quarle/data/sprites.h"
#include "quarle/data/weapons.h"
#include "quarle/ui/st_bar.h"

namespace tw::quarle {

inline constexpr int kRelicPieces = 5;
inline constexpr int kArmourIcons = 2;

struct StatusPictures {
  std::array<Patch, 10> green;
  std::array<Patch, 10> yellow;
  std::array<Patch, kRelicPieces> relic;
  std::array<Patch, kNumAmmoTypes> ammo;
  std::array<Patch, kArmourIcons> armour;  // For armour types 1 and 2.
  std::optional<Patch> backing;            // In the player's colour, once a network game needs it.
  Patch bar;
  Patch top;
  Patch weapons_popup;
  Patch mission_popup;
  Patch weapons_shade;
  Patch mission_shade;
  Patch cursor;
  Patch minus;
};
inline StatusPictures status_pictures;

struct StatusWidgets {
  StatusNumber ready_ammo;
  StatusNumber health;
  std::array<StatusNumber, kNumAmmoTypes> ammo;
  std::array<StatusNumber, kNumAmmoTypes> maximum;
};
inline StatusWidgets status_widgets;

// The backing in the console player's colour, loaded when first drawn.
Patch ST_BackingPicture();

// A name made from a patch file's replacement of the format, cut to what fits a lump name.
std::string ST_LumpName(const std::string& formatted);

// The icon of an item or key, "I_" and its sprite's name; nothing for a sprite outside the table.
std::optional<Patch> ST_ItemIcon(Sprite sprite);

// The thing's name for the player, after the patch files; nothing for a type without one.
std::optional<std::string_view> ST_DisplayName(Thing type);

// The ready weapon's ammunition, or none for a type that is no ammunition.
std::optional<Ammo> ST_ReadyAmmo(const Player& player);

}  // namespace tw::quarle
