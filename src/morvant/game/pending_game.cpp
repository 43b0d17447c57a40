// Stand-ins, to be replaced as the game flow and the texts land.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "morvant/data/d_text.h"
#include "morvant/game/g_game.h"

namespace tw::morvant {

[[gnu::weak]] void G_StartNewGame(Skill skill, int episode, int map) {}
[[gnu::weak]] void G_StartRequestedGame() {}
[[gnu::weak]] void G_EnterLevel() {}
[[gnu::weak]] void G_RespawnPlayer(Player& player) {}
[[gnu::weak]] void G_SpawnAtDeathmatchSpot(Player& player) {}
[[gnu::weak]] bool G_CheckSpot(Player& player, const MapThing& spot) { return false; }
[[gnu::weak]] void G_PlayerLevelEnd(Player& player) {}
[[gnu::weak]] void G_LeaveLevel() {}
[[gnu::weak]] void G_LeaveLevelSecret() {}
[[gnu::weak]] void G_LevelCompleted() {}
[[gnu::weak]] void G_IntermissionDone() {}
[[gnu::weak]] void G_RequestNewGame(Skill skill, int episode, int map) {}
[[gnu::weak]] void G_RequestLoadGame(const std::string& file_name) {}
[[gnu::weak]] void G_RequestSaveGame(int slot, const char* description) {}
[[gnu::weak]] void G_RequestScreenshot() {}
[[gnu::weak]] std::string SV_SaveFileName(int slot) { return {}; }
[[gnu::weak]] void G_PrepareDemoRecording(Skill skill, int episode, int map,
                                          const std::string& name) {}
[[gnu::weak]] void G_RequestDemoPlayback(const std::string& lump_name) {}
[[gnu::weak]] void G_StartDemoPlayback() {}
[[gnu::weak]] void G_StartTimeDemo(const std::string& lump_name) {}
// False tells callers that no demo was ended, so G_RespawnPlayer goes on to the new life.
[[gnu::weak]] bool G_FinishDemo() { return false; }

namespace text {
// A const at namespace scope is otherwise internal to its file; extern gives it the external
// linkage that a weak symbol needs. The empty braces value-initialize the list.
[[gnu::weak]] extern const List<45> kLevelNames{};
[[gnu::weak]] extern const List<5> kEpisodeNames{};
[[gnu::weak]] extern const List<5> kSkillNames{};
[[gnu::weak]] extern const List<5> kEndingStories{};
}  // namespace text

}  // namespace tw::morvant
