// The pictures that fill the screen: the start-up screen, the title and its three pages of help,
// the credits, the automap's backdrop, the intermission's page, the finale's pages and the stories.
#include <algorithm>
#include <array>

#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/art/scenery.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/sarnu/sarnu_set.h"

namespace tw::sample::sarnu_set {
namespace {

constexpr Climate kDusk{Rgb(0x202848), Rgb(0xD89070), Rgb(0xB08890), Rgb(0x404038), 31};
constexpr Climate kSea{Rgb(0x304870), Rgb(0xC0D0E0), Rgb(0xE0E8F0), Rgb(0x506048), 32};

constexpr std::string_view kControls[] = {
    "Move and turn\tArrow keys",
    "Fire\tCtrl",
    "Open, press\tSpace",
    "Jump\t/",
    "Run\tShift",
    "Look up, down\tPgUp, PgDn",
    "Fly up, down\tHome, End",
    "Items\t[ ] and Enter",
    "Weapons\t1 to 4",
    "Map\tTab",
    "Menu\tEsc",
};

constexpr std::string_view kAdvice[] = {
    "Each class has four weapons.",   "The fourth is found in three pieces.", "",
    "Blue and green mana feed them.", "Armour comes in four pieces.",
};

constexpr std::string_view kMoreAdvice[] = {
    "Some doors open only to a key,",        "some walls only to a puzzle item:",
    "use it from the bar, facing the wall.", "",
    "The maps of one cluster form a hub:",   "what you leave stays as you left it.",
};

Canvas TitlePage(const Climate& climate) {
  Canvas page = PaintLandscape(climate);
  page.Draw(DrawFigure(figure::kDeadTree, 130, {kCoal, kCoal}), 300, 196);
  page.Draw(DrawFigure(figure::kKnight, 96, {kPlayerRamp, kSkin}, {}, 140), 36, 196);
  return page;
}

// The start-up screen: 16 colours of 6 bits a component, then the 640 by 480 picture as four
// planes of one bit a pixel, each row by row, the leftmost pixel in the highest bit.
Lump StartupScreen() {
  constexpr int kWidth = 640, kHeight = 480, kColours = 16;
  std::array<Color, kColours> colours;
  for (int i = 0; i < kColours; ++i) {
    colours[i] =
        i < 8 ? Mix(kBlack, Rgb(0x405070), i / 7.f) : Mix(Rgb(0x806040), kWhite, (i - 8) / 7.f);
  }
  const Canvas scene = PaintLandscape(kDusk, kWidth / 2);
  Lump lump;
  for (const Color& colour : colours) {
    for (const float component : {colour.r, colour.g, colour.b}) {
      lump.push_back(static_cast<uint8_t>(std::clamp(component, 0.f, 255.f) / 255 * 63));
    }
  }
  const auto nearest = [&](const Color& colour) {
    int best = 0;
    float distance = 1e30f;
    for (int i = 0; i < kColours; ++i) {
      const float dr = colour.r - colours[i].r, dg = colour.g - colours[i].g,
                  db = colour.b - colours[i].b;
      if (dr * dr + dg * dg + db * db < distance) {
        distance = dr * dr + dg * dg + db * db;
        best = i;
      }
    }
    return best;
  };
  std::vector<uint8_t> indices(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel pixel = scene.at(x / 2, y * scene.height() / kHeight);
      indices[y * kWidth + x] = static_cast<uint8_t>(nearest(pixel.value_or(kBlack)));
    }
  }
  for (int plane = 0; plane < 4; ++plane) {
    for (int at = 0; at < kWidth * kHeight; at += 8) {
      uint8_t byte = 0;
      for (int bit = 0; bit < 8; ++bit) byte |= ((indices[at + bit] >> plane) & 1) << (7 - bit);
      lump.push_back(byte);
    }
  }
  return lump;
}

Lump Text(std::string_view text) { return Lump(text.begin(), text.end()); }

// The texts shown on leaving a cluster, and at the end. Lines are at most 300 units wide in the
// small font; the last text of the finale starts low, so it has room for seven lines only.
constexpr std::string_view kClusterMessages[] = {
    "the gates of the court are open behind\nyou. beyond the crater the road goes on,\nand "
    "the air grows hot.",
    "the crater is quiet. the fires die down.",
    "the town sleeps.",
    "the gallery is empty.",
    "the road ends here.",
};
constexpr std::string_view kWinMessages[] = {
    "the last fire of the crater goes out.\nthe court of gates stands open to the\nsky "
    "again, and its bells ring once.",
    "you walk back through the hub, past\nthe cistern and the gates. nothing\nfollows "
    "you.",
    "the game is over.\nthank you for playing.",
};

}  // namespace

void AddPages(WadWriter& wad, const Palette& palette) {
  wad.Add("STARTUP", StartupScreen());
  Album album(wad, palette);
  const Canvas scene = TitlePage(kDusk);
  Canvas title = scene;
  title.DrawCentered(DrawText("Tarnwick Sarnu", {14, 22, 4, kYellow, kRed}), 166, 171);
  // The three info pages are the three lumps after the title.
  album.AddRaw("TITLE", title);
  album.AddRaw("HELP1", TextPage(scene, "Controls", kControls));
  album.AddRaw("HELP2", TextPage(scene, "Advice", kAdvice));
  album.AddRaw("HELP3", TextPage(scene, "More Advice", kMoreAdvice));
  album.AddRaw("CREDIT", TextPage(scene, "Tarnwick Sarnu", kSampleCredits));
  album.Add("ADVISOR", DrawText("Press F1 for help", {7, 9, 2, kWhite, kIce}));
  album.AddRaw("AUTOPAGE", PaintParchment(320, 158, Rgb(0xD8C8A8), Rgb(0x7C6C54)));
  album.AddRaw("INTERPIC", PaintChart(kSea));
  album.AddRaw("FINALE1", PaintLandscape(kDusk));
  album.AddRaw("FINALE2", PaintLandscape(kSea));
  Canvas night = Canvas::Paint(kPageWidth, kPageHeight, [&](int x, int y) {
    const Color sky = Mix(kDusk.zenith * 0.25f, kDusk.zenith, 1.f * y / kPageHeight);
    return Hash(x, y, 3) > 0.996f ? Mix(sky, kWhite, 0.8f) : sky;
  });
  album.AddRaw("FINALE3", night);

  for (int i = 0; i < 5; ++i) {
    wad.Add("clus" + std::to_string(i + 1) + "msg", Text(kClusterMessages[i]));
  }
  for (int i = 0; i < 3; ++i) wad.Add("win" + std::to_string(i + 1) + "msg", Text(kWinMessages[i]));
}

}  // namespace tw::sample::sarnu_set
