/*
 * Plays CD audio through SDL, with a table of functions between the drive and the public calls.
 * I_CDMusOpen has to open the drive first; until it has, the calls that need the drive return -1.
 * The public calls leave their outcome in cd_Error, except I_CDMusInit, which only prints what
 * opening found.
 */
#include "sound/i_cdmus.h"

#include <SDL/SDL.h>

#include <cstdio>

namespace tw {
namespace {

constexpr int kFramesPerSecond = 75;

SDL_CD* sdl_drive = nullptr;

CdDrive SdlCdDrive() {
  return {
      .init = [] { return SDL_InitSubSystem(SDL_INIT_CDROM) >= 0; },
      .open =
          [] {
            sdl_drive = SDL_CDOpen(0);
            return sdl_drive != nullptr;
          },
      .name = [] { return std::string(SDL_CDName(0) ? SDL_CDName(0) : ""); },
      .status =
          [] {
            const CDstatus status = SDL_CDStatus(sdl_drive);
            if (status == CD_ERROR) return CdDrive::Status::Error;
            return CD_INDRIVE(status) ? CdDrive::Status::Disc : CdDrive::Status::NoDisc;
          },
      .tracks =
          [] {
            std::vector<CdDrive::Track> tracks;
            for (int i = 0; i < sdl_drive->numtracks; ++i) {
              const SDL_CDtrack& track = sdl_drive->track[i];
              // SDL gives the length in frames, 75 to the second.
              tracks.push_back({track.type == SDL_AUDIO_TRACK, static_cast<int>(track.length)});
            }
            return tracks;
          },
      .play_track = [](int track) { return SDL_CDPlayTracks(sdl_drive, track, 0, 1, 0); },
      .stop = [] { return SDL_CDStop(sdl_drive); },
      .resume = [] { return SDL_CDResume(sdl_drive); },
  };
}

struct {
  bool open = false;
  std::optional<std::string> name;
  const char* message = nullptr;  // Why start-up failed.
} cd;

int Fail() {
  cd_Error = true;
  return -1;
}

int Result(int result) {
  cd_Error = result < 0;
  return result;
}

}  // namespace

CdDrive cd_drive = SdlCdDrive();

int I_CDMusOpen() {
  // The drive is opened once, but its status is checked on every call. Finding no disc leaves the
  // drive open, so a later call can succeed once a disc is in.
  if (!cd.open) {
    if (!cd_drive.init()) {
      cd.message = "Failed to init CD subsystem.";
      return Fail();
    }
    if (!cd_drive.open()) {
      cd.message = "Failed to open CD-ROM drive.";
      return Fail();
    }
    cd.open = true;
    cd.name = cd_drive.name();
  }
  switch (cd_drive.status()) {
    case CdDrive::Status::Error:
      cd.message = "Failed to read CD status.";
      return Fail();
    case CdDrive::Status::NoDisc:
      cd.message = "No CD in drive.";
      return Fail();
    case CdDrive::Status::Disc:
      break;
  }
  cd_Error = false;
  return 0;
}

void I_CDMusInit() {
  // Both lines can appear, as a drive that was opened has a name even when no disc was found in
  // it.
  if (cd.name) std::printf("I_CDMusInit: Using CD-ROM drive: %s\n", cd.name->c_str());
  if (cd.message) std::fprintf(stderr, "I_CDMusInit: %s\n", cd.message);
}

int I_CDMusPlayTrack(int track) {
  if (!cd.open) return Fail();
  // Callers count tracks from 1 and the drive counts from 0, so track 2 is passed on as 1.
  return Result(cd_drive.play_track(track - 1));
}

int I_CDMusStop() { return cd.open ? Result(cd_drive.stop()) : Fail(); }

int I_CDMusResume() { return cd.open ? Result(cd_drive.resume()) : Fail(); }

int I_CDMusSetVolume(int) {
  cd_Error = false;
  return 0;
}

int I_CDMusFirstAudioTrack() {
  if (!cd.open) return Fail();
  const std::vector<CdDrive::Track> tracks = cd_drive.tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    if (tracks[i].audio) return Result(static_cast<int>(i) + 1);
  }
  return Fail();
}

int I_CDMusTrackCount() {
  return cd.open ? Result(static_cast<int>(cd_drive.tracks().size())) : Fail();
}

int I_CDMusTrackSeconds(int track) {
  if (!cd.open) return Fail();
  const std::vector<CdDrive::Track> tracks = cd_drive.tracks();
  // Keeps the index below within the list, whose first entry is track 1.
  if (track < 1 || track > static_cast<int>(tracks.size())) return Fail();
  // Rounds up to whole seconds: 75 frames give 149 / 75 = 1, and 76 give 150 / 75 = 2.
  return Result((tracks[track - 1].frames + kFramesPerSecond - 1) / kFramesPerSecond);
}

}  // namespace tw
