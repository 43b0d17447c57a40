// Vell's sprites. A sprite's lumps are named by these four letters, a frame letter and a rotation.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw::vell {

// Nothing ties this to the enum by itself: the enum ends at TLP2 = 137, so a sprite added at the
// end needs this raised to 139 together with its name below.
inline constexpr int kNumSprites = 138;

// The numbers are stored in saved games and named by patch files.
// clang-format off
enum class Sprite : int32_t {
  // Values count up from TROO = 0, ten to a line, so SHTG is 1 and MISF is 10. No value stands for
  // "no sprite": a zeroed Sprite reads as TROO.
  TROO, SHTG, PUNG, PISG, PISF, SHTF, SHT2, CHGG, CHGF, MISG,
  MISF, SAWG, PLSG, PLSF, ARCG, ARCF, BLUD, PUFF, BAL1, BAL2,
  PLSS, PLSE, MISL, BFS1, BFE1, BFE2, TFOG, IFOG, PLAY, POSS,
  SPOS, VILE, FIRE, FATB, FBXP, STLK, MANF, FATT, CPOS, SARG,
  HEAD, BAL7, BOSS, BOS2, SKUL, SPID, BSPI, APLS, APBX, CYBR,
  PAIN, SSWV, PLOM, BBRN, BOSF, ARM1, ARM2, BAR1, BEXP, FCAN,
  BON1, BON2, BKEY, RKEY, YKEY, BSKU, RSKU, YSKU, STIM, MEDI,
  SOUL, PINV, PSTR, PINS, MEGA, SUIT, PMAP, PVIS, CLIP, AMMO,
  ROCK, BROK, CELL, CELP, SHEL, SBOX, BPAK, BFUG, MGUN, CSAW,
  // POL2, POL5 and POL4 are 97 to 99, then POL3, POL1 and POL6 are 100 to 102. Sorting them would
  // make stored numbers mean other sprites.
  LAUN, PLAS, SHOT, SGN2, COLU, SMT2, GOR1, POL2, POL5, POL4,
  POL3, POL1, POL6, GOR2, GOR3, GOR4, GOR5, SMIT, COL1, COL2,
  COL3, COL4, CAND, CBRA, COL6, TRE1, TRE2, ELEC, CEYE, FSKU,
  COL5, TBLU, TGRN, TRED, SMBT, SMGT, SMRT, HDB1, HDB2, HDB3,
  HDB4, HDB5, HDB6, POB1, POB2, BRS1, TLMP, TLP2,
};

// Entry n must be the name of the Sprite with value n: SHT2 is 6, and so is the index of "SHT2".
// One name too many fails to compile, but one too few leaves an empty last entry without an error.
inline constexpr std::array<std::string_view, kNumSprites> kSpriteNames{
  "TROO", "SHTG", "PUNG", "PISG", "PISF", "SHTF", "SHT2", "CHGG", "CHGF", "MISG",
  "MISF", "SAWG", "PLSG", "PLSF", "ARCG", "ARCF", "BLUD", "PUFF", "BAL1", "BAL2",
  "PLSS", "PLSE", "MISL", "BFS1", "BFE1", "BFE2", "TFOG", "IFOG", "PLAY", "POSS",
  "SPOS", "VILE", "FIRE", "FATB", "FBXP", "STLK", "MANF", "FATT", "CPOS", "SARG",
  "HEAD", "BAL7", "BOSS", "BOS2", "SKUL", "SPID", "BSPI", "APLS", "APBX", "CYBR",
  "PAIN", "SSWV", "PLOM", "BBRN", "BOSF", "ARM1", "ARM2", "BAR1", "BEXP", "FCAN",
  "BON1", "BON2", "BKEY", "RKEY", "YKEY", "BSKU", "RSKU", "YSKU", "STIM", "MEDI",
  "SOUL", "PINV", "PSTR", "PINS", "MEGA", "SUIT", "PMAP", "PVIS", "CLIP", "AMMO",
  "ROCK", "BROK", "CELL", "CELP", "SHEL", "SBOX", "BPAK", "BFUG", "MGUN", "CSAW",
  "LAUN", "PLAS", "SHOT", "SGN2", "COLU", "SMT2", "GOR1", "POL2", "POL5", "POL4",
  "POL3", "POL1", "POL6", "GOR2", "GOR3", "GOR4", "GOR5", "SMIT", "COL1", "COL2",
  "COL3", "COL4", "CAND", "CBRA", "COL6", "TRE1", "TRE2", "ELEC", "CEYE", "FSKU",
  "COL5", "TBLU", "TGRN", "TRED", "SMBT", "SMGT", "SMRT", "HDB1", "HDB2", "HDB3",
  "HDB4", "HDB5", "HDB6", "POB1", "POB2", "BRS1", "TLMP", "TLP2",
};
// clang-format on

}  // namespace tw::vell
