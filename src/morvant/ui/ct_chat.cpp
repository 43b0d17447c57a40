/*
 * Binds the shared chat room to this game's texts, font, messages and sound, and passes each call
 * on to it. CT_InitChat loads the font in which the room looks up its glyphs, so it must run
 * before anything is drawn.
 */
#include "morvant/ui/ct_chat.h"

#include "morvant/data/d_text.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_player.h"
#include "morvant/ui/tx_font.h"
#include "render/r_border.h"
#include "shell/hud/hu_chat_room.h"

namespace tw::morvant {
namespace {

void Tell(const char* text) {
  P_ShowMessage(ConsolePlayer(), text, true);
  S_PlaySound(nullptr, Sound::Chat);
}

ChatRoom chat({
    .players = kMaxPlayers,
    .to_everybody = kChatToEverybody,
    .prefixes = text::kChatPrefixes,
    .sent = text::kMessageSent,
    .alone = text::kNoOtherPlayers,
    .glyph_lump = [](char c) { return small_lump_font.GlyphLump(c); },
    .cursor = text::kChatCursor,
    .tell = Tell,
});

}  // namespace

void CT_InitChat() {
  chat.Init();
  small_lump_font.Load("FONTA_S");
}

bool CT_ChatResponder(const InputEvent& event) { return chat.Responder(event); }

void CT_ChatTicker() {
  // Reads the commands of all players, the console player's included, so one's own typing comes
  // back by the same way.
  chat.Tick([](int player) { return players[player].cmd.chat_char; });
}

uint8_t CT_PopChatChar() { return chat.Pop(); }

void CT_DrawChat() {
  if (!chat.on()) return;
  chat.Draw();
  // Asked for on each frame with chat on, since the line is drawn at the top.
  border_requests.top = true;
}

void CT_AddChatChar(int player, uint8_t byte) { chat.Add(player, byte); }

void CT_DeleteChatChar(int player) { chat.Delete(player); }

bool CT_ChatOn() { return chat.on(); }

std::string_view CT_ReceivedLine(int player) { return chat.ReceivedLine(player); }

const char* CT_FinishedLine(int player) { return chat.FinishedLine(player); }

}  // namespace tw::morvant
