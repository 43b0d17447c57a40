/*
 * Runs the death actions of bosses, captains and machines on bodies placed by hand, and checks
 * what the story gets from them: quest tokens, voices with their log entries, moving floors, an
 * opening door, slideshows and map changes. Begin builds the grounds, resets the game settings and
 * points the host's callbacks at the shared story record; Corpse then supplies the dead thing that
 * an action is called on. Tokens, kills and map changes are read from the shared calls record
 * instead. Settings that Begin doesn't reset, such as the thing table and the text replacements,
 * have to be put back by the test that changes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/patch/deh_str.h"
#include "objects.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_host.h"
#include "quarle/play/specials/doors.h"
#include "world/movers/p_floors.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

// What the story asks of the speakers, the log and the game flow.
struct Story {
  std::vector<std::string> voices;
  std::vector<std::string> logs;
  int slideshows = 0;
};
// It is global so that the callbacks can write to it without capturing anything; Begin empties it
// before each case.
Story story;

// Room 0, and beside it a sector for each tag that a death moves: floors 1-3 stand 32 high, and
// sector 4 is a shut door.
constexpr int kFloorTags[] = {667, 999, 666};
constexpr int kDoorTag = 222;

// The four small sectors line the east side of room 0, each 64 units long. The floors stand above
// the room so that lowering them is a real move, and the door's ceiling is at 0, which shuts it.
// The order of the sectors matters, since DoorOpens looks the door up by index 4.
MapBuilder Grounds() {
  MapBuilder map;
  map.AddSector(Box(0, 0, 1024, 512));
  for (int i = 0; i < 3; ++i) {
    map.AddSector(Box(1024, i * 64, 1088, i * 64 + 64), {.floor = 32, .tag = kFloorTags[i]});
  }
  map.AddSector(Box(1024, 192, 1088, 256), {.ceiling = 0, .tag = kDoorTag});
  return map;
}

// Player 0 alive in a single-player game.
Player& Begin() {
  Start(Grounds());
  game.player_in_game = {};
  // Cases change these settings, for instance by turning on netgame, so they are set again each
  // time or one case would leak into the next.
  game.netgame = false;
  game.deathmatch = 0;
  story = {};
  // The callbacks receive string views, so the text is copied into owned strings that stay valid
  // until the checks.
  play_host.play_voice = [](std::string_view voice) { story.voices.emplace_back(voice); };
  play_host.load_objective = [](std::string_view log) { story.logs.emplace_back(log); };
  play_host.begin_slideshow = [] { ++story.slideshows; };
  Player& hero = Hero(100, 256);
  hero.health = 100;
  return hero;
}

// Only the health is set; no death sequence runs. The body stays among the level's things, so an
// action that looks for others of its kind comes across it as well.
MapObject& Corpse(Thing type, int x = 500) {
  MapObject& dead = Spawn(type, x, 256);
  dead.health = 0;
  return dead;
}

std::vector<int> MovingFloorTags() {
  std::vector<int> tags;
  for (const Sector& sector : level.sectors) {
    // The cast gives null both for a sector without a mover and for one moved by something else,
    // such as the door. Tags come out in sector order, not in the order the movers started.
    if (dynamic_cast<const FloorMover*>(sector.mover.get())) tags.push_back(sector.tag);
  }
  return tags;
}

bool DoorOpens() {
  const auto* door = dynamic_cast<const VerticalDoor*>(level.sectors[4].mover.get());
  return door && door->kind == Door::Open;
}

TEST(QuarleBossDeaths, EachBossDoesWhatItsKindDoes) {
  using Strings = std::vector<std::string>;
  // Quest n is bit n - 1 of quest_flags: 0x100000 is quest 21, 0x800000 quest 24, 0x1000000 quest
  // 25 and 0x2000000 quest 26. The warden's spectre is tried with three combinations because they
  // choose between a voice, another voice, and a further token with no voice at all.
  const struct {
    const char* what;
    Thing type;
    std::function<void(Player&)> before;
    std::vector<Thing> tokens;  // To the first player.
    Strings voices;
    std::vector<int> floors;
    bool doors;
    int slideshows;
    std::vector<int32_t> map_changes;
  } cases[] = {
      {"the juggernaut lowers 667", Thing::Juggernaut, {}, {}, {}, {667}, false, 0, {}},
      {"the rain spectre speaks and lowers 999",
       Thing::RainSpectre,
       {},
       {},
       {"VOC95"},
       {999},
       false,
       0,
       {}},
      {"the prelate's spectre",
       Thing::PrelateSpectre,
       {},
       {Thing::Quest21},
       {"VOC74"},
       {},
       false,
       0,
       {}},
      {"the warden's spectre, quests 24 and 26 not done",
       Thing::WardenSpectre,
       {},
       {Thing::Quest23},
       {"VOC87"},
       {},
       true,
       0,
       {}},
      {"the warden's spectre, quests 21 and 24 done",
       Thing::WardenSpectre,
       [](Player& p) { p.quest_flags = 0x100000 | 0x800000; },
       {Thing::Quest23, Thing::Quest22},
       {},
       {},
       true,
       0,
       {}},
      {"the warden's spectre, quests 24 and 26 done",
       Thing::WardenSpectre,
       [](Player& p) { p.quest_flags = 0x800000 | 0x2000000; },
       {Thing::Quest23},
       {"VOC85"},
       {},
       true,
       0,
       {}},
      {"the tovar spectre, quest 25 not done",
       Thing::TovarSpectre,
       {},
       {Thing::Quest24},
       {"VOC79"},
       {},
       false,
       0,
       {}},
      {"the tovar spectre, quest 25 done",
       Thing::TovarSpectre,
       [](Player& p) { p.quest_flags = 0x1000000; },
       {Thing::Quest24},
       {"VOC106"},
       {},
       false,
       0,
       {}},
      {"the priest's spectre, the relic unfinished",
       Thing::PriestSpectre,
       {},
       {Thing::Quest26, Thing::StaminaToken, Thing::AccuracyToken},
       {"VOC83"},
       {666},
       false,
       0,
       {}},
      {"the priest's spectre, the fifth piece held",
       Thing::PriestSpectre,
       [](Player& p) { p.relic_piece = 4; },
       {Thing::Quest26, Thing::StaminaToken, Thing::AccuracyToken},
       {"VOC85"},
       {666},
       false,
       0,
       {}},
      {"the priest's spectre in a network game gives one token",
       Thing::PriestSpectre,
       [](Player&) { game.netgame = true; },
       {Thing::Quest26},
       {"VOC83"},
       {666},
       false,
       0,
       {}},
      {"the entity's last shard ends the game", Thing::EntityShard, {}, {}, {}, {}, false, 1, {}},
      {"the overseer ends the game and goes on", Thing::Overseer, {}, {}, {}, {}, false, 1, {0}},
      {"the leaper is no boss", Thing::Leaper, {}, {}, {}, {}, false, 0, {}},
      {"nor is the memorial", Thing::Memorial, {}, {}, {}, {}, false, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Begin();
    // Most cases leave the setup empty, and calling an empty std::function throws.
    if (c.before) c.before(hero);
    A_BossDied(Corpse(c.type));
    EXPECT_EQ(calls.given, c.tokens);
    EXPECT_EQ(calls.given_to, std::vector<int>(c.tokens.size(), 0));
    EXPECT_EQ(story.voices, c.voices);
    Strings logs;
    // Each voice is expected to bring the log entry of the same number: "VOC95" leaves "95" after
    // its first three letters and becomes "LOG95".
    for (const std::string& voice : c.voices) logs.push_back("LOG" + voice.substr(3));
    EXPECT_EQ(story.logs, logs);
    EXPECT_EQ(MovingFloorTags(), c.floors);
    EXPECT_EQ(DoorOpens(), c.doors);
    EXPECT_EQ(story.slideshows, c.slideshows);
    EXPECT_EQ(calls.map_changes, c.map_changes);
  }
}

TEST(QuarleBossDeaths, OnlyTheLastOfTheKindActsWhileAPlayerLives) {
  Player& hero = Begin();
  MapObject& second = Spawn(Thing::PrelateSpectre, 700, 256);
  A_BossDied(Corpse(Thing::PrelateSpectre));
  EXPECT_TRUE(calls.given.empty()) << "another one lives";
  // Both spectres are now dead but still in the level, so the check has to go by health and not by
  // mere presence.
  second.health = 0;
  A_BossDied(second);
  EXPECT_EQ(calls.given, std::vector{Thing::Quest21}) << "the dead one counts for nothing";

  // Only the tokens are cleared here, not their receivers, which is why given_to ends with two
  // zeros, one from each successful call.
  calls.given.clear();
  hero.health = 0;
  A_BossDied(second);
  EXPECT_TRUE(calls.given.empty()) << "nobody is alive";
  // Player 1 is alive and player 0 dead, which separates the two questions of whether anybody
  // lives and who gets the token.
  game.player_in_game[1] = true;
  players[1].health = 1;
  A_BossDied(second);
  EXPECT_EQ(calls.given, std::vector{Thing::Quest21}) << "somebody else is";
  EXPECT_EQ(calls.given_to, (std::vector{0, 0})) << "it is still the first player's";
}

TEST(QuarleBossDeaths, TheWardensSpectreTakesTheLivingWardensWithIt) {
  Begin();
  MapObject& warden = Spawn(Thing::Warden, 300, 100);
  // A dead warden lies in the level too, and must not be killed again: the one recorded kill is of
  // the living warden, with the spectre as its source.
  Corpse(Thing::Warden, 300);
  MapObject& spectre = Corpse(Thing::WardenSpectre);
  A_BossDied(spectre);
  EXPECT_EQ(calls.kills, std::vector{(Kill{&spectre, &warden})});
}

TEST(QuarleQuestDeaths, TheLastCaptainGivesEveryPlayerTheToken) {
  Begin();
  MapObject& acolyte = Corpse(Thing::Acolyte);
  A_LastOfType60(acolyte);
  EXPECT_TRUE(calls.given.empty()) << "only captains count";

  MapObject& other = Spawn(Thing::AcolyteCaptain, 700, 256);
  MapObject& captain = Corpse(Thing::AcolyteCaptain);
  A_LastOfType60(captain);
  EXPECT_TRUE(calls.given.empty()) << "another lives";

  // Health below zero counts as dead just as zero does.
  other.health = -5;
  A_LastOfType60(captain);
  // The token goes to all eight player slots, even those not in the game, while the voice and the
  // log below come once and not per player.
  EXPECT_EQ(calls.given, std::vector<Thing>(kMaxPlayers, Thing::Quest7));
  EXPECT_EQ(calls.given_to, (std::vector{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(story.voices, std::vector<std::string>{"VOC14"});
  EXPECT_EQ(story.logs, std::vector<std::string>{"LOG14"});
}

TEST(QuarleQuestDeaths, InstallationsRewardAndTellEveryPlayer) {
  const struct {
    const char* what;
    void (*action)(MapObject&);
    std::vector<Thing> tokens;  // For each player.
    const char* message;
  } cases[] = {
      {"the prison lock", A_FreePrisoners, {Thing::Quest13}, "You've freed the prisoners!"},
      {"the converter",
       A_DestroyConverter,
       {Thing::Quest25, Thing::StaminaToken, Thing::AccuracyToken},
       "You've destroyed the Converter!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Begin();
    c.action(Corpse(Thing::PrisonLock));
    std::vector<Thing> tokens;
    std::vector<int> owners;
    for (int player = 0; player < kMaxPlayers; ++player) {
      // The expected order is by player first: one player gets the whole set of tokens before the
      // next gets any.
      tokens.insert(tokens.end(), c.tokens.begin(), c.tokens.end());
      owners.insert(owners.end(), c.tokens.size(), player);
    }
    EXPECT_EQ(calls.given, tokens);
    EXPECT_EQ(calls.given_to, owners);
    for (const Player& player : players) EXPECT_EQ(player.message, c.message);
  }

  // A patch file's longer text is cut to the message buffer.
  const std::string long_text(100, 'x');
  DEH_AddStringReplacement("You've freed the prisoners!", long_text);
  Begin();
  A_FreePrisoners(Corpse(Thing::PrisonLock));
  // Replacements outlast a test, so the text is mapped back to itself at once. The messages
  // already stored keep the long text.
  DEH_AddStringReplacement("You've freed the prisoners!", "You've freed the prisoners!");
  EXPECT_EQ(players[7].message, long_text.substr(0, 79));
}

// The machine's speed serves as its quest number: the bit is (speed - 1) & 31. So 16 gives bit 15,
// or 0x8000; 40 gives 39 & 31 = 7, or 0x80; and -400 gives -401 & 31 = 15 again. The mask keeps
// odd patched values within the 32 flags, while the token's name is looked up separately and comes
// out empty.
TEST(QuarleQuestDeaths, AMachineCompletesTheQuestOfItsSpeed) {
  const struct {
    const char* what;
    int32_t speed;
    uint32_t flag;
    const char* message;  // The display name of the quest's token.
  } cases[] = {
      {"the piston's quest 16", 16, 0x8000, "You've wrecked the gate's piston!"},
      {"quest 1 is the lowest bit, and its token has no name", 1, 0x1, ""},
      {"quest 32 names the slideshow token, which has no name", 32, 0x80000000, ""},
      {"a patched 40 wraps to bit 7 and names no type", 40, 0x80, ""},
      {"nor does a patched -400", -400, 0x1U << ((-401) & 31), ""},
  };
  ThingInfo& piston = thing_info[Thing::Piston];
  const int32_t speed = piston.speed;
  ASSERT_EQ(speed, 16);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Begin();
    // One player already holds another quest's bit, which shows that the new flag is added to the
    // old ones and doesn't replace them.
    players[3].quest_flags = 0x2;
    piston.speed = c.speed;
    A_CompleteQuest(Corpse(Thing::Piston));
    for (const Player& player : players) {
      EXPECT_EQ(player.quest_flags, c.flag | (player.number() == 3 ? 0x2 : 0));
      EXPECT_EQ(player.message, c.message);
    }
  }
  // The thing table is shared by all tests, so the piston gets its own speed back.
  piston.speed = speed;
}

}  // namespace
}  // namespace tw::quarle
