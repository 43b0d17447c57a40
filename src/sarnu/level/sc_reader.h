// The tokenizer of the text scripts: MAPINFO, ANIMDEFS, SNDSEQ and sndinfo. One script is open at
// a time, and every syntax error is fatal. Words are compared without regard to case.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tw::sarnu {

inline std::string sc_token;
inline int32_t sc_number = 0;
inline int32_t sc_line = 0;
inline bool sc_at_end = false;
inline bool sc_crossed_line = false;  // The last token was the first of its line.

// The lump or, with "-scripts FOLDER", the file NAME.txt there.
void SC_Open(std::string_view name);
void SC_OpenFromLump(std::string_view name);
void SC_CloseScript();

// Both are false at the end of the script.
bool SC_ReadToken();
bool SC_GetNumber();
// The next read gives the current token again.
void SC_PushBack();

bool SC_Is(std::string_view word);
int SC_FindInList(std::span<const std::string_view> words);  // -1 when it is none of them.

const std::string& SC_RequireString();
int32_t SC_RequireNumber();
void SC_RequireWord(std::string_view word);
int SC_RequireInList(std::span<const std::string_view> words);  // Tests the current token.

[[noreturn]] void SC_Fail(const char* text = "Bad syntax.");

}  // namespace tw::sarnu
