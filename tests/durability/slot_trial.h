// Trials of a game's save and recording against a process killed part way through and a disk that
// fills up. Each trial runs the game's own code in a child process, stopped at every step that the
// file layer takes in turn, and then looks at what is left on the disk.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace tw::test {

// Every file under a folder, by its path below it, with its contents.
using FolderImage = std::map<std::string, std::string>;

FolderImage ImageOf(const std::string& folder);
// Makes the folder hold exactly the image.
void RestoreImage(const std::string& folder, const FolderImage& image);

struct SaveTrial {
  std::string folder;                                    // Where the game keeps its saves.
  std::function<bool(const std::string& path)> in_slot;  // The files that make up the slot.
  std::function<void()> save;                            // Saves a game other than the one there.
  std::function<bool()> said_saved;                      // After `save`: its success message.
  std::function<bool()> said_not_saved;                  // After `save`: its failure message.
  std::function<bool()> reload;                          // As after a restart; true when it loaded.
};

// The slot must already hold a game. After a kill at each step, it loads as the old game or the
// new one, byte for byte.
void CheckKilledAtEachStep(const SaveTrial& trial);

// The disk fills at each step of the save in turn. The save says that it failed, and the slot
// loads as the old game or the new one; or the save says that it saved, and the slot holds the new
// game.
void CheckDiskFullAtEachStep(const SaveTrial& trial);

struct RecordingTrial {
  std::string folder;
  std::string demo;              // The file that the recording is written to.
  std::function<void()> record;  // Records a few tics and ends the recording; may end the process.
};

// The disk fills at each step of writing the demo: the program ends with an error that names the
// file, and no demo is left unless it was written whole.
void CheckRecordingOnFullDisk(const RecordingTrial& trial);

}  // namespace tw::test
