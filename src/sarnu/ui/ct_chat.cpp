/*
 * Ties the shared chat room to this game's players, font, sound and messages. Key events enter
 * through CT_HandleEvent, CT_NextChar hands out queued bytes, and CT_RunTic feeds the room the
 * byte in each player's command. CT_Init must load the font before a line is drawn.
 */
#include "sarnu/ui/ct_chat.h"

#include <array>

#include "platform/keys.h"
#include "render/r_border.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_player.h"
#include "sarnu/ui/mn_text.h"
#include "sarnu/ui/ui_host.h"
#include "shell/g_flow.h"
#include "shell/hud/hu_chat_room.h"

namespace tw::sarnu {
namespace {

constexpr std::array<const char*, kMaxPlayerSlots> kSenderPrefixes{
    "BLUE:  ", "RED:  ", "YELLOW:  ", "GREEN:  ", "JADE:  ", "WHITE:  ", "HAZEL:  ", "PURPLE:  ",
};

// High priority goes with the text, and the sound is played without a source in the level.
void Tell(const char* text) {
  P_ShowMessage(ConsolePlayer(), text, Priority::High);
  S_PlaySound(nullptr, Sound::Chat);
}

ChatRoom chat({
    .players = kMaxPlayerSlots,
    .to_everybody = kChatToEverybody,
    .prefixes = kSenderPrefixes,
    .sent = nullptr,
    .alone = "THERE ARE NO OTHER PLAYERS IN THE GAME!",
    .glyph_lump = [](char c) { return small_font.GlyphLump(c); },
    .cursor = "FONTA59",
    .tell = Tell,
});

bool shift_held = false;

}  // namespace

void CT_Init() {
  chat.Init();
  shift_held = false;
  small_font.Load("FONTA_S");
}

void CT_EndChat() { chat.End(); }

bool CT_HandleEvent(const InputEvent& event) {
  if (!game.netgame) return false;
  if (event.key() == kKeyShift) {
    shift_held = event.type == EventType::KeyDown;
    return false;
  }
  // Outside a level just the Alt key still reaches the chat room, whether pressed or released.
  if (event.key() != kKeyAlt && flow.state != GameState::Level) return false;
  // Worked out before the responder runs, because handling this Enter may switch the chat off.
  const bool ends_line = chat.on() && event.type == EventType::KeyDown && event.key() == kKeyEnter;
  const bool taken = chat.Responder(event);
  // The Enter that sends a line must not also use the ready artifact.
  if (ends_line) screens_host.release_artifact_key();
  return taken;
}

void CT_QueueChar(uint8_t c) { chat.Queue(c); }

uint8_t CT_NextChar() { return chat.Pop(); }

void CT_RunTic() {
  chat.Tick([](int slot) { return players[slot].cmd.chat_char; });
}

void CT_Draw() {
  if (!chat.on()) return;
  chat.Draw();
  // The line is drawn across the top, where a reduced view has its border, so that strip must be
  // painted again.
  border_requests.top = true;
}

void CT_AppendChar(int slot, uint8_t c) { chat.Add(slot, c); }

void CT_EraseChar(int slot) { chat.Delete(slot); }

void CT_ClearMessage(int slot) { chat.Clear(slot); }

bool CT_ChatOn() { return chat.on(); }

std::string_view CT_ReceivedLine(int slot) { return chat.ReceivedLine(slot); }

const char* CT_LastMessage(int slot) { return chat.FinishedLine(slot); }

}  // namespace tw::sarnu
