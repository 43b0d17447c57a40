// The small pictures: fonts, menus, the status bar and the intermission's labels.
#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/words.h"
#include "sampledata/vell/vell_set.h"

namespace tw::sample::vell_set {
namespace {

constexpr Lettering kMessageFont{5, 7, 1, kWhite, kYellow};
constexpr Lettering kMenuFont{9, 12, 2, kYellow, kOrange};
constexpr Lettering kHeadingFont{10, 14, 2, kWhite, kIce};
constexpr Lettering kBarFont{12, 15, 3, kYellow, kOrange, true};
constexpr Lettering kTallyFont{9, 11, 2, kWhite, kIce, true};
constexpr Lettering kCaption{5, 7, 1, kSilver, kGrey};
constexpr Color kPlayerColors[] = {kGreen, kSlate, kTan, kBrick};

// clang-format off
constexpr Label kMenuItems[] = {
    {"M_NGAME", "New Game"},   {"M_OPTION", "Options"},    {"M_LOADG", "Load Game"},
    {"M_SAVEG", "Save Game"},  {"M_RDTHIS", "Read This"},  {"M_QUITG", "Quit Game"},
    {"M_EPI1", "Keep on the Tarn"},      {"M_EPI2", "The Drowned Works"},
    {"M_EPI3", "Into the Cinders"},      {"M_EPI4", "The Last Watch"},
    {"M_JKILL", "Idle Stroll"},          {"M_ROUGH", "Hold My Hand"},
    {"M_HURT", "Honest Fight"},          {"M_ULTRA", "Uphill Battle"},
    {"M_NMARE", "No Way Back"},
    {"M_ENDGAM", "End Game"},  {"M_MESSG", "Messages:"},   {"M_DETAIL", "Graphic Detail:"},
    {"M_SCRNSZ", "Screen Size"},         {"M_MSENS", "Mouse Sensitivity"},
    {"M_SVOL", "Sound Volume"},          {"M_SFXVOL", "Effects"},   {"M_MUSVOL", "Music"},
    {"WIF", "Finished"},       {"WIENTER", "Entering"},    {"WIOSTK", "Kills"},
    {"WIOSTI", "Items"},       {"WISCRT2", "Secrets"},     {"WIOSTS", "Scrt"},
    {"WIFRGS", "Frags"},       {"WITIME", "Time"},         {"WIPAR", "Par"},
    {"WISUCKS", "Ages"},
};

// Drawn in the size of the menu items but in white and ice, so a setting's value stands apart from
// its yellow name.
constexpr Label kMenuValues[] = {
    {"M_GDHIGH", "High"}, {"M_GDLOW", "Low"}, {"M_MSGON", "On"}, {"M_MSGOFF", "Off"},
};

constexpr Label kHeadings[] = {
    {"M_EPISOD", "Which Episode?"}, {"M_NEWG", "New Game"}, {"M_SKILL", "Choose Your Skill"},
    {"M_OPTTTL", "Options"},        {"M_PAUSE", "Pause"},
};

constexpr Label kSmallLabels[] = {
    {"WIKILRS", "By"}, {"WIVCTMS", "Of"}, {"WIMSTT", "Total"},
    {"WIBP1", "P1"}, {"WIBP2", "P2"}, {"WIBP3", "P3"}, {"WIBP4", "P4"},
};
// clang-format on

void AddFonts(Album& album) {
  // The characters run from 33 to 95, which leaves out lower case. Each lump is named by its
  // character code in three digits, so 'A' becomes STCFN065.
  for (char letter = '!'; letter <= '_'; ++letter) {
    album.Add(Numbered("STCFN", letter, 3), DrawText({&letter, 1}, kMessageFont));
  }
  for (int digit = 0; digit < 10; ++digit) {
    // Cutting the digits to one size, here 14 by 16, keeps the columns of a number steady while
    // its value changes: a 1 takes as much room as an 8.
    album.Add(Numbered("STTNUM", digit),
              DrawText(Numbered("", digit), kBarFont).Cut({0, 0, 14, 16}));
    album.Add(Numbered("WINUM", digit),
              DrawText(Numbered("", digit), kTallyFont).Cut({0, 0, 11, 12}));
    album.Add(Numbered("STYSNUM", digit), DrawTinyDigit(digit, kYellow));
    album.Add(Numbered("STGNUM", digit), DrawTinyDigit(digit, kIron));
    album.Add(Numbered("AMMNUM", digit), DrawTinyDigit(digit, kIce));
  }
  album.Add("STTPRCNT", DrawText("%", {11, 15, 2, kYellow, kOrange}));
  album.Add("STTMINUS", DrawText("-", {8, 15, 3, kYellow, kOrange}));
  album.Add("WIPCNT", DrawText("%", {11, 11, 2, kWhite, kIce}));
  album.Add("WIMINUS", DrawText("-", {7, 11, 2, kWhite, kIce}));
  album.Add("WICOLON", DrawText(":", {9, 11, 2, kWhite, kIce}).Cut({-1, 0, 5, 12}));
}

void AddMenus(Album& album) {
  album.AddLabels(kMenuItems, kMenuFont);
  album.AddLabels(kMenuValues, {9, 12, 2, kWhite, kIce});
  album.AddLabels(kHeadings, kHeadingFont);
  album.AddLabels(kSmallLabels, kMessageFont);
  // Two pictures for a blinking cursor, the second one step brighter in both colours. The negative
  // origin lies outside the picture, which sets the gem 10 pixels to the right of the point where
  // it is drawn and 4 below it.
  for (const int blink : {0, 1}) {
    const Canvas gem = DrawFigure(figure::kGem, 15, {blink ? kIce : kTeal, blink ? kWhite : kIce});
    album.Add(Numbered("M_SKULL", blink + 1), gem.WithOrigin(-10, -4));
  }
  album.AddTrough("M_THERML", "M_THERMM", "M_THERMR", Panel(kSlate, 24, 12));
  album.Add("M_THERMO", Knob(kGold, 6, 12).WithOrigin(-1, 0));
  album.AddTrough("M_LSLEFT", "M_LSCNTR", "M_LSRGHT", Panel(kSlate, 24, 14).WithOrigin(0, 10));
  album.AddViewBorder("brdr_", kSlate, 8);
  // Figures come with their origin near the foot, as the gem in AddChartMarks shows. A picture
  // placed by its top left corner needs the origin moved to 0, 0.
  album.Add("STDISK", DrawFigure(figure::kTablet, 14, {kSlate, kIce}).WithOrigin(0, 0));
  album.Add("STCDROM", DrawFigure(figure::kRing, 14, {kSilver, kIce}).WithOrigin(0, 0));
}

Canvas StatusBar() {
  Canvas bar = Panel(kSlate * 0.8f, 320, 32);
  // The right edge is the first column not sunk, so a well that starts at right + 1 leaves one
  // column of panel between the two. For 47 to 104 the inset covers columns 47 to 103, and the
  // caption is centred on (47 + 104 + 1) / 2 = 76.
  const auto well = [&](int left, int right, std::string_view caption) {
    bar.Inset({left, 1, right - left, 30});
    bar.DrawCentered(DrawText(caption, kCaption), (left + right + 1) / 2, 22);
  };
  well(1, 46, "Ammo");
  well(47, 104, "Health");
  well(105, 142, "Frags");
  well(143, 178, "");
  well(179, 235, "Armor");
  well(236, 249, "");
  well(250, 319, "");
  int y = 5;
  for (const std::string& ammo : Words("Bull Shel Rckt Cell")) {
    bar.Draw(DrawText(ammo, {4, 5, 1, kSilver, kSilver}), 253, y);
    bar.Draw(DrawText("/", {4, 5, 1, kGrey, kGrey}), 293, y);
    y += 6;
  }
  return bar;
}

// The player's head in its helmet. `hurt` runs from 0 to 1.
struct Expression {
  // Shifts the pupils sideways within the eyes, which stay put.
  float gaze = 0;
  // Degrees of yaw for the whole head, helmet included.
  float turn = 0;
  float mouth = 0.5f;  // How far it is open.
  // Raises the outer corners of the mouth; a negative value pulls them down.
  float smile = 0;
  // Lowers the inner ends of the brows; a negative value raises them, as in the STFOUCH faces.
  float frown = 0;
  Color eyes = kWhite;
};

// Injury works on several parts at once: the skin shifts towards brick, the eyes narrow, the
// corners of the mouth sink and blood is added. A value above 1 goes through the same sums, which
// the dead face uses with 1.3.
Canvas Face(const Expression& face, float hurt) {
  const Color skin = Mix(kSkin, kBrick, hurt * 0.6f);
  Model head;
  head.Egg({0, -2, 0}, {9.5f, 12, 9}, skin)
      .Egg({0, 6.5f, -1.5f}, {12, 7.5f, 11}, kMoss)
      .Egg({0, -3, 8.5f}, {1.6f, 2.6f, 2}, skin)
      .Egg({0, -8.5f, 7}, {3.2f, face.mouth + 0.2f, 1.5f}, kBlood * 0.6f);
  for (const float side : kBothSides) {
    head.Egg({side * 10, -1, -1}, {2.5f, 6, 5}, kMoss * 0.8f)
        .Egg({side * 4, -0.5f, 7.8f}, {2.5f, 1.6f - 0.5f * hurt, 1.2f}, Glow(face.eyes * 0.85f))
        .Ball({side * 4 + face.gaze, -0.5f, 8.6f}, 1.1f, kCoal)
        .Rod({side * 1.5f, 2.3f - face.frown, 9.5f}, {side * 6.5f, 2.3f, 8.5f}, 0.7f, 0.7f,
             kBrown * 0.6f)
        .Rod({0, -8.6f, 8}, {side * 4.2f, -8.4f + face.smile - hurt, 6.8f}, 0.6f, 0.6f,
             kBlood * 0.6f);
  }
  // The count rises with injury: none at 0, one at 0.25, four at 1 and six at 1.3, where i runs up
  // to 5. Each further streak sits lower and nearer the middle, on the other side of the face.
  for (int i = 0; i < hurt * 4; ++i) {
    head.Egg({kBothSides[i % 2] * (6.5f - i), -4.5f - i, 6.6f}, {1, 2.2f, 1.2f}, kBlood);
  }
  // The expressions share one canvas size and one centre, so the head does not jump when one
  // picture replaces another.
  Canvas frame(33, 30);
  frame.Draw(head.Yaw(face.turn).Photograph(), 17, 15);
  return frame.WithOrigin(0, -1);
}

void AddStatusBar(Album& album) {
  album.Add("STBAR", StatusBar());
  // The arms panel covers the Frags well, columns 104 to 142 of the bar. A blank strip from inside
  // the same well is laid over the old caption, at 106 - 104 = 2, and the new caption is centred
  // where the old one was, at 124 - 104 = 20.
  Canvas arms = StatusBar().Cut({104, 0, 39, 32});
  arms.Draw(StatusBar().Cut({106, 10, 35, 8}), 2, 22);
  arms.DrawCentered(DrawText("Arms", kCaption), 20, 22);
  album.Add("STARMS", arms);

  constexpr Color kKeyColors[] = {kBlue * 1.2f, kYellow, kRed};
  for (int i = 0; i < 3; ++i) {
    album.Add(Numbered("STKEYS", i), Knob(kKeyColors[i], 7, 6));
    // Numbers 3 to 5 repeat the colours of 0 to 2 as skulls, so blue is both 0 and 3.
    album.Add(Numbered("STKEYS", i + 3),
              DrawFigure(figure::kSkull, 7, {kKeyColors[i]}).WithOrigin(0, 0));
  }
  for (int i = 0; i < 4; ++i) {
    album.Add(Numbered("STFB", i), Knob(kPlayerColors[i] * 0.7f, 35, 31).WithOrigin(0, -1));
    album.Add(Numbered("STPB", i), Knob(kPlayerColors[i] * 0.7f, 35, 31));
  }
  // The five stages of injury become 0, 0.25, 0.5, 0.75 and 1. At each stage the three plain faces
  // differ just in their gaze: 1.2, 0 and -1.2.
  for (int pain = 0; pain < 5; ++pain) {
    const float hurt = pain / 4.f;
    for (int i = 0; i < 3; ++i) {
      album.Add(Numbered(Numbered("STFST", pain), i), Face({.gaze = 1.2f * (1 - i)}, hurt));
    }
    album.Add(Numbered("STFTR", pain) + "0", Face({.turn = 28, .frown = 1}, hurt));
    album.Add(Numbered("STFTL", pain) + "0", Face({.turn = -28, .frown = 1}, hurt));
    album.Add(Numbered("STFOUCH", pain), Face({.mouth = 2.4f, .frown = -1}, hurt));
    album.Add(Numbered("STFEVL", pain), Face({.mouth = 1, .smile = 2.4f}, hurt));
    album.Add(Numbered("STFKILL", pain), Face({.mouth = 1.4f, .smile = -1, .frown = 1.6f}, hurt));
  }
  album.Add("STFGOD0", Face({.smile = 1, .eyes = kYellow * 1.2f}, 0));
  album.Add("STFDEAD0", Face({.mouth = 1.6f, .eyes = kCoal}, 1.3f));
}

// What is drawn on the episodes' charts.
void AddChartMarks(Album& album) {
  album.Add("WISPLAT", DrawFigure(figure::kBanner, 22, {kRed, kGold}));
  const Canvas here = DrawText("Next", {7, 9, 2, kWhite, kYellow});
  const Canvas gem = DrawFigure(figure::kGem, 12, {kYellow, kWhite});
  // The two markers mirror each other: 45 is 52 - 7. Their origin is the foot of the gem, so
  // either can be drawn at the same chart position, with the word to the right of it or to the
  // left.
  for (const int side : {0, 1}) {
    Canvas marker(52, 14);
    marker.Draw(gem, side ? 45 : 7, 13);
    marker.Draw(here, side ? 1 : 16, 2);
    album.Add(Numbered("WIURH", side), marker.WithOrigin(side ? 45 : 7, 13));
  }
  constexpr int kBeacons[] = {10, 8, 6};  // In each of the first three episodes.
  for (int episode = 0; episode < 3; ++episode) {
    for (int beacon = 0; beacon < kBeacons[episode]; ++beacon) {
      // The phase goes 0, 1/3, 2/3 and stops short of 1. Episode 1, beacon 7, frame 2 is named
      // WIA10702, which fills the eight characters of a lump name.
      for (int frame = 0; frame < 3; ++frame) {
        album.Add(Numbered(Numbered(Numbered("WIA", episode), beacon, 2), frame, 2),
                  Fire(kOrange, 9, frame / 3.f).Photograph().WithOrigin(0, 0));
      }
    }
  }
}

}  // namespace

void AddInterface(WadWriter& wad, const Palette& palette) {
  Album album(wad, palette);
  AddFonts(album);
  AddMenus(album);
  AddStatusBar(album);
  AddChartMarks(album);
}

}  // namespace tw::sample::vell_set
