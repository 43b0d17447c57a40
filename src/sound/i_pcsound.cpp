#include "sound/i_pcsound.h"

#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/patch/deh_str.h"
#include "engine/wad/w_wad.h"
#include "sound/pcspeaker/pcsound.h"

namespace tw {
namespace {

constexpr int kToneMilliseconds = 7;
constexpr int kTimerHz = 1193181;

// The timer divisor of each tone byte; 0 is silence.
constexpr uint16_t kDivisors[128] = {
    0,    6818, 6628, 6449, 6279, 6087, 5906, 5736, 5575, 5423, 5279, 5120, 4971, 4830, 4697, 4554,
    4435, 4307, 4186, 4058, 3950, 3836, 3728, 3615, 3519, 3418, 3323, 3224, 3131, 3043, 2960, 2875,
    2794, 2711, 2633, 2560, 2485, 2415, 2348, 2281, 2213, 2153, 2089, 2032, 1975, 1918, 1864, 1810,
    1757, 1709, 1659, 1612, 1565, 1521, 1478, 1435, 1395, 1355, 1316, 1280, 1242, 1207, 1173, 1140,
    1107, 1075, 1045, 1015, 986,  959,  931,  905,  879,  854,  829,  806,  783,  760,  739,  718,
    697,  677,  658,  640,  621,  604,  586,  570,  553,  538,  522,  507,  493,  479,  465,  452,
    439,  427,  415,  403,  391,  380,  369,  359,  348,  339,  329,  319,  310,  302,  293,  285,
    276,  269,  261,  253,  246,  239,  232,  226,  219,  213,  207,  201,  195,  190,  184,  179,
};

// These have no speaker version worth hearing.
constexpr std::string_view kUnplayed[] = {"posact", "bgact", "dmact", "dmpain", "popain", "sawidl"};

struct {
  bool ready = false;
  bool lump_prefix = false;
  std::mutex lock;  // Guards the rest, which the audio thread reads for each tone.
  int lump = -1;    // The current sound's, while it is cached.
  Bytes tones;      // Those still to play.
  int handle = -1;
} pcs;

// On the audio thread. The main thread holds the lock only to swap a few values, never while it
// reads a lump, so waiting for it costs no tone.
void NextTone(int* duration, int* frequency) {
  *duration = kToneMilliseconds;
  *frequency = 0;
  const std::lock_guard guard(pcs.lock);
  if (pcs.lump < 0 || pcs.tones.empty()) return;
  const uint8_t tone = pcs.tones.front();
  pcs.tones = pcs.tones.subspan(1);
  if (tone < std::size(kDivisors) && kDivisors[tone] != 0) *frequency = kTimerHz / kDivisors[tone];
}

bool Startup(bool use_prefix) {
  pcs.lump_prefix = use_prefix;
  PCSound_SetSampleRate(sound_settings.snd_samplerate);
  pcs.ready = PCSound_Init(NextTone);
  return pcs.ready;
}

void Shutdown() {
  if (pcs.ready) PCSound_Shutdown();
  pcs.ready = false;
}

int LumpNumber(const SoundEffectInfo& sound) {
  const std::string_view name = DEH_LookupString(std::string_view(sound.name));
  const std::string lump = pcs.lump_prefix ? "dp" + std::string(name) : std::string(name);
  return W_GetNumForName(lump.substr(0, kLumpNameLength));
}

// Two zero bytes, the count, then a byte for each tone. A lump too short for its header is refused
// before it is read.
std::optional<Bytes> Tones(Bytes lump) {
  ByteReader reader(lump);
  const uint16_t zero = reader.U16();
  const uint16_t count = reader.U16();
  if (!reader.ok() || zero != 0 || count >= lump.size() - 3) return std::nullopt;
  return reader.Take(count);
}

int Start(SoundEffectInfo& sound, int channel, int, int) {
  if (!pcs.ready) return -1;
  for (const std::string_view unplayed : kUnplayed) {
    if (std::string_view(sound.name) == unplayed) return -1;
  }
  const Bytes lump = W_CacheLumpNum(sound.lumpnum, ZT_STATIC);
  const std::optional<Bytes> tones = Tones(lump);
  const int playing = tones ? sound.lumpnum : -1;
  int previous;
  {
    const std::lock_guard guard(pcs.lock);
    previous = std::exchange(pcs.lump, playing);
    pcs.tones = tones.value_or(Bytes());
    if (tones) pcs.handle = channel;
  }
  // The sound before stops whether or not this one plays.
  if (previous >= 0 && previous != playing) W_ReleaseLumpNum(previous);
  if (!tones && previous != sound.lumpnum) W_ReleaseLumpNum(sound.lumpnum);
  return tones ? channel : -1;
}

void Stop(int handle) {
  if (!pcs.ready) return;
  const std::lock_guard guard(pcs.lock);
  if (handle == pcs.handle) pcs.tones = {};
}

bool IsPlaying(int handle) {
  if (!pcs.ready) return false;
  const std::lock_guard guard(pcs.lock);
  return handle == pcs.handle && pcs.lump >= 0 && !pcs.tones.empty();
}

constexpr int kDevices[] = {kDevicePcSpeaker};

}  // namespace

const SoundModule pc_speaker_sound_module = {
    .devices = kDevices,
    .startup = Startup,
    .shutdown = Shutdown,
    .lump_number = LumpNumber,
    .update = [] {},
    .update_params = [](int, int, int) {},
    .start = Start,
    .stop = Stop,
    .is_playing = IsPlaying,
    .precache = nullptr,
};

}  // namespace tw
