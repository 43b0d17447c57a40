/*
 * Checks the callback queue by itself, then the library through two drivers: 'SDL', which renders
 * an emulated chip into mixer buffers, and 'Win32', which writes to ports. Most emulator tests
 * pull the sound by hand through ManualMixer, so library time advances by the frames they mix and
 * a callback can be pinned to a sample. The port tests replace platform::port_io with a fake chip
 * and run in real time, because that driver has its own thread. OPL_DRIVER and port_io are
 * process-wide, so a test that sets them puts them back for the next one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "manual_mixer.h"
#include "platform/port_io.h"
#include "sound/opl/opl.h"
#include "sound/opl/opl_queue.h"

namespace tw {
namespace {

using test::ManualMixer;

// Shared by the queue and emulator tests, so each one clears it before it queues anything. Note
// appends the number carried in its data pointer.
std::vector<int> order;
void Note(void* data) { order.push_back(static_cast<int>(reinterpret_cast<intptr_t>(data))); }
// The number travels as the pointer value itself, so there is nothing to allocate or keep alive
// and the pointer must not be dereferenced.
void* Tag(int n) { return reinterpret_cast<void*>(intptr_t{n}); }

TEST(OplQueueTest, GivesCallbacksInTimeOrderAndHoldsSixtyFour) {
  OplCallbackQueue queue;
  EXPECT_EQ(OPL_Queue_NextTime(queue), 0u);
  const uint64_t times[] = {50, 10, 40, 10, 30, 20, 60, 5};
  // Each tag equals its time, so the order of the calls reads directly as a list of times. The
  // time 10 appears twice to show that equal times are both kept.
  for (int i = 0; i < 8; ++i) OPL_Queue_Push(queue, Note, Tag(int(times[i])), times[i]);
  EXPECT_EQ(OPL_Queue_NextTime(queue), 5u);
  order.clear();
  OplCallback callback;
  void* data;
  while (OPL_Queue_TakeNext(queue, callback, data)) callback(data);
  EXPECT_EQ(order, (std::vector<int>{5, 10, 10, 20, 30, 40, 50, 60}));
  EXPECT_TRUE(OPL_Queue_Empty(queue));

  for (int i = 0; i < 64; ++i) OPL_Queue_Push(queue, Note, Tag(i), 100 + i);
  testing::internal::CaptureStderr();
  // The extra callback has time 1, earlier than all the others. If it had been stored or had
  // displaced one, the next time would be 1 and not 100.
  OPL_Queue_Push(queue, Note, Tag(64), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "OPL_Queue_Push: Exceeded maximum callbacks\n");
  EXPECT_EQ(OPL_Queue_NextTime(queue), 100u);

  // Halving what remains after 90: 100 -> 95, 163 -> 126.
  OPL_Queue_AdjustCallbacks(queue, 90, 2.0f);
  EXPECT_EQ(OPL_Queue_NextTime(queue), 95u);
  uint64_t latest = 0;
  // A next time of 0 means an empty queue, which works as the end of the loop because nothing here
  // is queued at time 0.
  while (OPL_Queue_NextTime(queue) != 0) {
    latest = OPL_Queue_NextTime(queue);
    OPL_Queue_TakeNext(queue, callback, data);
  }
  // 163 lies 73 after 90, half of that is 36.5, and the resulting 126.5 is cut to 126.
  EXPECT_EQ(latest, 126u);
}

TEST(OplSdlDriverTest, FindsAnOpl3AndNamesDriversExactly) {
  {
    // The capture starts before the mixer is built because the driver line is printed during its
    // construction.
    testing::internal::CaptureStdout();
    ManualMixer mixer;
    EXPECT_EQ(mixer.kind, kOplThree);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OPL_Init: Using driver 'SDL'.\n");
  }
  setenv("OPL_DRIVER", "sdl", 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(OPL_Init(0x388), kOplNone);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "OPL_Init: unknown driver: 'sdl'.\n");
  unsetenv("OPL_DRIVER");
  platform::port_io = {};
}

TEST(OplSdlDriverTest, RunsCallbacksAtTheirSampleAndChainsZeroDelays) {
  ManualMixer mixer;
  order.clear();
  OPL_SetCallback(
      10000,
      [](void*) {
        // The callback queues another from inside itself. With no delay, the second must run
        // within the same Mix call, hence both numbers after two more frames.
        order.push_back(1);
        OPL_SetCallback(0, Note, Tag(2));
      },
      nullptr);
  mixer.Mix(440);  // 9977 microseconds.
  EXPECT_TRUE(order.empty());
  mixer.Mix(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(OplSdlDriverTest, PausePostponesCallbacksByThePausedTime) {
  ManualMixer mixer;
  order.clear();
  OPL_SetCallback(10000, Note, Tag(1));
  mixer.Mix(ManualMixer::Frames(5));
  OPL_SetPaused(true);
  mixer.Mix(ManualMixer::Frames(50));
  OPL_SetPaused(false);
  // 5 ms before the pause and 4 ms after it make 9 of the 10 ms. If the paused 50 ms counted, the
  // callback would already have run here.
  mixer.Mix(ManualMixer::Frames(4));
  EXPECT_TRUE(order.empty());
  mixer.Mix(ManualMixer::Frames(2));
  EXPECT_EQ(order, (std::vector<int>{1}));
}

TEST(OplSdlDriverTest, EmulatedTimerOneExpiresAfterItsTick) {
  ManualMixer mixer;
  // The usual AdLib detection sequence: mask both timers, clear the status flags, load timer 1 so
  // that it overflows after one tick, then start it with timer 2 masked.
  OPL_WriteRegister(4, 0x60);
  OPL_WriteRegister(4, 0x80);
  OPL_WriteRegister(2, 0xFF);
  OPL_WriteRegister(4, 0x21);
  EXPECT_EQ(OPL_StatusIn(), 0);
  mixer.Mix(5);  // 113 microseconds, past the tick of 80.
  EXPECT_EQ(OPL_StatusIn(), 0xC0);
  OPL_WriteRegister(4, 0x80);
  EXPECT_EQ(OPL_StatusIn(), 0);
}

// A pure 440 Hz tone on the first channel: a silent modulator over a sine carrier.
void PlayTone(bool opl3) {
  OPL_InitRegisters(opl3);
  OPL_WriteRegister(0x23, 0x21);
  OPL_WriteRegister(0x63, 0xF0);
  OPL_WriteRegister(0xC0, 0x30);
  OPL_WriteRegister(0xA0, 580 & 0xFF);
  // F-number 580 in block 4 gives 580 * 16 * 49716 / 1048576, about 440 Hz. 580 is 0x244, so 0xA0
  // takes 0x44 and this register takes the upper bits, 2, with key-on.
  OPL_WriteRegister(0xB0, 0x20 | 4 << 2 | 580 >> 8);
}

TEST(OplSdlDriverTest, RendersAHugeMixerBufferInPieces) {
  for (bool opl3 : {false, true}) {
    ManualMixer mixer;
    PlayTone(opl3);
    const std::vector<int16_t> out = mixer.Mix(3 * test::kMixRate);
    EXPECT_NEAR(test::MeasureFrequency(out, 0), 440.0, 0.5);
    EXPECT_NEAR(test::MeasureFrequency(out, 1), 440.0, 0.5);
  }
}

TEST(OplSdlDriverTest, OpensTheAudioDeviceWhenNoMixerIsOpen) {
  ManualMixer mixer(false);
  EXPECT_EQ(mixer.kind, kOplThree);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Mix_QuerySpec returns how often the device has been opened, so 1 shows that the library opened
  // it, and just once.
  EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  EXPECT_EQ(rate, test::kMixRate);
  PlayTone(false);
  EXPECT_NEAR(test::MeasureFrequency(mixer.Mix(test::kMixRate)), 440.0, 0.5);
}

// A chip on the ports: index and data writes are kept, and timer 1 flags the status once it
// has been started for a moment.
struct FakePorts {
  // The driver's thread and the test's thread both reach the ports, so the out and in functions
  // take this lock.
  std::mutex mutex;
  std::vector<std::pair<int, int>> writes;  // Register, value.
  int latched = 0;
  bool timer_started = false;
  std::chrono::steady_clock::time_point started;
  bool opl3 = true;
  uint16_t opened_base = 0;
  int opened_count = 0;
  bool open_works = true;
} fake;

void InstallFakePorts() {
  platform::port_io.open = [](uint16_t base, int count) {
    fake.opened_base = base;
    fake.opened_count = count;
    return fake.open_works;
  };
  platform::port_io.close = [] {};
  platform::port_io.out = [](uint16_t port, uint8_t value) {
    std::lock_guard lock(fake.mutex);
    const int offset = port - 0x388;
    // Offsets 0 and 2 select a register in the first or second bank, and other offsets carry data.
    // Index 0xA3 at offset 2 latches 0x1A3.
    if (offset == 0 || offset == 2) {
      fake.latched = value | (offset == 2 ? 0x100 : 0);
      return;
    }
    fake.writes.emplace_back(fake.latched, value);
    if (fake.latched == 4) {
      // Any other value written to register 4, such as 0x60 or 0x80, stops the timer, and the
      // status then drops its flags.
      fake.timer_started = value == 0x21;
      fake.started = std::chrono::steady_clock::now();
    }
  };
  platform::port_io.in = [](uint16_t port) -> uint8_t {
    std::lock_guard lock(fake.mutex);
    if (port != 0x388) return 0xFF;
    if (fake.timer_started &&
        std::chrono::steady_clock::now() - fake.started > std::chrono::microseconds(80)) {
      return 0xC0;
    }
    // The idle status tells the chips apart: an OPL2 has bits 1 and 2 set, an OPL3 has them clear.
    return fake.opl3 ? 0x00 : 0x06;
  };
}

TEST(OplPortDriverTest, DetectsTheChipThroughTheTimerThread) {
  InstallFakePorts();
  for (bool opl3 : {true, false}) {
    fake.opl3 = opl3;
    setenv("OPL_DRIVER", "Win32", 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(OPL_Init(0x388), opl3 ? kOplThree : kOplTwo);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OPL_Init: Using driver 'Win32'.\n");
    EXPECT_EQ(fake.opened_base, 0x388);
    EXPECT_EQ(fake.opened_count, 2);
    // Drops what initialisation wrote, so that the comparison sees just the two writes below.
    fake.writes.clear();
    OPL_WriteRegister(0x1A3, 0x42);
    OPL_WriteRegister(0x20, 0x01);
    EXPECT_EQ(fake.writes, (std::vector<std::pair<int, int>>{{0x1A3, 0x42}, {0x20, 0x01}}));
    OPL_Shutdown();
  }
  unsetenv("OPL_DRIVER");
  platform::port_io = {};
}

TEST(OplPortDriverTest, ItsThreadRunsCallbacksInOrderAndHoldsThemWhilePaused) {
  InstallFakePorts();
  fake.opl3 = true;
  setenv("OPL_DRIVER", "Win32", 1);
  ASSERT_EQ(OPL_Init(0x388), kOplThree);
  // Static, because a lambda passed as a plain function pointer cannot capture locals.
  static std::atomic<int> count = 0;
  static std::vector<int> seen;
  seen.clear();
  // Holding the lock keeps the timer thread from running one callback before all three are queued,
  // so the order seen comes from their times and not from the order of the calls.
  OPL_Lock();
  for (int i : {3, 1, 2}) {
    OPL_SetCallback(
        1000 * i,
        [](void* data) {
          seen.push_back(int(intptr_t(data)));
          ++count;
        },
        Tag(i));
  }
  OPL_Unlock();
  OPL_Delay(20000);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

  OPL_SetPaused(true);
  OPL_SetCallback(
      1000, [](void*) { ++count; }, nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  EXPECT_EQ(count, 3);
  OPL_SetPaused(false);
  // Polls for up to about half a second instead of sleeping once, since the moment the thread
  // wakes is not exact.
  for (int i = 0; i < 500 && count < 4; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(count, 4);
  OPL_Shutdown();
  unsetenv("OPL_DRIVER");
  platform::port_io = {};
}

TEST(OplPortDriverTest, WithoutPortsTheEmulatorIsChosen) {
  platform::port_io = {};  // The real layer: no access, and nothing is touched.
  testing::internal::CaptureStdout();
  ManualMixer mixer;
  EXPECT_EQ(mixer.kind, kOplThree);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "OPL_Init: Using driver 'SDL'.\n");
}

// A callback taken from the queue by the audio thread or the timer thread while the main thread
// clears the queue under the lock must not run afterwards.
TEST(OplDriversTest, ClearingUnderTheLockStopsEveryPendingCallback) {
  for (const bool ports : {false, true}) {
    SCOPED_TRACE(ports ? "port driver" : "emulator");
    if (ports) {
      InstallFakePorts();
      fake.opl3 = true;
      setenv("OPL_DRIVER", "Win32", 1);
    } else {
      // This test needs a real audio thread to race against, so it uses SDL's dummy driver instead
      // of mixing by hand.
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      SDL_InitSubSystem(SDL_INIT_AUDIO);
      Mix_OpenAudio(test::kMixRate, AUDIO_S16LSB, 2, 256);
    }
    ASSERT_EQ(OPL_Init(0x388), kOplThree);
    static std::atomic<bool> cleared = false;
    static std::atomic<int> late_runs;
    // The static outlives one pass of the driver loop, so the count starts again for each driver.
    late_runs = 0;
    for (int round = 0; round < 200; ++round) {
      OPL_Lock();
      cleared = false;
      for (int i = 0; i < 32; ++i) {
        OPL_SetCallback(
            i * 100, [](void*) { late_runs += cleared ? 1 : 0; }, nullptr);
      }
      OPL_Unlock();
      // The wait grows from 0 to 1990 microseconds while the callbacks fall due from 0 to 3100, so
      // the clearing lands at a different point among them as the rounds go on.
      std::this_thread::sleep_for(std::chrono::microseconds(round * 10));
      OPL_Lock();
      OPL_ClearCallbacks();
      // Set before the lock is released, so a callback that runs after the clearing is counted as
      // late.
      cleared = true;
      OPL_Unlock();
    }
    // Callbacks that fall due while the main thread holds the lock: the thread that runs them
    // waits for the lock before it looks at the queue, and finds it empty.
    OPL_Lock();
    cleared = false;
    for (int i = 0; i < 8; ++i) {
      OPL_SetCallback(
          i * 500, [](void*) { late_runs += cleared ? 1 : 0; }, nullptr);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    OPL_ClearCallbacks();
    cleared = true;
    OPL_Unlock();
    // Leaves the thread time to run a callback that wrongly survived before the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(late_runs, 0);
    OPL_Shutdown();
    if (ports) {
      unsetenv("OPL_DRIVER");
      platform::port_io = {};
    } else {
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
}

}  // namespace
}  // namespace tw
