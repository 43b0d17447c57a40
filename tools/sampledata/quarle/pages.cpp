// The pictures that fill the screen: the start-up screen and its moving pieces, the title, the
// prologue's panels, the two logos, the help pages, the credits, the slideshows' slides and the
// conversations' backdrops. Apart
// from the start-up's raw blocks, each is a picture drawn at the screen's top left.
#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/scenery.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/words.h"
#include "sampledata/quarle/quarle_set.h"

namespace tw::sample::quarle_set {
namespace {

using namespace figure;

constexpr Climate kMoor{Rgb(0x283040), Rgb(0xA8A890), Rgb(0x9098A0), Rgb(0x485038), 41};
constexpr Climate kDawn{Rgb(0x304068), Rgb(0xE8B080), Rgb(0xD0A8A0), Rgb(0x586040), 42};
constexpr Climate kSmog{Rgb(0x383028), Rgb(0xB89868), Rgb(0x807060), Rgb(0x403830), 43};
constexpr Climate kFrost{Rgb(0x405880), Rgb(0xD0E0E8), Rgb(0xF0F0F8), Rgb(0x687888), 44};
constexpr Climate kEmber{Rgb(0x200808), Rgb(0xE86830), Rgb(0x905040), Rgb(0x302018), 45};
constexpr Climate kClimates[] = {kMoor, kDawn, kSmog, kFrost, kEmber};

constexpr std::string_view kControls[] = {
    "Move and turn\tArrow keys",
    "Fire\tCtrl",
    "Open, talk\tSpace",
    "Jump\t/",
    "Run\tShift",
    "Look up, down\tPgUp, PgDn",
    "Items\tInsert, Delete",
    "Use an item\tEnter",
    "Weapons\t1 to 8",
    "Map\tTab",
    "Menu\tEsc",
};

constexpr std::string_view kAdvice[] = {
    "Talk to people: they trade, they",
    "tell you where to go, and some",
    "will hire you.",
    "",
    "Z shows your weapons and ammo,",
    "K your keys, W your mission.",
    "Coins buy what the traders sell.",
};

constexpr std::string_view kMoreAdvice[] = {
    "Every game lives in a save slot:",    "what you leave in a map stays",   "as you left it.", "",
    "Health items wait in the inventory;", "use them before it is too late.",
};

// A backdrop of the moor with a figure standing in front.
Canvas Scene(const Climate& climate, const Figure& figure, Color main, Color trim, int x,
             float turn = 140) {
  Canvas page = PaintLandscape(climate);
  page.Draw(DrawFigure(figure, 100, {main, trim}, {}, turn), x, 196);
  return page;
}

Canvas TitlePage() {
  Canvas page = Scene(kMoor, kSoldier, kPlayerRamp, kSkin, 40);
  page.Draw(DrawFigure(kDeadTree, 130, {kCoal, kCoal}), 296, 196);
  page.DrawCentered(DrawText("Tarnwick Quarle", {14, 22, 4, kYellow, kRed}), 172, 168);
  return page;
}

Canvas Night(const Climate& climate) {
  return Canvas::Paint(kPageWidth, kPageHeight, [&](int x, int y) {
    return Mix(climate.zenith * 0.2f, climate.zenith * 0.6f, (y + 0.1f * x) / 232.f);
  });
}

// A logo on a dark page: an emblem over a line of text.
Canvas Logo(const Figure& emblem, Color color, std::string_view text) {
  Canvas page = Night(kMoor);
  const Canvas mark = DrawFigure(emblem, 64, {color, kWhite}).Trimmed();
  page.Draw(mark.WithOrigin(mark.width() / 2, mark.height()), kPageWidth / 2, 112);
  page.DrawCentered(DrawText(text, {12, 16, 3, kWhite, color}), kPageWidth / 2, 124);
  return page;
}

// The eight raw blocks of the graphical start-up: the background, of which rows 57 to 151 are
// shown, four frames of a figure walking in the lower right, a gadget in the lower left and two
// frames of the marker that moves along row 156.
void AddStartup(Album& album) {
  Canvas background(kPageWidth, kPageHeight, kBlack);
  background.Draw(PaintLandscape(kDawn).Cut({0, 40, kPageWidth, 95}), 0, 57);
  background.DrawCentered(DrawText("Tarnwick Quarle", {12, 16, 3, kYellow, kRed}), 160, 68);
  album.AddRaw("STARTUP0", background);
  for (int step = 0; step < 4; ++step) {
    Canvas frame(32, 64, kBlack);
    frame.Draw(DrawFigure(kSoldier, 60, {kPlayerRamp, kSkin},
                          {.action = Action::Walk, .step = step, .steps = 4}, 90),
               16, 62);
    album.AddRaw(std::string("STRTP") + static_cast<char>('A' + step) + "1", frame);
  }
  for (const int lit : {0, 1}) {
    Canvas marker(16, 16, kBlack);
    marker.Draw(DrawFigure(kSparkle, 14, {lit ? kWhite : kYellow, kOrange}), 8, 15);
    album.AddRaw(Numbered("STRTLZ", lit + 1), marker);
  }
  Canvas gadget(48, 48, kBlack);
  gadget.Draw(DrawFigure(kMachine, 44, {kIron, kGreen}), 24, 46);
  album.AddRaw("STRTBOT", gadget);
}

// The prologue, shown before the first demo: a dark opening page, six panels, and the page shown
// while the program closes.
void AddPanels(Album& album) {
  album.Add("PANEL0", Night(kMoor));
  struct Shot {
    const Climate& climate;
    Figure figure;
    Color main, trim;
  };
  const Shot kPanels[] = {
      {kMoor, kVillager, Rgb(0x806850), kSkin},
      {kDawn, kKnight, kIron, kRed},
      {kSmog, kRobot, kIron, kRed},
      {kFrost, kMage, kBlood, kGold},
      {kEmber, kFiend, kTeal, kViolet},
      {kDawn, kSoldier, kPlayerRamp, kSkin},
  };
  for (int i = 0; i < 6; ++i) {
    const Shot& panel = kPanels[i];
    album.Add(Numbered("PANEL", i + 1),
              Scene(panel.climate, panel.figure, panel.main, panel.trim, 60 + 40 * i));
  }
  Canvas farewell = Night(kEmber);
  farewell.DrawCentered(DrawText("Until next time", {12, 16, 3, kYellow, kRed}), 160, 92);
  album.Add("PANEL7", farewell);
  album.Add("KRVLOGO", Logo(kGem, kIce, "Tarnwick"));
  album.Add("QVXLOGO", Logo(kSphere, kGold, "Tarnwick Vell"));
}

// The slideshows: the second show has four slides, and so have the third and fourth; the fifth and
// sixth have three.
void AddSlides(Album& album) {
  constexpr int kSlides[] = {4, 4, 4, 3, 3};
  const Figure kFigures[] = {kSoldier, kVillager, kKnight, kMage, kRobot, kFiend};
  constexpr Color kColors[] = {kPlayerRamp, kTan, kIron, kBlood, kSlate, kTeal};
  int n = 0;
  for (int show = 0; show < 5; ++show) {
    for (int slide = 0; slide < kSlides[show]; ++slide, ++n) {
      album.Add("SS" + std::to_string(show + 2) + "F" + std::to_string(slide + 1),
                Scene(kClimates[(show + slide) % 5], kFigures[n % 6], kColors[n % 6], kSkin,
                      40 + 37 * (n % 7), 100 + 25.f * slide));
    }
  }
}

// The backdrops of conversations: the speaker on the left, leaving the right for the replies.
void AddBackdrops(Album& album) {
  struct Speaker {
    const char* name;
    const Climate& climate;
    Figure figure;
    Color main, trim;
  };
  const Speaker kSpeakers[] = {
      {"T_SMITH", kSmog, kKnight, kIron, kGold},
      {"T_REBEL", kMoor, kSoldier, kPlayerRamp, kSkin},
      {"T_BARKP", kEmber, kVillager, kTan, kSkin},
      {"T_PEASNT", kDawn, kVillager, Rgb(0x806850), kSkin},
  };
  for (const Speaker& speaker : kSpeakers) {
    album.Add(speaker.name,
              Scene(speaker.climate, speaker.figure, speaker.main, speaker.trim, 36, 160));
  }
}

}  // namespace

void AddPages(WadWriter& wad, const Palette& palette) {
  Album album(wad, palette);
  AddStartup(album);
  album.Add("TITLEPIC", TitlePage());
  AddPanels(album);
  const Canvas backdrop = PaintLandscape(kMoor);
  album.Add("HELP1", TextPage(backdrop, "Controls", kControls));
  album.Add("HELP2", TextPage(backdrop, "Advice", kAdvice));
  album.Add("HELP3", TextPage(backdrop, "More Advice", kMoreAdvice));
  album.Add("CREDIT", TextPage(backdrop, "Tarnwick Quarle", kSampleCredits));
  AddSlides(album);
  AddBackdrops(album);
}

}  // namespace tw::sample::quarle_set
