/*
 * Draws the status bar with its numbers, health bars and inventory strip, and tints the screen for
 * pain, bonuses and poison. ST_Init loads the pictures, and ST_StartLevel ties the bar to the
 * console player. Number widgets hold pointers to the live counts, so a change shows without
 * copying, but they must be bound again when the player they read from is another. ST_Tick follows
 * the ready weapon and times the pop-up, while ST_DrawBar sets the palette and then, if the bar is
 * to show, draws its contents.
 */
#include "quarle/ui/st_bar.h"

#include <algorithm>
#include <utility>

#include "engine/patch/deh_str.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "quarle/ui/st_pictures.h"
#include "shell/g_flow.h"

namespace tw::quarle {
namespace {

constexpr int kFirstPainPalette = 1;
constexpr int kPainPalettes = 8;
constexpr int kFirstBonusPalette = 9;
constexpr int kBonusPalettes = 4;
constexpr int kPoisonPalette = 13;
constexpr int kStrengthTint = 12;  // As a damage count, which fades by one every 64 tics.
constexpr int kPoisonBlinkMask = 8;

// The strip shows six kinds, the cursor's among the last of them.
constexpr int kStripSlots = 6;
constexpr int kStripSlotWidth = 35;
constexpr int kStripX = 48;
constexpr int kCursorX = 42;

// The two health bars, in frame pixels: each of two rows of a colour and two of its darker shade.
constexpr int kHealthBarX = 98;
constexpr int kHealthBarRows[] = {344, 345, 350, 351};
constexpr int kHealthBarShadeRows[] = {346, 347, 352, 353};
constexpr int kPixelsPerPoint = 4;
constexpr int32_t kFullHealth = 100;
constexpr int32_t kHighestShownHealth = 200;
constexpr uint8_t kDyingColour = 64;
constexpr uint8_t kHurtColour = 80;
constexpr uint8_t kHealthyColour = 96;
constexpr uint8_t kExtraHealthColour = 112;
constexpr uint8_t kGodModeColour = 226;
constexpr uint8_t kShade = 3;

// Indexed by ammo type number, as are the icons in ST_LoadPictures. The rows on screen are not in
// that order.
constexpr std::array<int, kNumAmmoTypes> kAmmoRows{75, 99, 91, 139, 131, 115, 123};
constexpr std::array<int, kNumAmmoTypes> kAmmoDigits{3, 3, 2, 3, 3, 2, 3};
constexpr int kAmmoRight = 206;
constexpr int kMaximumRight = 239;

// A variable of its own, because a widget needs an address to read from.
const int32_t kNoAmmo = kNoAmmoShown;

struct {
  int playpal = -1;
  // Null until the first level starts; ST_Player gives the console player until then.
  Player* player = nullptr;
} bar;

// Held as static, so the zone does not purge a picture that status_pictures still refers to.
Patch Hold(std::string_view name) { return V_CachePatch(name, ZT_STATIC); }

template <typename... Args>
Patch HoldFormatted(const char* format, Args... args) {
  // A replaced format may come out longer than a lump name, so the result is cut to fit.
  return Hold(ST_LumpName(DEH_FormatReplaced(format, args...)));
}

void ST_LoadPictures() {
  StatusPictures& p = status_pictures;
  for (int digit = 0; digit < 10; ++digit) {
    p.green[digit] = HoldFormatted("INVFONG%d", digit);
    p.yellow[digit] = HoldFormatted("INVFONY%d", digit);
  }
  for (int piece = 0; piece < kRelicPieces; ++piece) {
    p.relic[piece] = HoldFormatted("I_SGL%d", piece + 1);
  }
  constexpr const char* kAmmoIcons[] = {"I_BLIT", "I_XQRL", "I_PQRL", "I_BRY1",
                                        "I_ROKT", "I_GRN1", "I_GRN2"};
  for (int type = 0; type < kNumAmmoTypes; ++type) p.ammo[type] = Hold(kAmmoIcons[type]);
  // Looked up by armour type less one, so I_ARM2 belongs to type 1 and I_ARM1 to type 2.
  p.armour = {Hold("I_ARM2"), Hold("I_ARM1")};
  // The backing depends on the console player's number, so the old one is dropped; outside a net
  // game it is not loaded here.
  p.backing.reset();
  if (game.netgame) ST_BackingPicture();
  p.bar = Hold("INVBACK");
  p.top = Hold("INVTOP");
  p.weapons_popup = Hold("INVPOP");
  p.mission_popup = Hold("INVPOP2");
  p.weapons_shade = Hold("INVPBAK");
  p.mission_shade = Hold("INVPBAK2");
  p.cursor = Hold("INVCURS");
}

void ST_InitState() {
  status_bar.shown = true;
  // No palette has the number -1, so the next draw applies one whatever was in use before.
  status_bar.palette = -1;
  bar.player = &ConsolePlayer();
  status_pictures.minus = Hold("STCFN045");
}

const int32_t* ReadyAmmoCount(const Player& player) {
  // A weapon without ammo points at kNoAmmo, which STW_DrawNumber leaves blank.
  const std::optional<Ammo> ammo = ST_ReadyAmmo(player);
  return ammo ? &player.ammo[*ammo] : &kNoAmmo;
}

void ST_BuildWidgets() {
  const Player& player = ST_Player();
  StatusWidgets& w = status_widgets;
  STW_InitNumber(w.ready_ammo, 311, 162, status_pictures.green.data(), ReadyAmmoCount(player), 3);
  STW_InitNumber(w.health, 79, 162, status_pictures.green.data(), &player.health, 3);
  for (int type = 0; type < kNumAmmoTypes; ++type) {
    const Ammo ammo{type};
    STW_InitNumber(w.ammo[type], kAmmoRight, kAmmoRows[type], status_pictures.yellow.data(),
                   &player.ammo[ammo], kAmmoDigits[type]);
    STW_InitNumber(w.maximum[type], kMaximumRight, kAmmoRows[type], status_pictures.yellow.data(),
                   &player.max_ammo[ammo], kAmmoDigits[type]);
  }
}

void ST_UpdatePalette() {
  const int palette = ST_PaletteFor(ST_Player());
  // The exchange stores the new number and compares the old one, so a palette is loaded only on a
  // change.
  if (std::exchange(status_bar.palette, palette) == palette) return;
  I_ApplyPalette(V_LoadPalette(W_LumpName(bar.playpal), palette));
}

// One shade for every eight tics that a flash has left.
int Shade(int count, int shades) { return std::min((count + 7) >> 3, shades - 1); }

// Here x is the left edge of the last digit, and the others go to its left. The loop tests at its
// end so that 0 still gets one digit; a negative number draws nothing.
void DrawYellowDigits(int x, int y, int32_t n) {
  if (n < 0) return;
  const Patch* digits = status_pictures.yellow.data();
  const int step = digits[0].width() + 1;
  do {
    V_DrawPatch(x, y, digits[n % 10]);
    x -= step;
    n /= 10;
  } while (n != 0);
}

void DrawInventoryStrip(const Inventory& inventory) {
  // The strip scrolls only once the cursor passes the sixth place. Cursor 7 makes first 2, and the
  // cursor picture goes to 5 * 35 + 42 = 217.
  const int first = inventory.cursor > kStripSlots - 1 ? inventory.cursor - (kStripSlots - 1) : 0;
  if (inventory.count > 0) {
    V_DrawPatch((inventory.cursor - first) * kStripSlotWidth + kCursorX, 180,
                status_pictures.cursor);
  }
  for (int k = 0; k < kStripSlots && first + k < inventory.count; ++k) {
    const InventorySlot& slot = inventory.slots[first + k];
    const int x = kStripX + kStripSlotWidth * k;
    if (const std::optional<Patch> icon = ST_ItemIcon(slot.sprite)) V_DrawPatch(x, 182, *icon);
    ST_DrawYellowNumber(x + 20, 191, slot.amount);
  }
}

void FillRows(std::span<const int> rows, int from, int to, uint8_t colour) {
  for (const int row : rows) {
    std::fill(frame_buffer + row * kFrameWidth + from, frame_buffer + row * kFrameWidth + to,
              colour);
  }
}

// Health above 100 shows as a second colour that grows over the first from the right.
void DrawHealthBars(const Player& player) {
  // Capped because above 200 the first colour would end to the left of where the bar starts.
  const int32_t health = std::min(player.health, kHighestShownHealth);
  if (health <= 0) return;
  uint8_t colour = health <= 10 ? kDyingColour : health <= 20 ? kHurtColour : kHealthyColour;
  if (player.cheats.Has(Cheat::God)) colour = kGodModeColour;
  // At four pixels a point, health 60 fills from 98 up to 338. Health 150 leaves 98 to 298 in the
  // first colour and gives 298 to 498 to the second.
  const int end = kHealthBarX + kPixelsPerPoint * kFullHealth;
  const int first_end =
      kHealthBarX + kPixelsPerPoint * (health <= kFullHealth ? health : 2 * kFullHealth - health);
  FillRows(kHealthBarRows, kHealthBarX, first_end, colour);
  FillRows(kHealthBarShadeRows, kHealthBarX, first_end, colour + kShade);
  if (health <= kFullHealth) return;
  FillRows(kHealthBarRows, first_end, end, kExtraHealthColour);
  FillRows(kHealthBarShadeRows, first_end, end, kExtraHealthColour + kShade);
}

void DrawBarContents(Player& player) {
  player.status_changed = false;
  V_DrawPatch(0, 168, status_pictures.bar);
  if (game.netgame) V_DrawPatch(0, 173, ST_BackingPicture());
  DrawInventoryStrip(player.inventory);
  // The piece number indexes the pictures, so one out of range draws nothing.
  if (player.weapons_owned[Weapon::Relic] && player.relic_piece >= 0 &&
      player.relic_piece < kRelicPieces) {
    V_DrawPatch(253, 175, status_pictures.relic[player.relic_piece]);
  }
  if (const std::optional<Ammo> ammo = ST_ReadyAmmo(player)) {
    V_DrawPatch(290, 180, status_pictures.ammo[Number(*ammo)]);
  }
  if (player.armour_type != kNoArmour) {
    // Another armour type has no picture here but still shows its points.
    if (player.armour_type == kLeatherArmour || player.armour_type == kMetalArmour) {
      V_DrawPatch(2, 177, status_pictures.armour[player.armour_type - 1]);
    }
    ST_DrawYellowNumber(20, 191, player.armour_points);
  }
  DrawHealthBars(player);
}

}  // namespace

Patch ST_BackingPicture() {
  // Loaded on first use and then kept until ST_LoadPictures drops it.
  if (!status_pictures.backing) {
    status_pictures.backing = HoldFormatted("STBACK0%d", game.console_player + 1);
  }
  return *status_pictures.backing;
}

std::string ST_LumpName(const std::string& formatted) {
  return formatted.substr(0, kLumpNameLength);
}

std::optional<Patch> ST_ItemIcon(Sprite sprite) {
  // The sprite number indexes kSpriteNames, so one outside it gives no icon at all.
  if (Number(sprite) < 0 || Number(sprite) >= kNumSprites) return std::nullopt;
  const std::string name = "I_" + std::string(kSpriteNames[Number(sprite)]);
  const int lump = W_FindNumForName(ST_LumpName(DEH_LookupString(name.c_str())));
  // A sprite with no icon lump still gets a picture, so its place in the strip is not left empty.
  if (lump < 0) return V_CachePatch("STCFN063", ZT_STATIC);
  return V_CachePatch(lump, ZT_STATIC);
}

std::optional<std::string_view> ST_DisplayName(Thing type) {
  if (!thing_info.Contains(type) || !thing_info[type].name) return std::nullopt;
  return DEH_LookupString(thing_info[type].name);
}

std::optional<Ammo> ST_ReadyAmmo(const Player& player) {
  if (!weapon_info.Contains(player.ready_weapon)) return std::nullopt;
  const Ammo ammo = weapon_info[player.ready_weapon].ammo;
  // A weapon whose ammo type lies outside the player's counts is taken as using none, and the
  // callers then show neither count nor icon.
  if (!player.ammo.Contains(ammo)) return std::nullopt;
  return ammo;
}

void STW_InitNumber(StatusNumber& widget, int x, int y, const Patch* pictures, const int32_t* value,
                    int digits) {
  // Pointers are kept, not values, so the count and the digit pictures must outlive the widget's
  // use.
  widget = {.x = x, .y = y, .digits = digits, .value = value, .pictures = pictures};
}

void STW_DrawNumber(const StatusNumber& widget) {
  int32_t value = *widget.value;
  if (value == kNoAmmoShown) return;
  const int step = widget.pictures[0].width() + 1;
  int x = widget.x;
  // Zero would draw nothing in the loop below, so it gets its one digit here; negative values show
  // as 0 too.
  if (value <= 0) {
    V_DrawPatch(x - step, widget.y, widget.pictures[0]);
    return;
  }
  // Here x is the right edge, unlike in DrawYellowDigits. Only the lowest digits that fit are
  // drawn: 1234 in three places shows as 234.
  for (int places = widget.digits; places > 0 && value != 0; --places) {
    x -= step;
    V_DrawPatch(x, widget.y, widget.pictures[value % 10]);
    value /= 10;
  }
}

void ST_DrawYellowNumber(int x, int y, int32_t n) { DrawYellowDigits(x, y, n); }
void ST_DrawYellowNumberPositive(int x, int y, int32_t n) { DrawYellowDigits(x, y, n); }

void ST_Init() {
  bar.playpal = W_GetNumForName(DEH_LookupString("PLAYPAL"));
  ST_LoadPictures();
  // The numbers are made again as each level's console player spawns; a level that has no start
  // for him shows his numbers all the same.
  ST_BuildWidgets();
}

void ST_StartLevel() {
  // Takes off any tint left from the level before. ST_InitState then forgets the palette number,
  // so the next draw sets it again.
  if (!status_bar.stopped) {
    I_ApplyPalette(V_LoadPalette(W_LumpName(bar.playpal), 0));
    status_bar.stopped = true;
  }
  ST_InitState();
  ST_BuildWidgets();
  status_bar.stopped = false;
}

Player& ST_Player() { return bar.player ? *bar.player : ConsolePlayer(); }

void ST_Tick() {
  // Pointed anew here because the ready weapon, and with it the count to show, may have changed.
  status_widgets.ready_ammo.value = ReadyAmmoCount(ST_Player());
  // Zero means no pop-up is being timed, and the decrement is then skipped. What follows runs
  // once, on the call that brings the count down to zero.
  if (status_bar.popup_tics == 0 || --status_bar.popup_tics != 0) return;
  status_bar.popup_active = false;
  status_bar.keys_popup = false;
  status_bar.keys_page = -1;
  // The exchange clears the flag as it reads it, so the view is given back its one step just once.
  if (std::exchange(status_bar.view_shrunk, false)) status_bar_host.change_view_size(1);
}

void ST_DrawBar(bool full_screen, bool) {
  status_bar.shown = !full_screen || flow.automap_active;
  // Done even when the bar is hidden, because the tint is for the whole screen.
  ST_UpdatePalette();
  if (status_bar.shown) DrawBarContents(ST_Player());
}

int ST_PaletteFor(const Player& player) {
  int pain = player.damage_count;
  if (const int strength = player.powers[Power::Strength]) {
    // Strength 128 counts as 12 - 2 = 10, and from 768 on it adds nothing. The larger of this and
    // the real damage sets the tint.
    pain = std::max(pain, kStrengthTint - (strength >> 6));
  }
  // Pain goes before a bonus, and a bonus before poison. Shade rounds up: a count of 20 gives 27
  // >> 3 = 3 and so palette 4, while 100 is held to 7 and palette 8.
  if (pain > 0) return kFirstPainPalette + Shade(pain, kPainPalettes);
  if (player.bonus_count > 0) {
    return kFirstBonusPalette + Shade(player.bonus_count, kBonusPalettes);
  }
  // Above the threshold the poison tint is steady. At or below it only counts with the bit worth 8
  // set are tinted, such as 8 to 15 but not 0 to 7, so it blinks as the count falls.
  return player.poison > kPoisonThreshold || (player.poison & kPoisonBlinkMask) ? kPoisonPalette
                                                                                : 0;
}

}  // namespace tw::quarle
