/*
 * Converts a MUS song to a one-track MIDI file in a single forward pass: each score event is read
 * and written out at once, preceded by the delay gathered since the event before it. The track
 * length is not known until the end, so a header with a zero length goes out first, and the
 * score-end event seeks back to fill it in. Converter carries the channel map, the unwritten delay
 * and the count of track bytes from event to event.
 */
#include "sound/midi/mus2mid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace tw {
namespace {

constexpr int kPercussionMusChannel = 15;
constexpr int kPercussionMidiChannel = 9;
constexpr uint32_t kLongestDelay = 0x0FFFFFFF;  // The most a MIDI delta can hold.
// The 14 bytes of the MThd chunk and the 4 letters of "MTrk" come before the length, which is the
// last four bytes of kMidiHeader.
constexpr size_t kTrackLengthOffset = 18;

enum MusEvent : uint8_t {
  kMusReleaseNote = 0,
  kMusPlayNote = 1,
  kMusPitchWheel = 2,
  kMusSystemEvent = 3,
  kMusChangeController = 4,
  kMusScoreEnd = 6,
};

constexpr uint8_t kMidiAllNotesOff = 123;
// MUS system events 10 to 14.
constexpr uint8_t kSystemControllers[5] = {120, 123, 126, 127, 121};
// MUS controllers 1 to 9; controller 0 is a program change.
constexpr uint8_t kControllers[9] = {32, 1, 7, 10, 11, 91, 93, 64, 67};

// Format 0, one track, 0x46 = 70 ticks to the quarter note. No tempo event is written, so MIDI's
// default of 120 quarter notes a minute applies, which gives 140 ticks a second.
constexpr uint8_t kMidiHeader[22] = {'M', 'T', 'h',  'd', 0,   0,   0,   6, 0, 0, 0,
                                     1,   0,   0x46, 'M', 'T', 'r', 'k', 0, 0, 0, 0};

// Each channel's note volume lasts from one song to the next.
std::array<uint8_t, 16> channel_velocities = [] {
  std::array<uint8_t, 16> v;
  v.fill(127);
  return v;
}();

struct Converter {
  MemStream& in;
  MemStream& out;
  std::array<int, 16> channel_map;
  uint32_t pending_delay = 0;
  uint32_t track_length = 0;

  bool ReadByte(uint8_t& value) { return MEM_Read(in, {&value, 1}) == 1; }

  // Delays and events both go out through here, so track_length counts exactly the bytes after the
  // header. The header and the length itself are written straight to the stream and are not
  // counted.
  bool Write(std::initializer_list<uint8_t> bytes) {
    if (!MEM_Write(out, Bytes(bytes.begin(), bytes.size()))) return false;
    track_length += static_cast<uint32_t>(bytes.size());
    return true;
  }

  // Splits the delay into groups of 7 bits, lowest first, then writes them highest first with the
  // top bit set on all but the last. A delay of 200 gives the groups 0x48 and 0x01 and is written
  // as 0x81 0x48. Zero still needs its one byte, hence the do loop.
  bool WriteDelay() {
    uint8_t groups[5];
    int count = 0;
    uint32_t value = pending_delay;
    do {
      groups[count++] = value & 0x7F;
      value >>= 7;
    } while (value != 0);
    for (int i = count - 1; i >= 0; --i) {
      if (!Write({static_cast<uint8_t>(groups[i] | (i > 0 ? 0x80 : 0))})) return false;
    }
    pending_delay = 0;
    return true;
  }

  bool WriteEvent(std::initializer_list<uint8_t> bytes) { return WriteDelay() && Write(bytes); }

  bool WriteController(int channel, uint8_t controller, uint8_t value) {
    // A data byte with its top bit set would be read as a status byte, so larger values are held
    // at 127.
    if (value & 0x80) value = 0x7F;
    return WriteEvent({static_cast<uint8_t>(0xB0 | channel), controller, value});
  }

  // A MUS channel keeps the MIDI channel it first got; the percussion channel is always 9.
  int MidiChannel(int mus_channel, bool& failed) {
    if (mus_channel == kPercussionMusChannel) return kPercussionMidiChannel;
    if (channel_map[mus_channel] >= 0) return channel_map[mus_channel];
    // New channels are numbered upwards in order of first use, stepping over 9. The 15 MUS
    // channels other than percussion therefore fit in 0 to 8 and 10 to 15.
    int highest = -1;
    for (int assigned : channel_map) highest = std::max(highest, assigned);
    int channel = highest + 1;
    if (channel == kPercussionMidiChannel) ++channel;
    channel_map[mus_channel] = channel;
    // This event uses up the pending delay, so the event that brought the channel into use follows
    // it with a delay of zero.
    failed = !WriteController(channel, kMidiAllNotesOff, 0);
    return channel;
  }

  bool ReadDelay() {
    uint64_t delay = 0;
    uint8_t b;
    do {
      if (!ReadByte(b)) return false;
      delay = (delay << 7) | (b & 0x7F);
      // Tested after each byte, so an overlong delay fails before the shift can overflow, and
      // WriteDelay never needs more than four bytes.
      if (pending_delay + delay > kLongestDelay) return false;
    } while (b & 0x80);
    pending_delay += static_cast<uint32_t>(delay);
    return true;
  }

  // False when the song cannot be converted; done when the score has ended.
  bool Event(bool& done) {
    uint8_t descriptor;
    if (!ReadByte(descriptor)) return false;
    bool failed = false;
    const int channel = MidiChannel(descriptor & 0x0F, failed);
    if (failed) return false;
    const auto status = [channel](uint8_t kind) { return static_cast<uint8_t>(kind | channel); };
    uint8_t a, b;
    switch ((descriptor >> 4) & 7) {
      case kMusReleaseNote:
        if (!ReadByte(a) || !WriteEvent({status(0x80), uint8_t(a & 0x7F), 0})) return false;
        break;
      case kMusPlayNote:
        if (!ReadByte(a)) return false;
        // The top bit of the note byte says that a volume follows. Without it the note takes the
        // last volume stored for its MIDI channel.
        if (a & 0x80) {
          if (!ReadByte(b)) return false;
          channel_velocities[channel] = b & 0x7F;
        }
        if (!WriteEvent({status(0x90), uint8_t(a & 0x7F), channel_velocities[channel]})) {
          return false;
        }
        break;
      case kMusPitchWheel:
        if (!ReadByte(a)) return false;
        // Spreads the 8-bit wheel over MIDI's 14 bits as a * 64: the lowest bit lands in bit 6 of
        // the first byte. The middle, 128, becomes 0 and 64, MIDI's centre.
        if (!WriteEvent({status(0xE0), uint8_t((a << 6) & 0x7F), uint8_t(a >> 1)})) return false;
        break;
      case kMusSystemEvent:
        if (!ReadByte(a) || a < 10 || a > 14) return false;
        if (!WriteController(channel, kSystemControllers[a - 10], 0)) return false;
        break;
      case kMusChangeController:
        if (!ReadByte(a) || !ReadByte(b) || a > 9) return false;
        if (a == 0) {
          if (!WriteEvent({status(0xC0), uint8_t(b & 0x7F)})) return false;
        } else if (!WriteController(channel, kControllers[a - 1], b)) {
          return false;
        }
        break;
      case kMusScoreEnd: {
        if (!WriteEvent({0xFF, 0x2F, 0x00})) return false;
        if (!MEM_Seek(out, kTrackLengthOffset, MemSeek::Start)) return false;
        const uint32_t n = track_length;
        const uint8_t length[4] = {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
        done = MEM_Write(out, length);
        return done;
      }
      default:
        return false;
    }
    // The delay comes after the event's own bytes and belongs before the next event, so it is only
    // stored here.
    if (descriptor & 0x80) return ReadDelay();
    return true;
  }
};

}  // namespace

bool MUS_ConvertToMidi(MemStream& input, MemStream& output) {
  Converter converter{.in = input, .out = output};
  converter.channel_map.fill(-1);
  uint8_t header[14];
  if (MEM_Read(input, header) != 14) return false;
  const int score_start = header[6] | header[7] << 8;
  if (!MEM_Seek(input, score_start, MemSeek::Start)) return false;
  if (!MEM_Write(output, Bytes(kMidiHeader))) return false;
  for (bool done = false; !done;) {
    if (!converter.Event(done)) return false;
  }
  return true;
}

}  // namespace tw
