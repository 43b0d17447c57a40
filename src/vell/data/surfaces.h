// The wall textures and flats that Vell knows by name: switches and animations.
#pragma once

#include "world/movers/p_animation.h"

namespace tw::vell {

// Each edition has the switches of the ones before it too.
enum class SwitchSet { Shareware, Registered, Commercial };

// Pairs the two textures of one wall switch with the first edition that has it. The set is a lower
// bound, not an exact match: a Registered row belongs to Registered and to Commercial, but not to
// Shareware.
struct SwitchDefinition {
  // The enumerators rise from Shareware to Commercial, so a row belongs to an edition when its set
  // is not greater than that edition's.
  SwitchSet set;
  // Both names point at string literals, which last for the whole program, so nothing has to free
  // them.
  const char* off;
  const char* on;
};

// The rows stand in edition order: 19 Shareware, 10 Registered, 11 Commercial. An edition
// therefore has the first 19, 29 or all 40 rows, and a new row must go inside its own group to
// keep that true. The two names of a pair differ only in their digit, SW1 for off and SW2 for on.
inline constexpr SwitchDefinition kSwitches[] = {
    {SwitchSet::Shareware, "SW1BRCOM", "SW2BRCOM"},
    {SwitchSet::Shareware, "SW1BRN1", "SW2BRN1"},
    {SwitchSet::Shareware, "SW1BRN2", "SW2BRN2"},
    {SwitchSet::Shareware, "SW1BRNGN", "SW2BRNGN"},
    {SwitchSet::Shareware, "SW1BROWN", "SW2BROWN"},
    {SwitchSet::Shareware, "SW1COMM", "SW2COMM"},
    {SwitchSet::Shareware, "SW1COMP", "SW2COMP"},
    {SwitchSet::Shareware, "SW1DIRT", "SW2DIRT"},
    {SwitchSet::Shareware, "SW1EXIT", "SW2EXIT"},
    {SwitchSet::Shareware, "SW1GRAY", "SW2GRAY"},
    {SwitchSet::Shareware, "SW1GRAY1", "SW2GRAY1"},
    {SwitchSet::Shareware, "SW1METAL", "SW2METAL"},
    {SwitchSet::Shareware, "SW1PIPE", "SW2PIPE"},
    {SwitchSet::Shareware, "SW1SLAD", "SW2SLAD"},
    {SwitchSet::Shareware, "SW1STARG", "SW2STARG"},
    {SwitchSet::Shareware, "SW1STON1", "SW2STON1"},
    {SwitchSet::Shareware, "SW1STON2", "SW2STON2"},
    {SwitchSet::Shareware, "SW1STONE", "SW2STONE"},
    {SwitchSet::Shareware, "SW1STRTN", "SW2STRTN"},
    {SwitchSet::Registered, "SW1BLUE", "SW2BLUE"},
    {SwitchSet::Registered, "SW1CMT", "SW2CMT"},
    {SwitchSet::Registered, "SW1GARG", "SW2GARG"},
    {SwitchSet::Registered, "SW1GSTON", "SW2GSTON"},
    {SwitchSet::Registered, "SW1HOT", "SW2HOT"},
    {SwitchSet::Registered, "SW1LION", "SW2LION"},
    {SwitchSet::Registered, "SW1SATYR", "SW2SATYR"},
    {SwitchSet::Registered, "SW1SKIN", "SW2SKIN"},
    {SwitchSet::Registered, "SW1VINE", "SW2VINE"},
    {SwitchSet::Registered, "SW1WOOD", "SW2WOOD"},
    {SwitchSet::Commercial, "SW1PANEL", "SW2PANEL"},
    {SwitchSet::Commercial, "SW1ROCK", "SW2ROCK"},
    {SwitchSet::Commercial, "SW1MET2", "SW2MET2"},
    {SwitchSet::Commercial, "SW1WDMET", "SW2WDMET"},
    {SwitchSet::Commercial, "SW1BRIK", "SW2BRIK"},
    {SwitchSet::Commercial, "SW1MOD1", "SW2MOD1"},
    {SwitchSet::Commercial, "SW1ZIM", "SW2ZIM"},
    {SwitchSet::Commercial, "SW1STON6", "SW2STON6"},
    {SwitchSet::Commercial, "SW1TEK", "SW2TEK"},
    {SwitchSet::Commercial, "SW1MARB", "SW2MARB"},
    {SwitchSet::Commercial, "SW1SKULL", "SW2SKULL"},
};

// Nine flats, then thirteen wall textures, each row naming the two ends of a run of frames. The
// names don't always tell the length of the run: FIREWALA to FIREWALL has no numbers to count. The
// slime flats are three separate runs of four, 01 to 04, 05 to 08 and 09 to 12, so joining them
// would change what is shown. Unlike the switches, these rows carry no edition.
inline constexpr AnimationDefinition kAnimations[] = {
    {SurfaceType::Flat, "NUKAGE1", "NUKAGE3"},      {SurfaceType::Flat, "FWATER1", "FWATER4"},
    {SurfaceType::Flat, "SWATER1", "SWATER4"},      {SurfaceType::Flat, "LAVA1", "LAVA4"},
    {SurfaceType::Flat, "BLOOD1", "BLOOD3"},        {SurfaceType::Flat, "RROCK05", "RROCK08"},
    {SurfaceType::Flat, "SLIME01", "SLIME04"},      {SurfaceType::Flat, "SLIME05", "SLIME08"},
    {SurfaceType::Flat, "SLIME09", "SLIME12"},      {SurfaceType::Texture, "BLODGR1", "BLODGR4"},
    {SurfaceType::Texture, "SLADRIP1", "SLADRIP3"}, {SurfaceType::Texture, "BLODRIP1", "BLODRIP4"},
    {SurfaceType::Texture, "FIREWALA", "FIREWALL"}, {SurfaceType::Texture, "GSTFONT1", "GSTFONT3"},
    {SurfaceType::Texture, "FIRELAV3", "FIRELAVA"}, {SurfaceType::Texture, "FIREMAG1", "FIREMAG3"},
    {SurfaceType::Texture, "FIREBLU1", "FIREBLU2"}, {SurfaceType::Texture, "ROCKRED1", "ROCKRED3"},
    {SurfaceType::Texture, "BFALL1", "BFALL4"},     {SurfaceType::Texture, "SFALL1", "SFALL4"},
    {SurfaceType::Texture, "WFALL1", "WFALL4"},     {SurfaceType::Texture, "DBRAIN1", "DBRAIN4"},
};

}  // namespace tw::vell
