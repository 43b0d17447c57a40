// Writes quarle1.wad and voices.wad into the folder that it is given.
#include "sampledata/quarle/quarle_set.h"

// Makes one palette first and hands it to each step that draws, so the pictures and the colour
// tables agree; the sounds, maps and voices are made without it.
int main(int argc, char** argv) {
  using namespace tw::sample;
  using namespace tw::sample::quarle_set;
  // The count includes the program's own name, so 2 means exactly one folder.
  if (argc != 2) Fail("usage: make_quarle_data FOLDER");

  const Palette palette = MakePalette();
  WadWriter wad;
  AddColorTables(wad, palette);
  AddSounds(wad);
  AddLevels(wad);
  AddSurfaces(wad, palette);
  AddSprites(wad, palette);
  AddInterface(wad, palette);
  AddPages(wad, palette);
  wad.Save(std::string(argv[1]) + "/quarle1.wad");

  WadWriter voices;
  AddVoices(voices);
  voices.Save(std::string(argv[1]) + "/voices.wad");
}
