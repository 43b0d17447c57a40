/*
 * Turns the options for a game into response-file lines, runs the game on that file and waits for
 * it. ResponseLines collects the lines and keeps the first text it could not encode; the callers
 * check that refusal before anything is written or started. LaunchGame saves the real settings and
 * ends the setup, while TestControls works with temporary settings files and returns to the page.
 */
#include "setup/s_exec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/config/m_config.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "platform/files.h"
#include "platform/process.h"
#include "setup/s_setup.h"
#include "textui/ts_desktop.h"
#include "textui/ts_screen.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

constexpr char kResponseFileName[] = "dorvanel.rsp";

bool HasSpace(std::string_view text) { return std::any_of(text.begin(), text.end(), M_IsSpace); }
bool HasLineEnd(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// Whether a quote that begins a word is closed on the line, as the game's reader requires.
bool QuotesClosed(std::string_view text) {
  // A quote counts only where a word begins: a"b passes, while -file "a b is rejected because its
  // quote stays open.
  bool word_start = true;
  for (size_t i = 0; i < text.size(); ++i) {
    if (word_start && text[i] == '"') {
      i = text.find('"', i + 1);
      if (i == text.npos) return false;
      // Text directly after a closing quote counts as a new word, so a quote there opens another
      // group.
      word_start = true;
      continue;
    }
    word_start = M_IsSpace(text[i]);
  }
  return true;
}

// How the game reads a single word back unchanged, or nothing.
std::optional<std::string> Encoded(std::string_view word) {
  if (word.empty()) return "\"\"";
  if (HasLineEnd(word)) return std::nullopt;
  if (!HasSpace(word)) {
    // A leading quote would open a group when the game reads the word back.
    if (word.front() == '"') return std::nullopt;
    return std::string(word);
  }
  // Inside quotes there is no way to write a quote, so a word with both a blank and a quote is
  // refused.
  if (word.find('"') != word.npos) return std::nullopt;
  return "\"" + std::string(word) + "\"";
}

std::string GamePath() { return platform::ProgramFolder() + setup.program_name; }

}  // namespace

void ResponseLines::Refuse(std::string_view text) {
  if (refusal_.empty())
    refusal_ = M_Format("The game cannot be given '%s'.", std::string(text).c_str());
}

void ResponseLines::Line(std::string_view text) {
  if (HasLineEnd(text) || !QuotesClosed(text)) return Refuse(text);
  lines_.emplace_back(text);
}

void ResponseLines::Argument(std::string_view word) {
  const std::optional<std::string> encoded = Encoded(word);
  if (!encoded) return Refuse(word);
  lines_.push_back(*encoded);
}

void ResponseLines::QuotedPath(std::string_view path) { PathOption({}, path); }

// Quotes are added even without blanks in the path, so a quote within it can never be written.
// With an empty option the line is the quoted path alone.
void ResponseLines::PathOption(std::string_view option, std::string_view path) {
  if (HasLineEnd(path) || path.find('"') != path.npos) return Refuse(path);
  lines_.push_back(std::string(option) + (option.empty() ? "" : " ") + "\"" + std::string(path) +
                   "\"");
}

void ResponseLines::Option(std::string_view option, std::string_view value) {
  const std::optional<std::string> encoded = Encoded(value);
  if (!encoded) return Refuse(value);
  // Goes through Line so that the option's text is checked as well. A value of my game after -name
  // becomes -name "my game".
  Line(std::string(option) + " " + *encoded);
}

void ResponseLines::OwnArguments() {
  // Entry 0 is the program's own name and is left out.
  for (size_t i = 1; i < program_argv.size(); ++i) Argument(program_argv[i]);
}

std::string TempFilePath(std::string_view name) { return M_TempFilePath(name); }

std::optional<int> ExecuteGame(const ResponseLines& lines) {
  const std::string path = TempFilePath(kResponseFileName);
  std::string text;
  for (const std::string& line : lines.lines()) text += line + "\n";
  if (!M_WriteWholeFile(path, AsBytes(text))) {
    std::fputs("Error opening response file\n", stderr);
    std::exit(-1);
  }
  const platform::ProgramEnd end = platform::RunProgramToEnd({GamePath(), "@" + path});
  // Removed whether or not the game started, and only after it has ended, since the game reads its
  // options from this file.
  platform::RemoveFile(path);
  if (!end.started) return std::nullopt;
  // A game that a signal ended did start; its status cannot be read.
  return end.status.value_or(-1);
}

bool SaveSettings() {
  if (M_WriteDefaults()) return true;
  TS_MessageBox("", "Unable to save the settings.");
  return false;
}

// Takes its own copy of the lines because it appends to them. Refusals and failed saves are
// reported while the text screen still exists; after TS_Shutdown only stderr is left. The game's
// exit status is not passed on.
void LaunchGame(ResponseLines lines) {
  lines.OwnArguments();
  if (!lines.refusal().empty()) {
    TS_MessageBox("", "%s", lines.refusal().c_str());
    return;
  }
  if (!SaveSettings()) return;
  TS_Shutdown();
  if (!ExecuteGame(lines)) {
    std::fprintf(stderr, "Failed to start %s\n", GamePath().c_str());
    std::exit(-1);
  }
  std::exit(0);
}

// The setup's own arguments are not added here, unlike in LaunchGame.
void TestControls() {
  const std::string main_path = TempFilePath("tmp.cfg");
  const std::string extra_path = TempFilePath("extratmp.cfg");
  ResponseLines lines;
  lines.Line("-testcontrols");
  lines.PathOption("-config", main_path);
  lines.PathOption("-extraconfig", extra_path);
  if (!lines.refusal().empty()) {
    TS_MessageBox("", "%s", lines.refusal().c_str());
    return;
  }

  TS_Window& notice =
      TS_MessageBox("Starting Vell", "Starting Vell to test the\nsettings.  Please wait.");
  // Drawn by hand, because ExecuteGame blocks until the game ends and the notice would not appear
  // before that.
  TS_DrawDesktop();
  // Without its files the game would test its own defaults, not these settings.
  const bool written = M_WriteDefaultsTo(main_path, extra_path);
  // The game is skipped when the files were not written; the two flags then select which message
  // appears.
  const bool started = written && ExecuteGame(lines).has_value();
  TS_CloseWindow(notice);
  platform::RemoveFile(main_path);
  platform::RemoveFile(extra_path);
  if (!written) {
    TS_MessageBox("", "Unable to save the settings for the test.");
  } else if (!started) {
    TS_MessageBox("", "Unable to start %s.", GamePath().c_str());
  }
}

std::unique_ptr<TS_WindowAction> NewTestAction() {
  return TS_NewWindowAction('t', "Test", TestControls);
}

}  // namespace tw
