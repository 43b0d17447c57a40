// The course of a Sarnu game: new games, levels, hub travel, exits, new lives, saved games and
// demos. Whatever changes what is being played is requested here and carried out between tics.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/input/d_event.h"
#include "net/d_loop.h"
#include "sarnu/play/p_player.h"
#include "shell/g_flow.h"

namespace tw::sarnu {

// The numbers are the order in which the ticker's table lists them.
enum class PendingAction : int32_t {
  None,
  EnterLevel,
  StartChosen,
  NewGame,
  LoadSlot,
  SaveSlot,
  PlayDemo,
  LeaveLevel,
  HubTravel,
  LoadReborn,
  Victory,
  EnterAfterText,
  Screenshot,
};

inline PendingAction pending_action = PendingAction::None;

// What the requests leave for the actions to carry out.
struct GameRequests {
  int32_t leave_map = 0;  // kEndOfGame with leave_position kEndOfGame when the game is won.
  int32_t leave_position = 0;
  int32_t reborn_position = 0;  // The start group of the last entry into a hub.
  Skill chosen_skill = Skill::Medium;
  int32_t chosen_episode = 1;
  int32_t chosen_map = 1;
  int32_t load_slot = 0;
  int32_t save_slot = 0;
  std::string save_description;  // At most kSaveDescriptionLength characters.
};
inline GameRequests requests;

inline constexpr size_t kSaveDescriptionLength = 32;

// The tic at which the level in play was entered, and the clock then.
inline int32_t level_start_tic = 0;
inline int32_t level_start_time = 0;

// The inventory bar that the browse keys open; it closes by itself after kInventoryBarTics.
inline constexpr int32_t kInventoryBarTics = 5 * 35;
inline bool inventory_bar_open = false;
inline int32_t inventory_bar_tics = 0;

// The artifact under the console player's inventory cursor, or none.
Artifact G_ArtifactUnderCursor();
// Makes it the ready artifact and closes the bar.
void G_CloseInventoryBar();
// Keeps the press of the use key that is being held from using an artifact, as when it sent a chat
// line.
void G_ClearArtifactLatch();

// Requests, carried out by the next game tic.
void G_RequestLoad(int slot);
void G_RequestSave(int slot, std::string_view description);
void G_RequestNewGame(Skill skill);
void G_RequestStartChosen(Skill skill, int episode, int map);
void G_RequestMapTeleport(int map, int position);
void G_RequestLevelExit(int map, int position);
void G_RequestScreenshot();
void G_DeferPlayDemo(std::string_view lump_name);

// Runs the requested actions until none is left.
void G_RunPendingActions();

// The tic of the game: new lives, actions, the players' commands and the screen's ticker.
void G_GameTicker(const TicSet& set);
// The run-one-tic callback of the tic loop: players who left, the title pages, then the ticker.
void D_RunOneTic(TicSet& set);

void G_EnterLevel();
// Skill and map are brought into range.
void G_StartGame(Skill skill, int episode, int map);
// Forgets the hub and the scripts of the last game.
void G_NewGameInit();
void G_FinishLevel();
void G_PlayerLeaveMap(Player& player);
void G_RebornPlayer(int player);
bool G_IsSpawnSpotFree(Player& player, const MapThing& spot);
void G_SpawnAtDeathmatchSpot(int player);
// A start of the map; fatal, naming map, group and player, when the map has none such.
const MapThing& G_PlayerStart(int group, int player);

// The actions that the ticker runs; each clears the action or requests another.
void G_DoLoad();
void G_DoSave();

// "-loadgame" and "-recordfrom" at start-up, where a slot that cannot be loaded is fatal. The load
// runs with the first tic, or at once.
void G_LoadAtStartup(int slot, bool at_once);

// Demos. At start-up, a playback that ends moves the title pages on.
void G_InitDemoRules();
void G_BeginDemoRecording(Skill skill, int episode, int map, std::string_view name);
void G_StartDemoPlayback();
void G_StartTimedDemo(std::string_view lump_name);
bool G_FinishDemo();
void G_ReadDemoCommand(TicCommand& command);
void G_WriteDemoCommand(TicCommand& command);
// The header's size: skill, episode and map, then two bytes for each player slot.
inline size_t G_DemoHeaderSize() { return 3 + 2 * static_cast<size_t>(max_players); }

// The input of the console player, and the command built from it.
bool G_GameResponder(const InputEvent& event);
void G_MakeTicCommand(TicCommand& command, int32_t tic);
void G_ClearGameInput();
// A suicide that the menu asked for travels in the next command.
void G_RequestSuicide();
// "-artiskip": with the run key held, the use-artifact key steps the cursor back instead.
inline bool artifact_skip = false;

// Sarnu's own random table.
void G_InstallRandomTable();

}  // namespace tw::sarnu
