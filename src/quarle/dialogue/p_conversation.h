// Talking to a character: the choice menu, the replies and what they give, take and change.
#pragma once

#include <string>
#include <string_view>

#include "quarle/dialogue/p_dialogue.h"
#include "quarle/play/p_player.h"
#include "shell/menu/m_engine.h"

namespace tw::quarle {

// What a conversation needs from the rest of the game.
struct ConversationHooks {
  // The shootable thing within the range along the angle, if any.
  MapObject* (*aim)(MapObject& looker, Angle angle,
                    Fixed range) = [](MapObject&, Angle, Fixed) -> MapObject* { return nullptr; };
  int32_t (*count_item)(const Player& player, int32_t type) = [](const Player&, int32_t) {
    return 0;
  };
  // False when the player could not take it.
  bool (*give_item)(Player& player, Sprite sprite, Thing type) = [](Player&, Sprite, Thing) {
    return false;
  };
  void (*set_state)(MapObject& self, State state) = [](MapObject&, State) {};
  void (*face_target)(MapObject& self) = [](MapObject&) {};
  void (*play_radio)() = [] {};
  // Breaks the lines of the text in place, for the given left margin.
  void (*wrap_text)(std::string& text, int left) = [](std::string&, int) {};
  // Gives the y below the last line drawn.
  int (*draw_text)(int x, int y, std::string_view text) = [](int, int y, std::string_view) {
    return y;
  };
  bool (*picture_exists)(std::string_view lump) = [](std::string_view) { return false; };
  void (*draw_picture)(std::string_view lump) = [](std::string_view) {};
  // The menus stop the world while they are up and this is set.
  void (*set_menu_pause)(bool pause) = [](bool) {};
  bool (*slideshow_pending)() = [] { return false; };
  bool show_talk = false;  // Also shows the text of a dialogue that is spoken.
};

inline ConversationHooks conversation_hooks;

inline constexpr Fixed kTalkRange = 128_units;
inline constexpr Angle kTalkSpread = 0x4000000;
inline constexpr Angle kTalkTurnLimit = 0x20000000;
inline constexpr int kFarewell = -1;

struct Conversation {
  bool active = false;  // The menu is the conversation's.
  Ref<MapObject> speaker;
  Player* player = nullptr;
  // A copy, which outlives a level load that happens while the screen is up.
  DialogueRecord record;
  Angle speaker_angle = 0;
  std::string_view text;
  std::string name;
  std::string farewell;
  std::string_view backdrop;  // Empty when there is none.
  int32_t start_tic = 0;
  int32_t yes_state = 0;
  int32_t no_state = 0;
};

inline Conversation conversation;

// Shows the dialogue of the thing in front of the player, if it is willing to talk.
void P_StartConversation(Player& player);
// For a slideshow that hands over to a conversation.
void P_StartPlayerOneConversation();
// The latest conversation's, if there has been one.
MapObject* P_ConversationSpeaker();
// What a speaker's dialogue drops: 0 for its usual drop, kNoItem for nothing.
int32_t P_DialogueDrop(Thing speaker, int32_t dialogue);
// A reply from 0 to the count of replies, or kFarewell.
void P_ConversationChoice(int choice);
void P_DrawConversation();

// The choice menu, to tell apart from the other menus.
Menu& P_ConversationMenu();

// What a text starting with "RANDOM", one character and a class name says instead; the text itself
// when the class is unknown.
std::string_view P_RemarkFor(std::string_view text);

// The reply as the menu shows it.
std::string P_ReplyText(const DialogueChoice& choice, int index);

}  // namespace tw::quarle
