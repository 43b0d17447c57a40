// The states of the common missiles, of puffs and fog, and of the player's body.
#pragma once

#include "vell/data/states.h"

namespace tw::vell::sequences {

using enum Action;

// clang-format off
inline constexpr Sequence kEffectSequences[] = {
  // Lighter wounds join the splat further on, and a blow in melee skips the puff's spark.
  Sequence{State::Blood, Sprite::BLUD}
      .Frames("A", 7_tics).Label(State::BloodMedium).Frames("B", 7_tics)
      .Label(State::BloodSmall).Frames("C", 9_tics).Vanish(),
  Sequence{State::Puff, Sprite::PUFF}
      .Bright("A", 5_tics).Bright("B", 3_tics).Label(State::PuffSmoke).Frames("CD", 5_tics)
      .Vanish(),

  Sequence{State::Fireball, Sprite::BAL1}.Bright("AB", 5_tics).Loop(),
  Sequence{State::FireballBurst, Sprite::BAL1}.Bright("CDEF", 5_tics).Vanish(),
  Sequence{State::ShockBall, Sprite::BAL2}.Bright("AB", 3_tics).Loop(),
  Sequence{State::ShockBallBurst, Sprite::BAL2}.Bright("CDEF", 5_tics).Vanish(),
  Sequence{State::Plasma, Sprite::PLSS}.Bright("AB", 4_tics).Loop(),
  Sequence{State::PlasmaBurst, Sprite::PLSE}.Bright("ABCD", 4_tics).Vanish(),
  Sequence{State::ArcBall, Sprite::BFS1}.Bright("AB", 5_tics).Loop(),
  Sequence{State::ArcBallBurst, Sprite::BFE1}
      .Bright("AB", 7_tics).Bright("C", 7_tics, ArcBurst).Bright("DE", 9_tics).Vanish(),
  Sequence{State::ArcFlash, Sprite::BFE2}.Bright("ABCD", 6_tics).Vanish(),
  Sequence{State::Rocket, Sprite::MISL}.Bright("A", 4_tics).Loop(),
  Sequence{State::RocketBurst, Sprite::MISL}
      .Bright("B", 6_tics, ExplosionDamage).Bright("CDE", 5_tics).Vanish(),
  Sequence{State::TeleportFog, Sprite::TFOG}.Bright("ABCBCDEFGH", 5_tics).Vanish(),
  Sequence{State::ItemFog, Sprite::IFOG}.Bright("ABCBCDEF", 4_tics).Vanish(),

  Sequence{State::PlayerStand, Sprite::PLAY}.Stay("A"),
  Sequence{State::PlayerRun, Sprite::PLAY}.Frames("ABCD", 5_tics).Loop(),
  Sequence{State::PlayerAttack, Sprite::PLAY}.Frames("E", 10_tics).Then(State::PlayerStand),
  Sequence{State::PlayerFlash, Sprite::PLAY}.Bright("F", 5_tics).Then(State::PlayerAttack),
  Sequence{State::PlayerPain, Sprite::PLAY}
      .Frames("H", 3_tics).Frames("H", 5_tics, PainCry).Then(State::PlayerStand),
  Sequence{State::PlayerDie, Sprite::PLAY}
      .Frames("H", 6_tics).Frames("I", 8_tics, PlayerDeathCry).Frames("J", 8_tics, BecomeNonSolid)
      .Frames("KLMM", 8_tics).Label(State::PlayerCorpse).Stay("N"),
  Sequence{State::PlayerGib, Sprite::PLAY}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, BecomeNonSolid).Frames("QRSTU", 5_tics)
      .Label(State::PlayerGibbed).Stay("V"),
};
// clang-format on

}  // namespace tw::vell::sequences
