// A real chip on the machine's I/O ports, with callbacks on a timer thread of its own that
// follows the system clock.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/port_io.h"
#include "sound/opl/opl_drivers.h"

namespace tw {
namespace {

// Serves both as the clock's stride when nothing is due and as the longest single sleep.
constexpr uint64_t kIdleWakeUs = 50000;

enum class ThreadState { Stopped, Running, Stopping };

// Where both locks are needed, callback_lock is taken before queue_lock. It is recursive, so a
// callback may use the driver's lock and unlock while the timer thread already holds it.
struct {
  unsigned port_base = 0;
  OplCallbackQueue queue;
  std::mutex queue_lock;
  std::recursive_mutex callback_lock;
  // Under the queue lock.
  uint64_t current_time = 0;
  // Total time spent paused: queue entries are in music time, and adding this gives the system
  // time at which they fall due.
  uint64_t pause_offset = 0;
  bool paused = false;
  std::atomic<ThreadState> state = ThreadState::Stopped;
  std::thread thread;
} timer;

uint64_t SystemMicroseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// The caller holds queue_lock.
uint64_t MusicClock() { return timer.current_time - timer.pause_offset; }

// Runs the next callback if it is due; otherwise gives the time to wake up at.
bool RunDueCallback(uint64_t& wake_time) {
  std::unique_lock callbacks(timer.callback_lock);
  std::unique_lock queue(timer.queue_lock);
  if (timer.paused) {
    wake_time = timer.current_time + kIdleWakeUs;
    // The offset grows by as much as current_time will after the nap, so the music clock stands
    // still across the pause: 1,000,000 - 0 before, 1,050,000 - 50,000 after.
    timer.pause_offset += kIdleWakeUs;
    return false;
  }
  if (OPL_Queue_Empty(timer.queue)) {
    wake_time = timer.current_time + kIdleWakeUs;
    return false;
  }
  const uint64_t due = OPL_Queue_NextTime(timer.queue) + timer.pause_offset;
  if (due > timer.current_time) {
    wake_time = due;
    return false;
  }
  OplCallback callback;
  void* data;
  OPL_Queue_TakeNext(timer.queue, callback, data);
  // The callback may queue its successor through SetCallback, which takes this non-recursive
  // mutex, so it has to be free by now. callback_lock stays held throughout the call.
  queue.unlock();
  callback(data);
  return true;
}

void TimerThread() {
  while (timer.state == ThreadState::Running) {
    uint64_t wake_time = 0;
    // Runs everything that is due before sleeping again.
    if (RunDueCallback(wake_time)) continue;
    const uint64_t now = SystemMicroseconds();
    if (wake_time > now) {
      // In pieces, so that a stop request is seen soon.
      const uint64_t nap = std::min<uint64_t>(wake_time - now, kIdleWakeUs);
      std::this_thread::sleep_for(std::chrono::microseconds(nap));
      // Going round again also picks up an earlier callback that was queued during the nap.
      if (SystemMicroseconds() < wake_time) continue;
    }
    std::lock_guard queue(timer.queue_lock);
    // Set to the planned time, not the real one. A thread that wakes late then catches up, and
    // delays counted from here do not gather the lateness.
    timer.current_time = wake_time;
  }
  timer.state = ThreadState::Stopped;
}

bool StartThread() {
  {
    std::lock_guard queue(timer.queue_lock);
    OPL_Queue_Reset(timer.queue);
    timer.current_time = SystemMicroseconds();
    timer.pause_offset = 0;
    timer.paused = false;
  }
  // Has to precede the thread's creation, or its loop could end at once. Any earlier thread must
  // have been joined, since assigning to a joinable std::thread terminates the program.
  timer.state = ThreadState::Running;
  timer.thread = std::thread(TimerThread);
  return true;
}

// Waits for a nap or a running callback to finish. Do not call it from a callback or while holding
// callback_lock: the timer thread could then never reach its end.
void StopThread() {
  if (!timer.thread.joinable()) return;
  timer.state = ThreadState::Stopping;
  timer.thread.join();
  std::lock_guard queue(timer.queue_lock);
  OPL_Queue_Reset(timer.queue);
}

bool Startup(unsigned port_base) {
  timer.port_base = port_base;
  if (!platform::port_io.open(static_cast<uint16_t>(port_base), 2)) return false;
  if (!StartThread()) {
    platform::port_io.close();
    return false;
  }
  return true;
}

void Shutdown() {
  // The thread goes first, so that no callback can touch the ports once they are closed.
  StopThread();
  platform::port_io.close();
}

uint8_t ReadPort(OplPort port) {
  return platform::port_io.in(static_cast<uint16_t>(timer.port_base + port));
}

void WritePort(OplPort port, uint8_t value) {
  platform::port_io.out(static_cast<uint16_t>(timer.port_base + port), value);
}

void SetCallback(uint64_t delay_us, OplCallback callback, void* data) {
  std::lock_guard queue(timer.queue_lock);
  OPL_Queue_Push(timer.queue, callback, data, MusicClock() + delay_us);
}

void ClearCallbacks() {
  std::lock_guard queue(timer.queue_lock);
  OPL_Queue_Reset(timer.queue);
}

void SetPaused(bool paused) {
  std::lock_guard queue(timer.queue_lock);
  timer.paused = paused;
}

void AdjustCallbacks(float factor) {
  std::lock_guard queue(timer.queue_lock);
  OPL_Queue_AdjustCallbacks(timer.queue, MusicClock(), factor);
}

}  // namespace

const OplDriver kOplPortDriver = {
    .name = "Win32",
    .startup = Startup,
    .shutdown = Shutdown,
    .read_port = ReadPort,
    .write_port = WritePort,
    .set_callback = SetCallback,
    .clear_callbacks = ClearCallbacks,
    .lock = [] { timer.callback_lock.lock(); },
    .unlock = [] { timer.callback_lock.unlock(); },
    .set_paused = SetPaused,
    .adjust_callbacks = AdjustCallbacks,
};

}  // namespace tw
