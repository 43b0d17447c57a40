// Music from the audio tracks of a CD in the first drive. Tracks count from 1. An operation that
// fails answers -1 and sets cd_Error; one that succeeds clears it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {

inline bool cd_Error = false;

// 0 when there is a drive with a disc in it.
int I_CDMusOpen();
// Prints the drive's name, and why it could not be used.
void I_CDMusInit();

int I_CDMusPlayTrack(int track);
int I_CDMusStop();
int I_CDMusResume();
int I_CDMusSetVolume(int volume);  // Has no effect.

int I_CDMusFirstAudioTrack();
int I_CDMusTrackCount();
int I_CDMusTrackSeconds(int track);  // Rounded up.

// What the functions above ask of the drive; SDL's CD-ROM interface unless a test puts a stand-in
// here. Tracks count from 0 at this level, and lengths are in frames of 1/75 second.
struct CdDrive {
  enum class Status { Error, NoDisc, Disc };
  struct Track {
    bool audio = true;
    int frames = 0;
  };
  bool (*init)();
  bool (*open)();  // The first drive.
  std::string (*name)();
  Status (*status)();  // Reads the table of contents too.
  std::vector<Track> (*tracks)();
  int (*play_track)(int track);  // The whole of that one track.
  int (*stop)();
  int (*resume)();
};

extern CdDrive cd_drive;

}  // namespace tw
