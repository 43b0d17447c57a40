/*
 * Binds the shared menu engine to this game's look, sounds and function keys. M_MenuResponder
 * turns an event into a press, and TakePress offers it in a fixed order to name entry, the prompt,
 * the screenshot key, and then either the open menu or the shortcuts. M_Init has to run first,
 * once the game's mode and version are known, because the pages are adapted to them.
 */
#include "vell/ui/m_menu.h"

#include <algorithm>
#include <string>

#include "engine/config/m_controls.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "shell/g_flow.h"
#include "shell/menu/m_slots.h"
#include "sound/i_oplmusic.h"
#include "vell/data/d_text.h"
#include "vell/game/g_game.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"
#include "vell/ui/hu_hud.h"
#include "vell/ui/m_pages.h"

namespace tw::vell {
namespace {

constexpr std::string_view kSkulls[] = {"M_SKULL1", "M_SKULL2"};

constexpr auto kMenuSounds = TableOf<MenuSound, Sound>({
    {MenuSound::Move, Sound::PlatformStop},
    {MenuSound::Slide, Sound::StoneMove},
    {MenuSound::Choose, Sound::Pistol},
    {MenuSound::Back, Sound::Switch},
    {MenuSound::Close, Sound::ExitSwitch},
});

constexpr MenuRules kMenuRules{
    .main_menu = &main_menu,
    .row_height = 16,
    .cursor_pictures = kSkulls,
    .cursor_tics = 8,
    .cursor_indent = 32,
    .play = [](MenuSound sound) { S_PlaySound(nullptr, kMenuSounds[sound]); },
    .draw_text = M_DrawText,
};

struct Shortcut {
  // A reference, so that a key bound anew in the settings works without rebuilding the table.
  const KeyCode& key;
  void (*command)();
  Sound sound = Sound::Switch;
};

template <void (*kCommand)()>
void FromMainMenu() {
  // Opened before the command runs, so the main menu is up even when the command refuses or has no
  // page to show.
  M_OpenMainMenu();
  kCommand();
}

void OpenSoundMenu() { M_JumpToMenu(sound_menu); }
void ChangeGamma() { ConsolePlayer().Tell(text::kGammaLevels[M_NextGammaLevel()]); }

constexpr Shortcut kShortcuts[] = {
    {key_menu_help, M_OpenHelp},
    {key_menu_save, FromMainMenu<M_SaveGame>},
    {key_menu_load, FromMainMenu<M_LoadGame>},
    {key_menu_volume, OpenSoundMenu},
    {key_menu_detail, M_ToggleDetail},
    {key_menu_qsave, M_QuickSave},
    {key_menu_endgame, M_EndGame},
    {key_menu_messages, M_ToggleMessages},
    {key_menu_qload, M_QuickLoad},
    {key_menu_quit, M_AskToQuit},
    {key_menu_gamma, ChangeGamma, Sound::None},
    {key_menu_activate, M_OpenMainMenu},
};

MenuInput menu_input(/*wheel_scrolls=*/true);

// With "-opldev" the FM player's state stands over the menus, for whoever tunes its instruments.
bool show_opl_state = false;

void DrawOplState() {
  constexpr size_t kTextLimit = 1023;  // What the player's report may fill.
  constexpr int kLineHeight = 8;
  const std::string report = I_OPL_DebugText().substr(0, kTextLimit);
  int y = 0;
  for (size_t start = 0; start < report.size(); y += kLineHeight) {
    // The last line may lack a newline. find then returns npos, and min cuts it to the end of the
    // report. Empty lines still move y down by 8.
    const size_t end = std::min(report.find('\n', start), report.size());
    M_DrawText(0, y, std::string_view(report).substr(start, end - start));
    start = end + 1;
  }
}

bool TakeShortcut(KeyCode key) {
  if (key == key_menu_decscreen || key == key_menu_incscreen) {
    // Declined rather than swallowed, so that the automap or the chat can still use these keys.
    if (flow.automap_active || HU_ChatOn()) return false;
    M_ChangeScreenSize(key == key_menu_decscreen ? 0 : 1);
    kMenuRules.play(MenuSound::Slide);
    return true;
  }
  for (const Shortcut& shortcut : kShortcuts) {
    if (key != shortcut.key) continue;
    if (shortcut.sound != Sound::None) S_PlaySound(nullptr, shortcut.sound);
    shortcut.command();
    return true;
  }
  return false;
}

bool AsksForScreenshot(KeyCode key) {
  // An unbound screenshot key equals kKeyNone, as may a press that carries no key. Without the
  // first test, such a press would take a screenshot.
  return (flow.dev_mode && key == key_menu_help) || (key != kKeyNone && key == key_menu_screenshot);
}

bool TakePress(MenuPress press) {
  // Name entry comes first and takes every press, so typed letters cannot set off a prompt, a
  // screenshot or a shortcut. A name left empty is not saved.
  if (M_EnteringName()) {
    const std::optional<int> slot = M_TypeName(press);
    if (slot && !M_SlotDescription(*slot).empty()) M_SaveToSlot(*slot);
    return true;
  }
  if (M_PromptShown()) return M_AnswerPrompt(press.key);
  if (AsksForScreenshot(press.key)) {
    G_RequestScreenshot();
    return true;
  }
  return flow.menu_active ? M_Navigate(press) : TakeShortcut(press.key);
}

}  // namespace

void M_Init() {
  M_AdaptPages();
  M_InitMenus(kMenuRules);
  show_opl_state = M_HasArg("-opldev");
}

bool M_MenuResponder(const InputEvent& event) {
  if (flow.test_controls) {
    // Returns false so that the event still reaches the controls being tested.
    M_QuitTestOnRequest(event);
    return false;
  }
  if (event.type == EventType::Quit) {
    // A second request to quit, made while the question is still up, counts as a yes.
    if (M_IsAsking(M_Quit)) M_Quit();
    S_PlaySound(nullptr, Sound::Switch);
    M_AskToQuit();
    return true;
  }
  const std::optional<MenuPress> press = menu_input.Translate(event, I_GetTicCount());
  // An event that yields no press is left to whoever comes next.
  return press && TakePress(*press);
}

void M_DrawMenu() {
  if (show_opl_state && !M_PromptShown()) DrawOplState();
  M_DrawMenuOrPrompt();
}

}  // namespace tw::vell
