// Builds compiled script lumps for the sample data and the tests: code words, a directory and a
// string table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/util/m_bytes.h"
#include "sarnu/level/scripts/p_opcodes.h"

namespace tw::sarnu::test {

class ScriptAssembler {
 public:
  ScriptAssembler() {
    lump_.Text("ACS", 4);
    lump_.U32(0);  // The directory's offset, filled in by Build.
  }

  // Code from here on belongs to this script. An open script is numbered from kOpenScriptBase.
  ScriptAssembler& Script(int32_t number, int32_t argument_count = 0) {
    scripts_.push_back({number, Here(), argument_count});
    return *this;
  }

  ScriptAssembler& operator()(Op op, std::initializer_list<int32_t> immediates = {}) {
    lump_.U32(static_cast<uint32_t>(op));
    for (const int32_t word : immediates) lump_.U32(static_cast<uint32_t>(word));
    return *this;
  }

  // A raw word, such as an opcode that does not exist.
  ScriptAssembler& Word(int32_t word) {
    lump_.U32(static_cast<uint32_t>(word));
    return *this;
  }

  uint32_t Here() const { return static_cast<uint32_t>(lump_.size()); }

  // The position of the last immediate written, for a jump whose target comes later.
  size_t LastWord() const { return lump_.size() - 4; }
  void Patch(size_t word, uint32_t value) { lump_.PatchU32(word, value); }

  int32_t String(const std::string& text) {
    strings_.push_back(text);
    return static_cast<int32_t>(strings_.size() - 1);
  }

  std::vector<uint8_t> Build() const {
    ByteWriter lump;
    lump.Append(lump_.bytes());
    std::vector<uint32_t> string_offsets;
    for (const std::string& text : strings_) {
      string_offsets.push_back(static_cast<uint32_t>(lump.size()));
      lump.Append(AsBytes(text));
      lump.U8(0);
    }
    lump.PatchU32(4, static_cast<uint32_t>(lump.size()));
    lump.U32(static_cast<uint32_t>(scripts_.size()));
    for (const Entry& entry : scripts_) {
      lump.U32(static_cast<uint32_t>(entry.number));
      lump.U32(entry.start);
      lump.U32(static_cast<uint32_t>(entry.argument_count));
    }
    lump.U32(static_cast<uint32_t>(string_offsets.size()));
    for (const uint32_t offset : string_offsets) lump.U32(offset);
    return lump.Release();
  }

 private:
  struct Entry {
    int32_t number;
    uint32_t start;
    int32_t argument_count;
  };

  ByteWriter lump_;
  std::vector<Entry> scripts_;
  std::vector<std::string> strings_;
};

}  // namespace tw::sarnu::test
