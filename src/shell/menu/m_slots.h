// The six save slots as the menus show them, and typing a description into one.
#pragma once

#include <optional>
#include <string>

#include "shell/menu/m_input.h"

namespace tw {

inline constexpr int kSaveSlots = 6;

// Takes the description from the start of the file. False, and "empty slot", when there is no file.
bool M_ReadSlotDescription(int slot, const std::string& path);
const std::string& M_SlotDescription(int slot);

void M_BeginNameEntry(int slot);
bool M_EnteringName();

// Gives the slot when the key is Enter, even if the description is empty.
std::optional<int> M_TypeName(MenuPress press);

// The borders and descriptions, as the rows of the current menu.
void M_DrawSlots();

}  // namespace tw
