/*
 * Paints the console player's state beside or over the view, moves the displayed health towards
 * the real one and picks the screen palette. SB_Init looks up picture numbers and resets the
 * shared status_bar record. SB_RunTic then moves health_marker step by step, and SB_DrawStatusBar
 * chooses between the main bar and the overlay of the full-frame view. The main bar compares
 * values with their shown_ copies in status_bar and skips a field that is unchanged.
 * status_bar.redraw tells it when the background has been replaced, so that those copies no longer
 * hold.
 */
#include "sarnu/ui/sb_bar.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <string>

#include "engine/util/m_string.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "render/r_main.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/data/flags.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_player.h"
#include "sarnu/ui/mn_text.h"
#include "sarnu/ui/sb_cheats.h"
#include "sarnu/ui/ui_host.h"
#include "shell/g_flow.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

constexpr int kBarTop = 134;
constexpr int kPowerFrames = 16;
constexpr int kVisibleBoxes = 7;
// Counted in rows of the frame, not in 320x200 units. A view of this height leaves no room for the
// main bar.
constexpr int kFullFrameRows = 400;

// Lump numbers of the pictures found by their place after another.
struct Pictures {
  // The digit fields hold the lump of digit 0, and digit d is found d places on, so the ten
  // pictures must follow one another in the directory.
  int large_digits = -1;  // "IN0"
  int small_digits = -1;  // "SMALLIN0"
  int red_digits = -1;    // "inred0"
  int big_digits = -1;    // "FONTB16"
  // First frame of each turning icon; DrawPowerIcons adds a frame number from 0 to kPowerFrames -
  // 1.
  int flight = -1, servant = -1, speed = -1, shield = -1;
  // Of the console player's class.
  int weapon_slot = -1, weapon_full = -1, chain = -1, life_gem = -1;
  // Entry i belongs to bit i of player.pieces and is drawn at piece_x[i].
  std::array<int, 3> pieces{-1, -1, -1};
  std::array<int, 3> piece_x{};
};
Pictures pictures;

void Draw(int x, int y, int lump) { V_DrawPatch(x, y, V_CachePatch(lump)); }
void Draw(int x, int y, std::string_view name) { V_DrawPatch(x, y, V_CachePatch(name)); }

// The lump `offset` places after the named one, which must lie in the directory.
int LumpAfter(std::string_view name, int offset) {
  // Works by position alone: with "IN0" at lump 500, offset 9 gives 509, whatever that lump is
  // called. The pictures of a run must be stored in order with nothing between them.
  const int lump = W_GetNumForName(name) + offset;
  if (lump >= W_NumLumps()) I_Error("SB_Init: no picture %d after %.8s", offset, name.data());
  return lump;
}

bool InLevel() { return flow.state == GameState::Level; }
Player& Console() { return ConsolePlayer(); }

// A player without a body counts as having 0 health, so callers need no null test.
int32_t BodyHealth(const Player& player) { return player.body ? player.body->health : 0; }

int32_t FragSum(const Player& player) {
  return std::accumulate(player.frags.begin(), player.frags.end(), 0);
}

// The class's built-in armour plus the worn pieces, in 16.16 fixed point. The sum is both the
// source of the number shown and the value compared with shown_armour.
int32_t ArmourTotal(const Player& player) {
  Fixed total = static_cast<Fixed>(static_cast<uint32_t>(player.info().automatic_armor) << 16);
  for (const Armor slot : kArmorSlots) total += player.armor_points[slot];
  return total;
}

// Of the slots to the right of the first box shown.
int32_t FirstShownSlot() { return inventory_cursor.slot - inventory_cursor.bar_position; }

// Has no hundreds column; it is called for values from 0 to 24.
void DrawRedHealth(int32_t value) {
  if (value > 9) Draw(48, 176, pictures.red_digits + value / 10);
  Draw(56, 176, pictures.red_digits + value % 10);
}

// The gem's place tells the health, while the chain's shift wraps around every nine units. A
// marker of 50 gives 50 * 196 / 100 = 98 and 98 % 9 = 8, so the chain goes to 36 and the gem to 7
// + 110 = 117.
void DrawChain() {
  const int32_t m = status_bar.health_marker;
  int chain_x, gem_x;
  if (m < 0) {
    chain_x = 28;
    gem_x = 7;
  } else if (m > 100) {
    // The same places a marker of 100 gives, so health above 100 leaves the gem at the end of its
    // run.
    chain_x = 35;
    gem_x = 227;
  } else {
    chain_x = 28 + m * 196 / 100 % 9;
    gem_x = 7 + m * 11 / 5;
  }
  Draw(chain_x, 193, pictures.chain);
  Draw(gem_x, 193, pictures.life_gem);
  // The edges come last so that they lie over the chain and the gem.
  Draw(0, 193, "LFEDGE");
  Draw(277, 193, "RTEDGE");
}

void DrawArrowGems(const Player& player, int left_x, int right_x, int y) {
  // The gems change picture every 4 tics.
  const bool blink = level.time & 4;
  if (FirstShownSlot() > 0) Draw(left_x, y, blink ? "invgeml2" : "invgeml1");
  // With 12 slots in use and slot 3 in the first box, 9 remain from there on, which is more than
  // seven, so the right gem is drawn.
  if (player.inventory_slots - FirstShownSlot() > kVisibleBoxes) {
    Draw(right_x, y, blink ? "invgemr2" : "invgemr1");
  }
}

// The seven boxes of the inventory bar, from the slot shown first.
void DrawInventoryBoxes(const Player& player, int box_y, int artifact_x, int artifact_y,
                        int count_x, int count_y, bool boxes) {
  for (int k = 0; k < kVisibleBoxes; ++k) {
    // The overlay asks for boxes because it has no INVBAR picture behind the artifacts.
    if (boxes) V_DrawTLPatch(50 + 31 * k, box_y, V_CachePatch("ARTIBOX"));
    const int32_t slot = FirstShownSlot() + k;
    // Boxes beyond the slots in use stay empty, and the index is kept within them.
    if (slot < 0 || slot >= player.inventory_slots) continue;
    const InventorySlot& item = player.inventory[slot];
    Draw(artifact_x + 31 * k, artifact_y, kArtifactPictures[item.type]);
    if (item.count > 1) SB_DrawSmallNumber(item.count, count_x + 31 * k, count_y);
  }
}

void DrawInventoryBar(const Player& player) {
  Draw(38, 162, "INVBAR");
  DrawInventoryBoxes(player, 163, 50, 163, 68, 185, false);
  // Follows the artifacts so that the selection frame lies over the chosen one.
  Draw(50 + 31 * inventory_cursor.bar_position, 163, "SELECTBOX");
  DrawArrowGems(player, 42, 269, 163);
}

// Puts each field out of step with the player so that the next comparison redraws it. A frag total
// can be below zero, so -1 could be a real score and -9999 is used instead. The ready artifact may
// really be None; there the count of -1 forces the redraw.
void ForgetShownValues() {
  status_bar.shown_health = -1;
  status_bar.shown_artifact = Artifact::None;
  status_bar.shown_artifact_count = -1;
  status_bar.shown_mana1 = -1;
  status_bar.shown_mana2 = -1;
  status_bar.shown_weapon = -1;
  status_bar.shown_pieces = -1;
  status_bar.shown_armour = -1;
  status_bar.shown_keys = -1;
  status_bar.shown_frags = -9999;
}

void DrawKeysAndArmour(const Player& player) {
  if (static_cast<int32_t>(player.keys) != status_bar.shown_keys) {
    int x = 46;
    // Room for five keys, at x 46, 66, 86, 106 and 126; the loop ends there even if more bits are
    // set.
    for (int bit = 0; bit < 11 && x <= 126; ++bit) {
      if (!(player.keys & (1u << bit))) continue;
      Draw(x, 164, LumpAfter("keyslot1", bit));
      x += 20;
    }
    status_bar.shown_keys = static_cast<int32_t>(player.keys);
  }
  const int32_t armour = ArmourTotal(player);
  if (armour == status_bar.shown_armour) return;
  for (int i = 0; i < kNumArmorSlots; ++i) {
    const Fixed points = player.armor_points[kArmorSlots[i]];
    if (points <= 0) continue;
    const Fixed increment = player.info().armor_value[kArmorSlots[i]] << 16;
    const Patch picture = V_CachePatch(LumpAfter("armslot1", i));
    const int x = 150 + 31 * i;
    // The picture grows more solid with the points left. If the class's value for the slot is 20,
    // up to 5 points use the alternate translucent drawing, up to 10 the plain translucent one,
    // and more than 10 the solid picture.
    if (points <= increment >> 2) {
      V_DrawAltTLPatch(x, 164, picture);
    } else if (points > increment >> 1) {
      V_DrawPatch(x, 164, picture);
    } else {
      V_DrawTLPatch(x, 164, picture);
    }
  }
  status_bar.shown_armour = armour;
}

void DrawReadyArtifact(const Player& player) {
  // The flash counts down once per drawn frame, not per tic, and goes through the useartia
  // pictures from the last one needed back to the first.
  if (artifact_flash > 0) {
    Draw(144, 160, "ARTICLS");
    Draw(148, 164, LumpAfter("useartia", artifact_flash - 1));
    --artifact_flash;
    // Matches no ready artifact, so the first call after the flash puts the normal picture back.
    status_bar.shown_artifact = Artifact{-1};
    return;
  }
  int32_t count = 0;
  for (int32_t i = 0; i < player.inventory_slots; ++i) {
    if (player.inventory[i].type == player.ready_artifact) count = player.inventory[i].count;
  }
  // The count is compared too, because using one of several changes the count but not the type.
  if (player.ready_artifact == status_bar.shown_artifact &&
      count == status_bar.shown_artifact_count) {
    return;
  }
  Draw(144, 160, "ARTICLS");
  if (player.ready_artifact != Artifact::None) {
    Draw(143, 163, kArtifactPictures[player.ready_artifact]);
    if (count > 1) SB_DrawSmallNumber(count, 162, 184);
  }
  status_bar.shown_artifact = player.ready_artifact;
  status_bar.shown_artifact_count = count;
}

// Columns x to x + 2 of the vial's inside, rows 165 to 186, are black above the mana's level.
void BlackenVial(int x, int32_t mana) {
  if (mana >= kMaxMana) return;
  // The rows above the mana's level. Empty gives 186 - 0 - 165 + 1 = 22, the whole inside; half of
  // kMaxMana gives 186 - 11 - 165 + 1 = 11.
  const int rows = 186 - 22 * mana / kMaxMana - 165 + 1;
  // The rectangle is given in frame pixels, unlike the patches, hence the factor on all four
  // measures.
  V_FillRect(x * kFrameScale, 165 * kFrameScale, 3 * kFrameScale, rows * kFrameScale, 0);
}

void DrawMana(const Player& player) {
  const int32_t mana1 = player.mana[Mana::Blue];
  const int32_t mana2 = player.mana[Mana::Green];
  // These stay empty unless an amount has just reached zero or just left it; an empty one lets the
  // weapon's own choice below stand.
  std::string_view icon1 = "", icon2 = "";
  if (mana1 != status_bar.shown_mana1) {
    Draw(77, 178, "MANACLS");
    SB_DrawSmallNumber(mana1, 79, 181);
    if (mana1 == 0)
      icon1 = "MANADIM1";
    else if (status_bar.shown_mana1 == 0)
      icon1 = "MANABRT1";
  }
  if (mana2 != status_bar.shown_mana2) {
    Draw(109, 178, "MANACLS");
    SB_DrawSmallNumber(mana2, 111, 181);
    if (mana2 == 0)
      icon2 = "MANADIM2";
    else if (status_bar.shown_mana2 == 0)
      icon2 = "MANABRT2";
  }
  const int32_t weapon = static_cast<int32_t>(player.ready_weapon);
  // The icons and vials depend on the weapon and both amounts, so a change in one redraws them
  // all. The shown mana values must be stored after this test, not in the blocks above, or a
  // change in mana would go unnoticed here.
  if (mana1 != status_bar.shown_mana1 || mana2 != status_bar.shown_mana2 ||
      weapon != status_bar.shown_weapon) {
    const auto chosen = [](std::string_view icon, std::string_view bright) {
      return icon.empty() ? bright : icon;
    };
    std::string_view first, second, vial1, vial2;
    switch (player.ready_weapon) {
      case Weapon::First:
        first = "MANADIM1", second = "MANADIM2", vial1 = "MANAVL1D", vial2 = "MANAVL2D";
        break;
      case Weapon::Second:
        first = chosen(icon1, "MANABRT1"), second = "MANADIM2", vial1 = "MANAVL1";
        vial2 = "MANAVL2D";
        break;
      case Weapon::Third:
        first = "MANADIM1", second = chosen(icon2, "MANABRT2"), vial1 = "MANAVL1D";
        vial2 = "MANAVL2";
        break;
      default:
        first = chosen(icon1, "MANABRT1"), second = chosen(icon2, "MANABRT2");
        vial1 = "MANAVL1", vial2 = "MANAVL2";
        break;
    }
    Draw(77, 164, first);
    Draw(110, 164, second);
    Draw(94, 164, vial1);
    // Must follow its vial's picture, which would otherwise paint over the black columns.
    BlackenVial(95, mana1);
    Draw(102, 164, vial2);
    BlackenVial(103, mana2);
    status_bar.shown_weapon = weapon;
  }
  status_bar.shown_mana1 = mana1;
  status_bar.shown_mana2 = mana2;
}

void DrawHealthOrFrags(const Player& player) {
  if (game.deathmatch) {
    const int32_t frags = FragSum(player);
    if (frags == status_bar.shown_frags) return;
    Draw(38, 162, "KILLS");
    SB_DrawLargeNumber(frags, 40, 176);
    status_bar.shown_frags = frags;
    return;
  }
  // Follows the marker and not the real health, so the digits count along with the chain. A marker
  // of 130 reads 100.
  const int32_t health = std::clamp(status_bar.health_marker, 0, 100);
  if (health == status_bar.shown_health) return;
  Draw(41, 178, "ARMCLS");
  if (health >= 25) {
    SB_DrawLargeNumber(health, 40, 176);
  } else {
    DrawRedHealth(health);
  }
  status_bar.shown_health = health;
}

void DrawPieces(const Player& player) {
  if (player.pieces == status_bar.shown_pieces) return;
  if (player.pieces == kAllWeaponPieces) {
    Draw(190, 162, pictures.weapon_full);
  } else {
    Draw(190, 162, pictures.weapon_slot);
    // Pieces of 5, bits 0 and 2, draw the first and third pictures over the empty slot.
    for (int i = 0; i < 3; ++i) {
      if (player.pieces & (1 << i)) Draw(pictures.piece_x[i], 162, pictures.pieces[i]);
    }
  }
  status_bar.shown_pieces = player.pieces;
}

void DrawMainBar(const Player& player) {
  if (status_bar.redraw == -1) {
    Draw(0, kBarTop, "H2BAR");
    // H2BAR has covered the chain. ForgetShownValues does not touch shown_marker, so it must be
    // dropped here.
    status_bar.shown_marker = -1;
  }
  Draw(0, kBarTop, "H2TOP");
  if (status_bar.health_marker != status_bar.shown_marker) {
    DrawChain();
    status_bar.shown_marker = status_bar.health_marker;
  }
  if (screens_host.inventory_bar_open()) {
    DrawInventoryBar(player);
    // Neither 0 nor -1: when the inventory closes, the next call repaints the panel and its fields
    // but not the whole of H2BAR.
    status_bar.redraw = 1;
    return;
  }
  if (status_bar.redraw != 0) {
    Draw(38, 162, flow.automap_active ? "KEYBAR" : "STATBAR");
    // The fresh panel has wiped the fields, so what was drawn before must not hold any of them
    // back.
    ForgetShownValues();
  }
  if (flow.automap_active) {
    DrawKeysAndArmour(player);
  } else {
    DrawReadyArtifact(player);
    DrawHealthOrFrags(player);
    DrawMana(player);
    const int32_t armour = ArmourTotal(player);
    if (armour != status_bar.shown_armour) {
      Draw(255, 178, "ARMCLS");
      // The division comes before the shift: a total of 60 << 16 shows 12.
      SB_DrawLargeNumber(armour / 5 >> 16, 250, 176);
      status_bar.shown_armour = armour;
    }
    DrawPieces(player);
  }
  status_bar.redraw = 0;
}

void DrawFullViewOverlay(const Player& player) {
  // The main bar is not kept up while the overlay is in use, so its next drawing has to start from
  // the background.
  status_bar.redraw = -1;
  // The body's health as it is now, without the marker's delay.
  const int32_t health = BodyHealth(player);
  SB_DrawBigHealth(health < 1 ? 0 : health);
  if (game.deathmatch) SB_DrawLargeNumber(FragSum(player), 45, 185);
  if (screens_host.inventory_bar_open()) {
    DrawInventoryBoxes(player, 168, 49, 167, 66, 188, true);
    Draw(50 + 31 * inventory_cursor.bar_position, 167, "SELECTBOX");
    DrawArrowGems(player, 40, 268, 167);
    return;
  }
  if (player.ready_artifact == Artifact::None) return;
  V_DrawTLPatch(286, 170, V_CachePatch("ARTIBOX"));
  Draw(284, 169, kArtifactPictures[player.ready_artifact]);
  for (int32_t i = 0; i < player.inventory_slots; ++i) {
    const InventorySlot& item = player.inventory[i];
    if (item.type == player.ready_artifact && item.count > 1) {
      SB_DrawSmallNumber(item.count, 302, 192);
    }
  }
}

// Steady until kPowerFadingTics remain, then on and off in stretches of 16 tics. While fading, 20
// tics left has bit 16 set and hides the icon; 10 left shows it.
bool PowerShown(int32_t tics) { return tics > kPowerFadingTics || (tics > 0 && !(tics & 16)); }

void DrawPowerIcons(const Player& player) {
  // The icons share one frame number, which moves on every three tics.
  const int frame = level.time / 3 % kPowerFrames;
  if (PowerShown(player.powers[Power::Flight])) {
    const bool at_rest = frame == 0 || frame == kPowerFrames - 1;
    const bool flying = player.body && player.body->flags2.Has(Flag2::Flies);
    int shown = frame;
    if (flying) {
      // In flight, a centred icon waits for frame 0 or 15 before it starts to turn, so it does not
      // jump into the middle of the run.
      if (status_bar.flight_icon_centred && !at_rest) {
        shown = kPowerFrames - 1;
      } else {
        status_bar.flight_icon_centred = false;
      }
    } else if (status_bar.flight_icon_centred || at_rest) {
      // Out of flight, the icon turns on until it reaches frame 0 or 15, then holds the last frame
      // until flight begins again.
      shown = kPowerFrames - 1;
      status_bar.flight_icon_centred = true;
    }
    Draw(20, 19, pictures.flight + shown);
  }
  if (PowerShown(player.powers[Power::Speed])) Draw(60, 19, pictures.speed + frame);
  if (PowerShown(player.powers[Power::Invulnerability])) Draw(260, 19, pictures.shield + frame);
  if (PowerShown(player.powers[Power::Servant])) Draw(300, 19, pictures.servant + frame);
}

void DrawSoundDebug() {
  if (level.time & 16) MN_DrawTextA("*** SOUND DEBUG INFO ***", 1, 20);
  const std::vector<ChannelInfo> channels = S_ChannelReport();
  if (std::none_of(channels.begin(), channels.end(),
                   [](const ChannelInfo& c) { return c.origin != nullptr; })) {
    return;
  }
  static constexpr std::pair<std::string_view, int> kHeads[] = {
      {"NAME", 1}, {"MO.T", 75}, {"MO.X", 112}, {"MO.Y", 156},
      {"ID", 200}, {"PRI", 230}, {"DIST", 260}};
  for (const auto& [head, x] : kHeads) MN_DrawTextA(head, x, 30);
  for (size_t i = 0; i < channels.size(); ++i) {
    const ChannelInfo& channel = channels[i];
    // The row comes from the channel's index, and a channel without an origin keeps its line, so
    // the others do not shift as sounds end.
    const int y = 40 + 10 * static_cast<int>(i);
    if (!channel.origin) {
      MN_DrawTextA("------", 1, y);
      continue;
    }
    std::string name(channel.lump_name);
    for (char& c : name) c = static_cast<char>(M_ToUpper(static_cast<unsigned char>(c)));
    MN_DrawTextA(name, 1, y);
    const auto number = [&](int value, int x) { MN_DrawTextA(std::to_string(value), x, y); };
    // The cast is unchecked: a non-null actor must point to a MapObject. A null one prints 0.
    number(channel.actor ? static_cast<int>(static_cast<const MapObject*>(channel.actor)->type) : 0,
           75);
    number(channel.origin->x >> 16, 112);
    number(channel.origin->y >> 16, 156);
    number(static_cast<int>(i), 200);
    number(channel.priority, 230);
    number(channel.distance, 260);
  }
}

void ShowIcon(std::string_view name) {
  Draw(100, 68, name);
  screens_host.present_frame();
}

}  // namespace

void SB_Init() {
  static constexpr std::string_view kCached[] = {
      "H2BAR",    "H2TOP",     "INVBAR",   "LFEDGE",   "RTEDGE",   "STATBAR",
      "KEYBAR",   "SELECTBOX", "ARTICLS",  "ARMCLS",   "MANACLS",  "MANAVL1",
      "MANAVL2",  "MANAVL1D",  "MANAVL2D", "MANADIM1", "MANADIM2", "MANABRT1",
      "MANABRT2", "invgeml1",  "invgeml2", "invgemr1", "invgemr2", "NEGNUM"};
  for (const std::string_view name : kCached) V_CachePatch(name, ZT_STATIC);
  if (game.deathmatch) V_CachePatch("KILLS", ZT_STATIC);
  pictures.large_digits = LumpAfter("IN0", 0);
  // Called for its check alone: if digit 9 would lie past the directory's end, start-up stops here
  // and not when a number is first drawn.
  LumpAfter("IN0", 9);
  pictures.small_digits = LumpAfter("SMALLIN0", 0);
  LumpAfter("SMALLIN0", 9);
  pictures.red_digits = LumpAfter("inred0", 0);
  LumpAfter("inred0", 9);
  pictures.big_digits = LumpAfter("FONTB16", 0);
  LumpAfter("FONTB16", 9);
  // Asking for the last frame checks the whole run; the subtraction steps back to the first.
  pictures.flight = LumpAfter("SPFLY0", kPowerFrames - 1) - (kPowerFrames - 1);
  pictures.servant = LumpAfter("SPMINO0", kPowerFrames - 1) - (kPowerFrames - 1);
  pictures.speed = LumpAfter("SPBOOT0", kPowerFrames - 1) - (kPowerFrames - 1);
  pictures.shield = LumpAfter("SPSHLD0", kPowerFrames - 1) - (kPowerFrames - 1);
  W_GetNumForName("PLAYPAL");
  // The defaults mean nothing drawn yet and no palette in use, so the first drawing paints
  // everything.
  status_bar = {};
  SB_LoadClassPictures();
  SB_SetCheatWords(game.mode == GameMode::Shareware);
}

void SB_LoadClassPictures() {
  static constexpr std::array<std::array<int, 3>, 3> kPieceX{
      {{190, 225, 234}, {190, 212, 225}, {190, 205, 224}}};
  // Clamped because it indexes kPieceX and is added to lump numbers; a class past the third takes
  // the third's pictures.
  const int c = std::clamp(static_cast<int>(slot_classes[game.console_player]), 0, 2);
  pictures.weapon_slot = LumpAfter("wpslot0", c);
  pictures.weapon_full = LumpAfter("wpfull0", c);
  pictures.pieces = {LumpAfter("wpiecef1", c), LumpAfter("wpiecef2", c), LumpAfter("wpiecef3", c)};
  pictures.piece_x = kPieceX[c];
  pictures.chain = LumpAfter("chain", c);
  const int n = game.netgame ? game.console_player : 1;
  // The gems are stored class by class, max_players to a class. With max_players at 8, class 2 in
  // slot 3 of a net game takes place 19; outside net games the number within the class is 1.
  pictures.life_gem = LumpAfter("lifegem", c * max_players + n);
  SB_ForceRedraw();
}

void SB_RunTic() {
  const int32_t health = std::max(BodyHealth(Console()), 0);
  const int32_t difference = health - status_bar.health_marker;
  if (difference == 0) return;
  const int32_t size = std::abs(difference);
  // A quarter of the gap, at least 1 and at most 6: a gap of 100 moves 6, 10 moves 2 and 3 moves
  // 1. The step is no larger than the gap, so the marker cannot overshoot and swing back and
  // forth.
  const int32_t step = size < 4 ? 1 : std::min(size / 4, 6);
  status_bar.health_marker += difference < 0 ? -step : step;
}

void SB_DrawSmallNumber(int32_t value, int x, int y) {
  if (value <= 0) return;
  // Keeps the last three digits: 1005 becomes 5 and is drawn as a single digit.
  if (value > 999) value %= 1000;
  const int hundreds = value / 100, tens = value / 10 % 10, units = value % 10;
  if (value > 99) Draw(x, y, pictures.small_digits + hundreds);
  if (value > 9) Draw(x + 4, y, pictures.small_digits + tens);
  Draw(x + 8, y, pictures.small_digits + units);
}

void SB_DrawLargeNumber(int32_t value, int x, int y) {
  if (value < 0) {
    // The sign stands in the column before the first digit, where it cannot be drawn over.
    value = std::min(-value, 99);
    const bool tens = value > 9;
    // For -7 the sign goes to x + 8 and the 7 to x + 16; for -42 the sign goes to x and the digits
    // fill the two columns after it. Anything below -99 reads as -99.
    Draw(tens ? x : x + 8, y, "NEGNUM");
    if (tens) Draw(x + 8, y, pictures.large_digits + value / 10);
    Draw(x + 16, y, pictures.large_digits + value % 10);
    return;
  }
  value = std::min(value, 999);
  const bool hundreds = value > 99;
  if (hundreds) Draw(x, y, pictures.large_digits + value / 100);
  // The second condition keeps the zero in the middle of 105.
  if (value > 9 || hundreds) Draw(x + 8, y, pictures.large_digits + value / 10 % 10);
  Draw(x + 16, y, pictures.large_digits + value % 10);
}

void SB_DrawBigHealth(int32_t value) {
  value = std::clamp(value, 0, 999);
  // Uses each digit's own width, so narrow and wide digits share the same middle.
  const auto centred = [](int centre, int digit) {
    const Patch patch = V_CachePatch(pictures.big_digits + digit);
    V_DrawShadowedPatch(centre - patch.width() / 2, 180, patch);
  };
  const bool hundreds = value > 99;
  if (hundreds) centred(11, value / 100);
  if (value > 9 || hundreds) centred(23, value / 10 % 10);
  centred(35, value % 10);
}

void SB_DrawStatusBar() {
  const Player& player = Console();
  if (status_bar.sound_debug) DrawSoundDebug();
  if (view_window.height < kFullFrameRows || flow.automap_active) {
    DrawMainBar(player);
  } else {
    DrawFullViewOverlay(player);
  }
  SB_UpdatePalette(false);
  // Comes last so that the icons lie over whatever was drawn before them.
  DrawPowerIcons(player);
}

void SB_UpdatePalette(bool force) {
  if (force) {
    // No wanted palette equals -1, so a forced call in a level applies its palette even if it is
    // unchanged. Outside a level the field stays at -1, and the next unforced call applies its
    // palette too.
    status_bar.palette = -1;
    if (!InLevel()) {
      I_ApplyPalette(V_GamePalette(0));
      return;
    }
  }
  int32_t wanted = 0;
  if (InLevel()) {
    const Player& player = Console();
    // The first match wins: poison, then damage, then bonus, then ice. Counts are divided by eight
    // and rounded up: damage of 1 to 8 gives palette 2, 9 gives 3, and 49 or more gives 8. Poison
    // runs from 14 to 20 and bonus from 10 to 12.
    if (player.poison_count > 0) {
      wanted = 13 + std::min(7, (player.poison_count + 7) >> 3);
    } else if (player.damage_count > 0) {
      wanted = 1 + std::min(7, (player.damage_count + 7) >> 3);
    } else if (player.bonus_count > 0) {
      wanted = 9 + std::min(3, (player.bonus_count + 7) >> 3);
    } else if (player.body && player.body->flags2.Has(Flag2::IceDamage)) {
      wanted = 21;
    }
  }
  if (wanted == status_bar.palette) return;
  status_bar.palette = wanted;
  I_ApplyPalette(V_GamePalette(wanted));
}

void SB_ShowTeleportIcon() { ShowIcon("teleicon"); }
void SB_ShowSaveIcon() { ShowIcon("saveicon"); }
void SB_ShowLoadIcon() { ShowIcon("loadicon"); }

}  // namespace tw::sarnu
