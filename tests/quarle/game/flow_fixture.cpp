/*
 * Links the game flow against small replacements for the level, dialogue and save functions, most
 * of which append to the shared calls record in the order they are called. ResetFlow has to run
 * before a test relies on that record or on the flow's globals, since these last as long as the
 * process.
 */
#include "flow_fixture.h"

#include "quarle/dialogue/p_dialogue.h"
#include "quarle/play/p_world.h"
#include "quarle/save/sv_save.h"
#include "shell/g_input.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace test {

FlowCalls calls;

void ResetFlow() {
  calls = {};
  game = {};
  game.player_in_game[0] = true;
  flow = {};
  players = {};
  game_action = GameAction::None;
  destination = {};
  own_save_pending = false;
  unsent_save_slot.reset();
  save_description.clear();
  save_slot = 0;
  mouse_fire_countdown = 0;
  G_ClearInput();
  M_ResetRandom();
  // The sky is looked up by name; any name will do here.
  surfaces.texture_for_name = [](std::string_view) { return int32_t{1}; };
}

// The folder is static so that the files outlive the call, and the counter gives each one a name
// of its own.
void AddLump(const std::string& name, const std::vector<uint8_t>& data) {
  static tw::test::TempFolder folder;
  static int files = 0;
  const std::string file = "lump" + std::to_string(files++) + ".wad";
  tw::test::LoadWad(folder.Write(file, tw::test::WadBytes({{name, data}})));
}

}  // namespace test

using test::calls;

void P_InitRules(const PlayHost& host) { play_host = host; }
void P_Init(const PlayHost& host) { play_host = host; }
void P_LoadLevel(int map) {
  calls.levels_loaded.push_back(map);
  calls.levels_precached.push_back(precache_level);
}
void P_RunLevelTic() {}
void P_LoadDialogueLumps(int32_t) {}

void G_SetLevelFilePath(int32_t map) { calls.save_steps.push_back("path " + std::to_string(map)); }
void ClearTmp() { calls.save_steps.push_back("ClearTmp"); }
// Reports success without writing, so the flow goes on as after a good save.
bool G_WriteLevelState(std::string_view folder) {
  calls.save_steps.push_back("level to " + std::string(folder));
  return true;
}
void G_EnterNextMap() { calls.save_steps.push_back("next map"); }
// Neither clears the action, so that the ticker is seen to do it.
void G_SaveGame() { calls.save_steps.push_back("save game"); }
void G_LoadGame() { calls.save_steps.push_back("load game"); }
// Sets the action as well, so a test can see that a death led here.
void G_RequestDeathReload() {
  calls.save_steps.push_back("death reload");
  game_action = GameAction::LoadLevelState;
}

}  // namespace tw::quarle
