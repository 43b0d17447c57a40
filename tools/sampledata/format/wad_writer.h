// Collects lumps and writes them as a WAD file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/m_bytes.h"

namespace tw::sample {

using Lump = std::vector<uint8_t>;

enum class WadKind { Base, Added };

class WadWriter {
 public:
  struct Entry {
    std::string name;
    Lump data;
  };

  // The name is stored in capitals. A lump without data is a marker.
  void Add(std::string_view name, Lump data = {});
  void AddText(std::string_view name, std::string_view text);
  void Append(const WadWriter& other);

  // The last lump of that name, as a game would find it; null when there is none.
  Lump* Find(std::string_view name);
  std::vector<Entry>& entries() { return entries_; }

  // Lumps with equal contents are stored once.
  Lump Encode(WadKind kind = WadKind::Base) const;
  void Save(const std::string& path, WadKind kind = WadKind::Base) const;

 private:
  std::vector<Entry> entries_;
};

// Reports a mistake in the description of some data, and exits.
[[noreturn]] void Fail(const std::string& message);

void SaveFile(const std::string& path, Bytes contents);

}  // namespace tw::sample
