/*
 * Keeps one directory of lumps for all open files and reads game data through it. W_AddWadFile
 * opens a file and appends its entries. Changes to the list go through W_ReplaceDirectory, which
 * frees lost caches, gives kept ones their new owner and drops the name chains. Lookups then
 * search from the end until W_BuildLumpHash builds the chains again. A read first checks the entry
 * against its file's length, then copies the bytes, hands out a view of the mapped file or fills a
 * zone block that the entry's cache field owns.
 */
#include "engine/wad/w_wad.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "engine/system/i_system.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "engine/wad/d_iwad.h"
#include "engine/wad/w_directory.h"
#include "engine/wad/w_file.h"

namespace tw {
namespace {

constexpr int64_t kHeaderSize = 12;
constexpr int64_t kEntrySize = 16;
constexpr int kNoLump = -1;

struct {
  std::vector<LumpInfo> lumps;
  // Held by pointer, so the WadFile addresses in LumpInfo::file survive the growth of this list.
  std::vector<std::unique_ptr<WadFile>> files;
  // Points to one of the files above without owning it. Null when no '~' file is open.
  WadFile* reloadable = nullptr;

  // Chains of lump numbers, highest first. Empty until built.
  std::vector<int> buckets;
  // The next lower lump in the same bucket, or kNoLump. Stale while buckets is empty, so it must
  // not be read then.
  std::vector<int> next_in_bucket;

  void (*begin_read)() = nullptr;
  void (*end_read)() = nullptr;
} wad;

WadFile* OpenAndKeep(const std::string& path, WadMapping mapping = WadMapping::IfAsked) {
  std::unique_ptr<WadFile> file = W_OpenFile(path, mapping);
  if (!file) {
    std::printf(" couldn't open %s\n", path.c_str());
    return nullptr;
  }
  return wad.files.emplace_back(std::move(file)).get();
}

LumpInfo MakeEntry(std::string_view name, WadFile& file, int32_t position, int32_t size) {
  LumpInfo entry{.file = &file, .position = position, .size = size};
  // Copies at most 8 characters and leaves the rest zero, so "LONGFILENAME" becomes "LONGFILE"
  // with no terminator.
  name.copy(entry.name.data(), entry.name.size());
  return entry;
}

// Nothing unless the whole range lies in the file.
std::optional<std::vector<uint8_t>> ReadRange(WadFile& file, int64_t offset, int64_t size) {
  // Refused before the buffer is allocated, so a damaged size cannot ask for more memory than the
  // file has bytes.
  if (size < 0 || size > file.length) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  if (W_Read(file, offset, bytes) != bytes.size()) return std::nullopt;
  return bytes;
}

std::vector<LumpInfo> ReadWadDirectory(WadFile& file) {
  const auto header_bytes = ReadRange(file, 0, kHeaderSize);
  if (!header_bytes) I_Error("Wad file %s is too short for its header\n", file.path.c_str());
  ByteReader header(*header_bytes);
  const std::string_view identification = header.Text(4);
  const int32_t count = header.I32();
  const int32_t offset = header.I32();
  if (identification != "IWAD" && identification != "PWAD") {
    I_Error("Wad file %s doesn't have IWAD or PWAD id\n", file.path.c_str());
  }

  // The product has 64 bits, so a large count cannot wrap round to a small size, and a negative
  // count gives a negative size that ReadRange refuses. Three entries take 48 bytes, which the
  // loop below consumes in steps of 16.
  const auto directory = ReadRange(file, offset, count * kEntrySize);
  if (!directory) I_Error("Wad file %s has a damaged directory\n", file.path.c_str());
  std::vector<LumpInfo> entries;
  for (ByteReader reader(*directory); !reader.at_end();) {
    const int32_t position = reader.I32();
    const int32_t size = reader.I32();
    entries.push_back(MakeEntry(reader.Text(kLumpNameLength), file, position, size));
  }
  return entries;
}

std::vector<LumpInfo> ReadEntries(WadFile& file) {
  if (M_LowerCaseString(file.path).ends_with("wad")) return ReadWadDirectory(file);
  // A lump's size has 32 bits, so of a longer file only the first INT32_MAX bytes can be reached.
  const auto size = static_cast<int32_t>(std::min<int64_t>(file.length, INT32_MAX));
  return {MakeEntry(M_CopyFileBaseName(file.path), file, 0, size)};
}

void InsertLumps(size_t place, const std::vector<LumpInfo>& entries) {
  // Works on a copy because W_ReplaceDirectory compares the new list with the old one to find the
  // caches to free.
  std::vector<LumpInfo> lumps = wad.lumps;
  lumps.insert(lumps.begin() + place, entries.begin(), entries.end());
  W_ReplaceDirectory(std::move(lumps));
}

// The reference dies with the next W_ReplaceDirectory, so it must not be held while files are
// added.
LumpInfo& Entry(int lump, const char* caller) {
  if (lump < 0 || lump >= W_NumLumps()) I_Error("%s: %i >= numlumps", caller, lump);
  return wad.lumps[lump];
}

[[noreturn]] void FailShortRead(int lump, int64_t count) {
  const LumpInfo& entry = wad.lumps[lump];
  I_Error("W_ReadLump: only read %i of %i on lump %i (%s in %s)", static_cast<int>(count),
          entry.size, lump, std::string(entry.Name()).c_str(), entry.file->path.c_str());
}

// Marker lumps have no bytes, and editors give them any position.
void CheckInsideFile(int lump) {
  const LumpInfo& entry = wad.lumps[lump];
  // In a file of 120 bytes, an entry of 30 at position 100 has 20 available and fails, while an
  // empty entry passes even at position 500.
  const int64_t available =
      entry.position < 0 ? 0 : std::max<int64_t>(0, entry.file->length - entry.position);
  if (entry.size < 0) FailShortRead(lump, 0);
  if (entry.size > available) FailShortRead(lump, available);
}

}  // namespace

// The new list may hold entries copied from the old one, cache pointer included. A block whose
// pointer is missing from it has lost its lump and is freed.
void W_ReplaceDirectory(std::vector<LumpInfo> lumps) {
  std::unordered_set<void*> kept;
  for (const LumpInfo& entry : lumps) kept.insert(entry.cache);
  for (const LumpInfo& entry : wad.lumps) {
    if (entry.cache && !kept.contains(entry.cache)) Z_Free(entry.cache);
  }
  wad.lumps = std::move(lumps);
  // The zone knows each block's owner by address, and the entries now lie elsewhere in memory, so
  // every kept block must be given the new address of its cache field.
  for (LumpInfo& entry : wad.lumps) {
    if (entry.cache) Z_ChangeUser(entry.cache, &entry.cache);
  }
  // The chains hold numbers of the old list. Empty buckets send W_FindNumForName back to its
  // linear search.
  wad.buckets.clear();
}

// Destroys the WadFile, so entries that point to it must have left the directory before this call.
void W_CloseWadFile(const WadFile* file) {
  if (wad.reloadable == file) wad.reloadable = nullptr;
  std::erase_if(wad.files, [file](const auto& open) { return open.get() == file; });
}

WadFile* W_LastingFile(WadFile* file) {
  // W_ReloadWad closes the '~' file, so lumps that are to outlive a reload need a second handle on
  // the same path, which stays in wad.files.
  if (file != wad.reloadable) return file;
  WadFile* again = OpenAndKeep(file->path, WadMapping::Never);
  if (!again) I_Error("Couldn't read file %s", file->path.c_str());
  return again;
}

WadFile* W_AddWadFile(std::string_view path) {
  const bool reloadable = path.starts_with('~');
  if (reloadable && wad.reloadable) {
    I_Error(
        "Prefixing a WAD filename with '~' indicates that the WAD should be reloaded\n"
        "on each level restart, for use by level authors for rapid development. You\n"
        "can only reload one WAD file, and it must be the last file in the -file list.");
  }
  WadFile* file = OpenAndKeep(std::string(path.substr(reloadable ? 1 : 0)),
                              reloadable ? WadMapping::Never : WadMapping::IfAsked);
  if (!file) return nullptr;
  if (reloadable) wad.reloadable = file;
  InsertLumps(wad.lumps.size(), ReadEntries(*file));
  return file;
}

void W_ReloadWad() {
  if (!wad.reloadable) return;
  // Copied because closing the file destroys the string.
  const std::string path = wad.reloadable->path;
  const auto is_stale = [](const LumpInfo& entry) { return entry.file == wad.reloadable; };

  std::vector<LumpInfo> lumps = wad.lumps;
  // Entries in front of the first stale one are kept, so the index still marks the gap after the
  // erase. With ten lumps and the file's at 6 to 8, old lump 9 becomes 6 and the fresh ones go in
  // before it.
  const size_t place = std::find_if(lumps.begin(), lumps.end(), is_stale) - lumps.begin();
  std::erase_if(lumps, is_stale);
  // The entries go first and the file second, so that no entry is left pointing to a destroyed
  // file.
  W_ReplaceDirectory(std::move(lumps));
  W_CloseWadFile(wad.reloadable);

  wad.reloadable = OpenAndKeep(path, WadMapping::Never);
  // If the file cannot be opened again, its lumps stay out and the pointer stays null, so later
  // reloads return at once.
  if (wad.reloadable) InsertLumps(place, ReadEntries(*wad.reloadable));
  W_BuildLumpHash();
}

void W_BuildLumpHash() {
  wad.buckets.assign(wad.lumps.size(), kNoLump);
  wad.next_in_bucket.resize(wad.lumps.size());
  for (int lump = 0; lump < W_NumLumps(); ++lump) {
    int& first = wad.buckets[W_HashLumpName(wad.lumps[lump].Name()) % wad.buckets.size()];
    // Pushing onto the front while the numbers rise puts the latest lump first. If 3 and 9 share a
    // bucket, it holds 9, next_in_bucket[9] is 3 and next_in_bucket[3] is kNoLump.
    wad.next_in_bucket[lump] = std::exchange(first, lump);
  }
}

std::span<const LumpInfo> W_Lumps() { return wad.lumps; }

int W_NumLumps() { return static_cast<int>(wad.lumps.size()); }

std::string_view W_LumpName(int lump) { return Entry(lump, "W_LumpName").Name(); }

bool W_NamesMatch(std::string_view a, std::string_view b) {
  const auto significant = [](std::string_view name) {
    return name.substr(0, std::min(name.find('\0'), kLumpNameLength));
  };
  return M_EqualsNoCase(significant(a), significant(b));
}

// Stops at a zero and folds case, as W_NamesMatch does. Names that match must hash alike, or the
// chains would miss lumps that the linear search finds.
uint32_t W_HashLumpName(std::string_view name) {
  uint32_t hash = 5381;
  for (const char c : name.substr(0, kLumpNameLength)) {
    if (c == '\0') break;
    hash ^= (hash << 5) ^ static_cast<uint32_t>(M_ToUpper(c));
  }
  return hash;
}

int W_FindNumForName(std::string_view name) {
  // Both ways meet the highest number first, so building the hash changes the speed and not the
  // result. The backward search ends at -1, which is kNoLump, and an empty directory starts there.
  const bool hashed = !wad.buckets.empty();
  int lump = hashed ? wad.buckets[W_HashLumpName(name) % wad.buckets.size()] : W_NumLumps() - 1;
  while (lump != kNoLump && !W_NamesMatch(wad.lumps[lump].Name(), name)) {
    lump = hashed ? wad.next_in_bucket[lump] : lump - 1;
  }
  return lump;
}

int W_GetNumForName(std::string_view name) {
  const int lump = W_FindNumForName(name);
  if (lump == kNoLump) I_Error("W_GetNumForName: %s not found!", std::string(name).c_str());
  return lump;
}

int W_LumpLength(int lump) {
  const int32_t size = Entry(lump, "W_LumpLength").size;
  if (size < 0) FailShortRead(lump, 0);
  return size;
}

void W_ReadLump(int lump, std::span<uint8_t> destination) {
  const LumpInfo& entry = Entry(lump, "W_ReadLump");
  // Also rules out a negative size before the conversion to size_t, where -1 would become huge.
  CheckInsideFile(lump);
  const size_t size = entry.size;
  if (destination.size() < size) I_Error("W_ReadLump: no room for lump %i", lump);

  if (wad.begin_read) wad.begin_read();
  const size_t count = W_Read(*entry.file, entry.position, destination.first(size));
  if (wad.end_read) wad.end_read();
  // Tested after end_read, so the hooks stay paired even when the read falls short.
  if (count < size) FailShortRead(lump, count);
}

Bytes W_CacheLumpNum(int lump, ZoneTag tag) {
  LumpInfo& entry = Entry(lump, "W_CacheLumpNum");
  const size_t size = entry.size;
  if (entry.cache) {
    Z_ChangeTag(entry.cache, tag);
    return {static_cast<const uint8_t*>(entry.cache), size};
  }

  CheckInsideFile(lump);
  // A mapped file needs no zone block: the tag goes unused and cache stays null, so
  // W_ReleaseLumpNum has nothing to do. An empty lump takes offset 0, since its position may lie
  // past the end, where subspan must not start.
  if (const Bytes mapped = entry.file->mapped(); !mapped.empty()) {
    return mapped.subspan(size == 0 ? 0 : entry.position, size);
  }
  // Held while it is read, in case showing the disk icon allocates.
  const std::span block(static_cast<uint8_t*>(Z_Malloc(entry.size, ZT_STATIC, &entry.cache)), size);
  W_ReadLump(lump, block);
  Z_ChangeTag(entry.cache, tag);
  return block;
}

Bytes W_CacheLumpByName(std::string_view name, ZoneTag tag) {
  return W_CacheLumpNum(W_GetNumForName(name), tag);
}

void W_ReleaseLumpNum(int lump) {
  if (void* cache = Entry(lump, "W_ReleaseLumpNum").cache) Z_ChangeTag(cache, ZT_CACHE);
}

void W_ReleaseLumpByName(std::string_view name) { W_ReleaseLumpNum(W_GetNumForName(name)); }

void W_SetReadHooks(void (*begin)(), void (*end)()) {
  wad.begin_read = begin;
  wad.end_read = end;
}

void W_CheckIwadKind(GameMission own_mission) {
  constexpr std::pair<GameMission, const char*> kTellTaleLumps[] = {
      {GameMission::Vell, "POSSA1"},
      {GameMission::Morvant, "IMPXA1"},
      {GameMission::Sarnu, "ETTNA1"},
      {GameMission::Quarle, "AGRDA1"},
  };
  // The search covers all files added so far, not just the IWAD.
  for (const auto& [mission, lump] : kTellTaleLumps) {
    if (mission == own_mission || W_FindNumForName(lump) == kNoLump) continue;
    I_Error(
        "\nYou are trying to use a %s IWAD file with the tw%s binary.\n"
        "This isn't going to work.\n"
        "You probably want to use the tw%s binary.",
        D_GameDescription(mission, GameMode::Indeterminate), D_MissionName(own_mission),
        D_MissionName(mission));
  }
}

Sha1Digest W_ComputeDirectorySha1() {
  Sha1Context context;
  std::vector<const WadFile*> files;  // In order of first appearance.
  for (const LumpInfo& entry : wad.lumps) {
    // Files are told apart by order of first appearance, so peers may keep them under different
    // paths: lumps from files A, B and A feed 0, 1 and 0. The bytes of the lumps are not fed.
    const size_t file_index = std::find(files.begin(), files.end(), entry.file) - files.begin();
    if (file_index == files.size()) files.push_back(entry.file);
    SHA1_FeedString(context, entry.Name());
    SHA1_FeedInt32(context, file_index);
    SHA1_FeedInt32(context, entry.position);
    SHA1_FeedInt32(context, entry.size);
  }
  return SHA1_Finish(context);
}

}  // namespace tw
