// The sample loops. Each routine renders one channel (or the channels it covers) for a stretch in
// which tremolo and vibrato stay constant, and says which channel comes next.
#include <algorithm>

#include "sound/opl/opl_emu.h"
#include "sound/opl/opl_emu_envelope.h"

namespace tw {
namespace {

constexpr uint8_t kTremolo[52] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                  25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                  12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0};
// Bit 7 gives the direction and the low three bits a shift; RenderBlock unpacks both.
constexpr int8_t kVibrato[8] = {1, 0, 1, 30, -127, -128, -127, -98};

// The volume table has 384 entries, so this is also the first attenuation that must not index it.
constexpr int kSilence = 384;

enum class Output { Mono, Stereo, Both };

using Routine = int (*)(OplEmuChip& chip, int position, int count, int32_t* out);

struct Tables {
  const uint16_t* volume;
  const int16_t* wave;
};

inline Tables Shared() {
  const OplEmuTables& t = OPL_Emu_Tables();
  return {t.volume.data(), t.wave.data()};
}

// The envelope and the phase move even when the result is 0, so an operator that fades back in is
// at the right place in its wave. Modulation is in wave positions and wraps through wave_mask.
inline int32_t Sample(const Tables& t, OplEmuOperator& op, int32_t modulation) {
  OplEnvelopeStep(op);
  const uint32_t a = static_cast<uint32_t>(op.level_now + op.env);
  op.phase += op.phase_step_now;
  if (a >= kSilence) return 0;
  const uint32_t position = ((op.phase >> 22) + static_cast<uint32_t>(modulation)) & op.wave_mask;
  return (t.wave[op.wave + position] * t.volume[a]) >> 16;
}

// A rhythm instrument that reads its wave at a position of its own.
inline int32_t SampleAt(const Tables& t, OplEmuOperator& op, uint32_t position) {
  // Leaves op.phase alone: RenderRhythm advances the hat and the cymbal itself, because their
  // phases also shape other instruments.
  OplEnvelopeStep(op);
  const uint32_t a = static_cast<uint32_t>(op.level_now + op.env);
  if (a >= kSilence) return 0;
  return (t.wave[op.wave + (position & op.wave_mask)] * t.volume[a]) >> 16;
}

// True only if the operator stays inaudible for the whole chunk: it is too quiet now and its
// envelope cannot move in this state. Tremolo can be ignored here, since it only adds attenuation.
inline bool Silent(const OplEmuOperator& op) {
  return op.total_level + op.env >= kSilence && ((op.zero_rates >> int(op.state)) & 1);
}

// Must run before the first Sample of a chunk, which reads level_now and phase_step_now. Both hold
// for the chunk, as the tremolo and vibrato values change only between chunks.
inline void Prepare(const OplEmuChip& chip, OplEmuOperator& op) {
  op.level_now = op.total_level + (op.trem_mask & chip.trem_value);
  op.phase_step_now = op.phase_step;
  if ((op.vib_strength >> chip.vib_shift) != 0) {
    const uint32_t sign = static_cast<uint32_t>(int32_t{chip.vib_sign});
    const uint32_t amount = op.vib_amount >> chip.vib_shift;
    // With sign all ones this negates: 5 becomes 0xFFFFFFFA + 1, which is -5 modulo 2^32, and the
    // addition then lowers the step. With sign 0 the amount is unchanged.
    op.phase_step_now += (amount ^ sign) - sign;
  }
}

// Operator 0's feedback and output; gives its output of the sample before.
inline int32_t Feedback(const Tables& t, OplEmuChannel& channel) {
  // The last two outputs are summed and shifted as unsigned. At the default shift of 31 the
  // modulation is therefore 0, or 1 for a negative sum.
  const uint32_t sum = static_cast<uint32_t>(channel.out_prev + channel.out_last);
  const int32_t modulation = static_cast<int32_t>(sum >> channel.feedback_shift);
  channel.out_prev = channel.out_last;
  channel.out_last = Sample(t, channel.op[0], modulation);
  return channel.out_prev;
}

// Adds to the buffer, which RenderBlock has cleared for the chunk. Both ignores the channel's left
// and right masks.
template <Output kOutput>
inline void Put(int32_t* out, int i, int32_t s, const OplEmuChannel& channel) {
  if constexpr (kOutput == Output::Mono) {
    out[i] += s;
  } else if constexpr (kOutput == Output::Stereo) {
    out[2 * i] += s & channel.left_mask;
    out[2 * i + 1] += s & channel.right_mask;
  } else {
    out[2 * i] += s;
    out[2 * i + 1] += s;
  }
}

template <bool kAdd, Output kOutput>
int RenderTwo(OplEmuChip& chip, int position, int count, int32_t* out) {
  OplEmuChannel& channel = chip.channels[position];
  OplEmuOperator& carrier = channel.op[1];
  // Only operators that reach the output count: a modulator is unheard once its carrier is silent,
  // but in the additive form both must be. The feedback history is cleared so that a later note
  // does not start from old samples.
  if (Silent(carrier) && (!kAdd || Silent(channel.op[0]))) {
    channel.out_prev = channel.out_last = 0;
    return position + 1;
  }
  Prepare(chip, channel.op[0]);
  Prepare(chip, carrier);
  const Tables t = Shared();
  for (int i = 0; i < count; ++i) {
    const int32_t p = Feedback(t, channel);
    const int32_t s = kAdd ? p + Sample(t, carrier, 0) : Sample(t, carrier, p);
    Put<kOutput>(out, i, s, channel);
  }
  return position + 1;
}

// kMode is the OplRoutine number. The neighbouring channel supplies operators three and four; its
// own routine, masks and feedback history are not used, and returning position + 2 steps over it.
template <int kMode, Output kOutput>
int RenderFour(OplEmuChip& chip, int position, int count, int32_t* out) {
  OplEmuChannel& first = chip.channels[position];
  OplEmuChannel& second = chip.channels[position + 1];
  OplEmuOperator& o0 = first.op[0];
  OplEmuOperator& o1 = first.op[1];
  OplEmuOperator& o2 = second.op[0];
  OplEmuOperator& o3 = second.op[1];
  // Tests the operators that are summed into the output in each mode, which always include the
  // last one.
  bool silent = Silent(o3);
  if constexpr (kMode == 6) silent = silent && Silent(o0);
  if constexpr (kMode == 7) silent = silent && Silent(o1);
  if constexpr (kMode == 8) silent = silent && Silent(o0) && Silent(o2);
  if (silent) {
    first.out_prev = first.out_last = 0;
    return position + 2;
  }
  for (OplEmuOperator* op : {&o0, &o1, &o2, &o3}) Prepare(chip, *op);
  const Tables t = Shared();
  for (int i = 0; i < count; ++i) {
    const int32_t p = Feedback(t, first);
    int32_t s;
    if constexpr (kMode == 5) {
      // The innermost call runs first, so each operator modulates the next within the same sample;
      // only the first operator's output arrives a sample late.
      s = Sample(t, o3, Sample(t, o2, Sample(t, o1, p)));
    } else if constexpr (kMode == 6) {
      s = p + Sample(t, o3, Sample(t, o2, Sample(t, o1, 0)));
    } else if constexpr (kMode == 7) {
      const int32_t a = Sample(t, o1, p);
      s = a + Sample(t, o3, Sample(t, o2, 0));
    } else {
      const int32_t a = Sample(t, o2, Sample(t, o1, 0));
      s = p + a + Sample(t, o3, 0);
    }
    Put<kOutput>(out, i, s, first);
  }
  return position + 2;
}

// Covers channels 6 to 8 in one call, so it has to be entered at position 6 for the returned
// position + 3 to be right.
template <Output kOutput>
int RenderRhythm(OplEmuChip& chip, int position, int count, int32_t* out) {
  OplEmuChannel& bass = chip.channels[6];
  OplEmuChannel& hat_snare = chip.channels[7];
  OplEmuChannel& tom_cymbal = chip.channels[8];
  OplEmuOperator& hat = hat_snare.op[0];
  OplEmuOperator& snare = hat_snare.op[1];
  OplEmuOperator& tom = tom_cymbal.op[0];
  OplEmuOperator& cymbal = tom_cymbal.op[1];
  for (OplEmuOperator* op : {&bass.op[0], &bass.op[1], &hat, &snare, &tom, &cymbal}) {
    Prepare(chip, *op);
  }
  const Tables t = Shared();
  const bool bass_adds = bass.reg_c0 & 1;
  for (int i = 0; i < count; ++i) {
    const int32_t p = Feedback(t, bass);
    // In the additive setting the bass modulator still runs, but is neither heard nor used; the
    // carrier sounds alone.
    const int32_t bd = Sample(t, bass.op[1], bass_adds ? 0 : p);

    chip.noise_counter += chip.noise_step;
    uint32_t steps = chip.noise_counter >> 12;
    chip.noise_counter &= 0x3FFFFF;
    // One step of a shift register with feedback: 1 becomes 0x800303 >> 1 = 0x400181. A value of 0
    // would stay 0 for good.
    for (; steps > 0; --steps) chip.noise = (chip.noise ^ ((chip.noise & 1) ? 0x800302 : 0)) >> 1;
    const uint32_t nb = chip.noise & 1;

    // Both phases must advance before any position is formed, since pb mixes the two and the snare
    // reads the hat's.
    hat.phase += hat.phase_step_now;
    cymbal.phase += cymbal.phase_step_now;
    const uint32_t c2 = hat.phase >> 22;
    const uint32_t c5 = cymbal.phase >> 22;
    // pb is 2 if bits 7 and 2 of c2 differ, bit 3 of c2 is set, or bits 5 and 3 of c5 differ. With
    // c5 = 0, a c2 of 0x80 gives 2 and 0x84 gives 0.
    const uint32_t pb = (((c2 & 0x88) ^ ((c2 << 5) & 0x80)) | ((c5 ^ (c5 << 2)) & 0x20)) ? 2 : 0;

    // Four positions are possible: 0x34 or, with noise, 0xD0 when pb is 0; 0x2D0 or, with noise,
    // 0x234 when pb is 2.
    const int32_t hh = SampleAt(t, hat, (pb << 8) | (0x34u << (pb ^ (nb << 1))));
    // Bit 8 of the hat's phase picks 0x100 or 0x200, and a noise bit turns these into 0 or 0x300.
    const int32_t sd = SampleAt(t, snare, ((c2 & 0x100) + 0x100) ^ (nb << 8));
    const int32_t tt = Sample(t, tom, 0);
    const int32_t cy = SampleAt(t, cymbal, (1 + pb) << 8);
    const int32_t s = 2 * (bd + hh + sd + tt + cy);
    Put<kOutput>(out, i, s, bass);
  }
  return position + 3;
}

// By routine number. A mono block takes each sum whole, a stereo block through the masks, so that
// a chip switched between the layouts never writes outside the buffer.
template <Output kTwo, Output kRhythm>
constexpr Routine kRoutines[12] = {
    RenderTwo<true, kTwo>,  RenderTwo<false, kTwo>, RenderTwo<true, kTwo>, RenderTwo<false, kTwo>,
    RenderTwo<false, kTwo>, RenderFour<5, kTwo>,    RenderFour<6, kTwo>,   RenderFour<7, kTwo>,
    RenderFour<8, kTwo>,    RenderTwo<false, kTwo>, RenderRhythm<kRhythm>, RenderRhythm<kRhythm>};

void RenderBlock(OplEmuChip& chip, int count, int32_t* buffer, int channels, int stride,
                 const Routine* routines) {
  // This also keeps the division by lfo_step below from dividing by zero.
  if (chip.lfo_step == 0) {  // No rate yet.
    std::fill(buffer, buffer + count * stride, 0);
    return;
  }
  while (count > 0) {
    const int8_t e = kVibrato[chip.vib_index >> 2];
    chip.vib_sign = static_cast<int8_t>(e >> 7);
    chip.vib_shift = static_cast<uint8_t>((e & 7) + chip.vib_depth);
    chip.trem_value = static_cast<uint8_t>(kTremolo[chip.trem_index] >> chip.trem_depth);

    // Samples until the counter reaches 2^20, rounded up. With a step of 0x40000 and a counter at
    // 0x90000 the answer is 2; the counter then passes 2^20 and wraps to 0x10000. It is at least
    // 1, so the loop always advances.
    const uint32_t to_tick = (chip.lfo_step - chip.lfo_counter + 0xFFFFF) / chip.lfo_step;
    int chunk;
    if (static_cast<uint32_t>(count) < to_tick) {
      chunk = count;
      chip.lfo_counter += static_cast<uint32_t>(chunk) * chip.lfo_step;
    } else {
      chunk = static_cast<int>(to_tick);
      // The new indices take effect in the next chunk; this one keeps the values read above.
      chip.vib_index = (chip.vib_index + 1) & 31;
      chip.lfo_counter = (chip.lfo_counter + to_tick * chip.lfo_step) & 0xFFFFF;
      chip.trem_index = chip.trem_index == 51 ? 0 : chip.trem_index + 1;
    }
    std::fill(buffer, buffer + chunk * stride, 0);
    for (int position = 0; position < channels;) {
      // Each routine returns the next position to render, which is how a pair or the rhythm group
      // is taken as one.
      position = routines[int(chip.channels[position].render)](chip, position, chunk, buffer);
    }
    buffer += chunk * stride;
    count -= chunk;
  }
}

}  // namespace

void OPL_Emu_RenderMono(OplEmuChip& chip, int count, int32_t* buffer) {
  RenderBlock(chip, count, buffer, 9, 1, kRoutines<Output::Mono, Output::Mono>);
}

void OPL_Emu_RenderStereo(OplEmuChip& chip, int count, int32_t* buffer) {
  RenderBlock(chip, count, buffer, 18, 2, kRoutines<Output::Stereo, Output::Both>);
}

}  // namespace tw
