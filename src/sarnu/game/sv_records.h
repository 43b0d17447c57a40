// The records of the hub's files: a game file holds the world's scripts and the players, a map
// file one map as it was left. Each record is described once, for writing and reading alike.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sarnu/play/p_mobj.h"
#include "shell/sv_archive.h"

namespace tw::sarnu {

// The markers that begin each part of a file.
enum class Segment : int32_t {
  GameHeader = 101,
  MapHeader,
  World,
  Polyobjects,
  MapObjects,
  Thinkers,
  Scripts,
  Players,
  Sequences,
  Misc,
  End,
};

// Reads the next word, which must be the marker; otherwise the file is corrupt.
void SV_CheckSegment(Archive& ar, Segment segment);

// An archive for a saved file: its "any value" words are zeros, and a damaged file is fatal.
Archive SV_LoadingArchive(Bytes data);

// The player's record, after its class byte.
void SV_SyncPlayer(Archive& ar, Player& player);

// The map that is being played, with or without the players' bodies.
std::vector<uint8_t> SV_ArchiveMap(bool save_players);

// Replaces the map that G_StartGame has just loaded with the one stored. References to players'
// bodies that were left out are recorded in `player_references`.
void SV_UnarchiveMap(Bytes data, std::vector<Ref<MapObject>*>& player_references);

}  // namespace tw::sarnu
