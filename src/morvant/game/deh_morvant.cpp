/*
 * Teaches the patch reader the sections that change this game's ammunition, frames, sounds, texts,
 * things and weapons. For each section a start function turns the heading into a row, and a line
 * function then applies assignments to that row in the live tables. Patches number frames and
 * things as their own program version did, so numbers are translated by the chosen version before
 * use. Values are checked before they are stored, and digests of the tables let network players
 * compare their patches.
 */
#include "morvant/game/deh_morvant.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_mapping.h"
#include "engine/patch/deh_str.h"
#include "engine/system/m_argv.h"
#include "morvant/data/states.h"
#include "morvant/data/things.h"
#include "morvant/data/weapons.h"
#include "morvant/game/deh_offsets.h"
#include "morvant/game/s_sound.h"
#include "shell/deh_sections.h"

namespace tw::morvant {
namespace {

// The last rows that a patch may name; the rows after them came later.
constexpr int kLastPatchThing = 158;
constexpr int kLastPatchFrame = 1205;

const char* VersionName(int version) { return kPatchVersionNames[version]; }

// Runs as the set-up of the Frame section, but the version it picks governs things, texts and
// action pointers too. A name that is not in the list only prints the valid ones and leaves the
// version as it was.
void DEH_SelectPatchVersion() {
  if (const int at = M_FindArgWithValues("-mpever", 1)) {
    const std::string& name = program_argv[at + 1];
    const auto* match = std::find(std::begin(kPatchVersionNames), std::end(kPatchVersionNames),
                                  std::string_view(name));
    if (match != std::end(kPatchVersionNames)) {
      deh_patch_version = static_cast<int>(match - std::begin(kPatchVersionNames));
    } else {
      std::fprintf(stderr, "Unknown Morvant version: %s\n", name.c_str());
      std::fprintf(stderr, "Valid versions:\n");
      for (const char* valid : kPatchVersionNames) std::fprintf(stderr, "\t%s\n", valid);
    }
  }
  // In version 1.0 a burnt player's last flames left no ashes.
  constexpr State kLastFlames{617};
  if (deh_patch_version == 0) states[kLastFlames].next = State::Null;
}

// Only advice on the console; the version in use does not change.
void SuggestVersion(int version) {
  const char* name = VersionName(version);
  std::fprintf(stderr,
               "\nThis patch may be for version %s. You are currently running in\n"
               "Morvant %s mode. For %s mode, add this to your command line:\n\n"
               "\t-mpever %s\n\n",
               name, VersionName(deh_patch_version), name, name);
}

// Later versions added a row before the retired furnace missile; 1.0 lacked the player's ashes.
int32_t TranslateFrame(int32_t frame) {
  // In version 0, frame 617 stays 617 and 618 becomes 620. In the later ones, 494 stays 494 and
  // 495 becomes 498.
  if (deh_patch_version == 0) return frame >= 618 ? frame + 2 : frame;
  return frame >= 495 ? frame + 3 : frame;
}

// Decides by its name whether a field holds a frame number: "Next frame" does, "Duration" does
// not. A new field that refers to a state must therefore have the word in its name, or its value
// is stored untranslated. The letters of kWord must be lower case, as only the other side is
// converted.
bool NamesFrame(std::string_view name) {
  constexpr std::string_view kWord = "frame";
  return std::search(name.begin(), name.end(), kWord.begin(), kWord.end(),
                     [](char a, char b) { return M_ToLower(a) == b; }) != name.end();
}

// Values that index a table are checked with the field's own range, and a bad one ends the
// patch: the game would read outside the table.
template <typename Record>
void SetField(DehStream& stream, DehMapping<Record> mapping, Record& record,
              const DehAssignment& assignment,
              bool (*allowed)(const Record&, const std::string&, int32_t) = nullptr) {
  const DehField<Record>* field = DEH_FindField<Record>(stream, mapping, assignment.name);
  if (!field) return;
  // Text fields take the value as written and skip the number checks.
  if (field->set_text) {
    DEH_MapSetString(stream, mapping, record, assignment.name, assignment.value);
    return;
  }
  const int32_t written = M_ParseDecimal(assignment.value);
  const int32_t value = NamesFrame(assignment.name) ? TranslateFrame(written) : written;
  // Tested after translation, since that is the number that will index the table. The cast turns a
  // negative number into a huge one, so a single comparison refuses both ends; a limit of 0 means
  // that the field has none.
  if ((field->limit != 0 && static_cast<uint32_t>(value) >= field->limit) ||
      (field->accepts && !field->accepts(value)) ||
      (allowed && !allowed(record, assignment.name, value))) {
    // Reports the number as the patch has it, not the translated one, so that its author can find
    // it.
    DEH_ReportError(stream, "Invalid value for '%s': %i", assignment.name.c_str(), written);
    return;
  }
  DEH_MapSetInteger(stream, mapping, record, assignment.name, value);
}

// Gives a field the size of the state table as its limit, which SetField enforces.
template <auto kMember>
using StateMember = DehRowMember<kMember, kNumStates>;
template <auto kMember>
using SoundMember = DehRowMember<kMember, kNumSounds>;

constexpr DehField<StateInfo> kFrameFields[] = {
    DehMember<&StateInfo::sprite>("Sprite number"),
    DehMember<&StateInfo::frame>("Sprite subnumber"),
    DehMember<&StateInfo::tics>("Duration"),
    StateMember<&StateInfo::next>("Next frame"),
    DehMember<&StateInfo::misc1>("Unknown 1"),
    DehMember<&StateInfo::misc2>("Unknown 2"),
};

// The quoted names belong to the patch format and must keep their spelling. Some differ from the
// member they set: "Burning frame" sets crash_state and "Width" sets radius.
constexpr DehField<ThingInfo> kThingFields[] = {
    DehMember<&ThingInfo::editor_number>("ID #"),
    StateMember<&ThingInfo::spawn_state>("Initial frame"),
    DehMember<&ThingInfo::spawn_health>("Hit points"),
    StateMember<&ThingInfo::see_state>("First moving frame"),
    SoundMember<&ThingInfo::see_sound>("Alert sound"),
    DehMember<&ThingInfo::reaction_time>("Reaction time"),
    SoundMember<&ThingInfo::attack_sound>("Attack sound"),
    StateMember<&ThingInfo::pain_state>("Injury frame"),
    DehMember<&ThingInfo::pain_chance>("Pain chance"),
    SoundMember<&ThingInfo::pain_sound>("Pain sound"),
    StateMember<&ThingInfo::melee_state>("Close attack frame"),
    StateMember<&ThingInfo::missile_state>("Far attack frame"),
    StateMember<&ThingInfo::crash_state>("Burning frame"),
    StateMember<&ThingInfo::death_state>("Death frame"),
    StateMember<&ThingInfo::extreme_death_state>("Exploding frame"),
    SoundMember<&ThingInfo::death_sound>("Death sound"),
    DehMember<&ThingInfo::speed>("Speed"),
    DehMember<&ThingInfo::radius>("Width"),
    DehMember<&ThingInfo::height>("Height"),
    DehMember<&ThingInfo::mass>("Mass"),
    DehMember<&ThingInfo::damage>("Missile damage"),
    SoundMember<&ThingInfo::active_sound>("Action sound"),
    DehMember<&ThingInfo::flags>("Bits 1"),
    DehMember<&ThingInfo::flags2>("Bits 2"),
};

// Accepts 0 to 5 and 7, the value of Ammo::None. 6 lies between them and names no ammunition,
// which is why a plain upper limit would not do.
bool IsAmmoType(int32_t type) {
  return (type >= 0 && type < kNumAmmoTypes) || Ammo{type} == Ammo::None;
}

// A function, because the extra check has to be added to the finished field while the table stays
// a compile-time constant.
constexpr DehField<WeaponInfo> AmmoTypeField() {
  DehField<WeaponInfo> field = DehMember<&WeaponInfo::ammo>("Ammo type");
  field.accepts = IsAmmoType;
  return field;
}

constexpr DehField<WeaponInfo> kWeaponFields[] = {
    AmmoTypeField(),
    // The format has these two names the wrong way round.
    StateMember<&WeaponInfo::up_state>("Deselect frame"),
    StateMember<&WeaponInfo::down_state>("Select frame"),
    StateMember<&WeaponInfo::ready_state>("Bobbing frame"),
    StateMember<&WeaponInfo::attack_state>("Shooting frame"),
    StateMember<&WeaponInfo::hold_attack_state>("Firing frame"),
    StateMember<&WeaponInfo::flash_state>("Unknown frame"),
};

// Entries with only a name are known to the format but have no member here to set.
constexpr DehField<SoundEffectInfo> kSoundFields[] = {
    DehMember<&SoundEffectInfo::name>("Name"),
    {"Special"},
    DehMember<&SoundEffectInfo::priority>("Value"),
    DehMember<&SoundEffectInfo::usefulness>("Unknown 1"),
    {"Unknown 2"},
    {"Unknown 3"},
    DehMember<&SoundEffectInfo::channel_count>("One/Two"),
};

std::optional<DehAssignment> ReadAssignment(DehStream& stream, const std::string& line,
                                            DehRow row) {
  // After a refused heading there is no row, and the lines below it are skipped rather than
  // applied to some other row. It also means that a caller holding an assignment may use *row.
  return row ? DEH_ReadAssignment(stream, line) : std::nullopt;
}

// Ammunition.

DehRow StartAmmo(DehStream& stream, const std::string& line) {
  return DEH_ReadHeading(stream, line, kAmmoHeading, kNumAmmoTypes);
}

void SetAmmo(DehStream& stream, const std::string& line, DehRow row) {
  const auto assignment = ReadAssignment(stream, line, row);
  if (!assignment) return;
  const int32_t value = M_ParseDecimal(assignment->value);
  if (M_EqualsNoCase(assignment->name, "Per ammo")) {
    // The gift belongs to a weapon, one above its ammunition type: under type 0, "Per ammo" sets
    // entry 1, the wand. The highest type, 5, reaches entry 6, which is within the table.
    weapon_pickup_ammo[*row + 1] = value;
  } else if (M_EqualsNoCase(assignment->name, "Max ammo")) {
    max_ammo[Ammo{*row}] = value;
  } else {
    DEH_ReportWarning(stream, "Field named '%s' not found", assignment->name.c_str());
  }
}

// The order in which values are fed is part of the checksum, so changing it would make equal
// tables look different between players.
void DigestAmmo(Sha1Context& context) {
  for (const int32_t maximum : max_ammo) SHA1_FeedInt32(context, maximum);
  for (const int32_t gift : weapon_pickup_ammo) SHA1_FeedInt32(context, gift);
}

// Frames.

DehRow StartFrame(DehStream& stream, const std::string& line) {
  const std::optional<int> number = DEH_ReadHeadingNumber(stream, line, kFrameHeading);
  if (!number) return std::nullopt;
  const int row = TranslateFrame(*number);
  // The limit applies to the translated row, and the cast makes negative numbers fail it too. The
  // warning shows the number from the heading.
  if (static_cast<uint32_t>(row) > kLastPatchFrame) {
    DEH_ReportWarning(stream, "Invalid frame number: %i", *number);
    return std::nullopt;
  }
  return row;
}

// Patches name an action by its address in the executable, which differs between versions, so only
// the column of the current version is searched. Offset 0 removes the action. An unknown offset
// leaves the state's action as it was.
void SetActionPointer(DehStream& stream, StateInfo& state, int32_t offset) {
  if (offset == 0) {
    state.action = Action::None;
    return;
  }
  const auto found = std::ranges::find_if(kActionOffsets, [offset](const ActionOffset& row) {
    return row.offsets[deh_patch_version] == offset;
  });
  if (found != kActionOffsets.end()) {
    state.action = found->action;
    return;
  }
  // Not found for this version: look through all columns for versions that do have this address,
  // to tell the user which one the patch may be meant for.
  for (const ActionOffset& row : kActionOffsets) {
    for (int version = 0; version < kNumPatchVersions; ++version) {
      if (row.offsets[version] == offset) SuggestVersion(version);
    }
  }
  DEH_ReportError(stream, "Unknown action pointer: %i", offset);
}

void SetFrame(DehStream& stream, const std::string& line, DehRow row) {
  const auto assignment = ReadAssignment(stream, line, row);
  if (!assignment) return;
  StateInfo& state = states[State{*row}];
  // The action is not a plain number field, as its address must first be looked up, so it is
  // handled apart from kFrameFields.
  if (M_EqualsNoCase(assignment->name, "Action pointer")) {
    SetActionPointer(stream, state, M_ParseDecimal(assignment->value));
  } else {
    SetField<StateInfo>(stream, kFrameFields, state, *assignment);
  }
}

void DigestFrames(Sha1Context& context) {
  for (const StateInfo& state : states) DEH_MapDigest<StateInfo>(context, kFrameFields, state);
}

// Sounds.

void SetSound(DehStream& stream, const std::string& line, DehRow row) {
  if (const auto assignment = ReadAssignment(stream, line, row)) {
    SetField<SoundEffectInfo>(stream, kSoundFields, sound_table[*row], *assignment);
  }
}

// Things.

DehRow StartThing(DehStream& stream, const std::string& line) {
  const std::optional<int> number = DEH_ReadHeadingNumber(stream, line, kThingHeading);
  if (!number) return std::nullopt;
  // Things are numbered from 1 in a patch, so a 0 becomes row -1 and fails the test below.
  int row = *number - 1;
  // The later versions lack the retired furnace missile at row 87, so their numbers skip it: thing
  // 88 is row 87 in version 0 but row 88, the furnace puff, in the others.
  if (deh_patch_version > 0 && row >= 87) ++row;
  if (static_cast<uint32_t>(row) > kLastPatchThing) {
    DEH_ReportWarning(stream, "Invalid thing number: %i", *number);
    return std::nullopt;
  }
  return row;
}

// Values that the game divides by. A missile's speed and a boss's eighth of its health must not
// be 0, nor any thing's mass.
bool ThingValueAllowed(const ThingInfo& thing, const std::string& name, int32_t value) {
  const bool is_missile = thing.flags.Has(Flag::Missile);
  if (M_EqualsNoCase(name, "Mass")) return value != 0;
  if (M_EqualsNoCase(name, "Speed")) return value != 0 || !is_missile;
  // The counterpart of the speed test: whichever line comes second is checked against what the
  // first one stored. To turn a thing of speed 0 into a missile, a patch has to set the speed
  // before the bits.
  if (M_EqualsNoCase(name, "Bits 1")) {
    return thing.speed != 0 ||
           !ActorFlags::FromBits(static_cast<uint32_t>(value)).Has(Flag::Missile);
  }
  if (M_EqualsNoCase(name, "Hit points")) {
    // Whole-number division makes an eighth of 7 equal to 0, so this boss needs at least 8 when
    // the value is positive. Other things may have less, and the address tells which row is being
    // changed.
    return value / 8 != 0 || &thing != &thing_info[Thing::Sorcerer2];
  }
  return true;
}

void SetThing(DehStream& stream, const std::string& line, DehRow row) {
  if (const auto assignment = ReadAssignment(stream, line, row)) {
    SetField<ThingInfo>(stream, kThingFields, thing_info[Thing{*row}], *assignment,
                        ThingValueAllowed);
  }
}

void DigestThings(Sha1Context& context) {
  for (const ThingInfo& thing : thing_info) DEH_MapDigest<ThingInfo>(context, kThingFields, thing);
}

// Weapons: the normal forms, then the powered ones.

DehRow StartWeapon(DehStream& stream, const std::string& line) {
  return DEH_ReadHeading(stream, line, kWeaponHeading, 2 * kNumWeapons);
}

WeaponInfo& WeaponRow(int row) {
  // Rows 0 to 8 are the normal forms and 9 to 17 the powered ones: row 10 is the powered form of
  // weapon 1, the wand.
  return row < kNumWeapons ? weapon_info[Weapon{row}]
                           : powered_weapon_info[Weapon{row - kNumWeapons}];
}

void SetWeapon(DehStream& stream, const std::string& line, DehRow row) {
  if (const auto assignment = ReadAssignment(stream, line, row)) {
    SetField<WeaponInfo>(stream, kWeaponFields, WeaponRow(*row), *assignment);
  }
}

void DigestWeapons(Sha1Context& context) {
  // Fed in pairs, a weapon's normal form and then its powered one, unlike the numbering in the
  // patch.
  for (int weapon = 0; weapon < kNumWeapons; ++weapon) {
    DEH_MapDigest<WeaponInfo>(context, kWeaponFields, weapon_info[Weapon{weapon}]);
    DEH_MapDigest<WeaponInfo>(context, kWeaponFields, powered_weapon_info[Weapon{weapon}]);
  }
}

// Texts, named by their address in the executable.

bool Holds(std::span<const int32_t> offsets, int32_t offset) {
  return std::ranges::find(offsets, offset) != offsets.end();
}

const TextOffset* FindText(int version, int32_t offset) {
  for (const TextOffset& row : DEH_TextOffsets()) {
    if (row.offsets[version] == offset) return &row;
  }
  return nullptr;
}

// Does all the work at the heading, since the replacement follows it as raw text of a given
// length. It returns no row in any case, so there is nothing left for a line function to fill.
DehRow StartText(DehStream& stream, const std::string& line) {
  int offset = 0;
  int length = 0;
  if (std::sscanf(line.c_str(), "Text %i %i", &offset, &length) != 2) {
    DEH_ReportWarning(stream, "Parse error on section start");
    return std::nullopt;
  }
  // The length comes from the patch, so it is compared with the bytes that remain before anything
  // is read.
  if (length < 0 || static_cast<size_t>(length) > stream.data.size() - stream.position) {
    DEH_ReportError(stream, "Invalid text length: %i", length);
    return std::nullopt;
  }
  // Read before the address is judged, so that the stream already stands behind the text if the
  // replacement is refused; otherwise its lines would be parsed as patch lines.
  const std::string replacement = DEH_ReadText(stream, length);
  // A known text that cannot be replaced gives only a warning, while an address in neither list is
  // an error.
  if (Holds(DEH_UnsupportedTextOffsets(deh_patch_version), offset)) {
    DEH_ReportWarning(stream, "Unsupported string replacement: %i", offset);
    return std::nullopt;
  }
  const TextOffset* text = FindText(deh_patch_version, offset);
  if (!text) {
    for (int version = 0; version < kNumPatchVersions; ++version) {
      if (FindText(version, offset) || Holds(DEH_UnsupportedTextOffsets(version), offset)) {
        SuggestVersion(version);
      }
    }
    DEH_ReportError(stream, "Unknown string offset: %i", offset);
    return std::nullopt;
  }
  // Unless long strings are allowed, the new text must fit the room that the original had in the
  // executable.
  if (!deh_long_strings_allowed &&
      replacement.size() > DEH_MaxReplacementLength(std::strlen(text->text))) {
    DEH_ReportError(stream,
                    "Replacement string is longer than the maximum possible in morvant.exe");
    return std::nullopt;
  }
  // Filed under the original text, which is what the game passes to DEH_LookupString when it needs
  // the string.
  DEH_AddStringReplacement(text->text, replacement);
  return std::nullopt;
}

constexpr DehSection kSections[] = {
    {.name = "Ammo", .start = StartAmmo, .line = SetAmmo, .checksum = DigestAmmo},
    {.name = "Frame",
     .init = DEH_SelectPatchVersion,
     .start = StartFrame,
     .line = SetFrame,
     .checksum = DigestFrames},
    {.name = "Sound", .start = DEH_StartRow<kSoundHeading, sound_table>, .line = SetSound},
    {.name = "Text", .start = StartText, .line = DEH_IgnoreLine},
    {.name = "Thing", .start = StartThing, .line = SetThing, .checksum = DigestThings},
    {.name = "Weapon", .start = StartWeapon, .line = SetWeapon, .checksum = DigestWeapons},
};

}  // namespace

void DEH_UseMorvantSections() {
  // Sets the default before any patch is read; "-mpever" can replace it later, when the sections
  // are set up.
  deh_patch_version = 0;
  DEH_SetSections(kSections);
}

}  // namespace tw::morvant
