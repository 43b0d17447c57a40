// Morvant's sprites. A sprite's lumps are named by these four letters, a frame letter and a
// rotation.
//
// Monsters keep to one order of frames where they can: A-D walk, then wind-up and strike, pain, and
// death from the letter after; each sequence file says where an actor differs.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw::morvant {

inline constexpr int kNumSprites = 128;

// The numbers are stored in saved games and named by patch files.
// clang-format off
enum class Sprite : int32_t {
  IMPX, ACLO, PTN1, SHLD, SHD2, BAGH, SPMP, INVS, PTN2, SOAR,
  INVU, PWBK, EGGC, EGGM, FX01, SPHL, TRCH, FBMB, XPL1, ATLP,
  PPOD, AMG1, SPSH, LVAS, SLDG, SKH1, SKH2, SKH3, SKH4, CHDL,
  SRTC, SMPL, STGS, STGL, STCS, STCL, KFR1, BARL, BRPL, MOS1,
  MOS2, WTRH, HCOR, KGZ1, KGZB, KGZG, KGZY, VLCO, VFBL, VTFB,
  SFFI, TGLT, TELE, STFF, PUF3, PUF4, BEAK, WGNT, GAUN, PUF1,
  WBLS, BLSR, FX18, FX17, WMCE, MACE, FX02, WSKL, HROD, FX00,
  FX20, FX21, FX22, FX23, GWND, PUF2, WPHX, PHNX, FX04, FX08,
  FX09, WBOW, CRBW, FX03, BLOD, PLAY, FDTH, BSKL, CHKN, MUMM,
  FX15, BEAS, FRB1, SNKE, SNFX, HEAD, FX05, FX06, FX07, CLNK,
  WZRD, FX11, FX10, KNIG, SPAX, RAXE, SRCR, FX14, SOR2, SDTH,
  FX16, MNTR, FX12, FX13, AKYY, BKYY, CKYY, AMG2, AMM1, AMM2,
  AMC1, AMC2, AMS1, AMS2, AMP1, AMP2, AMB1, AMB2,
};

inline constexpr std::array<std::string_view, kNumSprites> kSpriteNames{
  "IMPX", "ACLO", "PTN1", "SHLD", "SHD2", "BAGH", "SPMP", "INVS", "PTN2", "SOAR",
  "INVU", "PWBK", "EGGC", "EGGM", "FX01", "SPHL", "TRCH", "FBMB", "XPL1", "ATLP",
  "PPOD", "AMG1", "SPSH", "LVAS", "SLDG", "SKH1", "SKH2", "SKH3", "SKH4", "CHDL",
  "SRTC", "SMPL", "STGS", "STGL", "STCS", "STCL", "KFR1", "BARL", "BRPL", "MOS1",
  "MOS2", "WTRH", "HCOR", "KGZ1", "KGZB", "KGZG", "KGZY", "VLCO", "VFBL", "VTFB",
  "SFFI", "TGLT", "TELE", "STFF", "PUF3", "PUF4", "BEAK", "WGNT", "GAUN", "PUF1",
  "WBLS", "BLSR", "FX18", "FX17", "WMCE", "MACE", "FX02", "WSKL", "HROD", "FX00",
  "FX20", "FX21", "FX22", "FX23", "GWND", "PUF2", "WPHX", "PHNX", "FX04", "FX08",
  "FX09", "WBOW", "CRBW", "FX03", "BLOD", "PLAY", "FDTH", "BSKL", "CHKN", "MUMM",
  "FX15", "BEAS", "FRB1", "SNKE", "SNFX", "HEAD", "FX05", "FX06", "FX07", "CLNK",
  "WZRD", "FX11", "FX10", "KNIG", "SPAX", "RAXE", "SRCR", "FX14", "SOR2", "SDTH",
  "FX16", "MNTR", "FX12", "FX13", "AKYY", "BKYY", "CKYY", "AMG2", "AMM1", "AMM2",
  "AMC1", "AMC2", "AMS1", "AMS2", "AMP1", "AMP2", "AMB1", "AMB2",
};
// clang-format on

}  // namespace tw::morvant
