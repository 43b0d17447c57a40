/*
 * Cuts a text script into tokens through one file-wide reader and publishes the results in the sc_
 * variables. SC_Open or SC_OpenFromLump copies the whole text in, SC_ReadToken moves through it,
 * and the number, word and list calls work on the token it leaves. A new token overwrites the
 * last, so a caller that still needs the old text must copy it first. Syntax errors stop through
 * I_Error with the script's name and line.
 */
#include "sarnu/level/sc_reader.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "platform/paths.h"

namespace tw::sarnu {
namespace {

constexpr size_t kMaxTokenLength = 63;
constexpr size_t kMaxNameLength = 15;
constexpr char kComment = ';';
constexpr char kQuote = '"';

struct Reader {
  std::vector<uint8_t> text;
  std::string name;
  size_t position = 0;
  bool open = false;
  // While set, sc_token still holds the token to hand out again. It is a single flag, so only one
  // step back is possible.
  bool pushed_back = false;
};

Reader reader;

// The bytes are signed, so everything from 0x80 up counts as white space too.
bool IsBlank(uint8_t byte) { return static_cast<int8_t>(byte) <= ' '; }

// Resets the published state along with the text, so no line count, token or push-back survives
// from the script before.
void Start(std::vector<uint8_t> text, std::string_view name) {
  SC_CloseScript();
  reader.text = std::move(text);
  reader.name = std::string(name.substr(0, kMaxNameLength));
  reader.position = 0;
  reader.open = true;
  reader.pushed_back = false;
  sc_line = 1;
  sc_at_end = false;
  sc_crossed_line = false;
  sc_token.clear();
}

void RequireOpen() {
  if (!reader.open) I_Error("SC_ call before SC_Open().");
}

bool AtEnd() { return reader.position >= reader.text.size(); }
uint8_t Peek() { return reader.text[reader.position]; }

// Past white space and comments; false at the end of the script.
bool SkipToToken() {
  for (;;) {
    while (!AtEnd() && IsBlank(Peek())) {
      if (Peek() == '\n') {
        ++sc_line;
        sc_crossed_line = true;
      }
      ++reader.position;
    }
    if (AtEnd()) return false;
    // A comment is skipped up to its newline but not past it, so the blank loop above still counts
    // that line.
    if (Peek() != kComment) return true;
    while (!AtEnd() && Peek() != '\n') ++reader.position;
  }
}

}  // namespace

void SC_Open(std::string_view name) {
  if (const char* folder = M_ArgValue("-scripts")) {
    const std::string path = std::string(folder).append(name).append(".txt");
    std::vector<uint8_t> text = M_ReadWholeFile(platform::ResolvePath(path));
    Start(std::move(text), M_CopyFileBaseName(path));
    return;
  }
  SC_OpenFromLump(name);
}

void SC_OpenFromLump(std::string_view name) {
  const int lump = W_GetNumForName(name);
  const Bytes bytes = W_CacheLumpNum(lump, ZT_STATIC);
  std::vector<uint8_t> text(bytes.begin(), bytes.end());
  // The text has been copied by now, so the reader does not depend on the cached lump.
  W_ReleaseLumpNum(lump);
  Start(std::move(text), name);
}

void SC_CloseScript() {
  if (!reader.open) return;
  reader.open = false;
  reader.text = {};
}

bool SC_ReadToken() {
  RequireOpen();
  if (reader.pushed_back) {
    reader.pushed_back = false;
    return true;
  }
  // Cleared only for a fresh read: a token that was pushed back keeps the flag from its first
  // reading.
  sc_crossed_line = false;
  if (!SkipToToken()) {
    sc_at_end = true;
    return false;
  }
  sc_token.clear();
  if (Peek() == kQuote) {
    ++reader.position;
    while (!AtEnd() && Peek() != kQuote && sc_token.size() < kMaxTokenLength) {
      sc_token.push_back(static_cast<char>(Peek()));
      ++reader.position;
    }
    // The closing quote, or the byte after a token cut at its greatest length.
    if (!AtEnd()) ++reader.position;
    return true;
  }
  // An unquoted word also ends at a comment sign, so fire;note gives fire. Past 63 bytes the rest
  // becomes the next token.
  while (!AtEnd() && !IsBlank(Peek()) && Peek() != kComment && sc_token.size() < kMaxTokenLength) {
    sc_token.push_back(static_cast<char>(Peek()));
    ++reader.position;
  }
  return true;
}

bool SC_GetNumber() {
  RequireOpen();
  if (!SC_ReadToken()) return false;
  char* rest = nullptr;
  errno = 0;
  // Base 0 lets the prefix choose: 0x10 reads as 16, 010 as 8 and 10 as 10. Leftover characters,
  // as in 12a, are fatal.
  const long long value = std::strtoll(sc_token.c_str(), &rest, 0);
  if (*rest != '\0') {
    I_Error("SC_GetNumber: Bad numeric constant \"%s\".\nScript %s, Line %d", sc_token.c_str(),
            reader.name.c_str(), sc_line);
  }
  // A number beyond 32 bits stops at the nearest one that fits.
  if (value > INT32_MAX) {
    sc_number = INT32_MAX;
  } else if (value < INT32_MIN) {
    sc_number = INT32_MIN;
  } else {
    sc_number = static_cast<int32_t>(value);
  }
  return true;
}

void SC_PushBack() { reader.pushed_back = true; }

bool SC_Is(std::string_view word) { return M_EqualsNoCase(sc_token, word); }

int SC_FindInList(std::span<const std::string_view> words) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (SC_Is(words[i])) return static_cast<int>(i);
  }
  return -1;
}

const std::string& SC_RequireString() {
  if (!SC_ReadToken()) SC_Fail("Missing string.");
  return sc_token;
}

int32_t SC_RequireNumber() {
  if (!SC_GetNumber()) SC_Fail("Missing integer.");
  return sc_number;
}

void SC_RequireWord(std::string_view word) {
  if (!SC_ReadToken()) SC_Fail("Missing string.");
  if (!SC_Is(word)) SC_Fail();
}

int SC_RequireInList(std::span<const std::string_view> words) {
  const int index = SC_FindInList(words);
  if (index < 0) SC_Fail();
  return index;
}

void SC_Fail(const char* text) {
  I_Error("Script error, \"%s\" line %d: %s", reader.name.c_str(), sc_line,
          text ? text : "Bad syntax.");
}

}  // namespace tw::sarnu
