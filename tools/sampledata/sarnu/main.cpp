// Writes sarnu.wad into the folder that it is given.
#include "sampledata/sarnu/sarnu_set.h"

int main(int argc, char** argv) {
  using namespace tw::sample;
  using namespace tw::sample::sarnu_set;
  // argc counts the program's own name, so 2 means exactly one folder.
  if (argc != 2) Fail("usage: make_sarnu_data FOLDER");

  const Palette palette = MakePalette();
  WadWriter wad;
  AddColorTables(wad, palette);
  AddPages(wad, palette);
  AddInterface(wad, palette);
  AddSounds(wad);
  AddLevels(wad);
  AddSurfaces(wad, palette);
  AddSprites(wad, palette);
  // Only Save receives the path, so each Add call must come before it.
  wad.Save(std::string(argv[1]) + "/sarnu.wad");
}
