#include "sector_world.h"

#include "engine/util/m_string.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/level/specials/p_surface_anims.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "support/journey.h"
#include "world/p_probe.h"

namespace tw::sarnu {

void SN_BeginSequence(const Position*, int32_t type) {
  test::heard.push_back(M_Format("begin %d", type));
}
void SN_EndSequence(const Position*) { test::heard.push_back("end"); }
void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int) {
  test::heard.push_back(M_Format("sound %d%s", int(sound), origin.position ? " here" : ""));
}

namespace test {
namespace {

// The surfaces that the data set animates are read at start-up; the tests' data sets animate none
// until a test reads some.
const tw::test::FreshStart kNothingAnimated([] {
  tw::test::LoadLumps({tw::test::TextLump("ANIMDEFS", "")});
  P_InitFTAnims();
});

}  // namespace

std::vector<std::string> heard;

MapBuilder YardMap(sample::SectorSpec yard) {
  MapBuilder map;
  map.AddSector(Box(-512, -512, 512, 512), {.ceiling = 256});
  yard.tag = kTag;
  map.AddSector(Box(512, 0, 640, 128), yard);
  map.AddSector(Box(640, 0, 704, 128), {.floor = 40, .ceiling = 192});
  map.AddSector(Box(512, 128, 640, 192), {.floor = 64, .ceiling = 160});
  return map;
}

void Start(const MapBuilder& map) {
  heard.clear();
  tw::test::LoadMap(map.Build(), {.map_format = MapFormat::Scripted});
  mover_rules = kMoverRules;
  P_ClearActiveMovers();
  // As a level's start does: the walls that scrolled and the sectors that lightning lit were the
  // last level's, which is gone. A test's map has no lightning until the test gives it some.
  P_CollectScrollingLines();
  P_SetupLightning({});
  world_rules.position_check = [](Actor& actor, Fixed x, Fixed y) {
    P_BeginProbe(actor, x, y);
    return P_ProbeLines([](Line& line) {
      if (!line.back_sector) return false;
      P_ProbeOpening(line);
      return true;
    });
  };
  world_rules.crush_check = [](Actor& actor) {
    if (!P_RefitHeight(actor)) crush.no_fit = true;
    return true;
  };
}

void RunTics(int count) {
  for (int i = 0; i < count; ++i) {
    P_RunAllThinkers();
    P_UpdateSurfaceAnims();
    ++level.time;
  }
}

std::string Journey(Sector& sector) {
  return tw::test::Journey(sector, [] { RunTics(1); });
}

}  // namespace test
}  // namespace tw::sarnu
