/*
 * Takes the place of the sound, game flow and save functions that the menus and slideshows call,
 * and writes each call down instead of acting on it. Sound effects go into one list and the rest,
 * as words, into another through Note, so order is kept within a list but not between the two.
 * SetUp clears both lists and rebuilds the globals that the tests change.
 */
#include "screens.h"

#include "engine/config/m_settings.h"
#include "engine/util/m_string.h"
#include "net/d_loop.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_player.h"
#include "quarle/save/sv_save.h"
#include "quarle/ui/m_text.h"
#include "quarle/ui/ui_host.h"
#include "shell/g_flow.h"

namespace tw::quarle {
namespace {

void Note(std::string word) { test::calls.flow.push_back(std::move(word)); }

}  // namespace

void S_PlaySound(SoundOrigin, Sound sound) { test::calls.sounds.push_back(sound); }
void S_PlayVoice(std::string_view lump) { Note("voice " + std::string(lump)); }
// The two wordings let a test tell a looping song from one played once.
void S_SwitchMusic(int number, bool looping) {
  Note(M_Format(looping ? "looping song %d" : "song %d", number));
}
void S_SetSfxLevel(int volume) { Note(M_Format("sfx %d", volume)); }
void S_SetMusicLevel(int volume) { Note(M_Format("music %d", volume)); }
void S_SetVoiceLevel(int volume) { Note(M_Format("voices %d", volume)); }

void G_RequestNewGame(Skill skill, int32_t map) {
  Note(M_Format("new game %d %d", static_cast<int>(skill), map));
}
void G_RequestScreenshot() { Note("screenshot"); }

bool G_SetSaveSlot(int slot, std::string_view description) {
  Note(M_Format("slot %d ", slot) + std::string(description));
  return true;
}
// Tests that write save files have to use this same folder pattern.
std::string M_SaveFolderName(int folder, std::string_view suffix) {
  return M_Format("qrlesav%d.qsg", folder) + std::string(suffix);
}
void ClearTmp() { Note("clear current"); }
bool G_BeginSlotSave(int slot, std::string_view description) {
  Note(M_Format("begin save %d ", slot) + std::string(description));
  return true;
}
bool G_BeginSlotLoad(int slot, std::string_view description) {
  Note(M_Format("begin load %d ", slot) + std::string(description));
  // True unless a test changes it, and assigning a fresh Calls makes it true again.
  return test::calls.load_accepted;
}

namespace test {

// Leaves one living player in a running single-player level. Each structure is emptied before its
// fields are set, since emptying it later would undo them.
void QuarleScreen::SetUp() {
  calls = {};
  game = {};
  game.version = GameVersion::Quarle1_31;
  game.player_in_game[0] = true;
  flow = {};
  flow.state = GameState::Level;
  flow.user_game = true;
  players = {};
  players[0].health = 100;
  player_names = {"1: ", "2: ", "3: ", "4: ", "5: ", "6: ", "7: ", "8: "};
  gametic = 0;
  screenblocks = 10;
  sfx_volume = music_volume = voice_volume = 8;
  mouse_sensitivity = 5;
  // A test may have pointed this at a temporary folder that is gone by now.
  save_root.clear();

  // Emptied first, so a hook set by an earlier test does not linger.
  screens_host = {};
  screens_host.start_title_cycle = [] { Note("title"); };
  screens_host.start_quit_sequence = [] { Note("farewell"); };
  screens_host.request_save = [] { Note("save request"); };
  screens_host.delay_mouse_fire = [] { Note("mouse fire waits"); };
}

}  // namespace test
}  // namespace tw::quarle
