// What the menus, cheats, messages and finale do with levels, songs and texts the data lacks.
#include <algorithm>

#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/video/v_frame.h"
#include "engine/video/video_settings.h"
#include "shell/hud/hu_font.h"
#include "shell/menu/m_engine.h"
#include "shell/menu/m_slots.h"
#include "vell/data/d_text.h"
#include "vell/game/fixture.h"
#include "vell/game/g_input.h"
#include "vell/ui/f_finale.h"
#include "vell/ui/hu_hud.h"
#include "vell/ui/m_menu.h"
#include "vell/ui/m_pages.h"
#include "vell/ui/st_cheats.h"

namespace tw::vell {
namespace {

// Each character goes out as a key-down with no key-up after it, and stands in both value fields
// of the event. Cheats and names typed here therefore have only presses to go by.
void Type(std::string_view keys) {
  for (const char key : keys) G_HandleEvent({EventType::KeyDown, key, key});
}

// An episode holds nine maps, so episode 4 map 9 lands on (4 - 1) * 9 + 9 - 1 = 35. In a sequel
// map 32 is index 31; map 33 runs on into the first Mirthane name, but under Vell2 alone, as the
// Qrx row shows. Map 0 must not reach the entry before the first.
TEST(LevelName, OutsideItsTableIsUnknown) {
  const struct {
    GameMission mission;
    int episode;
    int map;
    const char* name;
  } cases[] = {
      {GameMission::Vell, 1, 1, text::kEpisodeLevelNames[0]},
      {GameMission::Vell, 4, 9, text::kEpisodeLevelNames[35]},
      {GameMission::Vell, 5, 1, text::kUnknownLevel},
      {GameMission::Vell2, 1, 32, text::kSequelLevelNames[31]},
      {GameMission::Vell2, 1, 33, text::kMirthaneLevelNames[0]},
      {GameMission::Vell2, 1, 65, text::kUnknownLevel},
      {GameMission::Qrx, 1, 33, text::kUnknownLevel},
      {GameMission::Mirthane, 1, 0, text::kUnknownLevel},
  };
  for (const auto& c : cases) {
    game.mission = c.mission;
    game.episode = c.episode;
    game.map = c.map;
    EXPECT_STREQ(HU_LevelName(), c.name) << c.episode << " " << c.map;
  }
}

// Lines of a story start 10 units in and 11 apart; the rest go across the whole screen.
TEST_F(VellGame, TheGamesOwnTextsFitTheirScreens) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1"});
    const struct {
      std::span<const char* const> texts;
      size_t longest_line;  // In characters.
      // A story's 310 is the 320 of the screen less the 10 units its lines start in. Its
      // seventeenth line starts at 10 + 16 * 11 = 186, and an eighteenth would start at 197.
      int widest;           // In units.
      int most_lines;
    } kinds[] = {
        {text::kEpisodeLevelNames, 80, 320, 1},   {text::kSequelLevelNames, 80, 320, 1},
        {text::kMirthaneLevelNames, 80, 320, 1},  {text::kQrxLevelNames, 80, 320, 1},
        {text::kRereleaseLevelNames, 80, 320, 1}, {text::kCastNames, 80, 320, 1},
        {text::kEpisodeStories, 80, 310, 17},     {text::kSequelStories, 80, 310, 17},
        {text::kMirthaneStories, 80, 310, 17},    {text::kQrxStories, 80, 310, 17},
        {text::kQuitMessages, 79, 320, 5},        {text::kSequelQuitMessages, 79, 320, 5},
    };
    for (const auto& kind : kinds) {
      for (const std::string_view text : kind.texts) {
        int lines = 0;
        HU_ForEachLine(text, [&](std::string_view line) {
          ++lines;
          EXPECT_LE(line.size(), kind.longest_line) << line;
          EXPECT_LE(hud_font.Width(line), kind.widest) << line;
          // A space may lack a glyph, but any other character must have one in the HUD font.
          for (const char c : line) EXPECT_TRUE(c == ' ' || hud_font.Glyph(c)) << line;
        });
        EXPECT_LE(lines, kind.most_lines) << text;
      }
    }
    // The quit prompt's buffer held 160 bytes.
    for (const auto* messages : {&text::kQuitMessages, &text::kSequelQuitMessages}) {
      for (const char* message : *messages) {
        // The comparison is strict because 160 bytes hold 159 characters and the closing zero. It
        // measures the whole prompt with the message put in, not the message alone.
        EXPECT_LT(M_Format(text::kQuitPrompt, message).size(), 160) << message;
      }
    }
  });
}

TEST_F(VellGame, CheatsRefuseLevelsAndSongsTheDataLacks) {
  test::InAFreshProcess([&] {
    // These names are what "zunav12" and "zubrom21" look for, so the song and the level are both
    // gone by the time the game starts.
    RenameLumps("vell1.wad", {{"D_E1M2", "D_GONE"}, {"E2M1", "X"}});
    episodes_ = 1;
    Start({"-warp", "1", "1"});
    Player& player = ConsolePlayer();
    const struct {
      const char* typed;
      const char* message;  // Or nothing.
      int map;              // After the next tic.
    } cases[] = {
        {"zubrom1x", nullptr, 1},
        {"zubrom21", nullptr, 1},
        {"zubrom00", nullptr, 1},
        {"zunav12", text::kNoSuchSong, 1},
        {"zunav9x", text::kNoSuchSong, 1},
        {"zunav13", text::kMusicChange, 1},
        {"zubrom13", text::kChangingLevel, 3},
    };
    // The rows share one running game, so the warp that succeeds comes last: the rows before it
    // expect map 1. Clearing the message first shows what this cheat alone left, and a null
    // expectation matches only a null message. The message is checked before the tic and the map
    // after it, since a warp is announced at once and carried out later.
    for (const auto& c : cases) {
      player.message = nullptr;
      Type(c.typed);
      EXPECT_STREQ(player.message, c.message) << c.typed;
      Play({{1}});
      EXPECT_EQ(game.map, c.map) << c.typed;
    }
  });
}

TEST_F(VellGame, CheatsGiveWhatTheyNameAndOnlyTheWarpWorksInNightmare) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1"});
    Player& player = ConsolePlayer();
    const struct {
      const char* typed;
      const char* message;  // Or nothing.
      bool (*done)(const Player&);
    } cases[] = {
        {"zumox", text::kGodModeOn, [](const Player& p) { return p.cheats.Has(Cheat::God); }},
        {"zugrat", nullptr, [](const Player& p) { return !p.cheats.Has(Cheat::NoClip); }},
        {"zuwennakor", text::kNoClipOn,
         [](const Player& p) { return p.cheats.Has(Cheat::NoClip); }},
        {"zupo", text::kAmmoAdded,
         [](const Player& p) { return p.armour_points == 200 && !p.keys[Key::RedSkull]; }},
        {"zuvet", text::kAmmoAndKeysAdded, [](const Player& p) { return p.keys[Key::RedSkull]; }},
        {"zuflembys", text::kPowerUpToggled,
         [](const Player& p) { return p.powers[Power::Strength] != 0; }},
        {"zuflembys", text::kPowerUpToggled,
         [](const Player& p) { return p.powers[Power::Strength] == 0; }},
        {"zuvintlake", text::kChainsawAdded,
         [](const Player& p) { return p.powers[Power::Invulnerability] == 1; }},
    };
    // The cheats pile up on one player, so the order of the rows matters. "zupo" has to come
    // before "zuvet" for its check that no red skull is held, and the second "zuflembys" undoes
    // the first.
    for (const auto& c : cases) {
      player.message = nullptr;
      Type(c.typed);
      EXPECT_STREQ(player.message, c.message) << c.typed;
      EXPECT_TRUE(c.done(player)) << c.typed;
    }

    // God mode is still on from the first row, and a cheat that worked would toggle it off.
    // Finding it on therefore shows that the cheat was refused.
    game.skill = Skill::Hardest;
    Type("zumox");
    EXPECT_TRUE(player.cheats.Has(Cheat::God));
    Type("zubrom12");
    EXPECT_STREQ(player.message, text::kChangingLevel);
    Play({{1}});
    EXPECT_EQ(game.map, 2);
  });
}

TEST_F(VellGame, MenusAskNothingTheDataCannotAnswer) {
  test::InAFreshProcess([&] {
    episodes_ = 1;
    RenameLumps("vell1.wad", {{"E2M1", "X"}, {"E3M1", "X"}, {"E4M1", "X"}});
    // Each value lies outside its setting's range and comes back as the nearest end: 99 becomes
    // 11, 7 becomes 1 and -3 becomes 0.
    folder_.Write("default.cfg", "screenblocks 99\ndetaillevel 7\nusegamma -3\n");
    Start({"-gameversion", "1.666", "-warp", "1", "1"});
    EXPECT_EQ(screenblocks, 11);
    EXPECT_EQ(detaillevel, 1);
    EXPECT_EQ(video_settings.usegamma, 0);

    // The old versions had a help page of their own, which the data no longer holds.
    M_OpenHelp();
    M_DrawMenu();
    EXPECT_TRUE(flow.help_screen_shown);
    M_CloseMenu();

    M_Episode(1);
    EXPECT_TRUE(M_PromptShown());
    // The prompt alone would not show that no new game was queued behind it.
    EXPECT_EQ(game_action, GameAction::Nothing);
  });
}

TEST_F(VellGame, ASavedDescriptionIsCutToWhatTheMenuHolds) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1"});
    // The description field is 24 bytes, and here letters fill it with no closing zero. The menu
    // keeps 23 of them, so the version text that follows cannot run into the description.
    folder_.Write("long.vsg", std::string(24, 'A') + "version 109");
    // This file ends inside the description field, which still counts as a readable slot; only the
    // absent file gives false.
    folder_.Write("short.vsg", "AB");
    EXPECT_TRUE(M_ReadSlotDescription(0, folder_ / "long.vsg"));
    EXPECT_EQ(M_SlotDescription(0), std::string(23, 'A'));
    EXPECT_TRUE(M_ReadSlotDescription(1, folder_ / "short.vsg"));
    EXPECT_EQ(M_SlotDescription(1), "AB");
    EXPECT_FALSE(M_ReadSlotDescription(2, folder_ / "absent.vsg"));
  });
}

TEST_F(VellGame, TheMessageThatTurnsMessagesOffIsTheLastOneShown) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1"});
    Player& player = ConsolePlayer();
    show_messages = 1;
    // The toggle switches messages off and leaves its own text on the player, so that text is
    // still waiting when the next tic finds them off.
    M_ToggleMessages();
    EXPECT_STREQ(player.message, text::kMessagesOff);
    Play({{1}});
    EXPECT_EQ(player.message, nullptr);  // Taken, although messages are off.
    player.message = "later";
    Play({{1}});
    EXPECT_STREQ(player.message, "later");  // Left untaken.
  });
}

TEST_F(VellGame, AFinaleWithoutAStoryOfItsOwnKeepsTheLastOneOrNone) {
  test::InAFreshProcess([&] {
    Start({"-gameversion", "zurb", "-nodeh", "-warp", "4", "8"});
    // This is a view of the live frame buffer, not a copy, so `blank` judges whatever was drawn
    // last.
    const std::span<uint8_t> frame(frame_buffer, kFrameWidth * kFrameHeight);
    const auto blank = [&] {
      return std::ranges::all_of(frame, [](uint8_t pixel) { return !pixel; });
    };
    // The ticker runs 200 times before the single draw, so only the picture at the end of those
    // tics is judged.
    const auto show = [] {
      F_StartFinale();
      for (int i = 0; i < 200; ++i) F_FinaleTicker();
      F_FinaleDrawer();
    };
    // The fourth episode has no story of its own under this version.
    std::ranges::fill(frame, uint8_t{1});
    show();
    EXPECT_TRUE(blank());

    // A story too long for the screen stops at its edges.
    DEH_AddStringReplacement(text::kEpisodeStories[0],
                             std::string(90, 'A') + std::string(40, '\n'));
    // The frame is still blank from the check above, so any pixel now set comes from the long
    // story.
    game.episode = 1;
    game.map = 5;
    show();
    EXPECT_FALSE(blank());
    // Back at the level without a story, the finale now has an earlier one to keep. The frame is
    // cleared to zero first so that the text of the last call cannot pass for this one's.
    game.episode = 4;
    game.map = 8;
    std::ranges::fill(frame, uint8_t{0});
    show();
    EXPECT_FALSE(blank());
  });
}

}  // namespace
}  // namespace tw::vell
