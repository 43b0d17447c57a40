/*
 * Draws the console player's status bar, or an overlay when the view fills the frame, together
 * with the screen tint and the icons of running powers. The bar is drawn piecemeal: the shown_
 * values in status_bar hold what is on the screen, and such a field is drawn again only when its
 * value differs. bar_state tells which bar is up, 0 for the main one and 1 for the inventory,
 * while -1 asks for everything anew. SB_Init must have loaded the pictures before the first
 * drawing. SB_StatusBarTicker moves the health marker, which the bar's chain and number follow.
 */
#include "morvant/ui/sb_bar.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/util/m_string.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "morvant/game/s_sound.h"
#include "morvant/ui/mn_menu.h"
#include "render/r_border.h"
#include "render/r_colormaps.h"
#include "render/r_main.h"
#include "shell/g_flow.h"
#include "world/m_random.h"

namespace tw::morvant {
namespace {

constexpr int kVisibleSlots = 7;
constexpr int kSlotSpacing = 31;
constexpr int kIconFrames = 16;
constexpr int kBlinkingBelow = 128;  // Tics of a power left, from which its icon blinks.
constexpr int kMostHealth = 100;

// Patches are loaded once and kept; the big digits, the tome and the wings are held as lump
// numbers and fetched when drawn.
struct Pictures {
  Patch left_face, right_face, bar_back, inventory_bar, chain, bar, life_gem;
  Patch left_face_top, right_face_top, select_box, black_square, armour_clear, chain_back;
  std::array<Patch, 2> left_gem, right_gem;
  std::array<Patch, 10> digits, small_digits;
  Patch minus;
  int big_digits = 0;  // The lump of '0' in the large font.
  int tome_icon = 0;
  int wings_icon = 0;
  std::array<Patch, kNumArtifacts> artifacts;
  std::array<Patch, 6> ammo;  // Of weapons 1-6.
} pictures;

Patch Static(std::string_view name) { return V_CachePatch(name, ZT_STATIC); }
Patch Static(int lump) { return V_CachePatch(lump, ZT_STATIC); }

void Draw(int x, int y, const Patch& patch) { V_DrawPatch(x, y, patch); }

Player& Viewer() { return ConsolePlayer(); }

// The count is read from the slot under the bar's cursor, not searched for, so bar_slot has to
// point at the ready artifact.
int32_t ReadyArtifactCount(const Player& player) {
  if (player.ready_artifact == Artifact::None) return 0;
  return player.inventory[std::clamp(inventory_cursor.bar_slot, 0, kInventorySlots - 1)].count;
}

// Packs the keys into a number from 0 to 7, so one comparison notices any change, and the reset
// value -1 never matches.
int32_t KeyBits(const Player& player) {
  return (player.Holds(Key::Yellow) ? 1 : 0) | (player.Holds(Key::Green) ? 2 : 0) |
         (player.Holds(Key::Blue) ? 4 : 0);
}

// The bar counts the frags against every player, also one who has left the game; the overlay of
// the full frame counts only those still playing.
int32_t FragSum(const Player& player, bool only_in_game) {
  int32_t sum = 0;
  for (int other = 0; other < kMaxPlayers; ++other) {
    if (game.player_in_game[other] || !only_in_game) sum += player.frags[other];
  }
  return sum;
}

// Darkens a column of the chain's ends through the colour maps, in frame pixels.
void ShadeColumn(int x, int level) {
  // Levels 0-7 pick the colour maps 9-23, where a higher map is darker.
  const Colormap map = R_Colormap(9 + 2 * level);
  for (int row = 190 * kFrameScale; row < kFrameHeight; ++row) {
    uint8_t* pixel = frame_buffer + row * kFrameWidth + x * kFrameScale;
    pixel[0] = map[pixel[0]];
    pixel[1] = map[pixel[1]];
  }
}

void DrawChain(const Player& player) {
  const int32_t marker = status_bar.health_marker;
  // The chain is drawn only when the marker has moved, so it wiggles during a change of health and
  // then lies still.
  if (marker == status_bar.shown_chain) return;
  status_bar.shown_chain = marker;
  // Spreads health 0-100 over 0-256 units. At 50, p is 128: the gem lies at 17 + 128 = 145, while
  // the chain is shifted only by 128 % 17 = 9, to 11.
  const int p = std::clamp(marker, 0, kMostHealth) * 256 / kMostHealth;
  // Once the marker has reached the real health the chain rests at 191.
  const int y = player.body && marker == player.body->health ? 191 : 191 + status_bar.chain_wiggle;
  Draw(0, 190, pictures.chain_back);
  Draw(2 + p % 17, y, pictures.chain);
  Draw(17 + p, y, pictures.life_gem);
  // The faces come after the chain, to cover its ends. The shading comes last, since it darkens
  // what is already in the frame; without the fresh background it would grow darker with each
  // drawing.
  Draw(0, 190, pictures.left_face);
  Draw(276, 190, pictures.right_face);
  for (int i = 0; i < 16; ++i) {
    // Both sides darken outwards: on the right level 0 is at 277 and 7 at 292, on the left 7 is at
    // 19 and 0 at 34.
    ShadeColumn(277 + i, i / 2);
    ShadeColumn(19 + i, 7 - i / 2);
  }
}

// Puts in values that the fields do not take, so that each is drawn next time. Frags can be
// negative, hence a number far below; for the artifact the count of -1 is enough, even with none
// ready.
void ResetShownFields() {
  status_bar.shown_artifact = Artifact::None;
  status_bar.shown_artifact_count = -1;
  status_bar.shown_frags = -9999;
  status_bar.shown_life = -1;
  status_bar.shown_keys = -1;
  status_bar.shown_ammo = -1;
  status_bar.shown_weapon = -1;
  status_bar.shown_armour = -1;
}

void DrawReadyArtifact(const Player& player) {
  if (inventory_cursor.flash_tics > 0) {
    Draw(180, 161, pictures.black_square);
    // The flash runs backwards through its pictures as the count falls by one at each drawing,
    // ending on "USEARTIA" itself at 1.
    V_DrawPatch(182, 161,
                V_CachePatch(W_GetNumForName("USEARTIA") + inventory_cursor.flash_tics - 1));
    --inventory_cursor.flash_tics;
    // Matches no artifact, so the square is drawn afresh once the flash is over.
    status_bar.shown_artifact = Artifact{-1};
    return;
  }
  const int32_t count = ReadyArtifactCount(player);
  if (status_bar.shown_artifact == player.ready_artifact &&
      status_bar.shown_artifact_count == count) {
    return;
  }
  Draw(180, 161, pictures.black_square);
  if (player.ready_artifact != Artifact::None) {
    Draw(179, 160, pictures.artifacts[static_cast<size_t>(player.ready_artifact)]);
    SB_DrawSmallNumber(count, 201, 182);
  }
  status_bar.shown_artifact = player.ready_artifact;
  status_bar.shown_artifact_count = count;
}

void DrawMainBar(const Player& player) {
  // After the inventory bar or a forced redraw the background wipes out all fields, so what was
  // shown no longer counts.
  if (status_bar.bar_state != 0) {
    Draw(34, 160, pictures.bar);
    ResetShownFields();
  }
  DrawReadyArtifact(player);

  if (game.deathmatch) {
    if (const int32_t frags = FragSum(player, /*only_in_game=*/false);
        frags != status_bar.shown_frags) {
      Draw(57, 171, pictures.armour_clear);
      SB_DrawNumber(frags, 61, 170);
      status_bar.shown_frags = frags;
    }
  } else if (const int32_t life = std::clamp(status_bar.health_marker, 0, kMostHealth);
             life != status_bar.shown_life) {
    // Wiped first, because the number has no leading zeros: going from 100 to 99 would otherwise
    // leave the old hundreds digit standing. The value is the marker's, so the number runs along
    // with the chain.
    Draw(57, 171, pictures.armour_clear);
    SB_DrawNumber(life, 61, 170);
    status_bar.shown_life = life;
  }

  if (const int32_t keys = KeyBits(player); keys != status_bar.shown_keys) {
    if (keys & 1) V_DrawPatch(153, 164, "ykeyicon");
    if (keys & 2) V_DrawPatch(153, 172, "gkeyicon");
    if (keys & 4) V_DrawPatch(153, 180, "bkeyicon");
    status_bar.shown_keys = keys;
  }

  const int weapon = static_cast<int>(player.ready_weapon);
  // Only weapons 1-6 have an ammunition picture. The others count as 0, which leaves the square
  // black and keeps weapon - 1 within the array.
  const bool has_ammo = weapon >= 1 && weapon <= 6;
  const int32_t ammo = has_ammo ? player.ammo[weapon_info[player.ready_weapon].ammo] : 0;
  if (weapon != status_bar.shown_weapon || ammo != status_bar.shown_ammo) {
    Draw(108, 161, pictures.black_square);
    // An empty weapon leaves the square black.
    if (has_ammo && ammo != 0) {
      SB_DrawNumber(ammo, 109, 162);
      Draw(111, 172, pictures.ammo[weapon - 1]);
    }
    status_bar.shown_weapon = weapon;
    status_bar.shown_ammo = ammo;
  }

  if (player.armour_points != status_bar.shown_armour) {
    Draw(224, 171, pictures.armour_clear);
    SB_DrawNumber(player.armour_points, 228, 170);
    status_bar.shown_armour = player.armour_points;
  }
  status_bar.bar_state = 0;
}

// With the cursor on place 6 and slot 9 selected, the first slot shown is 3 and the last 9.
int FirstVisibleSlot() { return inventory_cursor.bar_slot - inventory_cursor.cursor; }

// The seven slots from the first visible one, their boxes drawn by `box`.
template <typename DrawBox>
void DrawInventorySlots(const Player& player, int y, DrawBox box) {
  const int first = FirstVisibleSlot();
  for (int i = 0; i < kVisibleSlots; ++i) {
    const int x = 50 + kSlotSpacing * i;
    box(x);
    const int slot = first + i;
    // Places past the player's last slot keep their box but show nothing in it.
    if (slot < 0 || slot >= player.slot_count) continue;
    const InventorySlot& held = player.inventory[slot];
    if (held.artifact == Artifact::None) continue;
    Draw(x, y, pictures.artifacts[static_cast<size_t>(held.artifact)]);
    SB_DrawSmallNumber(held.count, 69 + kSlotSpacing * i, y + 22);
  }
  Draw(50 + kSlotSpacing * inventory_cursor.cursor, y + 29, pictures.select_box);
  // The gems change picture every 4 tics. The left one tells of slots before the first shown, the
  // right one of slots after the seventh: with 12 slots and the first at 3, 9 remain, so it is
  // drawn.
  const int blink = level.time & 4 ? 1 : 0;
  if (first != 0) Draw(38, y - 1, pictures.left_gem[blink]);
  if (player.slot_count - first > kVisibleSlots) Draw(269, y - 1, pictures.right_gem[blink]);
}

void DrawInventoryBar(const Player& player) {
  if (status_bar.bar_state != 1) Draw(34, 160, pictures.inventory_bar);
  Draw(34, 160, pictures.inventory_bar);
  // No shown values are needed here: the background just drawn has wiped the previous cursor, gems
  // and counts.
  DrawInventorySlots(player, 160, [](int) {});
  status_bar.bar_state = 1;
}

void DrawFullScreenOverlay(const Player& player) {
  // The overlay shows the health itself, without the marker's delay, and 0 when the player has no
  // body.
  SB_DrawBigNumber(player.body ? player.body->health : 0, 5, 180);
  if (game.deathmatch) SB_DrawNumber(FragSum(player, /*only_in_game=*/true), 45, 185);
  if (!inventory_cursor.bar_open) {
    if (player.ready_artifact == Artifact::None) return;
    // Picture 0 is the box "ARTIBOX", which serves as the backing for the artifact.
    V_DrawTLPatch(286, 170, pictures.artifacts[0]);
    Draw(286, 170, pictures.artifacts[static_cast<size_t>(player.ready_artifact)]);
    SB_DrawSmallNumber(ReadyArtifactCount(player), 307, 192);
    return;
  }
  DrawInventorySlots(player, 168, [](int x) { V_DrawTLPatch(x, 168, pictures.artifacts[0]); });
}

void UpdatePalette(const Player& player) {
  int palette = 0;
  if (player.damage_count) {
    // Damage goes before bonus. A damage count of 20 gives 27 >> 3 = 3 and so palette 4; the range
    // is 2-8. A bonus gives 10-12, for example 6 gives 13 >> 3 = 1 and palette 10.
    palette = std::min((player.damage_count + 7) >> 3, 7) + 1;
  } else if (player.bonus_count) {
    palette = std::min((player.bonus_count + 7) >> 3, 3) + 9;
  }
  // The palette is sent on only when it changes.
  if (palette == status_bar.palette) return;
  status_bar.palette = palette;
  I_ApplyPalette(V_GamePalette(palette));
}

// Near the end the icon is away and back for 16 tics at a time: gone from 127 to 112, shown from
// 111 to 96.
bool IconShown(int32_t tics) { return tics > kBlinkingBelow || !(tics & 16); }

void DrawPowerIcons(const Player& player) {
  const int frame = level.time / 3 % kIconFrames;
  if (const int32_t flight = player.power(Power::Flight); flight) {
    if (IconShown(flight)) {
      // The wings start and stop only at the ends of a turn, so they never jump. On landing they
      // go on to frame 15 and are held there; on taking off they stay held until the turn next
      // reaches an end.
      bool& centred = status_bar.flight_icon_centred;
      const bool ends = frame == 0 || frame == kIconFrames - 1;
      int shown = frame;
      if (player.body && player.body->flags2.Has(ActorFlag2::Flies)) {
        if (centred && !ends) {
          shown = kIconFrames - 1;
        } else {
          centred = false;
        }
      } else if (centred || ends) {
        shown = kIconFrames - 1;
        centred = true;
      }
      V_DrawPatch(20, 17, V_CachePatch(pictures.wings_icon + shown));
    }
    // Requested also while the icon is blinked off, since otherwise the last one drawn would stay
    // on the border.
    border_requests.top = true;
  }
  // A player who is morphed gets no tome icon, though the power may still be running.
  if (const int32_t tome = player.power(Power::WeaponLevel2); tome && !player.morph_tics) {
    if (IconShown(tome)) V_DrawPatch(300, 17, V_CachePatch(pictures.tome_icon + frame));
    border_requests.top = true;
  }
}

// Only the title blinks.
void DrawSoundDebug() {
  if (level.time & 16) MN_DrawTextSmall("*** SOUND DEBUG INFO ***", 1, 20);
  SoundDebugInfo info;
  S_FillSoundDebugInfo(info);
  if (info.channel_count > 0) {
    constexpr int kColumns[] = {1, 75, 112, 156, 200, 230, 260};
    constexpr const char* kHeadings[] = {"NAME", "MO.T", "MO.X", "MO.Y", "ID", "PRI", "DIST"};
    for (int i = 0; i < 7; ++i) MN_DrawTextSmall(kHeadings[i], kColumns[i], 30);
    // The reported count may be larger than the array, which sets the limit.
    const int channels = std::min<int>(info.channel_count, info.channels.size());
    for (int i = 0; i < channels; ++i) {
      const SoundDebugInfo::Channel& channel = info.channels[i];
      const int y = 40 + 10 * i;
      if (channel.sound == 0 || !channel.name) {
        MN_DrawTextSmall("------", kColumns[0], y);
        continue;
      }
      std::string name = channel.name;
      // The small font has no lower-case letters, which would come out as blanks.
      for (char& c : name) c = static_cast<char>(M_ToUpper(static_cast<unsigned char>(c)));
      MN_DrawTextSmall(name, kColumns[0], y);
      // A sound from a sector's middle has no type to show.
      const Position* origin = channel.origin;
      const int type =
          channel.actor ? Number(static_cast<const MapObject*>(channel.actor)->type) : 0;
      const int values[] = {type,
                            origin ? origin->x >> kFracBits : 0,
                            origin ? origin->y >> kFracBits : 0,
                            channel.sound,
                            channel.priority,
                            channel.distance};
      // Column 0 holds the name, so the values start one further on.
      for (int k = 0; k < 6; ++k) MN_DrawTextSmall(M_Format("%d", values[k]), kColumns[k + 1], y);
    }
  }
  // The text lies over the bar and the border. As this runs before the bar is drawn, the bar is
  // renewed in the same call.
  SB_ForceRedraw();
  border_requests.whole = true;
}

}  // namespace

void SB_Init() {
  const bool network = game.netgame;
  pictures.left_face = Static("LTFACE");
  pictures.right_face = Static("RTFACE");
  pictures.bar_back = Static("BARBACK");
  pictures.inventory_bar = Static("INVBAR");
  pictures.chain = Static("CHAIN");
  pictures.bar = Static(game.deathmatch ? "STATBAR" : "LIFEBAR");
  // In a network game each player has a gem of their own, counted from "LIFEGEM0"; alone it is
  // always "LIFEGEM2".
  pictures.life_gem = Static(network ? W_GetNumForName("LIFEGEM0") + game.console_player
                                     : W_GetNumForName("LIFEGEM2"));
  pictures.left_face_top = Static("LTFCTOP");
  pictures.right_face_top = Static("RTFCTOP");
  pictures.select_box = Static("SELECTBOX");
  pictures.left_gem = {Static("INVGEML1"), Static("INVGEML2")};
  pictures.right_gem = {Static("INVGEMR1"), Static("INVGEMR2")};
  pictures.black_square = Static("BLACKSQ");
  pictures.armour_clear = Static("ARMCLEAR");
  pictures.chain_back = Static("CHAINBACK");
  // Both sets of digits are taken as ten consecutive lumps, starting at the zero.
  const int digits = W_GetNumForName("IN0");
  const int small_digits = W_GetNumForName("SMALLIN0");
  for (int i = 0; i < 10; ++i) {
    pictures.digits[i] = Static(digits + i);
    pictures.small_digits[i] = Static(small_digits + i);
  }
  pictures.minus = Static("NEGNUM");
  pictures.big_digits = W_GetNumForName("FONTB16");
  W_GetNumForName("PLAYPAL");
  pictures.tome_icon = W_GetNumForName("SPINBK0");
  pictures.wings_icon = W_GetNumForName("SPFLY0");
  // In the order of the Artifact values, which index the array when drawing; a new artifact needs
  // its name at the matching place.
  constexpr const char* kArtifacts[] = {"ARTIBOX",  "ARTIINVU", "ARTIINVS", "ARTIPTN2",
                                        "ARTISPHL", "ARTIPWBK", "ARTITRCH", "ARTIFBMB",
                                        "ARTIEGGC", "ARTISOAR", "ARTIATLP"};
  for (size_t i = 0; i < pictures.artifacts.size(); ++i)
    pictures.artifacts[i] = Static(kArtifacts[i]);
  constexpr const char* kAmmo[] = {"INAMGLD", "INAMBOW", "INAMBST",
                                   "INAMRAM", "INAMPNX", "INAMLOB"};
  for (size_t i = 0; i < pictures.ammo.size(); ++i) pictures.ammo[i] = Static(kAmmo[i]);
  status_bar.bar_state = -1;
}

void SB_StatusBarTicker() {
  // Takes a random number on every odd tic, even when the chain lies still, so how many are used
  // does not depend on the health.
  if (level.time & 1) status_bar.chain_wiggle = P_GameRandom() & 1;
  const Player& player = Viewer();
  const int32_t health = player.body ? std::max(player.body->health, 0) : 0;
  int32_t& marker = status_bar.health_marker;
  if (health == marker) return;
  // A quarter of the gap, but at least 1 and at most 8: from 100 to 40 the marker first moves by
  // 8, and over the last few points by 1. It cannot overshoot.
  const int32_t step = std::clamp(std::abs(health - marker) >> 2, 1, 8);
  marker += health < marker ? -step : step;
}

void SB_DrawStatusBar() {
  const Player& player = Viewer();
  if (status_bar.sound_debug) DrawSoundDebug();
  if (view_window.height == kFrameHeight && !flow.automap_active) {
    DrawFullScreenOverlay(player);
    // Makes the bar appear complete when the view shrinks or the automap opens.
    status_bar.bar_state = -1;
  } else {
    if (status_bar.bar_state == -1) {
      Draw(0, 158, pictures.bar_back);
      if (player.cheats.Has(Cheat::God)) {
        V_DrawPatch(16, 167, "GOD1");
        V_DrawPatch(287, 167, "GOD2");
      }
      // The background has covered the chain, and -1 differs from any marker of 0 or more, so it
      // is drawn again.
      status_bar.shown_chain = -1;
    }
    // These reach ten units above the bar's background, into the area of the view, so they are
    // drawn every time.
    Draw(0, 148, pictures.left_face_top);
    Draw(290, 148, pictures.right_face_top);
    DrawChain(player);
    if (inventory_cursor.bar_open) {
      DrawInventoryBar(player);
    } else {
      DrawMainBar(player);
    }
  }
  UpdatePalette(player);
  DrawPowerIcons(player);
}

void SB_ForceRedraw() { status_bar.bar_state = -1; }

// Right-aligned in three cells of 9 units: 42 has its 4 at x + 9 and its 2 at x + 18, and -5 has
// the minus at x + 9. Values above 999 show as 999, and those below -9 as the picture "LAME".
void SB_DrawNumber(int32_t value, int x, int y) {
  if (value < -9) {
    V_DrawPatch(x + 1, y + 1, "LAME");
    return;
  }
  if (value < 0) {
    Draw(x + 18, y, pictures.digits[-value]);
    Draw(x + 9, y, pictures.minus);
    return;
  }
  value = std::min(value, 999);
  if (value > 99) Draw(x, y, pictures.digits[value / 100]);
  if (value > 9) Draw(x + 9, y, pictures.digits[value / 10 % 10]);
  Draw(x + 18, y, pictures.digits[value % 10]);
}

// A single item shows no count. Otherwise 12 has its 1 at x and its 2 at x + 4, and more than 99
// shows as 99.
void SB_DrawSmallNumber(int32_t value, int x, int y) {
  if (value == 1) return;
  value = std::clamp(value, 0, 99);
  if (value > 9) Draw(x, y, pictures.small_digits[value / 10]);
  Draw(x + 4, y, pictures.small_digits[value % 10]);
}

void SB_DrawBigNumber(int32_t value, int x, int y) {
  value = std::clamp(value, 0, 999);
  // Each digit is centred in a cell of 12 units by its own width, as the large font's pictures
  // need not be equally wide.
  const auto digit = [y](int d, int centre) {
    const Patch patch = V_CachePatch(pictures.big_digits + d);
    V_DrawShadowedPatch(centre - patch.width() / 2, y, patch);
  };
  if (value > 99) digit(value / 100, x + 6);
  if (value > 9) digit(value / 10 % 10, x + 18);
  digit(value % 10, x + 30);
}

}  // namespace tw::morvant
