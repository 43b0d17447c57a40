/*
 * Unpacks script lumps into the map's and the global list of dialogue records, and finds a
 * speaker's record in them. The map's list is replaced on each load, while the global one is read
 * once. P_FindDialogue hands out references into these lists, so one into the map's list must not
 * be kept across a load.
 */
#include "quarle/dialogue/p_dialogue.h"

#include <cstdio>

#include "engine/patch/deh_str.h"
#include "engine/wad/w_wad.h"

namespace tw::quarle {
namespace {

// A thing type that can be given or dropped; anything else means none.
int32_t CheckedItem(int32_t type) { return type >= 0 && type < kNumThings ? type : kNoItem; }

void ReadInts(ByteReader& in, std::span<int32_t> values) {
  for (int32_t& value : values) value = in.I32();
}

// The reads follow the lump's layout, not the struct's order: 4 + 12 + 12 + 32 + 80 + 4 + 4 + 80 =
// 228 bytes, with the failure text last.
DialogueChoice ReadChoice(ByteReader& in) {
  DialogueChoice choice;
  const int32_t give = in.I32();
  choice.give_item = give < 0 ? kNoItem : CheckedItem(give);
  ReadInts(in, choice.need_items);
  ReadInts(in, choice.amounts);
  choice.reply = in.Text(32);
  choice.success = in.Text(80);
  choice.next = in.I32();
  choice.log = in.I32();
  choice.failure = in.Text(80);
  return choice;
}

DialogueRecord ReadRecord(ByteReader& in) {
  DialogueRecord record;
  record.speaker = in.I32();
  const int32_t drop = in.I32();
  record.drop = drop == 0 ? 0 : CheckedItem(drop);
  ReadInts(in, record.check_items);
  record.jump = in.I32();
  record.name = in.Text(16);
  record.voice = in.Text(8);
  record.backdrop = in.Text(8);
  record.text = in.Text(320);
  // The first choice that gives type 0 ends the list, though its bytes are still there.
  bool ended = false;
  for (int i = 0; i < kMaxChoices; ++i) {
    const size_t start = in.position();
    // Peeks at the type and rewinds. Every choice is then read in full, even after the end, so
    // that the next record starts at the right byte.
    ended = ended || in.I32() == 0;
    in.Seek(start);
    DialogueChoice choice = ReadChoice(in);
    if (!ended) record.choices.push_back(std::move(choice));
  }
  return record;
}

// The records own their strings, so the lump can be released once they are unpacked.
std::vector<DialogueRecord> LoadLump(int lump) {
  const Bytes data = W_CacheLumpNum(lump, ZT_STATIC);
  std::vector<DialogueRecord> records = P_UnpackDialogueRecords(data);
  W_ReleaseLumpNum(lump);
  return records;
}

DialogueRecord no_dialogue;

}  // namespace

std::vector<DialogueRecord> P_UnpackDialogueRecords(Bytes lump) {
  std::vector<DialogueRecord> records;
  // A lump of 3100 bytes holds 2 records; the last 68 bytes are left out.
  const size_t count = lump.size() / kDialogueRecordSize;
  records.reserve(count);
  ByteReader in(lump.first(count * kDialogueRecordSize));
  for (size_t i = 0; i < count; ++i) records.push_back(ReadRecord(in));
  return records;
}

void P_LoadDialogueLumps(int32_t map) {
  char name[16];
  std::snprintf(name, sizeof name, "script%02d", map);
  const int lump = W_FindNumForName(name);
  dialogue_scripts.map = lump >= 0 ? LoadLump(lump) : std::vector<DialogueRecord>{};
  if (!dialogue_scripts.global_loaded) {
    dialogue_scripts.global = LoadLump(W_GetNumForName(DEH_LookupString("script00")));
    dialogue_scripts.global_loaded = true;
  }
}

// With n = 3 two matches are passed over and the third is returned. If the map has too few, n no
// longer matters and the global list's first match is used.
DialogueRecord& P_FindDialogue(int32_t type, int32_t n) {
  for (DialogueRecord& record : dialogue_scripts.map) {
    if (record.speaker != type) continue;
    if (n < 2) return record;
    --n;
  }
  for (DialogueRecord& record : dialogue_scripts.global) {
    if (record.speaker == type) return record;
  }
  return dialogue_scripts.global.empty() ? no_dialogue : dialogue_scripts.global.front();
}

}  // namespace tw::quarle
