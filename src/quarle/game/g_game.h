// The course of a Quarle game: new games, levels, exits inside the hub of maps, new lives and the
// one game action that the next tic carries out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/d_event.h"
#include "net/d_loop.h"
#include "net/d_ticcmd.h"
#include "quarle/play/p_player.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"
#include "world/p_game.h"

namespace tw::quarle {

// The numbers are stored nowhere, but the ticker's table lists the actions in this order.
enum class GameAction : int32_t {
  None,
  EnterLevel,
  NewGame,
  LoadLevelState,  // From `level_file_path` of the save folders.
  SaveGame,        // Into the chosen slot.
  PlayDemo,
  FinishLevel,
  Finale,  // The slideshow.
  EnterNextMap,
  Screenshot,
};

inline GameAction game_action = GameAction::None;

// Where a level exit leads: the map, the spot of the map's spot table (from 1; 0 for the map's
// start) and the facing there.
struct Destination {
  int32_t map = 0;
  int32_t spot = 0;
  Angle angle = 0;
};
inline Destination destination;

// A new game that the menu asked for.
inline Skill new_game_skill = Skill::Easy;
inline int32_t new_game_map = 2;

// The tic at which the level in play was entered, and the clock then.
inline int32_t level_start_tic = 0;
inline int32_t level_start_time = 0;

// Tics for which the mouse's fire button fires nothing, after a click that closed the menu.
inline int32_t mouse_fire_countdown = 0;

inline constexpr int kSkills = 5;

// Game actions, and what asks for them.
void G_EnterLevel();
void G_StartGame(Skill skill, int32_t map);
void G_RequestNewGame(Skill skill, int32_t map);
void G_BeginNewGame();
void G_FinishLevel();
void G_RequestLevelExit(int32_t map, int32_t spot, Angle angle);
void G_RequestMapChange(int32_t map);  // 0 for the next one.
void G_RequestFinale();
void G_RequestScreenshot();

// New lives and arrivals.
void G_ResetPlayerRecord(int player);
void G_RebornPlayer(int player);
bool G_IsSpawnSpotFree(Player& player, const MapThing& spot);
void G_SpawnAtDeathmatchSpot(int player);
void G_PlacePlayerAtSpot();
void G_TeleportToSpot(int32_t spot);

// The easiest skill slows some monsters down, and the hardest or "-fast" speeds some up.
void G_SetSkillPace(Skill skill, bool fast_option);

// The spot of the map's spot table that an exit tag's arrival number names, if it is one.
const MapThing* G_ArrivalSpot(int32_t spot);

// Skill, from anything: an option, a peer, a demo or a level file.
constexpr Skill G_ClampSkill(int32_t skill) {
  return Skill{skill < 0 ? 0 : skill >= kSkills ? kSkills - 1 : skill};
}

// The tic command of the console player, and the events the menu has left.
void G_MakeTicCommand(TicCommand& command, int32_t tic);
bool G_GameResponder(const InputEvent& event);
// A save travels as a special command, so that every peer saves in the same tic; only this
// program's own request writes files.
void G_RequestSave(int slot);
// Set when this program's command carries its own save request, until the ticker obeys it.
inline bool own_save_pending = false;
// This program's save request that no tic command has carried yet.
inline std::optional<int> unsent_save_slot;

// "-turbo" scales these.
inline MoveSpeeds move_speeds;

// One game tic: the tic loop's callback, and the ticker at its end.
void D_RunOneTic(TicSet& set);
void G_GameTicker(const TicSet& set);
// What a special command asks of every peer; `own_save` when this program asked for the save.
void G_ObeySpecialCommand(uint8_t buttons, bool own_save);

// Demos: six bytes a player and tic after a 16-byte header.
inline constexpr uint8_t kDemoVersion = 101;
inline constexpr size_t kDemoHeaderSize = 16;
void G_InitDemoRules();
void G_PrepareDemoRecording(std::string_view name);
void G_WriteDemoHeader();
void G_RequestDemo(std::string_view lump_name);
void G_StartTimedDemo(std::string_view lump_name);
void G_StartDemoPlayback();
// For every player in the game, each tic. The demo-quit key ends a recording.
void G_ReadDemoCommand(TicCommand& command);
void G_WriteDemoCommand(TicCommand& command);
// True when a playback ended; a recording or a timed demo ends the program.
bool G_FinishDemo();

}  // namespace tw::quarle
