// Recorded music in place of a song: configuration files map the SHA-1 of a song lump to the file
// to play instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/m_bytes.h"
#include "engine/util/sha1.h"

namespace tw {

struct MusicSubstitution {
  Sha1Digest digest;
  std::string file;
};

// Adds the entries of one configuration file. A bad line is reported with the file's path and its
// line number, and skipped. Relative names are taken from the file's folder.
void I_ParseSubstituteConfig(std::string_view text, std::string_view config_path,
                             std::vector<MusicSubstitution>& table);

// The configuration files of every game, from the configuration folder's "music" folder, else
// from the current one.
std::vector<MusicSubstitution> I_LoadSubstituteConfigs();

// The first entry for the song whose file exists, else the last entry for it.
std::optional<std::string> I_FindSubstitute(const std::vector<MusicSubstitution>& table,
                                            Bytes song);

// A configuration listing every song of the loaded data files, for the user to fill in.
std::string I_SubstituteConfigTemplate();

}  // namespace tw
