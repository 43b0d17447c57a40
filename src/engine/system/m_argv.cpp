/*
 * Keeps the command line as a list of words and answers questions about its options.
 * M_ExpandResponseFiles rewrites that list in place, so it has to run before options are looked
 * up. The lookups go through M_FindArgWithValues and read the list afresh each time. Index 0 holds
 * the program's path, which leaves 0 free to mean that an option is absent.
 */
#include "engine/system/m_argv.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/system/i_system.h"
#include "engine/util/m_bytes.h"
#include "engine/util/m_string.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tw {

std::vector<std::string> program_argv;

namespace {

std::vector<std::string> SplitWords(std::string_view text, const std::string& path) {
  std::vector<std::string> words;
  for (text = M_TrimSpaces(text); !text.empty(); text = M_TrimSpaces(text)) {
    if (text.front() == '"') {
      const size_t end = text.find_first_of("\"\n", 1);
      // A quoted word must close on its own line. Quotes count only at the start of a word;
      // further in, they are ordinary characters.
      if (end == std::string_view::npos || text[end] != '"') {
        I_Error("Quotes unclosed in response file '%s'", path.c_str());
      }
      words.emplace_back(text.substr(1, end - 1));
      text.remove_prefix(end + 1);
    } else {
      words.emplace_back(text.begin(), std::find_if(text.begin(), text.end(), M_IsSpace));
      text.remove_prefix(words.back().size());
    }
  }
  return words;
}

std::vector<std::string> ReadResponseFile(const std::string& path) {
  const auto contents = platform::ReadFile(path);
  // Opening the file again tells a missing file from one that exists but could not be read. A
  // missing one exits directly, without the exit handlers.
  if (!contents && !platform::OpenFile(path, "rb")) {
    std::printf("\nNo such response file!");
    std::exit(1);
  }
  std::printf("Found response file %s!\n", path.c_str());
  if (!contents) I_Error("Failed to read full contents of '%s'", path.c_str());
  return SplitWords(AsText(*contents), path);
}

// A response file whose words are being scanned.
struct Expansion {
  std::string path;
  // Words are inserted before these arguments, so their number stays the same while indices shift.
  // It therefore marks where the file's words end.
  size_t arguments_after;
};

}  // namespace

int M_FindArgWithValues(std::string_view name, int values) {
  // With three words and one value wanted, only index 1 is tried: an option in last place has no
  // value and is not found.
  for (int i = 1; i < std::ssize(program_argv) - values; ++i) {
    if (M_EqualsNoCase(program_argv[i], name)) return i;
  }
  return 0;
}

int M_FindArg(std::string_view name) { return M_FindArgWithValues(name, 0); }

bool M_HasArg(std::string_view name) { return M_FindArg(name) != 0; }

const char* M_ArgValue(std::string_view name) {
  const int index = M_FindArgWithValues(name, 1);
  return index != 0 ? program_argv[index + 1].c_str() : nullptr;
}

std::optional<int> M_ArgInt(std::string_view name) {
  const char* value = M_ArgValue(name);
  if (!value) return std::nullopt;
  return M_ParseDecimal(value);
}

std::span<const std::string> M_ArgList(std::string_view name) {
  const int index = M_FindArg(name);
  if (index == 0) return {};
  // The span points into program_argv and is valid only until that list changes. A negative number
  // also ends it.
  const auto first = program_argv.begin() + index + 1;
  return {first, std::find_if(first, program_argv.end(),
                              [](const std::string& word) { return word.starts_with('-'); })};
}

// The word that takes an "@file" argument's place is not examined, so a file's first word is never
// expanded. Existing response files may rely on that.
void M_ExpandResponseFiles() {
  std::vector<Expansion> open;
  for (size_t i = 1; i < program_argv.size(); ++i) {
    if (!program_argv[i].starts_with('@')) continue;
    const Expansion expansion{program_argv[i].substr(1), program_argv.size() - i - 1};

    // An argument with fewer words after it than a file has lies beyond that file. In "prog @a
    // @b", @a has 1 after it and @b has 0, so @a is closed and may be named again.
    while (!open.empty() && open.back().arguments_after > expansion.arguments_after) {
      open.pop_back();
    }
    for (const Expansion& outer : open) {
      if (platform::SameFile(outer.path, expansion.path)) {
        I_Error("Response file '%s' includes itself", expansion.path.c_str());
      }
    }
    open.push_back(expansion);

    const std::vector<std::string> words = ReadResponseFile(expansion.path);
    program_argv.insert(program_argv.erase(program_argv.begin() + i), words.begin(), words.end());
  }
}

std::string M_ProgramName() {
  return program_argv.empty() ? "" : std::string(platform::FileNameOf(program_argv[0]));
}

}  // namespace tw
