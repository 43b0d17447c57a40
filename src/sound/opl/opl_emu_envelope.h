// The envelope step, shared by the register writes and the sample loops, which inline it.
#pragma once

#include "sound/opl/opl_emu.h"

namespace tw {

// A step counts in 1/2^24 of an envelope unit, and what carries out of the low 24 bits moves env.
// A fraction of 0xC00000 plus a step of 0x800000 adds 1 and leaves 0x400000.
inline void OplEnvelopeRise(OplEmuOperator& op, uint32_t step) {
  const uint32_t sum = op.env_fraction + step;
  op.env_fraction = sum & 0xFFFFFF;
  op.env += static_cast<int32_t>(sum >> 24);
}

inline void OplEnvelopeRelease(OplEmuOperator& op) {
  OplEnvelopeRise(op, op.release_step);
  if (op.env > 510) {
    op.env = 511;
    op.state = OplEnvelope::Off;
  }
}

inline void OplEnvelopeStep(OplEmuOperator& op) {
  switch (op.state) {
    case OplEnvelope::Attack: {
      const uint32_t sum = op.env_fraction + op.attack_step;
      op.env_fraction = sum & 0xFFFFFF;
      const int32_t k = static_cast<int32_t>(sum >> 24);
      // The change shrinks as env nears 0: with k = 1, 511 drops to 447, but 3 only to 2. The
      // shift rounds down, so even 0 goes to -1, which is what ends the attack.
      if (k > 0) op.env += (~op.env * k) >> 3;
      if (op.env < 0) {
        op.env = 0;
        op.env_fraction = 0;
        op.state = OplEnvelope::Decay;
      }
      return;
    }
    case OplEnvelope::Decay:
      OplEnvelopeRise(op, op.decay_step);
      if (op.env >= op.sustain_level) {
        if (op.env > 510) {
          op.env = 511;
          op.state = OplEnvelope::Off;
        } else {
          op.env_fraction = 0;
          op.state = OplEnvelope::Sustain;
        }
      }
      return;
    case OplEnvelope::Sustain:
      // With bit 5 clear the level goes on falling at the release rate, though the state stays
      // Sustain until it turns Off.
      if ((op.reg_20 & 0x20) == 0) OplEnvelopeRelease(op);
      return;
    case OplEnvelope::Release:
      OplEnvelopeRelease(op);
      return;
    case OplEnvelope::Off:
      op.env = 511;
      return;
  }
}

}  // namespace tw
