/*
 * Plays the parade of the cast: each member walks, attacks, and when struck down dies and makes
 * way for the next. Tick counts down the current state and calls Advance when its time is up;
 * Advance follows the state table and decides when to attack, walk on or change members.
 * StrikeDown breaks in from outside and starts the death states. Draw shows whatever state is
 * current and changes nothing.
 */
#include "vell/ui/f_cast.h"

#include "engine/patch/deh_str.h"
#include "engine/video/v_video.h"
#include "render/r_sprite_defs.h"
#include "shell/hud/hu_font.h"
#include "vell/data/d_text.h"
#include "vell/game/s_sound.h"

namespace tw::vell {
namespace {

constexpr int kAttackFrame = 12;
constexpr int kLastAttackFrame = 24;
constexpr int kCorpseTics = 15;
constexpr int kFeetY = 170;
constexpr int kNameY = 180;

// In the order of text::kCastNames.
constexpr Thing kMembers[] = {
    Thing::Rifleman,   Thing::Shotgunner,    Thing::Gunner,       Thing::Clawer,
    Thing::Biter,      Thing::ChargingSkull, Thing::Floater,      Thing::Champion,
    Thing::Warlord,    Thing::Strider,       Thing::SkullSpitter, Thing::Stalker,
    Thing::Bombardier, Thing::Resurrector,   Thing::GreatStrider, Thing::Colossus,
    Thing::Player,
};

// No actions run here, so the attacks' sounds go by the state entered.
constexpr EnumRow<State, Sound> kAttackSounds[] = {
    {State::PlayerAttack, Sound::DoubleBarrel},
    {State::RiflemanAttack + 1, Sound::Pistol},
    {State::ShotgunnerAttack + 1, Sound::Shotgun},
    {State::ResurrectorAttack + 1, Sound::ResurrectorAttack},
    {State::StalkerPunch + 2, Sound::StalkerSwing},
    {State::StalkerPunch + 4, Sound::StalkerPunch},
    {State::StalkerAttack, Sound::StalkerAttack},
    {State::BombardierAttack + 1, Sound::FireballLaunch},
    {State::BombardierAttack + 4, Sound::FireballLaunch},
    {State::BombardierAttack + 7, Sound::FireballLaunch},
    {State::GunnerBurst, Sound::Shotgun},
    {State::GunnerBurst + 1, Sound::Shotgun},
    {State::GunnerBurst + 2, Sound::Shotgun},
    {State::ClawerAttack + 2, Sound::Claw},
    {State::BiterAttack + 1, Sound::BiterAttack},
    {State::FloaterAttack + 1, Sound::FireballLaunch},
    {State::WarlordAttack + 1, Sound::FireballLaunch},
    {State::ChampionAttack + 1, Sound::FireballLaunch},
    {State::SkullAttack + 1, Sound::SkullAttack},
    {State::GreatStriderBurst, Sound::Shotgun},
    {State::GreatStriderBurst + 1, Sound::Shotgun},
    {State::StriderBurst, Sound::Plasma},
    {State::ColossusAttack + 1, Sound::RocketLaunch},
    {State::ColossusAttack + 3, Sound::RocketLaunch},
    {State::ColossusAttack + 5, Sound::RocketLaunch},
    {State::SpitterAttack + 2, Sound::SkullAttack},
};

void Play(Sound sound) {
  if (sound != Sound::None) S_PlaySound(nullptr, sound);
}

// States without a row give None, which Play passes over in silence.
Sound AttackSoundOf(State state) {
  for (const auto& row : kAttackSounds) {
    if (row.key == state) return row.value;
  }
  return Sound::None;
}

// Shows the front picture, with the flag bits masked off the frame number. A frame that the sprite
// lacks, or one without a lump, draws nothing.
void DrawSprite(const StateInfo& state) {
  const std::span<const SpriteFrame> frames = R_SpriteFrames(Number(state.sprite));
  const size_t frame = state.frame & kFrameIndexMask;
  if (frame >= frames.size()) return;
  const SpritePicture& front = frames[frame].pictures[0];
  if (front.lump < 0) return;
  if (front.mirrored) {
    V_DrawPatchFlipped(kScreenWidth / 2, kFeetY, V_CachePatch(front.lump));
  } else {
    V_DrawPatch(kScreenWidth / 2, kFeetY, V_CachePatch(front.lump));
  }
}

}  // namespace

// The tics are read through state_, so the class must declare state_ before tics_: members are set
// in the order of declaration.
Cast::Cast() : state_(info().see_state), tics_(states[state_].tics) {}

Thing Cast::member() const { return kMembers[index_]; }

void Cast::Tick() {
  if (--tics_ > 0) return;
  Advance();
  // A state that lasts forever would stop the parade. The corpse gets 15 tics instead, after which
  // Advance sees kForever and brings on the next member.
  tics_ = states[state_].tics == kForever ? kCorpseTics : states[state_].tics;
}

// A second blow does nothing, so the death is not started over.
void Cast::StrikeDown() {
  if (dying_) return;
  dying_ = true;
  // Left set, this would let Advance put the dying member back to walking at frame 24.
  attacking_ = false;
  frames_ = 0;
  state_ = info().death_state;
  // This runs outside Tick, so it has to set the new state's time itself.
  tics_ = states[state_].tics;
  Play(info().death_sound);
}

void Cast::Draw() const {
  V_DrawPatch(0, 0, text::kCastBackground);
  const std::string_view name = DEH_LookupString(text::kCastNames[index_]);
  // Centred by its width: on a screen of 320, a name 100 wide starts at 110.
  hud_font.Draw(kScreenWidth / 2 - hud_font.Width(name) / 2, kNameY, name, hud_font.height());
  DrawSprite(states[state_]);
}

// frames_ counts the states entered since the last Walk. The twelfth is replaced by an attack,
// which ends at 24 or as soon as the states lead back to see_state, whichever comes first.
void Cast::Advance() {
  const StateInfo& row = states[state_];
  if (row.tics == kForever || row.next == State::Null) {
    BringOnNext();
  } else if (state_ == State::PlayerAttack) {
    Walk();  // That state leads to standing still, not back to running.
  } else {
    state_ = row.next;
    ++frames_;
    Play(AttackSoundOf(state_));
  }
  if (frames_ == kAttackFrame) Attack();
  if (attacking_ && (frames_ == kLastAttackFrame || state_ == info().see_state)) Walk();
}

void Cast::BringOnNext() {
  // The index moves first, because info() and Walk below must already speak of the new member.
  // After the last one it wraps round to the first.
  index_ = (index_ + 1) % std::size(kMembers);
  dying_ = false;
  Play(info().see_sound);
  Walk();
}

void Cast::Attack() {
  attacking_ = true;
  // Melee and missile attacks take turns. A member that has one kind uses it on both turns, since
  // State::Null falls back to the other. The turn is not reset between members.
  const State wanted = melee_next_ ? info().melee_state : info().missile_state;
  const State other = melee_next_ ? info().missile_state : info().melee_state;
  state_ = wanted != State::Null ? wanted : other;
  melee_next_ = !melee_next_;
}

// Sets no tics: Advance is called from Tick, which reads them from the new state afterwards.
void Cast::Walk() {
  attacking_ = false;
  frames_ = 0;
  state_ = info().see_state;
}

}  // namespace tw::vell
