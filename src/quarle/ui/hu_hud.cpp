/*
 * Puts messages, the chat line and the map's title over the view. Typed keys go through
 * HU_HandleEvent into the chat line and, byte by byte, into a queue that HU_PopChatChar empties.
 * HU_RunTic takes the bytes of the other players from their tic commands and rebuilds their lines,
 * and it also picks up the message waiting in the console player. Both end in HU_AddMessageLines,
 * which splits a text over two lines. The fonts must be loaded by HU_Init before HU_BeginLevel,
 * because the layout uses their height.
 */
#include "quarle/ui/hu_hud.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "platform/keys.h"
#include "quarle/audio/s_sound.h"
#include "quarle/data/area_names.h"
#include "quarle/play/p_player.h"
#include "quarle/ui/hu_lib.h"
#include "quarle/ui/m_text.h"
#include "shell/g_flow.h"
#include "shell/hud/hu_chat.h"
#include "shell/hud/hu_font.h"
#include "shell/hud/hu_text.h"

namespace tw::quarle {
namespace {

constexpr int kTitleBottom = 160;
constexpr int kSplitWidth = 285;  // Past this a space or a hyphen may end the first line...
constexpr int kLineWidth = 320;   // ...and past this one must.
constexpr size_t kLongestMessage = 80;

// Chat bytes below this name the line's destination.
constexpr uint8_t kToEverybody = 9;
// A line sent under this byte renames its sender and is not shown as chat.
constexpr uint8_t kChangeName = 10;
constexpr uint8_t kLastDestination = kChangeName;
constexpr char kChangeNameKey = '$';

constexpr const char* kSelfTalkRemarks[] = {
    "That is your own key", "Still you", "You again", "Nobody else hears", "No answer",
};

struct Display {
  ScrollText message_area;
  TextLine title;
  InputText chat_line;
  std::array<InputText, kMaxPlayers> incoming;
};

struct Hud {
  Display display;
  bool started = false;
  bool message_visible = false;
  int message_tics = 0;
  // While set, ordinary messages wait in the player until the shown one times out; a priority
  // message gets through.
  bool message_locked = false;
} hud;

struct Chat {
  ChatQueue queue;
  // The last destination byte from each sender. It holds for the lines that follow until another
  // one arrives.
  std::array<uint8_t, kMaxPlayers> destinations{};
  std::string last_message;
  bool typing = false;
  bool alt_down = false;
  bool changing_name = false;
  int self_talk_count = 0;
} chat;

// Places the parts by the font's height: with a height of 10 the messages go to 11, the chat line
// to 33 and the title to 150. The incoming lines only collect characters and are never drawn, so
// their position does not matter.
Display BuildDisplay() {
  const int height = hud_font.height();
  Display display;
  display.message_area = ScrollText(0, height + 1, 2, kHudText);
  display.title = TextLine(0, kTitleBottom - height, kHudText);
  display.chat_line = InputText(0, 3 * height + 3, kHudText);
  display.incoming.fill(InputText(0, 0, kHudText));
  return display;
}

// Small letters are measured as capitals. Anything outside the glyph range counts as a blank,
// which with '^' as the last glyph includes the underscore.
int Width(char c, char last_glyph) {
  const int capital = M_ToUpper(static_cast<unsigned char>(c));
  return capital >= HudFont::kFirst && capital <= last_glyph ? hud_font.Advance(c)
                                                             : HudFont::kBlankWidth;
}

// Where a text that has no space to break at is broken: before the first character that would
// pass the line's width.
size_t FittingLength(int width, std::string_view text, size_t end) {
  // The width starts with the prefix already counted. From 300, with characters 8 wide, the sums
  // are 308, 316 and 324, so two characters fit.
  for (size_t i = 0; i < end; ++i) {
    width += Width(text[i], '^');
    if (width > kLineWidth) return i;
  }
  return end;
}

// Where the first line ends, or npos when the whole text fits on it.
size_t SplitPoint(std::string_view prefix, std::string_view text) {
  int width = 0;
  for (const char c : prefix) width += Width(c, HudFont::kLast);
  const int prefix_width = width;
  size_t last_space = std::string_view::npos;
  // Goes back to the last space, or cuts inside the word when there has been none.
  const auto back_to_space = [&](size_t end) {
    return last_space != std::string_view::npos ? last_space
                                                : FittingLength(prefix_width, text, end);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The width is that of everything before this character. The first space or hyphen past 285
    // settles the split: a space at 300 ends the line there, while a hyphen, or a space at 330,
    // sends the break back to the last earlier space.
    if ((c == ' ' || c == '-') && width > kSplitWidth) {
      return c == ' ' && width <= kLineWidth ? i : back_to_space(i);
    }
    if (c == ' ') last_space = i;
    width += Width(c, '^');
  }
  return width > kLineWidth ? back_to_space(text.size()) : std::string_view::npos;
}

void ShowMessage(int tics) {
  hud.message_visible = true;
  hud.message_tics = tics;
}

void TakePlayerMessage() {
  Player& player = ConsolePlayer();
  // A message held back is not lost: it stays in the player and is tried again each tic, unless a
  // newer one replaces it.
  if (player.message.empty() || (hud.message_locked && !message_priority)) return;
  HU_AddMessageLines("", player.message);
  ShowMessage(kMessageTics);
  player.message.clear();
  // The lock takes over the priority flag, which is then cleared so that it covers one message
  // only.
  hud.message_locked = message_priority;
  message_priority = false;
}

// Nothing appears at once; the text waits for the next HU_RunTic and for any lock to end.
void Tell(std::string text) { ConsolePlayer().message = std::move(text); }

void Receive(int sender, uint8_t c) {
  if (c <= kLastDestination) {
    chat.destinations[sender] = c;
    return;
  }
  InputText& line = hud.display.incoming[sender];
  // Characters gather here until Enter, whoever the line is meant for.
  if (!line.KeyIn(c) || c != kKeyEnter) return;
  const uint8_t destination = chat.destinations[sender];
  // A destination is the player's number plus one, so player 0 listens for 1.
  const bool for_us = destination == game.console_player + 1 || destination == kToEverybody;
  if (!line.text().empty() && for_us) {
    HU_AddMessageLines(player_names[sender], line.text());
    hud.message_locked = true;
    ShowMessage(kMessageTics);
    S_PlaySound(nullptr, Sound::Radio);
  }
  if (destination == kChangeName) {
    // The colon and space are part of the stored name, as it is put before messages as it stands.
    player_names[sender] = M_Format("%.13s: ", line.text().c_str());
  }
  line.Reset();
}

bool SendMacro(int c) {
  if (!M_IsDigit(c)) return false;
  const std::string& macro = chat_macros[c - '0'];
  // Ends whatever has been typed so far. If "ab" was already sent, the others get it as a line of
  // its own and the macro as the next.
  HU_PushChatChar(kKeyEnter);
  for (const char byte : macro) HU_PushChatChar(static_cast<uint8_t>(byte));
  HU_PushChatChar(kKeyEnter);
  chat.typing = false;
  chat.last_message = macro.substr(0, kLongestMessage);
  Tell(chat.last_message);
  return true;
}

// A first character that names who hears the line. Empty when it names nobody.
std::optional<bool> TakeDestination(int c) {
  // The result has three cases: true for a key that was used, false for the player's own key,
  // which gets only a remark, and empty for an ordinary character that belongs in the line.
  for (int player = 0; player < kMaxPlayers; ++player) {
    if (c != key_multi_msgplayer[player]) continue;
    if (player == game.console_player) {
      Tell(DEH_LookupString(kSelfTalkRemarks[HU_SelfTalkRemark(++chat.self_talk_count)]));
      return false;
    }
    // One is added because 0 stands for no chat byte.
    HU_PushChatChar(static_cast<uint8_t>(player + 1));
    Tell(DEH_FormatReplaced("Talking to: %c", '1' + player));
    return true;
  }
  if (c == kChangeNameKey) {
    HU_PushChatChar(kChangeName);
    Tell(DEH_LookupString("Changing Name:"));
    chat.changing_name = true;
    return true;
  }
  return std::nullopt;
}

// Sends nothing itself, as Type has already queued each character. It only shows the line to its
// writer and changes the local name.
void SendLine(std::string_view line) {
  if (line.empty()) return;
  std::string& name = player_names[game.console_player];
  if (chat.changing_name) {
    const std::string text(line);
    // Has to come before the name is overwritten, as the message quotes the old one.
    Tell(DEH_FormatReplaced("%s now %.13s", name.c_str(), text.c_str()));
    name = M_Format("%.13s: ", text.c_str());
    chat.changing_name = false;
  } else {
    chat.last_message = std::string(line.substr(0, kLongestMessage));
    Tell(chat.last_message);
  }
}

bool Type(const InputEvent& event) {
  // The Backspace key types no character of its own.
  const int c = event.key() == kKeyBackspace ? kKeyBackspace : event.typed();
  if (chat.alt_down) return SendMacro(c);
  InputText& line = hud.display.chat_line;
  // Only an empty line can take a destination, so the same key is plain text later in the line.
  if (line.text().empty()) {
    if (const std::optional<bool> taken = TakeDestination(c)) return *taken;
  }
  const bool taken = line.KeyIn(c);
  // Queues just what the line accepted, Backspace and Enter included, so that the receivers'
  // copies stay in step with it.
  if (taken) HU_PushChatChar(static_cast<uint8_t>(c));
  if (c == kKeyEnter) {
    chat.typing = false;
    SendLine(line.text());
  } else if (c == kKeyEscape) {
    chat.typing = false;
  }
  return taken;
}

}  // namespace

void HU_Init() {
  hud_font.Load();
  hud_big_font.Load('B');
}

void HU_BeginLevel() {
  // The layout and the message state are built once and carry over from level to level until
  // HU_EndDisplay; the title is renewed each time.
  if (!hud.started) {
    hud.display = BuildDisplay();
    hud.message_visible = false;
    hud.message_locked = false;
    message_priority = false;
    chat.typing = false;
    hud.started = true;
  }
  hud.display.title.Clear();
  hud.display.title.Add(DEH_LookupString(std::string_view(AreaName(game.map))));
  // The setting keeps the name the user gave, which is saved as it stands.
  if (!nickname.empty() && nickname != player_names[game.console_player]) {
    std::fputs("have one\n", stdout);
  }
}

void HU_EndDisplay() { hud.started = false; }

bool HU_HandleEvent(const InputEvent& event) {
  const bool down = event.type == EventType::KeyDown;
  if (!down && event.type != EventType::KeyUp) return false;
  if (event.key() == kKeyShift) return false;
  if (event.key() == kKeyAlt) {
    // Releases matter for this key alone, and it is never reported as used, so others see it too.
    chat.alt_down = down;
    return false;
  }
  if (!down) return false;
  if (chat.typing) return Type(event);
  if (event.key() == key_message_refresh) {
    // Brings the last lines back for the full time without adding a new one.
    ShowMessage(kMessageTics);
    return true;
  }
  // The test for 0 keeps a key that types nothing from matching an unset chat key.
  if (game.netgame && event.typed() != 0 && event.typed() == key_multi_msg) {
    chat.typing = true;
    hud.display.chat_line.Reset();
    // Everybody is the default; a destination key typed first sends another byte that replaces it.
    HU_PushChatChar(kToEverybody);
    return true;
  }
  return false;
}

void HU_RunTic() {
  // Counted down before the waiting message is taken, so that message can appear in the very tic
  // in which the lock ends.
  if (hud.message_tics > 0 && --hud.message_tics == 0) {
    hud.message_visible = false;
    hud.message_locked = false;
  }
  TakePlayerMessage();
  if (!game.netgame) return;
  for (int sender = 0; sender < kMaxPlayers; ++sender) {
    if (!game.player_in_game[sender] || sender == game.console_player) continue;
    uint8_t& c = players[sender].cmd.chat_char;
    if (c != 0) Receive(sender, c);
    // Cleared through the reference, so that the same command is not read twice.
    c = 0;
  }
}

void HU_DrawDisplay() {
  Display& display = hud.display;
  display.message_area.ShowFor(hud.message_visible ? 1 : 0);
  display.chat_line.shown = chat.typing;
  display.message_area.Draw();
  display.chat_line.Draw();
  if (flow.automap_active) display.title.Draw();
}

void HU_EraseDisplay() {
  Display& display = hud.display;
  display.message_area.ShowFor(hud.message_visible ? 1 : 0);
  display.chat_line.shown = chat.typing;
  display.message_area.Erase();
  display.chat_line.Erase();
  // Erased whether or not the map is shown, since the map may have closed after the title was last
  // drawn.
  display.title.Erase();
}

void HU_AddMessageLines(std::string_view prefix, std::string_view text) {
  const size_t split = SplitPoint(prefix, text);
  const std::string_view first = text.substr(0, split);
  // The rest keeps the space at the break, so "... def" continues as " def". A rest that is only
  // that space would give an empty second line and is dropped.
  std::string_view rest = split < text.size() ? text.substr(split) : std::string_view();
  if (rest == " ") rest = {};
  hud.display.message_area.AddMessage(prefix, first);
  if (!rest.empty()) hud.display.message_area.AddMessage("", rest);
}

void HU_PushChatChar(uint8_t c) { chat.queue.Push(c); }

uint8_t HU_PopChatChar() { return chat.queue.Pop(); }

bool HU_ChatTyping() { return chat.typing; }

bool HU_MessageShown() { return hud.message_visible; }

std::array<std::string, 2> HU_MessageLines() {
  const ScrollText& area = hud.display.message_area;
  return {std::string(area.line(1)), std::string(area.line(0))};
}

}  // namespace tw::quarle
