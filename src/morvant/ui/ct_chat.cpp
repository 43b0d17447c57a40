#include "morvant/ui/ct_chat.h"

#include <array>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "morvant/data/d_text.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_player.h"
#include "morvant/ui/tx_font.h"
#include "render/r_border.h"
#include "shell/hud/hu_chat.h"

namespace tw::morvant {
namespace {

constexpr int kBlankWidth = 6;
constexpr int kLineLeft = 25;
constexpr int kLineTop = 10;
constexpr size_t kFinishedLineSize = 137;

struct Sender {
  ChatLine line;
  uint8_t destination = 0;
  std::array<char, kFinishedLineSize> finished{};
};

struct {
  ChatQueue queue;
  bool on = false;
  bool alt_held = false;
  std::array<Sender, kMaxPlayers> senders;
} chat;

int CharacterWidth(uint8_t byte) {
  const int lump = small_lump_font.GlyphLump(static_cast<char>(byte));
  return lump < 0 ? kBlankWidth : V_CachePatch(lump).width();
}

void Queue(uint8_t byte) { chat.queue.Push(byte); }

// Chat off: a destination key turns it on, unless it names nobody or the sender itself.
bool ChooseDestination(KeyCode key) {
  uint8_t destination = 0;
  if (key == key_multi_msg) {
    destination = kChatToEverybody;
  } else {
    for (int i = 0; i < kMaxPlayers; ++i) {
      if (key != key_multi_msgplayer[i]) continue;
      if (!game.player_in_game[i] || i == game.console_player) return false;
      destination = static_cast<uint8_t>(i + 1);
      break;
    }
  }
  if (!destination) return false;
  Queue(destination);
  chat.on = true;
  return true;
}

bool SendMacro(KeyCode key) {
  const int digit = key - '0';
  const int macro = digit == 0 ? 9 : digit - 1;
  HU_QueueChatMacro(chat.queue, chat.senders[game.console_player].destination, chat_macros[macro]);
  chat.on = false;
  return true;
}

bool Type(const InputEvent& event) {
  switch (event.key()) {
    case kKeyEnter:
      Queue(kChatEnd);
      chat.on = false;
      return true;
    case kKeyEscape:
      Queue(kChatCancel);
      chat.on = false;
      return true;
    case kKeyBackspace:
      Queue(kChatDelete);
      return true;
  }
  const int c = event.typed();
  if (!HU_IsChatCharacter(c)) return false;
  Queue(static_cast<uint8_t>(M_ToUpper(c)));
  return true;
}

int PlayersInGame() {
  int count = 0;
  for (int i = 0; i < kMaxPlayers; ++i) count += game.player_in_game[i];
  return count;
}

void Tell(const char* text) {
  P_ShowMessage(ConsolePlayer(), text, true);
  S_PlaySound(nullptr, Sound::Chat);
}

void ClearLine(int player) { chat.senders[player].line.Clear(); }

void FinishLine(int player) {
  Sender& sender = chat.senders[player];
  CT_AddChatChar(player, 0);
  const int players_in_game = PlayersInGame();
  const std::string_view line = sender.line.text();
  if (players_in_game > 2) {
    M_CopyString(sender.finished, DEH_LookupString(std::string_view(text::kChatPrefixes[player])));
    M_AppendString(sender.finished, line);
  } else {
    M_CopyString(sender.finished, line);
  }
  if (!line.empty()) {
    if (player == game.console_player) {
      Tell(DEH_LookupString(players_in_game <= 1 ? text::kNoOtherPlayers : text::kMessageSent));
    } else if (sender.destination == game.console_player + 1 ||
               sender.destination == kChatToEverybody) {
      Tell(sender.finished.data());
    }
  }
  ClearLine(player);
}

}  // namespace

void CT_InitChat() {
  chat = {};
  small_lump_font.Load("FONTA_S");
}

bool CT_ChatResponder(const InputEvent& event) {
  if (!game.netgame) return false;
  if (event.key() == kKeyAlt || event.typed() == kKeyAlt) {
    chat.alt_held = event.type == EventType::KeyDown;
    return false;
  }
  if (event.type != EventType::KeyDown) return false;
  if (!chat.on) return ChooseDestination(event.key());
  if (chat.alt_held && event.key() >= '0' && event.key() <= '9') return SendMacro(event.key());
  return Type(event);
}

void CT_ChatTicker() {
  for (int i = 0; i < kMaxPlayers; ++i) {
    if (!game.player_in_game[i]) continue;
    const uint8_t byte = players[i].cmd.chat_char;
    if (byte == 0) continue;
    if (byte <= kChatToEverybody) {
      chat.senders[i].destination = byte;
    } else if (byte == kChatCancel) {
      ClearLine(i);
    } else if (byte == kChatDelete) {
      CT_DeleteChatChar(i);
    } else if (byte == kChatEnd) {
      FinishLine(i);
    } else {
      CT_AddChatChar(i, byte);
    }
  }
}

uint8_t CT_PopChatChar() { return chat.queue.Pop(); }

void CT_AddChatChar(int player, uint8_t byte) {
  Sender& sender = chat.senders[player];
  const bool drawn = static_cast<int8_t>(byte) > ' ';
  sender.line.Add(byte, drawn ? CharacterWidth(byte) : kBlankWidth);
}

void CT_DeleteChatChar(int player) {
  Sender& sender = chat.senders[player];
  if (sender.line.empty()) return;
  const uint8_t byte = sender.line.last();
  sender.line.DeleteLast(static_cast<int8_t>(byte) > ' ' ? CharacterWidth(byte) : kBlankWidth);
}

void CT_DrawChat() {
  if (!chat.on) return;
  int x = kLineLeft;
  for (const char c : chat.senders[game.console_player].line.text()) {
    const int lump = small_lump_font.GlyphLump(c);
    if (lump < 0) {
      x += kBlankWidth;
      continue;
    }
    const Patch glyph = V_CachePatch(lump);
    if (TX_FitsScreen(x, kLineTop, glyph)) V_DrawPatch(x, kLineTop, glyph);
    x += glyph.width();
  }
  const Patch cursor = V_CachePatch(text::kChatCursor);
  if (TX_FitsScreen(x, kLineTop, cursor)) V_DrawPatch(x, kLineTop, cursor);
  border_requests.top = true;
}

bool CT_ChatOn() { return chat.on; }

std::string_view CT_ReceivedLine(int player) { return chat.senders[player].line.text(); }

const char* CT_FinishedLine(int player) { return chat.senders[player].finished.data(); }

}  // namespace tw::morvant
