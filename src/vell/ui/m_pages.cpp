/*
 * Defines the menu pages and the commands behind their rows. A row's routine receives its row
 * number and either moves to another page, changes a setting, or asks the game to start, load or
 * save, while each page's draw function adds its title and current values. The tables and the draw
 * functions share row numbers, so they must change together. The chosen episode and the quick-save
 * slot outlive a single page, and M_AdaptPages has to fit the tables to the game before they are
 * used.
 */
#include "vell/ui/m_pages.h"

#include <algorithm>

#include "engine/config/m_settings.h"
#include "engine/input/input_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_timer.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "net/d_loop.h"
#include "render/r_main.h"
#include "shell/g_flow.h"
#include "shell/hud/hu_font.h"
#include "shell/menu/m_slots.h"
#include "vell/data/d_text.h"
#include "vell/game/d_title.h"
#include "vell/game/g_game.h"
#include "vell/game/g_save.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"
#include "vell/ui/hu_hud.h"

namespace tw::vell {
namespace {

using enum ItemStatus;

constexpr int kLoudest = 15;
// Settings run from 0 to 15 and are applied in steps of 8, so the loudest gives 120.
constexpr int kVolumeScale = 8;
constexpr int kHighestSensitivity = 255;
constexpr int kSensitivitySteps = 21;
constexpr int kViewSizeSteps = kMaxViewBlocks - kMinViewBlocks + 1;

// Both markers are negative, so a test for 0 or more is enough to tell that a real slot is set.
constexpr int kNoQuickSlot = -1;
constexpr int kPickingQuickSlot = -2;

struct {
  // Counts from 0 and stays 0 where the episode page is skipped, so StartGame then asks for
  // episode 1.
  int episode = 0;
  int quick_slot = kNoQuickSlot;
} chosen;

// Declared ahead because the tables form a circle: rows name the pages they lead to, and pages
// name their rows.
extern Menu episode_menu, skill_menu, options_menu, mouse_menu, load_menu, save_menu;
extern Menu first_help, second_help;

template <void (*kCommand)()>
void Run(int /*row*/) {
  // Lets a command without parameters serve as a row's routine, which is always called with an
  // int.
  kCommand();
}

template <Menu& kMenu>
void GoTo(int /*row*/) {
  M_SetMenu(kMenu);
}

void Refuse(const char* reason) { M_StartPrompt(DEH_LookupString(reason)); }

// Starting a game.

void NewGame() {
  // A demo recorded in a net game also sets netgame, but playing it back does not stop anyone from
  // starting a new game.
  if (game.netgame && !game.demo_playback) return Refuse(text::kNewGameInNetGame);
  const bool one_episode = game.mode == GameMode::Commercial || game.version == GameVersion::Zurb;
  M_SetMenu(one_episode ? skill_menu : episode_menu);
}

void StartGame(Skill skill) {
  G_RequestNewGame(skill, chosen.episode + 1, 1);
  M_CloseMenu();
}

void ChooseSkill(int row) {
  // The row number is used directly as the Skill, so skill_items must keep the order of that enum.
  // Only the hardest skill asks first.
  if (Skill{row} != Skill::Hardest) return StartGame(Skill{row});
  M_StartPrompt(DEH_LookupString(text::kHardestSkillPrompt), [] { StartGame(Skill::Hardest); });
}

// Saved games.

void M_ReadSlotDescriptions() {
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    const bool found = M_ReadSlotDescription(slot, SV_SaveFileName(slot));
    // Only the load rows change. An empty slot cannot be loaded, but it can still be saved to, so
    // the save rows stay Plain.
    load_menu.items[slot].status = found ? Plain : Inert;
  }
}

void ShowSlots(Menu& menu) {
  // Read again on each opening, so that the list follows the files as they are now.
  M_ReadSlotDescriptions();
  M_SetMenu(menu);
}

void LoadSlot(int slot) {
  G_RequestLoadGame(SV_SaveFileName(slot));
  M_CloseMenu();
}

template <void (*kAction)(int slot)>
void UseQuickSlot() {
  // Runs as the answer to a prompt, which passes no slot. M_QuickLoad and M_QuickSave ask only
  // when quick_slot is 0 or more, so a marker never gets here as a slot.
  kAction(chosen.quick_slot);
  S_PlaySound(nullptr, Sound::ExitSwitch);
}

const char* QuickSlotName() { return M_SlotDescription(chosen.quick_slot).c_str(); }

// Settings.

void OpenMouseMenu() {
  // Both vertical settings may be negative until now. Opening the page raises them to 0 and leaves
  // other values as they are.
  mouse_sensitivity_y = std::max(mouse_sensitivity_y, 0);
  input_settings.mouse_acceleration_y = std::max(input_settings.mouse_acceleration_y, 0.0f);
  M_SetMenu(mouse_menu);
}

template <int& kSensitivity>
void ChangeSensitivity(int choice) {
  M_Slide(kSensitivity, choice, kHighestSensitivity);
}

template <int& kVolume, void (*kApply)(int)>
void ChangeVolume(int choice) {
  M_Slide(kVolume, choice, kLoudest);
  // Applied on every step, so the new volume can be heard while the slider moves.
  kApply(kVolume * kVolumeScale);
}

void LeaveFirstHelp() {
  // The second page follows only in version 1.9 without commercial data. Otherwise the reader goes
  // back to the main menu.
  const bool has_second = game.version == GameVersion::Vell1_9 && game.mode != GameMode::Commercial;
  M_SetMenu(has_second ? second_help : main_menu);
}

// Drawing.

int RowY(const Menu& menu, int row) { return menu.y + row * M_MenuRules().row_height; }

void M_DrawSlider(int x, int y, int steps, int value) {
  M_DrawSliderTrack(x, y, steps);
  // The number stands two step widths beyond the steps, clear of the track's ends: a track of 16
  // steps puts it 18 widths from x.
  M_DrawText(x + (steps + 2) * kSliderStepWidth, y + 3, M_Format("%3d", value));
  M_DrawSliderKnob(x, y, steps, value);
}

void DrawMain() { V_DrawPatch(94, 2, "M_VELL"); }

void DrawEpisodes() { V_DrawPatch(54, 38, "M_EPISOD"); }

void DrawSkills() {
  V_DrawPatch(96, 14, "M_NEWG");
  V_DrawPatch(54, 38, "M_SKILL");
}

void DrawOptions() {
  const Menu& menu = options_menu;
  V_DrawPatch(108, 15, "M_OPTTTL");
  // Row numbers follow options_items. With rows of 16, row 2 lies at 37 + 2 * 16 = 69, beside the
  // detail entry.
  V_DrawPatch(menu.x + 175, RowY(menu, 2), detaillevel ? "M_GDLOW" : "M_GDHIGH");
  V_DrawPatch(menu.x + 120, RowY(menu, 1), show_messages ? "M_MSGON" : "M_MSGOFF");
  // Drawn on row 4, the spacer under the screen size entry, because the track needs a line of its
  // own. The value is shifted to start at 0.
  M_DrawSlider(menu.x, RowY(menu, 4), kViewSizeSteps, screenblocks - kMinViewBlocks);
}

void DrawMouse() {
  const Menu& menu = mouse_menu;
  V_DrawPatch(60, 38, "M_MSENS");
  M_DrawText(menu.x, RowY(menu, 0) + 6, DEH_LookupString("HORIZONTAL"));
  // The track has 21 steps while the setting goes up to 255, so the number beside it tells more
  // than the knob.
  M_DrawSlider(menu.x, RowY(menu, 1), kSensitivitySteps, mouse_sensitivity);
  M_DrawText(menu.x, RowY(menu, 2) + 6, DEH_LookupString("VERTICAL"));
  M_DrawSlider(menu.x, RowY(menu, 3), kSensitivitySteps, mouse_sensitivity_y);
}

void DrawSound() {
  V_DrawPatch(60, 38, "M_SVOL");
  // One step more than kLoudest, because silence at 0 is a position too.
  M_DrawSlider(sound_menu.x, RowY(sound_menu, 1), kLoudest + 1, sfx_volume);
  M_DrawSlider(sound_menu.x, RowY(sound_menu, 3), kLoudest + 1, music_volume);
}

void DrawLoad() {
  V_DrawPatch(72, 28, "M_LOADG");
  M_DrawSlots();
}

void DrawSave() {
  V_DrawPatch(72, 28, "M_SAVEG");
  M_DrawSlots();
}

struct HelpPage {
  const char* picture;
  int x;  // Of its one row, which puts the cursor where the picture has room for it.
  int y;
};

HelpPage FirstHelpPage() {
  // The picture depends on version and mode, and its row position goes with it. M_AdaptPages
  // copies that position into first_help, while the drawing uses only the name.
  if (game.version <= GameVersion::Tibz) {
    return game.mode == GameMode::Commercial ? HelpPage{"HELP", 330, 165}
                                             : HelpPage{"HELP2", 280, 185};
  }
  const bool brask = game.version == GameVersion::Brask || game.version == GameVersion::Brask2;
  return {brask ? "HELP" : "HELP1", 330, 175};
}

void DrawHelp(const char* picture) {
  flow.help_screen_shown = true;
  V_DrawPatch(0, 0, picture);
}

void DrawFirstHelp() { DrawHelp(FirstHelpPage().picture); }
void DrawSecondHelp() { DrawHelp("HELP1"); }

// The pages.

constexpr std::array<MenuItem, kSaveSlots> SlotItems(void (*routine)(int slot)) {
  std::array<MenuItem, kSaveSlots> items;
  char hot_key = '1';
  // Hot keys count from '1' while slots count from 0, so '1' picks slot 0 and '2' picks slot 1.
  for (MenuItem& item : items) item = {Plain, "", hot_key++, routine};
  return items;
}

// The index of the help row in main_items. M_AdaptPages relies on the quit row coming right after
// it.
constexpr size_t kHelpRow = 4;
MenuItem main_items[] = {
    {Plain, "M_NGAME", 'n', Run<NewGame>},      {Plain, "M_OPTION", 'o', GoTo<options_menu>},
    {Plain, "M_LOADG", 'l', Run<M_LoadGame>},   {Plain, "M_SAVEG", 's', Run<M_SaveGame>},
    {Plain, "M_RDTHIS", 'r', GoTo<first_help>}, {Plain, "M_QUITG", 'q', Run<M_AskToQuit>},
};
// M_Episode takes the row as the episode counted from 0, so the order here is fixed.
MenuItem episode_items[] = {
    {Plain, "M_EPI1", 'k', M_Episode},
    {Plain, "M_EPI2", 't', M_Episode},
    {Plain, "M_EPI3", 'i', M_Episode},
    {Plain, "M_EPI4", 't', M_Episode},
};
MenuItem skill_items[] = {
    {Plain, "M_JKILL", 'i', ChooseSkill}, {Plain, "M_ROUGH", 'h', ChooseSkill},
    {Plain, "M_HURT", 'h', ChooseSkill},  {Plain, "M_ULTRA", 'u', ChooseSkill},
    {Plain, "M_NMARE", 'n', ChooseSkill},
};
MenuItem options_items[] = {
    {Plain, "M_ENDGAM", 'e', Run<M_EndGame>},
    {Plain, "M_MESSG", 'm', Run<M_ToggleMessages>},
    {Plain, "M_DETAIL", 'g', Run<M_ToggleDetail>},
    {Slider, "M_SCRNSZ", 's', M_ChangeScreenSize},
    {Spacer},
    {Plain, "M_MSENS", 'm', Run<OpenMouseMenu>},
    {Plain, "M_SVOL", 's', GoTo<sound_menu>},
};
MenuItem mouse_items[] = {
    {Slider, "", 'h', ChangeSensitivity<mouse_sensitivity>},
    {Spacer},
    {Slider, "", 'v', ChangeSensitivity<mouse_sensitivity_y>},
    {Spacer},
};
MenuItem sound_items[] = {
    {Slider, "M_SFXVOL", 's', ChangeVolume<sfx_volume, S_SetSfxVolume>},
    {Spacer},
    {Slider, "M_MUSVOL", 'm', ChangeVolume<music_volume, S_SetMusicVolume>},
    {Spacer},
};
MenuItem first_help_items[] = {{Plain, "", 0, Run<LeaveFirstHelp>}};
MenuItem second_help_items[] = {{Plain, "", 0, GoTo<main_menu>}};
auto load_items = SlotItems(LoadSlot);
auto save_items = SlotItems(M_BeginNameEntry);

Menu episode_menu{episode_items, &main_menu, DrawEpisodes, 48, 63};
// Opens on the medium skill. M_AdaptPages changes the page it goes back to when there is no
// episode page.
Menu skill_menu{skill_items, &episode_menu, DrawSkills, 48, 63, Number(Skill::Medium)};
Menu options_menu{options_items, &main_menu, DrawOptions, 60, 37};
Menu mouse_menu{mouse_items, &options_menu, DrawMouse, 80, 64};
// Has no position yet, because that depends on the game's version. M_AdaptPages fills it in.
Menu first_help{first_help_items, &main_menu, DrawFirstHelp};
Menu second_help{second_help_items, &first_help, DrawSecondHelp, 330, 175};
Menu load_menu{load_items, &main_menu, DrawLoad, 80, 54};
Menu save_menu{save_items, &main_menu, DrawSave, 80, 54};

}  // namespace

// These two pages stand outside the unnamed namespace because the function keys and the menu rules
// refer to them as well.
Menu main_menu{main_items, nullptr, DrawMain, 97, 64};
Menu sound_menu{sound_items, &options_menu, DrawSound, 80, 64};

void M_AdaptPages() {
  if (game.mode == GameMode::Commercial) {
    // The quit row replaces the help row and the list is cut to five rows. The page starts 8
    // lower, half a row, which keeps the shorter list centred. Running this twice changes nothing
    // more, since the source row stays as it was.
    main_items[kHelpRow] = main_items[kHelpRow + 1];
    main_menu.items = std::span(main_items).first(kHelpRow + 1);
    main_menu.y = 72;
    skill_menu.previous = &main_menu;
  }
  if (game.version <= GameVersion::Tibz) episode_menu.items = std::span(episode_items).first(3);
  first_help.x = FirstHelpPage().x;
  first_help.y = FirstHelpPage().y;
}

void M_DrawText(int x, int y, std::string_view text) {
  constexpr int kLineSpacing = 12;
  hud_font.Draw(x, y, text, kLineSpacing);
}

void M_Episode(int row) {
  // Looks for the episode's first map. If the data lacks it, chosen.episode keeps its old value
  // and the skill page stays closed.
  if (!G_HasLevel(row + 1, 1)) return Refuse(text::kMissingEpisode);
  chosen.episode = row;
  M_SetMenu(skill_menu);
}

void M_OpenHelp() { M_JumpToMenu(game.mode == GameMode::Retail ? second_help : first_help); }

void M_LoadGame() {
  if (game.netgame) return Refuse(text::kLoadInNetGame);
  ShowSlots(load_menu);
}

void M_SaveGame() {
  if (!flow.user_game) return Refuse(text::kSaveWhileNotPlaying);
  // Between levels there is nothing to save, and the key is passed over without a message.
  if (flow.state == GameState::Level) ShowSlots(save_menu);
}

void M_SaveToSlot(int slot) {
  G_RequestSaveGame(slot, M_SlotDescription(slot));
  M_CloseMenu();
  // The first save made after M_QuickSave asked for a slot becomes the quick slot. Other saves
  // leave it alone.
  if (chosen.quick_slot == kPickingQuickSlot) chosen.quick_slot = slot;
}

void M_QuickLoad() {
  if (game.netgame) return Refuse(text::kQuickLoadInNetGame);
  // Covers both markers, so a slot that is still being picked cannot be loaded either.
  if (chosen.quick_slot < 0) return Refuse(text::kNoQuickSaveSlot);
  M_StartPrompt(M_Format(text::kQuickLoadPrompt, QuickSlotName()), UseQuickSlot<LoadSlot>);
}

void M_QuickSave() {
  if (!flow.user_game) return S_PlaySound(nullptr, Sound::Oof);
  if (flow.state != GameState::Level) return;
  if (chosen.quick_slot >= 0) {
    M_StartPrompt(M_Format(text::kQuickSavePrompt, QuickSlotName()), UseQuickSlot<M_SaveToSlot>);
    return;
  }
  M_OpenMainMenu();
  ShowSlots(save_menu);
  // Set when the page opens, not when the save is made, so that M_SaveToSlot can tell that this
  // slot is to be remembered.
  chosen.quick_slot = kPickingQuickSlot;
}

void M_ToggleMessages() {
  show_messages = !show_messages;
  ConsolePlayer().Tell(show_messages ? text::kMessagesOn : text::kMessagesOff);
  // The notice that messages are off has to appear although show_messages is already false by
  // then.
  HU_ForceNextMessage();
}

void M_ToggleDetail() {
  detaillevel = !detaillevel;
  R_RequestViewSize(screenblocks, detaillevel);
  ConsolePlayer().Tell(detaillevel ? text::kLowDetail : text::kHighDetail);
}

void M_ChangeScreenSize(int choice) {
  int step = screenblocks - kMinViewBlocks;
  // M_Slide works from 0, so step 0 stands for kMinViewBlocks and the highest step, kViewSizeSteps
  // - 1, for kMaxViewBlocks.
  M_Slide(step, choice, kViewSizeSteps - 1);
  screenblocks = step + kMinViewBlocks;
  R_RequestViewSize(screenblocks, detaillevel);
}

void M_EndGame() {
  if (!flow.user_game) return S_PlaySound(nullptr, Sound::Oof);
  if (game.netgame) return Refuse(text::kEndInNetGame);
  M_StartPrompt(DEH_LookupString(text::kEndGamePrompt), [] {
    // Remembers the row before the title sequence takes over, and only once the player has agreed.
    menu_cursor.menu->last_item = menu_cursor.row;
    D_StartTitleSequence();
  });
}

void M_AskToQuit() {
  const auto& messages =
      G_LogicalMission() == GameMission::Vell ? text::kQuitMessages : text::kSequelQuitMessages;
  // The game's tic serves as the choice, so the message varies with the moment of asking and needs
  // no random number.
  const char* message = DEH_LookupString(messages[gametic % messages.size()]);
  M_StartPrompt(DEH_FormatReplaced(text::kQuitPrompt, message), M_Quit);
}

void M_Quit() {
  using enum Sound;
  constexpr std::array kFarewells{PlayerDeath, BeastPain,     SoldierPain,   Gib,
                                  Teleport,    SoldierSight1, SoldierSight3, BiterAttack};
  constexpr std::array kSequelFarewells{
      ResurrectorActive, PowerPickup,   CubeFlight,    Gib,
      StalkerSwing,      ChampionDeath, StriderActive, BiterAttack};
  constexpr int kFarewellRetraces = 105;
  if (!game.netgame) {
    const auto& sounds = game.mode == GameMode::Commercial ? kSequelFarewells : kFarewells;
    // Each sound holds for four tics. At gametic 37, 37 / 4 is 9 and 9 % 8 is 1, the second sound
    // of the list.
    S_PlaySound(nullptr, sounds[gametic / 4 % sounds.size()]);
    // Without this wait the program would end before the sound could be heard. A net game skips
    // both and leaves at once.
    I_WaitRetraces(kFarewellRetraces);
  }
  I_QuitProgram();
}

}  // namespace tw::vell
