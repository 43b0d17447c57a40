/*
 * Reads patches from files or lumps and hands their lines to the sections that the game has set,
 * which must happen before the first load. Each load resets the patch options and then parses:
 * outside a section, a line's first word picks one; later lines go to its `line` function until an
 * empty line ends it. A failed stream stops the parse, and the loading function decides whether
 * that is fatal.
 */
#include "engine/patch/deh_main.h"

#include <algorithm>
#include <cstdio>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/wad/d_iwad.h"
#include "engine/wad/w_wad.h"
#include "platform/files.h"

namespace tw {
namespace {

constexpr std::string_view kStringsSection = "[STRINGS]";

struct {
  std::span<const DehSection> sections;
  bool initialised = false;
} loader;

void DEH_InitSections() {
  if (std::exchange(loader.initialised, true)) return;
  if (M_HasArg("-nocheats")) deh_apply_cheats = false;
  for (const DehSection& section : loader.sections) {
    if (section.init) section.init();
  }
}

// Starts each patch from the same options, so that what one patch's comments switched on does not
// carry over to the next.
void BeginPatch(bool allow_long) {
  DEH_InitSections();
  deh_long_strings_allowed = allow_long;
  deh_long_cheats_allowed = allow_long;
  deh_extended_strings_allowed = false;
}

bool ReadSignature(DehStream& stream) {
  // A patch without any line gives an empty optional, which equals neither text.
  const std::optional<std::string> line = DEH_ReadLine(stream, false);
  return line == "Patch File for DeHackEd v2.3" || line == "Patch File for DeHackEd v3.0";
}

void ApplyCommentOptions(std::string_view comment) {
  const auto has = [comment](const char* option) { return comment.find(option) != comment.npos; };
  // Options are only ever added: a comment cannot take back what `allow_long` granted.
  deh_long_strings_allowed |= has("*allow-long-strings*");
  deh_long_cheats_allowed |= has("*allow-long-cheats*");
  deh_extended_strings_allowed |= has("*allow-extended-strings*");
}

// Null when no section claims the word; the parser then tries the next line as a start.
// "[STRINGS]" counts as unknown until a comment has allowed extended strings, so that comment must
// come before it.
const DehSection* SectionStartedBy(const std::string& line) {
  const std::string_view word(line.begin(), std::find_if(line.begin(), line.end(), M_IsSpace));
  if (!deh_extended_strings_allowed && M_EqualsNoCase(word, kStringsSection)) return nullptr;
  for (const DehSection& section : loader.sections) {
    if (M_EqualsNoCase(word, section.name)) return &section;
  }
  return nullptr;
}

void DEH_ParseStream(DehStream& stream) {
  if (!ReadSignature(stream)) DEH_ReportError(stream, "This is not a valid dehacked patch file!");

  const DehSection* section = nullptr;
  DehRow row;
  while (!stream.failed) {
    const auto whole_line = DEH_ReadLine(stream, section && section->name == kStringsSection);
    if (!whole_line) break;
    // Leading blanks go first, so a line of nothing but blanks also counts as empty and ends the
    // section.
    const std::string line(std::find_if_not(whole_line->begin(), whole_line->end(), M_IsSpace),
                           whole_line->end());
    // Tested before the section gets the line, so comments work inside a section without ending
    // it.
    if (line.starts_with('#')) {
      ApplyCommentOptions(line);
    } else if (line.empty()) {
      if (section && section->end) section->end(stream, row);
      section = nullptr;
    } else if (section) {
      section->line(stream, line, row);
    } else if ((section = SectionStartedBy(line))) {
      row = section->start(stream, line);
    }
  }
}

}  // namespace

// Replacing the whole struct also clears `initialised`, so the new sections get their `init` at
// the next load.
void DEH_SetSections(std::span<const DehSection> sections) { loader = {.sections = sections}; }

bool DEH_LoadFile(std::string_view path) {
  BeginPatch(false);
  DehStream stream{.name = std::string(path)};
  std::printf(" loading %s\n", stream.name.c_str());
  const auto contents = platform::ReadFile(path);
  if (!contents) {
    std::fprintf(stderr, "DEH_LoadFile: Unable to open %s\n", stream.name.c_str());
    return false;
  }
  stream.data = *contents;
  DEH_ParseStream(stream);
  if (stream.failed) I_Error("Error parsing dehacked file");
  return true;
}

bool DEH_LoadLumpNum(int lump, bool allow_long, bool allow_error) {
  BeginPatch(allow_long);
  if (lump < 0 || lump >= W_NumLumps()) {
    std::fprintf(stderr, "DEH_LoadFile: Unable to open lump %i\n", lump);
    return false;
  }
  DehStream stream{.name = std::string(W_LumpName(lump)), .data = W_CacheLumpNum(lump, ZT_STATIC)};
  DEH_ParseStream(stream);
  W_ReleaseLumpNum(lump);
  // With `allow_error` a failed patch still returns true, and nothing here undoes the changes made
  // before the error.
  if (stream.failed && !allow_error) I_Error("Error parsing dehacked lump");
  return true;
}

bool DEH_LoadLumpByName(std::string_view name, bool allow_long, bool allow_error) {
  const int lump = W_FindNumForName(name);
  if (lump < 0) {
    std::fprintf(stderr, "DEH_LoadLumpByName: '%s' lump not found\n", std::string(name).c_str());
    return false;
  }
  return DEH_LoadLumpNum(lump, allow_long, allow_error);
}

void DEH_LoadCommandLineFiles() {
  // The result is ignored: a file that cannot be opened costs a message, and the rest are still
  // loaded.
  for (const std::string& name : M_ArgList("-deh")) DEH_LoadFile(D_LocateWadOrName(name));
}

Sha1Digest DEH_ComputeSha1() {
  Sha1Context context;
  for (const DehSection& section : loader.sections) {
    // A section without this function adds nothing to the digest, so peers cannot see differences
    // in it.
    if (section.checksum) section.checksum(context);
  }
  return SHA1_Finish(context);
}

DehRow DEH_TextStart(DehStream& stream, const std::string& line) {
  // No text can be longer than the whole patch, so such lengths are refused before anything is
  // read.
  const auto plausible = [&stream](int length) {
    return length >= 0 && length <= std::ssize(stream.data);
  };
  int source_length;
  int replacement_length;
  if (std::sscanf(line.c_str(), "Text %i %i", &source_length, &replacement_length) != 2 ||
      !plausible(source_length) || !plausible(replacement_length)) {
    // The section stays open after this, and DEH_IgnoreLine swallows its lines up to the next
    // empty one.
    DEH_ReportWarning(stream, "Parse error on section start");
  } else if (!deh_long_strings_allowed &&
             std::cmp_greater(replacement_length, DEH_MaxReplacementLength(source_length))) {
    DEH_ReportError(stream, "Replacement string is longer than the maximum possible in vell.exe");
  } else {
    // Read in a statement of its own because the two texts follow each other in the stream, and
    // C++ does not fix the order in which a call's arguments are evaluated.
    const std::string source = DEH_ReadText(stream, source_length);
    DEH_AddStringReplacement(source, DEH_ReadText(stream, replacement_length));
  }
  return std::nullopt;
}

}  // namespace tw
