// The sections of a patch file, ready to be pointed at a game's tables:
//
//   constexpr DehSection kSections[] = {
//       DehTableSection<kThingHeading, thing_info, kThingFields>("Thing"),
//       DehPointerSection<states>(),
//   };
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_mapping.h"
#include "engine/util/m_cheat.h"
#include "sound/i_sound.h"

namespace tw {

// A section's first line.
struct DehHeading {
  const char* format;  // For sscanf, with one number.
  const char* noun;    // For "Invalid %s number".
  int first = 0;       // The number of row 0.
  // The rows from here on lay outside the tables of the published executables.
  int first_risky = INT32_MAX;
  void (*warn_risky)(DehStream& stream, int row) = nullptr;
};

extern const DehHeading kAmmoHeading;
extern const DehHeading kFrameHeading;
extern const DehHeading kPointerHeading;
extern const DehHeading kSoundHeading;
extern const DehHeading kThingHeading;
extern const DehHeading kWeaponHeading;

// Each of these gives nothing after a warning.
std::optional<int> DEH_ReadHeadingNumber(DehStream& stream, const std::string& line,
                                         const DehHeading& heading);
DehRow DEH_ReadHeading(DehStream& stream, const std::string& line, const DehHeading& heading,
                       size_t row_count);
std::optional<DehAssignment> DEH_ReadAssignment(DehStream& stream, const std::string& line);

inline DehRow DEH_StartWithoutRow(DehStream&, const std::string&) { return std::nullopt; }

template <const DehHeading& kHeading, auto& kTable>
DehRow DEH_StartRow(DehStream& stream, const std::string& line) {
  return DEH_ReadHeading(stream, line, kHeading, std::size(kTable));
}

template <auto& kTable, auto& kFields>
void DEH_SetRowField(DehStream& stream, const std::string& line, DehRow row) {
  if (const auto field = row ? DEH_ReadAssignment(stream, line) : std::nullopt) {
    DEH_MapSetInteger(stream, kFields, std::data(kTable)[*row], field->name,
                      M_ParseDecimal(field->value));
  }
}

template <auto& kTable, auto& kFields>
void DEH_DigestRows(Sha1Context& context) {
  for (const auto& row : kTable) DEH_MapDigest(context, kFields, row);
}

// A section that sets the fields of one row of a table.
template <const DehHeading& kHeading, auto& kTable, auto& kFields>
constexpr DehSection DehTableSection(const char* name) {
  return {.name = name,
          .start = DEH_StartRow<kHeading, kTable>,
          .line = DEH_SetRowField<kTable, kFields>,
          .checksum = DEH_DigestRows<kTable, kFields>};
}

// Which of a weapon's fields lay behind this field of the last frame; nothing after an error.
std::optional<size_t> DEH_OverflowedWeaponField(DehStream& stream, const std::string& name);

// The last frame overlapped the first weapon in the published executables, and patches use that.
template <auto& kStates, auto& kFields, auto& kWeapons, auto& kWeaponFields>
constexpr DehSection DehFrameSection() {
  DehSection section = DehTableSection<kFrameHeading, kStates, kFields>("Frame");
  section.line = [](DehStream& stream, const std::string& line, DehRow row) {
    if (row != std::ssize(kStates) - 1) return DEH_SetRowField<kStates, kFields>(stream, line, row);
    const auto field = DEH_ReadAssignment(stream, line);
    if (const auto index = field ? DEH_OverflowedWeaponField(stream, field->name) : std::nullopt) {
      DEH_MapSetInteger(stream, kWeaponFields, *std::data(kWeapons), kWeaponFields[*index].name,
                        M_ParseDecimal(field->value));
    }
  };
  return section;
}

// The state that a "Codep frame" line names; nothing after a warning.
std::optional<int> DEH_ReadCodePointer(DehStream& stream, const std::string& line, size_t count);

// Gives a state the action that another one had before any patch.
template <auto& kStates>
class DehPointerSection {
 public:
  constexpr operator DehSection() const {
    return {.name = "Pointer",
            .init = Init,
            .start = DEH_StartRow<kPointerHeading, kStates>,
            .line = Line,
            .checksum = Digest};
  }

 private:
  static auto& ActionOf(size_t state) { return std::data(kStates)[state].action; }

  // The actions as they are at the first call.
  static const auto& BuiltIn() {
    static const auto copy = kStates;
    return copy;
  }

  static void Init() { BuiltIn(); }

  static void Line(DehStream& stream, const std::string& line, DehRow row) {
    if (!row) return;
    if (const auto source = DEH_ReadCodePointer(stream, line, std::size(kStates))) {
      ActionOf(*row) = std::data(BuiltIn())[*source].action;
    }
  }

  // An action goes by the first state that has it built in.
  static void Digest(Sha1Context& context) {
    for (const auto& state : kStates) {
      uint32_t first = 0;
      for (const auto& built_in : BuiltIn()) {
        if (built_in.action == state.action) break;
        ++first;
      }
      SHA1_FeedInt32(context, first < std::size(kStates) ? first : UINT32_MAX);
    }
  }
};

extern const DehMapping<SoundEffectInfo> kDehSoundFields;

template <auto& kSounds>
constexpr DehSection DehSoundSection() {
  return {.name = "Sound",
          .start = DEH_StartRow<kSoundHeading, kSounds>,
          .line = DEH_SetRowField<kSounds, kDehSoundFields>};
}

struct DehValue {
  const char* name;
  int32_t* value;
};

struct DehMiscValues {
  std::span<const DehValue> values;
  bool* monsters_infight;
};

void DEH_SetMiscValue(DehStream& stream, const std::string& line, const DehMiscValues& misc);

template <const DehMiscValues& kMisc>
constexpr DehSection DehMiscSection() {
  return {.name = "Misc",
          .start = DEH_StartWithoutRow,
          .line = [](DehStream& stream, const std::string& line,
                     DehRow) { DEH_SetMiscValue(stream, line, kMisc); },
          .checksum =
              [](Sha1Context& context) {
                for (const DehValue& row : kMisc.values) SHA1_FeedInt32(context, *row.value);
              }};
}

struct DehCheat {
  const char* name;
  CheatSequence* cheat;
};

void DEH_SetCheat(DehStream& stream, const std::string& line, std::span<const DehCheat> cheats);

template <auto& kCheats>
constexpr DehSection DehCheatSection() {
  return {.name = "Cheat",
          .start = DEH_StartWithoutRow,
          .line = [](DehStream& stream, const std::string& line, DehRow) {
            DEH_SetCheat(stream, line, kCheats);
          }};
}

}  // namespace tw
