/*
 * Builds small MUS songs byte by byte, converts them to MIDI in memory and checks the result. Mus
 * puts a header before a score and Convert runs MUS_ConvertToMidi over it; TrackOf then gives the
 * raw event bytes, while NoteOnChannels reads the same result back through MIDI_LoadBytes. The
 * converter keeps note volumes from one call to the next, so a test must give a volume itself or
 * not depend on it.
 */
#include "sound/midi/mus2mid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/util/m_bytes.h"
#include "sampledata/kit/audio/music.h"
#include "sound/midi/midifile.h"

namespace tw {
namespace {

using ByteList = std::vector<uint8_t>;

// An event byte holds its kind in bits 4 to 6 and its channel in the low four bits; the top bit
// says that a delay follows. This is kind 6 on channel 0.
constexpr uint8_t kScoreEnd = 0x60;

// The header is 4 bytes of text and six 16-bit fields, 16 bytes in all, which is the score start
// it states. A field added here must move that number too.
ByteList Mus(const ByteList& score) {
  ByteWriter out;
  out.Text("MUS\x1A", 4);
  out.U16(score.size());
  out.U16(16);  // Score start.
  out.U16(1);
  out.U16(0);
  out.U16(0);
  out.U16(0);  // Padding before the score.
  out.Append(score);
  return out.Release();
}

// Nothing when the conversion fails.
std::optional<ByteList> Convert(const ByteList& mus) {
  MemStream in = MEM_OpenRead(mus);
  MemStream out = MEM_OpenWrite();
  if (!MUS_ConvertToMidi(in, out)) return std::nullopt;
  return out.written;
}

// The track's events after the 22-byte header.
ByteList TrackOf(const ByteList& midi) { return ByteList(midi.begin() + 22, midi.end()); }

std::vector<int> NoteOnChannels(const ByteList& midi) {
  const auto file = MIDI_LoadBytes(midi);
  std::vector<int> channels;
  // A result that does not load gives an empty list, which fails the caller's comparison.
  if (!file) return channels;
  for (const MidiEvent& event : file->tracks[0].events) {
    if (event.event_type == kMidiNoteOn) channels.push_back(event.channel);
  }
  return channels;
}

TEST(MusToMidiTest, WritesEachKindOfEvent) {
  // Key 0xBC is 60 with its top bit set, which announces a volume byte; 0x3E has the bit clear.
  // The values above 127 are treated differently: volume 0x90 is held at 0x7F, while program 0x85
  // keeps its low seven bits, 5.
  const auto midi = Convert(Mus({
      0x10,
      0xBC,
      100,  // Play note 60 on channel 0 with volume 100.
      0x20,
      0x81,  // Pitch wheel.
      0x40,
      3,
      0x90,  // Volume, a value above 127.
      0x40,
      0,
      0x85,  // Program.
      0x30,
      11,  // System event: all notes off.
      0x80,
      0x3C,
      0x05,  // Release the note, then wait 5.
      0x10,
      0x3E,  // Play note 62 with the volume kept.
      0x80 | kScoreEnd,
      0x81,
      0x00,
  }));
  ASSERT_TRUE(midi);
  const ByteList header(midi->begin(), midi->begin() + 18);
  EXPECT_EQ(header,
            (ByteList{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x46, 'M', 'T', 'r', 'k'}));
  const ByteList expected = {
      0x00, 0xB0, 0x7B, 0x00,  // A new channel starts with all notes off.
      0x00, 0x90, 0x3C, 0x64,  //
      0x00, 0xE0, 0x40, 0x40,  // 0x81 x 64, low seven bits first.
      0x00, 0xB0, 0x07, 0x7F,  //
      0x00, 0xC0, 0x05,        //
      0x00, 0xB0, 0x7B, 0x00,  //
      0x00, 0x80, 0x3C, 0x00,  //
      0x05, 0x90, 0x3E, 0x64,  //
      0x00, 0xFF, 0x2F, 0x00,  // The score's last delay is never written.
  };
  EXPECT_EQ(TrackOf(*midi), expected);
  EXPECT_EQ(ByteList(midi->begin() + 18, midi->begin() + 22),
            (ByteList{0, 0, 0, uint8_t(expected.size())}));
}

TEST(MusToMidiTest, GivesChannelsInOrderOfUseAndKeepsNineForPercussion) {
  // MUS channel 1 comes first and gets MIDI channel 0; channel 15, the percussion, gets 9 without
  // using up a number, so channel 0 gets 1.
  const auto few = Convert(Mus({0x11, 60, 0x1F, 36, 0x10, 60, kScoreEnd}));
  ASSERT_TRUE(few);
  EXPECT_EQ(NoteOnChannels(*few), (std::vector<int>{0, 9, 1}));

  ByteList score;
  for (int channel = 0; channel < 10; ++channel)
    score.insert(score.end(), {uint8_t(0x10 | channel), 60});
  score.push_back(kScoreEnd);
  const auto many = Convert(Mus(score));
  ASSERT_TRUE(many);
  EXPECT_EQ(NoteOnChannels(*many), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
}

TEST(MusToMidiTest, NoteVolumesCarryOverToTheNextSong) {
  // MUS channels 2 and 5 are each the first of their song, so both become MIDI channel 0 and the
  // 33 reaches the second song's note.
  ASSERT_TRUE(Convert(Mus({0x12, 0x80 | 60, 33, kScoreEnd})));
  const auto next = Convert(Mus({0x15, 62, kScoreEnd}));
  ASSERT_TRUE(next);
  const ByteList track = TrackOf(*next);
  EXPECT_EQ(ByteList(track.begin() + 4, track.begin() + 8), (ByteList{0x00, 0x90, 62, 33}));
}

TEST(MusToMidiTest, FailsOnWhatItCannotConvert) {
  const struct {
    const char* name;
    ByteList mus;
  } cases[] = {
      {"controller 10", Mus({0x40, 10, 0, kScoreEnd})},
      {"system event 15", Mus({0x30, 15, kScoreEnd})},
      {"kind 5", Mus({0x50, 0, kScoreEnd})},
      {"kind 7", Mus({0x70, 0, kScoreEnd})},
      {"no score end", Mus({0x10, 60})},
      {"score start past the end", ByteList{'M', 'U', 'S', 0x1A, 0, 0, 99, 0, 0, 0, 0, 0, 0, 0}},
      {"short header", ByteList{'M', 'U', 'S', 0x1A, 0, 0}},
      // The most a MIDI delta holds is 0x0FFFFFFF; this is 0x10000000.
      {"delay too long", Mus({0x90, 60, 0x81, 0x80, 0x80, 0x80, 0x00, kScoreEnd})},
  };
  for (const auto& c : cases) EXPECT_FALSE(Convert(c.mus)) << c.name;
  // Each delay byte carries seven bits, so these four give 0x0FFFFFFF. The delay follows 4 bytes
  // of all notes off and 4 of the note, hence index 8.
  const auto longest = Convert(Mus({0x90, 60, 0xFF, 0xFF, 0xFF, 0x7F, kScoreEnd}));
  ASSERT_TRUE(longest);
  EXPECT_EQ(TrackOf(*longest)[8], 0xFF);
}

TEST(MusToMidiTest, AFailedSongLeavesNoDelayForTheNext) {
  ASSERT_FALSE(Convert(Mus({0x80, 60, 0x40, 0x50, 0})));  // A delay of 64, then kind 5.
  const auto next = Convert(Mus({0x10, 60, kScoreEnd}));
  ASSERT_TRUE(next);
  EXPECT_EQ(TrackOf(*next)[0], 0x00);
}

TEST(MusToMidiTest, TheSampleTunesConvertToWhatTheirMidiFormHolds) {
  for (const sample::Tune* tune : {&sample::kTitleTune, &sample::kStoryTune, &sample::kTallyTune}) {
    const auto converted = Convert(sample::EncodeMus(*tune));
    ASSERT_TRUE(converted);
    const auto from_mus = MIDI_LoadBytes(*converted);
    const auto direct = MIDI_LoadBytes(sample::EncodeMidi(*tune));
    ASSERT_TRUE(from_mus && direct);
    // The same notes at the same times, whatever else each form holds.
    const auto notes = [](const MidiFileData& file) {
      std::vector<std::pair<uint64_t, int>> out;
      uint64_t time = 0;
      for (const MidiEvent& event : file.tracks[0].events) {
        time += event.delta_time;
        // A note-on with volume 0 is a release in MIDI.
        if (event.event_type == kMidiNoteOn && event.param2 > 0)
          out.emplace_back(time, event.param1);
      }
      return out;
    };
    EXPECT_EQ(notes(*from_mus), notes(*direct));
    // Two empty lists would compare equal too.
    EXPECT_GT(notes(*direct).size(), 10u);
  }
}

}  // namespace
}  // namespace tw
