/*
 * Checks the CD music calls against a fake drive, a table of functions installed in cd_drive
 * before each test. The functions take their answers from one shared state and log some calls
 * there, so a test changes the drive by editing that state between calls. Failures return -1, and
 * cd_Error is set by a failing call and cleared by one that succeeds.
 */
#include <gtest/gtest.h>

#include <string>

#include "sound/i_cdmus.h"
#include "support/fresh_start.h"

namespace tw {
namespace {

// A drive with a disc of a data track and two audio tracks.
struct DriveState {
  bool starts = true, opens = true;
  CdDrive::Status status = CdDrive::Status::Disc;
  // Track lengths are in sectors, 75 to the second, so 76 is the shortest length that must round
  // up to 2 seconds.
  std::vector<CdDrive::Track> tracks = {{false, 1000}, {true, 75}, {true, 76}};
  int opened = 0;
  std::string calls;
};

struct FakeDrive {
  // Static, because the functions in the table capture nothing and still have to reach it.
  static inline DriveState now;

  static CdDrive Make() {
    return {
        .init = [] { return now.starts; },
        .open =
            [] {
              ++now.opened;
              return now.opens;
            },
        .name = [] { return std::string("first drive"); },
        .status = [] { return now.status; },
        .tracks = [] { return now.tracks; },
        .play_track =
            [](int track) {
              now.calls += "play " + std::to_string(track) + " ";
              return 0;
            },
        .stop =
            [] {
              now.calls += "stop ";
              return 0;
            },
        .resume =
            [] {
              now.calls += "resume ";
              // Fails every time, so that a drive's own error can be seen coming through
              // I_CDMusResume.
              return -1;
            },
    };
  }
};

// The drive stays open, once opened, for as long as the program runs, so each test starts in a
// fresh process.
class CdAudio : public testing::Test {
 protected:
  void SetUp() override {
    FakeDrive::now = {};
    cd_drive = FakeDrive::Make();
  }
};

TEST_F(CdAudio, WithoutADriveEveryOperationFails) {
  test::InAFreshProcess([&] {
    FakeDrive::now.starts = false;
    EXPECT_EQ(I_CDMusOpen(), -1);
    for (const int result :
         {I_CDMusPlayTrack(1), I_CDMusStop(), I_CDMusResume(), I_CDMusFirstAudioTrack(),
          I_CDMusTrackCount(), I_CDMusTrackSeconds(1)}) {
      EXPECT_EQ(result, -1);
    }
    EXPECT_TRUE(cd_Error);
    // Setting the volume succeeds even without a drive, and so clears the error left by the calls
    // above.
    EXPECT_EQ(I_CDMusSetVolume(100), 0);
    EXPECT_FALSE(cd_Error);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    I_CDMusInit();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "I_CDMusInit: Failed to init CD subsystem.\n");
  });
}

TEST_F(CdAudio, PlaysTracksCountedFromOneAndRoundsTheirLengthUp) {
  test::InAFreshProcess([&] {
    FakeDrive::now.status = CdDrive::Status::NoDisc;
    EXPECT_EQ(I_CDMusOpen(), -1);
    FakeDrive::now.status = CdDrive::Status::Disc;
    EXPECT_EQ(I_CDMusOpen(), 0);  // The drive opens once; the status is read again.
    EXPECT_EQ(FakeDrive::now.opened, 1);
    EXPECT_FALSE(cd_Error);

    // Track 1 holds data, so the first audio track is 2, though the count covers all three.
    EXPECT_EQ(I_CDMusFirstAudioTrack(), 2);
    EXPECT_EQ(I_CDMusTrackCount(), 3);
    EXPECT_EQ(I_CDMusTrackSeconds(2), 1);
    EXPECT_EQ(I_CDMusTrackSeconds(3), 2);
    // Valid numbers run from 1 to 3, so these two lie just outside.
    EXPECT_EQ(I_CDMusTrackSeconds(0), -1);
    EXPECT_EQ(I_CDMusTrackSeconds(4), -1);
    EXPECT_TRUE(cd_Error);
    EXPECT_EQ(I_CDMusPlayTrack(2), 0);
    EXPECT_FALSE(cd_Error);
    EXPECT_EQ(I_CDMusStop(), 0);
    EXPECT_EQ(I_CDMusResume(), -1);
    EXPECT_TRUE(cd_Error);
    // The drive itself counts from zero: track 2 was asked for and 1 reached it.
    EXPECT_EQ(FakeDrive::now.calls, "play 1 stop resume ");

    FakeDrive::now.tracks = {{false, 10}};
    EXPECT_EQ(I_CDMusFirstAudioTrack(), -1);

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    I_CDMusInit();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "I_CDMusInit: Using CD-ROM drive: first drive\n");
    // The status still says there is a disc, but one without audio tracks is reported as no CD.
    // The drive's name is printed first, since opening it worked.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "I_CDMusInit: No CD in drive.\n");
  });
}

}  // namespace
}  // namespace tw
