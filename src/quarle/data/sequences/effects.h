// The states of missiles, their bursts, and everything else that is gone in a moment.
#pragma once

#include <utility>

#include "quarle/data/states.h"

namespace tw::quarle::sequences {

using enum Action;

// clang-format off
inline constexpr Sequence kEffectSequences[] = {
  Sequence{State::ShortPuff, Sprite::DUST}.Frames("ABCD", 4_tics).Vanish(),
  Sequence{State::Spark, Sprite::SPRK}.Bright("ABCDEFGH", 3_tics).Vanish(),
  Sequence{State::Blood, Sprite::GORE}
      .Frames("ABCDEFG", 3_tics).Label(State::BloodMedium).Frames("H", 8_tics)
      .Label(State::BloodSmall).Frames("I", 8_tics).Label(State::BloodDrop).Frames("J", 8_tics)
      .Vanish(),
  Sequence{State::Puff, Sprite::PUFF}.Bright("A", 4_tics).Frames("BCDE", 4_tics).Vanish(),
  Sequence{State::RisingSpark, Sprite::SPRK}.Bright("ABCDEFGH", 4_tics).Vanish(),
  Sequence{State::GlassShard, Sprite::GLAS}.Frames("A", 140_tics).Vanish(),
  Sequence{State::GlassSliver, Sprite::GLAS}.Frames("B", 105_tics).Vanish(),
  Sequence{State::GlassSplinter, Sprite::GLAS}.Frames("C", 70_tics).Vanish(),

  // What flames do to flesh: it staggers about until it has bled to death.
  Sequence{State::Burning, Sprite::BURN}
      .Bright("A", 3_tics).Bright("B", 3_tics, ExplodeAsType112)
      .Bright("CDCD", 3_tics, RoamRandomly).Bright("E", 3_tics, StopBlocking)
      .Bright("FGHIFGHI", 3_tics, RoamRandomly).Label(State::BurningOut)
      .Bright("JKLMJKLM", 3_tics, Bleed).Then(State::BurningOut),
  Sequence{State::Ashes, Sprite::ASHE}.Stay("A"),
  Sequence{State::Vaporising, Sprite::VAPR}
      .Bright("A", 4_tics).Bright("B", 4_tics, StopBlocking).Bright("CDEFGHIJ", 4_tics)
      .Then(State::Ashes),

  Sequence{State::SearerPuff, Sprite::ZAPS}.Bright("ABCDE", 4_tics).Vanish(),
  Sequence{State::TeleportFog, Sprite::TFOG}.Bright("ABCDEFEDCB", 6_tics).Vanish(),
  Sequence{State::ItemFog, Sprite::IFOG}.Bright("ABABCDE", 6_tics).Vanish(),
  Sequence{State::MissileSmoke, Sprite::SMOK}.Frames("ABCDEF", 4_tics).Vanish(),
  Sequence{State::FireDrop, Sprite::FDRP}.Bright("ABCDABCD", 8_tics).Vanish(),

  Sequence{State::ElectricBolt, Sprite::EBLT}.Bright("AB", 5_tics).Loop(),
  Sequence{State::ElectricBoltBurst, Sprite::ZAPS}
      .Bright("A", 3_tics, AlertTargetPlayer).Bright("BCDEFE", 3_tics).Vanish(),
  Sequence{State::PoisonBolt, Sprite::PBLT}.Frames("AB", 5_tics).Loop(),
  Sequence{State::PoisonBoltBurst, Sprite::PBLT}.Frames("CD", 4_tics).Vanish(),

  Sequence{State::Rocket, Sprite::RCKT}.Bright("AB", 4_tics, SmokeTrail).Loop(),
  Sequence{State::RocketBurst, Sprite::BOOM}
      .Bright("A", 4_tics, Blast64).Bright("BCDEFG", 3_tics).Vanish(),
  Sequence{State::LightRocketBurst, Sprite::BOOM}
      .Bright("A", 4_tics, Blast32).Bright("BCDEFG", 3_tics).Vanish(),
  Sequence{State::SeekingRocket, Sprite::SEEK}
      .Bright("A", 4_tics, SmokeTrail).Bright("B", 4_tics, SteerHoming).Loop(),

  Sequence{State::Grenade, Sprite::NADE}.Frames("ABCD", 3_tics, TicDown).Loop(),
  Sequence{State::GrenadeBurst, Sprite::BANG}
      .Bright("A", 2_tics, FloatUp).Bright("B", 3_tics, Blast192).Bright("CDEFGHIJKL", 3_tics)
      .Vanish(),
  Sequence{State::HeavyGrenade, Sprite::NADE}.Frames("ABCD", 3_tics, TicDown).Loop(),
  Sequence{State::HeavyGrenadeBurst, Sprite::BANG}
      .Bright("A", 2_tics, FloatUp).Bright("B", 3_tics, Blast128).Bright("CDEFGHIJKL", 3_tics)
      .Vanish(),
  Sequence{State::PhosphorusGrenade, Sprite::PNAD}.Frames("ABCD", 3_tics, TicDown).Loop(),
  Sequence{State::PhosphorusGrenadeBurst, Sprite::PNAD}
      .Bright("E", 2_tics, SpawnFlameBurst).Bright("FG", 3_tics).Vanish(),
  Sequence{State::PhosphorusFire, Sprite::PFIR}
      .Bright("AB", 3_tics).Label(State::PhosphorusBlaze).Bright("C", 4_tics, Burn)
      .Bright("D", 4_tics).Bright("E", 4_tics, Blast64).Bright("FGH", 4_tics)
      .Bright("C", 4_tics, TicDown).Then(State::PhosphorusBlaze),
  Sequence{State::PhosphorusFireOut, Sprite::PFIR}.Bright("IJKL", 4_tics).Vanish(),

  Sequence{State::Flame, Sprite::FLME}.Bright("ABC", 3_tics, TicDown).Loop(),
  Sequence{State::FlameBurst, Sprite::FLME}
      .Bright("D", 4_tics, FloatUp).Bright("EFGHI", 4_tics).Vanish(),

  Sequence{State::Torpedo, Sprite::TORP}.Bright("ABCD", 4_tics).Loop(),
  Sequence{State::TorpedoBurst, Sprite::TBST}
      .Bright("AB", 5_tics).Bright("C", 6_tics, TorpedoBurst).Bright("DE", 6_tics).Vanish(),
  Sequence{State::TorpedoWave, Sprite::WAVE}.Bright("ABCABC", 6_tics).Vanish(),
  Sequence{State::TorpedoWaveBurst, Sprite::WAVE}.Bright("DEF", 4_tics).Vanish(),

  Sequence{State::Laser, Sprite::LASR}.Bright("AB", 4_tics).Loop(),
  Sequence{State::LaserBurst, Sprite::LASR}.Bright("CDEF", 4_tics).Vanish(),
  Sequence{State::Hook, Sprite::HOOK}.Frames("AB", 2_tics, RocketTrail).Loop(),
  Sequence{State::HookBurst, Sprite::HOOK}.Frames("C", 6_tics).Vanish(),
  Sequence{State::HookChain, Sprite::LINK}.Frames("A", 12_tics).Vanish(),

  Sequence{State::SpectralShot, Sprite::SSHT}
      .Bright("AB", 4_tics).Bright("C", 4_tics, SpectralTrail).Loop(),
  Sequence{State::SpectralTrail, Sprite::STRL}.Bright("ABC", 5_tics).Vanish(),
  Sequence{State::FanBolt, Sprite::SFAN}.Bright("ABCD", 4_tics).Loop(),
  Sequence{State::SpectralBurst, Sprite::SBST}
      .Bright("A", 3_tics, AlertTargetPlayer).Bright("BCDEFG", 4_tics).Vanish(),
  Sequence{State::SpectralSphere, Sprite::SORB}
      .Bright("AB", 4_tics).Bright("C", 6_tics, TripleSpread).Bright("DE", 4_tics).Loop(),
  Sequence{State::SpectralSphereBurst, Sprite::SBST}
      .Bright("A", 3_tics, Blast32).Bright("BCDEFG", 4_tics).Vanish(),
  Sequence{State::SpectralSeeker, Sprite::SSEK}.Bright("ABCD", 3_tics, SteerHoming).Loop(),
  Sequence{State::RainBolt, Sprite::RAIN}.Bright("ABCD", 4_tics).Loop(),
  Sequence{State::SpectralSpot, Sprite::SPOT}
      .Bright("A", 4_tics, TicDown).Bright("B", 4_tics, SpectralRain).Bright("CD", 4_tics, TicDown)
      .Loop(),
  Sequence{State::SpectralSpotOut, Sprite::SPOT}.Bright("EFG", 4_tics).Vanish(),

  Sequence{State::SpectreChunkA, Sprite::CHKA}.Bright("ABCDEFG", 6_tics).Vanish(),
  Sequence{State::SpectreChunkB, Sprite::CHKB}.Bright("ABCDEFGHIJ", 5_tics).Vanish(),
  Sequence{State::LeaperArm, Sprite::LARM}.Frames("ABCDEFG", 5_tics).Stay("H"),
  Sequence{State::OverseerPlate, Sprite::OPLT}.Frames("ABCDEFG", 5_tics).Stay("H"),
};
// clang-format on

// A piece of debris starts at any one of these rows, and lies there until it is gone.
constexpr auto DebrisSequences(State first, Sprite sprite) {
  // One letter for each debris picture, nineteen in all from A to S. The position of a letter is
  // also the offset of its state from `first`, so reordering the string changes which state shows
  // which picture. The characters belong to a string literal and live as long as the program, so
  // the one-letter views cut from them below do not dangle once this function has returned.
  constexpr std::string_view kPictures = "ABCDEFGHIJKLMNOPQRS";
  // Ties the letters to the count that sets how many rows are made. One letter too few would not
  // be caught by `substr`: with eighteen letters, the last index, 18, equals the length, and
  // `substr(18, 1)` gives an empty view instead of failing. One letter too many would just never
  // get a row. A change to the count therefore needs a matching change to the string.
  static_assert(kPictures.size() == kDebrisPictures);
  // The lambda is there only to turn the count into a pack of indices, 0 to 18, that the return
  // expression can expand; it is called at once with the `index_sequence` that supplies them. It
  // captures by reference because it uses both parameters, and because calling `substr` on
  // `kPictures` needs the object itself, constexpr or not.
  return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
    // The array's length is deduced from the number of expanded elements, and their order follows
    // the indices. Index 0 gives the state `first` with picture A, index 3 gives `first + 3` with
    // picture D, and index 18 gives `first + 18` with picture S. Each element is a whole sequence
    // of one frame that ends in its own `Vanish`, so a piece keeps the picture it started with for
    // 700 tics and does not step through the others.
    return std::array{
        Sequence{first + kIndex, sprite}.Frames(kPictures.substr(kIndex, 1), 700_tics).Vanish()...};
  }
  (std::make_index_sequence<kDebrisPictures>());
}

// Fills nineteen states in a row, `State::FleshDebris` to `State::FleshDebris + 18`. The
// enumeration has to keep that whole run for these pictures, as a state placed inside it would
// share its number with one of these rows.
inline constexpr auto kFleshDebrisSequences = DebrisSequences(State::FleshDebris, Sprite::OFAL);
// The same letters with another sprite, so SCRP needs pictures A to S just as OFAL does. Its run
// of nineteen states starts at `State::MetalDebris` and must not overlap the flesh run, so the two
// starting states have to lie at least nineteen apart.
inline constexpr auto kMetalDebrisSequences = DebrisSequences(State::MetalDebris, Sprite::SCRP);

}  // namespace tw::quarle::sequences
