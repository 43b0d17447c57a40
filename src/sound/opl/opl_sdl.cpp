// The emulated chip, mixed into the mixer's music stream. Callbacks run on the audio thread at
// the exact sample at which they fall due.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "sound/opl/opl_drivers.h"
#include "sound/opl/opl_emu.h"

namespace tw {
namespace {

// The mixer may ask for a second of sound or more at once; it is made in pieces of this size.
constexpr int kChunkFrames = 2048;
// A callback this far off is left for a later look at the queue. At 44100 Hz the largest product
// is then about 1.6e14, well inside 64 bits.
constexpr uint64_t kHourUs = 3600ull * 1000000;

// Nothing ticks these timers. SetExpiry works out the moment of expiry once, and ReadPort compares
// it with the clock.
struct EmulatedTimer {
  int rate;
  bool enabled = false;
  uint8_t value = 0;
  uint64_t expire_time = 0;
};

// Where both locks are needed, callback_lock is taken first and queue_lock second, as OplSdlMix
// and WritePort do. The reverse order could deadlock the audio thread against another one.
struct {
  // Atomic because set_paused writes it without taking either lock.
  std::atomic<bool> paused = false;
  // Under the queue lock.
  uint64_t current_time = 0;  // Microseconds of sound made.
  uint64_t pause_offset = 0;  // Of those, made while paused.
  OplCallbackQueue queue;
  std::array<EmulatedTimer, 2> timers{EmulatedTimer{12500}, EmulatedTimer{3125}};
  std::mutex queue_lock;
  // Held while callbacks run and while the chip renders or takes a register.
  std::recursive_mutex callback_lock;
  bool opened_audio = false;
  int mixing_freq = 0;
  OplEmuChip chip;
  bool opl3_mode = false;
  int latched_register = 0;
  std::array<int32_t, 2 * kChunkFrames> mix{};
} sdl;

// Stands still during a pause, when both terms grow alike. Queue times are kept on this clock, so
// adding pause_offset puts them on the scale of current_time. The caller holds the queue lock.
uint64_t MusicClock() { return sdl.current_time - sdl.pause_offset; }

// A timer counts up from its value and expires on passing 255. At 12500 steps a second, value 0
// takes 256 steps or 20480 µs, and value 255 takes 80 µs. It reckons from current_time, not
// MusicClock, so timers run on through a pause. The caller holds the queue lock.
void SetExpiry(EmulatedTimer& timer) {
  timer.expire_time = sdl.current_time + uint64_t(256 - timer.value) * 1000000 / timer.rate;
}

// Frames until the next callback falls due, within the room left.
int FramesToNextCallback(int room) {
  std::lock_guard lock(sdl.queue_lock);
  if (sdl.paused || OPL_Queue_Empty(sdl.queue)) return room;
  const uint64_t due = OPL_Queue_NextTime(sdl.queue) + sdl.pause_offset;
  if (due < sdl.current_time) return room;
  if (due - sdl.current_time >= kHourUs) return room;  // Keeps the product below in range.
  // Rounded up, so that the time made reaches the due time. With 1000 µs to go at 44100 Hz this
  // gives 45 frames, which advance the clock by 1020 µs. Rounding down could give 0 frames while
  // time remained, and OplSdlMix would loop without progress.
  const uint64_t frames = ((due - sdl.current_time) * sdl.mixing_freq + 999999) / 1000000;
  return static_cast<int>(std::min<uint64_t>(frames, room));
}

void Render(int16_t* out, int frames) {
  if (sdl.opl3_mode) {
    OPL_Emu_RenderStereo(sdl.chip, frames, sdl.mix.data());
    for (int i = 0; i < 2 * frames; ++i) out[i] = static_cast<int16_t>(sdl.mix[i]);
  } else {
    OPL_Emu_RenderMono(sdl.chip, frames, sdl.mix.data());
    for (int i = 0; i < frames; ++i) {
      out[2 * i] = out[2 * i + 1] = static_cast<int16_t>(sdl.mix[i]);
    }
  }
}

void AdvanceAndRunCallbacks(int frames) {
  std::unique_lock lock(sdl.queue_lock);
  const uint64_t elapsed = uint64_t(frames) * 1000000 / sdl.mixing_freq;
  sdl.current_time += elapsed;
  if (sdl.paused) sdl.pause_offset += elapsed;
  while (!OPL_Queue_Empty(sdl.queue) &&
         OPL_Queue_NextTime(sdl.queue) + sdl.pause_offset <= sdl.current_time) {
    OplCallback callback;
    void* data;
    OPL_Queue_TakeNext(sdl.queue, callback, data);
    // queue_lock is not recursive and SetCallback takes it, so a callback that queues its
    // successor would deadlock if it were still held. The loop looks at the queue afresh
    // afterwards, so a new callback that is already due runs in this same pass.
    lock.unlock();
    callback(data);  // The caller holds the callback lock.
    lock.lock();
  }
}

}  // namespace

// Alternates between rendering up to the next callback and running what has fallen due, so
// register writes made by a callback are heard from that frame on. A chunk of 0 frames is normal:
// the callback is due now, runs, and leaves the queue. Other threads' register writes wait until
// the whole buffer is done.
void OplSdlMix(void*, Uint8* stream, int length) {
  std::lock_guard rendering(sdl.callback_lock);
  int16_t* out = reinterpret_cast<int16_t*>(stream);
  const int frames = length / 4;
  for (int filled = 0; filled < frames;) {
    const int chunk = std::min(FramesToNextCallback(frames - filled), kChunkFrames);
    Render(out + 2 * filled, chunk);
    AdvanceAndRunCallbacks(chunk);
    filled += chunk;
  }
}

const OplEmuChip& OplSdlChip() { return sdl.chip; }

namespace {

int LargestPowerOfTwoUpTo(int limit) {
  int value = 1;
  while (value * 2 <= limit) value *= 2;
  return value;
}

bool OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    std::fprintf(stderr, "Unable to set up sound.\n");
    return false;
  }
  const int rate = OPL_SampleRate();
  // The buffer holds at most a tenth of a second: 44100 Hz allows 4410 frames, which becomes 4096.
  if (Mix_OpenAudio(rate, AUDIO_S16LSB, 2, LargestPowerOfTwoUpTo(rate * 100 / 1000)) < 0) {
    std::fprintf(stderr, "Error initialising SDL_mixer: %s\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudio(0);
  sdl.opened_audio = true;
  return true;
}

void Shutdown() {
  // Unhooked first, so that the mixer no longer calls OplSdlMix while the device closes and the
  // queue is emptied.
  Mix_HookMusic(nullptr, nullptr);
  if (sdl.opened_audio) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdl.opened_audio = false;
  }
  std::lock_guard lock(sdl.queue_lock);
  OPL_Queue_Reset(sdl.queue);
}

bool Startup(unsigned) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // 0 means that the mixer is not open yet. One that is already open is used at its own rate, and
  // opened_audio stays false so that Shutdown leaves it open.
  if (Mix_QuerySpec(&freq, &format, &channels) == 0) {
    if (!OpenAudio()) return false;
    Mix_QuerySpec(&freq, &format, &channels);
  }
  {
    std::lock_guard lock(sdl.queue_lock);
    sdl.paused = false;
    sdl.pause_offset = 0;
    sdl.current_time = 0;
    OPL_Queue_Reset(sdl.queue);
    for (EmulatedTimer& timer : sdl.timers) timer.enabled = false;
  }
  if (format != AUDIO_S16LSB || channels != 2) {
    std::fprintf(stderr, "OPL_SDL only supports native signed 16-bit LSB, stereo format!\n");
    Shutdown();
    return false;
  }
  sdl.mixing_freq = freq;
  OPL_Emu_BuildTables();
  OPL_Emu_Clear(sdl.chip);
  OPL_Emu_SetRate(sdl.chip, freq);
  sdl.opl3_mode = false;
  sdl.latched_register = 0;
  // Hooked last, because OplSdlMix divides by mixing_freq and renders the chip from its first
  // call.
  Mix_HookMusic(OplSdlMix, nullptr);
  return true;
}

uint8_t ReadPort(OplPort port) {
  if (port == kOplRegisterPortBank1) return 0xFF;
  std::lock_guard lock(sdl.queue_lock);
  uint8_t status = 0;
  const auto expired = [](const EmulatedTimer& t) {
    return t.enabled && t.expire_time < sdl.current_time;
  };
  // Bit 0x80 says that some timer has expired, 0x40 and 0x20 say which. Both together give 0xE0.
  if (expired(sdl.timers[0])) status |= 0xC0;
  if (expired(sdl.timers[1])) status |= 0xA0;
  return status;
}

void WriteTimerRegister(int reg, uint8_t value) {
  std::lock_guard lock(sdl.queue_lock);
  if (reg == 2 || reg == 3) {
    EmulatedTimer& timer = sdl.timers[reg - 2];
    timer.value = value;
    if (timer.enabled) SetExpiry(timer);
    return;
  }
  // Disabling both timers also clears their status bits, as ReadPort reports enabled timers only.
  // The other bits of the value are then ignored.
  if (value & 0x80) {
    for (EmulatedTimer& timer : sdl.timers) timer.enabled = false;
    return;
  }
  for (int i = 0; i < 2; ++i) {
    const uint8_t mask_bit = i == 0 ? 0x40 : 0x20;
    // A set mask bit leaves that timer as it was. Value 0x21 starts the first timer and does not
    // touch the second.
    if (value & mask_bit) continue;
    EmulatedTimer& timer = sdl.timers[i];
    timer.enabled = value & (1 << i);
    if (timer.enabled) SetExpiry(timer);
  }
}

void WritePort(OplPort port, uint8_t value) {
  std::lock_guard lock(sdl.callback_lock);
  if (port == kOplRegisterPort) {
    sdl.latched_register = value;
  } else if (port == kOplRegisterPortBank1) {
    // Bit 8 selects the second bank. The data port then serves both banks through the one latched
    // number.
    sdl.latched_register = value | 0x100;
  } else if (port == kOplDataPort) {
    const int reg = sdl.latched_register;
    // The timers belong to the first bank only; 0x102 to 0x104 go on to the chip.
    if (reg >= 2 && reg <= 4) return WriteTimerRegister(reg, value);
    OPL_Emu_Write(sdl.chip, reg, value);
    if (reg == 0x105) sdl.opl3_mode = value & 1;
  }
}

void SetCallback(uint64_t delay_us, OplCallback callback, void* data) {
  std::lock_guard lock(sdl.queue_lock);
  OPL_Queue_Push(sdl.queue, callback, data, MusicClock() + delay_us);
}

void ClearCallbacks() {
  std::lock_guard lock(sdl.queue_lock);
  OPL_Queue_Reset(sdl.queue);
}

void AdjustCallbacks(float factor) {
  std::lock_guard lock(sdl.queue_lock);
  OPL_Queue_AdjustCallbacks(sdl.queue, MusicClock(), factor);
}

}  // namespace

// The driver's lock is the recursive callback_lock, so a thread that holds it can still write
// registers, while the audio thread can neither render nor run callbacks.
const OplDriver kOplSdlDriver = {
    .name = "SDL",
    .startup = Startup,
    .shutdown = Shutdown,
    .read_port = ReadPort,
    .write_port = WritePort,
    .set_callback = SetCallback,
    .clear_callbacks = ClearCallbacks,
    .lock = [] { sdl.callback_lock.lock(); },
    .unlock = [] { sdl.callback_lock.unlock(); },
    .set_paused = [](bool paused) { sdl.paused = paused; },
    .adjust_callbacks = AdjustCallbacks,
};

}  // namespace tw
