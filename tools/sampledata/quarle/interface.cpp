// The small pictures: the two heads-up fonts, the menus and the view border, the status bar with
// its inventory strip and pop-ups, the icons of everything a player can carry and the automap's
// marks. The bar takes rows 160 to 199; the pop-ups fill rows 56 to 159 above it.
#include <set>
#include <string>

#include "quarle/data/sprites.h"
#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/words.h"
#include "sampledata/quarle/quarle_set.h"

namespace tw::sample::quarle_set {
namespace {

using namespace figure;

constexpr Lettering kSmallFont{5, 7, 1, kWhite, kSilver};
constexpr Lettering kBigFont{7, 9, 2, kWhite, kIce};
constexpr Lettering kMenuFont{9, 12, 2, kYellow, kOrange};
constexpr Lettering kHeadingFont{10, 14, 2, kWhite, kIce};
constexpr Lettering kCaption{5, 7, 1, kSilver, kGrey};
constexpr Lettering kGreenDigits{5, 7, 1, kGreen, kMoss, true};
constexpr Color kSteel = Rgb(0x5C6470);
constexpr Color kPlayerColors[] = {kPlayerRamp, kRed, kBlue, kGold, kViolet, kTeal, kTan, kSilver};

// clang-format off
constexpr Label kMenuItems[] = {
    {"M_NGAME", "New Game"},    {"M_OPTION", "Options"},   {"M_LOADG", "Load Game"},
    {"M_SAVEG", "Save Game"},   {"M_RDTHIS", "Help"},      {"M_QUITG", "Quit Game"},
    {"M_ENDGAM", "End Game"},   {"M_SCRNSZ", "Screen Size"}, {"M_SVOL", "Sound"},
    {"M_SFXVOL", "Effects"},    {"M_MUSVOL", "Music"},     {"M_VOIVOL", "Voices"},
    {"M_MSENS", "Mouse Speed"},
    {"M_JKILL", "Stroll"},      {"M_ROUGH", "Skirmish"},   {"M_HURT", "Fair Fight"},
    {"M_ULTRA", "Hard Going"},  {"M_NMARE", "No Mercy"},
};
constexpr Label kHeadings[] = {{"M_SKILL", "Choose Your Skill"}, {"M_PAUSE", "Paused"}};
// clang-format on

Canvas Steel(int width, int height) { return Panel(kSteel, width, height); }

// A frame of `color`, one pixel wide, around nothing.
Canvas Outline(int width, int height, Color color) {
  Canvas frame(width, height);
  for (const Rect edge : {Rect{0, 0, width, 1}, Rect{0, height - 1, width, 1},
                          Rect{0, 0, 1, height}, Rect{width - 1, 0, 1, height}}) {
    frame.Fill(edge, color);
  }
  return frame;
}

Canvas Icon(const Figure& figure, int size, Color main, Color trim) {
  return DrawFigure(figure, size, {main, trim}).Trimmed().WithOrigin(0, 0);
}

// The heads-up fonts are found by the character's number: "STCFN033" shows '!'.
void AddFonts(Album& album) {
  for (char letter = '!'; letter <= '_'; ++letter) {
    album.Add(Numbered("STCFN", letter, 3), DrawText({&letter, 1}, kSmallFont));
    album.Add(Numbered("STBFN", letter, 3), DrawText({&letter, 1}, kBigFont));
  }
}

void AddMenus(Album& album) {
  // Above the main menu's first row at 45.
  Canvas logo(152, 42);
  logo.DrawCentered(DrawText("Tarnwick", {9, 10, 2, kWhite, kIce}), 76, 1);
  logo.DrawCentered(DrawText("Quarle", {17, 24, 4, kYellow, kRed}), 76, 15);
  album.Add("M_QUARLE", logo);
  album.AddLabels(kMenuItems, kMenuFont);
  album.AddLabels(kHeadings, kHeadingFont);
  // A gem that turns once in eight frames, to the left of the chosen row.
  for (int f = 0; f < 8; ++f) {
    album.Add(Numbered("M_CURS", f + 1),
              DrawFigure(kGem, 16, {kIce, kWhite}, {}, f * 45.f).Trimmed().WithOrigin(0, 0));
  }
  album.AddTrough("M_THERML", "M_THERMM", "M_THERMR", Panel(kSteel, 24, 12));
  album.Add("M_THERMO", Knob(kGold, 6, 16).WithOrigin(-1, 0));
  // The slot's pieces are drawn 7 rows below the text's top, and reach up around it.
  album.AddTrough("M_LSLEFT", "M_LSCNTR", "M_LSRGHT", Panel(kSteel, 24, 14).WithOrigin(0, 10));
  album.AddViewBorder("brdr_", kSteel, 8);
  album.Add("STDISK", Icon(kTablet, 14, kSteel, kIce));
  album.Add("STCDROM", Icon(kRing, 14, kSilver, kIce));
}

// The bar behind everything: the two health bars, written at rows 172 to 176 from x 49, the
// inventory strip's six boxes from x 42, the armour at the left, the relic and the ammunition at
// the right.
void AddBar(Album& album) {
  Canvas back = Steel(320, 32);
  back.Inset({0, 2, 40, 29});   // Armour.
  back.Inset({47, 3, 203, 7});  // Health.
  for (int box = 0; box < 6; ++box) back.Inset({42 + 35 * box, 12, 34, 20});
  back.Inset({252, 5, 32, 26});   // The relic.
  back.Inset({288, 10, 31, 21});  // Ammunition.
  album.Add("INVBACK", back);
  Canvas top = Steel(320, 8);
  top.Inset({56, 1, 25, 7});   // Health, to the right edge 79.
  top.Inset({288, 1, 25, 7});  // The ready weapon's ammunition, to 311.
  album.Add("INVTOP", top);
  album.Add("INVCURS", Outline(35, 20, kGold));
  for (int digit = 0; digit < 10; ++digit) {
    album.Add(Numbered("INVFONG", digit), DrawText(Numbered("", digit), kGreenDigits));
  }
  for (int digit = 0; digit < 10; ++digit) {
    album.Add(Numbered("INVFONY", digit), DrawTinyDigit(digit, kYellow));
  }
  // The relic grows from one piece to five.
  for (int pieces = 1; pieces <= 5; ++pieces) {
    Canvas relic(30, 24);
    for (int p = 0; p < pieces; ++p) {
      relic.Draw(DrawFigure(kShard, 12, {kGold, kWhite}), 3 + 6 * p, 22 - 3 * (p % 2));
    }
    album.Add(Numbered("I_SGL", pieces), relic);
  }
  // Behind the armour in a network game, in the player's colour; and a player's mark in the tally.
  for (int player = 0; player < 8; ++player) {
    album.Add(Numbered("STBACK0", player + 1), Knob(kPlayerColors[player] * 0.6f, 40, 27));
    album.Add(Numbered("stcolor", player + 1), Knob(kPlayerColors[player], 8, 12));
  }
}

// The pop-ups over the view: the weapons and ammunition, and the keys or the mission. Each is drawn
// over a translucent backing of its own; none may leave the screen.
void AddPopups(Album& album) {
  for (const std::string_view backing : {"INVPBAK", "INVPBAK2"}) {
    album.Add(backing, Canvas(320, 104, kCoal));
  }
  Canvas weapons = Outline(320, 104, kSilver);
  weapons.Inset({16, 14, 104, 84});  // The weapons, from x 18 to 118.
  weapons.Draw(DrawText("Ammo", kCaption), 160, 4);
  // The rows of the seven kinds of ammunition: the amount ends at 206, the most at 239.
  for (const int y : {75, 91, 99, 115, 123, 131, 139}) {
    weapons.Draw(DrawText("/", kCaption), 210, y - 56);
  }
  weapons.Draw(DrawText("Accuracy", kCaption), 244, 74 - 56);
  weapons.Draw(DrawText("Stamina", kCaption), 244, 98 - 56);
  weapons.Draw(DrawText("Keys", kCaption), 244, 122 - 56);
  album.Add("INVPOP", weapons);
  // The keys pop-up and the frags table are drawn on this one too, so it names nothing.
  album.Add("INVPOP2", Outline(320, 104, kSilver));
}

// "I_" and the sprite's name: the icons of what the inventory strip and the keys pop-up show, and
// of the ammunition and armour beside the bar. A thing shows the sprite of its first state.
void AddItemIcons(Album& album) {
  namespace qu = tw::quarle;
  std::set<std::string> names;
  const auto sprite_of = [](const qu::ThingInfo& thing) {
    return std::string(qu::kSpriteNames[Number(qu::states[thing.spawn_state].sprite)]);
  };
  for (const qu::ThingInfo& thing : qu::thing_info) {
    if (thing.spawn_state != qu::State::Null && thing.flags.Has(qu::Flag::Pickup) &&
        !thing.flags.Has(qu::Flag::Shootable)) {
      names.insert(sprite_of(thing));
    }
  }
  for (int key = 133; key <= 159; ++key) {
    names.insert(sprite_of(qu::thing_info.Plain()[key]));
  }
  // A coin is carried as the single coin; toughness brings two upgrades.
  for (const char* name : {"COIN", "TUFF", "AIMT"}) names.insert(name);
  for (const SpriteRow& row : SpriteRows()) {
    for (const std::string& sprite : Words(row.names)) {
      if (names.erase(sprite)) album.Add("I_" + sprite, Icon(row.figure, 16, row.main, row.trim));
    }
  }
  if (!names.empty()) Fail("no sprite row for the icon of " + *names.begin());
}

void AddMapMarks(Album& album) {
  for (int digit = 0; digit < 10; ++digit) {
    album.Add(Numbered("PLMNUM", digit), DrawText(Numbered("", digit), kSmallFont));
  }
}

}  // namespace

void AddInterface(WadWriter& wad, const Palette& palette) {
  Album album(wad, palette);
  AddFonts(album);
  AddMenus(album);
  AddBar(album);
  AddPopups(album);
  AddItemIcons(album);
  AddMapMarks(album);
}

}  // namespace tw::sample::quarle_set
