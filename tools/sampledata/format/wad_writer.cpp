/*
 * Keeps lumps in memory in the order they were added and lays them out as header, lump data and
 * directory. Add normalises each name, and Encode turns the list into bytes, which Save hands to
 * SaveFile. Errors go to Fail, which ends the program, so callers have no error result to check.
 */
#include "sampledata/format/wad_writer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace tw::sample {
namespace {

std::string LumpName(std::string_view name) {
  std::string upper(name);
  // The directory has eight bytes for a name, so a longer one stops the program rather than being
  // cut.
  if (upper.size() > 8) Fail("lump name too long: " + upper);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

void WadWriter::Add(std::string_view name, Lump data) {
  entries_.push_back({LumpName(name), std::move(data)});
}

void WadWriter::AddText(std::string_view name, std::string_view text) {
  Add(name, Lump(text.begin(), text.end()));
}

void WadWriter::Append(const WadWriter& other) {
  entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

Lump* WadWriter::Find(std::string_view name) {
  const std::string wanted = LumpName(name);
  // Searched from the back, so a later lump hides earlier ones of its name. The result points into
  // entries_, and adding more lumps may invalidate it.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->name == wanted) return &entry->data;
  }
  return nullptr;
}

Lump WadWriter::Encode(WadKind kind) const {
  constexpr size_t kHeaderSize = 12;
  Lump file(kHeaderSize);
  ByteWriter directory;
  std::unordered_map<std::string_view, size_t> positions;
  for (const Entry& entry : entries_) {
    // Keyed by contents: the first lump with given bytes is stored and later ones reuse its
    // position. Markers have no bytes, so they all share the position of the first.
    const auto [stored, is_new] = positions.try_emplace(AsText(entry.data), file.size());
    if (is_new) {
      file.insert(file.end(), entry.data.begin(), entry.data.end());
      // Rounds up to a multiple of four, so 13 bytes become 16. The directory still records the
      // unpadded size.
      file.resize((file.size() + 3) / 4 * 4);
    }
    directory.U32(stored->second);
    directory.U32(entry.data.size());
    directory.Text(entry.name, 8);
  }

  ByteWriter header;
  header.Text(kind == WadKind::Base ? "IWAD" : "PWAD", 4);
  header.U32(entries_.size());
  header.U32(file.size());
  // The directory's position is known only now, so the header goes into the 12 bytes reserved at
  // the start.
  std::copy(header.bytes().begin(), header.bytes().end(), file.begin());
  file.insert(file.end(), directory.bytes().begin(), directory.bytes().end());
  return file;
}

void WadWriter::Save(const std::string& path, WadKind kind) const { SaveFile(path, Encode(kind)); }

void Fail(const std::string& message) {
  std::fprintf(stderr, "sampledata: %s\n", message.c_str());
  std::exit(EXIT_FAILURE);
}

// Written beside the old file and renamed over it, since a running game may have that one open.
void SaveFile(const std::string& path, Bytes contents) {
  const std::string draft = path + ".new";
  std::FILE* file = std::fopen(draft.c_str(), "wb");
  if (!file) Fail("cannot create " + draft);
  const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file);
  // Closing comes first because buffered data may fail to reach the disk only then. The rename is
  // tried last, and a failure before it leaves the old file untouched.
  if (std::fclose(file) != 0 || !written || std::rename(draft.c_str(), path.c_str()) != 0) {
    Fail("cannot write " + path);
  }
}

}  // namespace tw::sample
