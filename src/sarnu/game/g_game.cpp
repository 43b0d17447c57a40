/*
 * Carries the game from one state to the next: starting, entering, leaving, loading and saving.
 * Most requests only note their details in `requests` and set pending_action; G_RunPendingActions
 * carries them out later. There is one such slot, so a newer request replaces an older one. New
 * games go through G_StartGame into G_EnterLevel, while leaving a level goes through G_FinishLevel
 * to the intermission or the finale. Saving takes a detour: its request goes out as a command
 * through G_RequestSaveCommand.
 */
#include "sarnu/game/g_game.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/system/z_zone.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "render/r_border.h"
#include "render/r_main.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/game/g_screens.h"
#include "sarnu/game/sv_hub.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_inventory.h"
#include "shell/g_input.h"
#include "world/m_random.h"

namespace tw::sarnu {
namespace {

constexpr int kFirstWarpNumber = 1;

int FirstMap() {
  const int map = P_MapForWarpNumber(kFirstWarpNumber);
  return map == -1 ? 1 : map;
}

bool SameCluster(int map, int other) { return P_MapCluster(map) == P_MapCluster(other); }

}  // namespace

// The cursor may point past the slots in use, as with an empty inventory, where inventory_slots is
// 0 and any position gives None.
Artifact G_ArtifactUnderCursor() {
  const Player& player = ConsolePlayer();
  const int slot = inventory_cursor.slot;
  if (slot < 0 || slot >= player.inventory_slots) return Artifact::None;
  return player.inventory[slot].type;
}

// Closing the bar is what makes the choice: the artifact under the cursor becomes the ready one,
// or None if there is nothing there.
void G_CloseInventoryBar() {
  ConsolePlayer().ready_artifact = G_ArtifactUnderCursor();
  inventory_bar_open = false;
}

void G_RequestLoad(int slot) {
  requests.load_slot = slot;
  pending_action = PendingAction::LoadSlot;
}

// Leaves pending_action alone. Longer descriptions are cut to kSaveDescriptionLength, shorter ones
// kept whole.
void G_RequestSave(int slot, std::string_view description) {
  requests.save_slot = slot;
  requests.save_description = description.substr(0, kSaveDescriptionLength);
  G_RequestSaveCommand(slot);
}

void G_RequestNewGame(Skill skill) {
  requests.chosen_skill = skill;
  pending_action = PendingAction::NewGame;
}

void G_RequestStartChosen(Skill skill, int episode, int map) {
  requests.chosen_skill = skill;
  requests.chosen_episode = episode;
  requests.chosen_map = map;
  pending_action = PendingAction::StartChosen;
}

// Shares its two fields with G_RequestLevelExit, but the action differs: hub travel goes straight
// to SV_TravelToMap, without the intermission or the G_PlayerLeaveMap calls of G_FinishLevel.
void G_RequestMapTeleport(int map, int position) {
  requests.leave_map = map;
  requests.leave_position = position;
  pending_action = PendingAction::HubTravel;
}

void G_RequestLevelExit(int map, int position) {
  requests.leave_map = map;
  requests.leave_position = position;
  pending_action = PendingAction::LeaveLevel;
}

void G_RequestScreenshot() { pending_action = PendingAction::Screenshot; }

void G_EnterLevel() {
  level_start_tic = gametic;
  flow.state = GameState::Level;
  for (int i = 0; i < max_players; ++i) {
    Player& player = players[i];
    // Only the dead are marked for rebirth; a living player keeps the state that came along from
    // the last map.
    if (game.player_in_game[i] && player.player_state == PlayerState::Dead) {
      player.player_state = PlayerState::Reborn;
    }
    player.frags = {};
  }

  // Sequences are tied to places in the old level, so they end before P_LoadLevel replaces it.
  SN_EndAllSequences();
  P_LoadLevel(game.map);
  game.display_player = game.console_player;
  // Taken after the load, so that loading does not count as time spent in the level.
  level_start_time = I_GetTicCount();
  // The EnterLevel action is cleared nowhere else; without this line G_RunPendingActions would
  // enter the level again and again.
  pending_action = PendingAction::None;
  Z_CheckHeap();

  G_ClearGameInput();
  game.paused = false;
  if (flow.test_controls) P_ShowMessage(ConsolePlayer(), "PRESS ESCAPE TO QUIT.");
}

void G_StartGame(Skill skill, int episode, int map) {
  if (game.paused) {
    game.paused = false;
    S_ResumeMusic();
  }
  // Options and demo headers reach this point unchecked: "-skill 9" arrives as 8 and becomes
  // Hardest.
  skill = std::clamp(skill, Skill::Easiest, Skill::Hardest);
  map = std::clamp(map, 1, kLastMap);

  // Starting from the same random state is what lets a demo replay as it was recorded.
  M_ResetRandom();
  for (int i = 0; i < max_players; ++i) {
    players[i].player_state = PlayerState::Reborn;
    players[i].world_timer = 0;
  }
  game.episode = episode;
  game.map = map;
  game.skill = skill;
  flow.user_game = true;
  game.paused = false;
  // Both demo flags are cleared here, so recording or playback has to begin after this call, as it
  // does in g_demo.cpp.
  game.demo_recording = false;
  game.demo_playback = false;
  flow.view_active = true;
  border_requests.whole = true;
  R_SetLevelSkies(map);
  G_EnterLevel();
}

// Call it before G_StartGame, since the level that starts there must not find an earlier game's
// script state or reborn position.
void G_NewGameInit() {
  SV_ClearBaseSlot();
  SV_EraseRebornSlot();
  P_ClearScriptWorld();
  requests.reborn_position = 0;
}

namespace {

void RunNewGame() {
  G_NewGameInit();
  G_StartGame(requests.chosen_skill, 1, FirstMap());
  pending_action = PendingAction::None;
}

void DoStartChosen() {
  SV_ClearBaseSlot();
  G_StartGame(requests.chosen_skill, requests.chosen_episode, requests.chosen_map);
  pending_action = PendingAction::None;
}

void DoLoadReborn() {
  pending_action = PendingAction::None;
  if (SV_ReadGame(kRebornSlot)) screens.class_changed();
}

void DoHubTravel() {
  screens.show_disk_icon(kTeleportIcon);
  SV_TravelToMap(requests.leave_map, requests.leave_position);
  flow.state = GameState::Level;
  pending_action = PendingAction::None;
  // Remembers the arrival point as the reborn position for this map.
  requests.reborn_position = requests.leave_position;
}

void EnterAfterText() {
  flow.state = GameState::Level;
  G_EnterLevel();
  pending_action = PendingAction::None;
  flow.view_active = true;
}

void TakeScreenshot() {
  V_ScreenShot("SARNU%02i.%s");
  // Shown after the picture is taken, so the message is not in it.
  P_ShowMessage(ConsolePlayer(), "SCREEN SHOT");
  pending_action = PendingAction::None;
}

// Each action must clear pending_action or replace it with another, or the loop in
// G_RunPendingActions never ends. Victory does so right here; the others leave it to the function
// they call.
void Perform(PendingAction action) {
  switch (action) {
    case PendingAction::None:
      return;
    case PendingAction::EnterLevel:
      return G_EnterLevel();
    case PendingAction::StartChosen:
      return DoStartChosen();
    case PendingAction::NewGame:
      return RunNewGame();
    case PendingAction::LoadSlot:
      screens.show_disk_icon(kLoadIcon);
      return G_DoLoad();
    case PendingAction::SaveSlot:
      screens.show_disk_icon(kSaveIcon);
      return G_DoSave();
    case PendingAction::PlayDemo:
      return G_StartDemoPlayback();
    case PendingAction::LeaveLevel:
      return G_FinishLevel();
    case PendingAction::HubTravel:
      return DoHubTravel();
    case PendingAction::LoadReborn:
      return DoLoadReborn();
    case PendingAction::Victory:
      pending_action = PendingAction::None;
      return screens.begin_finale();
    case PendingAction::EnterAfterText:
      return EnterAfterText();
    case PendingAction::Screenshot:
      return TakeScreenshot();
  }
}

}  // namespace

// A loop, because one action can lead to the next: LeaveLevel at the end of the game sets Victory,
// which then runs in the same call.
void G_RunPendingActions() {
  while (pending_action != PendingAction::None) Perform(pending_action);
}

void G_DoLoad() {
  pending_action = PendingAction::None;
  if (!SV_ReadGame(requests.load_slot)) {
    P_ShowMessage(ConsolePlayer(), "GAME NOT LOADED", Priority::High);
    return;
  }
  // Makes the loaded game the one to return to after a death. Net games leave the reborn slot
  // alone.
  if (!game.netgame) SV_CopyToRebornSlot();
  screens.class_changed();
}

void G_DoSave() {
  pending_action = PendingAction::None;
  const bool saved = SV_WriteGame(requests.save_slot, requests.save_description);
  requests.save_description.clear();
  P_ShowMessage(ConsolePlayer(), saved ? "GAME SAVED" : "GAME NOT SAVED", Priority::High);
}

void G_LoadAtStartup(int slot, bool at_once) {
  // Checked up front, so a bad slot stops the start-up with an error instead of a message in the
  // game.
  if (!SV_SlotDescription(slot)) {
    I_Error("G_LoadAtStartup: slot %d holds no game that can be loaded", slot);
  }
  G_RequestLoad(slot);
  if (at_once) G_RunPendingActions();
}

void G_FinishLevel() {
  pending_action = PendingAction::None;
  // If a demo was being played or recorded, its end takes the place of leaving the level.
  if (G_FinishDemo()) return;
  for (int i = 0; i < max_players; ++i) {
    if (game.player_in_game[i]) G_PlayerLeaveMap(players[i]);
  }
  if (requests.leave_map == kEndOfGame && requests.leave_position == kEndOfGame) {
    pending_action = PendingAction::Victory;
    return;
  }
  flow.state = GameState::Intermission;
  screens.start_intermission();
}

// Strips a player of what must not outlast the map. It reads requests.leave_map, so the
// destination has to be set beforehand.
void G_PlayerLeaveMap(Player& player) {
  // Saved across the wipe of all powers, since flight alone may carry over, and only outside
  // deathmatch.
  const int32_t flight = player.powers[Power::Flight];
  player.powers = {};
  if (!game.deathmatch) player.powers[Power::Flight] = flight;

  if (!game.deathmatch && !SameCluster(game.map, requests.leave_map)) {
    player.keys = 0;
    // The wings are for one hub only.
    for (int i = 0; i < kMaxOfOneArtifact; ++i) {
      player.powers[Power::Flight] = 0;
      P_UseArtifactFromInventory(player, Artifact::WingsOfGales);
    }
    player.powers[Power::Flight] = 0;
  }
  if (player.morphed()) {
    // The morphed body holds the player's former weapon number in scratch1, so it is read back
    // while the body still exists. Without a body the weapon stays as it is.
    if (player.body) player.ready_weapon = Weapon{player.body->scratch1};
    player.morph_tics = 0;
  }
  player.message_tics = 0;
  player.look_dir = 0;
  if (player.body) player.body->flags.Clear(Flag::PartlyInvisible);
  player.extra_light = 0;
  player.fixed_colormap = 0;
  player.damage_count = 0;
  player.bonus_count = 0;
  player.poison_count = 0;
  if (player.is_console()) {
    screens.redraw_status_bar();
    view_angle_offset = 0;
  }
}

}  // namespace tw::sarnu
