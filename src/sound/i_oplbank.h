// The FM instruments of the lump GENMIDI: the 128 melodic programs of General MIDI, then the
// percussion keys 35 to 81, each with one voice or two.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/m_bytes.h"

namespace tw {

inline constexpr int kMelodicCount = 128;
inline constexpr int kPercussionCount = 47;
inline constexpr int kInstrumentCount = kMelodicCount + kPercussionCount;

// Instrument flags.
inline constexpr uint16_t kFixedPitch = 0x0001;  // Every key plays `fixed_note`.
inline constexpr uint16_t kDoubleVoice = 0x0004;

struct GenmidiOperator {
  uint8_t tremolo = 0;   // Register 0x20.
  uint8_t attack = 0;    // 0x60
  uint8_t sustain = 0;   // 0x80
  uint8_t waveform = 0;  // 0xE0
  uint8_t scale = 0;     // Bits 6-7 of 0x40.
  uint8_t level = 0;     // Bits 0-5 of 0x40.
};

struct GenmidiVoice {
  GenmidiOperator modulator;
  uint8_t feedback = 0;  // Register 0xC0; bit 0: the modulator is heard directly.
  GenmidiOperator carrier;
  int16_t base_note_offset = 0;
};

struct GenmidiInstrument {
  uint16_t flags = 0;
  uint8_t fine_tuning = 0;
  uint8_t fixed_note = 0;
  std::array<GenmidiVoice, 2> voices;
};

struct GenmidiBank {
  std::vector<GenmidiInstrument> instruments;  // kInstrumentCount of them.
  std::vector<std::string> names;              // Beside them.
};

// Nothing for a lump that is too short or lacks the signature.
std::optional<GenmidiBank> I_ReadGenmidiBank(Bytes lump);

}  // namespace tw
