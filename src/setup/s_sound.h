// The sound page's translation between its simple choices and the device numbers in the files.
#pragma once

namespace tw {

enum SfxChoice { kSfxDisabled, kSfxDigital, kSfxPcSpeaker };
enum MusicChoice { kMusicDisabled, kMusicOpl, kMusicGus, kMusicNative, kMusicCd };

int SfxChoiceOf(int device);
int MusicChoiceOf(int device);

// What the page writes; a device that the choice still stands for is kept.
int SfxDeviceOf(int choice, int device);
int MusicDeviceOf(int choice, int device);

}  // namespace tw
