// Standard MIDI files of type 0 and 1, read whole into memory, with a cursor for each track.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/util/m_bytes.h"

namespace tw {

enum MidiEventType : uint8_t {
  kMidiNoteOff = 0x80,
  kMidiNoteOn = 0x90,
  kMidiKeyPressure = 0xA0,
  kMidiController = 0xB0,
  kMidiProgramChange = 0xC0,
  kMidiChannelPressure = 0xD0,
  kMidiPitchBend = 0xE0,
  kMidiSysEx = 0xF0,
  kMidiSysExSplit = 0xF7,
  kMidiMeta = 0xFF,
};

inline constexpr uint8_t kMidiMetaEndOfTrack = 0x2F;
inline constexpr uint8_t kMidiMetaTempo = 0x51;

struct MidiEvent {
  uint32_t delta_time = 0;
  MidiEventType event_type = kMidiNoteOff;  // Channel events without their channel.
  // Channel events.
  uint8_t channel = 0;
  uint8_t param1 = 0, param2 = 0;
  // Meta events; SysEx and meta events carry their bytes.
  uint8_t meta_type = 0;
  std::vector<uint8_t> data;
};

struct MidiTrackData {
  uint32_t data_len = 0;  // As the chunk says; reading does not rely on it.
  std::vector<MidiEvent> events;
};

struct MidiFileData {
  std::array<uint8_t, 14> header{};  // The "MThd" chunk as read.
  std::vector<MidiTrackData> tracks;
  int num_tracks = 0;
};

struct MidiTrackCursor {
  const MidiTrackData* track = nullptr;
  size_t position = 0;
};

// Null, with the reason on standard error, when the file cannot be read.
std::unique_ptr<MidiFileData> MIDI_LoadFile(std::string_view path);
std::unique_ptr<MidiFileData> MIDI_LoadBytes(Bytes data);

int MIDI_TrackCount(const MidiFileData& file);
// Ticks per quarter note; for SMPTE timing, frames per second times ticks per frame.
int MIDI_TicksPerBeat(const MidiFileData& file);

MidiTrackCursor MIDI_OpenTrackCursor(const MidiFileData& file, int track);
void MIDI_RewindTrackCursor(MidiTrackCursor& cursor);
// 0 at the end of the track.
uint32_t MIDI_PeekDelta(const MidiTrackCursor& cursor);
// Null at the end of the track.
const MidiEvent* MIDI_NextEvent(MidiTrackCursor& cursor);

}  // namespace tw
