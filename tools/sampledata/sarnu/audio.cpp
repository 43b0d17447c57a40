// The sound effects and the script that names them, the sound sequences, the songs and the
// instrument bank.
#include <array>
#include <string>

#include "sampledata/kit/audio/effects.h"
#include "sampledata/kit/audio/music.h"
#include "sampledata/sarnu/sarnu_set.h"
#include "sarnu/data/sounds.h"

namespace tw::sample::sarnu_set {
namespace {

using namespace sound;

// A sound's tag says what makes it; the first word found in it chooses the recipe.
// clang-format off
constexpr NamedRecipe kKinds[] = {
    {"Explode", kBlast},    {"Death", kWail},       {"Scream", kScream},   {"Pain", kGrunt},
    {"Sight", kRoar},       {"Active", kGrowl},     {"Attack", kWhoosh},   {"Fire", kWhoosh},
    {"Hit", kThud},         {"Miss", kWhoosh},      {"Zap", kZap},         {"Lightning", kZap},
    {"Door", kMotorUp},     {"Platform", kMotorUp}, {"Move", kGrind},      {"Switch", kClick},
    {"Valve", kClang},       {"Rope", kGrind},       {"Pickup", kBlip},     {"Piece", kChime},
    {"Build", kChime},      {"Artifact", kBlip},    {"Teleport", kShimmer},{"Thunder", kExplosion},
    {"Earthquake", kExplosion}, {"Shatter", kClatter}, {"Splash", kSquelch}, {"Gloop", kSquelch},
    {"Sizzle", kCrackle},   {"Ignite", kCrackle},   {"Burn", kCrackle},    {"Wind", kCharge},
    {"Ambient", kScreech},  {"Voice", kShout},      {"Grunt", kGrunt},     {"Cough", kGrunt},
    {"Splat", kThud},       {"Land", kThud},        {"Bounce", kClatter},  {"Bell", kClang},
    {"Chat", kClick},       {"Menu", kClick},       {"Tick", kClick},      {"Drip", kSquelch},
    {"Success", kChime},    {"Fail", kThud},        {"Respawn", kChime},   {"Fireball", kBlast},
};
// clang-format on

constexpr SoundRecipe kDefault = kClick;

// The name of the lump that holds sound n.
std::string LumpOf(int n) {
  // Zero padding keeps every name at five characters: 47 gives "SN047" and 123 gives "SN123". It
  // holds for 0 to 999; at 1000 the first digit would become ':', the character after '9'.
  std::string name = "SN000";
  name[2] = static_cast<char>('0' + n / 100);
  name[3] = static_cast<char>('0' + n / 10 % 10);
  name[4] = static_cast<char>('0' + n % 10);
  return name;
}

// What each sector and polyobject sequence plays; the level machinery names the rows.
constexpr std::string_view kSequences = R"(:Platform
  playuntildone PlatformStart
  playrepeat StoneMove
  stopsound PlatformStop
end
:PlatformMetal
  playuntildone PlatformStartMetal
  playrepeat MetalMove
  stopsound PlatformStop
end
:Silence
end
:Lava
  playrepeat LavaMove
end
:Water
  playrepeat WaterMove
end
:Ice
  playuntildone IceStartMove
  playrepeat StoneMove
  stopsound PlatformStop
end
:Earth
  playuntildone EarthStartMove
  playrepeat StoneMove
  stopsound PlatformStop
end
:PlatformMetal2
  playuntildone PlatformStartMetal
  playrepeat MetalMove
  stopsound DoorCloseMetal
end
:DoorNormal
  play DoorOpen
  playrepeat StoneMove
  stopsound DoorCloseLight
end
:DoorHeavy
  play DoorOpen
  playrepeat StoneMove
  stopsound DoorCloseHeavy
end
:DoorMetal
  play DoorOpenMetal
  playrepeat MetalMove
  stopsound DoorCloseMetal
end
:DoorCreak
  playuntildone DoorCreak
  playrepeat StoneMove
  stopsound DoorCloseLight
end
:DoorMetal2
  play DoorOpenMetal
  playrepeat MetalMove
  stopsound DoorCloseMetal
end
:Wind
  volume 96
  playrepeat Wind
  delayrand 35 105
end
)";

}  // namespace

// Builds the script alongside the sound lumps, so that both take their names from LumpOf and
// cannot drift apart.
void AddSounds(WadWriter& wad) {
  std::string script = "; The lump of each sound, and the song of each map.\n";
  wad.Add("default", MakeSampledSound(kDefault, "default"));
  // Starts at 1, so sound 0 gets neither a lump nor a line in the script. The count must not pass
  // 1000, the limit of LumpOf.
  for (int n = 1; n < tw::sarnu::kNumSounds; ++n) {
    const std::string_view tag = tw::sarnu::kSounds[static_cast<tw::sarnu::Sound>(n)].tag;
    // A tag with "Move" in it and no earlier word of kKinds, such as StoneMove, gets kGrind. A tag
    // that matches no word falls back to kDefault, so every sound here has a lump.
    wad.Add(LumpOf(n), MakeSampledSound(RecipeByName(tag, kKinds, kDefault), LumpOf(n)));
    // Were StoneMove number 47, its line would read "StoneMove SN047". The tag is turned into a
    // string first because a string_view cannot be joined with +.
    script += std::string(tag) + " " + LumpOf(n) + "\n";
  }
  // The song written here is the very text used as the lump's name in the last loop, so each line
  // points to a lump that exists.
  for (const auto& [map, song] : kMapSongs) {
    script += "$MAP " + std::to_string(map) + " " + std::string(song) + "\n";
  }
  // Has to follow both loops, since the lump is a copy of the script as it stands at this moment.
  wad.Add("sndinfo", Lump(script.begin(), script.end()));
  // The sequences name sounds by tag and not by lump, so a tag renamed in the sound table has to
  // be renamed in kSequences too.
  wad.Add("SNDSEQ", Lump(kSequences.begin(), kSequences.end()));

  wad.Add("GENMIDI", MakeInstrumentBank());
  wad.Add("sarnu", EncodeMus(kTitleTune));
  wad.Add("hub", EncodeMus(kTallyTune));
  wad.Add("hall", EncodeMus(kStoryTune));
  // Two names may carry the same tune, as "hall" and "orb" do here, and "hub" and "chess"; each is
  // still a full lump of its own.
  wad.Add("orb", EncodeMus(kStoryTune));
  wad.Add("chess", EncodeMus(kTallyTune));
  // Tunes are chosen by place in kMapSongs, counted from 0, and not by map number. Reordering that
  // table therefore gives the songs other tunes, while the script's lines still pair the same maps
  // and names.
  size_t number = 0;
  for (const auto& [map, song] : kMapSongs) wad.Add(song, EncodeMus(LevelTune(number++)));
}

}  // namespace tw::sample::sarnu_set
