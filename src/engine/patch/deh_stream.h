// A patch file or lump being read, as section handlers see it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/util/m_bytes.h"

namespace tw {

struct DehStream {
  std::string name;  // For messages.
  Bytes data;
  size_t position = 0;
  int line_number = 0;
  bool after_line_feed = true;
  bool failed = false;
};

// The next byte that is not a carriage return, or -1 at the end.
int DEH_ReadChar(DehStream& stream);

// Exactly that many characters, which may span lines; 0xFF stands in for those past the end.
std::string DEH_ReadText(DehStream& stream, size_t length);

// Nothing at the end. In an extended line a backslash escapes: "\n" is a line feed, and a
// backslash at the end joins the next line without its indentation.
std::optional<std::string> DEH_ReadLine(DehStream& stream, bool extended);

// Both print the stream's name and line first. An error also ends the load after this line.
[[gnu::format(printf, 2, 3)]] void DEH_ReportWarning(DehStream& stream, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void DEH_ReportError(DehStream& stream, const char* format, ...);

struct DehAssignment {
  std::string name;
  std::string value;
};

// Splits "name = value" at the first '=' and trims both; nothing when there is no '='.
std::optional<DehAssignment> DEH_SplitAssignment(std::string_view line);

}  // namespace tw
