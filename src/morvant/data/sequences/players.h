// The states of the player's body, the flying skull, the chicken that the morph egg makes of a
// player or a monster, and its feathers.
#pragma once

#include "morvant/data/sequences/notation.h"

namespace tw::morvant::sequences {

// clang-format off
inline constexpr Sequence kPlayerSequences[] = {
  Sequence{State::PlayerStand, Sprite::PLAY}.Stay("A"),
  Sequence{State::PlayerRun, Sprite::PLAY}.Frames("ABCD", 4_tics).Loop(),
  Sequence{State::PlayerAttack, Sprite::PLAY}.Frames("E", 12_tics).Then(State::PlayerStand),
  Sequence{State::PlayerFire, Sprite::PLAY}.Frames("F", 6_tics).Then(State::PlayerAttack),
  Sequence{State::PlayerPain, Sprite::PLAY}
      .Frames("G", 4_tics).Frames("G", 4_tics, PainCry).Then(State::PlayerStand),
  Sequence{State::PlayerDie, Sprite::PLAY}
      .Frames("H", 6_tics).Frames("I", 6_tics, DeathCry).Frames("J", 6_tics)
      .Frames("K", 6_tics, DropAndUnblock).Frames("LMNO", 6_tics)
      .Label(State::PlayerCorpse).Stay("P", KeepPlayerCorpse),
  // The head flies off as a skull of its own, which the view follows.
  Sequence{State::PlayerBurst, Sprite::PLAY}
      .Frames("Q", 5_tics).Frames("R", 5_tics, SkullDetach).Frames("S", 5_tics, DeathCry)
      .Frames("T", 5_tics).Frames("U", 5_tics, DropAndUnblock).Frames("VWX", 5_tics)
      .Stay("Y", KeepPlayerCorpse),
  Sequence{State::PlayerBurn, Sprite::FDTH}
      .Bright("A", 5_tics, FlameSound).Bright("B", 4_tics, DeathCry).Bright("C", 5_tics)
      .Bright("D", 4_tics).Bright("E", 5_tics).Bright("F", 4_tics).Bright("G", 5_tics, FlameSound)
      .Bright("H", 4_tics).Bright("I", 5_tics).Bright("J", 4_tics).Bright("K", 5_tics)
      .Bright("L", 4_tics).Bright("M", 5_tics).Bright("N", 4_tics)
      .Bright("O", 5_tics, DropAndUnblock).Bright("P", 4_tics).Frames("Q", 5_tics)
      .Frames("R", 4_tics).Label(State::PlayerAshes).Frames("S", 5_tics, BurnWaitReborn)
      .Then(State::PlayerAshes),
  Sequence{State::PlayerAshesLeft, Sprite::FDTH}.Stay("T"),
  Sequence{State::Skull, Sprite::BSKL}.Frames("ABCDE", 5_tics, SkullFloorCheck).Loop(),
  Sequence{State::SkullOnFloor, Sprite::BSKL}.Frames("F", 16_tics, SkullWaitReborn).Loop(),
  Sequence{State::SkullLeft, Sprite::BSKL}.Stay("F"),

  Sequence{State::ChickenPlayerStand, Sprite::CHKN}.Stay("A"),
  Sequence{State::ChickenPlayerRun, Sprite::CHKN}.Frames("ABAB", 3_tics).Loop(),
  Sequence{State::ChickenPlayerPeck, Sprite::CHKN}
      .Frames("C", 12_tics).Then(State::ChickenPlayerStand),
  // Also the hop that a chicken player makes now and then.
  Sequence{State::ChickenPlayerPain, Sprite::CHKN}
      .Frames("D", 4_tics, ShedFeathers).Frames("C", 4_tics, PainCry)
      .Then(State::ChickenPlayerStand),

  Sequence{State::ChickenStand, Sprite::CHKN}.Frames("AB", 10_tics, MorphedWait).Loop(),
  Sequence{State::ChickenRun, Sprite::CHKN}.Frames("AB", 3_tics, MorphedPursue).Loop(),
  Sequence{State::ChickenPain, Sprite::CHKN}
      .Frames("D", 5_tics, ShedFeathers).Frames("C", 5_tics, MorphedPain).Then(State::ChickenRun),
  Sequence{State::ChickenPeck, Sprite::CHKN}
      .Frames("A", 8_tics, TurnToTarget).Frames("C", 10_tics, MorphedPeck).Frames("A", 6_tics)
      .Then(State::ChickenRun),
  Sequence{State::ChickenDie, Sprite::CHKN}
      .Frames("E", 6_tics, ShedFeathers).Frames("F", 6_tics, DeathCry).Frames("G", 6_tics)
      .Frames("H", 6_tics, DropAndUnblock).Frames("IJ", 6_tics).Stay("K"),
  // A feather starts in any of the eight rows of its turn.
  Sequence{State::Feather, Sprite::CHKN}.Frames("LMNOPONM", 3_tics).Loop(),
  Sequence{State::FeatherLanded, Sprite::CHKN}.Frames("N", 6_tics).Vanish(),
};
// clang-format on

}  // namespace tw::morvant::sequences
