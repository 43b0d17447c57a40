/*
 * Turns key events into chat bytes and rebuilds every sender's line from the bytes that come back.
 * `Responder` only fills `queue_`; the caller takes the bytes with `Pop` and later hands each
 * player's byte to `Tick`, which edits the lines in `senders_`. The console player's own typing
 * takes the same route, so `Draw` shows a character only once it has returned. `on_` changes at
 * once, before the queued bytes have made that trip.
 */
#include "shell/hud/hu_chat_room.h"

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "world/p_game.h"

namespace tw {
namespace {

constexpr int kLineLeft = 25;
constexpr int kLineTop = 10;

// A picture that would leave the screen is left out.
void DrawOnScreen(int x, int y, Patch patch) {
  const int left = x - patch.left_offset();
  const int top = y - patch.top_offset();
  if (left >= 0 && top >= 0 && left + patch.width() <= kScreenWidth &&
      top + patch.height() <= kScreenHeight) {
    V_DrawPatch(x, y, patch);
  }
}

}  // namespace

void ChatRoom::Init() {
  queue_ = {};
  on_ = false;
  alt_held_ = false;
  senders_ = {};
}

int ChatRoom::Width(uint8_t byte) const {
  // Bytes from 128 up turn negative here and count as blanks, just as `Draw` treats them; 200
  // becomes -56.
  if (static_cast<int8_t>(byte) <= ' ') return kBlankWidth;
  const int lump = rules_.glyph_lump(static_cast<char>(byte));
  return lump < 0 ? kBlankWidth : V_CachePatch(lump).width();
}

// Chat off: a destination key turns it on, unless it names nobody or the sender itself.
bool ChatRoom::ChooseDestination(KeyCode key) {
  uint8_t destination = 0;
  if (key == key_multi_msg) {
    destination = rules_.to_everybody;
  } else {
    for (int i = 0; i < rules_.players; ++i) {
      if (key != key_multi_msgplayer[i]) continue;
      // The first matching key settles it: an absent player or the sender ends the search with
      // nothing queued.
      if (!game.player_in_game[i] || i == game.console_player) return false;
      destination = static_cast<uint8_t>(i + 1);
      break;
    }
  }
  if (!destination) return false;
  // The destination goes ahead of the text, so receivers know whom the line is for before it ends.
  queue_.Push(destination);
  on_ = true;
  return true;
}

// Editing keys are queued as bytes too and change the line only when `Tick` meets them. Accepted
// characters lie between the blank and 'z', so none can be mistaken for cancel, end or delete.
bool ChatRoom::Type(const InputEvent& event) {
  switch (event.key()) {
    case kKeyEnter:
      queue_.Push(kChatEnd);
      on_ = false;
      return true;
    case kKeyEscape:
      queue_.Push(kChatCancel);
      on_ = false;
      return true;
    case kKeyBackspace:
      queue_.Push(kChatDelete);
      return true;
  }
  const int c = event.typed();
  if (!HU_IsChatCharacter(c)) return false;
  queue_.Push(static_cast<uint8_t>(M_ToUpper(c)));
  return true;
}

bool ChatRoom::Responder(const InputEvent& event) {
  if (!game.netgame) return false;
  // Handled before the key-down test because the release must be seen too, or `alt_held_` would
  // stick. The event is not taken, so others may still use it.
  if (event.key() == kKeyAlt || event.typed() == kKeyAlt) {
    alt_held_ = event.type == EventType::KeyDown;
    return false;
  }
  if (event.type != EventType::KeyDown) return false;
  if (!on_) return ChooseDestination(event.key());
  const KeyCode key = event.key();
  if (alt_held_ && key >= '0' && key <= '9') {
    // Keys '1' to '9' give macros 0 to 8, and '0' gives macro 9.
    const int macro = key == '0' ? 9 : key - '1';
    HU_QueueChatMacro(queue_, senders_[game.console_player].destination, chat_macros[macro]);
    on_ = false;
    return true;
  }
  return Type(event);
}

void ChatRoom::Add(int player, uint8_t byte) { senders_[player].line.Add(byte, Width(byte)); }

// Measures the last byte with the same `Width` that `Add` used, so the line's total returns to
// what it was before that byte.
void ChatRoom::Delete(int player) {
  ChatLine& line = senders_[player].line;
  if (!line.empty()) line.DeleteLast(Width(line.last()));
}

void ChatRoom::Finish(int player) {
  Sender& sender = senders_[player];
  // A full line refuses this 0, but `text()` then stops at the line's length, so the result is the
  // same.
  Add(player, 0);
  int players_in_game = 0;
  for (int i = 0; i < rules_.players; ++i) players_in_game += game.player_in_game[i];
  const std::string_view line = sender.line.text();
  // With two players the sender is obvious, so the prefix is added only from three up.
  if (players_in_game > 2) {
    M_CopyString(sender.finished, DEH_LookupString(std::string_view(rules_.prefixes[player])));
    M_AppendString(sender.finished, line);
  } else {
    M_CopyString(sender.finished, line);
  }
  // An empty line is announced to nobody, although `finished` has been overwritten by then.
  if (!line.empty()) {
    if (player == game.console_player) {
      const char* told = players_in_game <= 1 ? rules_.alone : rules_.sent;
      // A null text in the rules means that the sender is told nothing.
      if (told) rules_.tell(DEH_LookupString(told));
    } else if (sender.destination == game.console_player + 1 ||
               sender.destination == rules_.to_everybody) {
      rules_.tell(sender.finished.data());
    }
  }
  // `line` is a view into this buffer, so clearing has to come last.
  sender.line.Clear();
}

void ChatRoom::Tick(FunctionRef<uint8_t(int player)> chat_byte) {
  for (int i = 0; i < rules_.players; ++i) {
    if (!game.player_in_game[i]) continue;
    const uint8_t byte = chat_byte(i);
    if (byte == 0) continue;
    // Destinations are tested first: with the default rules 1 to 5 set the receiver, and 6 is the
    // lowest byte that can be a control code.
    if (byte <= rules_.to_everybody) {
      senders_[i].destination = byte;
    } else if (byte == kChatCancel) {
      senders_[i].line.Clear();
    } else if (byte == kChatDelete) {
      Delete(i);
    } else if (byte == kChatEnd) {
      Finish(i);
    } else {
      Add(i, byte);
    }
  }
}

void ChatRoom::Draw() const {
  if (!on_) return;
  int x = kLineLeft;
  for (const char c : senders_[game.console_player].line.text()) {
    const int lump = static_cast<signed char>(c) > ' ' ? rules_.glyph_lump(c) : -1;
    if (lump < 0) {
      x += kBlankWidth;
      continue;
    }
    const Patch glyph = V_CachePatch(lump);
    DrawOnScreen(x, kLineTop, glyph);
    x += glyph.width();
  }
  // Drawn at the pen even when the line is empty; a cursor that would leave the screen is dropped.
  DrawOnScreen(x, kLineTop, V_CachePatch(rules_.cursor));
}

}  // namespace tw
