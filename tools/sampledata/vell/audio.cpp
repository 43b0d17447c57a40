/*
 * Turns tables of sound recipes and song names into the sound, music and instrument lumps of a
 * wad. AddSounds walks the recipe table and writes two forms of each effect, while AddMusic walks
 * the song list, asks TuneOf for a tune and encodes it in one of two formats. Both just add lumps
 * to the writer they are given, so neither needs the other to run first.
 */
#include "sampledata/kit/audio/effects.h"
#include "sampledata/kit/audio/music.h"
#include "sampledata/kit/words.h"
#include "sampledata/vell/vell_set.h"
#include "vell/data/sounds.h"

namespace tw::sample::vell_set {
namespace {

using namespace sound;

// clang-format off
constexpr SoundKind kSoundKinds[] = {
    {kShot,      "pistol chgun"},
    {kBlast,     "shotgn dshtgn firxpl"},
    {kExplosion, "rxplod barexp"},
    {kWhoosh,    "rlaunc firsht skeswg skeatk flamst bospit boscub claw"},
    {kZap,       "plasma"},
    {kCharge,    "arc vilatk"},
    {kEngine,    "sawup sawidl sawful sawhit"},
    {kClick,     "dbopn dbcls swtchn tink"},
    {kClatter,   "sgcock dbload swtchx wpnup"},
    {kThud,      "pstop punch skepch hoof"},
    {kClang,     "metal bspwlk"},
    {kMotorUp,   "pstart doropn bdopn"},
    {kMotorDown, "dorcls bdcls"},
    {kGrind,     "stnmov"},
    {kCrackle,   "flame skeact"},
    {kSquelch,   "slop plomdt"},
    {kBlip,      "itemup radio"},
    {kChime,     "getpow itmbk"},
    {kShimmer,   "telept"},
    {kGrunt,     "plpain popain oof noway mnpain plompn"},
    {kShout,     "posit1 posit2 posit3 sssit manatk"},
    {kScream,    "pldeth pdiehi podth1 podth2 podth3 ssdth bgdth1 bgdth2 skldth"},
    {kGrowl,     "dmpain sgtatk posact bgact dmact bspact vilact bgsit1 bgsit2"},
    {kRoar,      "sgtsit brssit cybsit spisit kntsit mansit pesit bossit bospn"},
    {kWail,      "sgtdth cacdth brsdth cybdth spidth bspdth vildth kntdth pedth skedth bosdth mandth"},
    {kScreech,   "vipain pepain cacsit bspsit vilsit sklatk skesit"},
};
// clang-format on

const Tune& TuneOf(std::string_view song, size_t number) {
  if (song.starts_with("intro") || song == "tv2ttl") return kTitleTune;
  if (song == "inter" || song == "tv2int") return kTallyTune;
  if (song == "victor" || song == "read_m" || song == "bunny") return kStoryTune;
  // The special songs are caught above, so what is left counts as a level's song. Songs count from
  // 1 and tunes from 0: song 1 plays tune 0.
  return LevelTune(number - 1);
}

}  // namespace

void AddSounds(WadWriter& wad) {
  for (const SoundKind& kind : kSoundKinds) {
    for (const std::string& name : Words(kind.names)) {
      // The same recipe and name feed both forms, sampled under ds and speaker under dp. Lump
      // names in a wad hold eight characters, so a sound's name can have at most six.
      wad.Add("ds" + name, MakeSampledSound(kind.recipe, name));
      wad.Add("dp" + name, MakeSpeakerSound(kind.recipe, name));
    }
  }
}

// Every third song is a MIDI file.
void AddMusic(WadWriter& wad) {
  wad.Add("GENMIDI", MakeInstrumentBank());
  // Entry 0 of the song table is passed over, which keeps number in step with the count from 1
  // that TuneOf expects.
  for (size_t number = 1; number < vell::kSongs.size(); ++number) {
    const std::string name(vell::kSongs[number].name);
    const Tune& tune = TuneOf(name, number);
    wad.Add("d_" + name, number % 3 == 0 ? EncodeMidi(tune) : EncodeMus(tune));
  }
}

}  // namespace tw::sample::vell_set
