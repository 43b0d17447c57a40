// Conversation lumps: records of 1516 bytes, each with up to five choices. The sample data and the
// tests write them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/m_bytes.h"

namespace tw::sample {

struct ChoiceSpec {
  int32_t give = 0;
  std::array<int32_t, 3> need{};
  std::array<int32_t, 3> amount{};
  std::string reply = "Hello", success = "Done", failure = "No";
  int32_t next = 0;
  int32_t log = 0;
};

struct RecordSpec {
  int32_t speaker = 0;
  int32_t drop = 0;
  std::array<int32_t, 3> check{};
  int32_t jump = 0;
  std::string name, voice, backdrop, text = "Hi";
  std::vector<ChoiceSpec> choices;
};

// Field order and widths are the format. The numbers and texts before the choices take 24 + 352 =
// 376 bytes and a choice takes 228, so a record is 376 + 5 * 228 = 1516.
inline void WriteDialogueRecord(ByteWriter& out, const RecordSpec& record) {
  out.U32(record.speaker);
  out.U32(record.drop);
  for (int32_t item : record.check) out.U32(item);
  out.U32(record.jump);
  out.Text(record.name, 16);
  out.Text(record.voice, 8);
  out.Text(record.backdrop, 8);
  out.Text(record.text, 320);
  // Always five, to keep the size fixed. Unused places get a default ChoiceSpec, whose texts are
  // "Hello", "Done" and "No" rather than blanks; choices after the fifth are dropped silently.
  for (size_t i = 0; i < 5; ++i) {
    const ChoiceSpec choice = i < record.choices.size() ? record.choices[i] : ChoiceSpec{};
    out.U32(choice.give);
    for (int32_t item : choice.need) out.U32(item);
    for (int32_t amount : choice.amount) out.U32(amount);
    out.Text(choice.reply, 32);
    out.Text(choice.success, 80);
    out.U32(choice.next);
    out.U32(choice.log);
    out.Text(choice.failure, 80);
  }
}

inline std::vector<uint8_t> EncodeDialogue(const std::vector<RecordSpec>& records,
                                           size_t extra = 0) {
  ByteWriter out;
  for (const RecordSpec& record : records) WriteDialogueRecord(out, record);
  // Lets a caller make a lump whose length is no multiple of 1516: two records and an extra of 1
  // give 3033 bytes.
  out.Zeros(extra);
  return out.Release();
}

}  // namespace tw::sample
