// Starting a game program. Its options go into a response file, one argument to a line, and the
// game reads them from there: the setup never builds a command line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The lines of a response file, collected before it is written. Whatever cannot be written so
// that the game reads it back unchanged is refused, and the first refusal is kept.
class ResponseLines {
 public:
  // As it stands, split at blanks by the game: an option and its value, or an extra parameter.
  // Refused when a quote that opens a word is not closed on the line.
  void Line(std::string_view text);
  // A single word whatever it holds, in quotes when it has white space, "" when empty.
  void Argument(std::string_view word);
  // In quotes.
  void QuotedPath(std::string_view path);
  // An option and a path in quotes, on one line.
  void PathOption(std::string_view option, std::string_view path);
  // An option and its single value, on one line.
  void Option(std::string_view option, std::string_view value);

  // The setup's own arguments, "-game" among them.
  void OwnArguments();

  const std::vector<std::string>& lines() const { return lines_; }
  // Empty while nothing has been refused.
  const std::string& refusal() const { return refusal_; }

 private:
  void Refuse(std::string_view text);

  std::vector<std::string> lines_;
  std::string refusal_;
};

// TEMP, or the current folder, and the name.
std::string TempFilePath(std::string_view name);

// Writes "dorvanel.rsp", runs the game from the setup's own folder with "@" and the file's path,
// waits, and deletes the file. Gives the game's exit status, -1 when it cannot be read (a signal
// ended the game), and nothing when the game could not be started.
std::optional<int> ExecuteGame(const ResponseLines& lines);

// Writes both configuration files; when either cannot be written, says so and gives false.
bool SaveSettings();

// Saves the settings, closes the screen, runs the game with the options and the setup's own
// arguments, and exits. A refusal, or settings that cannot be saved, are shown and nothing else
// happens.
void LaunchGame(ResponseLines lines);

// Runs the game with the settings in temporary files, to try the controls, and comes back.
void TestControls();

// A window action, "Test" on 't'.
struct TS_WindowAction;
std::unique_ptr<TS_WindowAction> NewTestAction();

}  // namespace tw
