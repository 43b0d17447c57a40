// Quarle's sprites. A sprite's lumps are named by these four letters, a frame letter and a
// rotation; an item's icon is "I_" and the four letters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw::quarle {

// Gives each sprite a fixed number and ties that number to the four-letter name its lumps are
// found by. The enumerators count up from 0 without gaps, so a sprite's value doubles as its index
// into the name table, and the state sequences refer to sprites by enumerator alone. The enum, the
// table and this count have to change together. The compiler checks only part of that, since it
// never compares an enumerator with the string in the same place.
inline constexpr int kNumSprites = 263;

// The numbers are stored in saved games and named by patch files. Demos store an item's in a byte.
// clang-format off
enum class Sprite : int32_t {
  // Being -1, it has no row in the name table: test for it before indexing, as the cast to an
  // unsigned index would give a huge number.
  None = -1,  // In an empty inventory slot.
  // DAGR is 0 because it follows -1. These sixteen, up to RELF, are the ones the weapon sequences
  // draw.
  DAGR, HAND, SGHT, BOWG, BOWF, PBWG, LNCG, RFLG, FLMG, SERG,
  TRPG, GRLG, GRLF, PHLG, RELG, RELF, DUST, SPRK, GORE, PUFF,
  GLAS, BURN, ASHE, VAPR, ZAPS, TFOG, IFOG, SMOK, FDRP, EBLT,
  PBLT, RCKT, BOOM, SEEK, NADE, BANG, PNAD, PFIR, FLME, TORP,
  TBST, WAVE, LASR, HOOK, LINK, SSHT, STRL, SFAN, SBST, SORB,
  // Ten to a row makes numbers easy to read off: this row starts at 50, so PLAY is 59, and
  // kSpriteNames[59] is "PLAY". A name inserted earlier would shift it to 60, and a stored 59
  // would then mean another sprite.
  SSEK, RAIN, SPOT, CHKA, CHKB, LARM, OPLT, OFAL, SCRP, PLAY,
  MERC, CNVT, DRDG, PEAS, BEGR, REBL, TOVR, ACLY, ENFC, WRDN,
  PNTN, VRMN, SLCR, JUGG, PRLT, PRST, DRON, CLNC, CLNG, LEAP,
  LEPJ, OVSR, TURT, SPEC, EPOD, ENTY, SHRD, ALRM, BRKR, PSTN,
  CMPU, CRYS, CUPL, PLOK, CORE, CASK, DRUM, FRGT, MMRL, KBAS,
  KGOV, KPAS, KIDC, KPRS, KHND, KPW1, KPW2, KPW3, TRGR, KGLD,
  KBDG, COMM, KSLV, KTMP, KBRK, KGAT, KWHS, KBRS, KRED, KBLU,
  KCHP, KCRP, KCEL, KCOR, KARS, KFND, TOKN, KMIN, TUFF, AIMT,
  SURG, KTWR, UNIG, UNIO, PRTS, BECN, ARM1, ARM2, RING, CHAL,
  LDGR, LETR, CUPB, WPAS, RPRT, RUB1, RUB2, RUB3, RUB4, RUB5,
  RUB6, RUB7, RUB8, VAT1, VAT2, VAT3, VAT4, NEST, BOTL, MUGG,
  LMP1, LMP2, LMP3, LMP4, LMP5, LMP6, CNDL, CNDB, TRCH, TRCW,
  BRZR, BONF, BDRM, PIL1, PIL2, PIL3, PIL4, PIL5, GRDR, STAT,
  PTCH, MKIT, COIN, TENC, SACK, CHST, SHAD, SUIT, STAB, ALTR,
  AMAP, SCNR, BLIT, BBOX, ROKT, RCRT, BRY1, BRY5, PQRL, XQRL,
  GRN1, GRN2, STCL, LCTN, RIFL, FLAM, BANR, MMSL, TRPD, GRND,
  CBOW, RELC, TRE1, TRE2, TRE3, TRE4, TRE5, BUSH, FERN, REED,
  SHRM, ROK1, ROK2, ROK3, ROK4, ROK5, OREH, CART, FNTN, WFAL,
  DRIP, PUDL, DRFT, VENT, WELL, SIGN, TABL, CHAR, STOL, CNTR,
  BEDD, SHLF, POTT, PTCR, ANVL, RACK, CRT1, CRT2, SAKS, STAL,
  // This row starts at 250, so MNTR is 255 and GNRT is 256. A byte cannot hold the numbers from
  // GNRT on: 256 would come back as 0, which is DAGR. An item's sprite therefore has to stand
  // before GNRT.
  DUMY, BELL, CHNS, CAGE, TRML, MNTR, GNRT, FANN, ANTN, SARM,
  // EGGS is 262, one less than the count. New sprites go after it, which leaves the existing
  // numbers alone.
  HOLO, BONE, EGGS,
};

// One string too many fails to compile, but one too few leaves an empty name at the end without an
// error.
inline constexpr std::array<std::string_view, kNumSprites> kSpriteNames{
  "DAGR", "HAND", "SGHT", "BOWG", "BOWF", "PBWG", "LNCG", "RFLG", "FLMG", "SERG",
  "TRPG", "GRLG", "GRLF", "PHLG", "RELG", "RELF", "DUST", "SPRK", "GORE", "PUFF",
  "GLAS", "BURN", "ASHE", "VAPR", "ZAPS", "TFOG", "IFOG", "SMOK", "FDRP", "EBLT",
  "PBLT", "RCKT", "BOOM", "SEEK", "NADE", "BANG", "PNAD", "PFIR", "FLME", "TORP",
  "TBST", "WAVE", "LASR", "HOOK", "LINK", "SSHT", "STRL", "SFAN", "SBST", "SORB",
  "SSEK", "RAIN", "SPOT", "CHKA", "CHKB", "LARM", "OPLT", "OFAL", "SCRP", "PLAY",
  "MERC", "CNVT", "DRDG", "PEAS", "BEGR", "REBL", "TOVR", "ACLY", "ENFC", "WRDN",
  "PNTN", "VRMN", "SLCR", "JUGG", "PRLT", "PRST", "DRON", "CLNC", "CLNG", "LEAP",
  "LEPJ", "OVSR", "TURT", "SPEC", "EPOD", "ENTY", "SHRD", "ALRM", "BRKR", "PSTN",
  "CMPU", "CRYS", "CUPL", "PLOK", "CORE", "CASK", "DRUM", "FRGT", "MMRL", "KBAS",
  "KGOV", "KPAS", "KIDC", "KPRS", "KHND", "KPW1", "KPW2", "KPW3", "TRGR", "KGLD",
  "KBDG", "COMM", "KSLV", "KTMP", "KBRK", "KGAT", "KWHS", "KBRS", "KRED", "KBLU",
  "KCHP", "KCRP", "KCEL", "KCOR", "KARS", "KFND", "TOKN", "KMIN", "TUFF", "AIMT",
  "SURG", "KTWR", "UNIG", "UNIO", "PRTS", "BECN", "ARM1", "ARM2", "RING", "CHAL",
  "LDGR", "LETR", "CUPB", "WPAS", "RPRT", "RUB1", "RUB2", "RUB3", "RUB4", "RUB5",
  "RUB6", "RUB7", "RUB8", "VAT1", "VAT2", "VAT3", "VAT4", "NEST", "BOTL", "MUGG",
  "LMP1", "LMP2", "LMP3", "LMP4", "LMP5", "LMP6", "CNDL", "CNDB", "TRCH", "TRCW",
  "BRZR", "BONF", "BDRM", "PIL1", "PIL2", "PIL3", "PIL4", "PIL5", "GRDR", "STAT",
  "PTCH", "MKIT", "COIN", "TENC", "SACK", "CHST", "SHAD", "SUIT", "STAB", "ALTR",
  "AMAP", "SCNR", "BLIT", "BBOX", "ROKT", "RCRT", "BRY1", "BRY5", "PQRL", "XQRL",
  "GRN1", "GRN2", "STCL", "LCTN", "RIFL", "FLAM", "BANR", "MMSL", "TRPD", "GRND",
  "CBOW", "RELC", "TRE1", "TRE2", "TRE3", "TRE4", "TRE5", "BUSH", "FERN", "REED",
  "SHRM", "ROK1", "ROK2", "ROK3", "ROK4", "ROK5", "OREH", "CART", "FNTN", "WFAL",
  "DRIP", "PUDL", "DRFT", "VENT", "WELL", "SIGN", "TABL", "CHAR", "STOL", "CNTR",
  "BEDD", "SHLF", "POTT", "PTCR", "ANVL", "RACK", "CRT1", "CRT2", "SAKS", "STAL",
  "DUMY", "BELL", "CHNS", "CAGE", "TRML", "MNTR", "GNRT", "FANN", "ANTN", "SARM",
  "HOLO", "BONE", "EGGS",
};
// clang-format on

}  // namespace tw::quarle
