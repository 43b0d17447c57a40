// The pictures that fill the screen: the text screens, title, help, credits, the automap's
// parchment, the intermission's maps and the end pictures.
#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/art/scenery.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/words.h"
#include "sampledata/morvant/morvant_set.h"

namespace tw::sample::morvant_set {
namespace {

constexpr std::string_view kControls[] = {
    "Move and turn\tArrow keys",
    "Fire\tCtrl",
    "Open, press\tSpace",
    "Run\tShift",
    "Look up, down\tPgUp, PgDn",
    "Fly up, down\tHome, End",
    "Artifacts\t[ ] and Enter",
    "Weapons\t1 to 8",
    "Map\tTab",
    "Menu\tEsc",
};

constexpr std::string_view kAdvice[] = {
    "Gather artifacts: they wait in the bar",
    "until you need them.",
    "",
    "The tome of vigor wakes the power",
    "in every weapon.",
    "Wings let you fly for a while.",
    "Keys open gates of their colour.",
};

constexpr std::string_view kMoreAdvice[] = {
    "Currents carry you along.", "Lava and sludge burn.",    "Pods burst when struck.",
    "An egg turns a foe",        "into something harmless.", "A wall that looks odd may open.",
};

Canvas TitlePage(const Climate& climate) {
  Canvas page = PaintLandscape(climate);
  page.Draw(DrawFigure(figure::kDeadTree, 130, {kCoal, kCoal}), 300, 196);
  page.Draw(DrawFigure(figure::kMage, 96, {kViolet, kGold}, {}, 140), 30, 196);
  return page;
}

}  // namespace

void AddPages(WadWriter& wad, const Palette& palette, const Palette& faded) {
  constexpr std::string_view kLoading[] = {"Tarnwick Morvant", "", "Loading the game..."};
  wad.Add("LOADING", ExitScreen(kLoading));
  constexpr std::string_view kFarewell[] = {"Tarnwick Morvant", "", "Thank you for playing.",
                                            "The wizards will wait for you."};
  wad.Add("ENDTEXT", ExitScreen(kFarewell));

  Album album(wad, palette);
  const Canvas scene = TitlePage(kClimates[0]);
  Canvas title = scene;
  title.DrawCentered(DrawText("Tarnwick Morvant", {14, 22, 4, kYellow, kRed}), 166, 171);
  // The help pages are the three lumps after the title.
  album.AddRaw("TITLE", title);
  album.AddRaw("HELP1", TextPage(scene, "Controls", kControls));
  album.AddRaw("HELP2", TextPage(scene, "Advice", kAdvice));
  album.AddRaw("HELP3", TextPage(scene, "More Advice", kMoreAdvice));
  album.AddRaw("CREDIT", TextPage(scene, "Tarnwick Morvant", kSampleCredits));
  album.Add("ADVISOR", DrawText("Press F1 for help", {7, 9, 2, kWhite, kIce}));

  // The automap scrolls over it in both directions.
  album.AddRaw("AUTOPAGE", PaintParchment(320, 158, Rgb(0xE0C8A0), Rgb(0x8C6C44)));

  constexpr Color kLands[] = {kMoss, kSlate, kBrick};
  for (int i = 0; i < 3; ++i) {
    album.Add(Numbered("MAPE", i + 1), PaintChart({.land = kLands[i], .seed = 20 + i}));
  }

  // The end pictures: the first episode's is CREDIT. The third's scrolls down from FINAL1 to the
  // night sky above it, ZERED2, which stays.
  wad.Add("E2END", faded.Raw(TitlePage(kClimates[1])));
  const Climate& last = kClimates[2];
  album.AddRaw("FINAL1", PaintLandscape(last));
  Canvas sky = Canvas::Paint(kPageWidth, kPageHeight, [&](int x, int y) {
    const Color night = Mix(last.zenith * 0.25f, last.zenith, 1.f * y / kPageHeight);
    return Hash(x, y, 3) > 0.996f ? Mix(night, kWhite, 0.8f) : night;
  });
  sky.DrawCentered(DrawText("The End", {20, 28, 5, kYellow, kRed}), kPageWidth / 2, 86);
  album.AddRaw("ZERED2", sky);
}

}  // namespace tw::sample::morvant_set
