// Sarnu's sprites. A sprite's lumps are named by these four letters, a frame letter and a rotation.
//
// Monsters and players keep to one order of frames: A-D walk, E wind-up, F and G strike, H pain,
// I-N death, O frozen, and from P on a messier death or poses of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw::sarnu {

// Gives each sprite a fixed number and the four-character name that its lumps begin with. The
// sequences refer to a sprite by its enumerator, and the enumerator's number is also the index of
// its text in kSpriteNames. The enum and the array therefore have to list the same names in the
// same order. This count sizes the array but does not check the enum, so a new sprite means three
// edits: here, in the enum and in the array.
inline constexpr int kNumSprites = 300;

// The numbers are stored in saved games.
// clang-format off
enum class Sprite : int32_t {
  // Both lists are set out ten to a row, which makes a number easy to read off: this row holds 0
  // to 9, the next 10 to 19. New sprites go at the end, because one inserted here would shift all
  // that follow and saved numbers would then show other sprites.
  TLGL, FBL1, XPL1, ARRW, DART, RIPP, BLAD, SHRD, FFSM, FFLG,
  PTN1, PTN2, SPHL, SOAR, SUMN, ACLO, INVU, TELO, PORK, TSPK,
  ATLP, SPED, TRNG, DIRT, ROKK, FOGS, FOGM, FOGL, SGSA, SGSB,
  // FHFX (31) serves several states in weapons.h at once: the hammer's missile uses frames A-H,
  // its burst I-R, and the puffs of fist, hammer, staff and snout start at S. Redrawing or moving
  // its frames touches all of them.
  PRKM, FHFX, STWN, GMPD, ASKU, ABGM, AGMR, AGMG, AGG2, AGMB,
  AGB2, ABK1, ABK2, ASK2, AFWP, ACWP, AMWP, AGER, AGR2, AGR3,
  AGR4, TRCH, PSBG, BMAN, BRAC, BLST, HRAD, THRW, SPSH, LVAS,
  SLDG, CDLR, STTW, RCK1, RCK2, RCK3, RCK4, TRE1, TRE2, TRES,
  TRE3, STM1, STM2, STM3, STM4, MSH1, MSH2, MSH3, MSH4, MSH5,
  MSH6, MSH7, MSH8, SGMP, SGM1, SGM2, SGM3, SLC1, SLC2, SLC3,
  MSS1, MSS2, SWMV, TMS1, TMS2, TMS3, TMS4, TMS5, TMS6, TMS7,
  // A digit in a name is no guide to its number. STT2 is 101, but TRDT comes between, so STT3 is
  // 103. Go by the enumerator rather than by adding to an earlier one.
  STT1, STT2, TRDT, STT3, STT4, STT5, STT6, GAR1, GAR2, GAR3,
  GAR4, GAR5, GAR6, BNR1, BNR2, OAK1, OAK2, PIN1, PIN2, LOGG,
  ICT1, ICT2, ICT3, ICT4, ICM1, ICM2, ICM3, ICM4, CRN1, CRN2,
  CRN3, RBL1, RBL2, RBL3, VASE, BONE, CPS1, CPS2, POT1, POT2,
  POT3, PBIT, CPS3, CPS4, CPS5, CPB1, BDRP, BDSH, BDPL, CNDL,
  LEF1, LEF2, TWTR, WLTR, BARL, SHB1, SHB2, SHRM, BCKT, FSKL,
  FBUL, BRTR, SUIT, BBLL, CAND, IRON, XMAS, CDRN, CHN1, CHN2,
  CHN3, CHN4, CHN5, CHN6, LANT, TABL, CSTK, ANVL, TELE, TSMK,
  // WFR1 to WMS3 (181 to 189) are the nine weapon pieces, three to a weapon, and each piece's
  // state in weapons.h stays on frame A of its own sprite.
  BLOD, WFR1, WFR2, WFR3, WCH1, WCH2, WCH3, WMS1, WMS2, WMS3,
  FPCH, WFAX, FAXE, AXPF, FHMR, WFHM, FSRD, FSFX, CMCE, WCSS,
  CSSF, SSFM, WCFM, CFLM, CFFX, CFCF, CHLY, SPIR, MWND, WNDM,
  WMLG, MLNG, MLFX, MLF2, MSTF, MSP1, MSP2, WPIG, WMCS, CONE,
  SHEX, GIBS, PLAY, FDTH, BSKL, ICEC, CLER, MAGE, PIGY, CENT,
  // DEMN to DMFX (233 to 239) and DEM2 to D2FX (240 to 246) are two runs of seven in matching
  // order, so DEMA at 234 has its counterpart DMBA at 241.
  CTXD, CTFX, CTDP, DEMN, DEMA, DEMB, DEMC, DEMD, DEME, DMFX,
  DEM2, DMBA, DMBB, DMBC, DMBD, DMBE, D2FX, WRTH, WRBL, MNTR,
  FX12, FX13, MNSM, SSPT, SSDV, SSXD, SSFX, BISH, BPFX, DRAG,
  DRFX, ARM1, ARM2, ARM3, ARM4, MAN1, MAN2, MAN3, KEY1, KEY2,
  KEY3, KEY4, KEY5, KEY6, KEY7, KEY8, KEY9, KEYA, KEYB, ETTN,
  ETTB, FDMN, FDMR, FDMB, ICEY, ICPR, ICWS, SORC, SBMP, SBMB,
  // ABAT is 299, one less than kNumSprites. The next sprite would take 300 and raise the count to
  // 301.
  SBMG, SBS4, SBS1, SBS2, SBS3, SBFX, RADE, WATR, ULMR, ABAT,
};

// To look up a name, cast the sprite to an integer: FPCH is 190, and element 190 is "FPCH". The
// compiler rejects more than kNumSprites names, but with fewer it fills the tail with empty views,
// and it does not notice two names swapped.
inline constexpr std::array<std::string_view, kNumSprites> kSpriteNames{
  "TLGL", "FBL1", "XPL1", "ARRW", "DART", "RIPP", "BLAD", "SHRD", "FFSM", "FFLG",
  "PTN1", "PTN2", "SPHL", "SOAR", "SUMN", "ACLO", "INVU", "TELO", "PORK", "TSPK",
  "ATLP", "SPED", "TRNG", "DIRT", "ROKK", "FOGS", "FOGM", "FOGL", "SGSA", "SGSB",
  "PRKM", "FHFX", "STWN", "GMPD", "ASKU", "ABGM", "AGMR", "AGMG", "AGG2", "AGMB",
  "AGB2", "ABK1", "ABK2", "ASK2", "AFWP", "ACWP", "AMWP", "AGER", "AGR2", "AGR3",
  "AGR4", "TRCH", "PSBG", "BMAN", "BRAC", "BLST", "HRAD", "THRW", "SPSH", "LVAS",
  "SLDG", "CDLR", "STTW", "RCK1", "RCK2", "RCK3", "RCK4", "TRE1", "TRE2", "TRES",
  "TRE3", "STM1", "STM2", "STM3", "STM4", "MSH1", "MSH2", "MSH3", "MSH4", "MSH5",
  "MSH6", "MSH7", "MSH8", "SGMP", "SGM1", "SGM2", "SGM3", "SLC1", "SLC2", "SLC3",
  "MSS1", "MSS2", "SWMV", "TMS1", "TMS2", "TMS3", "TMS4", "TMS5", "TMS6", "TMS7",
  "STT1", "STT2", "TRDT", "STT3", "STT4", "STT5", "STT6", "GAR1", "GAR2", "GAR3",
  "GAR4", "GAR5", "GAR6", "BNR1", "BNR2", "OAK1", "OAK2", "PIN1", "PIN2", "LOGG",
  "ICT1", "ICT2", "ICT3", "ICT4", "ICM1", "ICM2", "ICM3", "ICM4", "CRN1", "CRN2",
  "CRN3", "RBL1", "RBL2", "RBL3", "VASE", "BONE", "CPS1", "CPS2", "POT1", "POT2",
  "POT3", "PBIT", "CPS3", "CPS4", "CPS5", "CPB1", "BDRP", "BDSH", "BDPL", "CNDL",
  "LEF1", "LEF2", "TWTR", "WLTR", "BARL", "SHB1", "SHB2", "SHRM", "BCKT", "FSKL",
  "FBUL", "BRTR", "SUIT", "BBLL", "CAND", "IRON", "XMAS", "CDRN", "CHN1", "CHN2",
  "CHN3", "CHN4", "CHN5", "CHN6", "LANT", "TABL", "CSTK", "ANVL", "TELE", "TSMK",
  "BLOD", "WFR1", "WFR2", "WFR3", "WCH1", "WCH2", "WCH3", "WMS1", "WMS2", "WMS3",
  "FPCH", "WFAX", "FAXE", "AXPF", "FHMR", "WFHM", "FSRD", "FSFX", "CMCE", "WCSS",
  "CSSF", "SSFM", "WCFM", "CFLM", "CFFX", "CFCF", "CHLY", "SPIR", "MWND", "WNDM",
  "WMLG", "MLNG", "MLFX", "MLF2", "MSTF", "MSP1", "MSP2", "WPIG", "WMCS", "CONE",
  "SHEX", "GIBS", "PLAY", "FDTH", "BSKL", "ICEC", "CLER", "MAGE", "PIGY", "CENT",
  "CTXD", "CTFX", "CTDP", "DEMN", "DEMA", "DEMB", "DEMC", "DEMD", "DEME", "DMFX",
  "DEM2", "DMBA", "DMBB", "DMBC", "DMBD", "DMBE", "D2FX", "WRTH", "WRBL", "MNTR",
  "FX12", "FX13", "MNSM", "SSPT", "SSDV", "SSXD", "SSFX", "BISH", "BPFX", "DRAG",
  "DRFX", "ARM1", "ARM2", "ARM3", "ARM4", "MAN1", "MAN2", "MAN3", "KEY1", "KEY2",
  "KEY3", "KEY4", "KEY5", "KEY6", "KEY7", "KEY8", "KEY9", "KEYA", "KEYB", "ETTN",
  "ETTB", "FDMN", "FDMR", "FDMB", "ICEY", "ICPR", "ICWS", "SORC", "SBMP", "SBMB",
  "SBMG", "SBS4", "SBS1", "SBS2", "SBS3", "SBFX", "RADE", "WATR", "ULMR", "ABAT",
};
// clang-format on

}  // namespace tw::sarnu
