// Morvant's start-up, from the command line to the main loop.
#pragma once

#include <string>

namespace tw::morvant {

// What the command line asked for, beyond `start_options` and `game`.
struct CommandLineFlags {
  bool f1_screenshot = false;     // "-qirpic": F1 takes a screenshot rather than showing help.
  bool no_artifact_skip = false;  // "-noartiskip": the run key does not skip using an artifact.
  bool cdrom = false;
};
inline CommandLineFlags command_line;

inline std::string game_title;

// Everything but the main loop: afterwards a game, a demo or the title sequence is ready to run,
// and no window is open but the start-up screen, which is closed.
void D_PrepareGame();

[[noreturn]] void D_GameStartup();

// The game's settings, in the order of its file. Values that index, divide or size something are
// brought into range by D_ClampSettings once the files are read.
void D_BindGameSettings();
void D_ClampSettings();

// Binds the game's settings and the devices', loads both files, clamps, and arranges for the
// files to be written at a normal quit.
void D_LoadGameSettings();

// An exit handler, not run on errors.
void D_ShowExitScreen();

// With a line on the console; false when the file cannot be read.
bool D_AddDataFile(const std::string& path);

// "-recordfrom": a saved game, loaded at once and then recorded on from.
void D_RecordFromSave();

}  // namespace tw::morvant
