// The start-up picture in its own 640x480 window, with a row of notches for the textures and flats
// that load and another for the players that join. Every step also shows on the console.
#pragma once

#include <string_view>

#include "engine/util/m_bytes.h"
#include "sarnu/data/sounds.h"

namespace tw::sarnu {

// What the screen plays. Tests put their own in.
struct StartupSounds {
  void (*play_song)(std::string_view name) = nullptr;
  void (*play_sound)(Sound sound) = nullptr;
};
extern StartupSounds startup_sounds;

// Opens the screen unless the settings, "-debug" (startup_debug) or the control test keep it
// closed.
void ST_Init();
void ST_Finish();
bool ST_Active();

// One texture or flat loaded; Escape quits the program.
void ST_StepProgress();
// One player has joined.
void ST_NetworkStep();
void ST_NetworkComplete();

// Every start-up line goes to the console.
[[gnu::format(printf, 1, 2)]] void ST_Print(const char* format, ...);

// The whole "STARTUP" lump: 16 colours, then four planes of 640x480. Fatal when it is too short.
Bytes ST_ReadScreenLump();

}  // namespace tw::sarnu
