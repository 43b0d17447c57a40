/*
 * Carries chat between the keyboard, the players' commands and the screen, alongside the console
 * player's own messages. HU_ChatResponder puts keys into the typing line and into a queue that
 * HU_PopChatChar empties; what the other players send arrives a byte at a time in their commands,
 * and HU_HudTicker gathers it into a line per sender until Enter. `display` is rebuilt for every
 * level while `chat` lives on. HU_Init must load the font before HU_StartLevel, which places lines
 * by the font's height.
 */
#include "vell/ui/hu_hud.h"

#include <algorithm>
#include <span>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_timer.h"
#include "engine/util/m_string.h"
#include "shell/g_flow.h"
#include "shell/hud/hu_chat.h"
#include "shell/hud/hu_font.h"
#include "shell/hud/hu_text.h"
#include "vell/data/d_text.h"
#include "vell/game/g_game.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"

namespace tw::vell {
namespace {

constexpr int kMessageTics = 2 * kTicRate;
constexpr int kChatTics = 4 * kTicRate;
constexpr int kTitleBottom = 167;
constexpr int kMapsPerEpisode = 9;

// A line begins with its destination: a player's number plus one, or this.
constexpr uint8_t kToEverybody = kMaxPlayers + 1;

// Starts afresh with every level.
struct Display {
  ScrollText message;
  ScrollText heard;
  TextLine title{0, kTitleBottom - hud_font.height()};
  InputText typing{0, hud_font.height() + 1};
  std::array<InputText, kMaxPlayers> incoming;
  bool force_message = false;
} display;

struct {
  ChatQueue queue;
  std::array<uint8_t, kMaxPlayers> destinations{};
  // The console player's message points here, so the text must outlast the call that sends it and
  // a rebuilt `display`.
  std::array<char, TextLine::kMaxLength + 1> last_sent{};
  bool alt_held = false;
  int self_talks = 0;
} chat;

const char* NameAt(std::span<const char* const> names, int index) {
  return index >= 0 && index < std::ssize(names) ? names[index] : text::kUnknownLevel;
}

void HU_PushChatChar(uint8_t byte) {
  if (!chat.queue.Push(byte)) ConsolePlayer().Tell(text::kMessageUnsent);
}

void TakePlayerMessage() {
  Player& player = ConsolePlayer();
  // A message that may not be shown stays with the player and is taken once messages are on,
  // unless another replaces it first.
  if (!player.message || !(show_messages || display.force_message)) return;
  display.message.AddMessage("", player.message);
  display.message.ShowFor(kMessageTics);
  player.message = nullptr;
  display.force_message = false;
}

void Receive(int sender, uint8_t byte) {
  uint8_t& destination = chat.destinations[sender];
  // The low bytes are reserved for destinations and do not enter the line; one stays in force
  // until the sender names another.
  if (byte <= kToEverybody) {
    destination = byte;
    return;
  }
  InputText& line = display.incoming[sender];
  line.KeyIn(byte);
  if (byte != kKeyEnter) return;
  const bool for_us = destination == game.console_player + 1 || destination == kToEverybody;
  if (for_us && !line.text().empty()) {
    display.heard.AddMessage(DEH_LookupString(text::kPlayerNames[sender]), line.text());
    display.heard.ShowFor(kChatTics);
    S_PlaySound(nullptr, game.mode == GameMode::Commercial ? Sound::Radio : Sound::Tink);
  }
  // Lines meant for others are gathered and dropped here too, or their text would run into the
  // sender's next line.
  line.Reset();
}

void BeginLine(int destination) {
  display.typing.shown = true;
  display.typing.Reset();
  HU_PushChatChar(destination);
}

void EndLine(std::string_view sent) {
  display.typing.shown = false;
  M_CopyString(chat.last_sent, sent);
  ConsolePlayer().message = chat.last_sent.data();
}

bool TryToBeginLine(int character) {
  // A 0 must not match a chat key that is itself set to 0.
  if (!game.netgame || character == 0) return false;
  if (character == key_multi_msg) {
    BeginLine(kToEverybody);
    return true;
  }
  // With two players a line to everybody already reaches the only other one, so the keys for
  // single players are left out.
  if (std::count(game.player_in_game.begin(), game.player_in_game.end(), true) <= 2) return false;
  for (int player = 0; player < kMaxPlayers; ++player) {
    if (character != key_multi_msgplayer[player]) continue;
    if (player == game.console_player) {
      ConsolePlayer().Tell(text::kTalkToSelf[HU_SelfTalkRemark(++chat.self_talks)]);
    } else if (game.player_in_game[player]) {
      BeginLine(player + 1);
      return true;
    }
  }
  return false;
}

bool SendMacro(KeyCode key) {
  if (!M_IsDigit(key)) return false;
  const std::string& macro = chat_macros[key - '0'];
  // Ends whatever was typed before the macro, which the others get as a line of its own; if
  // nothing was typed, they show nothing for it. The destination sent by BeginLine still holds.
  HU_PushChatChar(kKeyEnter);
  for (const char c : macro) HU_PushChatChar(c);
  HU_PushChatChar(kKeyEnter);
  EndLine(macro);
  return true;
}

bool Type(const InputEvent& event) {
  // The Backspace key does not type its own code.
  const int character = event.key() == kKeyBackspace ? kKeyBackspace : event.typed();
  InputText& line = display.typing;
  const bool accepted = line.KeyIn(character);
  // Only what the player's own line took is sent, so that the others' copies match it.
  if (accepted) HU_PushChatChar(character);
  if (character == kKeyEnter && !line.text().empty()) EndLine(line.text());
  if (character == kKeyEnter || character == kKeyEscape) line.shown = false;
  return accepted;
}

}  // namespace

void HU_Init() { hud_font.Load(); }

const char* HU_LevelName() {
  const int index = game.map - 1;
  if (game.version == GameVersion::Zurb) return NameAt(text::kEpisodeLevelNames, index);
  switch (G_LogicalMission()) {
    case GameMission::Vell:
      // Episode 2, map 3 gives 9 * 1 + 2 = 11, counted from 0.
      return NameAt(text::kEpisodeLevelNames, kMapsPerEpisode * (game.episode - 1) + index);
    case GameMission::Vell2: {
      // In the published executable the Mirthane names came next in memory.
      const int count = text::kSequelLevelNames.size();
      return index < count ? NameAt(text::kSequelLevelNames, index)
                           : NameAt(text::kMirthaneLevelNames, index - count);
    }
    case GameMission::Qrx:
      return NameAt(text::kQrxLevelNames, index);
    case GameMission::Mirthane:
      return NameAt(text::kMirthaneLevelNames, index);
    default:
      return text::kUnknownLevel;
  }
}

void HU_StartLevel() {
  display = Display();
  display.title.Add(DEH_LookupString(HU_LevelName()));
}

bool HU_ChatResponder(const InputEvent& event) {
  const bool down = event.type == EventType::KeyDown;
  if (!down && event.type != EventType::KeyUp) return false;
  // Followed on release as well, and while no line is open, so that the state is right when one is
  // opened.
  if (event.key() == kKeyAlt) chat.alt_held = down;
  if (!down || event.key() == kKeyAlt || event.key() == kKeyShift) return false;

  if (HU_ChatOn()) return chat.alt_held ? SendMacro(event.key()) : Type(event);
  if (event.key() != key_message_refresh) return TryToBeginLine(event.typed());
  display.heard.ShowFor(kChatTics);
  return true;
}

void HU_HudTicker() {
  // Running lines are ticked before a new message is taken, so that the new one keeps its full
  // time.
  display.heard.Tick();
  display.message.Tick();
  TakePlayerMessage();
  if (!game.netgame) return;
  for (int sender = 0; sender < kMaxPlayers; ++sender) {
    if (!game.player_in_game[sender] || sender == game.console_player) continue;
    uint8_t& byte = players[sender].cmd.chat_char;
    if (byte != 0) Receive(sender, byte);
    // Cleared once read, or a command that is seen again would add its letter twice.
    byte = 0;
  }
}

void HU_DrawHud() {
  display.message.Draw();
  display.heard.Draw();
  display.typing.Draw();
  if (flow.automap_active) display.title.Draw();
}

void HU_EraseHud() {
  display.message.Erase();
  display.heard.Erase();
  display.typing.Erase();
  // Erased even without the automap, since it may still stand there from when the map was open.
  display.title.Erase();
}

bool HU_ChatOn() { return display.typing.shown; }

void HU_ForceNextMessage() { display.force_message = true; }

uint8_t HU_PopChatChar() { return chat.queue.Pop(); }

}  // namespace tw::vell
