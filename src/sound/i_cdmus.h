// Music from the audio tracks of a CD in the first drive. Tracks count from 1. An operation that
// fails answers -1 and sets cd_Error; one that succeeds clears it.
#pragma once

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

}  // namespace tw
