// What Morvant's simulation asks of the sound code and the game flow around it.
#pragma once

#include "morvant/data/sounds.h"
#include "shell/s_channels.h"
#include "world/p_actor.h"

namespace tw::morvant {

struct Player;

struct PlayHost {
  // From a thing, a point, or everywhere when it is null; a volume of 127 is the loudest.
  void (*play_sound)(SoundOrigin origin, Sound sound, int32_t volume) = [](SoundOrigin, Sound,
                                                                           int32_t) {};
  void (*stop_origin_sound)(const Position& origin) = [](const Position&) {};
  void (*show_message)(Player& player, const char* text) = [](Player&, const char*) {};
  // The console player's status bar: a pickup's palette flash, and a key newly held.
  void (*palette_flash)() = [] {};
  void (*key_awarded)(int key) = [](int) {};
  void (*leave_level)() = [] {};
  void (*leave_level_by_secret_exit)() = [] {};
  // The status bar draws every field afresh on its next frame.
  void (*redraw_status_bar)() = [] {};
  void (*start_level_music)() = [] {};
  // Gives the player a body at one of the level's deathmatch starts.
  void (*spawn_at_deathmatch_spot)(Player& player) = [](Player&) {};
};

// Set by P_InitRules.
inline PlayHost play_host;

inline constexpr int32_t kFullVolume = 127;

// The sound code's own S_PlaySound takes a SoundOrigin; these reach it through the host, and a
// thing is passed on as a thing, so that the sound code can tell a player's sounds.
inline void S_PlaySound(const Position* origin, Sound sound) {
  play_host.play_sound(origin, sound, kFullVolume);
}
inline void S_PlaySound(const Actor* origin, Sound sound) {
  play_host.play_sound(origin, sound, kFullVolume);
}
inline void S_PlaySound(const Actor& origin, Sound sound) { S_PlaySound(&origin, sound); }
inline void S_PlaySound(std::nullptr_t, Sound sound) {
  play_host.play_sound(nullptr, sound, kFullVolume);
}

}  // namespace tw::morvant
