/*
 * Follows the game from level to level: leaving one, starting a new game, being reborn and finding
 * a spot to appear at. Most steps come in two halves, a request that only sets game_action and a
 * later call that carries it out, so the tests check the state between the two as well as after.
 * Some make that second call themselves, and others let G_GameTicker do it and count the tics the
 * level has run. The small level of the fixture stands in for every map.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/config/m_settings.h"
#include "morvant/game/g_ticker.h"
#include "morvant/game/level.h"
#include "morvant/game/s_sound.h"
#include "render/r_sky.h"
#include "world/p_angles.h"
#include "world/p_spots.h"

namespace tw::morvant {
namespace {

// The last sky asked for; requests for other textures leave it alone.
std::string sky_name;

class Flow : public MorvantLevel {
 protected:
  void SetUp() override {
    MorvantLevel::SetUp();
    // Level set-up asks for the walls' textures too.
    surfaces.texture_for_name = [](std::string_view name) -> int32_t {
      if (!name.starts_with("SKY")) return 1;
      sky_name = name;
      return 3;
    };
  }
};

TEST_F(Flow, LevelsFollowEachOtherByEpisode) {
  // A secret exit leads to map 9 even from map 8, whose normal exit is the finale. Map 9 returns
  // to a map that depends on the episode: 7 in the first, 5 in the second.
  const struct {
    int episode;
    int map;
    bool secret;
    int next;  // 0: the finale, without an intermission.
  } cases[] = {
      {1, 3, false, 4}, {1, 9, false, 7}, {2, 9, false, 5}, {5, 9, false, 4},
      {2, 8, false, 0}, {3, 4, true, 9},  {1, 8, true, 9},  {6, 9, false, 1},
  };
  for (const auto& c : cases) {
    game.episode = c.episode;
    game.map = c.map;
    // Earlier rows end in the intermission, and the finale row checks that the state is left as it
    // was.
    flow.state = GameState::Level;
    c.secret ? G_LeaveLevelSecret() : G_LeaveLevel();
    EXPECT_EQ(game_action, GameAction::Completed);
    G_LevelCompleted();

    const auto where = testing::Message() << "E" << c.episode << "M" << c.map;
    if (c.next == 0) {
      EXPECT_EQ(game_action, GameAction::Victory) << where;
      EXPECT_EQ(flow.state, GameState::Level) << where;
      continue;
    }
    EXPECT_EQ(game_action, GameAction::Nothing) << where;
    EXPECT_EQ(previous_map, c.map) << where;
    EXPECT_EQ(game.map, c.next) << where;
    EXPECT_EQ(flow.state, GameState::Intermission) << where;
  }
}

TEST_F(Flow, ANewGameSetsSpeedsSkyAndLimits) {
  // Hardest raises the missile speeds, and the row after it shows them put back. The last row asks
  // for episode 12 and map 0, which are brought to 9 and 1 before the sky is chosen.
  const struct {
    Skill skill;
    int episode;
    int map;
    bool respawn_option;
    int stored_episode;
    int stored_map;
    const char* sky;
    Fixed imp_ball;
    Fixed sorcerer_missile;
  } cases[] = {
      {Skill::Hardest, 1, 1, false, 1, 1, "SKY1", 20_units, 28_units},
      {Skill::Hard, 3, 4, true, 3, 4, "SKY3", 10_units, 20_units},
      {Skill::Easiest, 5, 9, false, 5, 9, "SKY3", 10_units, 20_units},
      {Skill::Medium, 12, 0, false, 9, 1, "SKY1", 10_units, 20_units},
  };
  // Whatever was drawn before, a new game draws from the start of the streams.
  std::optional<RandomStreams> streams_after_new_game;
  for (const auto& c : cases) {
    game.respawn_option = c.respawn_option;
    game.paused = true;
    random_streams = {.play_index = 200, .other_index = 100};
    G_StartNewGame(c.skill, c.episode, c.map);
    // The first row's result is the measure for the others, since setting up the level may itself
    // draw numbers.
    if (!streams_after_new_game) streams_after_new_game = random_streams;
    EXPECT_EQ(random_streams.play_index, streams_after_new_game->play_index);
    EXPECT_EQ(random_streams.other_index, streams_after_new_game->other_index);
    const auto where = testing::Message() << c.episode << " " << c.map;
    EXPECT_EQ(game.skill, c.skill) << where;
    EXPECT_EQ(game.episode, c.stored_episode) << where;
    EXPECT_EQ(game.map, c.stored_map) << where;
    EXPECT_EQ(game.monsters_respawn, c.respawn_option) << where;  // The skill never implies it.
    EXPECT_EQ(sky_name, c.sky) << where;
    EXPECT_EQ(sky_texture, 3);
    EXPECT_EQ(thing_info[Thing::ImpBall].speed, c.imp_ball) << where;
    EXPECT_EQ(thing_info[Thing::Sorcerer2Missile].speed, c.sorcerer_missile) << where;
    EXPECT_FALSE(game.paused);
    EXPECT_TRUE(flow.user_game);
    EXPECT_EQ(flow.state, GameState::Level);
  }
}

TEST_F(Flow, ALevelsEndTakesWhatDoesNotLastAndGivesBackTheWeapon) {
  Player& hero = Hero();
  hero.inventory[0] = {Artifact::HealerFlask, 4};
  hero.inventory[1] = {Artifact::Torch, 2};
  hero.slot_count = 2;
  hero.artifact_count = 6;
  hero.power(Power::Torch) = 100;
  hero.keys[0] = 1;
  hero.morph_tics = 300;
  // While the player is morphed, the weapon to give back is kept as a number in the body's
  // special1.
  hero.body->special1.value = Number(Weapon::Furnace);
  hero.body->flags.Set(ActorFlag::PartlyInvisible);
  hero.look_dir = 12;
  hero.bonus_count = 3;
  // A pointer to an object of the level must not outlive the level.
  hero.rain1 = hero.body;
  inventory_cursor.bar_slot = inventory_cursor.cursor = 1;
  hero.message_tics = 50;
  message_locked = true;

  G_PlayerLevelEnd(hero);
  // Each stack falls to one, so 4 + 2 artifacts become 1 + 1, and the total has to follow.
  EXPECT_EQ(hero.inventory[0].count, 1);
  EXPECT_EQ(hero.inventory[1].count, 1);
  EXPECT_EQ(hero.inventory[1].artifact, Artifact::Torch);
  EXPECT_EQ(hero.artifact_count, 2);
  EXPECT_EQ(hero.powers, decltype(hero.powers){});
  EXPECT_EQ(hero.keys, decltype(hero.keys){});
  EXPECT_EQ(hero.ready_weapon, Weapon::Furnace);
  EXPECT_EQ(hero.morph_tics, 0);
  EXPECT_FALSE(hero.body->flags.Has(ActorFlag::PartlyInvisible));
  EXPECT_EQ(hero.look_dir, 0);
  EXPECT_EQ(hero.bonus_count, 0);
  EXPECT_EQ(hero.rain1, nullptr);
  EXPECT_EQ(inventory_cursor.bar_slot, 0);
  EXPECT_EQ(inventory_cursor.cursor, 0);
  EXPECT_EQ(hero.message_tics, 0);
  EXPECT_FALSE(message_locked);  // Its timer is gone, so the priority message is over.
}

TEST_F(Flow, ADeathmatchNeedsFourSpots) {
  Hero();
  deathmatch_starts.assign(3, MapThing{.x = 600, .y = 200, .type = kDeathmatchStart});
  EXPECT_FATAL(G_SpawnAtDeathmatchSpot(players[0]), "^Only 3 deathmatch spots, 4 required");
}

TEST_F(Flow, ASpotThatIsFreeGetsATeleportFogBesideIt) {
  G_StartNewGame(Skill::Medium, 1, 1);
  Player& hero = players[0];
  ASSERT_NE(hero.body, nullptr);
  // The check has to refuse a solid thing in spite of this flag, and to leave the flag as it found
  // it.
  hero.body->flags2.Set(ActorFlag2::MovesOverThings);

  const auto fogs = [] {
    std::vector<std::pair<Fixed, Fixed>> places;
    for (MapObject& thing : Thinkers<MapObject>()) {
      if (thing.type == Thing::TeleportFog) places.emplace_back(thing.x, thing.y);
    }
    return places;
  };
  // Facing 135 degrees, within the hall; the fog appears 20 units that way, 32 above the floor.
  EXPECT_TRUE(G_CheckSpot(hero, {.x = 500, .y = 100, .angle = 170, .type = 1}));
  using Places = std::vector<std::pair<Fixed, Fixed>>;
  // The spot's angle counts in whole eighths of a circle: 170 / 45 gives 3, so the fog stands at
  // 135 degrees, near x 485.9 and y 114.1.
  EXPECT_EQ(fogs(),
            (Places{{500_units + 20 * Cosine(3 * kAngle45), 100_units + 20 * Sine(3 * kAngle45)}}));
  EXPECT_TRUE(hero.body->flags2.Has(ActorFlag2::MovesOverThings));

  // Not over a solid thing, even for a body that may move over things.
  Place(Thing::Barrel, 300, 100).flags.Set(ActorFlag::Solid);
  EXPECT_FALSE(G_CheckSpot(hero, {.x = 300, .y = 100, .type = 1}));
  // A refused spot raises no fog; the one counted is from the first check.
  EXPECT_EQ(fogs().size(), 1u);
}

// The spots taken while a level is set up raise their fog in silence, also on the next level.
TEST_F(Flow, DeathmatchPlayersEnterALevelWithoutTheTeleportSound) {
  const auto teleport_sounds = [] {
    SoundDebugInfo info;
    S_FillSoundDebugInfo(info);
    return std::ranges::count(info.channels, Number(Sound::Teleport),
                              &SoundDebugInfo::Channel::sound);
  };
  // The fixture's rules are empty. Without a real sound call here, a count of zero would prove
  // nothing.
  P_InitRules(
      {.play_sound = [](SoundOrigin origin, Sound sound, int32_t) { S_PlaySound(origin, sound); },
       .start_level_music = S_StartLevelMusic,
       .spawn_at_deathmatch_spot = G_SpawnAtDeathmatchSpot});
  game.netgame = true;
  game.deathmatch = 1;
  game.player_in_game = {true, true, false, false};
  G_StartNewGame(Skill::Medium, 1, 1);
  EXPECT_EQ(players[0].view_z, kViewZBeforeFirstTic);
  // Entering the next level has to be silent although the height no longer holds the marker from
  // set-up.
  players[0].view_z = 41_units;  // As the last tic of the level left it.
  G_EnterLevel();
  EXPECT_EQ(teleport_sounds(), 0);
  EXPECT_NE(players[1].body, nullptr);
}

// Alone in the game, a new life is the level afresh, entered and run in the tic that asks for it.
TEST_F(Flow, ANewLifeStartsTheLevelAgainInTheSameTic) {
  G_StartNewGame(Skill::Medium, 1, 1);
  TicSet set{.in_game = game.player_in_game};
  set.commands[0].forward = 50;
  for (int tic = 0; tic < 10; ++tic) G_GameTicker(set);
  ASSERT_EQ(level.time, 10);

  players[0].player_state = PlayerState::Reborn;
  // This tic starts the level again and then runs it once, so the time is 1 rather than 0 or 11.
  // The tic's command still reaches the player, who was made anew in between.
  G_GameTicker(set);
  EXPECT_EQ(game_action, GameAction::Nothing);
  EXPECT_EQ(level.time, 1);
  EXPECT_EQ(players[0].player_state, PlayerState::Alive);
  ASSERT_NE(players[0].body, nullptr);
  EXPECT_EQ(players[0].cmd.forward, 50);
}

// A pause taken on the intermission ends with it, as the next level starts.
TEST_F(Flow, ALevelIsEnteredUnpaused) {
  G_StartNewGame(Skill::Medium, 1, 1);
  flow.state = GameState::Intermission;
  game.paused = true;
  // Sets just the action; the ticker then enters the level and runs its first tic, and a time of 1
  // shows that the pause did not hold it.
  G_IntermissionDone();
  G_GameTicker({.in_game = game.player_in_game});
  EXPECT_EQ(flow.state, GameState::Level);
  EXPECT_FALSE(game.paused);
  EXPECT_EQ(level.time, 1);
}

TEST_F(Flow, RequestsWaitForTheNextTic) {
  G_RequestNewGame(Skill::Hard, 2, 5);
  EXPECT_EQ(game_action, GameAction::NewGame);
  // Still the fixture's map: the request is stored until G_StartRequestedGame takes it up.
  EXPECT_EQ(game.map, 1);
  G_StartRequestedGame();
  EXPECT_EQ(game_action, GameAction::Nothing);
  EXPECT_EQ(game.episode, 2);
  EXPECT_EQ(game.map, 5);
  G_IntermissionDone();
  EXPECT_EQ(game_action, GameAction::WorldDone);
}

}  // namespace
}  // namespace tw::morvant
