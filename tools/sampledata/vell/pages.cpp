// The pictures that fill the screen, and those that differ between the two sets.
#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/words.h"
#include "sampledata/vell/vell_set.h"
#include "vell/data/d_text.h"

namespace tw::sample::vell_set {
namespace {

// A tab parts the action from its keys.
constexpr std::string_view kControls[] = {
    "Move and turn\tArrow keys", "Fire\tCtrl",      "Open, press\tSpace", "Run\tShift",
    "Sidestep\tAlt, or , and .", "Weapons\t1 to 7", "Map\tTab",           "Save, load\tF2, F3",
    "Quick save, load\tF6, F9",  "Menu\tEsc",
};

constexpr std::string_view kAdvice[] = {
    "Find the exit switch of each level.", "",
    "A blue gate needs the blue card.",    "Lifts come down when you press them.",
    "Barrels burst. Keep your distance.",  "Slime and lava hurt.",
    "A wall that looks odd may open.",
};

// Both figures stand with their feet at row 196, near the bottom of the page. The tree has coal
// for both colours, which makes it a silhouette.
Canvas TitlePage(const Climate& climate) {
  Canvas page = PaintLandscape(climate);
  page.Draw(DrawFigure(figure::kDeadTree, 130, {kCoal, kCoal}), 306, 196);
  page.Draw(DrawFigure(figure::kSoldier, 92, {kMoss, kSkin}, {}, 140), 26, 196);
  return page;
}

Canvas Logo(Edition edition) {
  Canvas logo(136, 58);
  logo.DrawCentered(DrawText("Tarnwick", {12, 13, 3, kWhite, kIce}), 66, 4);
  const bool sequel = edition == Edition::Sequel;
  // The sequel's six characters need narrower letters than the other title's four: 6 * 20 = 120
  // and 4 * 26 = 104, both within the 136 columns.
  logo.DrawCentered(
      DrawText(sequel ? "Vell 2" : "Vell", {sequel ? 20 : 26, 34, sequel ? 5 : 7, kYellow, kRed}),
      66, 21);
  return logo;
}

// Takes the page by value, so a picture that the caller keeps does not lose its brightness.
Canvas Dimmed(Canvas page) {
  page.Shade({0, 0, page.width(), page.height()}, 0.55f);
  return page;
}

void AddLevelNames(Album& album, std::span<const char* const> names, auto lump_name) {
  for (int i = 0; i < std::ssize(names); ++i) {
    const std::string_view name = names[i];
    // Each name must have a colon and one space between its map's label and its title. After a
    // label of four characters the colon is at 4, and the title starts at 6.
    album.Add(lump_name(i),
              DrawTextWithin(312, name.substr(name.find(':') + 2), {9, 12, 2, kWhite, kIce}));
  }
}

void AddEndings(Album& album) {
  album.Add("VICTORY2", TitlePage(kClimates[1]));
  Canvas last = TitlePage(kClimates[3]);
  last.DrawCentered(DrawText("The End", {20, 28, 5, kYellow, kRed}), kPageWidth / 2, 30);
  album.Add("ENDPIC", last);
  // Painted once at double width and then halved, so the two pictures meet without a seam, PFUB2
  // on the left and PFUB1 on the right.
  const Canvas panorama = PaintLandscape(kClimates[2], 2 * kPageWidth);
  album.Add("PFUB2", panorama.Cut({0, 0, kPageWidth, kPageHeight}));
  album.Add("PFUB1", panorama.Cut({kPageWidth, 0, kPageWidth, kPageHeight}));
  // Spells the words one character at a time, from the T at step 0 to all seven characters at step
  // 6. Step 3 adds just the space.
  for (int step = 0; step <= 6; ++step) {
    const std::string_view words = "The End";
    album.Add(Numbered("END", step),
              DrawText(words.substr(0, step + 1), {13, 22, 3, kWhite, kYellow}));
  }
}

}  // namespace

void AddPages(WadWriter& wad, const Palette& palette, Edition edition) {
  Album album(wad, palette);
  const bool sequel = edition == Edition::Sequel;
  const Canvas scene = TitlePage(kClimates[sequel ? 2 : 0]);
  // A copy, so that scene stays free of the title's lettering for the credits and help pages
  // below.
  Canvas title = scene;
  // Along the bottom, where no menu covers it.
  title.DrawCentered(
      DrawText(sequel ? "Tarnwick Vell 2" : "Tarnwick Vell", {14, 22, 4, kYellow, kRed}), 166, 171);
  album.Add("TITLEPIC", title);
  album.Add("M_VELL", Logo(edition));
  album.Add("CREDIT", TextPage(scene, "Tarnwick Vell", kSampleCredits));
  const Canvas controls = TextPage(scene, "Controls", kControls);
  album.Add("HELP", controls);
  album.Add("HELP1", controls);
  album.Add("HELP2", TextPage(scene, "Advice", kAdvice));
  album.Add("INTERPIC", Dimmed(PaintLandscape(kClimates[sequel ? 1 : 3])));

  if (sequel) {
    album.Add("BOSSBACK", Dimmed(PaintLandscape(kClimates[2])));
    AddLevelNames(album, vell::text::kSequelLevelNames,
                  [](int i) { return Numbered("CWILV", i, 2); });
  } else {
    constexpr Color kLands[] = {kMoss, kSlate, kBrick};
    for (int i = 0; i < 3; ++i)
      album.Add(Numbered("WIMAP", i), PaintChart({.land = kLands[i], .seed = i}));
    // Nine names to an episode, with both numbers counted from 0: index 10 becomes WILV11.
    AddLevelNames(album, vell::text::kEpisodeLevelNames,
                  [](int i) { return Numbered(Numbered("WILV", i / 9), i % 9); });
    AddEndings(album);
  }
  constexpr std::string_view kFarewell[] = {"Tarnwick Vell", "", "Thank you for playing.",
                                            "The keep will still be here tomorrow."};
  // The farewell goes straight to the wad, past the album, since it is a screen of text and not a
  // picture.
  wad.Add("ENVELL", ExitScreen(kFarewell));
}

}  // namespace tw::sample::vell_set
