/*
 * Checks how conversation scripts are read, how a record is chosen and how a talk plays out. Most
 * scripts are written as RecordSpec values, encoded to bytes and unpacked again, so the lookup and
 * menu tests depend on the reader too. The menu tests put lambdas in conversation_hooks in place
 * of the play code and look at what these recorded. The scripts, the open conversation and player
 * 0 are globals, so the fixtures clear them between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/util/m_bytes.h"
#include "net/d_loop.h"
#include "quarle/data/remarks.h"
#include "quarle/dialogue/p_conversation.h"
#include "quarle/dialogue/p_dialogue.h"
#include "quarle/dialogue/p_objective.h"
#include "quarle/play/p_host.h"
#include "sampledata/quarle/dialogue_lump.h"
#include "shell/g_flow.h"
#include "support/engine.h"

namespace tw::quarle {

// The play code's thinking is not needed to talk.
void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)>) {}

namespace {

using sample::ChoiceSpec;
using sample::RecordSpec;

std::vector<uint8_t> Lump(const std::vector<RecordSpec>& records, size_t extra = 0) {
  return sample::EncodeDialogue(records, extra);
}

// The bytes are gone when this returns, so the records must hold their own copies of the strings.
std::vector<DialogueRecord> Read(const std::vector<RecordSpec>& records) {
  const std::vector<uint8_t> lump = Lump(records);
  return P_UnpackDialogueRecords(lump);
}

// Name, voice and text fill their 16, 8 and 320 characters with no closing zero, so the reader has
// to stop at the width and not run on into the next field. Item numbers that are no type become
// kNoItem: 400, 500 and -3 do, while 343 is kept.
TEST(DialogueLump, FieldsEndAtTheirWidthAndOddTypesGiveNothing) {
  const std::string long_name(16, 'N'), long_voice(8, 'V'), long_text(320, 'T');
  RecordSpec record{.speaker = 7,
                    .drop = 400,
                    .check = {1, 2, 3},
                    .jump = 4,
                    .name = long_name,
                    .voice = long_voice,
                    .backdrop = "BACK",
                    .text = long_text};
  record.choices = {{.give = 500, .reply = std::string(32, 'R')},
                    {.give = -3, .need = {168, 0, 0}, .amount = {5, 0, 0}, .next = -2, .log = 9},
                    {.give = 0},  // Ends the list, though the next one has bytes.
                    {.give = 12}};
  // The 1515 trailing bytes are a third record cut off one byte before its end, so two records
  // must come out and the rest be ignored.
  const std::vector<uint8_t> lump = Lump({record, {.speaker = 8, .drop = 343}}, 1515);
  ASSERT_EQ(lump.size(), 3 * kDialogueRecordSize - 1);

  const std::vector<DialogueRecord> read = P_UnpackDialogueRecords(lump);
  ASSERT_EQ(read.size(), 2U);
  const DialogueRecord& first = read[0];
  EXPECT_EQ(first.speaker, 7);
  EXPECT_EQ(first.drop, kNoItem);
  EXPECT_EQ(read[1].drop, 343);
  EXPECT_EQ(first.check_items, (std::array<int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(first.jump, 4);
  EXPECT_EQ(first.name, long_name);
  EXPECT_EQ(first.voice, long_voice);
  EXPECT_EQ(first.backdrop, "BACK");
  EXPECT_EQ(first.text, long_text);
  // The zero gift in the third choice ends the list, so the fourth is not reached. The negative
  // gift in the second does not end it.
  ASSERT_EQ(first.choices.size(), 2U);
  EXPECT_EQ(first.choices[0].give_item, kNoItem);
  EXPECT_EQ(first.choices[0].reply, std::string(32, 'R'));
  EXPECT_EQ(first.choices[1].give_item, kNoItem);
  EXPECT_EQ(first.choices[1].need_items[0], 168);
  EXPECT_EQ(first.choices[1].amounts[0], 5);
  EXPECT_EQ(first.choices[1].next, -2);
  EXPECT_EQ(first.choices[1].log, 9);
  EXPECT_EQ(first.choices[1].failure, "No");
  EXPECT_TRUE(read[1].choices.empty());
}

class Scripts : public ::testing::Test {
 protected:
  void TearDown() override { dialogue_scripts = {}; }
  void Set(const std::vector<RecordSpec>& map, const std::vector<RecordSpec>& global) {
    dialogue_scripts.map = Read(map);
    dialogue_scripts.global = Read(global);
  }
};

// The number counts the map's records of one type from 1, and 0 is taken as 1. Type 6 number 2
// passes over the record of type 9 and gives m2. Past the last match the global script's record of
// the type answers, so number 3 gives g6; where there is none, as for types 9 and 20, its first
// record g0 is used.
TEST_F(Scripts, FindsTheNumberedRecordOfTheType) {
  Set({{.speaker = 6, .text = "m1"}, {.speaker = 9, .text = "other"}, {.speaker = 6, .text = "m2"}},
      {{.speaker = 1, .text = "g0"}, {.speaker = 6, .text = "g6"}});
  const struct {
    int32_t type, n;
    std::string_view text;
  } cases[] = {{6, 0, "m1"},    {6, 1, "m1"}, {6, 2, "m2"}, {6, 3, "g6"},
               {9, 1, "other"}, {9, 2, "g0"}, {20, 1, "g0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(P_FindDialogue(c.type, c.n).text, c.text) << c.type << " " << c.n;
  }
}

TEST_F(Scripts, AnEmptyGlobalScriptGivesAnEmptyRecord) {
  Set({}, {});
  const DialogueRecord& record = P_FindDialogue(3, 1);
  EXPECT_TRUE(record.text.empty());
  EXPECT_TRUE(record.choices.empty());
}

// A jump leads to the record of the same type with that number, provided each check item other
// than zero is held. Holding 150 leads from a to b. There 151 alone is not enough, but 151 and 152
// together lead on to c, which has no jump.
TEST_F(Scripts, JumpsWhileEveryCheckItemIsHeldAndStopsOnACycle) {
  Set({{.speaker = 6, .check = {150, 0, 0}, .jump = 2, .text = "a"},
       {.speaker = 6, .check = {151, 152, 0}, .jump = 3, .text = "b"},
       {.speaker = 6, .text = "c"},
       {.speaker = 7, .jump = 2, .text = "x"},
       {.speaker = 7, .jump = 1, .text = "y"}},
      {{.speaker = 1}});
  const struct {
    std::vector<int32_t> held;
    std::string_view text;
  } cases[] = {{{}, "a"}, {{150}, "b"}, {{150, 151}, "b"}, {{150, 151, 152}, "c"}};
  for (const auto& c : cases) {
    auto count = [&](int32_t type) {
      return std::count(c.held.begin(), c.held.end(), type) ? 1 : 0;
    };
    EXPECT_EQ(P_PickDialogue(6, 1, count).text, c.text);
  }
  // Without check items a record always jumps: x and y lead to each other.
  const std::string& text = P_PickDialogue(7, 1, [](int32_t) { return 0; }).text;
  // Either end is accepted: what matters is that the search returns at all, not where in the cycle
  // it stops.
  EXPECT_TRUE(text == "x" || text == "y");
}

TEST(Remarks, RandomTextsPickALineOfTheirClass) {
  const auto& beggar = remark_classes[3].lines;
  const std::string_view line = P_RemarkFor("random_BEGGAR");
  EXPECT_NE(std::find(beggar.begin(), beggar.end(), line), beggar.end());
  const auto& guard = remark_classes[4].lines;
  EXPECT_NE(std::find(guard.begin(), guard.end(), P_RemarkFor("RANDOM_PGUA")), guard.end());
  for (std::string_view kept : {"RANDOM_KNIGHT", "RANDOM", "RANDOM_PE", "Hello there"}) {
    EXPECT_EQ(P_RemarkFor(kept), kept);
  }
}

TEST(Objective, CopiesAtMost299CharactersUpToAZero) {
  const std::string text(400, 'x');
  P_SetObjective(AsBytes(text));
  EXPECT_EQ(mission_objective.size(), kObjectiveSize - 1);
  // The length is given because the string would otherwise end at the zero: 8 characters, the zero
  // and 4 more make 13.
  const std::string with_zero("Go north\0rest", 13);
  P_SetObjective(AsBytes(with_zero));
  EXPECT_EQ(mission_objective, "Go north");
  P_SetObjective(AsBytes("No terminator"));
  EXPECT_EQ(mission_objective, "No terminator");
}

// A talk between player 0 and a merchant standing in front of it.
class Talk : public ::testing::Test {
 protected:
  // Static because the hooks are lambdas without captures, which cannot reach the members of a
  // test object. The values therefore outlive a test, and SetUp has to put them back.
  static inline std::map<int32_t, int32_t> held;
  static inline bool give_works = true;
  static inline std::vector<Thing> given;
  static inline std::vector<int32_t> states_set;
  static inline MapObject* in_front = nullptr;

  // The speaker stands 64 units along the x axis from the player, so the player faces it at angle
  // 0.
  void SetUp() override {
    held.clear();
    given.clear();
    states_set.clear();
    give_works = true;
    game = {};
    flow = {};
    body.x = 0;
    body.y = 0;
    speaker.x = 64_units;
    speaker.y = 0;
    speaker.type = Thing::Weaponsmith;
    speaker.angle = 0x12345678;
    in_front = &speaker;
    player.body = &body;
    player.inventory = {};
    player.message.clear();
    conversation_hooks = {};
    conversation_hooks.aim = [](MapObject&, Angle, Fixed) { return in_front; };
    conversation_hooks.count_item = [](const Player&, int32_t type) {
      return held.contains(type) ? held[type] : 0;
    };
    conversation_hooks.give_item = [](Player&, Sprite, Thing type) {
      if (!give_works) return false;
      given.push_back(type);
      return true;
    };
    conversation_hooks.set_state = [](MapObject&, State state) {
      states_set.push_back(Number(state));
    };
  }

  // The body and the speaker die with the test object, while the conversation and players[0] live
  // on, so the links to them are cut here.
  void TearDown() override {
    conversation = {};
    speaker.target = nullptr;
    player.body = nullptr;
    dialogue_scripts = {};
  }

  // Enters the amount twice: held answers the count_item hook, and the inventory slot is what a
  // payment is taken from. Paying does not lower held.
  void Hold(Thing type, int32_t amount) {
    held[Number(type)] = amount;
    Inventory& inventory = player.inventory;
    inventory.slots[inventory.count++] = {Sprite::COIN, type, amount};
  }

  // With no map script, the lookup falls back to the first global record, so this one is found
  // whatever the speaker's type and dialogue number.
  void Open(const RecordSpec& record) {
    dialogue_scripts.global = Read({record});
    P_StartConversation(player);
  }

  Player& player = players[0];
  MapObject body;
  MapObject speaker;
};

// Five replies and the farewell make six items, hence the farewell's number. Opening puts the
// merchant in state 340 and makes the player its target; closing puts it in state 315 and gives it
// back the angle it had before.
TEST_F(Talk, OpensAMenuOfTheRepliesAndAFarewell) {
  Open({.speaker = Number(Thing::Weaponsmith),
        .choices = {{.give = 1}, {.give = 2}, {.give = 3}, {.give = 4}, {.give = 5}}});
  ASSERT_TRUE(conversation.active);
  EXPECT_TRUE(flow.menu_active);
  EXPECT_EQ(P_ConversationMenu().items.size(), 6U);
  EXPECT_TRUE(conversation.farewell.starts_with("6) "));
  EXPECT_EQ(conversation.name, "Weaponsmith");
  EXPECT_EQ(states_set, std::vector<int32_t>{340});
  EXPECT_EQ(speaker.target.get(), &body);
  EXPECT_EQ(body.angle, 0U);

  // The farewell reads none of the five replies, and takes or gives nothing.
  P_ConversationChoice(kFarewell);
  EXPECT_FALSE(conversation.active);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_TRUE(given.empty());
  EXPECT_EQ(speaker.angle, 0x12345678U);
  EXPECT_EQ(states_set, (std::vector<int32_t>{340, 315}));
}

TEST_F(Talk, TheNameComesFromTheRecordTheThingOrNeither) {
  const struct {
    Thing type;
    std::string record_name;
    std::string_view shown;
  } cases[] = {{Thing::Peasant1, "Hilde", "Hilde"},
               {Thing::Peasant1, "", "Person"},
               {Thing::Beggar1, "", "Beggar"}};
  for (const auto& c : cases) {
    speaker.type = c.type;
    // A gift of -1 hands over nothing but still counts as a reply, where 0 would end the list.
    Open({.speaker = Number(c.type), .name = c.record_name, .choices = {{.give = -1}}});
    EXPECT_EQ(conversation.name, c.shown);
    EXPECT_EQ(P_ConversationMenu().items.size(), 2U);
    P_ConversationChoice(kFarewell);
  }
  // A peasant is no merchant: it stays as it is.
  EXPECT_TRUE(states_set.empty());
}

TEST_F(Talk, NobodyTalksInCombatOrOverTheNetwork) {
  speaker.flags = ActorFlags{Flag::Alerted};
  Open({.speaker = Number(Thing::Weaponsmith), .choices = {{.give = 1}}});
  EXPECT_FALSE(conversation.active);
  speaker.flags = {};
  game.netgame = true;
  P_StartConversation(player);
  EXPECT_FALSE(conversation.active);
}

// Payment is taken only if the price can be met and the gift is accepted. From 30 coins a price of
// 10 leaves 20; with 9 the failure text is shown and the dialogue stays at 0. A refused gift costs
// nothing, yet the dialogue still moves to 3.
TEST_F(Talk, RepliesGiveTakeAndMoveTheDialogueOn) {
  const struct {
    const char* what;
    int32_t coins;
    bool give_works;
    GameVersion version;
    std::string success;
    std::string message;
    int32_t coins_left;  // -1: the slot is gone.
    bool given;
    uint8_t dialogue;
  } cases[] = {
      {"bought", 30, true, GameVersion::Quarle1_2, "Thanks", "Thanks", 20, true, 3},
      {"bought with the last coins", 10, true, GameVersion::Quarle1_2, "Thanks", "Thanks", -1, true,
       3},
      {"too poor", 9, true, GameVersion::Quarle1_2, "Thanks", "No", 9, false, 0},
      {"already full", 30, false, GameVersion::Quarle1_2, "Thanks", "You seem to have enough!", 30,
       false, 3},
      {"quiet in 1.31", 30, true, GameVersion::Quarle1_31, ".quiet", "", 20, true, 3},
      {"shown in 1.2", 30, true, GameVersion::Quarle1_2, ".quiet", ".quiet", 20, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one test, so the fixture's steps are run by hand. The version and give_works
    // must be set after this call, which resets both; the allegiance is not reset by it and would
    // carry over from the row before.
    SetUp();
    game.version = c.version;
    give_works = c.give_works;
    speaker.allegiance = 0;
    Hold(Thing::Coin, c.coins);
    Open({.speaker = Number(Thing::Weaponsmith),
          .choices = {{.give = Number(Thing::AssaultGun),
                       .need = {Number(Thing::Coin), 0, 0},
                       .amount = {10, 0, 0},
                       .success = c.success,
                       .next = 3}}});
    ASSERT_TRUE(conversation.active);
    P_ConversationChoice(0);
    EXPECT_EQ(player.message, c.message);
    EXPECT_EQ(!given.empty(), c.given);
    if (c.coins_left < 0) {
      EXPECT_EQ(player.inventory.count, 0);
      EXPECT_EQ(player.inventory.slots[0].type, Thing::None);
    } else {
      EXPECT_EQ(player.inventory.slots[0].amount, c.coins_left);
    }
    EXPECT_EQ(speaker.allegiance, c.dialogue);
    EXPECT_FALSE(flow.menu_active);
    TearDown();
  }
}

// A next of -2 stores 2 as the speaker's dialogue number and opens that record without waiting for
// the player to speak again.
TEST_F(Talk, ANegativeNextStartsTheNewDialogueAtOnce) {
  dialogue_scripts.map =
      Read({{.speaker = Number(Thing::Weaponsmith),
             .text = "first",
             .choices = {{.give = -1, .next = -2}}},
            {.speaker = Number(Thing::Weaponsmith), .text = "second", .choices = {{.give = -1}}}});
  dialogue_scripts.global = Read({{.speaker = 1}});
  P_StartConversation(player);
  ASSERT_EQ(conversation.text, "first");
  // The screen keeps its own copy while the map's script is replaced.
  dialogue_scripts.map.clear();
  dialogue_scripts.map =
      Read({{.speaker = Number(Thing::Weaponsmith), .text = "first"},
            {.speaker = Number(Thing::Weaponsmith), .text = "second", .choices = {{.give = -1}}}});
  // The new first record has no choices, so this reply can only come from the copy made when the
  // talk opened.
  P_ConversationChoice(0);
  EXPECT_TRUE(conversation.active);
  EXPECT_EQ(conversation.text, "second");
  EXPECT_EQ(speaker.allegiance, 2);
}

// The replies keep a fixed height unless the dialogue text reaches below it: a text ending at 100
// leaves them at 135, one ending at 150 moves them down to 159. The price is added to the reply's
// text.
TEST_F(Talk, TheScreenEndsWhenThePlayerTurnsAwayAndLaysOutTheReplies) {
  struct Drawn {
    int x, y;
    std::string text;
  };
  static std::vector<Drawn> drawn;
  static int text_bottom;
  drawn.clear();
  // Returns the y where the text ended. For the text at y 28 the loop sets that through
  // text_bottom; other texts take 12.
  conversation_hooks.draw_text = [](int x, int y, std::string_view text) {
    drawn.push_back({x, y, std::string(text)});
    return y == 28 ? text_bottom : y + 12;
  };
  Hold(Thing::Coin, 5);
  for (const int bottom : {100, 150}) {
    text_bottom = bottom;
    drawn.clear();
    Open({.speaker = Number(Thing::Weaponsmith),
          .choices = {{.give = 2, .amount = {10, 0, 0}, .reply = "Buy"}}});
    gametic = conversation.start_tic - 1;  // Without a backdrop there is no wait.
    P_DrawConversation();
    const int y = bottom > 135 ? 159 : 135;
    ASSERT_EQ(drawn.size(), 5U);
    EXPECT_EQ(drawn[0].text, "Weaponsmith");
    EXPECT_EQ(drawn[2].y, y - 6);
    EXPECT_EQ(drawn[3].text, "1) Buy for 10");
    EXPECT_EQ(drawn[3].y, y + 9);
    EXPECT_EQ(drawn[4].text, conversation.farewell);
    EXPECT_EQ(drawn[4].y, y + 28);
    P_ConversationChoice(kFarewell);
  }

  static std::vector<std::string> pictures;
  conversation_hooks.picture_exists = [](std::string_view lump) { return lump == "SHOP"; };
  conversation_hooks.draw_picture = [](std::string_view lump) { pictures.emplace_back(lump); };
  drawn.clear();
  // With a backdrop that exists, the texts wait: a tic before start_tic only the picture is drawn.
  Open({.speaker = Number(Thing::Weaponsmith), .backdrop = "SHOP", .choices = {{.give = 2}}});
  gametic = conversation.start_tic - 1;
  P_DrawConversation();
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(pictures, (std::vector<std::string>{"SHOP", "SHOP"}));
  gametic = conversation.start_tic;
  P_DrawConversation();
  EXPECT_EQ(drawn.size(), 5U);

  body.angle = 0x20000000;  // Still in sight.
  P_DrawConversation();
  EXPECT_TRUE(conversation.active);
  // The speaker lies at angle 0 and 0x20000000 is an eighth of a circle, so exactly 45 degrees
  // still counts as facing it and one step more ends the talk.
  body.angle = 0x20000001;
  P_DrawConversation();
  EXPECT_FALSE(conversation.active);
  EXPECT_TRUE(player.message.empty());
}

using test::LoadLumps;
using test::Lump;
using test::TextLump;

TEST(DialogueLumps, TheMapsLumpIsReplacedAndTheGlobalOneReadOnce) {
  LoadLumps({TextLump("first", "x"),
             {"script00", Lump({{.speaker = 1, .text = "global"}})},
             {"script03", Lump({{.speaker = 6, .text = "three"}, {.speaker = 6}})}});
  P_LoadDialogueLumps(3);
  EXPECT_EQ(dialogue_scripts.map.size(), 2U);
  EXPECT_EQ(P_FindDialogue(6, 1).text, "three");
  // Cleared by hand so that a second read of script00 would show. Map 4 has no lump, which must
  // empty the map's script and not keep the old one.
  dialogue_scripts.global.clear();
  P_LoadDialogueLumps(4);
  EXPECT_TRUE(dialogue_scripts.map.empty());
  EXPECT_TRUE(dialogue_scripts.global.empty());
}

// The reply's number picks the lump, so 7 reads log7, whose 350 characters are cut to 299.
TEST(DialogueLumps, ARepliesLogReplacesTheObjectiveAndMustExist) {
  LoadLumps({TextLump("first", "x"), TextLump("log7", std::string(350, 'a')),
             TextLump("log8", "Find the well")});
  P_LoadLogForReply(7);
  EXPECT_EQ(mission_objective, std::string(299, 'a'));
  P_LoadLogForReply(8);
  EXPECT_EQ(mission_objective, "Find the well");
  P_LoadObjective("log9");  // Other paths leave the objective when the log is missing.
  EXPECT_EQ(mission_objective, "Find the well");
  EXPECT_FATAL(P_LoadLogForReply(9), "log9 not found");
}

}  // namespace
}  // namespace tw::quarle
