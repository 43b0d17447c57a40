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

std::string GamePath() { return platform::ProgramFolder() + setup.program_name; }

}  // namespace

void ResponseLines::Refuse(std::string_view text) {
  if (refusal_.empty())
    refusal_ = M_Format("The game cannot be given '%s'.", std::string(text).c_str());
}

void ResponseLines::Line(std::string_view text) {
  if (HasLineEnd(text)) return Refuse(text);
  lines_.emplace_back(text);
}

void ResponseLines::Argument(std::string_view word) {
  if (word.empty()) return lines_.emplace_back("\"\""), void();
  if (HasLineEnd(word)) return Refuse(word);
  if (!HasSpace(word)) {
    // A leading quote would open a group when the game reads the word back.
    if (word.front() == '"') return Refuse(word);
    return lines_.emplace_back(word), void();
  }
  QuotedPath(word);
}

void ResponseLines::QuotedPath(std::string_view path) {
  if (HasLineEnd(path) || path.find('"') != path.npos) return Refuse(path);
  lines_.push_back("\"" + std::string(path) + "\"");
}

void ResponseLines::Option(std::string_view option, std::string_view value) {
  Line(option);
  Argument(value);
}

void ResponseLines::OwnArguments() {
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
  const std::optional<int> status = platform::RunProgram({GamePath(), "@" + path});
  platform::RemoveFile(path);
  return status;
}

void LaunchGame(ResponseLines lines) {
  lines.OwnArguments();
  if (!lines.refusal().empty()) {
    TS_MessageBox("", "%s", lines.refusal().c_str());
    return;
  }
  M_WriteDefaults();
  TS_Shutdown();
  if (!ExecuteGame(lines)) {
    std::fprintf(stderr, "Failed to start %s\n", GamePath().c_str());
    std::exit(-1);
  }
  std::exit(0);
}

void TestControls() {
  const std::string main_path = TempFilePath("tmp.cfg");
  const std::string extra_path = TempFilePath("extratmp.cfg");
  ResponseLines lines;
  lines.Line("-testcontrols");
  lines.Line("-config");
  lines.QuotedPath(main_path);
  lines.Line("-extraconfig");
  lines.QuotedPath(extra_path);
  if (!lines.refusal().empty()) {
    TS_MessageBox("", "%s", lines.refusal().c_str());
    return;
  }

  TS_Window& notice =
      TS_MessageBox("Starting Vell", "Starting Vell to test the\nsettings.  Please wait.");
  TS_DrawDesktop();
  M_WriteDefaultsTo(main_path, extra_path);
  const bool started = ExecuteGame(lines).has_value();
  TS_CloseWindow(notice);
  platform::RemoveFile(main_path);
  platform::RemoveFile(extra_path);
  if (!started) TS_MessageBox("", "Unable to start %s.", GamePath().c_str());
}

std::unique_ptr<TS_WindowAction> NewTestAction() {
  return TS_NewWindowAction('t', "Test", TestControls);
}

}  // namespace tw
