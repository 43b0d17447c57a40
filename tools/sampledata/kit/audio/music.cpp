/*
 * Turns tunes written as short text patterns into music lumps in two formats, MUS and MIDI. Score
 * expands a tune's melody, bass, chords and drums over the length set by its chords, and returns
 * one time-sorted list of note starts and ends. EncodeMus and EncodeMidi both walk that list, so a
 * change to the score reaches both formats. They differ in where a delay stands and in which
 * channel takes the drums.
 */
#include "sampledata/kit/audio/music.h"

#include <algorithm>

namespace tw::sample {
namespace {

// Zero-based General MIDI program numbers, which both encoders write unchanged.
enum Program {
  kVibraphone = 11,
  kOrgan = 19,
  kGuitar = 27,
  kBass = 33,
  kStrings = 48,
  kHorn = 60,
  kFlute = 73,
  kSawLead = 81
};

// The first three values serve as channel numbers and as positions in the array from Programs, so
// the two orders must agree. Drums have no program and use each format's percussion channel.
enum Part { kLeadPart, kBassPart, kChordPart, kDrumPart };

constexpr int kStepsInBar = 8;

struct NoteEvent {
  int tick;
  Part part;
  int note;
  int volume;  // 0 ends the note.
};

std::string WithoutSpaces(std::string_view text) {
  std::string steps(text);
  std::erase(steps, ' ');
  return steps;
}

// Degrees count from zero: '1' is 0, '9' is 8 and 'a' is 9. The caller must deal with '-' and '.'
// first.
int Degree(char sign) { return sign >= 'a' ? sign - 'a' + 9 : sign - '1'; }

// Degrees past the seventh carry into the next octave: degree 9 is 12 * 1 + 3 = 15. The degree
// must not be negative, as it indexes the table.
int Semitones(int degree) {
  constexpr int kMinorScale[] = {0, 2, 3, 5, 7, 8, 10};
  return 12 * (degree / 7) + kMinorScale[degree % 7];
}

int DrumNote(char sign) { return sign == 'k' ? 36 : sign == 's' ? 38 : sign == 't' ? 45 : 42; }

// In order of time. The last event is at the very end of the last bar, so that the tune loops.
std::vector<NoteEvent> Score(const Tune& tune) {
  const std::string chords = WithoutSpaces(tune.chords);
  const int length = kStepsInBar * static_cast<int>(chords.size());
  const auto root = [&](int step) { return Degree(chords[step / kStepsInBar]); };

  std::vector<NoteEvent> events;
  // A pattern wraps round until the tune ends. It needs at least one sign, because positions are
  // taken modulo its size; a single '.' makes a silent part.
  const auto play = [&](Part part, std::string_view text, int volume, auto note_of) {
    const std::string signs = WithoutSpaces(text);
    // A note lasts from step to end, and the next round starts where it stopped. In "1--15---" the
    // first note covers steps 0 to 2 and the second starts at step 3.
    for (int step = 0, end = 1; step < length; step = end++) {
      while (end < length && signs[end % signs.size()] == '-') ++end;
      const char sign = signs[step % signs.size()];
      if (sign == '.') continue;
      events.push_back({step * tune.step_ticks, part, note_of(sign, step), volume});
      events.push_back({end * tune.step_ticks, part, note_of(sign, step), 0});
    }
  };
  // The root is that of the bar in which the note starts. In the second bar of kTitleTune the root
  // '6' is degree 5, so a bass '1' gives 57 - 24 + 8 = 41.
  const auto over_root = [&](int octave) {
    return [&, octave](char sign, int step) {
      return tune.key + 12 * octave + Semitones(root(step) + Degree(sign));
    };
  };
  play(kLeadPart, tune.melody, 108,
       [&](char sign, int) { return tune.key + Semitones(Degree(sign)); });
  play(kBassPart, tune.bass, 112, over_root(-2));
  // The third and fifth above the root, each held for a full bar. They also put the final event at
  // the tune's end when the melody finishes on a rest.
  for (const char* voice : {"3-------", "5-------"}) play(kChordPart, voice, 76, over_root(-1));
  play(kDrumPart, tune.drums, 100, [](char sign, int) { return DrumNote(sign); });

  // At equal ticks releases come first; otherwise a note repeated without a gap would be cut off
  // by the end of the one before.
  std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
    return std::pair(a.tick, a.volume > 0) < std::pair(b.tick, b.volume > 0);
  });
  return events;
}

std::array<int, 3> Programs(const Tune& tune) { return {tune.lead_program, kBass, kStrings}; }

// Writes seven bits a byte, highest group first, with the top bit set on all but the last byte:
// 200 becomes 0x81 0x48. Zero still takes one byte.
void WriteDelay(ByteWriter& out, int ticks) {
  for (int shift = 21; shift > 0; shift -= 7) {
    if (ticks >> shift) out.U8(0x80 | ticks >> shift);
  }
  out.U8(ticks & 0x7F);
}

// clang-format off
constexpr Tune kLevelTunes[] = {
    {27, 64, kGuitar, "1167 1145 6734 6751",
     "1-.13-5- 4-3-2-1- 3-.36-8- 7---4-2- 1-.13-5- 8-7-5--- 6-4-6-8- 7-5---.. "
     "8--6--a- 9--7--4- 5-7-a-9- 8---6-4- 3-6-8-a- 9-7-4-7- 9--7--5- 8-----..",
     "1.11.15.", "k.hks.h."},
    {42, 57, kVibraphone, "1641 1675 4136 4551",
     "5--8--5- 6---3--- 4--6--8- 5------. 5--8--a- 8---6--- 7--9--7- 5------. "
     "b--8--6- 8---a--- a--7--5- 6------. 4-6-8-b- 9---7--- 5--7--9- 8------.",
     "1---..5-", "k...h..h"},
    {23, 62, kSawLead, "1176 1134 1176 4511",
     "8.8.5.8. a-9-8-5- 7.7.4.7. 8---6--- 8.8.5.8. a-b-c-a- a-9-7-5- 6---4---",
     "11811811", "k.s.kks."},
    {34, 60, kFlute, "1374 1365 4173 6451",
     "1-3-5--6 5---3--- 4-2-4-7- 6-----.. 8-7-5--3 5---7--- 8-6-3-6- 5-----.. "
     "6-8-b--a 8---5--- 7-9-b-9- a-----.. a-8-6-8- b---8--- 9-7-5-7- 8-----..",
     "1--5--8-", "k..ht.h."},
};
// clang-format on

}  // namespace

// clang-format off
const Tune kTitleTune{30, 57, kHorn, "1671", "1--15--- 6--58--- 7--89-7- 8-------", "1--11---", "t..tk..."};
const Tune kTallyTune{26, 64, kVibraphone, "3716 3767",
                      "3.5.7.5. 4.7.9-7. 8.5.3.5. 6---.... 3.5.7.a. 9.7.4-7. 8.6.8.a. 9---....",
                      "1-.5-.1.", "k.h.s.hh"};
const Tune kStoryTune{52, 57, kOrgan, "1637 1451",
                      "5---8--- 8--7-6-- 5---7--- 7--6-4-- 3---5--- 6--5-4-- 2---5--- 1-------",
                      "1-------", "."};
// clang-format on

const Tune& LevelTune(size_t number) { return kLevelTunes[number % std::size(kLevelTunes)]; }

Lump EncodeMus(const Tune& tune) {
  constexpr int kRelease = 0x00, kPlay = 0x10, kController = 0x40, kScoreEnd = 0x60;
  constexpr int kDelayFollows = 0x80, kVolumeFollows = 0x80, kPercussion = 15;
  const auto programs = Programs(tune);
  const std::vector<NoteEvent> events = Score(tune);

  ByteWriter score;
  for (size_t part = 0; part < programs.size(); ++part) {
    score.U8(kController | part);
    score.U8(0);
    score.U8(programs[part]);
  }
  for (size_t i = 0; i < events.size(); ++i) {
    const NoteEvent& event = events[i];
    // In MUS the delay follows its event, so it is the gap to the next one, and the last event has
    // none.
    const int delay = i + 1 < events.size() ? events[i + 1].tick - event.tick : 0;
    const int channel = event.part == kDrumPart ? kPercussion : event.part;
    score.U8((event.volume ? kPlay : kRelease) | channel | (delay ? kDelayFollows : 0));
    // The top bit is a flag here, so notes must stay below 128.
    score.U8(event.note | (event.volume ? kVolumeFollows : 0));
    if (event.volume) score.U8(event.volume);
    if (delay) WriteDelay(score, delay);
  }
  score.U8(kScoreEnd);

  ByteWriter out;
  out.Text("MUS\x1A", 4);
  out.U16(score.size());
  // Where the score starts: 16 bytes of fixed header and two for each instrument, 22 in all.
  out.U16(16 + 2 * programs.size());
  out.U16(programs.size());  // Primary channels; there are no secondary ones.
  out.U16(0);
  out.U16(programs.size());
  out.U16(0);
  for (const int program : programs) out.U16(program);
  out.Append(score.bytes());
  return out.Release();
}

Lump EncodeMidi(const Tune& tune) {
  constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kProgramChange = 0xC0, kPercussion = 9;
  // Two beats of 70 ticks make the 140 a second in which steps are measured, so ticks need no
  // conversion and the track no tempo event.
  constexpr int kTicksPerBeat = 70;  // At the default of two beats a second.
  const auto programs = Programs(tune);

  ByteWriter track;
  for (size_t part = 0; part < programs.size(); ++part) {
    WriteDelay(track, 0);
    track.U8(kProgramChange | part);
    track.U8(programs[part]);
  }
  int tick = 0;
  for (const NoteEvent& event : Score(tune)) {
    // In MIDI the delay comes before its event and is written even when it is zero.
    WriteDelay(track, event.tick - tick);
    tick = event.tick;
    track.U8((event.volume ? kNoteOn : kNoteOff) |
             (event.part == kDrumPart ? kPercussion : event.part));
    track.U8(event.note);
    track.U8(event.volume);
  }
  track.Append(Lump{0, 0xFF, 0x2F, 0});  // End of track.

  ByteWriter out;
  out.Text("MThd", 4);
  out.BigU32(6);
  out.BigU16(0);  // Format 0, with one track.
  out.BigU16(1);
  out.BigU16(kTicksPerBeat);
  out.Text("MTrk", 4);
  out.BigU32(track.size());
  out.Append(track.bytes());
  return out.Release();
}

}  // namespace tw::sample
