/*
 * Reads a patch one byte at a time and splits it into texts, lines and assignments. The text and
 * line readers take their bytes from DEH_ReadChar, which alone moves the stream's position and
 * line number. Messages print that number, and an error also sets `failed` in the stream.
 */
#include "engine/patch/deh_stream.h"

#include <cstdarg>
#include <cstdio>

#include "engine/util/m_string.h"

namespace tw {
namespace {

constexpr int kEnd = -1;

[[gnu::format(printf, 3, 0)]] void Report(const DehStream& stream, const char* severity,
                                          const char* format, va_list arguments) {
  std::fprintf(stderr, "%s:%i: %s%s\n", stream.name.c_str(), stream.line_number, severity,
               M_FormatV(format, arguments).c_str());
}

}  // namespace

int DEH_ReadChar(DehStream& stream) {
  int c;
  do {
    c = stream.position < stream.data.size() ? stream.data[stream.position++] : kEnd;
  } while (c == '\r');
  // The count rises with the byte after a line feed, not with the line feed itself, so a message
  // about a line just read still names that line. The first read takes it from 0 to 1.
  if (stream.after_line_feed) ++stream.line_number;
  stream.after_line_feed = c == '\n';
  return c;
}

std::string DEH_ReadText(DehStream& stream, size_t length) {
  std::string text(length, '\0');
  for (char& c : text) c = static_cast<char>(DEH_ReadChar(stream));
  return text;
}

std::optional<std::string> DEH_ReadLine(DehStream& stream, bool extended) {
  std::string line;
  bool skipping_indentation = false;
  for (int c = DEH_ReadChar(stream); c != '\n'; c = DEH_ReadChar(stream)) {
    if (skipping_indentation && (c == ' ' || c == '\t')) continue;
    skipping_indentation = false;

    if (extended && c == '\\') {
      c = DEH_ReadChar(stream);
      if (c == '\n') {
        skipping_indentation = true;
        continue;
      }
      // This line feed goes into the text without ending the line, as the loop condition sees only
      // the byte read next. Other escaped characters just lose their backslash.
      if (c == 'n') c = '\n';
    }
    // A last line without a line feed is still returned; the next call gives nothing.
    if (c == kEnd) return line.empty() ? std::nullopt : std::optional(line);
    if (c != '\0') line += static_cast<char>(c);
  }
  return line;
}

void DEH_ReportWarning(DehStream& stream, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Report(stream, "warning: ", format, arguments);
  va_end(arguments);
}

void DEH_ReportError(DehStream& stream, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Report(stream, "", format, arguments);
  va_end(arguments);
  stream.failed = true;
}

std::optional<DehAssignment> DEH_SplitAssignment(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return DehAssignment{std::string(M_TrimSpaces(line.substr(0, equals))),
                       std::string(M_TrimSpaces(line.substr(equals + 1)))};
}

}  // namespace tw
