// Texts that patch files may replace: messages, lump and file names, format strings.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tw {

// The replacement, or the very text that was passed when nothing replaces it.
const char* DEH_LookupString(const char* text);
std::string_view DEH_LookupString(std::string_view text);

void DEH_AddStringReplacement(std::string_view source, std::string_view replacement);

// These look the format up first. A replacement that does not fit the arguments is refused with a
// warning, so a replaced text must never be used as a format in any other way.
[[gnu::format(printf, 1, 2)]] void DEH_PrintReplaced(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void DEH_FilePrintReplaced(std::FILE* stream, const char* format,
                                                         ...);
[[gnu::format(printf, 1, 2)]] std::string DEH_FormatReplaced(const char* format, ...);

}  // namespace tw
