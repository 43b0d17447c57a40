// The sound effects, the songs and the instrument bank, and the spoken lines of the voices file.
#include <set>
#include <string>

#include "quarle/data/sounds.h"
#include "sampledata/kit/audio/effects.h"
#include "sampledata/kit/audio/music.h"
#include "sampledata/quarle/quarle_set.h"

namespace tw::sample::quarle_set {
namespace {

using namespace sound;

// A sound's name says what makes it; the first part found in it chooses the recipe.
// clang-format off
constexpr NamedRecipe kKinds[] = {
    {"dth", kWail},    {"pn", kGrunt},      {"pain", kGrunt},   {"see", kShout},
    {"sit", kShout},   {"act", kGrowl},     {"atk", kWhoosh},   {"exp", kBlast},
    {"xpl", kExplosion}, {"rifle", kShot},  {"fire", kCrackle}, {"burn", kCrackle},
    {"dor", kMotorUp}, {"dr", kMotorUp},    {"pst", kMotorDown}, {"mov", kGrind},
    {"sw", kClick},    {"up", kBlip},       {"tele", kShimmer}, {"alarm", kScreech},
    {"glass", kClatter}, {"ht", kThud},     {"lck", kEngine},   {"amb", kScreech},
    {"wfall", kCharge}, {"wriver", kCharge}, {"wdrip", kSquelch}, {"wsplsh", kSquelch},
    {"slop", kSquelch}, {"proton", kZap},   {"plasma", kZap},   {"valve", kGrind},
};
// clang-format on

constexpr SoundRecipe kDefault = kClick;

}  // namespace

void AddSounds(WadWriter& wad) {
  std::set<std::string_view> made;
  for (const tw::quarle::SoundRow& row : tw::quarle::kSounds) {
    if (row.sound == tw::quarle::Sound::None || !made.insert(row.name).second) continue;
    const std::string lump = "ds" + std::string(row.name);
    wad.Add(lump, MakeSampledSound(RecipeByName(row.name, kKinds, kDefault), lump));
  }
  wad.Add("GENMIDI", MakeInstrumentBank());
  std::set<std::string_view> songs;
  for (size_t number = 1; number < tw::quarle::kSongNames.size(); ++number) {
    const std::string_view song = tw::quarle::kSongNames[number];
    if (!songs.insert(song).second) continue;
    const Tune& tune = song == "logo" ? kTitleTune : song == "end" ? kStoryTune : LevelTune(number);
    wad.Add("d_" + std::string(song), EncodeMus(tune));
  }
}

void AddVoices(WadWriter& wad) {
  // The conversations of the town name these; a spoken line is a short sound.
  for (const char* name : {"voc1", "voc2", "voc3", "voc4"}) {
    wad.Add(name, MakeSampledSound(kShout, name));
  }
}

}  // namespace tw::sample::quarle_set
