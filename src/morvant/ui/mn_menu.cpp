/*
 * Turns input events into menu moves, shortcuts and yes-or-no questions, and draws what results.
 * Key presses go through TakeKey, which tries the help pages, the screenshot key, an open
 * question, the shortcuts, the typing of a slot's text and the row navigation in that order. The
 * rows are tables whose callbacks change a setting or request a new game, a save or a load.
 * MN_Init has to run first, because it registers the tables and fills the episode and skill rows.
 * What is up is shared through flow.menu_active, menu_state, text_menu and save_slots.
 */
#include "morvant/ui/mn_menu.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "morvant/data/d_text.h"
#include "morvant/game/d_main.h"
#include "morvant/game/d_title.h"
#include "morvant/game/g_game.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_inter.h"
#include "morvant/ui/ct_chat.h"
#include "morvant/ui/sb_bar.h"
#include "morvant/ui/tx_font.h"
#include "platform/files.h"
#include "render/r_border.h"
#include "render/r_main.h"
#include "shell/g_flow.h"
#include "shell/menu/m_text_menu.h"

namespace tw::morvant {
namespace {

using enum RowKind;

// These values index menus[] and stand as page numbers in the rows, so both lists must keep the
// same order.
enum MenuNumber : int32_t { kMain, kEpisode, kSkill, kOptions, kOptions2, kFiles, kLoad, kSave };

// The top values of the sliders. The pages pass one more when drawing them, 16 and 10, because
// zero is a position too.
constexpr int kLoudest = 15;
constexpr int kMostSensitive = 9;
constexpr int kHelpPages = 3;

bool screenshot_on_help_key = false;

void Play(Sound sound) { S_PlaySound(nullptr, sound); }

void Tell(const char* text, bool priority = false) {
  P_ShowMessage(ConsolePlayer(), DEH_LookupString(text), priority);
}

void ClearMessage() {
  ConsolePlayer().message = nullptr;
  ConsolePlayer().message_tics = 1;
}

// Halves the screen and the text separately: on a screen 320 wide, a text of 101 starts at 160 -
// 50 = 110.
void DrawCentred(void (*draw)(std::string_view, int, int), int (*width)(std::string_view),
                 std::string_view text, int y) {
  draw(text, kScreenWidth / 2 - width(text) / 2, y);
}

bool InLevelPlay() { return flow.state == GameState::Level; }

// Outside network games, and, unless `in_demos`, outside demo playback.
void Pause(bool in_demos = false) {
  if (!game.netgame && (in_demos || !game.demo_playback)) game.paused = true;
}
// Has no demo condition, unlike Pause: outside network games it clears the pause whoever set it.
void Unpause() {
  if (!game.netgame) game.paused = false;
}

void RedrawBorder() { border_requests.whole = true; }

// A question is drawn only while no menu is active, and MN_CloseMenu lifts the pause. Callers with
// a menu up therefore close it first and ask afterwards; the other order would leave the game
// running behind the question.
void Ask(Question question) {
  menu_state.question = question;
  Pause();
}

// Items.

int32_t CheckNetwork(int32_t option) {
  if (!game.netgame) return 1;
  Tell(option == 1 ? "YOU CAN'T START A NEW GAME IN NETPLAY!"
                   : "YOU CAN'T LOAD A GAME IN NETPLAY!");
  MN_CloseMenu();
  return 0;
}

int32_t ShowInfo(int32_t) {
  menu_state.help_page = 1;
  Play(Sound::DoorClose);
  Pause();
  return 0;
}

int32_t AskToQuit(int32_t) {
  MN_CloseMenu();
  Ask(Question::Quit);
  return 0;
}

int32_t AskToEndGame(int32_t) {
  if (game.netgame || game.demo_playback) return 0;
  MN_CloseMenu();
  Ask(Question::EndGame);
  return 0;
}

int32_t ToggleMessages(int32_t) {
  show_messages = !show_messages;
  Tell(show_messages ? "MESSAGES ON" : "MESSAGES OFF", true);
  Play(Sound::Chat);
  return 0;
}

int32_t ChangeSensitivity(int32_t choice) {
  M_Slide(mouse_sensitivity, choice, kMostSensitive);
  return 0;
}

int32_t ChangeScreenSize(int32_t choice) {
  // Clamping comes first, so a value from outside the range moves on from the nearest end. Choice
  // 0 shrinks the view and 1 enlarges it; at an end the same size is simply requested again.
  screenblocks = std::clamp(screenblocks, kMinViewBlocks, kMaxViewBlocks);
  if (choice == 0 && screenblocks > kMinViewBlocks) --screenblocks;
  if (choice == 1 && screenblocks < kMaxViewBlocks) ++screenblocks;
  R_RequestViewSize(screenblocks);
  return 0;
}

int32_t ChangeEffectsVolume(int32_t choice) {
  M_Slide(sfx_volume, choice, kLoudest);
  // Built provisionally at each step of the slider. The flag has MN_CloseMenu build the curve once
  // with `true`, however often the slider moved.
  S_BuildVolumeCurve(false);
  menu_state.sound_changed = true;
  return 0;
}

int32_t ChangeMusicVolume(int32_t choice) {
  M_Slide(music_volume, choice, kLoudest);
  S_SetMusicVolume();
  return 0;
}

// Saving from the title pages would archive a level that is not there.
int32_t OpenSaveMenu(int32_t) { return InLevelPlay() ? 1 : 0; }

// A slot chosen before its page was first drawn has its text read now.
void ReadSlotsIfNeeded() {
  if (!save_slots.loaded) MN_ReadSlotDescriptions();
}

// One save from the menu takes two calls: the first starts the typing, and the one that finds
// `editing` set requests the save with the slot's text. Quicksave sets the flag itself and so
// reaches the second half at once, keeping the text the slot has.
int32_t SaveSlot(int32_t slot) {
  if (!save_slots.editing) {
    ReadSlotsIfNeeded();
    M_BeginSlotEdit(slot);
    return 0;
  }
  const std::string text(M_SlotText(slot));
  G_RequestSaveGame(slot, text.c_str());
  save_slots.editing = false;
  MN_CloseMenu();
  RedrawBorder();
  // The quicksave key left -1 to have this choice remembered. The number is stored one higher,
  // slot 2 as 3, which keeps 0 free for none.
  if (menu_state.quick_save_slot == -1) {
    menu_state.quick_save_slot = slot + 1;
    ClearMessage();
  }
  return 1;
}

int32_t LoadSlot(int32_t slot) {
  ReadSlotsIfNeeded();
  // An unused slot is refused before anything is closed, so the page stays up and a pending
  // quickload choice stays pending.
  if (!save_slots.used[slot]) return 0;
  G_RequestLoadGame(SV_SaveFileName(slot));
  MN_CloseMenu();
  RedrawBorder();
  if (menu_state.quick_load_slot == -1) {
    menu_state.quick_load_slot = slot + 1;
    ClearMessage();
  }
  return 1;
}

// Pages.

void DrawMain() {
  const int skulls = W_GetNumForName("M_SKL00");
  // A new frame every 3 tics, 18 in a turn, with the left skull running backwards: at tic 10 the
  // frame is 3, so the right skull shows picture 3 and the left one picture 14.
  const int frame = text_menu.tics / 3 % 18;
  V_DrawPatch(88, 0, "M_MRVT");
  V_DrawPatch(40, 10, V_CachePatch(skulls + 17 - frame));
  V_DrawPatch(232, 10, V_CachePatch(skulls + frame));
}

void DrawOptions() {
  MN_DrawTextLarge(DEH_LookupString(show_messages ? "ON" : "OFF"), 196, 50);
  M_DrawTextMenuSlider(3, 10, mouse_sensitivity);
}

void DrawOptions2() {
  M_DrawTextMenuSlider(1, 9, screenblocks - kMinViewBlocks);
  M_DrawTextMenuSlider(3, 16, sfx_volume);
  M_DrawTextMenuSlider(5, 16, music_volume);
}

void DrawFiles() {
  // Merely showing this page forgets both quick slots, so the next quicksave or quickload key asks
  // for a slot again.
  menu_state.quick_save_slot = 0;
  menu_state.quick_load_slot = 0;
  ClearMessage();
}

void DrawSlots(const char* title) {
  DrawCentred(MN_DrawTextLarge, MN_TextLargeWidth, DEH_LookupString(title), 10);
  // Opening a menu clears `loaded`, so the files are read on the first drawing and not again on
  // each frame.
  ReadSlotsIfNeeded();
  M_DrawSaveSlots();
}

// A row gives its kind, its words, the callback, the callback's argument and the page it leads to.
// Rows that only open a page need no callback.
TextMenuItem main_items[] = {
    {Call, "NEW GAME", CheckNetwork, 1, kEpisode},
    {OpenMenu, "OPTIONS", nullptr, 0, kOptions},
    {OpenMenu, "GAME FILES", nullptr, 0, kFiles},
    {Call, "INFO", ShowInfo},
    {Call, "QUIT GAME", AskToQuit},
};
std::array<TextMenuItem, 5> episode_items{};
std::array<TextMenuItem, 5> skill_items{};
// The empty row is where DrawOptions puts the slider, by its row number 3. Rows added or moved
// above it need that number changed as well.
TextMenuItem options_items[] = {
    {Call, "END GAME", AskToEndGame},
    {Call, "MESSAGES : ", ToggleMessages},
    {LeftRight, "MOUSE SENSITIVITY", ChangeSensitivity},
    {Empty},
    {OpenMenu, "MORE...", nullptr, 0, kOptions2},
};
// Each slider lies on the empty row below its words, hence the rows 1, 3 and 5 in DrawOptions2.
TextMenuItem options2_items[] = {
    {LeftRight, "SCREEN SIZE", ChangeScreenSize},   {Empty},
    {LeftRight, "SFX VOLUME", ChangeEffectsVolume}, {Empty},
    {LeftRight, "MUSIC VOLUME", ChangeMusicVolume}, {Empty},
};
TextMenuItem files_items[] = {
    {Call, "LOAD GAME", CheckNetwork, 2, kLoad},
    {Call, "SAVE GAME", OpenSaveMenu, 0, kSave},
};
TextMenuItem load_items[] = {{Call, "", LoadSlot, 0}, {Call, "", LoadSlot, 1},
                             {Call, "", LoadSlot, 2}, {Call, "", LoadSlot, 3},
                             {Call, "", LoadSlot, 4}, {Call, "", LoadSlot, 5}};
TextMenuItem save_items[] = {{Call, "", SaveSlot, 0}, {Call, "", SaveSlot, 1},
                             {Call, "", SaveSlot, 2}, {Call, "", SaveSlot, 3},
                             {Call, "", SaveSlot, 4}, {Call, "", SaveSlot, 5}};

// After the rows come the row selected at first and the page this one belongs to. MN_Init sets the
// selected rows again, and also the episode page's height and length.
TextMenu main_menu{110, 56, DrawMain, main_items};
TextMenu episode_menu{80, 50, nullptr, std::span(episode_items).first(3), 0, kMain};
TextMenu skill_menu{38, 30, nullptr, skill_items, 2, kEpisode};
TextMenu options_menu{88, 30, DrawOptions, options_items, 0, kMain};
TextMenu options2_menu{90, 20, DrawOptions2, options2_items, 0, kOptions};
TextMenu files_menu{110, 60, DrawFiles, files_items, 0, kMain};
TextMenu load_menu{70, 30, [] { DrawSlots("LOAD GAME"); }, load_items, 0, kFiles};
TextMenu save_menu{70, 30, [] { DrawSlots("SAVE GAME"); }, save_items, 0, kFiles};

TextMenu* const menus[] = {&main_menu,     &episode_menu, &skill_menu, &options_menu,
                           &options2_menu, &files_menu,   &load_menu,  &save_menu};

// Filled by name at compile time, so the order of MenuSound does not matter; a further sound would
// need a larger array.
constexpr auto kMenuSounds = [] {
  std::array<Sound, 5> sounds{};
  sounds[static_cast<size_t>(MenuSound::Move)] = Sound::Switch;
  sounds[static_cast<size_t>(MenuSound::Slide)] = Sound::KeyPickup;
  sounds[static_cast<size_t>(MenuSound::Choose)] = Sound::DoorClose;
  sounds[static_cast<size_t>(MenuSound::Back)] = Sound::Switch;
  sounds[static_cast<size_t>(MenuSound::Close)] = Sound::DoorClose;
  return sounds;
}();

const TextMenuRules kRules{
    .menus = menus,
    .draw_large = MN_DrawTextLarge,
    .draw_small = MN_DrawTextSmall,
    .play = [](MenuSound sound) { Play(kMenuSounds[static_cast<size_t>(sound)]); },
    .close = MN_CloseMenu,
    .lookup = DEH_LookupString,
};

// Opens one page directly, as the shortcut keys do.
void OpenPage(MenuNumber number, bool pause_in_demos) {
  // Unlike MN_OpenMenu this works with a menu already up and goes straight to `number`, at the row
  // last used there. Clearing `loaded` makes the slot pages read their files anew.
  flow.menu_active = true;
  save_slots.editing = false;
  text_menu.menu = number;
  text_menu.row = menus[number]->last_item;
  Pause(pause_in_demos);
  Play(Sound::DoorClose);
  save_slots.loaded = false;
}

void EndHelp() {
  // The menu goes down with the help, also when the help was opened from its INFO row. The page
  // covered the whole screen, so the bar and the border must both be drawn again.
  menu_state.help_page = 0;
  Unpause();
  MN_CloseMenu();
  SB_ForceRedraw();
  RedrawBorder();
}

void Confirm() {
  // The question is taken down before its action runs, so nothing called from here still finds it
  // up.
  const Question question = std::exchange(menu_state.question, Question::None);
  switch (question) {
    case Question::Quit:
      if (game.demo_recording) G_FinishDemo();
      I_QuitProgram();
    case Question::EndGame:
      ClearMessage();
      Unpause();
      I_ApplyPalette(V_GamePalette());
      D_StartTitleSequence();
      break;
    case Question::QuickSave:
      Tell("QUICKSAVING....");
      save_slots.editing = true;
      // Quicksave is only asked about with a stored number of 1 or more, so taking one off gives a
      // slot from 0; the same goes for quickload below.
      SaveSlot(menu_state.quick_save_slot - 1);
      RedrawBorder();
      break;
    case Question::QuickLoad:
      Tell("QUICKLOADING....");
      LoadSlot(menu_state.quick_load_slot - 1);
      RedrawBorder();
      break;
    case Question::None:
      break;
  }
}

// Any key but the confirm, abort and escape keys is reported as not taken, and the question stays
// up.
bool AnswerQuestion(KeyCode key) {
  if (key == key_menu_confirm) {
    Confirm();
  } else if (key == key_menu_abort || key == kKeyEscape) {
    menu_state.question = Question::None;
    ClearMessage();
    Unpause();
    SB_ForceRedraw();
    RedrawBorder();
  } else {
    return false;
  }
  return true;
}

bool TakeShortcut(KeyCode key) {
  // Save, quicksave and end game need a level that is really being played. Refused elsewhere, they
  // return false, and TakeKey then opens the main menu if a demo or the title pages are running,
  // as it does for other keys.
  const bool playing = InLevelPlay() && !game.demo_playback;
  if (key == key_menu_decscreen || key == key_menu_incscreen) {
    // With the automap up these two keys are left to others.
    if (flow.automap_active) return false;
    ChangeScreenSize(key == key_menu_decscreen ? 0 : 1);
    Play(Sound::KeyPickup);
    RedrawBorder();
    SB_ForceRedraw();
  } else if (key == key_menu_help) {
    menu_state.help_page = 1;
    // The help pages are drawn only while a menu counts as active, even when no menu was opened
    // before.
    flow.menu_active = true;
  } else if (key == key_menu_save) {
    if (!playing) return false;
    OpenPage(kSave, true);
  } else if (key == key_menu_load) {
    if (game.netgame) {
      Tell("YOU CAN'T LOAD A GAME IN NETPLAY!");
      return true;
    }
    OpenPage(kLoad, false);
  } else if (key == key_menu_volume) {
    OpenPage(kOptions2, false);
  } else if (key == key_menu_detail) {
  } else if (key == key_menu_qsave) {
    if (!playing) return false;
    if (menu_state.quick_save_slot <= 0) {
      OpenPage(kSave, true);
      menu_state.quick_save_slot = -1;
      Tell("CHOOSE A QUICKSAVE SLOT");
    } else {
      Ask(Question::QuickSave);
      Play(Sound::Chat);
    }
  } else if (key == key_menu_endgame) {
    if (!playing) return false;
    Play(Sound::Chat);
    AskToEndGame(0);
  } else if (key == key_menu_messages) {
    ToggleMessages(0);
  } else if (key == key_menu_qload) {
    if (menu_state.quick_load_slot <= 0) {
      OpenPage(kLoad, false);
      menu_state.quick_load_slot = -1;
      Tell("CHOOSE A QUICKLOAD SLOT");
    } else {
      Ask(Question::QuickLoad);
      Play(Sound::Chat);
    }
  } else if (key == key_menu_quit) {
    // A running demo may be left this way too, so only the level is asked for and not `playing`.
    if (!InLevelPlay()) return false;
    Ask(Question::Quit);
    Play(Sound::Chat);
  } else if (key == key_menu_gamma) {
    M_NextGammaLevel();
  } else {
    return false;
  }
  return true;
}

bool TakeKey(KeyCode key, int character) {
  if (menu_state.help_page > 0) {
    // Any key turns the page, and escape leaves at once. On page 3 the count becomes 4, past the
    // last page, which ends the help.
    if (key == kKeyEscape || ++menu_state.help_page > kHelpPages) EndHelp();
    Play(Sound::DoorClose);
    return true;
  }
  // Only one of the two keys takes screenshots, as MN_Init decided. If it is the help key, the key
  // never gets as far as its shortcut. The test for kKeyNone keeps an unbound screenshot key from
  // matching events that carry no key.
  if (screenshot_on_help_key ? key == key_menu_help
                             : key != kKeyNone && key == key_menu_screenshot) {
    G_RequestScreenshot();
    return true;
  }
  if (menu_state.question != Question::None) return AnswerQuestion(key);
  if (!flow.menu_active) {
    // While a chat line is being typed its letters must not set off shortcuts.
    if (!CT_ChatOn() && TakeShortcut(key)) return true;
    if (key == key_menu_activate || flow.state == GameState::DemoScreen || game.demo_playback) {
      MN_OpenMenu();
      return true;
    }
    return false;
  }
  // All keys belong to the text while a slot is typed, so none of them moves between the rows.
  if (save_slots.editing) {
    M_TypeIntoSlot({key, character});
    return true;
  }
  return M_NavigateTextMenu({key, character});
}

const char* QuestionText() {
  switch (menu_state.question) {
    case Question::Quit:
      return "ARE YOU SURE YOU WANT TO QUIT?";
    case Question::EndGame:
      return "ARE YOU SURE YOU WANT TO END THE GAME?";
    case Question::QuickSave:
      return "DO YOU WANT TO QUICKSAVE THE GAME NAMED";
    case Question::QuickLoad:
      return "DO YOU WANT TO QUICKLOAD THE GAME NAMED";
    case Question::None:
      break;
  }
  return "";
}

void DrawQuestion() {
  DrawCentred(MN_DrawTextSmall, MN_TextSmallWidth, DEH_LookupString(QuestionText()), 80);
  const int32_t quick = menu_state.question == Question::QuickSave   ? menu_state.quick_save_slot
                        : menu_state.question == Question::QuickLoad ? menu_state.quick_load_slot
                                                                     : 0;
  // The quick questions end on a second line with the slot's text: a stored 3 names slot 2.
  if (quick > 0) {
    DrawCentred(MN_DrawTextSmall, MN_TextSmallWidth, std::string(M_SlotText(quick - 1)) + "?", 90);
  }
}

}  // namespace

void MN_Init() {
  TX_LoadFonts();
  M_InitTextMenus(kRules);
  menu_state = {};
  show_messages = 1;
  screenshot_on_help_key = flow.dev_mode || command_line.f1_screenshot;
  // A string_view must not be built from a null pointer, so a missing name becomes an empty one.
  const auto name = [](const char* text) { return std::string_view(text ? text : ""); };
  for (int32_t i = 0; i < 5; ++i) {
    // Episodes are passed on counting from 1, skills from 0. Skill rows name no further page,
    // because MN_ChooseSkill closes the menu.
    episode_items[i] = {Call, name(text::kEpisodeNames[i]), MN_ChooseEpisode, i + 1, kSkill};
    skill_items[i] = {Call, name(text::kSkillNames[i]), MN_ChooseSkill, i};
  }
  for (TextMenu* menu : menus) menu->last_item = menu == &skill_menu ? 2 : 0;
  const bool extended = game.mode == GameMode::Retail;
  // The longer list starts 20 units higher to make room for its two additional rows.
  episode_menu.items = std::span(episode_items).first(extended ? 5 : 3);
  episode_menu.y = extended ? 30 : 50;
  W_GetNumForName("M_SKL00");
}

void MN_MenuTicker() {
  if (flow.menu_active) ++text_menu.tics;
}

bool MN_MenuResponder(const InputEvent& event) {
  // While controls are being tested no menu opens; the event is only checked for a request to
  // leave and then passed on.
  if (flow.test_controls) {
    M_QuitTestOnRequest(event);
    return false;
  }
  if (event.type == EventType::Quit) {
    // A second request to quit while the question is up counts as a yes. The first one closes any
    // menu, so that the question can be seen, and then asks.
    if (!flow.menu_active && menu_state.question == Question::Quit) {
      if (game.demo_recording) G_FinishDemo();
      I_QuitProgram();
    }
    if (flow.menu_active) MN_CloseMenu();
    Ask(Question::Quit);
    Play(Sound::Chat);
    return true;
  }
  if (event.type == EventType::Joystick) {
    // A negative number means no button, and must be ruled out before the shift. With a menu
    // already up the press is taken without closing it.
    if (joyb_menu_activate < 0 || !(event.buttons() & (1 << joyb_menu_activate))) return false;
    if (!flow.menu_active) MN_OpenMenu();
    return true;
  }
  if (event.type != EventType::KeyDown) return false;
  return TakeKey(event.key(), event.typed());
}

void MN_DropQuestion() { menu_state.question = Question::None; }

bool MN_QuestionUp() { return menu_state.question != Question::None; }

void MN_OpenMenu() {
  // Opening twice would throw away the current page and row.
  if (flow.menu_active) return;
  if (game.paused) S_ResumeMusic();
  flow.menu_active = true;
  save_slots.editing = false;
  text_menu.tics = 0;
  text_menu.menu = kMain;
  text_menu.row = main_menu.last_item;
  if (!game.netgame && !game.demo_playback) game.paused = true;
  Play(Sound::DoorClose);
  save_slots.loaded = false;
}

void MN_CloseMenu() {
  // Remembers the row, so that the page opens there next time.
  M_CurrentTextMenu().last_item = text_menu.row;
  flow.menu_active = false;
  Unpause();
  Play(Sound::DoorClose);
  if (menu_state.sound_changed) {
    S_BuildVolumeCurve(true);
    menu_state.sound_changed = false;
  }
  ClearMessage();
}

void MN_ReadSlotDescriptions() {
  for (int slot = 0; slot < 6; ++slot) {
    auto& text = save_slots.text[slot];
    // Cleared before reading, so a missing file or one shorter than the text leaves zeros and
    // nothing of an earlier reading.
    text.fill(0);
    // Read-only, so that a save the player may not write still shows.
    const platform::File file = platform::OpenFile(SV_SaveFileName(slot), "rb");
    save_slots.used[slot] = file ? 1 : 0;
    if (file) std::fread(text.data(), 1, kLongestSlotText, file.get());
  }
  save_slots.loaded = true;
}

int32_t MN_ChooseEpisode(int32_t episode) {
  menu_state.episode = episode;
  return 1;
}

// The last step of a new game: it starts on map 1 of the episode that MN_ChooseEpisode remembered.
int32_t MN_ChooseSkill(int32_t skill) {
  G_RequestNewGame(Skill{skill}, menu_state.episode, 1);
  MN_CloseMenu();
  return 0;
}

void MN_DrawMenu() {
  if (flow.menu_active) {
    V_MarkDirtyRect(0, 0, kFrameWidth, kFrameHeight);
    if (menu_state.help_page > 0) {
      I_ApplyPalette(V_GamePalette());
      // The help pages are the raw screens that follow "TITLE" in the WAD, page 1 being the next
      // lump. They fill the screen, so nothing else is drawn.
      const int title = W_GetNumForName("TITLE");
      V_CopyRawScreen(V_CacheRaw(title + menu_state.help_page, kRawScreenSize));
      return;
    }
    // With a view narrower than the screen the rows may lie over the border, which must be renewed
    // or old text would stay there.
    if (screenblocks < kFullWidthViewBlocks) RedrawBorder();
    M_DrawTextMenu();
  } else if (menu_state.question != Question::None) {
    DrawQuestion();
    V_MarkDirtyRect(0, 0, kFrameWidth, kFrameHeight);
  }
}

}  // namespace tw::morvant
