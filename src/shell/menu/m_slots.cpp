/*
 * Keeps the descriptions of the save slots in memory, and edits one of them at a time.
 * M_ReadSlotDescription fills them from the files. M_BeginNameEntry then opens a slot, M_TypeName
 * takes the keys until Enter or Escape ends the entry, and M_DrawSlots shows the result at each
 * stage.
 */
#include "shell/menu/m_slots.h"

#include <array>
#include <utility>

#include "engine/input/input_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "platform/files.h"
#include "shell/hud/hu_font.h"
#include "shell/menu/m_engine.h"

namespace tw {
namespace {

constexpr size_t kLongestDescription = 23;
constexpr int kWidestOpenDescription = 175;  // A wider one takes no more characters.

struct Slots {
  std::array<std::string, kSaveSlots> descriptions;
  std::optional<int> edited;
  std::string before_editing;
} slots;

const char* EmptySlotText() { return DEH_LookupString("empty slot"); }

void Append(std::string& description, int character) {
  const int capital = M_ToUpper(character);
  // This also turns away 0, the character of a press that types nothing.
  if (capital < ' ' || capital > HudFont::kLast) return;
  if (description.size() >= kLongestDescription) return;
  // The width is tested before the character is added, so the finished text may go past the limit
  // by one character.
  if (hud_font.Width(description) > kWidestOpenDescription) return;
  description += static_cast<char>(capital);
}

void M_DrawSlotBorder(int x, int y) {
  constexpr int kPieces = 24;
  constexpr int kPieceWidth = 8;
  constexpr int kDrop = 7;
  V_DrawPatch(x - kPieceWidth, y + kDrop, "M_LSLEFT");
  // The 24 pieces span 192 units from x, with the two ends outside them.
  for (int i = 0; i < kPieces; ++i) V_DrawPatch(x + i * kPieceWidth, y + kDrop, "M_LSCNTR");
  V_DrawPatch(x + kPieces * kPieceWidth, y + kDrop, "M_LSRGHT");
}

}  // namespace

bool M_ReadSlotDescription(int slot, const std::string& path) {
  std::array<char, kLongestDescription + 1> text{};
  const platform::File file = platform::OpenFile(path, "rb");
  if (file) {
    // At most 23 bytes are read into 24, which leaves room for the terminator after however many
    // arrived. An empty file gives an empty description.
    text[std::fread(text.data(), 1, kLongestDescription, file.get())] = '\0';
  } else {
    M_CopyString(text, EmptySlotText());
  }
  slots.descriptions[slot] = text.data();
  return file != nullptr;
}

const std::string& M_SlotDescription(int slot) { return slots.descriptions[slot]; }

void M_BeginNameEntry(int slot) {
  std::string& description = slots.descriptions[slot];
  slots.edited = slot;
  // Saved before the placeholder is cleared, so that Escape brings "empty slot" back.
  slots.before_editing = description;
  if (description == EmptySlotText()) description.clear();
}

bool M_EnteringName() { return slots.edited.has_value(); }

// A name entry must be under way, since the edited slot is read without a check.
std::optional<int> M_TypeName(MenuPress press) {
  std::string& description = slots.descriptions[*slots.edited];
  switch (press.key) {
    case kKeyEnter:
      // Hands over the slot and ends the entry in one step.
      return std::exchange(slots.edited, std::nullopt);
    case kKeyEscape:
      description = slots.before_editing;
      slots.edited.reset();
      break;
    case kKeyBackspace:
      if (!description.empty()) description.pop_back();
      break;
    default:
      // With the vanilla mapping the key code itself is taken as the character, whatever the
      // keyboard layout typed.
      Append(description, input_settings.vanilla_keyboard_mapping ? press.key : press.character);
  }
  return std::nullopt;
}

void M_DrawSlots() {
  const MenuRules& rules = M_MenuRules();
  const int x = menu_cursor.menu->x;
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    const std::string& description = slots.descriptions[slot];
    const int y = menu_cursor.menu->y + slot * rules.row_height;
    M_DrawSlotBorder(x, y);
    rules.draw_text(x, y, description);
    // The comparison is false while no slot is being edited, so no underscore is drawn then.
    if (slots.edited == slot) rules.draw_text(x + hud_font.Width(description), y, "_");
  }
}

}  // namespace tw
