// Loads patch files, which change a game's tables and texts. The game supplies the sections.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/patch/deh_stream.h"
#include "engine/util/sha1.h"

namespace tw {

// The table row that a section's first line chose. Nothing when the section has no rows or the
// line was refused; the section still receives its lines then.
using DehRow = std::optional<int>;

// All but the name, `start` and `line` may be left out.
struct DehSection {
  const char* name;
  void (*init)();  // Once, before the first patch is read.
  DehRow (*start)(DehStream& stream, const std::string& line);
  void (*line)(DehStream& stream, const std::string& line, DehRow row);
  void (*end)(DehStream& stream, DehRow row);  // At an empty line, but not at the end of the file.
  void (*checksum)(Sha1Context& context);
};

// Comments in a patch switch these on for the rest of that patch.
inline bool deh_long_strings_allowed = false;
inline bool deh_long_cheats_allowed = false;
inline bool deh_extended_strings_allowed = false;

// Cleared by "-nocheats".
inline bool deh_apply_cheats = true;

// The game's sections, in the order of matching and of the digest. The list is not copied.
void DEH_SetSections(std::span<const DehSection> sections);

// False when there is no such file or lump. An error in the patch is fatal unless allowed.
bool DEH_LoadFile(std::string_view path);
bool DEH_LoadLumpNum(int lump, bool allow_long, bool allow_error);
bool DEH_LoadLumpByName(std::string_view name, bool allow_long, bool allow_error);

// The files after "-deh".
void DEH_LoadCommandLineFiles();

// Of everything that patches can change, by which peers compare their patches.
Sha1Digest DEH_ComputeSha1();

// The longest text that fitted in the published executables in place of one of this length.
constexpr size_t DEH_MaxReplacementLength(size_t source_length) { return source_length | 3; }

DehRow DEH_TextStart(DehStream& stream, const std::string& line);
inline void DEH_IgnoreLine(DehStream&, const std::string&, DehRow) {}

// "Text <source length> <replacement length>", followed by the two texts.
inline constexpr DehSection kDehTextSection{
    .name = "Text", .start = DEH_TextStart, .line = DEH_IgnoreLine};

}  // namespace tw
