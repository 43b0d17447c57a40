// Writes morvant.wad and morvant1.wad into the folder that it is given.
#include "sampledata/morvant/morvant_set.h"

int main(int argc, char** argv) {
  using namespace tw::sample;
  using namespace tw::sample::morvant_set;
  if (argc != 2) Fail("usage: make_morvant_data FOLDER");

  const Palette palette = MakePalette();
  const Palette faded = MakeFadedPalette();
  WadWriter common;
  AddColorTables(common, palette, faded);
  AddPages(common, palette, faded);
  AddInterface(common, palette);
  AddSounds(common);
  // Kept apart from common because the levels, which differ by edition, go between the two:
  // colours, pages, interface and sounds first, then levels, then walls and sprites.
  WadWriter surfaces;
  AddSurfaces(surfaces, palette);
  AddSprites(surfaces, palette);

  for (const Edition edition : {Edition::Extended, Edition::Shareware}) {
    // A fresh copy for each pass; adding to common itself would carry the extended levels into the
    // shareware file.
    WadWriter wad = common;
    AddLevels(wad, edition);
    wad.Append(surfaces);
    wad.Save(std::string(argv[1]) +
             (edition == Edition::Shareware ? "/morvant1.wad" : "/morvant.wad"));
  }
}
