/*
 * Plays one song at a time on the FM chip. StartSong gives each MIDI track a cursor and a queued
 * callback; TrackCallback handles one event and queues the next, so the song drives itself until
 * its tracks end or HaltSong clears the queue. Notes take chip voices from a free list and return
 * them on release; opl_driver_mode chooses between two ways of stealing. The callbacks and the
 * main thread share the single `player` state, which starting, halting, pausing and volume changes
 * touch under PlayerLock. StartupMusic must succeed before a song can be registered or played.
 */
#include "sound/i_oplmusic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "engine/util/memio.h"
#include "engine/wad/w_wad.h"
#include "platform/files.h"
#include "platform/unique_file.h"
#include "sound/i_oplbank.h"
#include "sound/midi/midifile.h"
#include "sound/midi/mus2mid.h"
#include "sound/opl/opl.h"
#include "sound/opl_driver_mode.h"

namespace tw {
namespace {

constexpr int kFirstPercussionKey = 35;
constexpr int kLastPercussionKey = 81;
constexpr int kPercussionMidiChannel = 9;
constexpr int kPercussionRecord = 15;
constexpr size_t kLongestMidiLump = 98303;
constexpr int kMaxVoices = 18;
constexpr uint64_t kRestartDelayUs = 5000;
constexpr int kFreshLevel = 999;  // Forces the next level write.

// Raises the middle of the scale: 64 becomes 89, while 0 and 127 stay. Note strength and channel
// volume both index it, so both must lie within 0 to 127.
constexpr uint8_t kVolumeMap[128] = {
    0,   1,   3,   5,   6,   8,   10,  11,  13,  14,  16,  17,  19,  20,  22,  23,  25,  26,  27,
    29,  30,  32,  33,  34,  36,  37,  39,  41,  43,  45,  47,  49,  50,  52,  54,  55,  57,  59,
    60,  61,  63,  64,  66,  67,  68,  69,  71,  72,  73,  74,  75,  76,  77,  79,  80,  81,  82,
    83,  84,  84,  85,  86,  87,  88,  89,  90,  91,  92,  92,  93,  94,  95,  96,  96,  97,  98,
    99,  99,  100, 101, 101, 102, 103, 103, 104, 105, 105, 106, 107, 107, 108, 109, 109, 110, 110,
    111, 112, 112, 113, 113, 114, 114, 115, 115, 116, 117, 117, 118, 118, 119, 119, 120, 120, 121,
    121, 122, 122, 123, 123, 123, 124, 124, 125, 125, 126, 126, 127, 127};

// F-numbers: the lowest pitches of block 0, then one octave in 1/32 semitones.
const std::array<uint16_t, 668> kFrequencyCurve = [] {
  std::array<uint16_t, 668> curve;
  for (int i = 0; i < 668; ++i) {
    // Entry 284 is F-number 513, and 384 entries, 12 semitones of 32 steps, double it. The entries
    // before it reach down to 307.
    curve[i] = static_cast<uint16_t>(std::floor(513.0 * std::pow(2.0, (i - 284) / 384.0)));
  }
  // As the instrument banks were tuned against.
  curve[352] = 580;
  curve[651] = 995;
  curve[667] = 876;
  return curve;
}();

struct PlayerChannel {
  int instrument = 0;  // Into the bank: melodic programs, then percussion.
  int volume = 127;
  // Both output bits of register 0xC0; 0x10 or 0x20 alone selects one output.
  int pan = 0x30;
  int bend = 0;
};

// A channel record: the track and the record within it (MIDI channels 9 and 15 exchanged).
struct ChannelId {
  int track = -1;
  int record = 0;
  bool operator==(const ChannelId&) const = default;
  // Sorts by track, then record. Percussion is record 15 and so comes last in its track, which
  // matters when voices are stolen.
  int Order() const { return track * 16 + record; }
};

// Each track has 16 channels of its own, so a program or volume change in one track leaves the
// same MIDI channel of another alone.
struct PlayerTrack {
  std::array<PlayerChannel, 16> channels;
  MidiTrackCursor cursor;
};

struct PlayerVoice {
  int index = 0;  // Within its register bank.
  int op1 = 0, op2 = 0;
  int array = 0;
  // Kept after release: while it matches, the chip still holds this instrument and StartVoice need
  // not load the operators again.
  int current_instr = -1;
  int current_instr_voice = 0;
  ChannelId channel;  // track -1 when free.
  int key = 0;
  int note = 0;
  // Block and F-number as last written, without the key-on bit.
  unsigned freq = 0;
  int note_volume = 0;
  int car_volume = kFreshLevel;
  int reg_pan = 0;
  int priority = 0;
};

// Operator offsets of the nine channels in a register bank; each carrier sits three above its
// modulator.
constexpr int kModulators[9] = {0, 1, 2, 8, 9, 10, 16, 17, 18};
constexpr int kCarriers[9] = {3, 4, 5, 11, 12, 13, 19, 20, 21};

struct {
  bool ready = false;
  int voice_count = 9;
  bool opl3_mode = false;
  std::vector<GenmidiInstrument> bank;
  std::vector<std::string> names;
  std::array<PlayerVoice, kMaxVoices> voices;
  std::vector<int> free_voices;  // Oldest first.
  // In order of starting, oldest first; stealing and the release of second voices rely on this
  // order.
  std::vector<int> busy_voices;
  std::unique_ptr<PlayerTrack[]> tracks;
  const MidiFileData* song = nullptr;
  int track_count = 0;
  int tracks_running = 0;
  bool song_loops = false;
  uint64_t us_per_beat = 500000;
  int ticks_per_beat = 0;
  int music_level = 0;
  std::array<int, 16> recent_percussion{};
  int recent_percussion_next = 0;
} player;

// Holds the callback lock for a main-thread change.
struct PlayerLock {
  // StartSong holds one of these while HaltSong takes another, so OPL_Lock must allow a second
  // lock by the same thread.
  PlayerLock() { OPL_Lock(); }
  ~PlayerLock() { OPL_Unlock(); }
  PlayerLock(const PlayerLock&) = delete;
  PlayerLock& operator=(const PlayerLock&) = delete;
};

bool IsPercussion(int instrument) { return instrument >= kMelodicCount; }

const GenmidiVoice& VoiceData(const PlayerVoice& voice) {
  return player.bank[voice.current_instr].voices[voice.current_instr_voice];
}

// Needs an id with a live track; a free voice has track -1 and must not come here.
PlayerChannel& Channel(ChannelId id) { return player.tracks[id.track].channels[id.record]; }

int RecordOf(int midi_channel) {
  if (midi_channel == kPercussionMidiChannel) return kPercussionRecord;
  if (midi_channel == kPercussionRecord) return kPercussionMidiChannel;
  return midi_channel;
}

bool LoadBank(Bytes lump) {
  std::optional<GenmidiBank> bank = I_ReadGenmidiBank(lump);
  if (!bank) return false;
  player.bank = std::move(bank->instruments);
  player.names = std::move(bank->names);
  return true;
}

// Registers by voice.

void WriteVoiceRegister(const PlayerVoice& voice, int base, int offset, uint8_t value) {
  // Voice 13 has modulator offset 9 and array 0x100, so its modulator level is register 0x149.
  OPL_WriteRegister((base + offset) | voice.array, value);
}

// `max_level` writes 0x3F, the quietest level, so that the operator stays silent until
// SetVoiceLevel has worked out the real one.
void LoadOperator(const PlayerVoice& voice, int offset, const GenmidiOperator& op, bool max_level) {
  const uint8_t level = max_level ? 0x3F : op.level;
  WriteVoiceRegister(voice, 0x40, offset, uint8_t(op.scale | level));
  WriteVoiceRegister(voice, 0x20, offset, op.tremolo);
  WriteVoiceRegister(voice, 0x60, offset, op.attack);
  WriteVoiceRegister(voice, 0x80, offset, op.sustain);
  WriteVoiceRegister(voice, 0xE0, offset, op.waveform);
}

// `freq` holds no key-on bit, so writing its high byte clears bit 0x20 but keeps the block and
// F-number, and the note dies away at its own pitch.
void KeyOff(const PlayerVoice& voice) {
  WriteVoiceRegister(voice, 0xB0, voice.index, uint8_t(voice.freq >> 8));
}

// Turns note strength, channel volume and music volume into the chip's attenuation, 0 loudest and
// 63 quietest. Strength 127 and channel volume 127 at music level 64 give channel_volume 64, full
// = (127 * 2 * 90) >> 9 = 44 and attenuation 19. The voice's channel and instrument must be set
// first.
void SetVoiceLevel(PlayerVoice& voice, int strength) {
  // Remembered so that a later volume change can work the level out again.
  voice.note_volume = strength;
  const int channel_volume = Channel(voice.channel).volume * player.music_level / 127;
  const int full = (kVolumeMap[strength] * 2 * (kVolumeMap[channel_volume] + 1)) >> 9;
  const int attenuation = 63 - full;
  const GenmidiVoice& data = VoiceData(voice);
  if (attenuation != voice.car_volume) {
    voice.car_volume = data.carrier.scale | attenuation;
    WriteVoiceRegister(voice, 0x40, voice.op2, uint8_t(voice.car_volume));
  }
  // A modulator that is heard directly is as quiet as the note, and never louder than the bank
  // sets it.
  if ((data.feedback & 1) && data.modulator.level != 0x3F) {
    const int level = std::max(attenuation, int{data.modulator.level});
    WriteVoiceRegister(voice, 0x40, voice.op1, uint8_t(data.modulator.scale | level));
  }
}

// Works in 1/32 semitones, with note 0 at index 64 to leave room for a full downward bend. From
// index 284 on, whole octaves become the block in bits 10 to 12 and the remainder picks the
// F-number. Note 60 without offset or bend gives index 1984 and k 1700, so block 4 and curve entry
// 448, F-number 689.
unsigned FrequencyFor(const PlayerVoice& voice) {
  const GenmidiInstrument& instrument = player.bank[voice.current_instr];
  int n = voice.note;
  if (!(instrument.flags & kFixedPitch)) n += VoiceData(voice).base_note_offset;
  while (n < 0) n += 12;
  while (n > 95) n -= 12;
  int index = 64 + 32 * n + Channel(voice.channel).bend;
  // Detunes the second voice: a fine_tuning of 128 is neutral, 130 raises it by 1/32 semitone.
  if (voice.current_instr_voice == 1) index += instrument.fine_tuning / 2 - 64;
  // Bend and detuning together can take the lowest notes below the table.
  index = std::max(index, 0);
  if (index < 284) return kFrequencyCurve[index];
  const int k = index - 284;
  return kFrequencyCurve[284 + k % 384] | unsigned(std::min(k / 384, 7)) << 10;
}

// The low byte goes first, then the high byte with key-on bit 0x20, which sounds the note. An
// unchanged value writes nothing, so a new note must clear `freq` beforehand.
void SetVoicePitch(PlayerVoice& voice) {
  const unsigned value = FrequencyFor(voice);
  if (value == voice.freq) return;
  WriteVoiceRegister(voice, 0xA0, voice.index, uint8_t(value & 0xFF));
  WriteVoiceRegister(voice, 0xB0, voice.index, uint8_t((value >> 8) | 0x20));
  voice.freq = value;
}

// The voice lists.

void ReleaseVoice(int number) {
  PlayerVoice& voice = player.voices[number];
  const bool second_voice = voice.current_instr_voice == 1;
  voice.channel = {};
  voice.note = 0;
  auto& busy = player.busy_voices;
  int successor = -1;
  if (auto it = std::ranges::find(busy, number); it != busy.end()) {
    // Found before the erase, which shifts the list.
    if (it + 1 != busy.end()) successor = *(it + 1);
    busy.erase(it);
  }
  // Joins at the back, so the voice free longest is reused first and this one has time to fade.
  player.free_voices.push_back(number);
  // In this mode NoteOn starts voice 1 directly before voice 0, so the entry after a second voice
  // stops with it. The caller keyed off only its own voice, hence the KeyOff here.
  if (second_voice && successor >= 0 && opl_driver_mode == OplDriverMode::Early) {
    KeyOff(player.voices[successor]);
    ReleaseVoice(successor);
  }
}

void KeyOffAndRelease(int number) {
  KeyOff(player.voices[number]);
  ReleaseVoice(number);
}

// Frees every busy voice that passes the test, walking on from where a removal left off.
template <typename Test>
void ReleaseVoicesWhere(Test test) {
  auto& busy = player.busy_voices;
  for (size_t i = 0; i < busy.size();) {
    if (test(player.voices[busy[i]])) {
      KeyOffAndRelease(busy[i]);
      // Later entries have moved down, and ReleaseVoice may have removed a second one. An entry
      // tested again just fails again, and each removal shortens the list, so the loop ends.
      i = i > 0 ? i - 1 : 0;
    } else {
      ++i;
    }
  }
}

void StartVoice(ChannelId id, int instrument_number, int instrument_voice, int note, int key,
                int strength) {
  if (player.free_voices.empty()) return;
  const int number = player.free_voices.front();
  player.free_voices.erase(player.free_voices.begin());
  player.busy_voices.push_back(number);
  PlayerVoice& voice = player.voices[number];
  const GenmidiInstrument& instrument = player.bank[instrument_number];
  voice.channel = id;
  // `key` is what the note-off event will name, `note` is what sounds; they differ for percussion
  // and fixed pitches.
  voice.key = key;
  voice.note = (instrument.flags & kFixedPitch) ? instrument.fixed_note : note;
  voice.reg_pan = Channel(id).pan;
  if (voice.current_instr != instrument_number || voice.current_instr_voice != instrument_voice) {
    voice.current_instr = instrument_number;
    voice.current_instr_voice = instrument_voice;
    const GenmidiVoice& data = instrument.voices[instrument_voice];
    LoadOperator(voice, voice.op2, data.carrier, true);
    LoadOperator(voice, voice.op1, data.modulator, data.feedback & 1);
    WriteVoiceRegister(voice, 0xC0, voice.index, uint8_t(data.feedback | voice.reg_pan));
    voice.car_volume = kFreshLevel;
    // Low for a fast attack and release: rates 15 and 15 give 0, rates 1 and 2 give 27.
    // StealVoiceByPriority takes low values first.
    voice.priority = 30 - (data.carrier.attack >> 4) - (data.carrier.sustain & 0x0F);
  }
  SetVoiceLevel(voice, strength);
  // No computed pitch is 0, the lowest curve entry being 307, so the next call is sure to write
  // and to key the voice on.
  voice.freq = 0;
  SetVoicePitch(voice);
}

// The later driver takes the newest voice of the latest channel, or a second voice.
void StealVoiceLate() {
  const auto& busy = player.busy_voices;
  int candidate = busy.front();
  for (int number : busy) {
    const PlayerVoice& voice = player.voices[number];
    // A second voice becomes the candidate whatever its channel; a first voice must match or pass
    // the present candidate in Order(), and a tie goes to the newer.
    if (voice.current_instr_voice == 1 ||
        voice.channel.Order() >= player.voices[candidate].channel.Order()) {
      candidate = number;
    }
  }
  KeyOffAndRelease(candidate);
}

// The earlier driver takes the least lasting of the older voices at or after the new channel.
void StealVoiceByPriority(ChannelId id) {
  const auto& busy = player.busy_voices;
  // The oldest voice is the fallback when none qualifies below.
  int chosen = busy.front();
  if (busy.size() > 3) {
    int best = 0x8000;
    // Spares the three newest voices.
    for (size_t i = 0; i + 3 < busy.size(); ++i) {
      const PlayerVoice& voice = player.voices[busy[i]];
      if (voice.priority < best && voice.channel.Order() >= id.Order()) {
        best = voice.priority;
        chosen = busy[i];
      }
    }
  }
  KeyOffAndRelease(chosen);
}

// Track events.

void ScheduleTrack(PlayerTrack& track);

// Compares `key`, so both voices of a double instrument are found, whatever pitch they sound at.
void NoteOff(ChannelId id, int key) {
  ReleaseVoicesWhere([&](const PlayerVoice& v) { return v.channel == id && v.key == key; });
}

void NoteOn(int track, const MidiEvent& event) {
  const int key = event.param1;
  const int strength = event.param2;
  // `strength` goes on to index kVolumeMap, which ends at 127.
  if (strength > 127 || key > 127) return;
  ChannelId id{track, RecordOf(event.channel)};
  int instrument;
  int note = key;
  if (event.channel == kPercussionMidiChannel) {
    if (key < kFirstPercussionKey || key > kLastPercussionKey) return;
    // Keys 35 to 81 become bank entries 128 to 174.
    instrument = kMelodicCount + key - kFirstPercussionKey;
    id.record = kPercussionRecord;
    // Sounds only if the instrument lacks kFixedPitch; otherwise StartVoice uses its fixed_note.
    note = 60;
    player.recent_percussion[player.recent_percussion_next] = key;
    player.recent_percussion_next = (player.recent_percussion_next + 1) % 16;
  } else {
    instrument = Channel(id).instrument;
  }
  const bool double_voice = player.bank[instrument].flags & kDoubleVoice;
  if (opl_driver_mode == OplDriverMode::Late) {
    if (player.free_voices.empty()) StealVoiceLate();
    StartVoice(id, instrument, 0, note, key, strength);
    // If the first voice took the last free one, StartVoice returns at once and the note sounds
    // with one voice.
    if (double_voice) StartVoice(id, instrument, 1, note, key, strength);
    return;
  }
  if (static_cast<int>(player.busy_voices.size()) >= player.voice_count) {
    StealVoiceByPriority(id);
  }
  // A double instrument needs two voices, so when just one is free another is stolen.
  if (player.free_voices.size() == 1 && double_voice) StealVoiceByPriority(id);
  // The second voice goes first, because ReleaseVoice looks for its partner right after it in
  // busy_voices.
  if (double_voice) StartVoice(id, instrument, 1, note, key, strength);
  StartVoice(id, instrument, 0, note, key, strength);
}

template <typename Action>
void ForVoicesOf(ChannelId id, Action action) {
  // The action must not release voices, as that would change the list being walked;
  // ReleaseVoicesWhere is for that.
  for (int number : player.busy_voices) {
    if (player.voices[number].channel == id) action(player.voices[number]);
  }
}

void Controller(ChannelId id, int controller, int value) {
  PlayerChannel& channel = Channel(id);
  switch (controller) {
    case 7:
      if (value > 127) return;
      channel.volume = value;
      ForVoicesOf(id, [](PlayerVoice& v) { SetVoiceLevel(v, v.note_volume); });
      return;
    case 10: {
      if (!player.opl3_mode) return;
      // 0 to 48 gives 0x20, 49 to 95 both outputs, 96 and up 0x10.
      const int pan = value > 95 ? 0x10 : value < 49 ? 0x20 : 0x30;
      if (pan == channel.pan) return;
      channel.pan = pan;
      ForVoicesOf(id, [pan](PlayerVoice& v) {
        v.reg_pan = pan;
        WriteVoiceRegister(v, 0xC0, v.index, uint8_t(VoiceData(v).feedback | pan));
      });
      return;
    }
    case 123:
      ReleaseVoicesWhere([&](const PlayerVoice& v) { return v.channel == id; });
      return;
    default:
      return;
  }
}

void Tempo(const MidiEvent& event) {
  if (event.data.size() != 3) return;
  // Microseconds for a beat, highest byte first: 07 A1 20 is 500000.
  const uint32_t tempo = uint32_t(event.data[0]) << 16 | event.data[1] << 8 | event.data[2];
  if (tempo == 0) return;  // Refused when the song was registered.
  // Other tracks have events queued with delays worked out at the old tempo, hence the ratio: from
  // 500000 to 250000 it is 2. It must be taken before us_per_beat changes.
  OPL_AdjustCallbacks(static_cast<float>(player.us_per_beat) / static_cast<float>(tempo));
  player.us_per_beat = tempo;
}

void RestartSong(void*) {
  // Only the cursors go back; channel settings and tempo carry over from the pass before.
  player.tracks_running = player.track_count;
  for (int i = 0; i < player.track_count; ++i) {
    MIDI_RewindTrackCursor(player.tracks[i].cursor);
    ScheduleTrack(player.tracks[i]);
  }
}

void TrackCallback(void* data) {
  PlayerTrack& track = *static_cast<PlayerTrack*>(data);
  // The track number is the distance from the start of the array, so the array must stay in place
  // while callbacks are queued.
  const int track_number = static_cast<int>(&track - player.tracks.get());
  const MidiEvent* event = MIDI_NextEvent(track.cursor);
  if (!event) return;
  const ChannelId id{track_number, RecordOf(event->channel)};
  switch (event->event_type) {
    case kMidiNoteOff:
      NoteOff(id, event->param1);
      break;
    case kMidiNoteOn:
      // In MIDI a note-on of strength 0 stands for a note-off.
      if (event->param2 == 0) {
        NoteOff(id, event->param1);
      } else {
        NoteOn(track_number, *event);
      }
      break;
    case kMidiController:
      Controller(id, event->param1, event->param2);
      break;
    case kMidiProgramChange:
      // Higher programs are ignored, which keeps the bank's percussion entries out of reach here.
      if (event->param1 < kMelodicCount) Channel(id).instrument = event->param1;
      break;
    case kMidiPitchBend:
      // 64 is the centre; 0 gives -64, which is two semitones down at 32 steps each.
      Channel(id).bend = event->param2 - 64;
      ForVoicesOf(id, [](PlayerVoice& v) { SetVoicePitch(v); });
      break;
    case kMidiMeta:
      if (event->meta_type == kMidiMetaTempo) {
        Tempo(*event);
      } else if (event->meta_type == kMidiMetaEndOfTrack) {
        if (--player.tracks_running == 0 && player.song_loops) {
          // The delay lets time pass between rounds even when the song has no length.
          OPL_SetCallback(kRestartDelayUs, RestartSong, nullptr);
        }
        return;
      }
      break;
    default:
      break;
  }
  ScheduleTrack(track);
}

void ScheduleTrack(PlayerTrack& track) {
  const uint64_t delta = MIDI_PeekDelta(track.cursor);
  // Multiplies before dividing to keep the fraction of a beat: 96 ticks at 192 to the beat and
  // 500000 microseconds give 250000. HasUsableTiming has ruled out a divisor of 0.
  const uint64_t delay = delta * player.us_per_beat / uint64_t(player.ticks_per_beat);
  OPL_SetCallback(delay, TrackCallback, &track);
}

// A song that would divide by zero is refused.
bool HasUsableTiming(const MidiFileData& file) {
  if (MIDI_TicksPerBeat(file) <= 0) return false;
  for (const MidiTrackData& track : file.tracks) {
    for (const MidiEvent& event : track.events) {
      if (event.event_type != kMidiMeta || event.meta_type != kMidiMetaTempo) continue;
      // A tempo event of another length passes, because Tempo ignores it.
      if (event.data.size() == 3 && (event.data[0] | event.data[1] | event.data[2]) == 0) {
        return false;
      }
    }
  }
  return true;
}

// The module's slots.

void HaltSong() {
  if (!player.ready) return;
  PlayerLock lock;
  // Callbacks point into `tracks` and busy voices look up their channel there, so both must go
  // before the array does.
  OPL_ClearCallbacks();
  ReleaseVoicesWhere([](const PlayerVoice&) { return true; });
  player.tracks.reset();
  player.track_count = 0;
  player.song = nullptr;
}

bool StartupMusic() {
  OPL_SetSampleRate(sound_settings.snd_samplerate);
  const OplChipKind chip = OPL_Init(static_cast<unsigned>(sound_settings.opl_io_port));
  if (chip == kOplNone) {
    std::printf("The FM chip isn't responding.\n");
    return false;
  }
  const char* option = std::getenv("DMXOPTION");
  // The environment variable, when set, replaces the configured options altogether, even if it is
  // empty.
  const std::string options = option ? option : sound_settings.snd_dmxoption;
  player.opl3_mode = chip == kOplThree && options.find("-opl3") != std::string::npos;
  player.voice_count = player.opl3_mode ? 18 : 9;
  OPL_InitRegisters(player.opl3_mode);

  // Without a usable bank there is nothing to play; no message.
  const int lump = W_FindNumForName("GENMIDI");
  const bool loaded = lump >= 0 && LoadBank(W_CacheLumpNum(lump, ZT_STATIC));
  // The bank holds copies, so the lump can go whether or not it loaded.
  if (lump >= 0) W_ReleaseLumpNum(lump);
  if (!loaded) {
    // `ready` is not set yet, so CloseMusic would not shut the chip down.
    OPL_Shutdown();
    return false;
  }
  player.free_voices.clear();
  player.busy_voices.clear();
  for (int i = 0; i < player.voice_count; ++i) {
    PlayerVoice& voice = player.voices[i];
    // Forgets the last instrument, so the first note on each voice loads its registers.
    voice = PlayerVoice{};
    voice.index = i % 9;
    voice.array = (i / 9) * 0x100;
    voice.op1 = kModulators[i % 9];
    voice.op2 = kCarriers[i % 9];
    player.free_voices.push_back(i);
  }
  player.tracks.reset();
  player.track_count = 0;
  player.ready = true;
  return true;
}

void CloseMusic() {
  if (!player.ready) return;
  // Must come before `ready` is cleared, or HaltSong would return at once and leave the callbacks
  // queued.
  HaltSong();
  OPL_Shutdown();
  player.ready = false;
}

void SetMusicVolume(int level) {
  PlayerLock lock;
  player.music_level = std::clamp(level, 0, 127);
  // With nothing sounding only the stored level changes, and later notes pick it up in
  // SetVoiceLevel.
  for (int number : player.busy_voices) {
    PlayerVoice& voice = player.voices[number];
    SetVoiceLevel(voice, voice.note_volume);
  }
}

void PauseSong() {
  if (!player.ready) return;
  PlayerLock lock;
  OPL_SetPaused(true);
  for (int number : player.busy_voices) {
    // The silenced voices stay on busy_voices, and ResumeSong does not key them on again;
    // percussion is left to ring.
    if (!IsPercussion(player.voices[number].current_instr)) KeyOff(player.voices[number]);
  }
}

void ResumeSong() {
  if (player.ready) OPL_SetPaused(false);
}

// The bytes that the MIDI reader is to read: the lump itself or its conversion.
bool MidiBytes(Bytes data, std::vector<uint8_t>& midi) {
  // Anything else, a MIDI lump above the size limit included, goes to the MUS converter, and a
  // failure there refuses the song.
  if (data.size() > 4 && AsText(data.first(4)) == "MThd" && data.size() <= kLongestMidiLump) {
    midi.assign(data.begin(), data.end());
    return true;
  }
  MemStream in = MEM_OpenRead(data);
  MemStream out = MEM_OpenWrite();
  if (!MUS_ConvertToMidi(in, out)) return false;
  midi = std::move(out.written);
  return true;
}

SongHandle RegisterSong(Bytes data) {
  if (!player.ready) return nullptr;
  std::vector<uint8_t> midi;
  std::unique_ptr<MidiFileData> file;
  if (MidiBytes(data, midi)) {
    // The reader takes a path; the file is ours alone and is gone again at once.
    if (const auto path = platform::CreateUniqueFile(M_TempFilePath("vell.mid"), midi)) {
      file = MIDI_LoadFile(*path);
      platform::RemoveFile(*path);
    }
  }
  if (file && !HasUsableTiming(*file)) file.reset();
  if (!file) {
    std::fprintf(stderr, "I_OPL_RegisterSong: Failed to load MID.\n");
    return nullptr;
  }
  // The caller owns the song from here and gives it back through ReleaseSong; StartSong merely
  // borrows it.
  return file.release();
}

void ReleaseSong(SongHandle handle) {
  if (!handle || !player.ready) return;
  const auto* file = static_cast<const MidiFileData*>(handle);
  if (file == player.song) HaltSong();  // Its tracks read from it.
  delete file;
}

void StartSong(SongHandle handle, bool looping) {
  if (!handle || !player.ready) return;
  const auto& file = *static_cast<const MidiFileData*>(handle);
  // Held to the end, so that no callback runs before every track is set up.
  PlayerLock lock;
  if (player.track_count > 0) HaltSong();
  player.track_count = player.tracks_running = MIDI_TrackCount(file);
  player.tracks = std::make_unique<PlayerTrack[]>(player.track_count);
  player.song = &file;
  player.song_loops = looping;
  player.ticks_per_beat = MIDI_TicksPerBeat(file);
  // MIDI's default of 120 beats a minute, in force until a tempo event. ScheduleTrack reads it, so
  // it is set before the loop.
  player.us_per_beat = 500000;
  for (int i = 0; i < player.track_count; ++i) {
    PlayerTrack& track = player.tracks[i];
    track.cursor = MIDI_OpenTrackCursor(file, i);
    track.channels.fill(PlayerChannel{});
    ScheduleTrack(track);
  }
}

// Stays true after a song that does not loop has run out, since track_count is cleared by HaltSong
// and not by the last track.
bool SongActive() { return player.ready && player.track_count > 0; }

constexpr int kDevices[] = {kDeviceAdlib, kDeviceSb};

}  // namespace

const MusicModule kOplMusicModule = {
    .devices = kDevices,
    .startup = StartupMusic,
    .shutdown = CloseMusic,
    .set_volume = SetMusicVolume,
    .pause = PauseSong,
    .resume = ResumeSong,
    .register_song = RegisterSong,
    .unregister = ReleaseSong,
    .play = StartSong,
    .stop = HaltSong,
    .is_playing = SongActive,
    .poll = nullptr,
};

std::string I_OPL_DebugText() {
  PlayerLock lock;
  if (player.track_count == 0) return "No OPL track!";
  std::string text = "Tracks:\n";
  const PlayerTrack& track = player.tracks[0];
  // Channels are listed up to the last whose program is not 0; if all use program 0, none is.
  int last = -1;
  for (int i = 0; i < 16; ++i) {
    if (track.channels[i].instrument != 0) last = i;
  }
  int lines = 0;
  for (int i = 0; i <= last; ++i) {
    const int program = track.channels[i].instrument;
    const ChannelId id{0, i};
    const bool sounding = std::ranges::any_of(
        player.busy_voices, [&](int number) { return player.voices[number].channel == id; });
    text += M_Format("chan %i: %c i#%i (%s)\n", i, sounding ? '\'' : ' ', program + 1,
                     player.names[program].c_str())
                .substr(0, 79);
    ++lines;
  }
  text += "\nLast percussion:\n";
  // Two headings and a blank line. Sixteen channels bring the count to 19, which leaves room for
  // six drums.
  lines += 3;
  for (int i = 0; i < 16 && lines <= 24; ++i) {
    // Walks back from the newest: recent_percussion_next is the slot to be overwritten next.
    const int slot = (player.recent_percussion_next + 15 - i) % 16;
    const int key = player.recent_percussion[slot];
    // A slot never filled; recorded keys start at 35.
    if (key == 0) break;
    const std::string& name = player.names[kMelodicCount + key - kFirstPercussionKey];
    // The quote marks whatever sits in slot 0, so the mark moves down the list as drums are added.
    text += M_Format("%cp#%i (%s)\n", slot == 0 ? '\'' : ' ', key, name.c_str()).substr(0, 79);
    ++lines;
  }
  return text;
}

}  // namespace tw
