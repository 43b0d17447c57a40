// Writes vell.wad and vell2.wad into the folder that it is given.
#include "sampledata/vell/vell_set.h"

int main(int argc, char** argv) {
  using namespace tw::sample;
  using namespace tw::sample::vell_set;
  if (argc != 2) Fail("usage: make_vell_data FOLDER");

  const Palette palette = MakePalette();
  // Lumps that do not depend on the edition are made once. Each edition then starts from its own
  // copy, so the pages and levels added to one wad do not end up in the other.
  WadWriter common;
  AddColorTables(common, palette);
  AddSounds(common);
  AddMusic(common);
  AddInterface(common, palette);
  AddSurfaces(common, palette);
  AddSprites(common, palette);

  for (const Edition edition : {Edition::Episodes, Edition::Sequel}) {
    WadWriter wad = common;
    AddPages(wad, palette, edition);
    AddLevels(wad, edition);
    wad.Save(std::string(argv[1]) + (edition == Edition::Sequel ? "/vell2.wad" : "/vell.wad"));
  }
}
