/*
 * Turns input events into menu pages, yes-or-no questions and calls into the game. MN_HandleKey
 * hands key presses to TakeKey, which tries the info pages, an open question, the open menu, the
 * function keys and last the key that opens the menu. Rows of the tables call the MN_ routines,
 * many of which the function keys and confirmed questions use as well. What is on show is held in
 * menu_state, text_menu, save_slots and flow.menu_active, and MN_DrawMenus reads the same state.
 * MN_Init has to run first: it loads the fonts and fills in the skill names.
 */
#include "sarnu/ui/mn_menu.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"
#include "engine/video/v_video.h"
#include "engine/video/video_settings.h"
#include "engine/wad/w_wad.h"
#include "render/r_border.h"
#include "render/r_main.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_player.h"
#include "sarnu/ui/am_map.h"
#include "sarnu/ui/ct_chat.h"
#include "sarnu/ui/sb_bar.h"
#include "sarnu/ui/ui_host.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"
#include "shell/menu/m_text_menu.h"

namespace tw::sarnu {
namespace {

using enum RowKind;

constexpr int kLoudest = 15;
constexpr int kMostSensitive = 9;
constexpr int kInfoPages = 3;
constexpr int kMainAnimationFrames = 7;
constexpr int kSaveSlots = 6;

bool screenshot_on_f1 = false;

void Play(Sound sound) { S_PlaySound(nullptr, sound); }

// MN_CloseMenu clears the console player's message, so a text meant to stay is told after closing.
void Tell(std::string_view text, Priority priority = Priority::Normal) {
  P_ShowMessage(ConsolePlayer(), text, priority);
}

void ClearMessage() { P_ClearPlayerMessage(ConsolePlayer()); }

void DrawCentredA(std::string_view text, int y) {
  MN_DrawTextA(text, kScreenWidth / 2 - MN_WidthOfTextA(text) / 2, y);
}

bool InLevel() { return flow.state == GameState::Level; }
bool PlayingLevel() { return InLevel() && !game.demo_playback; }

// Outside network games, and, unless `in_demos`, outside demo playback.
void Pause(bool in_demos = false) {
  if (!game.netgame && (in_demos || !game.demo_playback)) game.paused = true;
}
// There is one flag and no count, so this lifts a pause whoever set it.
void Unpause() {
  if (!game.netgame) game.paused = false;
}

void RedrawBorder() { border_requests.whole = true; }

// The question is drawn only while the menu is closed, and MN_CloseMenu lifts the pause set here,
// so an open menu is closed before asking.
void Ask(Question question) {
  menu_state.question = question;
  Pause();
}

// OpenPage and MN_OpenMenu clear the loaded flag, so the descriptions are read anew after each
// opening but not on every frame.
void ReadSlotsIfNeeded() {
  if (!save_slots.loaded) MN_ReadSlotTexts();
}

// The skill names of each class, and where the page stands for it.
constexpr std::array<std::array<std::string_view, 5>, 3> kSkillNames{{
    {"RECRUIT", "GUARD", "SOLDIER", "CAPTAIN", "CHAMPION"},
    {"NOVICE", "PILGRIM", "MONK", "PRIOR", "ABBOT"},
    {"PUPIL", "SCRIBE", "ADEPT", "SEER", "SAGE"},
}};
constexpr std::array<int32_t, 3> kSkillPageX{120, 116, 112};

// Pages.

void DrawMain() {
  // Each frame lasts 5 tics and the left bulb runs two frames ahead: at 27 tics the right one
  // shows frame 5 and the left (5 + 2) % 7 = 0. The lumps must follow FBULA0 in order.
  const int bulbs = W_GetNumForName("FBULA0");
  const int frame = text_menu.tics / 5 % kMainAnimationFrames;
  V_DrawPatch(88, 0, "M_MRVT");
  V_DrawPatch(37, 80, V_CachePatch(bulbs + (frame + 2) % kMainAnimationFrames));
  V_DrawPatch(278, 80, V_CachePatch(bulbs + frame));
}

void DrawClass() {
  static constexpr std::array<std::string_view, 3> kBoxes{"m_fbox", "m_cbox", "m_mbox"};
  static constexpr std::array<std::string_view, 3> kWalks{"m_fwalk1", "m_cwalk1", "m_mwalk1"};
  MN_DrawTextB("CHOOSE CLASS:", 34, 24);
  // The two picture tables have three entries, so the row is held to 0-2. The walk takes four
  // consecutive lumps of eight tics each; 20 tics show the third.
  const int row = std::clamp(text_menu.row, 0, 2);
  V_DrawPatch(174, 8, kBoxes[row]);
  V_DrawPatch(198, 20, V_CachePatch(W_GetNumForName(kWalks[row]) + ((text_menu.tics >> 3) & 3)));
}

void DrawSkill() { MN_DrawTextB("CHOOSE SKILL LEVEL:", 74, 16); }

void DrawOptions() {
  MN_DrawTextB(show_messages ? "ON" : "OFF", 196, 50);
  M_DrawTextMenuSlider(3, 10, mouse_sensitivity);
}

void DrawOptions2() {
  M_DrawTextMenuSlider(1, 9, screenblocks - kMinViewBlocks);
  M_DrawTextMenuSlider(3, 16, sfx_volume);
  M_DrawTextMenuSlider(5, 16, music_volume);
}

// Showing this page also forgets both quick slots, each time it is drawn, so the next quick save
// or load asks for a slot again.
void DrawFiles() {
  menu_state.quick_save_slot = 0;
  menu_state.quick_load_slot = 0;
  ClearMessage();
}

void DrawSlots(std::string_view title) {
  MN_DrawTextB(title, kScreenWidth / 2 - MN_WidthOfTextB(title) / 2, 10);
  ReadSlotsIfNeeded();
  M_DrawSaveSlots();
}

TextMenuItem main_items[] = {
    {Call, "NEW GAME", MN_NetCheck, 1, kClassPage},
    {OpenMenu, "OPTIONS", nullptr, 0, kOptionsPage},
    {OpenMenu, "GAME FILES", nullptr, 0, kFilesPage},
    {Call, "INFO", MN_ShowInfo},
    {Call, "QUIT GAME", MN_AskQuit},
};
TextMenuItem class_items[] = {
    {Call, "FIGHTER", MN_ChooseClass, 0},
    {Call, "CLERIC", MN_ChooseClass, 1},
    {Call, "MAGE", MN_ChooseClass, 2},
};
// The texts stay empty until MN_ChooseClass writes the names for the chosen class into them, which
// is why the table is not constant.
TextMenuItem skill_items[] = {
    {Call, "", MN_ChooseSkill, 0}, {Call, "", MN_ChooseSkill, 1}, {Call, "", MN_ChooseSkill, 2},
    {Call, "", MN_ChooseSkill, 3}, {Call, "", MN_ChooseSkill, 4},
};
TextMenuItem options_items[] = {
    {Call, "END GAME", MN_AskEndGame},
    {Call, "MESSAGES : ", MN_ToggleMessages},
    {LeftRight, "MOUSE SENSITIVITY", MN_MouseSensitivity},
    {Empty},
    {OpenMenu, "MORE...", nullptr, 0, kOptions2Page},
};
TextMenuItem options2_items[] = {
    {LeftRight, "SCREEN SIZE", MN_ScreenSize},   {Empty},
    {LeftRight, "SFX VOLUME", MN_SfxVolume},     {Empty},
    {LeftRight, "MUSIC VOLUME", MN_MusicVolume}, {Empty},
};
TextMenuItem files_items[] = {
    {Call, "LOAD GAME", MN_NetCheck, 2, kLoadPage},
    {OpenMenu, "SAVE GAME", nullptr, 0, kSavePage},
};
TextMenuItem load_items[] = {
    {Call, "", MN_LoadSlotChosen, 0}, {Call, "", MN_LoadSlotChosen, 1},
    {Call, "", MN_LoadSlotChosen, 2}, {Call, "", MN_LoadSlotChosen, 3},
    {Call, "", MN_LoadSlotChosen, 4}, {Call, "", MN_LoadSlotChosen, 5},
};
TextMenuItem save_items[] = {
    {Call, "", MN_SaveSlotChosen, 0}, {Call, "", MN_SaveSlotChosen, 1},
    {Call, "", MN_SaveSlotChosen, 2}, {Call, "", MN_SaveSlotChosen, 3},
    {Call, "", MN_SaveSlotChosen, 4}, {Call, "", MN_SaveSlotChosen, 5},
};

TextMenu main_menu{110, 56, DrawMain, main_items};
TextMenu class_menu{66, 66, DrawClass, class_items, 0, kMainPage};
TextMenu skill_menu{120, 44, DrawSkill, skill_items, 2, kClassPage};
TextMenu options_menu{88, 30, DrawOptions, options_items, 0, kMainPage};
TextMenu options2_menu{90, 20, DrawOptions2, options2_items, 0, kOptionsPage};
TextMenu files_menu{110, 60, DrawFiles, files_items, 0, kMainPage};
TextMenu load_menu{70, 30, [] { DrawSlots("LOAD GAME"); }, load_items, 0, kFilesPage};
TextMenu save_menu{70, 30, [] { DrawSlots("SAVE GAME"); }, save_items, 0, kFilesPage};

// Indexed by MenuPage, so the order has to be that of the enum.
TextMenu* const pages[] = {&main_menu,     &class_menu, &skill_menu, &options_menu,
                           &options2_menu, &files_menu, &load_menu,  &save_menu};

Sound MenuSoundEffect(MenuSound sound) {
  switch (sound) {
    case MenuSound::Move:
      return Sound::FighterHammerHitWall;
    case MenuSound::Slide:
    case MenuSound::Back:
      return Sound::PickupKey;
    case MenuSound::Choose:
      return Sound::DoorCloseLight;
    case MenuSound::Close:
      break;
  }
  return Sound::PlatformStop;
}

const TextMenuRules kRules{
    .menus = pages,
    .draw_large = MN_DrawTextB,
    .draw_small = MN_DrawTextA,
    .play = [](MenuSound sound) { Play(MenuSoundEffect(sound)); },
    .close = MN_CloseMenu,
};

// Opens one page directly, as the function keys do.
void OpenPage(MenuPage page, bool pause_in_demos) {
  flow.menu_active = true;
  save_slots.editing = false;
  text_menu.menu = page;
  text_menu.row = pages[page]->last_item;
  Pause(pause_in_demos);
  Play(Sound::DoorCloseLight);
  save_slots.loaded = false;
}

// The demo is finished first because I_QuitProgram does not come back.
[[noreturn]] void QuitNow() {
  if (game.demo_recording) screens_host.finish_demo();
  I_QuitProgram();
}

void Confirm() {
  switch (std::exchange(menu_state.question, Question::None)) {
    case Question::Quit:
      QuitNow();
    case Question::EndGame:
      ClearMessage();
      Unpause();
      I_ApplyPalette(V_GamePalette());
      screens_host.start_title();
      break;
    case Question::QuickSave:
      Tell("QUICKSAVING....");
      // With editing on, MN_SaveSlotChosen saves at once under the slot's present text; without it
      // the call would only start an edit.
      save_slots.editing = true;
      MN_SaveSlotChosen(menu_state.quick_save_slot - 1);
      break;
    case Question::QuickLoad:
      Tell("QUICKLOADING....");
      MN_LoadSlotChosen(menu_state.quick_load_slot - 1);
      break;
    case Question::Suicide:
      screens_host.suicide();
      break;
    case Question::None:
      break;
  }
}

// Any other key leaves the question standing and is reported as not taken.
bool AnswerQuestion(KeyCode key) {
  if (key == key_menu_confirm) {
    Confirm();
  } else if (key == key_menu_abort || key == kKeyEscape) {
    menu_state.question = Question::None;
    Unpause();
    ConsolePlayer().message_tics = 0;
  } else {
    return false;
  }
  return true;
}

// A quick save or load: the page to choose a slot on, or the question about the chosen one.
void QuickSlotKey(int32_t& quick_slot, MenuPage page, std::string_view prompt, Question question) {
  // 0 becomes -1 when the page opens, and the save or load that follows stores its slot + 1.
  // Choosing slot 2 stores 3; the next press finds 3, asks, and Confirm goes back to slot 2.
  if (quick_slot <= 0) {
    OpenPage(page, page == kSavePage);
    quick_slot = -1;
    Tell(prompt, Priority::High);
  } else {
    Ask(question);
    Play(Sound::Chat);
  }
}

// Reached only with no menu, question or chat open. False gives the key back to TakeKey, which may
// still open the menu with it or pass it on.
bool TakeFunctionKey(KeyCode key) {
  if (key == key_menu_decscreen || key == key_menu_incscreen) {
    if (flow.automap_active) return false;
    MN_ScreenSize(key == key_menu_decscreen ? 0 : 1);
    Play(Sound::PickupKey);
    RedrawBorder();
  } else if (key == key_menu_help) {
    MN_ShowInfo(0);
    // MN_DrawMenus shows info pages only under an active menu, and here, unlike from the INFO row,
    // none is open yet.
    flow.menu_active = true;
  } else if (key == key_menu_save) {
    if (!PlayingLevel()) return false;
    OpenPage(kSavePage, true);
  } else if (key == key_menu_load) {
    if (game.netgame) {
      MN_RefuseInNetGame(2);
    } else {
      OpenPage(kLoadPage, false);
    }
  } else if (key == key_menu_volume) {
    OpenPage(kOptions2Page, false);
  } else if (key == key_menu_detail) {
    Ask(Question::Suicide);
  } else if (key == key_menu_qsave) {
    if (!PlayingLevel()) return false;
    QuickSlotKey(menu_state.quick_save_slot, kSavePage, "CHOOSE A QUICKSAVE SLOT",
                 Question::QuickSave);
  } else if (key == key_menu_endgame) {
    if (game.netgame) {
      MN_RefuseInNetGame(3);
    } else {
      if (!PlayingLevel()) return false;
      Play(Sound::Chat);
      MN_AskEndGame(0);
    }
  } else if (key == key_menu_messages) {
    MN_ToggleMessages(0);
  } else if (key == key_menu_qload) {
    if (game.netgame) {
      MN_RefuseInNetGame(2);
    } else {
      if (!PlayingLevel()) return false;
      QuickSlotKey(menu_state.quick_load_slot, kLoadPage, "CHOOSE A QUICKLOAD SLOT",
                   Question::QuickLoad);
    }
  } else if (key == key_menu_quit) {
    if (!InLevel() && flow.state != GameState::Finale) return false;
    Ask(Question::Quit);
    Play(Sound::Chat);
  } else if (key == key_menu_gamma) {
    int& gamma = video_settings.usegamma;
    gamma = (gamma + 1) % kGammaLevels;
    SB_UpdatePalette(true);
    // One message per gamma level; the array is as long as kGammaLevels, and a level without a
    // text here would show an empty message.
    static constexpr std::array<std::string_view, kGammaLevels> kGammaMessages{
        "GAMMA CORRECTION OFF", "GAMMA CORRECTION LEVEL 1", "GAMMA CORRECTION LEVEL 2",
        "GAMMA CORRECTION LEVEL 3", "GAMMA CORRECTION LEVEL 4"};
    Tell(kGammaMessages[gamma]);
  } else if (key == kKeyF12 && !game.netgame) {
    // Neither key held keeps the setting as it is, and with both held strafe wins because it is
    // tested last. The choice is made before the restart, so that the restarted map can go by it.
    if (G_KeyHeld(key_speed)) game.no_monsters = false;
    if (G_KeyHeld(key_strafe)) game.no_monsters = true;
    screens_host.restart_map();
    Tell("LEVEL WARP");
  } else {
    return false;
  }
  return true;
}

void EndInfo() {
  if (!game.netgame && !game.demo_playback) game.paused = false;
  MN_CloseMenu();
  // The info pages cover the whole screen, so the status bar and the border must be drawn again.
  SB_ForceRedraw();
  RedrawBorder();
}

bool TakeKey(KeyCode key, int character) {
  if (menu_state.info_page > 0) {
    // Any key turns the page: 1, 2, 3, then (3 + 1) % 4 = 0, which ends the pages. Escape goes to
    // 0 directly.
    menu_state.info_page = key == kKeyEscape ? 0 : (menu_state.info_page + 1) % (kInfoPages + 1);
    if (menu_state.info_page == 0) EndInfo();
    Play(Sound::DoorCloseLight);
    return true;
  }
  // The kKeyNone test keeps an unbound screenshot key from matching an event without a key. Coming
  // before the question and the menu, the screenshot works with either one open.
  if ((screenshot_on_f1 && key == kKeyF1) ||
      (key_menu_screenshot != kKeyNone && key == key_menu_screenshot)) {
    screens_host.screenshot();
    return true;
  }
  if (menu_state.question != Question::None) return AnswerQuestion(key);
  if (flow.menu_active) {
    // While a slot is being named every key counts as taken, so typing cannot reach the function
    // keys.
    if (save_slots.editing) {
      M_TypeIntoSlot({key, character});
      return true;
    }
    return M_NavigateTextMenu({key, character});
  }
  if (!CT_ChatOn() && TakeFunctionKey(key)) return true;
  // On the demo screen and during demo playback any key that got this far opens the menu.
  if (key == key_menu_activate || flow.state == GameState::DemoScreen || game.demo_playback) {
    MN_OpenMenu();
    return true;
  }
  return false;
}

std::string_view QuestionText(Question question) {
  switch (question) {
    case Question::Quit:
      return "ARE YOU SURE YOU WANT TO QUIT?";
    case Question::EndGame:
      return "ARE YOU SURE YOU WANT TO END THE GAME?";
    case Question::QuickSave:
      return "DO YOU WANT TO QUICKSAVE THE GAME NAMED";
    case Question::QuickLoad:
      return "DO YOU WANT TO QUICKLOAD THE GAME NAMED";
    case Question::Suicide:
      return "ARE YOU SURE YOU WANT TO SUICIDE?";
    case Question::None:
      break;
  }
  return "";
}

void DrawQuestion() {
  DrawCentredA(QuestionText(menu_state.question), 80);
  const int32_t quick = menu_state.question == Question::QuickSave   ? menu_state.quick_save_slot
                        : menu_state.question == Question::QuickLoad ? menu_state.quick_load_slot
                                                                     : 0;
  // The joined string is a temporary that lives until the call returns, long enough for the view
  // passed to it.
  if (quick > 0) DrawCentredA(std::string(M_SlotText(quick - 1)) + "?", 90);
}

}  // namespace

void MN_Init() {
  MN_LoadFonts();
  automap_host.draw_text = MN_DrawTextA;
  automap_host.redraw_status_bar = SB_ForceRedraw;
  M_InitTextMenus(kRules);
  menu_state = {};
  screenshot_on_f1 = M_HasArg("-qirpic");
  for (TextMenu* page : pages) page->last_item = page == &skill_menu ? 2 : 0;
  // Fills in the first class's skill names and page position; it goes on to the skill page only if
  // the menu is open.
  MN_ChooseClass(0);
  text_menu = {};
  W_GetNumForName("FBULA0");
  // DrawOptions2 uses screenblocks - kMinViewBlocks as a slider position, which a smaller value
  // would make negative.
  screenblocks = std::clamp(screenblocks, kMinViewBlocks, kMaxViewBlocks);
  sfx_volume = std::clamp(sfx_volume, 0, kLoudest);
  music_volume = std::clamp(music_volume, 0, kLoudest);
  snd_channels = std::clamp(snd_channels, 0, kMaxSoundChannels);
}

void MN_MenuTicker() {
  if (flow.menu_active) ++text_menu.tics;
}

int32_t MN_HandleKey(const InputEvent& event) {
  if (flow.test_controls) {
    M_QuitTestOnRequest(event);
    return 0;
  }
  if (event.type == EventType::Quit) {
    // A quit event while the quit question is already up leaves at once; otherwise the event
    // closes any menu and puts the quit question in place of another one.
    if (!flow.menu_active && menu_state.question == Question::Quit) QuitNow();
    if (flow.menu_active) MN_CloseMenu();
    Ask(Question::Quit);
    Play(Sound::Chat);
    return 1;
  }
  if (event.type == EventType::Joystick) {
    // A negative number means no button, and is caught before the shift, where it would be
    // undefined.
    if (joyb_menu_activate < 0 || !(event.buttons() & (1 << joyb_menu_activate))) return 0;
    if (!flow.menu_active) MN_OpenMenu();
    return 1;
  }
  if (event.type != EventType::KeyDown) return 0;
  return TakeKey(event.key(), event.typed()) ? 1 : 0;
}

void MN_OpenMenu() {
  if (flow.menu_active) return;
  if (game.paused) S_ResumeMusic();
  flow.menu_active = true;
  save_slots.editing = false;
  text_menu.tics = 0;
  text_menu.menu = kMainPage;
  text_menu.row = main_menu.last_item;
  if (!game.netgame && !game.demo_playback) game.paused = true;
  Play(Sound::PlatformStop);
  save_slots.loaded = false;
}

void MN_CloseMenu() {
  // The row is kept so that the page opens on it again. This goes by text_menu's page even when no
  // menu was open, as in a confirmed quick save.
  M_CurrentTextMenu().last_item = text_menu.row;
  flow.menu_active = false;
  Unpause();
  Play(Sound::PlatformStop);
  ClearMessage();
}

void MN_ReadSlotTexts() {
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    auto& text = save_slots.text[slot];
    // copy writes no terminating zero, so the zeros are put there first; an unused slot is left
    // with an empty text.
    text.fill(0);
    const std::optional<std::string> description = screens_host.slot_description(slot);
    save_slots.used[slot] = description ? 1 : 0;
    if (description) description->copy(text.data(), kLongestSlotText);
  }
  save_slots.loaded = true;
}

// 1 means go ahead; 0 means the player has been told of the refusal and the menu is closed.
int32_t MN_NetCheck(int32_t kind) {
  if (!game.netgame) return 1;
  MN_RefuseInNetGame(kind);
  return 0;
}

void MN_RefuseInNetGame(int32_t kind) {
  static constexpr std::array<std::string_view, 3> kRefusals{
      "YOU CAN'T START A NEW GAME IN NETPLAY!", "YOU CAN'T LOAD A GAME IN NETPLAY!",
      "YOU CAN'T END A GAME IN NETPLAY!"};
  // Closing clears the console player's message, so it comes before the refusal.
  if (flow.menu_active) MN_CloseMenu();
  Tell(kRefusals[std::clamp(kind, 1, 3) - 1], Priority::High);
  Play(Sound::Chat);
}

int32_t MN_ChooseClass(int32_t player_class) {
  if (game.netgame) {
    Tell("YOU CAN'T START A NEW GAME FROM WITHIN A NETGAME!", Priority::High);
    return 0;
  }
  const int32_t chosen = std::clamp(player_class, 0, 2);
  menu_state.chosen_class = PlayerClass{chosen};
  skill_menu.x = kSkillPageX[chosen];
  for (size_t i = 0; i < std::size(skill_items); ++i) skill_items[i].text = kSkillNames[chosen][i];
  if (flow.menu_active) M_EnterTextMenu(kSkillPage);
  return 0;
}

int32_t MN_ChooseSkill(int32_t skill) {
  // Spawning reads the slot's class.
  slot_classes[game.console_player] = menu_state.chosen_class;
  screens_host.new_game(Skill{skill});
  SB_LoadClassPictures();
  SB_ForceRedraw();
  MN_CloseMenu();
  return 0;
}

int32_t MN_ShowInfo(int32_t) {
  menu_state.info_page = 1;
  Play(Sound::DoorCloseLight);
  if (!game.netgame && !game.demo_playback) game.paused = true;
  return 0;
}

int32_t MN_AskQuit(int32_t) {
  // Closing lifts the pause and Ask sets it again; the other way round the game would run behind
  // the question.
  MN_CloseMenu();
  Ask(Question::Quit);
  return 0;
}

int32_t MN_AskEndGame(int32_t) {
  if (game.demo_playback) return 0;
  if (game.netgame) {
    MN_RefuseInNetGame(3);
    return 0;
  }
  if (flow.menu_active) MN_CloseMenu();
  Ask(Question::EndGame);
  return 0;
}

int32_t MN_ToggleMessages(int32_t) {
  show_messages = !show_messages;
  Tell(show_messages ? "MESSAGES ON" : "MESSAGES OFF", Priority::High);
  Play(Sound::Chat);
  return 0;
}

int32_t MN_MouseSensitivity(int32_t direction) {
  M_Slide(mouse_sensitivity, direction, kMostSensitive);
  return 0;
}

int32_t MN_SfxVolume(int32_t direction) {
  M_Slide(sfx_volume, direction, kLoudest);
  return 0;
}

int32_t MN_MusicVolume(int32_t direction) {
  M_Slide(music_volume, direction, kLoudest);
  S_ApplyMusicVolume();
  // The flag makes the pause happen once on reaching 0 and limits the resume to music stopped
  // here: going from 1 to 0 pauses, staying at 0 does not pause again, and 0 to 1 resumes.
  if (music_volume == 0 && !menu_state.music_paused_by_volume) {
    S_PauseMusic();
    menu_state.music_paused_by_volume = true;
  } else if (music_volume > 0 && menu_state.music_paused_by_volume) {
    S_ResumeMusic();
    menu_state.music_paused_by_volume = false;
  }
  return 0;
}

int32_t MN_ScreenSize(int32_t direction) {
  screenblocks = std::clamp(screenblocks, kMinViewBlocks, kMaxViewBlocks);
  // 0 shrinks and 1 enlarges the view by a block, for the slider and the screen size keys alike;
  // at either end the size stays but is still requested.
  if (direction == 0 && screenblocks > kMinViewBlocks) --screenblocks;
  if (direction == 1 && screenblocks < kMaxViewBlocks) ++screenblocks;
  R_RequestViewSize(screenblocks);
  return 0;
}

int32_t MN_SaveSlotChosen(int32_t slot) {
  if (slot < 0 || slot >= kSaveSlots) return 0;
  // The first call on a slot only opens its text for typing; a call with editing on does the
  // saving.
  if (!save_slots.editing) {
    ReadSlotsIfNeeded();
    M_BeginSlotEdit(slot);
    return 0;
  }
  const std::string text(M_SlotText(slot));
  screens_host.save_game(slot, text);
  save_slots.editing = false;
  MN_CloseMenu();
  RedrawBorder();
  // Only a pending -1 takes the slot, so an ordinary save leaves a chosen quick slot alone. Slot 0
  // is stored as 1, since 0 means not set.
  if (menu_state.quick_save_slot == -1) menu_state.quick_save_slot = slot + 1;
  ClearMessage();
  return 1;
}

int32_t MN_LoadSlotChosen(int32_t slot) {
  if (slot < 0 || slot >= kSaveSlots) return 0;
  ReadSlotsIfNeeded();
  if (!save_slots.used[slot]) return 0;
  screens_host.load_game(slot);
  MN_CloseMenu();
  RedrawBorder();
  if (menu_state.quick_load_slot == -1) menu_state.quick_load_slot = slot + 1;
  ClearMessage();
  return 1;
}

void MN_DrawMenus() {
  if (flow.menu_active) {
    V_MarkDirtyRect(0, 0, kFrameWidth, kFrameHeight);
    if (menu_state.info_page > 0) {
      I_ApplyPalette(V_GamePalette());
      V_CopyRawScreen(V_CacheRaw(W_GetNumForName("TITLE") + menu_state.info_page, kRawScreenSize));
      return;
    }
    // The menu can be drawn over the border of a smaller view, so the border is asked for again on
    // each frame.
    if (screenblocks < kFullWidthViewBlocks) RedrawBorder();
    M_DrawTextMenu();
  } else if (menu_state.question != Question::None) {
    DrawQuestion();
    V_MarkDirtyRect(0, 0, kFrameWidth, kFrameHeight);
  }
}

}  // namespace tw::sarnu
