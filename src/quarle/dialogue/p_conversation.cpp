/*
 * Runs one conversation at a time through the shared conversation object and a choice menu.
 * Starting one finds a speaker, copies its dialogue record and opens the menu; each drawn frame
 * then checks that the player still faces the speaker; a choice trades items, sets the speaker's
 * next dialogue and closes the menu. A reply with a negative next number leads straight back to
 * the start. Aiming, items, states and drawing go through conversation_hooks.
 */
#include "quarle/dialogue/p_conversation.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/patch/deh_str.h"
#include "net/d_loop.h"
#include "quarle/data/remarks.h"
#include "quarle/dialogue/p_objective.h"
#include "quarle/play/p_host.h"
#include "shell/g_flow.h"
#include "world/m_random.h"
#include "world/p_angles.h"

namespace tw::quarle {
namespace {

// The states for talking, for a reply whose needs are met, and for a refusal or farewell; 0 means
// no change.
struct SpeakerStates {
  int32_t speaker;
  int32_t talk, yes, no;
};

// The merchants look up, nod or shake their heads; everybody else stays as they are.
constexpr std::array<SpeakerStates, 5> kSpeakerStates{{
    {1, 0, 0, 0},
    {2, 340, 314, 315},
    {3, 340, 314, 315},
    {4, 340, 314, 315},
    {5, 340, 314, 315},
}};

// A type without a row gets the first one, so that row must keep its zeroes.
const SpeakerStates& StatesFor(Thing type) {
  for (const SpeakerStates& row : kSpeakerStates) {
    if (row.speaker == Number(type)) return row;
  }
  return kSpeakerStates[0];
}

// One row more than the replies, for the farewell.
constexpr int kMenuRows = kMaxChoices + 1;
// The digits '1' to '6' match the numbers that P_ReplyText and the farewell line show.
std::array<MenuItem, kMenuRows> choice_items = [] {
  std::array<MenuItem, kMenuRows> items{};
  for (int i = 0; i < kMenuRows; ++i) {
    items[i] = {ItemStatus::Plain, "", static_cast<char>('1' + i), P_ConversationChoice};
  }
  return items;
}();

// P_StartConversation narrows the items to the rows in use, and ItemCount relies on that size. The
// y changes with each layout.
Menu choice_menu{choice_items, nullptr, P_DrawConversation, 42, 75};

void SetState(MapObject& speaker, int32_t state) {
  if (state != 0) conversation_hooks.set_state(speaker, State{state});
}

// Setting bit 0x20 folds the case of ASCII letters: 'R' (0x52) and 'r' (0x72) both become 0x72.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x | 0x20) == (y | 0x20) || x == y;
         });
}

// Needs a speaker and a player with a body; callers check both first.
Angle AngleToSpeaker() {
  const MapObject& body = *conversation.player->body;
  const MapObject& speaker = *conversation.speaker;
  return R_AngleFromPoint(body.x, body.y, speaker.x, speaker.y);
}

int ItemCount() { return static_cast<int>(choice_menu.items.size()); }

// An unused entry has type 0 and counts as none held, so it passes with an amount of 0.
bool NeedsMet(const Player& player, const DialogueChoice& choice) {
  for (int i = 0; i < kCheckItems; ++i) {
    const int32_t held =
        choice.need_items[i] == 0 ? 0 : conversation_hooks.count_item(player, choice.need_items[i]);
    if (held < choice.amounts[i]) return false;
  }
  return true;
}

// Keys, pieces of the relic and quests are not in the inventory, so they are never taken.
void TakePrice(Player& player, const DialogueChoice& choice) {
  Inventory& inventory = player.inventory;
  for (int i = 0; i < kCheckItems; ++i) {
    if (choice.amounts[i] <= 0 || inventory.count == 0) continue;
    const Thing type{choice.need_items[i]};
    auto held = std::find_if(inventory.slots.begin(), inventory.slots.begin() + inventory.count,
                             [type](const InventorySlot& slot) { return slot.type == type; });
    if (held == inventory.slots.begin() + inventory.count) continue;
    held->amount -= choice.amounts[i];
    if (held->amount > 0) continue;
    // Later slots move down so that those in use stay together. If slot 1 of 4 runs out, slots 2
    // and 3 become 1 and 2, the count drops to 3 and slot 3 is cleared.
    std::move(held + 1, inventory.slots.begin() + inventory.count, held);
    --inventory.count;
    inventory.slots[inventory.count] = InventorySlot{};
    // Keeps the cursor on a used slot: with 3 left, a cursor of 3 becomes 2. At 0 it stays, even
    // when nothing is left.
    if (inventory.cursor != 0 && inventory.cursor >= inventory.count) --inventory.cursor;
  }
}

void CloseConversationMenu() {
  M_CloseMenu();
  conversation_hooks.set_menu_pause(false);
}

}  // namespace

Menu& P_ConversationMenu() { return choice_menu; }

// Compares four characters from index 7 with the start of each class name: "RANDOM_ABCDE" looks
// for ABCD. The result may be a view of the argument, which must then outlive it. Each class needs
// at least one line, as the random number is taken modulo their count.
std::string_view P_RemarkFor(std::string_view text) {
  if (text.size() < 7 || !EqualsIgnoringCase(text.substr(0, 6), "RANDOM")) return text;
  const std::string_view wanted = text.substr(7, 4);
  for (const RemarkClass& remarks : remark_classes) {
    if (!EqualsIgnoringCase(wanted, remarks.name.substr(0, 4))) continue;
    const int32_t line = M_OtherRandom() % static_cast<int32_t>(remarks.lines.size());
    return DEH_LookupString(remarks.lines[line]);
  }
  return text;
}

// Index 1 with reply "Bullets" and first amount 25 gives "2) Bullets for 25". The other two
// amounts are not shown, though they are tested and taken too.
std::string P_ReplyText(const DialogueChoice& choice, int index) {
  std::string text = std::to_string(index + 1) + ") " + choice.reply;
  if (choice.amounts[0] > 0) text += " for " + std::to_string(choice.amounts[0]);
  return text;
}

void P_StartConversation(Player& player) {
  if (flow.menu_active || game.netgame || !player.body) return;
  MapObject& body = *player.body;
  MapObject* speaker = conversation_hooks.aim(body, body.angle, kTalkRange);
  // Tries 1/64 of a turn, about 5.6 degrees, to one side and then the other when nothing is
  // straight ahead.
  if (!speaker) speaker = conversation_hooks.aim(body, body.angle + kTalkSpread, kTalkRange);
  if (!speaker) speaker = conversation_hooks.aim(body, body.angle - kTalkSpread, kTalkRange);
  if (!speaker || speaker->flags.Has(Flag::Alerted)) return;

  conversation.speaker = speaker;
  conversation.player = &player;
  if (player.is_console()) conversation_hooks.play_radio();
  speaker->target = &body;
  speaker->reaction_time = 2;
  // Saved before the speaker turns, so that the end of the conversation can restore it.
  conversation.speaker_angle = speaker->angle;
  conversation_hooks.face_target(*speaker);
  body.angle = AngleToSpeaker();

  DialogueRecord& picked = P_PickDialogue(
      Number(speaker->type), speaker->allegiance,
      [&player](int32_t type) { return conversation_hooks.count_item(player, type); });
  // Wraps the text in the loaded script itself, before the copy is made.
  conversation_hooks.wrap_text(picked.text, 20);
  conversation.record = picked;
  // The text and backdrop views must refer to this copy, not to picked, which is lost when a level
  // load replaces the map's records.
  const DialogueRecord& record = conversation.record;
  conversation.text = P_RemarkFor(record.text);

  const SpeakerStates& states = StatesFor(speaker->type);
  SetState(*speaker, states.talk);
  conversation.yes_state = states.yes;
  conversation.no_state = states.no;

  if (!record.name.empty()) {
    conversation.name = record.name;
  } else if (const char* name = speaker->info().name) {
    conversation.name = DEH_LookupString(name);
  } else {
    conversation.name = DEH_LookupString("Person");
  }

  const int choices = static_cast<int>(record.choices.size());
  // With 3 replies the menu has 4 rows, and the farewell is row 3, shown as "4)".
  choice_menu.items = std::span(choice_items).first(choices + 1);
  static constexpr std::array<const char*, 3> kFarewells{"See you later!", "Thanks, Bye!", "BYE!"};
  const char* farewell = DEH_LookupString(kFarewells[M_OtherRandom() % 3]);
  conversation.farewell = std::to_string(choices + 1) + ") " + farewell;

  if (!flow.menu_active) M_JumpToMenu(choice_menu);
  conversation_hooks.set_menu_pause(false);
  conversation.active = true;
  M_SetMenu(choice_menu);
  // The remembered row may come from a longer menu: row 4 is out of range with 2 replies, so the
  // cursor goes to 0.
  menu_cursor.row = choice_menu.last_item <= choices ? choice_menu.last_item : 0;
  // Started at tic 100, the text joins the backdrop at 117 and the pause begins at 121.
  conversation.start_tic = gametic + 17;

  conversation.backdrop = {};
  if (!record.backdrop.empty() && conversation_hooks.picture_exists(record.backdrop)) {
    conversation.backdrop = record.backdrop;
    conversation_hooks.draw_picture(record.backdrop);
  }
  play_host.play_voice(record.voice);
}

void P_StartPlayerOneConversation() { P_StartConversation(players[0]); }

MapObject* P_ConversationSpeaker() { return conversation.speaker; }

// Looks the record up directly, without following its jumps.
int32_t P_DialogueDrop(Thing speaker, int32_t dialogue) {
  return P_FindDialogue(Number(speaker), dialogue).drop;
}

void P_ConversationChoice(int choice) {
  if (!conversation.active) return;
  const int farewell = ItemCount() - 1;
  if (choice == kFarewell || choice > farewell) choice = farewell;
  play_host.play_voice("");
  Player& player = *conversation.player;
  MapObject* speaker = conversation.speaker;
  const std::vector<DialogueChoice>& replies = conversation.record.choices;

  if (choice == farewell) {
    if (speaker) {
      SetState(*speaker, conversation.no_state);
      speaker->angle = conversation.speaker_angle;
    }
    player.status_changed = true;
    CloseConversationMenu();
    conversation.active = false;
    return;
  }

  const DialogueChoice& reply = replies[choice];
  std::string_view message;
  int32_t next = 0;
  if (NeedsMet(player, reply)) {
    message = reply.success;
    if (speaker) SetState(*speaker, conversation.yes_state);
    // A reply that gives no item counts as given, so its price is still taken.
    bool given = true;
    if (reply.give_item >= 0) {
      const Thing type{reply.give_item};
      given = conversation_hooks.give_item(player, P_SpriteOfType(type), type);
    }
    // The price is taken only once the gift has been accepted; the next dialogue below is set
    // either way.
    if (given) {
      TakePrice(player, reply);
    } else {
      message = DEH_LookupString("You seem to have enough!");
    }
    next = reply.next;
    if (next != 0 && speaker) {
      // Negated as unsigned, since the lowest int32_t has no positive counterpart. Both -3 and 3
      // store 3.
      speaker->allegiance = static_cast<uint8_t>(next < 0 ? 0U - static_cast<uint32_t>(next)
                                                          : static_cast<uint32_t>(next));
    }
  } else {
    message = reply.failure;
    if (speaker) SetState(*speaker, conversation.no_state);
  }

  // Outside both branches, so the log changes even when the needs were not met.
  if (reply.log != 0) P_LoadLogForReply(reply.log);
  if (game.version == GameVersion::Quarle1_31 && message.starts_with('.')) message = {};
  player.message = message;
  if (speaker) speaker->angle = conversation.speaker_angle;
  player.status_changed = true;
  CloseConversationMenu();

  conversation.active = false;
  // A next of -3 reopens with dialogue 3. The menu must be closed by now, as P_StartConversation
  // returns while one is active. It also overwrites the record that reply refers to, so reply must
  // not be used afterwards.
  if (next < 0 && !conversation_hooks.slideshow_pending()) P_StartConversation(player);
}

void P_DrawConversation() {
  if (!conversation.active || !conversation.player || !conversation.player->body) return;
  Player& player = *conversation.player;
  // Runs down by 3 for each drawn frame, so it fades even while the world is paused.
  player.bonus_count = std::max(player.bonus_count - 3, 0);
  MapObject* speaker = conversation.speaker;
  if (!speaker) return P_ConversationChoice(kFarewell);

  const Angle turn = AngleToSpeaker() - player.body->angle;
  // Angles wrap, so a small turn the other way is a huge number: 10 degrees back is 350. Anything
  // over 45 and under 315 degrees ends the conversation.
  if ((turn > kTalkTurnLimit && turn < 0U - kTalkTurnLimit) || speaker->flags.Has(Flag::Alerted)) {
    P_ConversationChoice(kFarewell);
  }
  speaker->reaction_time = 2;

  // The backdrop alone comes first, for a moment.
  if (!conversation.backdrop.empty()) {
    conversation_hooks.draw_picture(conversation.backdrop);
    if (gametic < conversation.start_tic) return;
  }
  // The farewell above may have just ended the conversation and cleared the pause, which must then
  // stay off.
  if (conversation.active && conversation.start_tic + 3 < gametic) {
    conversation_hooks.set_menu_pause(true);
  }
  const DialogueRecord& record = conversation.record;

  conversation_hooks.draw_text(12, 18, conversation.name);
  int bottom = 28;
  if (conversation_hooks.show_talk || record.voice.empty()) {
    bottom = conversation_hooks.draw_text(20, 28, conversation.text);
  }
  const int rows = ItemCount();
  // Three rows give y = 115; if the text reaches below that, they move down to 139. With y = 115
  // the lines stand at 124, 143 and 162.
  int y = 175 - 20 * rows;
  if (bottom > y) y = 199 - 20 * rows;
  conversation_hooks.draw_text(42, y - 6, DEH_LookupString("______________________________"));
  choice_menu.y = y + 6;
  for (int i = 0; i < rows - 1; ++i) {
    conversation_hooks.draw_text(choice_menu.x, choice_menu.y + 3 + 19 * i,
                                 P_ReplyText(record.choices[i], i));
  }
  conversation_hooks.draw_text(choice_menu.x, choice_menu.y + 3 + 19 * (rows - 1),
                               conversation.farewell);
}

}  // namespace tw::quarle
