/*
 * Builds the pages that start, warp into, find and join a game, and turns their choices into
 * command lines. The widgets edit the shared game_options, while a private page record holds on to
 * widgets that other functions must refresh or close. Start and join pages first build the IWAD
 * chooser, which settles the game file; warp style and level grid follow from the chosen IWAD. A
 * server search polls the network from a periodic callback, and picking an answer goes through
 * TakeServer into the join page's choices. Start and Connect gather their lines when pressed and
 * hand them to LaunchGame.
 */
#include "setup/s_multiplayer.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/config/m_settings.h"
#include "engine/util/m_string.h"
#include "engine/wad/d_mode.h"
#include "net/net_io.h"
#include "net/net_query.h"
#include "net/net_records.h"
#include "platform/keys.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "textui/ts_button.h"
#include "textui/ts_desktop.h"
#include "textui/ts_dropdown.h"
#include "textui/ts_inputbox.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

using SkillNames = std::array<const char*, 5>;

// The position is the value of options.skill, which counts from 0, while "-skill" counts from 1:
// the default of 2 shows "Normal" here and launches as "-skill 3". Each list has five names, so a
// stored skill still finds a name when the lists are swapped.
constexpr SkillNames kVellSkills{"Very easy", "Easy", "Normal", "Hard", "Relentless"};
constexpr SkillNames kZurbSkills{"Gentle", "Mild", "Lively", "Tricky", "Frantic"};
constexpr SkillNames kMorvantSkills{"Sheltered", "Wary", "Steadfast", "Valiant", "Accursed"};
constexpr SkillNames kFighterSkills{"Recruit", "Guard", "Soldier", "Captain", "Champion"};
// As the game's own menu names them for each class.
constexpr SkillNames kClericSkills{"Novice", "Pilgrim", "Monk", "Prior", "Abbot"};
constexpr SkillNames kMageSkills{"Pupil", "Scribe", "Adept", "Seer", "Sage"};
constexpr SkillNames kQuarleSkills{"Training", "Rookie", "Veteran", "Elite", "Merciless"};

// The position is stored in game_type, and StartGameLines depends on it: 1 becomes "-deathmatch",
// 2 becomes "-altdeath".
constexpr std::array<const char*, 3> kVellGameTypes{"Co-operative", "Deathmatch", "Deathmatch 2.0"};
constexpr std::array<const char*, 2> kPlainGameTypes{"Co-operative", "Deathmatch"};
// Stored in item_respawn, not in game_type.
constexpr std::array<const char*, 2> kQuarleGameTypes{"Normal deathmatch", "Items respawn"};
// The position is the number written after "-class", and SkillList counts on the same order.
constexpr std::array<const char*, 3> kClasses{"Fighter", "Cleric", "Mage"};

// Lets the pages work with a mission, mode and description even when no IWAD was found.
constexpr std::array<IwadInfo, 4> kFallbackIwads{{
    {"vell.wad", GameMission::Vell, GameMode::Registered, "Vell"},
    {"morvant.wad", GameMission::Morvant, GameMode::Retail, "Morvant"},
    {"sarnu.wad", GameMission::Sarnu, GameMode::Commercial, "Sarnu"},
    {"quarle1.wad", GameMission::Quarle, GameMode::Commercial, "Quarle"},
}};

GameOptions& options = game_options;

// The raw pointers own nothing. Their widgets belong to the start page's window, so they are set
// to null when it closes, and the functions that use them test for null. The watch on the search
// window can be tested in the same way.
struct {
  std::vector<const char*> iwad_descriptions;
  TS_DropdownList* skills = nullptr;
  TS_Button* warp_button = nullptr;
  TS_Watch<TS_Window> search_window;
  int results = 0;
} page;

bool IsZurb() { return options.iwad_file == "zurb.wad"; }

const SkillNames& SkillList() {
  // Zurb is told by its file name, so it has to be tested before the mission picks a list.
  if (IsZurb()) return kZurbSkills;
  switch (setup.mission) {
    case GameMission::Sarnu:
      // A class other than 0 or 2 gets the Cleric's names, so an odd stored number still yields a
      // list.
      return options.player_class == 0   ? kFighterSkills
             : options.player_class == 2 ? kMageSkills
                                         : kClericSkills;
    case GameMission::Quarle:
      return kQuarleSkills;
    case GameMission::Morvant:
      return kMorvantSkills;
    default:
      return kVellSkills;
  }
}

// Does nothing on the join page, which shares the handlers that lead here but has no warp button.
// Episode 2 and map 3 read "E2M3" in style 0; map 3 reads "MAP03" in style 1.
void RelabelWarpButton() {
  if (!page.warp_button) return;
  TS_SetButtonLabel(*page.warp_button,
                    options.warp_style == 0
                        ? M_Format("E%iM%i", options.warp_episode, options.warp_map)
                        : M_Format("MAP%02i", options.warp_map));
}

// Brings the warp choice and the skill list into line with the chosen IWAD and class. A level of
// one style has no meaning in the other, so a change of style goes back to the first level: E2M3
// becomes MAP01 when an IWAD without episodes is picked. While the style stays the same, so does
// the level.
void UpdateSkillNames() {
  const int style = D_MissionHasEpisodes(ChosenIwad().mission) ? 0 : 1;
  if (style != options.warp_style) {
    options.warp_style = style;
    options.warp_episode = 1;
    options.warp_map = 1;
  }
  RelabelWarpButton();
  if (page.skills) page.skills->values = TS_TextList(SkillList());
}

// An index outside the list leaves iwad_file as it was. If that is still empty, no "-iwad" line is
// written later.
void SetIwadFromList() {
  if (options.iwad_index >= 0 && options.iwad_index < std::ssize(setup.iwads)) {
    options.iwad_file = setup.iwads[options.iwad_index]->file_name;
  }
}

// Offers a list only from two IWADs up, and a plain label otherwise. It also sets iwad_file, so a
// page has to call it before anything that reads that name.
TS_WidgetPtr BuildIwadChooser() {
  TS_WidgetPtr chooser;
  if (setup.iwads.size() >= 2) {
    // The vector outlives the page, so without this each opening would append the same names
    // again.
    page.iwad_descriptions.clear();
    for (const IwadInfo* iwad : setup.iwads) page.iwad_descriptions.push_back(iwad->description);
    chooser =
        TS_On(kSignalChanged, TS_NewDropdownList(options.iwad_index, page.iwad_descriptions), [] {
          // The file name comes first, because UpdateSkillNames reads it through SkillList.
          SetIwadFromList();
          UpdateSkillNames();
        });
  } else {
    chooser = TS_NewLabel(ChosenIwad().description);
  }
  // The index starts at -1. Setting it to 0 makes it agree with ChosenIwad, which falls back to
  // the first IWAD for an index outside the list.
  if (options.iwad_index < 0 || options.iwad_index >= std::ssize(setup.iwads)) {
    options.iwad_index = 0;
  }
  SetIwadFromList();
  return chooser;
}

TS_WidgetPtr ClassList() {
  return TS_On(kSignalChanged, TS_NewDropdownList(options.player_class, kClasses),
               UpdateSkillNames);
}

void OpenLevelSelect() {
  TS_Window& window = TS_NewWindow("Select level");
  TS_Watch<TS_Window> watched(window);
  const IwadInfo& iwad = ChosenIwad();
  TS_Widget* current = nullptr;
  // The buttons keep this after the function has returned, so it holds its own copy of the watch
  // instead of a reference to a local.
  auto choose = [watched](int episode, int map) {
    options.warp_episode = episode;
    options.warp_map = map;
    RelabelWarpButton();
    if (watched) TS_CloseWindow(*watched);
  };

  std::unique_ptr<TS_Table> table;
  if (options.warp_style == 1) {
    table = TS_NewTable(6);
    for (int i = 0; i < 60; ++i) {
      // Cells are added row by row, but the maps should run down the six columns: i = 0, 1 and 6
      // give maps 1, 11 and 2. Sixty cells make ten rows, up to MAP60.
      const int map = i / 6 + (i % 6) * 10 + 1;
      if (!D_IsValidEpisodeMap(iwad.mission, iwad.mode, 1, map)) {
        // An empty cell keeps the maps after it in their columns.
        TS_AddWidget(*table, nullptr);
        continue;
      }
      auto& button = TS_AddWidget(*table, TS_NewCallbackButton(M_Format(" MAP%02i ", map),
                                                               [choose, map] { choose(1, map); }));
      if (map == options.warp_map) current = &button;
    }
  } else {
    const int episodes = D_EpisodeCount(iwad.mission, iwad.mode);
    table = TS_NewTable(episodes);
    for (int map = 1; map <= 9; ++map) {
      for (int episode = 1; episode <= episodes; ++episode) {
        if (IsZurb() && (episode != 1 || map > 5)) continue;
        if (!D_IsValidEpisodeMap(iwad.mission, iwad.mode, episode, map)) {
          TS_AddWidget(*table, nullptr);
          continue;
        }
        // Episode and map travel as one number: E2M3 becomes 23, which / 10 and % 10 take apart
        // again. This holds only while maps stay below 10.
        const int value = episode * 10 + map;
        auto& button = TS_AddWidget(
            *table, TS_NewCallbackButton(M_Format(" E%iM%i ", episode, map),
                                         [choose, value] { choose(value / 10, value % 10); }));
        if (episode == options.warp_episode && map == options.warp_map) current = &button;
      }
    }
  }
  // The move hands over the table but leaves its widgets in place, so current still points at a
  // live button. It is null if the stored level is not on offer, and then nothing is selected.
  TS_Table& added = TS_AddWidget(window, std::move(table));
  if (current) TS_SelectTableWidget(added, *current);
}

void OpenExtraParameters() {
  TS_Window& window = TS_NewWindow("Extra command line parameters");
  for (std::string& parameter : options.extra_parameters) {
    TS_AddWidget(window, TS_NewInputBox(parameter, 70));
  }
}

void OpenWadsPage() {
  TS_Window& window = TS_NewWindow("Add WADs");
  for (std::string& wad : options.wads) {
    TS_AddWidget(window, TS_NewFileSelector(wad, 60, "Select a WAD file", {"wad", "lmp", "deh"}));
  }
}

// "-file" waits for the first filled slot, so no WADs means no lines at all. Slots with a.wad,
// nothing and b.wad give "-file" and then the two paths.
void AddWadLines(ResponseLines& lines) {
  bool first = true;
  for (const std::string& wad : options.wads) {
    if (wad.empty()) continue;
    // The game takes the paths after one "-file", not a second "-file".
    if (std::exchange(first, false)) lines.Line("-file");
    lines.QuotedPath(wad);
  }
}

void AddExtraParameterLines(ResponseLines& lines) {
  for (const std::string& parameter : options.extra_parameters) {
    if (!parameter.empty()) lines.Line(parameter);
  }
}

// Serves both the multiplayer start page and the warp page. With server set it adds the game type,
// time limit, port and master server choices.
void BuildStartGamePage(const char* title, bool server) {
  TS_Window& window = TS_NewWindow(title);
  TS_SetWindowHelpURL(window,
                      SetupHelpAddress(server ? "/setup-multi-start" : "/setup-level-warp"));
  page.skills = nullptr;
  page.warp_button = nullptr;
  TS_ConnectSignal(window, kSignalClosed, [] {
    page.skills = nullptr;
    page.warp_button = nullptr;
  });

  auto settings = TS_NewTable(2);
  TS_SetColumnWidths(*settings, {12, 6});
  TS_AddWidgets(*settings, "Game", BuildIwadChooser());
  if (IsMission(GameMission::Sarnu)) TS_AddWidgets(*settings, "Character class ", ClassList());
  TS_AddWidgets(*settings, "Skill",
                TS_Keep(page.skills, TS_NewDropdownList(options.skill, SkillList())), "Level warp",
                TS_Keep(page.warp_button, TS_NewCallbackButton("????", OpenLevelSelect)));

  auto advanced = TS_NewTable(2);
  TS_SetColumnWidths(*advanced, {12, 6});
  if (server) {
    // Quarle's list edits item_respawn and the others edit game_type. "Deathmatch 2.0" is not
    // offered for Quarle, Morvant or Sarnu.
    if (IsMission(GameMission::Quarle)) {
      TS_AddWidgets(*settings, "Game type",
                    TS_NewDropdownList(options.item_respawn, kQuarleGameTypes));
    } else if (IsMission(GameMission::Morvant) || IsMission(GameMission::Sarnu)) {
      TS_AddWidgets(*settings, "Game type", TS_NewDropdownList(options.game_type, kPlainGameTypes));
    } else {
      TS_AddWidgets(*settings, "Game type", TS_NewDropdownList(options.game_type, kVellGameTypes));
    }
    TS_AddWidgets(*settings, "Time limit",
                  TS_NewRow(TS_NewIntInputBox(options.time_limit, 2), "minutes"));
    TS_AddWidgets(*advanced, "UDP port", TS_NewIntInputBox(options.udp_port, 5));
  }
  TS_AddWidgets(window, std::move(settings), TS_NewSeparator("Monster options"),
                TS_NewInvertedCheckBox("Monsters enabled", options.nomonsters),
                TS_NewCheckBox("Fast monsters", options.fast),
                TS_NewCheckBox("Respawning monsters", options.respawn), TS_NewSeparator("Advanced"),
                std::move(advanced));
  if (server) {
    TS_AddWidget(window,
                 TS_NewInvertedCheckBox("Register with master server", options.private_server));
  }
  TS_AddWidget(window, TS_NewCallbackButton("Add extra parameters...", OpenExtraParameters));

  TS_SetWindowAction(window, TS_Align::Center, TS_NewWindowAction('w', "Add WADs", OpenWadsPage));
  // The lines are built at the press, so they include what was entered in the sub-windows since.
  // server is captured by value, as this function has returned by then.
  TS_SetWindowAction(window, TS_Align::Right, TS_NewWindowAction(kKeyF10, "Start", [server] {
                       LaunchGame(StartGameLines(server));
                     }));
  // Must follow the creation of the skill list and warp button. The stored warp style may not fit
  // the IWAD until this has run.
  UpdateSkillNames();
  RelabelWarpButton();
}

// A server whose game is already running is refused, and the search window stays open for another
// pick.
void ServerAddressPressed(const std::string& address, const NetQueryData& data) {
  if (data.server_state != ServerState::WaitingForLaunch) {
    TS_MessageBox("Cannot connect to server", "Gameplay is already in progress\non this server.");
    return;
  }
  TakeServer(address, data);
  if (page.search_window) TS_CloseWindow(*page.search_window);
}

}  // namespace

// The button shows the same text that TakeServer later stores as the address. Counting the row
// keeps PollServerSearch from reporting that nothing was found.
void AddQueryResult(TS_Table& table, const NetAddress& address, const NetQueryData& data,
                    int ping_ms) {
  const std::string text = NET_AddressToString(address);
  // The search's own record of the answer moves as more answers come.
  TS_AddWidgets(table, M_Format("%ims", ping_ms),
                TS_NewCallbackButton(text, [text, data] { ServerAddressPressed(text, data); }),
                data.description.substr(0, 46));
  ++page.results;
}

namespace {

// Runs as the periodic callback for both kinds of search. NET_MasterQuery reports answers through
// the lambda and returns whether the query is still pending. Once it is not, the callback is
// removed, so the closing message is added at most once.
void PollServerSearch(TS_Table& table) {
  const bool pending =
      NET_MasterQuery([&table](const NetAddress& address, const NetQueryData& data, int ping_ms) {
        AddQueryResult(table, address, data, ping_ms);
      });
  if (pending) return;
  TS_SetPeriodicCallback(nullptr);
  // The null widget fills the ping column, which puts the message under the addresses.
  if (page.results == 0) TS_AddWidgets(table, nullptr, "No servers found.");
}

void OpenServerSearch(const char* title) {
  page.results = 0;
  TS_Window& window = TS_NewWindow(title);
  page.search_window = TS_Watch<TS_Window>(window);
  auto results = TS_NewTable(3);
  TS_SetColumnWidths(*results, {7, 22, 40});
  // Taken before the move below. The pane then owns the table, but the object stays where it is,
  // so the callback can keep this reference.
  TS_Table& table = *results;
  TS_AddWidget(window, TS_NewScrollPane(70, 10, std::move(results)));
  // The callback writes to a table that goes away with this window, so it has to stop even if the
  // search is not finished.
  TS_ConnectSignal(window, kSignalClosed, [] { TS_SetPeriodicCallback(nullptr); });
  TS_SetPeriodicCallback([&table] { PollServerSearch(table); }, 1);
}

// The query is started before OpenServerSearch installs the callback that polls it.
void OpenLanServerSearch() {
  NET_StartLANQuery();
  OpenServerSearch("Find LAN server");
}

void OpenInternetServerSearch() {
  NET_StartMasterQuery();
  OpenServerSearch("Find internet server");
}

void ConnectToServer() {
  if (options.connect_address.empty()) {
    TS_MessageBox("", "Please enter a server address\nto connect to.");
    return;
  }
  LaunchGame(ConnectLines());
}

}  // namespace

// Tries the chosen index, then the first IWAD found, then the fallback row for the setup's
// mission, then the first fallback row. Callers therefore get a usable entry even with an index of
// -1 and an empty list.
const IwadInfo& ChosenIwad() {
  if (options.iwad_index >= 0 && options.iwad_index < std::ssize(setup.iwads)) {
    return *setup.iwads[options.iwad_index];
  }
  if (!setup.iwads.empty()) return *setup.iwads[0];
  for (const IwadInfo& fallback : kFallbackIwads) {
    if (fallback.mission == setup.mission) return fallback;
  }
  return kFallbackIwads[0];
}

// The WAD paths go last, here and in ConnectLines, so that no other line follows the paths after
// "-file".
ResponseLines StartGameLines(bool server) {
  ResponseLines lines;
  AddExtraParameterLines(lines);
  if (!options.iwad_file.empty()) lines.Option("-iwad", options.iwad_file);
  lines.Line(M_Format("-skill %i", options.skill + 1));
  if (IsMission(GameMission::Sarnu)) lines.Line(M_Format("-class %i", options.player_class));
  if (options.nomonsters) lines.Line("-nomonsters");
  if (options.fast) lines.Line("-fast");
  if (options.respawn) lines.Line("-respawn");
  if (options.warp_style == 0) {
    lines.Line(M_Format("-warp %i %i", options.warp_episode, options.warp_map));
  } else {
    lines.Line(M_Format("-warp %i", options.warp_map));
  }
  if (server) {
    lines.Line("-server");
    lines.Line(M_Format("-port %i", options.udp_port));
    // At most one of the two lines is written, and game_type 1 wins over item_respawn.
    // Co-operative play without item respawn writes neither.
    if (options.game_type == 1) {
      lines.Line("-deathmatch");
    } else if (options.game_type == 2 || options.item_respawn) {
      lines.Line("-altdeath");
    }
    if (options.time_limit > 0) lines.Line(M_Format("-timer %i", options.time_limit));
    if (options.private_server) lines.Line("-privateserver");
  }
  AddWadLines(lines);
  return lines;
}

// Skill, level and monster choices are left out, even if they were set on the start page.
ResponseLines ConnectLines() {
  ResponseLines lines;
  lines.Option("-connect", options.connect_address);
  if (IsMission(GameMission::Sarnu)) lines.Line(M_Format("-class %i", options.player_class));
  AddExtraParameterLines(lines);
  if (!options.iwad_file.empty()) lines.Option("-iwad", options.iwad_file);
  AddWadLines(lines);
  return lines;
}

// The address is taken in every case. With no players on the server its reported game is ignored
// and the IWAD choice stays as it was.
void TakeServer(const std::string& address, const NetQueryData& data) {
  options.connect_address = address;
  if (data.num_players < 1) return;
  for (size_t i = 0; i < setup.iwads.size(); ++i) {
    if (setup.iwads[i]->mode == data.game_mode && setup.iwads[i]->mission == data.game_mission) {
      // Index and file name change together: ChosenIwad goes by the index, the "-iwad" line by the
      // name.
      options.iwad_index = static_cast<int>(i);
      options.iwad_file = setup.iwads[i]->file_name;
      return;
    }
  }
  // Only a notice: the new address and the former IWAD choice both stay, and the player can still
  // try to connect.
  TS_MessageBox(
      "",
      "The game on this server seems to be:\n\n   %s\n\nbut the IWAD file %s is not "
      "found!\nWithout the required IWAD file, it may not be\npossible to join this game.",
      D_GameDescription(data.game_mission, data.game_mode),
      D_IwadFileNameForMode(data.game_mission, data.game_mode));
}

void OpenStartGamePage() { BuildStartGamePage("Start multiplayer game", true); }
void OpenWarpPage() { BuildStartGamePage("Level Warp", false); }

void OpenJoinGamePage() {
  TS_Window& window = TS_NewWindow("Join multiplayer game");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-multi-join"));
  auto game = TS_NewTable(2);
  TS_SetColumnWidths(*game, {12, 12});
  TS_AddWidgets(*game, "Game", BuildIwadChooser());
  if (IsMission(GameMission::Sarnu)) TS_AddWidgets(*game, "Character class ", ClassList());

  TS_Widget* address = nullptr;
  TS_AddWidgets(
      window, std::move(game), TS_NewSeparator("Server"),
      TS_NewGrid({0},
                 TS_NewRow("Connect to address: ",
                           TS_Keep(address, TS_NewInputBox(options.connect_address, 30))),
                 TS_NewCallbackButton("Find server on Internet...", OpenInternetServerSearch),
                 TS_NewCallbackButton("Find server on local network...", OpenLanServerSearch)),
      TS_NewStrut(0, 1), TS_NewCallbackButton("Add extra parameters...", OpenExtraParameters));
  // address is null until TS_Keep fills it in during the call above, so this cannot come earlier.
  TS_SelectTableWidget(window, *address);
  TS_SetWindowAction(window, TS_Align::Center, TS_NewWindowAction('w', "Add WADs", OpenWadsPage));
  TS_SetWindowAction(window, TS_Align::Right,
                     TS_NewWindowAction(kKeyF10, "Connect", ConnectToServer));
}

void OpenMultiplayerConfigPage() {
  TS_Window& window = TS_NewWindow("Multiplayer Configuration");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-multi-config"));
  auto macros = TS_NewTable(2);
  for (int n = 1; n <= 10; ++n) {
    auto label = TS_NewLabel(M_Format("#%i ", n));
    TS_SetLabelForeground(*label, TS_Color::BrightCyan);
    // Macro #10 is kept at index 0 and the others at their own number: 10 % 10 is 0, 3 % 10 is 3.
    TS_AddWidgets(*macros, std::move(label), TS_NewInputBox(chat_macros[n % 10], 40));
  }
  TS_AddWidgets(window, TS_NewStrut(0, 1),
                TS_NewRow("Player name:  ", TS_NewInputBox(player_name, 25)), TS_NewStrut(0, 1),
                TS_NewSeparator("Chat macros"), std::move(macros));
}

}  // namespace tw
