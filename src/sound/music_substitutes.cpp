/*
 * Replaces songs by recorded files, matched by the SHA-1 of the song's data. Loading appends the
 * entries of each configuration file it can read to one table, in the order of kConfigFiles, and a
 * lookup hashes the song and walks that table from the front. File order and line order therefore
 * decide between entries with the same digest. The template works the other way, writing a line
 * that the parser can read for each MUS or MIDI lump.
 */
#include "sound/music_substitutes.h"

#include <cstdio>

#include "engine/config/m_config.h"
#include "engine/system/i_system.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tw {
namespace {

constexpr const char* kConfigFiles[] = {"vell1-music.cfg",   "vell2-music.cfg", "qrx-music.cfg",
                                        "morvant-music.cfg", "sarnu-music.cfg", "quarle-music.cfg"};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void SkipSpaces(std::string_view& text) {
  while (!text.empty() && M_IsSpace(text.front())) text.remove_prefix(1);
}

// The error, or nothing when the line holds an entry.
const char* ParseEntry(std::string_view line, std::string_view folder, MusicSubstitution& entry) {
  SkipSpaces(line);
  // The digits end at white space or at "=".
  for (uint8_t& byte : entry.digest) {
    // The size test comes first because two characters are read below; a single leftover digit
    // counts as too short.
    if (line.size() < 2 || line.front() == '=' || M_IsSpace(line.front())) {
      return "SHA1 hash too short";
    }
    const int high = HexValue(line[0]), low = HexValue(line[1]);
    if (high < 0 || low < 0) return "Invalid hex digit in SHA1 hash";
    byte = static_cast<uint8_t>(high << 4 | low);
    line.remove_prefix(2);
  }
  // The digest is full at this point, so one more hex digit means a longer hash. Any other
  // character is left for the "=" test.
  if (!line.empty() && HexValue(line.front()) >= 0) return "SHA1 hash too long";
  SkipSpaces(line);
  if (line.empty() || line.front() != '=') return "Expected '='";
  line.remove_prefix(1);
  // Backslashes are turned before the tests for an absolute path, so "C:\a.ogg" is seen as
  // "C:/a.ogg" and recognised by its drive.
  const std::string name = M_StringReplace(M_TrimSpaces(line), "\\", "/");
  if (name.empty()) return "No filename specified for music substitution";
  const bool has_drive = name.size() >= 3 && IsLetter(name[0]) && name[1] == ':' && name[2] == '/';
  // The two parts are joined without a separator, so the folder has to end in one.
  entry.file = name.front() == '/' || has_drive ? name : std::string(folder) + name;
  return nullptr;
}

}  // namespace

void I_ParseSubstituteConfig(std::string_view text, std::string_view config_path,
                             std::vector<MusicSubstitution>& table) {
  const std::string_view folder = platform::FolderOf(config_path);
  // The number advances in the loop header, so blank, comment and faulty lines are counted too and
  // the reported number matches the file.
  for (int line_number = 1; !text.empty(); ++line_number) {
    // The last line may lack a newline; find then gives npos, and both limits below hold it to the
    // text's end.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Everything from the first "#" is dropped, wherever it stands, so a file name cannot contain
    // one.
    line = M_TrimSpaces(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    MusicSubstitution entry;
    if (const char* error = ParseEntry(line, folder, entry)) {
      std::fprintf(stderr, "%.*s:%i: Error: %s\n", static_cast<int>(config_path.size()),
                   config_path.data(), line_number, error);
      continue;
    }
    table.push_back(std::move(entry));
  }
}

std::vector<MusicSubstitution> I_LoadSubstituteConfigs() {
  const std::string folder = config_directory.empty() ? "" : config_directory + "music/";
  std::vector<MusicSubstitution> table;
  for (const char* name : kConfigFiles) {
    const std::string path = folder + name;
    if (const auto text = platform::ReadFile(path))
      I_ParseSubstituteConfig(AsText(*text), path, table);
  }
  if (!table.empty()) {
    std::printf("Loaded %i music substitutions from config files.\n",
                static_cast<int>(table.size()));
  }
  return table;
}

std::optional<std::string> I_FindSubstitute(const std::vector<MusicSubstitution>& table,
                                            Bytes song) {
  // Spares hashing the song when there is nothing to match.
  if (table.empty()) return std::nullopt;
  const Sha1Digest digest = SHA1_Of(song);
  std::optional<std::string> candidate;
  for (const MusicSubstitution& entry : table) {
    if (entry.digest != digest) continue;
    // Stored before the file is looked for, so that a match remains to be returned when none of
    // the files exists.
    candidate = entry.file;
    if (M_PathExists(entry.file)) break;
  }
  return candidate;
}

std::string I_SubstituteConfigTemplate() {
  std::string text = M_Format("# Example %s substitute MIDI file.\n\n", kProductName);
  text += "# SHA1 hash                              = filename\n";
  for (int lump = 0; lump < W_NumLumps(); ++lump) {
    // A shorter lump cannot hold the four-byte signature tested below.
    if (W_LumpLength(lump) < 4) continue;
    std::vector<uint8_t> data(W_LumpLength(lump));
    W_ReadLump(lump, data);
    const std::string_view signature = AsText(data).substr(0, 4);
    if (signature != "MUS\x1A" && signature != "MThd") continue;
    // The name as the directory stores it, up to 8 characters.
    text += SHA1_ToHex(SHA1_Of(data)) + " = " + std::string(W_LumpName(lump)) + ".ogg\n";
  }
  return text + "\n";
}

}  // namespace tw
