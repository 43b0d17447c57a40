/*
 * Parses a MIDI file held in memory into tracks of events, and hands the events out through
 * cursors. MIDI_LoadBytes checks the file header and then reads the tracks one after another with
 * a single EventReader, whose position carries over from each track to the next. Any error drops
 * the whole file. The events hold copies of their bytes, so the input may be freed after loading,
 * but cursors and event pointers refer into the MidiFileData, which must outlive them.
 */
#include "sound/midi/midifile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace tw {
namespace {

// Keeps position_ at or below the size of the data, so that the subtractions for the bytes left
// cannot wrap around.
class EventReader {
 public:
  explicit EventReader(Bytes data) : data_(data) {}

  bool Byte(uint8_t& value) {
    if (position_ >= data_.size()) {
      std::fprintf(stderr, "ReadByte: Unexpected end of file\n");
      return false;
    }
    value = data_[position_++];
    return true;
  }

  bool StepBack() {
    if (position_ == 0) return false;
    --position_;
    return true;
  }

  // Each byte gives 7 bits, highest first, and a set top bit means that more follow. 0x81 0x48 is
  // 1 * 128 + 72 = 200. Four bytes hold at most 28 bits, so the value cannot overflow.
  bool VariableLength(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!Byte(b)) {
        std::fprintf(stderr, "ReadVariableLength: Error while reading variable-length value\n");
        return false;
      }
      value = (value << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return true;
    }
    std::fprintf(stderr,
                 "ReadVariableLength: Variable-length value too long: maximum of four bytes\n");
    return false;
  }

  // A length that runs past the end of the file fails where reading it byte by byte would,
  // before anything is allocated for it.
  bool Sequence(uint32_t length, std::vector<uint8_t>& bytes) {
    const size_t available = data_.size() - position_;
    if (length > available) {
      std::fprintf(stderr, "ReadByte: Unexpected end of file\n");
      std::fprintf(stderr, "ReadByteSequence: Error while reading byte %u\n",
                   static_cast<unsigned>(available));
      return false;
    }
    bytes.assign(data_.begin() + position_, data_.begin() + position_ + length);
    position_ += length;
    return true;
  }

  // Empty when fewer than count bytes are left, and then the position does not move. The result is
  // a view into the data, not a copy.
  Bytes Take(size_t count) {
    if (count > data_.size() - position_) return {};
    position_ += count;
    return data_.subspan(position_ - count, count);
  }

 private:
  Bytes data_;
  size_t position_ = 0;
};

// Meant for up to 4 bytes, as earlier ones would be shifted out. 0x01 0xE0 gives 480.
uint32_t BigEndian(Bytes bytes) {
  uint32_t value = 0;
  for (uint8_t b : bytes) value = (value << 8) | b;
  return value;
}

// The id must have 4 bytes, because the message prints each of them.
bool CheckChunkHeader(Bytes id, const char* expected) {
  if (AsText(id) == expected) return true;
  std::fprintf(stderr, "CheckChunkHeader: Expected '%s' chunk header, got '%c%c%c%c'\n", expected,
               id[0], id[1], id[2], id[3]);
  return false;
}

// The status byte holds the kind in its upper half and the channel in its lower: 0x93 is a note-on
// for channel 3. With one parameter, param2 keeps its 0.
bool ReadChannelEvent(EventReader& in, MidiEvent& event, uint8_t type, bool two_parameters) {
  event.event_type = static_cast<MidiEventType>(type & 0xF0);
  event.channel = type & 0x0F;
  if (!in.Byte(event.param1) || (two_parameters && !in.Byte(event.param2))) {
    std::fprintf(stderr, "ReadChannelEvent: Error while reading channel event parameters\n");
    return false;
  }
  return true;
}

// Serves SysEx and meta events alike: both store a variable length and then that many bytes.
bool ReadBlock(EventReader& in, MidiEvent& event) {
  uint32_t length;
  if (!in.VariableLength(length)) {
    std::fprintf(stderr, "ReadSysExEvent: Failed to read length of SysEx block\n");
    return false;
  }
  if (!in.Sequence(length, event.data)) {
    std::fprintf(stderr, "ReadSysExEvent: Failed while reading SysEx event\n");
    return false;
  }
  return true;
}

bool ReadEvent(EventReader& in, MidiEvent& event, uint8_t& running_status) {
  if (!in.VariableLength(event.delta_time)) {
    std::fprintf(stderr, "ReadEvent: Failed to read event timestamp\n");
    return false;
  }
  uint8_t type;
  if (!in.Byte(type)) {
    std::fprintf(stderr, "ReadEvent: Failed to read event type\n");
    return false;
  }
  if (type & 0x80) {
    running_status = type;
  } else {
    // Without its top bit set, the byte is no status but the first parameter under the running
    // status. It is put back so that ReadChannelEvent can read it. At the start of a track the
    // running status is 0, which is refused below as an unknown type.
    type = running_status;
    if (!in.StepBack()) {
      std::fprintf(stderr, "ReadEvent: Unable to seek in stream\n");
      return false;
    }
  }
  switch (type & 0xF0) {
    case kMidiNoteOff:
    case kMidiNoteOn:
    case kMidiKeyPressure:
    case kMidiController:
    case kMidiPitchBend:
      return ReadChannelEvent(in, event, type, true);
    case kMidiProgramChange:
    case kMidiChannelPressure:
      return ReadChannelEvent(in, event, type, false);
    default:
      break;
  }
  if (type == kMidiSysEx || type == kMidiSysExSplit) {
    event.event_type = static_cast<MidiEventType>(type);
    return ReadBlock(in, event);
  }
  if (type == kMidiMeta) {
    event.event_type = kMidiMeta;
    if (!in.Byte(event.meta_type)) {
      std::fprintf(stderr, "ReadMetaEvent: Failed to read meta event type\n");
      return false;
    }
    return ReadBlock(in, event);
  }
  std::fprintf(stderr, "ReadEvent: Unknown MIDI event type: 0x%x\n", type);
  return false;
}

// Reads until the end-of-track event, which is kept as the last one. The chunk's length is stored
// but does not bound the loop, so a track without that event fails or runs on into the bytes after
// it.
bool ReadTrack(EventReader& in, MidiTrackData& track) {
  const Bytes header = in.Take(8);
  if (header.empty() || !CheckChunkHeader(header.first(4), "MTrk")) return false;
  track.data_len = BigEndian(header.subspan(4));
  // Starts afresh for each track, so no status carries over from the one before.
  uint8_t running_status = 0;
  for (;;) {
    // The reference holds only until the next emplace_back, which may move the events.
    MidiEvent& event = track.events.emplace_back();
    if (!ReadEvent(in, event, running_status)) return false;
    if (event.event_type == kMidiMeta && event.meta_type == kMidiMetaEndOfTrack) return true;
  }
}

}  // namespace

std::unique_ptr<MidiFileData> MIDI_LoadBytes(Bytes data) {
  EventReader in(data);
  auto file = std::make_unique<MidiFileData>();
  const Bytes header = in.Take(file->header.size());
  if (header.empty()) return nullptr;
  std::copy(header.begin(), header.end(), file->header.begin());
  // Bytes 4 to 7 hold the chunk size, 8 and 9 the format, 10 and 11 the number of tracks. The last
  // two, the time division, stay in the header for MIDI_TicksPerBeat.
  const uint32_t chunk_size = BigEndian(header.subspan(4, 4));
  if (!CheckChunkHeader(header.first(4), "MThd") || chunk_size != 6) {
    std::fprintf(stderr, "ReadFileHeader: Invalid MIDI chunk header! chunk_size=%i\n",
                 static_cast<int>(chunk_size));
    return nullptr;
  }
  const uint32_t format = BigEndian(header.subspan(8, 2));
  file->num_tracks = static_cast<int>(BigEndian(header.subspan(10, 2)));
  if (file->num_tracks < 1 || format > 1) {
    std::fprintf(stderr, "ReadFileHeader: Only type 0/1 MIDI files supported!\n");
    return nullptr;
  }
  file->tracks.resize(file->num_tracks);
  for (MidiTrackData& track : file->tracks) {
    if (!ReadTrack(in, track)) return nullptr;
  }
  return file;
}

std::unique_ptr<MidiFileData> MIDI_LoadFile(std::string_view path) {
  const auto data = platform::ReadFile(path);
  if (!data) {
    std::fprintf(stderr, "MIDI_LoadFile: Failed to open '%s'\n", std::string(path).c_str());
    return nullptr;
  }
  return MIDI_LoadBytes(*data);
}

int MIDI_TrackCount(const MidiFileData& file) { return file.num_tracks; }

int MIDI_TicksPerBeat(const MidiFileData& file) {
  // As a signed number, a division with its top bit set is negative and means SMPTE timing. 0x01
  // 0xE0 gives 480 ticks. 0xE7 0x28 has -25 in its first byte and 40 in its second, which gives 25
  // * 40 = 1000. A division of 0 comes back as 0.
  const int16_t division = static_cast<int16_t>(file.header[12] << 8 | file.header[13]);
  if (division >= 0) return division;
  const int frames_per_second = -static_cast<int8_t>(file.header[12]);
  return frames_per_second * file.header[13];
}

// A track number out of range ends the program, so callers must keep below MIDI_TrackCount.
MidiTrackCursor MIDI_OpenTrackCursor(const MidiFileData& file, int track) {
  if (track < 0 || track >= file.num_tracks) {
    std::fprintf(stderr, "MIDI_OpenTrackCursor: track < file->num_tracks\n");
    std::abort();
  }
  return {&file.tracks[track], 0};
}

void MIDI_RewindTrackCursor(MidiTrackCursor& cursor) { cursor.position = 0; }

// Leaves the cursor where it is. An event may also have a delta of 0, so only a null from
// MIDI_NextEvent tells the end of the track.
uint32_t MIDI_PeekDelta(const MidiTrackCursor& cursor) {
  const auto& events = cursor.track->events;
  return cursor.position < events.size() ? events[cursor.position].delta_time : 0;
}

const MidiEvent* MIDI_NextEvent(MidiTrackCursor& cursor) {
  const auto& events = cursor.track->events;
  return cursor.position < events.size() ? &events[cursor.position++] : nullptr;
}

}  // namespace tw
