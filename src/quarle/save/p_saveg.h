// The level file: one map of the hub as it stands, with the players, the sectors and lines that
// can change, every object, and the movers and light effects at work.
//
// Every number is stored field by field, little-endian, with the object and player records
// unaligned inside; each record starts at the next multiple of four in the file. A damaged file,
// or a stored number that names nothing, is fatal ("Bad savegame").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/util/m_bytes.h"
#include "shell/sv_archive.h"
#include "world/p_game.h"

namespace tw::quarle {

inline constexpr uint8_t kLevelFileEnd = 29;
inline constexpr size_t kLevelHeaderSize = 20;
inline constexpr size_t kPlayerRecordSize = 1025;
inline constexpr size_t kObjectRecordSize = 155;

struct LevelHeader {
  Skill skill = Skill::Easiest;
  std::array<bool, kMaxPlayerSlots> in_game{};
  int32_t level_time = 0;  // 24 bits.
};

// Pointers keep 1 in a target that was set and in the function of a thinker at work, 0 elsewhere.
Archive P_SavingArchive();
Archive P_LoadingArchive(Bytes file);

// The header of the game in play.
LevelHeader P_CurrentLevelHeader();

void P_WriteSaveHeader(Archive& ar, const LevelHeader& header);
// Nothing, when the file is of another version or too short to say.
std::optional<LevelHeader> P_ReadSaveHeader(Archive& ar);

// The players in game by the header, each at a multiple of four. On loading with `into_players`
// false every record is read and thrown away; either way the live records lose their message and
// attacker.
void P_ArchivePlayers(Archive& ar, bool into_players = true);
void P_ArchiveWorld(Archive& ar);
// Loading first removes every thinker. Targets are given once every object is there.
void P_ArchiveThinkers(Archive& ar);
void P_ArchiveSpecials(Archive& ar);
// On loading, true when the file ends as it should.
bool P_ArchiveEndMarker(Archive& ar);

// The whole level file of the map in play.
std::vector<uint8_t> P_SaveLevel();

}  // namespace tw::quarle
