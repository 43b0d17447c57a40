// Writes morvant.wad into the folder that it is given.
#include "sampledata/morvant/morvant_set.h"

int main(int argc, char** argv) {
  using namespace tw::sample;
  using namespace tw::sample::morvant_set;
  if (argc != 2) Fail("usage: make_morvant_data FOLDER");

  const Palette palette = MakePalette();
  const Palette faded = MakeFadedPalette();
  WadWriter wad;
  AddColorTables(wad, palette, faded);
  AddPages(wad, palette, faded);
  AddInterface(wad, palette);
  AddSounds(wad);
  AddLevels(wad);
  AddSurfaces(wad, palette);
  AddSprites(wad, palette);
  wad.Save(std::string(argv[1]) + "/morvant.wad");
}
