// The directory of lumps through which all game data is read. A lump added later hides an earlier
// one of the same name. Names match without regard to case, over at most 8 characters.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/system/z_zone.h"
#include "engine/util/m_bytes.h"
#include "engine/util/sha1.h"
#include "engine/wad/d_mode.h"

namespace tw {

struct WadFile;

inline constexpr size_t kLumpNameLength = 8;

struct LumpInfo {
  std::array<char, kLumpNameLength> name = {};  // Padded with zeros, not always terminated.
  WadFile* file = nullptr;
  int32_t position = 0;
  int32_t size = 0;
  void* cache = nullptr;  // The owner of the zone block that holds the lump, if any.

  std::string_view Name() const {
    const std::string_view field(name.data(), name.size());
    return field.substr(0, field.find('\0'));
  }
};

// Adds a WAD or, when the path does not end in "wad", one lump named after the file. A leading '~'
// marks the file for W_ReloadWad. Null, after a message, when it cannot be opened.
WadFile* W_AddWadFile(std::string_view path);

// Makes name lookups fast, until the next file is added.
void W_BuildLumpHash();

// Reads the '~' file afresh, if there is one. Its cached lumps are freed and lump numbers from its
// first lump on may change.
void W_ReloadWad();

// Lump numbers, and these views, last until a file is added, merged or reloaded.
std::span<const LumpInfo> W_Lumps();
int W_NumLumps();
std::string_view W_LumpName(int lump);

int W_FindNumForName(std::string_view name);  // -1 when there is none.
int W_GetNumForName(std::string_view name);   // Fatal when there is none.

bool W_NamesMatch(std::string_view a, std::string_view b);
uint32_t W_HashLumpName(std::string_view name);

int W_LumpLength(int lump);

// The destination must have room for the whole lump.
void W_ReadLump(int lump, std::span<uint8_t> destination);

// The lump's bytes, at no particular alignment. They stay for as long as the tag says: with
// ZT_CACHE, or once released, only until the next zone allocation (caching a lump is one). Each
// call replaces the tag that the lump had.
Bytes W_CacheLumpNum(int lump, ZoneTag tag);
Bytes W_CacheLumpByName(std::string_view name, ZoneTag tag);
void W_ReleaseLumpNum(int lump);
void W_ReleaseLumpByName(std::string_view name);

// Called around every read from a file, to show the disk icon.
void W_SetReadHooks(void (*begin)(), void (*end)());

// Ends the program when the data belongs to another of the four games.
void W_CheckIwadKind(GameMission own_mission);

// By which peers compare their data files.
Sha1Digest W_ComputeDirectorySha1();

}  // namespace tw
