/*
 * Draws the status bar and picks the palette that tints the view. The pictures are loaded once at
 * start-up, while `bar` and the face begin anew with each level. The ticker moves the face on; a
 * draw settles the palette, lays the background if a refresh is due, and then puts the numbers and
 * icons over it. The widgets wipe themselves with that background, so it has to be laid before
 * they first draw.
 */
#include "vell/ui/st_bar.h"

#include <algorithm>
#include <utility>

#include "engine/patch/deh_str.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "shell/g_flow.h"
#include "vell/ui/st_face.h"
#include "vell/ui/st_widgets.h"
#include "world/m_random.h"

namespace tw::vell {
namespace {

constexpr int kFirstPainPalette = 1;
constexpr int kPainPalettes = 8;
constexpr int kFirstBonusPalette = 9;
constexpr int kBonusPalettes = 4;
constexpr int kSuitPalette = 13;
constexpr int kStrengthTint = 12;  // As a damage count, which fades by one every 64 tics.
// Above this count the suit's tint is steady. From here down it blinks with bit 3, eight tics on
// and eight off: 127 to 120 are tinted, 119 to 112 are not.
constexpr int kSuitWarningTics = 128;
constexpr int kSuitBlinkMask = 8;

constexpr int kArmsSlots = 6;  // From the pistol on, which has key 2.
constexpr int kKeyColours = 3;
constexpr int kFaceX = 143;
constexpr int kArmsX = 104;

constexpr NumberWidget kReadyAmmo{44, 171};
constexpr NumberWidget kHealth{90, 171};
constexpr NumberWidget kFrags{138, 171, 2};
constexpr NumberWidget kArmour{221, 171};
constexpr int kAmmoRight = 288;
constexpr int kMaxAmmoRight = 314;
constexpr std::array<int, kNumAmmoTypes> kAmmoRows{173, 179, 191, 185};

struct {
  Patch bar;
  Patch arms_panel;
  Patch face_backing;
  Patch percent;
  NumberFont tall;
  NumberFont small;
  std::array<std::array<Patch, 2>, kArmsSlots> arms;  // Missing and owned.
  std::array<Patch, kNumKeys> keys;
  std::array<Patch, kFacePictures> faces;
} pictures;

// Starts afresh with every level.
struct Bar {
  std::array<IconWidget, kArmsSlots> arms{
      {{111, 172}, {123, 172}, {135, 172}, {111, 182}, {123, 182}, {135, 182}}};
  std::array<IconWidget, kKeyColours> keys{{{239, 171}, {239, 181}, {239, 191}}};
  IconWidget face{kFaceX, ST_Y};
  bool needs_refresh = true;
  int palette = -1;
} bar;

Face face;

Patch Hold(std::string_view name) { return V_CachePatch(name, ZT_STATIC); }

void ST_LoadPatches() {
  pictures.bar = Hold("STBAR");
  pictures.arms_panel = Hold("STARMS");
  pictures.face_backing = Hold(DEH_FormatReplaced("STFB%d", game.console_player));
  pictures.percent = Hold("STTPRCNT");
  pictures.tall.minus = pictures.small.minus = Hold("STTMINUS");
  for (int digit = 0; digit < 10; ++digit) {
    pictures.tall.digits[digit] = Hold(DEH_FormatReplaced("STTNUM%d", digit));
    pictures.small.digits[digit] = Hold(DEH_FormatReplaced("STYSNUM%d", digit));
  }
  // Slot 0 has key 2. The owned picture is shared with the small digits, so those have to be
  // loaded first.
  for (int slot = 0; slot < kArmsSlots; ++slot) {
    const int key = slot + 2;
    pictures.arms[slot] = {Hold(DEH_FormatReplaced("STGNUM%d", key)), pictures.small.digits[key]};
  }
  for (int key = 0; key < kNumKeys; ++key) {
    pictures.keys[key] = Hold(DEH_FormatReplaced("STKEYS%d", key));
  }
  for (int i = 0; i < kFacePictures; ++i) pictures.faces[i] = Hold(ST_FacePictureName(i));
}

void ST_UpdatePalette() {
  const int palette = ST_PaletteFor(ConsolePlayer());
  // The wanted palette is remembered, not the fallback below, so a data set that lacks it does not
  // apply palette 0 again at each draw. The -1 of a new level matches no palette and forces the
  // first one through.
  if (std::exchange(bar.palette, palette) == palette) return;
  const int count = W_LumpLength(W_GetNumForName(DEH_LookupString("PLAYPAL"))) / kPaletteSize;
  I_ApplyPalette(V_GamePalette(palette < count ? palette : 0));
}

// A weapon that needs no ammo gives kNoNumber, for which the widget wipes its place and draws
// nothing.
int ReadyAmmo(const Player& player) {
  const Ammo ammo = weapon_info[player.ready_weapon].ammo;
  return ammo == Ammo::None ? kNoNumber : player.ammo[ammo];
}

// Frags against oneself count down: three on others and one on oneself make 2.
int FragScore(const Player& player) {
  int score = 0;
  for (int victim = 0; victim < kMaxPlayers; ++victim) {
    score += victim == player.number() ? -player.frags[victim] : player.frags[victim];
  }
  return score;
}

// The skull key hides the card of its colour.
int KeyPicture(const Player& player, int colour) {
  if (player.keys[Key{colour + kKeyColours}]) return colour + kKeyColours;
  return player.keys[Key{colour}] ? colour : -1;
}

// The sign stands to the right of the digits, outside the piece that the number wipes, so only a
// refresh has to draw it.
void DrawPercent(const NumberWidget& widget, int value, bool refresh) {
  if (refresh) V_DrawPatch(widget.right, widget.y, pictures.percent);
  widget.Draw(pictures.tall, value);
}

void DrawArms(const Player& player, bool refresh) {
  if (refresh) V_DrawPatch(kArmsX, ST_Y, pictures.arms_panel);
  for (int slot = 0; slot < kArmsSlots; ++slot) {
    bar.arms[slot].Draw(pictures.arms[slot], player.weapons_owned[Weapon{slot + 1}], refresh);
  }
}

void DrawWidgets(const Player& player, bool refresh) {
  kReadyAmmo.Draw(pictures.tall, ReadyAmmo(player));
  for (int type = 0; type < kNumAmmoTypes; ++type) {
    NumberWidget{kAmmoRight, kAmmoRows[type]}.Draw(pictures.small, player.ammo[Ammo{type}]);
    NumberWidget{kMaxAmmoRight, kAmmoRows[type]}.Draw(pictures.small, player.max_ammo[Ammo{type}]);
  }
  DrawPercent(kHealth, player.health, refresh);
  DrawPercent(kArmour, player.armour_points, refresh);
  if (!game.deathmatch) DrawArms(player, refresh);
  bar.face.Draw(pictures.faces, face.index(), refresh);
  for (int colour = 0; colour < kKeyColours; ++colour) {
    bar.keys[colour].Draw(pictures.keys, KeyPicture(player, colour), refresh);
  }
  if (game.deathmatch) kFrags.Draw(pictures.tall, FragScore(player));
}

// One shade for every eight tics that a flash has left.
int Shade(int count, int shades) { return std::clamp((count + 7) >> 3, 0, shades - 1); }

}  // namespace

void ST_Init() { ST_LoadPatches(); }

void ST_StartLevel() {
  bar = Bar();
  face.StartLevel(ConsolePlayer());
}

// Takes one number per tic from the presentation stream, whether or not the face uses it, and so
// leaves the play stream alone.
void ST_StatusBarTicker() { face.Update(ConsolePlayer(), M_OtherRandom()); }

void ST_DrawStatusBar(bool full_screen, bool refresh) {
  // Comes before the early return, since the view is tinted even while the bar is hidden.
  ST_UpdatePalette();
  // The request is spent even if the bar is hidden, so whoever brings the bar back has to ask for
  // a refresh again.
  refresh |= std::exchange(bar.needs_refresh, false);
  if (full_screen && !flow.automap_active) return;
  if (refresh) {
    ST_DrawBackground(pictures.bar, kFaceX, game.netgame ? pictures.face_backing : Patch());
  }
  DrawWidgets(ConsolePlayer(), refresh);
}

void ST_RequestRefresh() { bar.needs_refresh = true; }

// Pain outranks a bonus, and a bonus outranks the suit. Strength counts upwards: at 256 it weighs
// 12 - 4 = 8, which gives shade 1 and palette 2, and from 768 on it adds nothing. A damage count
// of 20 gives shade 27 >> 3 = 3 and palette 4; from 49 on the last pain palette, 8, stays.
int ST_PaletteFor(const Player& player) {
  int pain = player.damage_count;
  if (const int strength = player.powers[Power::Strength]) {
    pain = std::max(pain, kStrengthTint - (strength >> 6));
  }
  if (pain) {
    if (game.version == GameVersion::Zurb) return kSuitPalette;  // That game has no blood.
    return kFirstPainPalette + Shade(pain, kPainPalettes);
  }
  if (player.bonus_count) return kFirstBonusPalette + Shade(player.bonus_count, kBonusPalettes);
  const int suit = player.powers[Power::RadiationSuit];
  return suit > kSuitWarningTics || (suit & kSuitBlinkMask) ? kSuitPalette : 0;
}

}  // namespace tw::vell
