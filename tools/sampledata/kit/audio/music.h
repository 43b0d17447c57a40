// A few short tunes in both music formats, and the instrument bank of the FM chip.
#pragma once

#include <span>
#include <string_view>

#include "sampledata/format/wad_writer.h"

namespace tw::sample {

// A bar has eight steps. Notes are degrees of the minor scale, '1' to '9' and then 'a' upwards;
// '-' holds a note, '.' rests, and spaces are ignored. Short parts repeat.
struct Tune {
  int step_ticks;  // Of 140 a second.
  int key;         // The MIDI note of the melody's degree 1.
  int lead_program;
  std::string_view chords;  // The root of each bar; this sets the length.
  std::string_view melody;
  std::string_view bass;   // Degrees above the bar's root.
  std::string_view drums;  // k kick, s snare, h hi-hat, t tom.
};

extern const Tune kTitleTune, kTallyTune, kStoryTune;

// There are four; any number will do.
const Tune& LevelTune(size_t number);

Lump EncodeMus(const Tune& tune);
Lump EncodeMidi(const Tune& tune);

// The lump GENMIDI.
Lump MakeInstrumentBank();

}  // namespace tw::sample
