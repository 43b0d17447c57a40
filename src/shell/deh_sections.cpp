/*
 * Reads the lines of a DeHackEd patch: a heading picks a row of a table, and the assignments under
 * it change values. Numbers from the patch are checked against the table's size before they are
 * handed on as indexes. Bad input is reported through the stream, after which the readers return
 * nullopt and the setters leave the old value, except that a cheat which is too long is cut. Names
 * of fields are matched without regard to case.
 */
#include "shell/deh_sections.h"

#include <cstdio>
#include <string_view>

namespace tw {
namespace {

void WarnAboutFrame(DehStream& stream, int row) {
  DEH_ReportWarning(
      stream, "Attempt to modify frame %i: this will cause problems in Vanilla dehacked.", row);
}

void WarnAboutSound(DehStream& stream, int row) {
  DEH_ReportWarning(
      stream, "Attempt to modify SFX %i.  This will cause problems in Vanilla dehacked.", row);
}

// An entry with a name alone has no member to store into; it is listed because patches contain the
// field.
constexpr DehField<SoundEffectInfo> kSoundFields[] = {
    {"Offset"},
    {"Zero/One"},
    DehMember<&SoundEffectInfo::priority>("Value"),
    // The format has an address here, and only "none" means anything.
    {.name = "Zero 1",
     .set = [](SoundEffectInfo& sound, int32_t) { sound.link = nullptr; },
     .limit = 1},
    DehMember<&SoundEffectInfo::pitch>("Zero 2"),
    DehMember<&SoundEffectInfo::volume>("Zero 3"),
    {"Zero 4"},
    DehMember<&SoundEffectInfo::usefulness>("Neg. One 1"),
    DehMember<&SoundEffectInfo::lumpnum>("Neg. One 2"),
};

// The format holds a byte of machine code here.
void SetInfighting(DehStream& stream, int32_t value, bool& monsters_infight) {
  constexpr int kOff = 202;
  constexpr int kOn = 221;
  // 221 gives true and 202 false. Any other number, even 1, brings a warning and keeps the old
  // setting.
  if (value == kOff || value == kOn) {
    monsters_infight = value == kOn;
  } else {
    DEH_ReportWarning(stream, "Invalid value for 'Monsters Infight': %i", value);
  }
}

void ReplaceSequence(DehStream& stream, CheatSequence& cheat, std::string_view word) {
  // The word ends before the first 0xff byte. Without one, `find` gives npos and the whole word
  // stays.
  word = word.substr(0, word.find('\xff'));
  // With a declared length of 5, a word of 7 characters keeps its first 5, unless long cheats are
  // allowed.
  if (!deh_long_cheats_allowed && word.size() > cheat.declared_length) {
    DEH_ReportWarning(stream, "Cheat sequence longer than supported by Vanilla dehacked");
    word = word.substr(0, cheat.declared_length);
  }
  // The character that reaches the limit is still stored; the text then ends after it.
  if (const size_t room = kMaxCheatLength - cheat.parameter_count; word.size() >= room) {
    // The cheat's parameters share the space, so each one takes a character from `room`. A word of
    // exactly `room` characters is reported too, though the cut then removes nothing.
    DEH_ReportError(stream, "Cheat sequence too long!");
    word = word.substr(0, room);
  }
  // The checks above run either way, so a patch brings the same warnings when its cheats are not
  // applied.
  if (deh_apply_cheats) cheat.sequence = word;
}

}  // namespace

const DehHeading kAmmoHeading{"Ammo %i", "ammo"};
// Frames from 966 on can still be changed, but each such heading brings the warning. Sounds do the
// same from 107.
const DehHeading kFrameHeading{"Frame %i", "frame", 0, 966, WarnAboutFrame};
// The starred parts are read and dropped: "Pointer 12 (Frame 34)" yields 34, the frame, and not
// the pointer's own number.
const DehHeading kPointerHeading{"Pointer %*i (%*s %i)", "frame"};
const DehHeading kSoundHeading{"Sound %i", "sound", 0, 107, WarnAboutSound};
// Things count from 1 in a patch, so "Thing 1" is row 0.
const DehHeading kThingHeading{"Thing %i", "thing", 1};
const DehHeading kWeaponHeading{"Weapon %i", "weapon"};

const DehMapping<SoundEffectInfo> kDehSoundFields = kSoundFields;

std::optional<int> DEH_ReadHeadingNumber(DehStream& stream, const std::string& line,
                                         const DehHeading& heading) {
  int number = 0;
  // The format must store exactly one number. Text after that number is not checked, and "%i" also
  // takes other bases: "0x10" reads as 16.
  if (std::sscanf(line.c_str(), heading.format, &number) == 1) return number;
  DEH_ReportWarning(stream, "Parse error on section start");
  return std::nullopt;
}

DehRow DEH_ReadHeading(DehStream& stream, const std::string& line, const DehHeading& heading,
                       size_t row_count) {
  const std::optional<int> number = DEH_ReadHeadingNumber(stream, line, heading);
  if (!number) return std::nullopt;
  const int row = *number - heading.first;
  // The cast makes a negative row huge, so one comparison refuses both ends: "Thing 0" gives row
  // -1 and fails. The warning prints the row, not the number in the patch.
  if (static_cast<size_t>(row) >= row_count) {
    DEH_ReportWarning(stream, "Invalid %s number: %i", heading.noun, row);
    return std::nullopt;
  }
  // A heading whose `first_risky` lies within its table needs a `warn_risky` to call.
  if (row >= heading.first_risky) heading.warn_risky(stream, row);
  return row;
}

std::optional<DehAssignment> DEH_ReadAssignment(DehStream& stream, const std::string& line) {
  std::optional<DehAssignment> assignment = DEH_SplitAssignment(line);
  if (!assignment) DEH_ReportWarning(stream, "Failed to parse assignment");
  return assignment;
}

std::optional<size_t> DEH_OverflowedWeaponField(DehStream& stream, const std::string& name) {
  // The position in this list is the result, so the order must stay: "Next frame" gives 2.
  constexpr const char* kNames[] = {"Duration", "Codep frame", "Next frame", "Unknown 1",
                                    "Unknown 2"};
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (M_EqualsNoCase(name, kNames[i])) return i;
  }
  DEH_ReportError(stream, "Unable to simulate frame overflow: field '%s'", name.c_str());
  return std::nullopt;
}

std::optional<int> DEH_ReadCodePointer(DehStream& stream, const std::string& line, size_t count) {
  const auto field = DEH_ReadAssignment(stream, line);
  if (!field) return std::nullopt;
  if (!M_EqualsNoCase(field->name, "Codep frame")) {
    DEH_ReportWarning(stream, "Unknown variable name '%s'", field->name.c_str());
    return std::nullopt;
  }
  const int state = M_ParseDecimal(field->value);
  // As with headings, the cast refuses negative states along with those past the end.
  if (static_cast<size_t>(state) < count) return state;
  DEH_ReportWarning(stream, "Invalid state '%i'", state);
  return std::nullopt;
}

void DEH_SetMiscValue(DehStream& stream, const std::string& line, const DehMiscValues& misc) {
  const auto field = DEH_ReadAssignment(stream, line);
  if (!field) return;
  const int32_t value = M_ParseDecimal(field->value);
  // Handled ahead of the table because its number has to be turned into a bool, while the table's
  // values are stored as they come.
  if (M_EqualsNoCase(field->name, "Monsters Infight")) {
    return SetInfighting(stream, value, *misc.monsters_infight);
  }
  for (const DehValue& row : misc.values) {
    // The first row with the name takes the value and ends the search, so the warning below is
    // reached only when no row matches.
    if (!M_EqualsNoCase(field->name, row.name)) continue;
    *row.value = value;
    return;
  }
  DEH_ReportWarning(stream, "Unknown Misc variable '%s'", field->name.c_str());
}

void DEH_SetCheat(DehStream& stream, const std::string& line, std::span<const DehCheat> cheats) {
  const auto field = DEH_ReadAssignment(stream, line);
  if (!field) return;
  for (const DehCheat& row : cheats) {
    if (M_EqualsNoCase(field->name, row.name)) {
      return ReplaceSequence(stream, *row.cheat, field->value);
    }
  }
  DEH_ReportWarning(stream, "Unknown cheat '%s'", field->name.c_str());
}

}  // namespace tw
