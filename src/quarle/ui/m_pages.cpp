/*
 * Builds the menu pages as tables of rows, draws their titles and sliders, and carries out the
 * commands behind them. A row's routine moves to another page, slides a setting or runs a command;
 * commands look at the game's state first and may answer with a message box instead. Saving,
 * loading and naming a new game go through slot pages and share menu_choices, whose chosen slot
 * doubles as the quick slot. Slot names are read from file before a slot page is used, because
 * drawing and saving both work from the text held in memory.
 */
#include "quarle/ui/m_pages.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "net/d_loop.h"
#include "quarle/audio/s_sound.h"
#include "quarle/dialogue/p_conversation.h"
#include "quarle/game/g_game.h"
#include "quarle/save/sv_save.h"
#include "quarle/ui/m_menu.h"
#include "quarle/ui/m_text.h"
#include "quarle/ui/ui_host.h"
#include "render/r_main.h"
#include "shell/g_flow.h"
#include "shell/menu/m_slots.h"

namespace tw::quarle {
namespace {

using enum ItemStatus;

constexpr int kLoudest = 15;
constexpr int kVolumeScale = 8;
// Positions 0 to 15 make sixteen stops. A setting of 10 is passed on as 10 * 8 = 80, and the
// loudest as 120.
constexpr int kVolumeSteps = kLoudest + 1;
constexpr int kHighestSensitivity = 9;
constexpr int kViewSizeSteps = 9;
// Step 0 means a screenblocks of 3, and the last step, 8, one of 11.
constexpr int kSmallestViewSize = 3;
constexpr size_t kLongestQuickPrompt = 79;  // The question's buffer.
constexpr size_t kLongestQuitPrompt = 159;

constexpr const char* kNewGameInNetGame =
    "you can't start a new game\nwhile in a network game.\n\npress a key.";
constexpr const char* kNoQuickSaveSlot =
    "you haven't picked a\nquicksave slot yet!\n\npress a key.";
constexpr const char* kSaveInNetGame = "You can't save a netgame";
constexpr const char* kSaveWhileNotPlaying = "you're not playing a game\n\npress a key.";
constexpr const char* kLoadInNetGame = "you can't load while in a net game!\n\npress a key.";
constexpr const char* kQuickSavePrompt = "quicksave over your game named\n\n'%s'?\n\npress y or n.";
constexpr const char* kQuickLoadInNetGame = "you can't quickload during a netgame!\n\npress a key.";
constexpr const char* kQuickLoadPrompt = "do you want to quickload\n\n'%s'?\n\npress y or n.";
constexpr const char* kEndInNetGame = "you can't end a netgame!\n\npress a key.";
constexpr const char* kEndGamePrompt = "are you sure you want\nto end the game?\n\npress y or n.";
constexpr const char* kQuitPrompt = "Do you really want to leave?\n\n(press y to quit)";
constexpr const char* kQuitVoice = "qfmrm%i";
constexpr int kQuitVoices = 8;

bool Version13() { return game.version == GameVersion::Quarle1_31; }

// Fits a command without arguments to a row's routine, which is given a number.
template <void (*kCommand)()>
void Run(int /*row*/) {
  kCommand();
}

// The page is a reference known at compile time, so the tables can name pages that are defined
// further down.
template <Menu& kMenu>
void GoTo(int /*row*/) {
  M_SetMenu(kMenu);
}

void Refuse(const char* reason) { M_StartPrompt(DEH_LookupString(reason)); }

const std::string& SlotText(int slot) { return M_SlotDescription(slot); }

// Starting a game, which lives in a save slot from its first tic.

void NewGame() {
  // Playing back a demo does not count as being in a net game here.
  if (game.netgame && !game.demo_playback) return Refuse(kNewGameInNetGame);
  if (Version13()) menu_choices.new_game_naming = true;
  M_SetMenu(skill_menu);
}

void M_ReadSlotNames();

void ChooseSkill(int row) {
  // The row number is the skill, so skill_items must stay in the order of Skill.
  menu_choices.new_game_skill = Skill{row};
  M_SetMenu(naming_menu);
  M_ReadSlotNames();
}

// Serves both the naming and the save page; M_FinishNameEntry settles what the finished name is
// for.
void BeginNameEntry(int slot) {
  menu_choices.chosen_slot = slot;
  M_BeginNameEntry(slot);
}

void StartNamedGame(int slot) {
  if (Version13()) menu_choices.new_game_naming = false;
  ClearTmp();
  // When the slot cannot be begun, the menu stays up and no new game is asked for.
  if (!G_BeginSlotSave(slot, SlotText(slot))) return;
  screens_host.request_save();
  menu_choices.chosen_slot = slot;
  // The save page then starts from the slot the new game lives in.
  save_menu.last_item = slot;
  G_RequestNewGame(menu_choices.new_game_skill, kNewGameMap);
  M_CloseMenu();
}

// Saved games.

std::string SlotNameFile(int slot) { return save_root + M_Format("qrlesav%d.qsg", slot) + "/name"; }

void M_ReadSlotNames() {
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    const bool found = M_ReadSlotDescription(slot, SlotNameFile(slot));
    // A slot without a name cannot be chosen for loading. The save and naming pages keep all their
    // rows.
    load_menu.items[slot].status = found ? Plain : Inert;
  }
}

void ShowSlots(Menu& menu) {
  M_ReadSlotNames();
  M_SetMenu(menu);
}

// The quick slot's name, as far as the question's buffer takes it.
std::string QuickQuestion(const char* format) {
  std::string question = DEH_FormatReplaced(format, SlotText(menu_choices.chosen_slot).c_str());
  // The built-in quicksave question has 50 characters besides the name, which leaves 29 for it. A
  // name of 32 would cost the question its last three characters.
  if (question.size() > kLongestQuickPrompt) question.resize(kLongestQuickPrompt);
  return question;
}

// Settings.

void ChangeSfxVolume(int choice) {
  M_Slide(sfx_volume, choice, kLoudest);
  S_SetSfxLevel(sfx_volume * kVolumeScale);
}

void ChangeMusicVolume(int choice) {
  M_Slide(music_volume, choice, kLoudest);
  S_SetMusicLevel(music_volume * kVolumeScale);
}

void ChangeVoiceVolume(int choice) {
  M_Slide(voice_volume, choice, kLoudest);
  S_SetVoiceLevel(voice_volume * kVolumeScale);
}

void ChangeSensitivity(int choice) { M_Slide(mouse_sensitivity, choice, kHighestSensitivity); }

void CloseHelp() { M_CloseMenu(); }

// Drawing.

int RowY(const Menu& menu, int row) { return menu.y + row * M_MenuRules().row_height; }

void DrawPicture(int x, int y, const char* name) { V_DrawPatch(x, y, DEH_LookupString(name)); }

void DrawSlider(int x, int y, int width, int dot) {
  constexpr int kTrackDrop = 6;
  constexpr int kKnobDrop = 2;
  M_DrawSliderTrack(x, y + kTrackDrop, width);
  M_DrawSliderKnob(x, y + kKnobDrop, width, dot);
}

void DrawMain() { DrawPicture(84, 2, "M_QUARLE"); }

void DrawSkills() {
  DrawPicture(96, 14, "M_NGAME");
  DrawPicture(54, 38, "M_SKILL");
}

void DrawOptions() {
  DrawPicture(108, 15, "M_OPTION");
  // 38 is two rows of 19, which puts the slider on the spacer under the view size row.
  DrawSlider(options_menu.x, options_menu.y + 38, kViewSizeSteps, menu_choices.view_size_step);
}

void DrawSound() {
  DrawPicture(100, 10, "M_SVOL");
  const int x = sound_menu.x;
  // Each slider is drawn on the spacer row under its label: row 3 lies at 35 + 3 * 19 = 92.
  DrawSlider(x, RowY(sound_menu, 1), kVolumeSteps, sfx_volume);
  DrawSlider(x, RowY(sound_menu, 3), kVolumeSteps, music_volume);
  DrawSlider(x, RowY(sound_menu, 5), kVolumeSteps, voice_volume);
  // ChangeSensitivity stops at 9, so on this track of 16 steps the knob goes little more than half
  // way.
  DrawSlider(x, RowY(sound_menu, 7), kVolumeSteps, mouse_sensitivity);
}

void DrawNaming() {
  M_DrawText(72, 28, DEH_LookupString("Name Your Character"));
  M_DrawSlots();
}

void DrawSave() {
  DrawPicture(72, 28, "M_SAVEG");
  M_DrawSlots();
}

void DrawLoad() {
  DrawPicture(72, 28, "M_LOADG");
  M_DrawSlots();
}

template <const char* kPicture>
void DrawHelp() {
  flow.help_screen_shown = true;
  DrawPicture(0, 0, kPicture);
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kHelp1[] = "HELP1";
constexpr char kHelp2[] = "HELP2";
constexpr char kHelp3[] = "HELP3";

// The pages.

constexpr std::array<MenuItem, kSaveSlots> SlotItems(void (*routine)(int slot)) {
  std::array<MenuItem, kSaveSlots> items;
  char hot_key = '1';
  // The first row answers to '1', the second to '2' and so on.
  for (MenuItem& item : items) item = {Plain, "", hot_key++, routine};
  return items;
}

MenuItem main_items[] = {
    {Plain, "M_NGAME", 'n', Run<NewGame>},       {Plain, "M_OPTION", 'o', GoTo<options_menu>},
    {Plain, "M_LOADG", 'l', Run<M_LoadCommand>}, {Plain, "M_SAVEG", 's', Run<M_SaveCommand>},
    {Plain, "M_RDTHIS", 'h', GoTo<first_help>},  {Plain, "M_QUITG", 'q', Run<M_QuitCommand>},
};
MenuItem options_items[] = {
    {Plain, "M_ENDGAM", 'e', Run<M_EndGameCommand>},
    {Slider, "M_SCRNSZ", 's', M_ChangeViewSize},
    {Spacer},
    {Plain, "M_SVOL", 's', GoTo<sound_menu>},
};
MenuItem sound_items[] = {
    {Slider, "M_SFXVOL", 's', ChangeSfxVolume},   {Spacer},
    {Slider, "M_MUSVOL", 'm', ChangeMusicVolume}, {Spacer},
    {Slider, "M_VOIVOL", 'v', ChangeVoiceVolume}, {Spacer},
    {Slider, "M_MSENS", 'm', ChangeSensitivity},  {Spacer},
};
MenuItem skill_items[] = {
    {Plain, "M_JKILL", 't', ChooseSkill}, {Plain, "M_ROUGH", 'r', ChooseSkill},
    {Plain, "M_HURT", 'v', ChooseSkill},  {Plain, "M_ULTRA", 'e', ChooseSkill},
    {Plain, "M_NMARE", 'b', ChooseSkill},
};
auto naming_items = SlotItems(BeginNameEntry);
auto save_items = SlotItems(BeginNameEntry);
auto load_items = SlotItems(M_LoadSlot);
// Help rows have no picture and only lead on: choosing goes from page to page, and closes the menu
// after the third.
MenuItem first_help_items[] = {{Plain, "", 0, GoTo<second_help>}};
MenuItem second_help_items[] = {{Plain, "", 0, GoTo<third_help>}};
MenuItem third_help_items[] = {{Plain, "", 0, Run<CloseHelp>}};

}  // namespace

Menu main_menu{main_items, nullptr, DrawMain, 97, 45};
Menu options_menu{options_items, &main_menu, DrawOptions, 60, 37};
Menu sound_menu{sound_items, &options_menu, DrawSound, 80, 35};
Menu skill_menu{skill_items, &main_menu, DrawSkills, 48, 63, 1};
Menu naming_menu{naming_items, &skill_menu, DrawNaming, 80, 54};
Menu save_menu{save_items, &main_menu, DrawSave, 80, 54};
Menu load_menu{load_items, &main_menu, DrawLoad, 80, 54};
Menu first_help{first_help_items, &main_menu, DrawHelp<kHelp1>, 280, 185};
Menu second_help{second_help_items, &first_help, DrawHelp<kHelp2>, 250, 185};
Menu third_help{third_help_items, &second_help, DrawHelp<kHelp3>, 250, 185};

void M_AdaptPages() {
  // The other pages are left out because their rows have empty picture names.
  for (Menu* menu : {&main_menu, &options_menu, &sound_menu, &skill_menu}) {
    for (MenuItem& item : menu->items) {
      if (!item.picture.empty()) item.picture = DEH_LookupString(item.picture);
    }
  }
  // A screenblocks out of range still gives a step on the slider: 10 gives 7, 20 gives 8 and 1
  // gives 0.
  menu_choices.view_size_step = std::clamp(screenblocks - kSmallestViewSize, 0, kViewSizeSteps - 1);
}

// In 1.31 a save goes ahead even with an empty name. A new game needs a name, and without one
// nothing happens.
void M_FinishNameEntry(int slot) {
  if (Version13() && !menu_choices.new_game_naming) {
    M_SaveToSlot(slot);
  } else if (!SlotText(slot).empty()) {
    StartNamedGame(slot);
  }
}

void M_SaveCommand() {
  // Backing out of a new game's naming must not turn this save into a new game.
  menu_choices.new_game_naming = false;
  if (game.netgame) return Refuse(kSaveInNetGame);
  if (!flow.user_game) return Refuse(kSaveWhileNotPlaying);
  // Outside a level the command does nothing and says nothing.
  if (flow.state != GameState::Level) return;
  if (Version13()) return ShowSlots(save_menu);
  // Outside 1.31 there is no page to pick from: the game is saved at once to the chosen slot,
  // under the name just read back. With no slot chosen, M_SaveToSlot refuses.
  M_ReadSlotNames();
  M_SaveToSlot(menu_choices.chosen_slot);
}

void M_LoadCommand() {
  if (game.netgame) return Refuse(kLoadInNetGame);
  ShowSlots(load_menu);
}

void M_QuickSaveCommand() {
  if (game.netgame) return Refuse(kSaveInNetGame);
  if (!flow.user_game) return S_PlaySound(nullptr, Sound::Oof);
  if (flow.state != GameState::Level) return;
  // Covers both kNoQuickSlot (-1) and kPickingQuickSlot (-2). The slot stays marked as being
  // picked until a row on the page is chosen.
  if (menu_choices.chosen_slot < 0) {
    M_OpenMenu();
    ShowSlots(save_menu);
    menu_choices.chosen_slot = kPickingQuickSlot;
    return;
  }
  // The action reads the slot when the answer comes, not now, so the slot must not change while
  // the question is up.
  M_StartPrompt(QuickQuestion(kQuickSavePrompt), [] {
    M_SaveToSlot(menu_choices.chosen_slot);
    S_PlaySound(nullptr, Sound::MetalHit);
  });
}

void M_QuickLoadCommand() {
  if (game.netgame) return Refuse(kQuickLoadInNetGame);
  if (menu_choices.chosen_slot < 0) return Refuse(kNoQuickSaveSlot);
  M_StartPrompt(QuickQuestion(kQuickLoadPrompt), [] {
    M_LoadSlot(menu_choices.chosen_slot);
    S_PlaySound(nullptr, Sound::MetalHit);
  });
}

void M_SaveToSlot(int slot) {
  if (slot < 0) return Refuse(kNoQuickSaveSlot);
  // The chosen slot moves only once the save has been accepted, so a failure leaves the old quick
  // slot and the menu as they were.
  if (!G_BeginSlotSave(slot, SlotText(slot))) return;
  screens_host.request_save();
  menu_choices.chosen_slot = slot;
  M_CloseMenu();
}

// The slot may come from the command line, so its range is checked before SlotText is asked for a
// name; a number outside it goes on with an empty one.
void M_LoadSlot(int slot) {
  // A slot that cannot be loaded is refused with a message, and is no quick slot.
  if (G_BeginSlotLoad(slot, slot >= 0 && slot < kSaveSlots ? SlotText(slot) : "")) {
    menu_choices.chosen_slot = slot;
  }
  // The menu closes whether or not the load was accepted.
  M_CloseMenu();
}

void M_EndGameCommand() {
  if (!flow.user_game) return S_PlaySound(nullptr, Sound::Oof);
  if (game.netgame) return Refuse(kEndInNetGame);
  M_StartPrompt(DEH_LookupString(kEndGamePrompt), [] {
    M_CloseMenu();
    screens_host.start_title_cycle();
  });
}

void M_QuitCommand() {
  // The text goes in as an argument, so a '%' in a replaced question is not read as a format.
  std::string question = DEH_FormatReplaced("%s", DEH_LookupString(kQuitPrompt));
  if (question.size() > kLongestQuitPrompt) question.resize(kLongestQuitPrompt);
  // M_Quit itself is passed, not a lambda around it, because M_HandleEvent asks M_IsAsking(M_Quit)
  // to spot a second quit event.
  M_StartPrompt(std::move(question), M_Quit);
}

void M_Quit() {
  if (game.netgame) I_QuitProgram();
  // The game tic picks one of eight voices: tic 21 gives 21 % 8 + 1 = 6, so "qfmrm6".
  S_PlayVoice(DEH_FormatReplaced(kQuitVoice, gametic % kQuitVoices + 1));
  screens_host.start_quit_sequence();
}

void M_ToggleAutoUseHealth() {
  if (game.netgame || !flow.user_game) return;
  Player& player = ConsolePlayer();
  // The choice is one of the player's cheat flags, so it belongs to the player and not to the
  // saved settings.
  player.cheats.Toggle(kCheatAutoHeal);
  const bool on = player.cheats.Has(kCheatAutoHeal);
  player.message = DEH_LookupString(on ? "Auto use health ON" : "Auto use health OFF");
}

void M_ToggleConversationText() {
  // The setting and the conversation hook hold the same choice and have to change together.
  show_talk ^= 1;
  conversation_hooks.show_talk = show_talk != 0;
  ConsolePlayer().message =
      DEH_LookupString(show_talk ? "Conversation Text On" : "Conversation Text Off");
}

void M_ChangeViewSize(int choice) {
  // The step is what slides, with 0 for down and 1 for up as TakeHotKey passes them, and
  // screenblocks follows from it: step 7 gives 10.
  M_Slide(menu_choices.view_size_step, choice, kViewSizeSteps - 1);
  screenblocks = menu_choices.view_size_step + kSmallestViewSize;
  R_RequestViewSize(screenblocks, detaillevel);
}

}  // namespace tw::quarle
