// The wall textures and flats that Quarle knows by name: switches, animations, liquids and sliding
// doors.
#pragma once

#include "quarle/data/sounds.h"
#include "world/movers/p_animation.h"

namespace tw::quarle {

// A switch is a pair of textures. The sound comes last and has a default, so a row may stop after
// the two names, as the one for SWLITE01 does.
struct SwitchDefinition {
  const char* off;
  const char* on;
  Sound sound = Sound::None;  // None for the usual click.
};

// Several switches may share a picture for the on position: COMP05, COMP09 and COMP13 all turn
// into COMP12B, so an on texture does not always lead back to one off texture. Some off textures
// also belong to an animation below: SWTRMG01 to SWTRMG03 form a run, and the switch's on texture,
// SWTRMG04, stands outside it. COMP12 is both a switch and the last frame of the run from COMP09.
inline constexpr SwitchDefinition kSwitches[] = {
    {"GLASS01", "GLASS02", Sound::BreakGlass},
    {"GLASS03", "GLASS04", Sound::BreakGlass},
    {"GLASS05", "GLASS06", Sound::BreakGlass},
    {"GLASS07", "GLASS08", Sound::BreakGlass},
    {"GLASS17", "GLASS18", Sound::BreakGlass},
    {"GLASS19", "GLASS20", Sound::BreakGlass},
    {"SWKNOB01", "SWKNOB02", Sound::Knob},
    {"SWLITE01", "SWLITE02"},
    {"SWCHN01", "SWCHN02", Sound::PullChain},
    {"COMP01", "COMP04B", Sound::BreakGlass},
    {"COMP05", "COMP12B", Sound::BreakGlass},
    {"COMP09", "COMP12B", Sound::BreakGlass},
    {"COMP12", "COMP04B", Sound::BreakGlass},
    {"COMP13", "COMP12B", Sound::BreakGlass},
    {"COMP17", "COMP20B", Sound::BreakGlass},
    {"COMP21", "COMP28B", Sound::BreakGlass},
    {"WALTEK09", "WALTEKB1"},
    {"WALTEK10", "WALTEKB1"},
    {"WALTEK15", "WALTEKB1"},
    {"SWFORC01", "SWFORC02"},
    {"SWEXIT01", "SWEXIT02"},
    {"DORSBK01", "DORSBK02", Sound::StoneSwitch},
    {"SWSLD01", "SWSLD02"},
    {"DORWS04", "DORWS05", Sound::BoltSwitch},
    {"SWIRON01", "SWIRON02"},
    {"GLASS09", "GLASS10", Sound::BreakGlass},
    {"GLASS11", "GLASS12", Sound::BreakGlass},
    {"GLASS13", "GLASS14", Sound::BreakGlass},
    {"GLASS15", "GLASS16", Sound::BreakGlass},
    {"SWFORC03", "SWFORC04"},
    {"SWCIT01", "SWCIT02"},
    {"SWTRMG01", "SWTRMG04"},
    {"SWMETL01", "SWMETL02"},
    {"SWWOOD01", "SWWOOD02"},
    {"SWTKBL01", "SWTKBL02"},
    {"AZWAL21", "AZWAL22"},
    {"SWINDT01", "SWINDT02"},
    {"SWRUST01", "SWRUST02"},
    {"SWCHAP01", "SWCHAP02"},
    {"SWALIN01", "SWALIN02"},
    {"SWWALG01", "SWWALG02"},
    {"SWWALG03", "SWWALG04"},
    {"SWTRAM01", "SWTRAM02"},
    {"SWTRAM03", "SWTRAM04"},
    {"SWORC01", "SWORC02"},
    {"SWBRIK01", "SWBRIK02"},
    {"SWIRON03", "SWIRON04"},
    {"SWIRON05", "SWIRON06"},
    {"SWIRON07", "SWIRON08"},
    {"SWCARD01", "SWCARD02", Sound::KeyCard},
    {"SWSIGN01", "SWSIGN02"},
    {"SWLEV01", "SWLEV02"},
    {"SWLEV03", "SWLEV04"},
    {"SWLEV05", "SWLEV06"},
    {"SWBRN01", "SWBRN02", Sound::KeyCard},
    {"SWPIP01", "SWPIP02", Sound::Valve},
    {"SWPALM01", "SWPALM02", Sound::ScannerSwitch},
    {"SWKNOB03", "SWKNOB04", Sound::Knob},
    {"ALTSW01", "ALTSW02"},
    {"COMP25", "COMP28B", Sound::BreakGlass},
    {"COMP29", "COMP20B", Sound::BreakGlass},
    {"COMP33", "COMP50", Sound::BreakGlass},
    {"COMP42", "COMP51", Sound::BreakGlass},
    {"GODSCRN1", "GODSCRN2", Sound::PriestTaunt},
    {"ALIEN04", "ALIEN05"},
    {"CITADL04", "CITADL05"},
    {"SWITE03", "SWITE04"},
    {"SWTELP01", "SWTELP02"},
    {"BRNSCN01", "BRNSCN05", Sound::FireBurst},
};

// Each row gives the two ends of a run, not the frames between them: COMP33 to COMP37 spans five
// textures. P_VWATR1 is spelt the same way in kLiquidFlats, and the two have to agree for that
// frame to count as liquid.
inline constexpr AnimationDefinition kAnimations[] = {
    {SurfaceType::Flat, "F_SCANR5", "F_SCANR8", 4},
    {SurfaceType::Flat, "F_WATR01", "F_WATR03", 8},
    {SurfaceType::Flat, "F_PWATR1", "F_PWATR3", 11},
    {SurfaceType::Flat, "F_SCANR1", "F_SCANR4", 4},
    {SurfaceType::Texture, "SCAN05", "SCAN08", 4},
    {SurfaceType::Texture, "SWTRMG01", "SWTRMG03", 4},
    {SurfaceType::Texture, "SCAN01", "SCAN04", 4},
    {SurfaceType::Texture, "COMP01", "COMP04", 4},
    {SurfaceType::Texture, "COMP05", "COMP08", 6},
    {SurfaceType::Texture, "COMP09", "COMP12", 11},
    {SurfaceType::Texture, "COMP13", "COMP16", 12},
    {SurfaceType::Texture, "COMP17", "COMP20", 12},
    {SurfaceType::Texture, "COMP21", "COMP24", 12},
    {SurfaceType::Texture, "COMP25", "COMP28", 12},
    {SurfaceType::Texture, "COMP29", "COMP32", 12},
    {SurfaceType::Texture, "COMP33", "COMP37", 12},
    {SurfaceType::Texture, "COMP38", "COMP41", 12},
    {SurfaceType::Texture, "COMP42", "COMP49", 10},
    {SurfaceType::Texture, "BRKGRY13", "BRKGRY16", 10},
    {SurfaceType::Texture, "BRNSCN01", "BRNSCN04", 10},
    {SurfaceType::Texture, "CONCRT09", "CONCRT12", 11},
    {SurfaceType::Texture, "CONCRT22", "CONCRT25", 11},
    {SurfaceType::Texture, "WALPMP01", "WALPMP02", 16},
    {SurfaceType::Texture, "WALTEK16", "WALTEK17", 8},
    {SurfaceType::Texture, "FORCE01", "FORCE04", 4},
    {SurfaceType::Texture, "FORCE05", "FORCE08", 4},
    {SurfaceType::Texture, "FAN01", "FAN02", 4},
    {SurfaceType::Flat, "P_VWATR1", "F_VWATR3", 4},
    {SurfaceType::Flat, "F_HWATR1", "F_HWATR3", 4},
    {SurfaceType::Flat, "F_TELE1", "F_TELE2", 4},
    {SurfaceType::Flat, "F_FAN1", "F_FAN2", 4},
    {SurfaceType::Flat, "F_CONVY1", "F_CONVY2", 4},
    {SurfaceType::Flat, "F_RDALN1", "F_RDALN4", 4},
};

// Water, then sludge. Things that stand on either sink in and splash.
inline constexpr int kWaterFlats = 9;
// All three frames of each animated liquid are listed, since any of them may be the one on the
// floor. Position decides the kind: indices 0 to 8 are water, with F_HWATR1 last at 8, and
// F_PWATR3 at 9 starts the sludge. A new water flat has to go in front of index 9, with
// kWaterFlats raised to 10, or the last water flat would count as sludge.
inline constexpr const char* kLiquidFlats[] = {"F_WATR03", "F_WATR02", "F_WATR01", "F_VWATR3",
                                               "F_VWATR2", "P_VWATR1", "F_HWATR3", "F_HWATR2",
                                               "F_HWATR1", "F_PWATR3", "F_PWATR2", "F_PWATR1"};

// A family's textures are its stem followed by 01 (shut) to 08 (open).
struct SlidingDoorFamily {
  // Six letters, to which two digits are added: DORSTN gives DORSTN01 to DORSTN08, eight
  // characters in full.
  const char* stem;
  Sound open_sound;
  // Families with one sound for both directions repeat it here, as DORQTR does with Airlock.
  Sound close_sound;
};

// Has to match the number of textures in each family. With seven families the table stands for 7 *
// 8 = 56 textures.
inline constexpr int kSlidingDoorFrames = 8;
inline constexpr SlidingDoorFamily kSlidingDoorFamilies[] = {
    {"SIGLDR", Sound::LargeMetalDoorOpen, Sound::LargeMetalDoorClose},
    {"DORSTN", Sound::StoneDoor, Sound::StoneDoor},
    {"DORQTR", Sound::Airlock, Sound::Airlock},
    {"DORCRG", Sound::SmallMetalDoorOpen, Sound::SmallMetalDoorClose},
    {"DORCHN", Sound::ChainDoorOpen, Sound::ChainDoorClose},
    {"DORIRS", Sound::Airlock, Sound::Airlock},
    {"DORALN", Sound::Airlock, Sound::Airlock},
};

}  // namespace tw::quarle
