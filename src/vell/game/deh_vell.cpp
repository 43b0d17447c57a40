/*
 * Describes to the shared patch reader what a patch may change in this game. Each table pairs the
 * names used in a patch with members of the game's live tables, and `kSections` gathers them under
 * their section headings. Once DEH_UseVellSections has installed that list, the reader picks a
 * section by its heading and writes values straight into states, things, weapons, tuning and
 * cheats. Texts take another path: their keys are resolved to the built-in string, and a
 * replacement is recorded for it.
 */
#include "vell/game/deh_vell.h"

#include "engine/patch/deh_str.h"
#include "shell/deh_sections.h"
#include "vell/data/states.h"
#include "vell/data/things.h"
#include "vell/data/tuning.h"
#include "vell/data/weapons.h"
#include "vell/game/s_sound.h"
#include "vell/ui/st_cheats.h"

namespace tw::vell {
namespace {

// For members that hold a state number; the size of the state table goes along as the bound.
// SoundMember does the same for sounds.
template <auto kMember>
using StateMember = DehRowMember<kMember, kNumStates>;
template <auto kMember>
using SoundMember = DehRowMember<kMember, kNumSounds>;

constexpr DehField<WeaponInfo> AmmoTypeField() {
  DehField<WeaponInfo> field = DehMember<&WeaponInfo::ammo>("Ammo type");
  // A plain upper bound would not do, because None is 5 and lies beyond the table with a gap
  // before it. Types 0 to 3 and 5 are accepted, while 4 is refused.
  field.accepts = [](int32_t type) {
    return ammo_info.Contains(Ammo{type}) || Ammo{type} == Ammo::None;
  };
  return field;
}

// The order of each table is that of the digest that peers compare.

constexpr DehField<AmmoInfo> kAmmoFields[] = {
    DehMember<&AmmoInfo::clip_size>("Per ammo"),
    DehMember<&AmmoInfo::maximum>("Max ammo"),
};

// The sprite and the next frame are used as indices and carry a bound; the duration and the two
// unknowns are plain numbers. "Codep frame" has a name but no member to write to.
constexpr DehField<StateInfo> kFrameFields[] = {
    DehMember<&StateInfo::sprite>("Sprite number").Below(kNumSprites),
    DehMember<&StateInfo::frame>("Sprite subnumber"),
    DehMember<&StateInfo::tics>("Duration"),
    StateMember<&StateInfo::next>("Next frame"),
    DehMember<&StateInfo::misc1>("Unknown 1"),
    DehMember<&StateInfo::misc2>("Unknown 2"),
    {"Codep frame"},
};

// Members that refer to a state or a sound go through the bounded helpers. A new member of that
// kind should too, since a plain DehMember states no limit.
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
    StateMember<&ThingInfo::death_state>("Death frame"),
    StateMember<&ThingInfo::extreme_death_state>("Exploding frame"),
    SoundMember<&ThingInfo::death_sound>("Death sound"),
    DehMember<&ThingInfo::speed>("Speed"),
    DehMember<&ThingInfo::radius>("Width"),
    DehMember<&ThingInfo::height>("Height"),
    DehMember<&ThingInfo::mass>("Mass"),
    DehMember<&ThingInfo::damage>("Missile damage"),
    SoundMember<&ThingInfo::active_sound>("Action sound"),
    DehMember<&ThingInfo::flags>("Bits"),
    StateMember<&ThingInfo::raise_state>("Respawn frame"),
};

constexpr DehField<WeaponInfo> kWeaponFields[] = {
    AmmoTypeField(),
    // The format has these two names the wrong way round.
    StateMember<&WeaponInfo::up_state>("Deselect frame"),
    StateMember<&WeaponInfo::down_state>("Select frame"),
    StateMember<&WeaponInfo::ready_state>("Bobbing frame"),
    StateMember<&WeaponInfo::attack_state>("Shooting frame"),
    StateMember<&WeaponInfo::flash_state>("Firing frame"),
};

// Each row points at the live variable, so a patched value counts from the moment it is read. Code
// that copies a tuning value before the patches are loaded would keep the old one.
constexpr DehValue kValues[] = {
    {"Initial Health", &tuning.initial_health},
    {"Initial Bullets", &tuning.initial_bullets},
    {"Max Health", &tuning.max_health},
    {"Max Armor", &tuning.max_armour},
    {"Green Armor Class", &tuning.green_armour_class},
    {"Blue Armor Class", &tuning.blue_armour_class},
    {"Max Lifeorb", &tuning.max_life_orb},
    {"Lifeorb Health", &tuning.life_orb_health},
    {"Greatorb Health", &tuning.great_orb_health},
    {"God Mode Health", &tuning.god_mode_health},
    {"ZUPO Armor", &tuning.ammo_cheat_armour},
    {"ZUPO Armor Class", &tuning.ammo_cheat_armour_class},
    {"ZUVET Armor", &tuning.keys_cheat_armour},
    {"ZUVET Armor Class", &tuning.keys_cheat_armour_class},
    {"Arc Cells/Shot", &tuning.arc_cells_per_shot},
};

// Infighting is handed over apart from the list of plain values.
constexpr DehMiscValues kMisc{kValues, &tuning.monsters_infight};

// The six power cheats are told apart by index alone, so these rows have to follow the order of
// `cheats.powers`.
constexpr DehCheat kCheats[] = {
    {"Change music", &cheats.music},
    {"Chainsaw", &cheats.chainsaw},
    {"God mode", &cheats.god},
    {"Ammo & Keys", &cheats.ammo_and_keys},
    {"Ammo", &cheats.ammo},
    {"No Clipping 1", &cheats.no_clip},
    {"No Clipping 2", &cheats.sequel_no_clip},
    {"Invincibility", &cheats.powers[0]},
    {"Berserk", &cheats.powers[1]},
    {"Invisibility", &cheats.powers[2]},
    {"Radiation Suit", &cheats.powers[3]},
    {"Auto-map", &cheats.powers[4]},
    {"Lite-Amp Goggles", &cheats.powers[5]},
    {"Power-up menu", &cheats.power_menu},
    {"Level Warp", &cheats.warp},
    {"Player Position", &cheats.position},
    {"Map cheat", &cheats.map},
};

// A bad heading brings a warning, and the section is still read. No row is returned because every
// line names its own text, which is also why ReplaceString ignores its row argument.
DehRow StartStrings(DehStream& stream, const std::string& line) {
  if (!M_TrimSpaces(line).starts_with("[STRINGS]")) {
    DEH_ReportWarning(stream, "Parse error on section start");
  }
  return std::nullopt;
}

void ReplaceString(DehStream& stream, const std::string& line, DehRow) {
  // Built on the first call and kept, as the keys do not change while the program runs.
  static const std::vector<DehStringKey> rows = DEH_StringKeys();
  const auto assignment = DEH_ReadAssignment(stream, line);
  if (!assignment) return;
  for (const DehStringKey& row : rows) {
    // A line for HUSTR_1 replaces `kSequelLevelNames[0]`. The loop does not stop at a match, and a
    // key that is not in the list passes without a warning from here.
    if (row.key == assignment->name) DEH_AddStringReplacement(row.text, assignment->value);
  }
}

// The frame section is given the weapon table as well as the states, and the pointer section works
// on the same states.
constexpr DehSection kSections[] = {
    DehTableSection<kAmmoHeading, ammo_info, kAmmoFields>("Ammo"),
    DehCheatSection<kCheats>(),
    DehFrameSection<states, kFrameFields, weapon_info, kWeaponFields>(),
    DehMiscSection<kMisc>(),
    DehPointerSection<states>(),
    DehSoundSection<sound_table>(),
    kDehTextSection,
    DehTableSection<kThingHeading, thing_info, kThingFields>("Thing"),
    DehTableSection<kWeaponHeading, weapon_info, kWeaponFields>("Weapon"),
    {.name = "[STRINGS]", .start = StartStrings, .line = ReplaceString},
};

}  // namespace

// Has to run before the first patch is loaded; LoadData calls it just ahead of the base patches.
void DEH_UseVellSections() { DEH_SetSections(kSections); }

}  // namespace tw::vell
