// Chat without text widgets, for the games that rebuild each sender's line in a plain buffer: a
// finished line becomes the console player's message, and the line being typed is drawn at the top
// of the screen from what came back through the tic commands.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/input/d_event.h"
#include "engine/util/m_function_ref.h"
#include "shell/hud/hu_chat.h"

namespace tw {

struct ChatRules {
  // Chat bytes 1 to `players` address a player's number + 1; the next one everybody.
  int players = 4;
  uint8_t to_everybody = 5;
  std::span<const char* const> prefixes;  // By sender, when more than two play.
  // Told to a sender whose line went out, or nothing; and to one who plays alone.
  const char* sent = nullptr;
  const char* alone = nullptr;
  // The font's picture of a character, or -1 for a blank.
  int (*glyph_lump)(char c) = nullptr;
  const char* cursor = nullptr;  // The picture after the line being typed.
  // Shows the console player a message it cannot miss, with the chat sound.
  void (*tell)(const char* text) = nullptr;
};

// The chat bytes other than destinations and characters.
inline constexpr uint8_t kChatCancel = 6;
inline constexpr uint8_t kChatEnd = 13;
inline constexpr uint8_t kChatDelete = 127;

class ChatRoom {
 public:
  static constexpr int kMaxSenders = 8;
  static constexpr int kBlankWidth = 6;

  explicit ChatRoom(const ChatRules& rules) : rules_(rules) {}

  void Init();
  // Only in a network game; outside one nothing is taken.
  bool Responder(const InputEvent& event);
  // The chat byte of each player in the game, in slot order.
  void Tick(FunctionRef<uint8_t(int player)> chat_byte);
  uint8_t Pop() { return queue_.Pop(); }
  // Dropped when the queue is full.
  void Queue(uint8_t byte) { queue_.Push(byte); }
  void Draw() const;

  void Add(int player, uint8_t byte);
  void Delete(int player);
  void Clear(int player) { senders_[player].line.Clear(); }
  // Stops typing; what was sent stays.
  void End() { on_ = false; }

  bool on() const { return on_; }
  std::string_view ReceivedLine(int player) const { return senders_[player].line.text(); }
  const char* FinishedLine(int player) const { return senders_[player].finished.data(); }

 private:
  struct Sender {
    ChatLine line;
    uint8_t destination = 0;
    std::array<char, 137> finished{};  // With the sender's prefix.
  };

  int Width(uint8_t byte) const;
  bool ChooseDestination(KeyCode key);
  bool Type(const InputEvent& event);
  void Finish(int player);

  ChatRules rules_;
  ChatQueue queue_;
  bool on_ = false;
  bool alt_held_ = false;
  std::array<Sender, kMaxSenders> senders_;
};

}  // namespace tw
