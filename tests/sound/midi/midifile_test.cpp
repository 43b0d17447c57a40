/*
 * Builds MIDI files in memory, byte by byte, and checks what the loader and the track cursors make
 * of them. Midi writes the header and wraps each track in its chunk, and Track adds the closing
 * event that the loader insists on; tests of broken tracks pass raw bytes instead. Cursors and the
 * events they return refer to the loaded file, so it has to stay alive while they are used.
 */
#include "sound/midi/midifile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/m_bytes.h"

namespace tw {
namespace {

using ByteList = std::vector<uint8_t>;

// With a count in tracks_in_header the header can promise more tracks than follow; a negative
// value takes the real number. The header fills bytes 0 to 13 and the first track chunk starts at
// 14, which the tests that damage single bytes rely on.
ByteList Midi(int format, int division, const std::vector<ByteList>& tracks,
              int tracks_in_header = -1) {
  ByteWriter out;
  out.Text("MThd", 4);
  out.BigU32(6);
  out.BigU16(format);
  out.BigU16(tracks_in_header < 0 ? tracks.size() : tracks_in_header);
  out.BigU16(division);
  for (const ByteList& track : tracks) {
    out.Text("MTrk", 4);
    out.BigU32(track.size());
    out.Append(track);
  }
  return out.Release();
}

// Delta 0, then a meta event of type 0x2F with length 0.
const ByteList kEnd = {0x00, 0xFF, 0x2F, 0x00};

ByteList Track(ByteList events) {
  events.insert(events.end(), kEnd.begin(), kEnd.end());
  return events;
}

TEST(MidiFileTest, ReadsChannelEventsWithRunningStatusAndCursors) {
  const ByteList data = Midi(1, 96,
                             {Track({0x00, 0xC3, 0x05,        // Program change: one parameter.
                                     0x60, 0x93, 0x3C, 0x64,  // Note on.
                                     0x81, 0x00, 0x3C, 0x00,  // Running status, a two-byte delta.
                                     0x00, 0xE3, 0x00, 0x7F}),
                              Track({0x00, 0xF0, 0x02, 0x7E, 0xF7})});
  const auto file = MIDI_LoadBytes(data);
  ASSERT_TRUE(file);
  EXPECT_EQ(MIDI_TrackCount(*file), 2);
  EXPECT_EQ(MIDI_TicksPerBeat(*file), 96);

  MidiTrackCursor cursor = MIDI_OpenTrackCursor(*file, 0);
  const MidiEvent* program = MIDI_NextEvent(cursor);
  ASSERT_TRUE(program);
  EXPECT_EQ(program->event_type, kMidiProgramChange);
  EXPECT_EQ(program->channel, 3);
  EXPECT_EQ(program->param1, 5);
  EXPECT_EQ(MIDI_PeekDelta(cursor), 0x60u);
  MIDI_NextEvent(cursor);
  // Seven bits a byte, high ones first: 0x81 0x00 is 1 × 128 + 0. Peeking does not move the
  // cursor.
  EXPECT_EQ(MIDI_PeekDelta(cursor), 128u);
  const MidiEvent* running = MIDI_NextEvent(cursor);
  EXPECT_EQ(running->event_type, kMidiNoteOn);
  EXPECT_EQ(running->param1, 0x3C);
  // A note-on with velocity 0 stays a note-on; turning it into a note-off is left to the reader of
  // the event.
  EXPECT_EQ(running->param2, 0);
  EXPECT_EQ(MIDI_NextEvent(cursor)->event_type, kMidiPitchBend);
  const MidiEvent* end = MIDI_NextEvent(cursor);
  EXPECT_EQ(end->meta_type, kMidiMetaEndOfTrack);
  // Past the last event the cursor stays at the end: no event, and a delta of 0.
  EXPECT_EQ(MIDI_NextEvent(cursor), nullptr);
  EXPECT_EQ(MIDI_PeekDelta(cursor), 0u);
  MIDI_RewindTrackCursor(cursor);
  // The same address as the first time, since events are handed out from the file and not copied.
  EXPECT_EQ(MIDI_NextEvent(cursor), program);

  MidiTrackCursor sysex = MIDI_OpenTrackCursor(*file, 1);
  const MidiEvent* block = MIDI_NextEvent(sysex);
  EXPECT_EQ(block->event_type, kMidiSysEx);
  // The length byte is not part of the data, but the closing 0xF7 is, because the length of 2
  // counts it.
  EXPECT_EQ(block->data, (ByteList{0x7E, 0xF7}));
}

TEST(MidiFileTest, RunningStatusAfterAMetaEventReadsAnotherMetaEvent) {
  // The byte 0x2F has no status bit, so the meta status is reused and it becomes the type.
  const auto file = MIDI_LoadBytes(Midi(0, 70, {{0x00, 0xFF, 0x03, 0x01, 'x', 0x00, 0x2F, 0x00}}));
  ASSERT_TRUE(file);
  // The second event is the only end mark in the track, so the file would be refused if the status
  // were not reused.
  ASSERT_EQ(file->tracks[0].events.size(), 2u);
  EXPECT_EQ(file->tracks[0].events[0].meta_type, 0x03);
  EXPECT_EQ(file->tracks[0].events[1].meta_type, kMidiMetaEndOfTrack);
}

TEST(MidiFileTest, SmpteDivisionGivesFramesTimesTicks) {
  const auto file = MIDI_LoadBytes(Midi(0, 0xE728, {kEnd}));  // -25 frames, 40 ticks.
  ASSERT_TRUE(file);
  // A high byte of 0xE7 is -25 as a signed number and 0x28 is 40, so the result is 25 × 40.
  EXPECT_EQ(MIDI_TicksPerBeat(*file), 1000);
}

TEST(MidiFileTest, RefusesBrokenFilesWithTheirReasons) {
  ByteList bad_size = Midi(0, 70, {kEnd});
  // Byte 7 is the low byte of the header's chunk size, which must be 6.
  bad_size[7] = 7;
  ByteList bad_id = Midi(0, 70, {kEnd});
  bad_id[3] = 'x';
  ByteList bad_track = Midi(0, 70, {kEnd});
  // Byte 17 is the last letter of the first track's "MTrk".
  bad_track[17] = 'x';
  // Messages are listed in the order they are printed, from the innermost reader outwards. An
  // empty list checks only that the file is refused. The SysEx length 0x8F 0xFF 0xFF 0x7F is
  // 33554431, with a single byte behind it. Bytes in the messages count from 0, so with two of 127
  // present, byte 2 is the first one missing.
  const struct {
    const char* name;
    ByteList data;
    std::vector<std::string> messages;
  } cases[] = {
      {"five-byte delta",
       Midi(0, 70, {{0x81, 0x81, 0x81, 0x81, 0x00, 0xFF, 0x2F, 0x00}}),
       {"ReadVariableLength: Variable-length value too long: maximum of four bytes\n",
        "ReadEvent: Failed to read event timestamp\n"}},
      {"type 2", Midi(2, 70, {kEnd}), {"ReadFileHeader: Only type 0/1 MIDI files supported!\n"}},
      {"no tracks", Midi(0, 70, {}), {"ReadFileHeader: Only type 0/1 MIDI files supported!\n"}},
      {"chunk size", bad_size, {"ReadFileHeader: Invalid MIDI chunk header! chunk_size=7\n"}},
      {"header id",
       bad_id,
       {"CheckChunkHeader: Expected 'MThd' chunk header, got 'MThx'\n",
        "ReadFileHeader: Invalid MIDI chunk header! chunk_size=6\n"}},
      {"track id", bad_track, {"CheckChunkHeader: Expected 'MTrk' chunk header, got 'MTrx'\n"}},
      {"missing track", Midi(0, 70, {kEnd}, 2), {}},
      {"unknown type",
       Midi(0, 70, {{0x00, 0xF1, 0x00}}),
       {"ReadEvent: Unknown MIDI event type: 0xf1\n"}},
      {"running status at the start",
       Midi(0, 70, {{0x00, 0x40, 0x40}}),
       {"ReadEvent: Unknown MIDI event type: 0x0\n"}},
      {"short channel event",
       Midi(0, 70, {{0x00, 0x90, 0x40}}),
       {"ReadByte: Unexpected end of file\n",
        "ReadChannelEvent: Error while reading channel event parameters\n"}},
      {"no end of track",
       Midi(0, 70, {{0x00, 0x90, 0x40, 0x40}}),
       {"ReadEvent: Failed to read event timestamp\n"}},
      // A length beyond the end fails before anything is allocated for it.
      {"SysEx longer than the file",
       Midi(0, 70, {{0x00, 0xF0, 0x8F, 0xFF, 0xFF, 0x7F, 0x01}}),
       {"ReadByte: Unexpected end of file\n", "ReadByteSequence: Error while reading byte 1\n",
        "ReadSysExEvent: Failed while reading SysEx event\n"}},
      {"meta longer than the file",
       Midi(0, 70, {{0x00, 0xFF, 0x01, 0x7F, 'a', 'b'}}),
       {"ReadByteSequence: Error while reading byte 2\n",
        "ReadSysExEvent: Failed while reading SysEx event\n"}},
      {"meta without a type",
       Midi(0, 70, {{0x00, 0xFF}}),
       {"ReadMetaEvent: Failed to read meta event type\n"}},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    const auto file = MIDI_LoadBytes(c.data);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(file) << c.name;
    size_t from = 0;
    for (const std::string& message : c.messages) {
      // Searching on from the end of the previous match checks the order as well as the text.
      const size_t at = printed.find(message, from);
      EXPECT_NE(at, std::string::npos) << c.name << ": " << message << " in " << printed;
      // After a miss the position stays, so the remaining messages are still looked for from the
      // last good match.
      if (at != std::string::npos) from = at + message.size();
    }
  }
}

TEST(MidiFileTest, AMissingFileIsNamed) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(MIDI_LoadFile("/nonexistent/song.mid"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "MIDI_LoadFile: Failed to open '/nonexistent/song.mid'\n");
}

}  // namespace
}  // namespace tw
