/*
 * Routes input events to whichever part of the menus is due for them, and turns function keys into
 * commands. M_HandleEvent deals with the controls test and quit events, translates other events
 * into a press, and TakePress offers that to name entry, then a shown prompt, then the open menu,
 * then the hot keys. The wrappers here add sounds, version differences and checks on the player to
 * commands that mostly live with the pages. M_Init has to run first, since it hands the shared
 * menu engine its rules. One flag kept here tells whether an open menu stops the world.
 */
#include "quarle/ui/m_menu.h"

#include <array>
#include <optional>
#include <string>

#include "engine/config/m_controls.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_timer.h"
#include "quarle/audio/s_sound.h"
#include "quarle/dialogue/p_conversation.h"
#include "quarle/game/g_game.h"
#include "quarle/save/sv_save.h"
#include "quarle/ui/hu_hud.h"
#include "quarle/ui/m_pages.h"
#include "quarle/ui/m_text.h"
#include "quarle/ui/ui_host.h"
#include "shell/g_flow.h"
#include "shell/menu/m_engine.h"
#include "shell/menu/m_slots.h"

namespace tw::quarle {
namespace {

constexpr const char* kGammaMessages[] = {
    "Gamma correction OFF",     "Gamma correction level 1", "Gamma correction level 2",
    "Gamma correction level 3", "Gamma correction level 4",
};

constexpr std::array<std::string_view, 8> kCursors = {
    "M_CURS1", "M_CURS2", "M_CURS3", "M_CURS4", "M_CURS5", "M_CURS6", "M_CURS7", "M_CURS8",
};
// M_Init fills this from kCursors, so running it again looks up the built-in names, not names
// already replaced.
std::array<std::string_view, kCursors.size()> cursors = kCursors;

void PlayMenuSound(MenuSound sound) {
  switch (sound) {
    case MenuSound::Move:
      return S_PlaySound(nullptr, Sound::PlatformStop);
    case MenuSound::Slide:
      return S_PlaySound(nullptr, Sound::StoneMove);
    case MenuSound::Back:
      return S_PlaySound(nullptr, Sound::Switch);
    case MenuSound::Close:
      return S_PlaySound(nullptr, Sound::MetalHit);
    case MenuSound::Choose:
      return;  // A row chosen makes no sound of its own.
  }
}

struct {
  bool pauses_game = false;
  MenuInput input{/*wheel_scrolls=*/false};
} menu;

const MenuRules kMenuRules{
    .main_menu = &main_menu,
    .row_height = 19,
    .cursor_pictures = cursors,
    .cursor_tics = 5,
    .cursor_indent = 28,
    .play = PlayMenuSound,
    .draw_text = [](int x, int y, std::string_view text) { M_DrawText(x, y, text); },
    .closed = [] { menu.pauses_game = false; },
};

bool Version13() { return game.version == GameVersion::Quarle1_31; }

bool MaySaveHere() {
  const Player& player = ConsolePlayer();
  return !game.netgame && player.health > 0 && !player.cheats.Has(kCheatBurning);
}

// M_FinishNameEntry reads this flag to choose between a save and a new game. Left set after naming
// was abandoned, it would make the next name typed for a save start a new game.
void StopNaming() {
  if (Version13()) menu_choices.new_game_naming = false;
}

// M_OpenMenu comes first because it also sets the pause flag when no menu was up.
void OpenAt(Menu& page) {
  M_OpenMenu();
  M_JumpToMenu(page);
}

void ChangeGamma() {
  ConsolePlayer().message = DEH_LookupString(kGammaMessages[M_NextGammaLevel()]);
}

void Save() {
  StopNaming();
  if (!MaySaveHere()) return S_PlaySound(nullptr, Sound::Oof);
  M_OpenMenu();
  S_PlaySound(nullptr, Sound::Switch);
  M_SaveCommand();
}

// Outside 1.31 the load key does a quick load, and the quick load key asks for a screenshot
// instead.
void Load() {
  if (!Version13()) {
    S_PlaySound(nullptr, Sound::Switch);
    return M_QuickLoadCommand();
  }
  StopNaming();
  M_OpenMenu();
  M_LoadCommand();
  S_PlaySound(nullptr, Sound::Switch);
}

void QuickSave() {
  StopNaming();
  if (!MaySaveHere()) return S_PlaySound(nullptr, Sound::Oof);
  S_PlaySound(nullptr, Sound::Switch);
  M_QuickSaveCommand();
}

void QuickLoad() {
  if (!Version13()) return G_RequestScreenshot();
  StopNaming();
  S_PlaySound(nullptr, Sound::Switch);
  M_QuickLoadCommand();
}

// The command is a template argument, so every use becomes a plain function that fits HotKey's
// pointer.
template <void (*kCommand)()>
void WithSwitchSound() {
  S_PlaySound(nullptr, Sound::Switch);
  kCommand();
}

void Help() { OpenAt(first_help); }
void Volume() { OpenAt(sound_menu); }

struct HotKey {
  // A reference, so a key bound anew takes effect without touching the table.
  const KeyCode& key;
  void (*command)();
};

// In this order: the first that matches wins.
constexpr HotKey kHotKeys[] = {
    {key_menu_help, WithSwitchSound<Help>},
    {key_menu_save, Save},
    {key_menu_load, Load},
    {key_menu_volume, WithSwitchSound<Volume>},
    {key_menu_detail, WithSwitchSound<M_ToggleAutoUseHealth>},
    {key_menu_qsave, QuickSave},
    {key_menu_endgame, WithSwitchSound<M_EndGameCommand>},
    {key_menu_messages, WithSwitchSound<M_ToggleConversationText>},
    {key_menu_qload, QuickLoad},
    {key_menu_quit, WithSwitchSound<M_QuitCommand>},
    {key_menu_gamma, ChangeGamma},
};

bool TakeHotKey(KeyCode key) {
  if (key == key_menu_decscreen || key == key_menu_incscreen) {
    // Returning false leaves the key to later handlers while the automap or chat is in use.
    if (flow.automap_active || HU_ChatTyping()) return false;
    M_ChangeViewSize(key == key_menu_decscreen ? 0 : 1);
    S_PlaySound(nullptr, Sound::StoneMove);
    return true;
  }
  for (const HotKey& hot_key : kHotKeys) {
    if (key != hot_key.key) continue;
    hot_key.command();
    return true;
  }
  if ((Version13() && key == key_spy) || (key != kKeyNone && key == key_menu_screenshot)) {
    G_RequestScreenshot();
    return true;
  }
  if (key == key_menu_activate) {
    M_OpenMenu();
    S_PlaySound(nullptr, Sound::Switch);
    return true;
  }
  return false;
}

bool Navigate(MenuPress press) {
  if (press.key == key_menu_activate) {
    StopNaming();
    // The menu key also ends a talk by giving the farewell reply, before the menu acts on the
    // press.
    if (conversation.active) P_ConversationChoice(kFarewell);
  }
  return M_Navigate(press);
}

bool TakePress(MenuPress press) {
  // Name entry comes first and uses up the press even when the name is unfinished, so typed
  // letters do not set off hot keys.
  if (M_EnteringName()) {
    if (const std::optional<int> slot = M_TypeName(press)) M_FinishNameEntry(*slot);
    return true;
  }
  if (M_PromptShown()) return M_AnswerPrompt(press.key);
  return flow.menu_active ? Navigate(press) : TakeHotKey(press.key);
}

}  // namespace

void M_Init() {
  for (size_t i = 0; i < kCursors.size(); ++i) cursors[i] = DEH_LookupString(kCursors[i]);
  M_AdaptPages();
  M_InitMenus(kMenuRules);
  menu.pauses_game = false;
  menu_choices.chosen_slot = kNoQuickSlot;
  G_SetSaveSlot(kSaveSlots - 1, "ME");
  ClearTmp();
}

bool M_HandleEvent(const InputEvent& event) {
  if (flow.test_controls) {
    M_QuitTestOnRequest(event);
    return false;
  }
  if (event.type == EventType::Quit) {
    // A second quit event while the quit question is up counts as a yes.
    if (M_IsAsking(M_Quit)) {
      M_StopPrompt();
      M_CloseMenu();
      M_Quit();
      return true;
    }
    S_PlaySound(nullptr, Sound::Switch);
    M_QuitCommand();
    return true;
  }
  const std::optional<MenuPress> press = menu.input.Translate(event, I_GetTicCount());
  if (!press || press->key == kKeyNone) return false;
  if (event.type == EventType::Mouse && press->key == key_menu_forward) {
    screens_host.delay_mouse_fire();
  }
  return TakePress(*press);
}

// The tw:: is needed: without it the function would call itself.
void M_MenuTicker() { tw::M_MenuTicker(); }

void M_DrawMenu() { M_DrawMenuOrPrompt(); }

void M_OpenMenu() {
  // With a menu already up, the pause flag keeps the value it had.
  if (flow.menu_active) return;
  M_OpenMainMenu();
  menu.pauses_game = true;
}

bool M_MenuPausesGame() { return menu.pauses_game; }
void M_SetMenuPause(bool pause) { menu.pauses_game = pause; }

}  // namespace tw::quarle
