// The settings of the games themselves, with their defaults. The games and the setup program share
// these variables; display, input and sound devices have theirs beside their own code. Values come
// from files that people edit: whoever indexes or divides by one checks it first.
#pragma once

#include <array>
#include <string>

namespace tw {

inline std::string player_name;

// Contests and start-up.
inline int tw_precache_sounds = 1;
inline int tw_quickstart_delay = 50;  // Milliseconds, ten times over.
// The longest pass that the setup program offers, and all that a file gets.
inline constexpr int kQuickStartDelayMost = 300;
inline int tw_timer_enabled = 1;
inline int tw_timer_bg_colormap = 16;
inline int tw_timer_offset_x = -1;
inline int tw_timer_offset_y = 0;
inline int tw_timer_color_index = 168;
inline int tw_timer_shadow_index = 0;
inline int tw_secret_message = 0;
inline int tw_typematic_delay = 200;
inline int tw_typematic_rate = 30;
inline std::string tw_meta_id = "0";

// M_BindCommonKeys calls this.
void M_BindContestSettings();

// The games' own. The functions below say which game has which, and where its default differs.
inline int mouse_sensitivity = 5;
inline int mouse_sensitivity_y = 5;
inline int sfx_volume = 8;
inline int music_volume = 8;
inline int voice_volume = 15;
inline int snd_channels = 8;
inline int show_messages = 1;  // "messageson" in Sarnu's file.
inline int show_talk = 0;
inline int screenblocks = 10;  // "screensize" in Quarle's file.
inline int detaillevel = 0;
inline int vanilla_savegame_limit = 0;
inline int vanilla_demo_limit = 0;
inline int show_envell = 0;
inline int graphical_startup = 1;
inline std::string savedir = "sarndata/";
inline std::string back_flat = "F_PAVE01";
inline std::string nickname;
inline int comport = 0;                          // Unused, but kept in the file.
inline std::array<std::string, 10> chat_macros;  // A game fills in its own texts before loading.

// Each names the game's two files, sets its defaults and binds its controls and its settings from
// above, all but player_name. A program calls one, binds the devices' settings, and then loads.
void M_BindVellSettings();
void M_BindMorvantSettings();
void M_BindSarnuSettings();
void M_BindQuarleSettings();

}  // namespace tw
