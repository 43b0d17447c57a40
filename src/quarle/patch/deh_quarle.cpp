/*
 * Describes Quarle's tables to the patch reader. Each field table pairs a name from the patch
 * format with the member it sets and, where needed, a check of the value; kSections joins these
 * tables to their headings, and DEH_UseQuarleSections registers them all. Sounds take another
 * path: their table arrives at run time, so their section has its own functions for the heading
 * and for each line. Registration has to come before the first patch is read.
 */
#include "quarle/patch/deh_quarle.h"

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_mapping.h"
#include "engine/wad/w_wad.h"
#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "quarle/data/tuning.h"
#include "quarle/data/weapons.h"
#include "quarle/patch/deh_cheats.h"
#include "shell/deh_sections.h"

namespace tw::quarle {
namespace {

// A view of the caller's table, not a copy: patches write through it, so the table must outlive
// them. It is empty until DEH_UseQuarleSections runs.
std::span<SoundEffectInfo> sounds;

// Every number that the game uses to index a table is checked against that table.

template <auto kMember>
using StateMember = DehRowMember<kMember, kNumStates>;
template <auto kMember>
using SoundMember = DehRowMember<kMember, kNumSounds>;

// Type 8 is no ammunition, which the weapons that need none use.
constexpr DehField<WeaponInfo> AmmoTypeField() {
  // Starts from the plain member field and replaces its check, because None has to be allowed
  // besides the rows of ammo_info.
  DehField<WeaponInfo> field = DehMember<&WeaponInfo::ammo>("Ammo type");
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

// An entry with only a name has no member to set, but it still holds its place in the table's
// order.
constexpr DehField<StateInfo> kFrameFields[] = {
    DehMember<&StateInfo::sprite>("Sprite number").Below(kNumSprites),
    DehMember<&StateInfo::frame>("Sprite subnumber"),
    DehMember<&StateInfo::tics>("Duration"),
    StateMember<&StateInfo::next>("Next frame"),
    {"Action pointer"},
};

// The names on the right belong to the patch format and need not match the members: "Width" sets
// the radius, and "Bits" the flags. States and sounds go through the checked helpers because the
// game uses them as indexes.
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
    StateMember<&ThingInfo::crash_state>("Crash frame"),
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
    {"Name pointer"},
};

constexpr DehField<WeaponInfo> kWeaponFields[] = {
    AmmoTypeField(),
    // The format has these two names the wrong way round.
    StateMember<&WeaponInfo::up_state>("Deselect frame"),
    StateMember<&WeaponInfo::down_state>("Select frame"),
    StateMember<&WeaponInfo::ready_state>("Bobbing frame"),
    StateMember<&WeaponInfo::attack_state>("Shooting frame"),
    StateMember<&WeaponInfo::flash_state>("Firing frame"),
    {"? Unknown"},
};

// The format holds an address in "Zero 1": only "none" can be honoured, and anything else is
// refused as unsupported by the line itself.
constexpr DehField<SoundEffectInfo> kSoundFields[] = {
    {"Offset"},
    {"Zero/One"},
    DehMember<&SoundEffectInfo::priority>("Value"),
    {.name = "Zero 1", .set = [](SoundEffectInfo& sound, int32_t) { sound.link = nullptr; }},
    DehMember<&SoundEffectInfo::pitch>("Zero 2"),
    DehMember<&SoundEffectInfo::volume>("Zero 3"),
    {"Zero 4"},
    DehMember<&SoundEffectInfo::usefulness>("Neg. One 1"),
    // -1 has the lump looked up by name when the sound is first played.
    {.name = "Neg. One 2",
     .set = [](SoundEffectInfo& sound, int32_t lump) { sound.lumpnum = lump; },
     .accepts = [](int32_t lump) { return lump >= -1 && lump < W_NumLumps(); }},
};

// Each entry points straight into tuning, so a patched value is seen wherever tuning is read
// afterwards: a new "Initial Health" is what G_ResetPlayerRecord gives at the next new life. The
// names are matched against patch files, so their odd spellings must stay.
constexpr DehValue kValues[] = {
    {"Initial Health", &tuning.initial_health},
    {"Initial Bullets", &tuning.initial_bullets},
    {"Max Health", &tuning.max_health},
    {"Max Armor", &tuning.max_armour},
    {"LeatherArmorClass", &tuning.leather_armour_class},
    {"Metal Armor Class", &tuning.metal_armour_class},
    {"Max Lifeorb", &tuning.max_life_orb},
    {"Lifeorb Health", &tuning.life_orb_health},
    {"Greatorb Health", &tuning.great_orb_health},
    {"God Mode Health", &tuning.god_mode_health},
    {"ZUPO Armor", &tuning.keys_cheat_armour},
    {"ZUPO Armor Class", &tuning.keys_cheat_armour_class},
    {"ZUVET Armor", &tuning.ammo_cheat_armour},
    {"ZUVET Armor Class", &tuning.ammo_cheat_armour_class},
    {"Searer Cells/Shot", &tuning.searer_cells_per_shot},
};

constexpr DehMiscValues kMisc{kValues, &tuning.monsters_infight};

// The name is what a patch file uses, not the word that the player types. The cheats dev_mode,
// upgrades, targeter and power_menu have no row, so this section cannot change them.
constexpr DehCheat kCheats[] = {
    {"Change music", &cheats.music},
    {"Level Warp", &cheats.warp},
    {"Stealth Boots", &cheats.stealth},
    {"Relic piece", &cheats.relic},
    {"FPS", &cheats.position},
    {"TeleportMapSpot", &cheats.spot},
    {"Gold&StatTokens", &cheats.gold},
    {"God mode", &cheats.god},
    {"Keys", &cheats.keys},
    {"Weapons & Ammo", &cheats.weapons},
    {"Plonduth", &cheats.kill_all},
    {"No Clipping", &cheats.no_clip},
    {"Berserk", &cheats.powers[0]},
    {"Invisibility", &cheats.powers[1]},
    {"Enviro Suit", &cheats.powers[2]},
    {"Health", &cheats.health},
    {"Backpack", &cheats.backpack},
};

// The limit is the size of the table at run time, and the row found here is the one that
// SetSoundField gets for the lines that follow.
DehRow StartSound(DehStream& stream, const std::string& line) {
  return DEH_ReadHeading(stream, line, kSoundHeading, sounds.size());
}

// Without a row the line is not even parsed, so lines under a refused heading change nothing.
void SetSoundField(DehStream& stream, const std::string& line, DehRow row) {
  const auto field = row ? DEH_ReadAssignment(stream, line) : std::nullopt;
  if (!field) return;
  const int32_t value = M_ParseDecimal(field->value);
  // This has to come before the setter, which ignores its value and clears the link. "Zero 1 = 0"
  // goes on and clears it; "Zero 1 = 5" is reported and leaves the link as it was.
  if (M_EqualsNoCase(field->name, "Zero 1") && value != 0) {
    DEH_ReportWarning(stream, "Field '%s' is unsupported", field->name.c_str());
    return;
  }
  DEH_MapSetInteger<SoundEffectInfo>(stream, kSoundFields, sounds[*row], field->name, value);
}

// The other tables are named as template arguments, which the compiler must know. The sound table
// is known only at run time, so its section is written out with two functions. The frame section
// takes the weapons' tables as well as the states.
constexpr DehSection kSections[] = {
    DehTableSection<kAmmoHeading, ammo_info, kAmmoFields>("Ammo"),
    DehCheatSection<kCheats>(),
    DehFrameSection<states, kFrameFields, weapon_info, kWeaponFields>(),
    DehMiscSection<kMisc>(),
    DehPointerSection<states>(),
    {.name = "Sound", .start = StartSound, .line = SetSoundField},
    kDehTextSection,
    DehTableSection<kThingHeading, thing_info, kThingFields>("Thing"),
    DehTableSection<kWeaponHeading, weapon_info, kWeaponFields>("Weapon"),
};

}  // namespace

// kCheats holds the addresses of this object's members as constants, so it must remain a single
// object with static storage.
Cheats cheats;

// The fixed size in the parameter makes the compiler refuse a table of another length, which keeps
// the bound kNumSounds in SoundMember true for this table.
void DEH_UseQuarleSections(std::span<SoundEffectInfo, kNumSounds> table) {
  sounds = table;
  DEH_SetSections(kSections);
}

}  // namespace tw::quarle
