/*
 * Checks the status bar by drawing it into the global frame buffer and comparing whole frames:
 * equal frames mean a change in the player does not show, different ones that it does. Keys go in
 * through ST_HandleEvent and time passes through ST_Tick, while status_bar holds the state of the
 * pop-ups between them. Nearly every test begins with test::StartBar, which hands back the player
 * whose fields are then changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/video/v_frame.h"
#include "quarle/data/weapons.h"
#include "quarle/ui/st_bar.h"
#include "quarle/ui/st_pictures.h"
#include "render/r_main.h"
#include "st_world.h"
#include "world/p_level.h"

namespace tw::quarle {
namespace {

using test::calls;

// Returns a copy, so that a frame can be compared after later ones have been drawn.
std::vector<uint8_t> Frame() { return {frame_buffer, frame_buffer + kFrameSize}; }

void ClearFrame() { std::fill(frame_buffer, frame_buffer + kFrameSize, 0); }

// The frame is cleared first, because pixels left from the last drawing would make equal bars
// differ.
std::vector<uint8_t> DrawnBar() {
  ClearFrame();
  ST_DrawBar(false, true);
  return Frame();
}

// The pop-ups go on after the bar, so the frame holds both, and a difference may come from either.
std::vector<uint8_t> DrawnPopups(bool full_screen = false) {
  ClearFrame();
  ST_DrawBar(full_screen, true);
  ST_DrawPopups();
  return Frame();
}

void Press(KeyCode key) { ST_HandleEvent({EventType::KeyDown, key, key}); }
void Release(KeyCode key) { ST_HandleEvent({EventType::KeyUp, key}); }

// Gives each slot its own sprite, kind and amount, slot i holding i + 1 pieces, so that a strip
// shifted by one slot looks different. The cursor is left as it was.
void Fill(Inventory& inventory, int count) {
  inventory.count = count;
  for (int i = 0; i < count; ++i) {
    inventory.slots[i] = {Sprite{Number(Sprite::PTCH) + i}, Thing{Number(Thing::MedPatch) + i},
                          i + 1};
  }
}

TEST(QuarleStatusBar, TheStripFollowsTheCursor) {
  Player& player = test::StartBar();
  Fill(player.inventory, 9);
  player.inventory.cursor = 7;
  const std::vector<uint8_t> scrolled = DrawnBar();
  // The same as kinds 2-7 alone with the cursor on the last.
  std::rotate(player.inventory.slots.begin(), player.inventory.slots.begin() + 2,
              player.inventory.slots.begin() + 9);
  // After the rotation, slots 0 to 5 hold kinds 2 to 7, and cursor 5 stands on kind 7 as cursor 7
  // did before.
  player.inventory.count = 6;
  player.inventory.cursor = 5;
  EXPECT_TRUE(DrawnBar() == scrolled);
  // Shows that the comparison does notice the cursor.
  player.inventory.cursor = 4;
  EXPECT_FALSE(DrawnBar() == scrolled);
}

uint8_t At(int x, int y) { return frame_buffer[y * kFrameWidth + x]; }

// Colours and lengths worked from the rule: four frame pixels a point from column 98, the second
// colour over the first from the right beyond 100.
TEST(QuarleStatusBar, HealthBarsTakeTheirColoursFromTheHealth) {
  // Health 15 ends at 98 + 4 * 15 = 158. Health 150 is 50 over, so the second colour takes the
  // last 200 columns, from 298 to 498. Health 250 is 150 over but covers no more than the whole
  // bar, so the first colour ends where it begins, at 98.
  const struct {
    int32_t health;
    bool god;
    int first_end;  // The first colour ends before this column...
    uint8_t first;
    int second_end;  // ...and the second before this one.
  } cases[] = {
      {5, false, 118, 64, 118},  {10, false, 138, 64, 138},  {15, false, 158, 80, 158},
      {50, false, 298, 96, 298}, {100, false, 498, 96, 498}, {150, false, 298, 96, 498},
      {250, false, 98, 96, 498}, {50, true, 298, 226, 298},  {150, true, 298, 226, 498},
  };
  Player& player = test::StartBar();
  player.health = 0;
  // The bar at zero health is the background expected wherever no colour belongs.
  const std::vector<uint8_t> none = DrawnBar();
  for (const auto& c : cases) {
    player.health = c.health;
    player.cheats.Set(Cheat::God, c.god);
    DrawnBar();
    // The two bars take four frame rows each, and the lower two rows of each are the darker shade,
    // three colours further on: 96 becomes 99, and 112 becomes 115.
    for (const int row : {344, 345, 346, 347, 350, 351, 352, 353}) {
      const bool shade = row == 346 || row == 347 || row >= 352;
      for (int x = 0; x < kFrameWidth; ++x) {
        uint8_t expected = none[row * kFrameWidth + x];
        if (x >= 98 && x < c.first_end) {
          expected = c.first + (shade ? 3 : 0);
        } else if (x >= c.first_end && x < c.second_end) {
          expected = shade ? 115 : 112;
        }
        ASSERT_EQ(At(x, row), expected) << c.health << " at " << x << ", " << row;
      }
    }
  }
  // Health below zero draws as zero, not as a bar running left of its start.
  player.health = -5;
  EXPECT_TRUE(DrawnBar() == none);
}

TEST(QuarleStatusBar, PaletteFollowsPainPickUpsAndPoison) {
  // Damage stops at palette 8, with 64 as with 200, and wins over a bonus. Poison shows above 560,
  // and below that only while the bit worth 8 is set: 8 has it, 7 and 560 do not.
  const struct {
    int32_t damage, bonus, strength, poison;
    int palette;
  } cases[] = {
      {0, 0, 0, 0, 0},   {1, 0, 0, 0, 2}, {64, 0, 0, 0, 8},   {200, 5, 0, 0, 8},  {0, 1, 0, 0, 10},
      {0, 40, 0, 0, 12}, {0, 0, 1, 0, 3}, {0, 0, 1000, 0, 0}, {0, 0, 0, 561, 13}, {0, 0, 0, 8, 13},
      {0, 0, 0, 560, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 568, 13},
  };
  Player player;
  for (const auto& c : cases) {
    // All four counts are set each time, because one player serves for every case.
    player.damage_count = c.damage;
    player.bonus_count = c.bonus;
    player.powers[Power::Strength] = c.strength;
    player.poison = c.poison;
    EXPECT_EQ(ST_PaletteFor(player), c.palette)
        << c.damage << " " << c.bonus << " " << c.strength << " " << c.poison;
  }
}

// A weapon without ammunition, and ammunition, icons and pieces that the tables do not have, show
// nothing.
TEST(QuarleStatusBar, WhatDoesNotExistIsNotDrawn) {
  Player& player = test::StartBar();
  player.ammo[Ammo::Bullets] = 5;
  player.ready_weapon = Weapon::Dagger;
  // The bar and the full-screen display are recorded separately, as both could show an ammunition
  // count.
  const std::vector<uint8_t> dagger = DrawnPopups();
  const std::vector<uint8_t> dagger_full = DrawnPopups(true);
  player.ammo[Ammo::Bullets] = 7;
  EXPECT_TRUE(DrawnPopups() == dagger);
  EXPECT_TRUE(DrawnPopups(true) == dagger_full);
  player.ready_weapon = Weapon::AssaultGun;
  // A tick lets the bar take up the new weapon before it is drawn.
  ST_Tick();
  const std::vector<uint8_t> rifle = DrawnPopups();
  EXPECT_FALSE(rifle == dagger);
  EXPECT_FALSE(DrawnPopups(true) == dagger_full);

  // A kind outside the ammunition table has to look like the dagger, which uses none.
  weapon_info[Weapon::AssaultGun].ammo = Ammo{7};
  ST_Tick();
  EXPECT_TRUE(DrawnPopups() == dagger);
  // The weapon table is global, so the entry is put back for later tests.
  weapon_info[Weapon::AssaultGun].ammo = Ammo::Bullets;

  player.ready_weapon = Weapon::Dagger;
  const std::vector<uint8_t> no_relic = DrawnBar();
  player.weapons_owned[Weapon::Relic] = true;
  // One value below the pieces that have a picture and one above; 4 does draw.
  for (const int32_t piece : {-1, 5}) {
    player.relic_piece = piece;
    EXPECT_TRUE(DrawnBar() == no_relic) << piece;
  }
  player.relic_piece = 4;
  EXPECT_FALSE(DrawnBar() == no_relic);
  player.weapons_owned[Weapon::Relic] = false;

  // With no points in either frame, the difference can come only from the armour's type.
  player.armour_points = 0;
  player.armour_type = 7;
  const std::vector<uint8_t> strange_armour = DrawnBar();
  player.armour_type = kMetalArmour;
  EXPECT_FALSE(DrawnBar() == strange_armour);

  Fill(player.inventory, 2);
  // One past the last sprite. No frame is compared, so the drawing merely has to get through it.
  player.inventory.slots[1].sprite = Sprite{kNumSprites};
  DrawnBar();
}

TEST(QuarleStatusBar, ALevelWhoseConsolePlayerNeverSpawnedShowsHisNumbers) {
  test::StartBar();
  // Wiping the widgets and calling ST_Init without ST_StartLevel gives the state of a bar whose
  // level start never reached it.
  status_widgets = {};
  ST_Init();
  const std::vector<uint8_t> unspawned = DrawnPopups();
  ST_StartLevel();
  EXPECT_TRUE(DrawnPopups() == unspawned);
}

TEST(QuarleStatusBar, ANetworkGameBeginningLaterStillHasItsBacking) {
  test::StartBar();
  const std::vector<uint8_t> alone = DrawnBar();
  // The change comes after the bar was started alone, so the backing cannot depend on how the
  // level began.
  game.netgame = true;
  game.console_player = 0;
  EXPECT_FALSE(DrawnBar() == alone);
}

TEST(QuarleStatusBar, CursorKeysStayAmongTheSlots) {
  // Moves stop at both ends instead of going round. With no items, End stays at 0 and does not
  // become count - 1, which would be -1.
  const struct {
    int count, cursor;
    KeyCode key;
    int after;
  } cases[] = {
      {3, 0, kKeyInsert, 0}, {3, 2, kKeyInsert, 1}, {3, 2, kKeyDelete, 2}, {3, 0, kKeyDelete, 1},
      {3, 1, kKeyHome, 0},   {3, 0, kKeyEnd, 2},    {0, 0, kKeyEnd, 0},    {0, 0, kKeyDelete, 0},
  };
  for (const auto& c : cases) {
    Player& player = test::StartBar();
    // Bound again for each case, after the bar has been started.
    M_BindExtendedInventoryKeys();
    Fill(player.inventory, c.count);
    player.inventory.cursor = c.cursor;
    // The key is taken even when the cursor has nowhere to go.
    EXPECT_TRUE(ST_HandleEvent({EventType::KeyDown, c.key}));
    EXPECT_EQ(player.inventory.cursor, c.after) << c.count << " " << c.cursor << " " << c.key;
  }
}

TEST(QuarleStatusBar, TheQueryKeyTellsTheAmountAndName) {
  Player& player = test::StartBar();
  Fill(player.inventory, 2);
  player.inventory.slots[1].amount = 3;
  player.inventory.cursor = 1;
  // The message is set although the event is reported as not taken.
  EXPECT_FALSE(ST_HandleEvent({EventType::KeyDown, 'q', 'q'}));
  EXPECT_EQ(player.message, "3 " + std::string(thing_info[Thing::MedicalKit].name));
  player.message.clear();
  // A kind without a name leaves the message empty, and the amount is not shown alone either.
  thing_info[Thing::MedicalKit].name = nullptr;
  ST_HandleEvent({EventType::KeyDown, 'q', 'q'});
  EXPECT_EQ(player.message, "");
}

TEST(QuarleStatusBar, KeysPagesComeOneAPressAndThenClose) {
  Player& player = test::StartBar();
  player.keys[3] = true;
  for (const int page : {0, 1, 2}) {
    Press('k');
    EXPECT_TRUE(status_bar.popup_active);
    EXPECT_EQ(status_bar.keys_page, page);
    // Each press starts the timer afresh.
    EXPECT_EQ(status_bar.popup_tics, 50);
    // The later pages are not drawn here, because drawing an empty one would close the pop-up
    // under test.
    if (page == 0) {
      EXPECT_TRUE(ST_DrawPopups());  // Shown with a key held.
    }
    Release('k');
  }
  // The fourth press closes the pop-up, and page -1 makes the next press start from the first
  // page.
  EXPECT_TRUE(ST_HandleEvent({EventType::KeyDown, 'k', 'k'}));
  EXPECT_FALSE(status_bar.popup_active);
  EXPECT_EQ(status_bar.keys_page, -1);

  // An empty second page closes as it is drawn; the first shows even when empty.
  player.keys = {};
  Release('k');
  Press('k');
  DrawnPopups();
  EXPECT_TRUE(status_bar.popup_active);
  Release('k');
  Press('k');
  DrawnPopups();
  EXPECT_FALSE(status_bar.popup_active);
  EXPECT_EQ(status_bar.keys_page, -1);
}

TEST(QuarleStatusBar, TheKeysPopUpOutlastsItsKeyByTheTimer) {
  for (const bool netgame : {false, true}) {
    test::StartBar();
    game.netgame = netgame;
    Press('k');
    Release('k');
    const int tics = netgame ? 20 : 50;
    // Runs one tick fewer than the timer, 49 or 19, so that the very next one has to close it.
    for (int tic = 1; tic < tics; ++tic) ST_Tick();
    EXPECT_TRUE(status_bar.popup_active);
    ST_Tick();
    EXPECT_FALSE(status_bar.popup_active);
    EXPECT_EQ(status_bar.keys_page, -1);
  }
}

TEST(QuarleStatusBar, WeaponsAndMissionPopUpsLastWhileHeld) {
  test::StartBar();
  view_window.height = kFrameHeight;
  Press('z');
  EXPECT_TRUE(status_bar.weapons_popup);
  EXPECT_TRUE(ST_DrawPopups());
  Press('z');  // Repeats keep it.
  EXPECT_TRUE(ST_HandleEvent({EventType::KeyUp, 'z'}));
  EXPECT_FALSE(status_bar.popup_active);
  EXPECT_FALSE(ST_DrawPopups());
  // Two changes in all, so the repeated press caused none.
  EXPECT_EQ(calls.view_changes, (std::vector{0, 1}));

  Press('w');
  EXPECT_TRUE(status_bar.mission_popup);
  // No timer runs, since this pop-up ends when its key is released.
  EXPECT_EQ(status_bar.popup_tics, 0);
  EXPECT_TRUE(ST_DrawPopups());
  Release('w');
  EXPECT_FALSE(status_bar.popup_active);

  game.netgame = true;
  // In a network game the mission key opens nothing.
  Press('w');
  EXPECT_FALSE(status_bar.popup_active);
  EXPECT_FALSE(status_bar.mission_popup);
}

TEST(QuarleStatusBar, TheDeadAndTheAutomapOpenNothing) {
  Player& player = test::StartBar();
  // It is the body's health that is set to zero; the player's own is left alone.
  player.body->health = 0;
  EXPECT_FALSE(ST_HandleEvent({EventType::KeyDown, kKeyHome}));
  Press('z');
  EXPECT_FALSE(status_bar.popup_active);
  EXPECT_FALSE(ST_HandleEvent({EventType::KeyUp, 0x616D6500}));
  // The release is taken although no pop-up was open to close.
  EXPECT_TRUE(ST_HandleEvent({EventType::KeyUp, 'z'}));
  EXPECT_FALSE(ST_HandleEvent({EventType::KeyUp, 'x'}));
}

TEST(QuarleStatusBar, EveryPopUpDrawsFromTheSampleSet) {
  Player& player = test::StartBar();
  player.weapons_owned.fill(true);
  player.powers[Power::Communicator] = 1;
  player.keys.fill(true);
  player.frags[1] = 3;
  Press('z');
  const std::vector<uint8_t> weapons = DrawnPopups();
  Release('z');
  Press('k');
  const std::vector<uint8_t> keys = DrawnPopups();
  EXPECT_FALSE(keys == weapons);
  game.deathmatch = 1;
  // The same pop-up is still open, so the difference comes from deathmatch alone.
  EXPECT_FALSE(DrawnPopups() == keys);
  Release('k');
  game.deathmatch = 0;
  Press('w');
  EXPECT_FALSE(DrawnPopups() == keys);
}

// Each widget shows at most its digits, the last ones, and a value of 0 or less as 0.
TEST(QuarleStatusBar, NumbersKeepTheirLastDigits) {
  // Bullets keep three digits, so 1234 shows as 234; bolts and grenades keep two, so 1099 shows as
  // 99.
  const struct {
    Ammo ammo;
    int32_t value, same_as;
  } cases[] = {
      {Ammo::Bullets, 1234, 234},
      {Ammo::PoisonBolts, 123, 23},
      {Ammo::Grenades, 1099, 99},
      {Ammo::Cells, -5, 0},
  };
  for (const auto& c : cases) {
    Player& player = test::StartBar();
    Press('z');
    player.ammo[c.ammo] = c.value;
    const std::vector<uint8_t> shown = DrawnPopups();
    player.ammo[c.ammo] = c.same_as;
    EXPECT_TRUE(DrawnPopups() == shown) << c.value;
    // One more has to look different, or the equality above could come from a number that is not
    // drawn at all.
    player.ammo[c.ammo] = c.same_as + 1;
    EXPECT_FALSE(DrawnPopups() == shown) << c.value;
  }
}

TEST(QuarleStatusBar, TheMissionIsWrappedBesideItsPicture) {
  test::StartBar();
  // Static, so that the hook below can reach it without a capture.
  static std::vector<std::pair<int, bool>> wraps;
  status_bar_host.wrap_text = [](int x, std::string&, bool big) { wraps.emplace_back(x, big); };
  Press('w');
  const std::vector<uint8_t> first = DrawnPopups();
  // Checked before the next drawing, which would wrap the text again and add an entry.
  EXPECT_EQ(wraps, (std::vector<std::pair<int, bool>>{{24, true}}));
  // At 35 tics a second, 61 seconds are 2135 tics.
  level.time = 35 * 61;  // 00:01:01
  EXPECT_FALSE(DrawnPopups() == first);
}

}  // namespace
}  // namespace tw::quarle
