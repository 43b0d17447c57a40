// The dialogue lumps: what each character says, and the replies that the player can give. Each
// map may have its own lump; one global lump serves every map.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/m_bytes.h"
#include "quarle/data/things.h"

namespace tw::quarle {

inline constexpr size_t kDialogueRecordSize = 1516;
inline constexpr size_t kDialogueChoiceSize = 228;
inline constexpr int kMaxChoices = 5;
inline constexpr int kCheckItems = 3;

// A give or drop type outside the thing table becomes this: nothing is given or dropped.
inline constexpr int32_t kNoItem = -1;

struct DialogueChoice {
  // Negative gives nothing; 0 is never stored, as it ends the list.
  int32_t give_item = kNoItem;
  std::array<int32_t, kCheckItems> need_items{};
  std::array<int32_t, kCheckItems> amounts{};  // A positive amount is also the price.
  std::string reply;
  std::string success;
  std::string failure;
  // Positive: the speaker's next dialogue. Negative: the same, and the conversation starts again.
  int32_t next = 0;
  int32_t log = 0;  // The objective's new lump, "log" and this number; 0 for none.
};

struct DialogueRecord {
  int32_t speaker = 0;  // The thing type that it belongs to.
  int32_t drop = 0;     // 0: the speaker's usual drop; kNoItem: none.
  // When the player holds every one that is not 0, the jump target is tried instead.
  std::array<int32_t, kCheckItems> check_items{};
  int32_t jump = 0;
  std::string name;   // Empty: the thing's own name.
  std::string voice;  // Lump names; empty for none.
  std::string backdrop;
  std::string text;                     // Writable, as the wrapping breaks its lines in place.
  std::vector<DialogueChoice> choices;  // At most kMaxChoices.
};

// Every field ends at its width; a remainder shorter than a record is ignored.
std::vector<DialogueRecord> P_UnpackDialogueRecords(Bytes lump);

struct DialogueScripts {
  std::vector<DialogueRecord> map;     // Replaced at every level load.
  std::vector<DialogueRecord> global;  // Read once.
  bool global_loaded = false;
};

inline DialogueScripts dialogue_scripts;

// At the end of a level load: the map's lump, and on the first call "script00".
void P_LoadDialogueLumps(int32_t map);

// The n-th record of the type in the map's script (0 and 1 both mean the first), else the type's
// first in the global script, else the global script's first. Without any record, an empty one.
DialogueRecord& P_FindDialogue(int32_t type, int32_t n);

// What a speaker says now: from its dialogue number, through each jump whose check items the
// counter says are held. A chain that returns on itself stops after as many jumps as there are
// records.
template <typename CountItem>
DialogueRecord& P_PickDialogue(int32_t type, int32_t n, CountItem count_item) {
  const size_t limit = dialogue_scripts.map.size() + dialogue_scripts.global.size();
  DialogueRecord* record = &P_FindDialogue(type, n);
  for (size_t jumps = 0; record->jump != 0 && jumps < limit; ++jumps) {
    for (const int32_t item : record->check_items) {
      if (item != 0 && count_item(item) <= 0) return *record;
    }
    record = &P_FindDialogue(type, record->jump);
  }
  return *record;
}

}  // namespace tw::quarle
