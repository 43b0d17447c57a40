// The sound effects, the songs and the instrument bank.
#include <set>

#include "morvant/data/sounds.h"
#include "sampledata/kit/audio/effects.h"
#include "sampledata/kit/audio/music.h"
#include "sampledata/kit/words.h"
#include "sampledata/morvant/morvant_set.h"

namespace tw::sample::morvant_set {
namespace {

using namespace sound;

// Every sound with a lump of its own; the linked ones play another's.
// clang-format off
constexpr SoundKind kSoundKinds[] = {
    {kZap,       "gldhit hrnsht blssht sorzap"},
    {kBlast,     "phohit hrnhit lobhit blshit sordexp podexp"},
    {kExplosion, "hrnpow"},
    {kWhoosh,    "gntful phosht lobsht bowsht impat1 mumat1 bstatk clkatk snkatk kgtatk wizatk "
                 "minat1 hedat1 soratk"},
    {kCharge,    "gntact lobpow stfpow sorrise hedat2"},
    {kEngine,    "gntpow gntuse ramrain"},
    {kCrackle,   "stfcrk burn ramphit"},
    {kClick,     "switch chat"},
    {kClatter,   "wpnup keyup bounce"},
    {kThud,      "stfhit gnthit mumat2 impat2 kgtat2 minat2 plroof chicpk1 chicpk2 chicpk3"},
    {kClang,     "minat3 hedat3 sordbon"},
    {kMotorUp,   "pstart doropn dormov"},
    {kMotorDown, "dorcls pstop"},
    {kGrind,     "stnmov"},
    {kSquelch,   "ripslop newpod splash gloop"},
    {kBlip,      "itemup artiup artiuse"},
    {kChime,     "respawn gfrag"},
    {kShimmer,   "telept sordsph"},
    {kGrunt,     "imppai mumpai bstpai clkpai snkpai kgtpai wizpai minpai hedpai sorpai sbtpai "
                 "plrpai chicpai"},
    {kShout,     "impsit mumsit clksit snksit wizsit chicatk"},
    {kScream,    "plrdth gibdth plrwdth plrcdth chicdth"},
    {kGrowl,     "impact mumhed bstact clkact snkact wizact minact hedact soract sbtact chicact"},
    {kRoar,      "bstsit kgtsit minsit hedsit sorsit"},
    {kWail,      "impdth mumdth bstdth clkdth snkdth kgtdth wizdth mindth heddth sbtdth"},
    {kScreech,   "amb1 amb2 amb3 amb4 amb5 amb6 amb7 amb8 amb9 amb10 amb11"},
    {{2.0f, 90, 70, 1, 0, 0, 0.2f}, "waterfl wind"},
};
// clang-format on

const Tune& TuneOf(std::string_view song, size_t number) {
  // These three lumps go by name, whatever their place in the table; for the rest the index picks
  // the tune.
  if (song == "MUS_TITL") return kTitleTune;
  if (song == "MUS_INTR") return kTallyTune;
  if (song == "MUS_CPTD") return kStoryTune;
  return LevelTune(number);
}

}  // namespace

// Writes the effects, then the bank and the songs. The names made are kept in one set, so that a
// name with two recipes fails in the first loop, and the second can check that the sounds the game
// lists were made. A name that only the recipes have is written all the same.
void AddSounds(WadWriter& wad) {
  std::set<std::string> made;
  for (const SoundKind& kind : kSoundKinds) {
    // Long lists are adjoining literals, which the language joins as they stand; the space at the
    // end of a piece keeps wizatk and minat1 from becoming one name.
    for (const std::string& name : Words(kind.names)) {
      if (!made.insert(name).second) Fail("two recipes for the sound " + name);
      wad.Add(name, MakeSampledSound(kind.recipe, name));
    }
  }
  for (const tw::morvant::SoundRow& row : tw::morvant::kSounds) {
    // Rows with an empty name or a leading dash need no recipe. The set holds std::string and has
    // no lookup by view, hence the copy.
    if (!row.name.empty() && !row.name.starts_with('-') && !made.contains(std::string(row.name)))
      Fail("no recipe for the sound " + std::string(row.name));
  }

  // Several levels share a song; each is written once.
  wad.Add("GENMIDI", MakeInstrumentBank());
  // Views are enough here, as the names belong to a table that outlives the loop.
  std::set<std::string_view> songs;
  for (size_t number = 0; number < tw::morvant::kSongLumps.size(); ++number) {
    const std::string_view song = tw::morvant::kSongLumps[number];
    // A song met again is skipped, so its tune comes from the first index that has it: one shared
    // by 2 and 7 gets LevelTune(2), unless TuneOf knows it by name.
    if (songs.insert(song).second) wad.Add(song, EncodeMus(TuneOf(song, number)));
  }
}

}  // namespace tw::sample::morvant_set
