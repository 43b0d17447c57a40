/*
 * Collects input events into held keys, buttons and axes, and builds tic commands from that state.
 * G_RecordInput takes each event; the G_Add functions then work on a command, with
 * G_AddSpecialCommand after the others because it replaces the buttons. Mouse movement, weapon
 * steps and pause or save requests are used up by the command that takes them, while held keys
 * last until their release. Held times advance by `tic_dup` per call, so the movement of a command
 * must be added exactly once.
 */
#include "shell/g_input.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/config/m_controls.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_fixed.h"
#include "net/d_loop.h"

namespace tw {
namespace {

constexpr int kKeyCount = 256;
constexpr int kWalkTurn = 640;
constexpr int kRunTurn = 1280;
constexpr int kSlowTurn = 320;
constexpr int kSlowTurnTics = 5;
constexpr int kDoubleClickTics = 20;
constexpr int kSlowLookTics = 5;
constexpr int kFlySpeed = 5;

// Counts presses of one button, fed with its state once per command. Each change has to come more
// than 1 and at most 20 tics after the one before: with a `tic_dup` of 1, a press, a release 4
// tics later and a press 6 tics after that give true.
struct DoubleClick {
  bool down = false;
  int tics = 0;
  int clicks = 0;

  // True for the second press.
  bool Update(bool now_down) {
    if (now_down != down && tics > 1) {
      down = now_down;
      clicks += down;
      if (clicks == 2) {
        clicks = 0;
        return true;
      }
      tics = 0;
    } else {
      tics += tic_dup;
      // This also hits a button that is still held, which then counts as a first press on the next
      // call.
      if (tics > kDoubleClickTics) {
        clicks = 0;
        down = false;
      }
    }
    return false;
  }
};

// What the start of a level clears.
struct Controls {
  std::array<bool, kKeyCount> keys{};
  std::array<bool, kMaxMouseButtons> mouse_buttons{};
  std::array<bool, kMaxJoystickButtons> joystick_buttons{};
  int mouse_x = 0;
  int mouse_y = 0;
  int joystick_x = 0;
  int joystick_y = 0;
  int joystick_strafe = 0;
  bool pause_request = false;
  std::optional<int> save_request;
};

// The fields outside `controls` survive G_ClearInput, so a pending weapon step or the carried part
// of a turn lives on after it.
struct {
  Controls controls;
  int weapon_step = 0;
  int turn_held_tics = 0;
  int look_held_tics = 0;
  DoubleClick forward_click;
  DoubleClick strafe_click;
  int16_t turn_carry = 0;
  int mouse_speed = 0;
} input;

// Numbers outside the array count as not held, negative ones included, as they wrap to large
// values.
bool Held(std::span<const bool> flags, int number) {
  return static_cast<size_t>(number) < flags.size() && flags[number];
}

void SetKey(KeyCode key, bool down) {
  if (key >= 0 && key < kKeyCount) input.controls.keys[key] = down;
}

void NoteWeaponStep(int pressed, int previous_weapon, int next_weapon) {
  if (pressed == previous_weapon) {
    input.weapon_step = -1;
  } else if (pressed == next_weapon) {
    input.weapon_step = 1;
  }
}

void SetButtons(std::span<bool> buttons, int bits, int previous_weapon, int next_weapon) {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    const bool down = (bits >> i & 1) != 0;
    // Only the change to down steps the weapon, so a held button does not run through them all.
    if (down && !buttons[i]) NoteWeaponStep(i, previous_weapon, next_weapon);
    buttons[i] = down;
  }
}

int Sign(int value) { return (value > 0) - (value < 0); }

bool StrafeButtonHeld() { return G_MouseHeld(mouseb_strafe) || G_JoystickHeld(joyb_strafe); }

// A turn starts slowly, for fine aiming.
int TurnSpeed(bool run) {
  const bool turning =
      input.controls.joystick_x != 0 || G_KeyHeld(key_right) || G_KeyHeld(key_left);
  // With a `tic_dup` of 1 the first five commands of a turn use 320 and the sixth the full speed.
  // Switching straight from left to right keeps the count.
  input.turn_held_tics = turning ? input.turn_held_tics + tic_dup : 0;
  if (input.turn_held_tics <= kSlowTurnTics) return kSlowTurn;
  return run ? kRunTurn : kWalkTurn;
}

// Devices add up, so key, stick and mouse together give 3 steps; LimitMove caps the result later.
// Opposite keys cancel out.
int ForwardSteps(bool mouse_steps) {
  return G_KeyHeld(key_up) - G_KeyHeld(key_down) - Sign(input.controls.joystick_y) +
         G_MouseHeld(mouseb_forward) - (mouse_steps && G_MouseHeld(mouseb_backward));
}

// Unlike in ForwardSteps, a direction counts once however many devices ask for it, so the result
// is -1, 0 or 1.
int SideSteps(bool mouse_steps) {
  const int axis = input.controls.joystick_strafe;
  const bool right = G_KeyHeld(key_straferight) || G_JoystickHeld(joyb_straferight) || axis > 0 ||
                     (mouse_steps && G_MouseHeld(mouseb_straferight));
  const bool left = G_KeyHeld(key_strafeleft) || G_JoystickHeld(joyb_strafeleft) || axis < 0 ||
                    (mouse_steps && G_MouseHeld(mouseb_strafeleft));
  return right - left;
}

bool WantsUse(bool double_click_uses) {
  bool use = G_KeyHeld(key_use) || G_JoystickHeld(joyb_use) || G_MouseHeld(mouseb_use);
  if (use) input.forward_click.clicks = 0;
  if (double_click_uses) {
    // Neither update may be skipped when `use` is already set, since both timers advance in them.
    use |= input.forward_click.Update(G_MouseHeld(mouseb_forward));
    use |= input.strafe_click.Update(StrafeButtonHeld());
  }
  return use;
}

// The result must fit a byte, and -128 would read as the end of a demo.
int8_t LimitMove(int move, int limit) {
  limit = std::min(limit, INT8_MAX);
  return static_cast<int8_t>(std::clamp(move, -limit, limit));
}

// Goes round `order` from the current weapon to the next selectable one and gives its slot. With
// none to be found it comes back to the starting row. `order` must not be empty; a weapon it lacks
// counts as row 0.
int StepWeapon(std::span<const WeaponSlot> order, int current, int step,
               bool (*selectable)(int weapon)) {
  const int count = static_cast<int>(order.size());
  int start = 0;
  for (int i = 0; i < count; ++i) {
    if (order[i].weapon == current) start = i;
  }
  int row = start;
  do {
    // Adding `count` keeps the remainder from going negative: from row 0 of 8, a step of -1 gives
    // 7.
    row = (row + step + count) % count;
  } while (row != start && !selectable(order[row].weapon));
  return order[row].slot;
}

std::optional<int> HeldWeaponKey(int key_count) {
  const KeyCode keys[] = {key_weapon1, key_weapon2, key_weapon3, key_weapon4,
                          key_weapon5, key_weapon6, key_weapon7, key_weapon8};
  for (int slot = 0; slot < key_count; ++slot) {
    if (G_KeyHeld(keys[slot])) return slot;
  }
  return std::nullopt;
}

}  // namespace

bool G_RecordInput(const InputEvent& event, MouseGain gain, bool may_pause) {
  Controls& controls = input.controls;
  switch (event.type) {
    case EventType::KeyDown:
      // Keys without a code arrive as 0, which is also what an unbound control holds.
      if (event.key() == 0) return true;
      G_NoteWeaponKey(event.key());
      if (event.key() == key_pause && may_pause) {
        controls.pause_request = true;
      } else {
        SetKey(event.key(), true);
      }
      return true;
    case EventType::KeyUp:
      SetKey(event.key(), false);
      return false;
    case EventType::Mouse:
      SetButtons(controls.mouse_buttons, event.buttons(), mouseb_prevweapon, mouseb_nextweapon);
      // Each event replaces the movement rather than adding to it. A gain of 10 leaves it as it
      // is; 15 turns 20 into 30.
      controls.mouse_x = event.x() * gain.x / 10;
      controls.mouse_y = event.y() * gain.y / 10;
      input.mouse_speed = Abs(event.x());
      return true;
    case EventType::Joystick:
      SetButtons(controls.joystick_buttons, event.buttons(), joyb_prevweapon, joyb_nextweapon);
      controls.joystick_x = event.x();
      controls.joystick_y = event.y();
      controls.joystick_strafe = event.strafe();
      return true;
    case EventType::Quit:
      break;
  }
  return false;
}

void G_NoteWeaponKey(KeyCode key) {
  if (key != 0) NoteWeaponStep(key, key_prevweapon, key_nextweapon);
}

void G_ClearInput() { input.controls = {}; }

bool G_KeyHeld(KeyCode key) { return Held(input.controls.keys, key); }
bool G_MouseHeld(int button) { return Held(input.controls.mouse_buttons, button); }
bool G_JoystickHeld(int button) { return Held(input.controls.joystick_buttons, button); }
void G_ReleaseKey(KeyCode key) { SetKey(key, false); }
int G_MouseSpeed() { return input.mouse_speed; }

bool G_StrafeHeld() { return G_KeyHeld(key_strafe) || StrafeButtonHeld(); }

bool G_RunHeld() {
  // A button number past the last one means always run; G_JoystickHeld would read it as not held.
  return joyb_speed >= kMaxJoystickButtons || G_KeyHeld(key_speed) || G_JoystickHeld(joyb_speed);
}

bool G_SpeedKeyLocked() { return key_speed >= kKeyCount; }

// Scales the speeds in place, so a second call would scale them again. "-turbo" alone means 200,
// which turns a speed of 50 into 100; 5 is raised to 10 and 1000 cut to 400.
void G_ApplyTurbo(MoveSpeeds& speeds) {
  constexpr int kTurboWithoutPercent = 200;
  constexpr int kLeastTurbo = 10;
  constexpr int kMostTurbo = 400;
  if (!M_HasArg("-turbo")) return;
  const int scale =
      std::clamp(M_ArgInt("-turbo").value_or(kTurboWithoutPercent), kLeastTurbo, kMostTurbo);
  std::printf("turbo scale: %i%%\n", scale);
  for (int& speed : speeds.forward) speed = speed * scale / 100;
  for (int& speed : speeds.side) speed = speed * scale / 100;
  // The cap has to follow the running speed, or faster moves would be cut back to the old one.
  speeds.limit = speeds.forward[1];
}

void G_AddMovement(TicCommand& command, const MoveSpeeds& speeds, const Steering& steering) {
  const int mouse_x = std::exchange(input.controls.mouse_x, 0);
  const int mouse_y = std::exchange(input.controls.mouse_y, 0);
  if (mouse_x == 0) input.mouse_speed = 0;

  const int turn_speed = TurnSpeed(steering.run);
  const int side_speed = speeds.side[steering.run];
  const int right = G_KeyHeld(key_right) - G_KeyHeld(key_left) + Sign(input.controls.joystick_x);
  const int forward = ForwardSteps(steering.mouse_steps) * speeds.forward[steering.run] + mouse_y;
  int side = SideSteps(steering.mouse_steps) * side_speed;
  if (steering.strafe) {
    side += right * side_speed + mouse_x * 2;
  } else {
    // Right is negative. Past the slow start, walking with the right key held and 10 units of
    // mouse gives -640 - 80 = -720.
    command.turn = static_cast<int16_t>(-right * turn_speed - mouse_x * 8);
  }
  command.forward = LimitMove(forward, speeds.limit);
  command.side = LimitMove(side, speeds.limit);
  if (WantsUse(steering.double_click_uses)) command.buttons |= kButtonUse;
}

void G_AddWeaponChange(TicCommand& command, std::span<const WeaponSlot> order,
                       std::optional<int> current, bool (*selectable)(int weapon), int key_count) {
  // Taken even if there is no current weapon, so that an old step cannot act later.
  const int step = std::exchange(input.weapon_step, 0);
  const std::optional<int> slot = current && step != 0
                                      ? StepWeapon(order, *current, step, selectable)
                                      : HeldWeaponKey(key_count);
  if (slot) command.buttons |= WeaponButtons(*slot);
}

void G_RequestSaveCommand(int slot) { input.controls.save_request = slot; }

void G_AddSpecialCommand(TicCommand& command) {
  if (std::exchange(input.controls.pause_request, false)) command.buttons = kPauseButtons;
  // Checked second, so a save wins over a pause in the same command, and that pause is dropped.
  if (const auto slot = std::exchange(input.controls.save_request, std::nullopt)) {
    command.buttons = SaveButtons(*slot);
  }
}

LookAndFly G_ReadLookAndFly() {
  const bool up = G_KeyHeld(key_lookup);
  const bool down = G_KeyHeld(key_lookdown);
  input.look_held_tics = up || down ? input.look_held_tics + tic_dup : 0;
  const int speed = input.look_held_tics > kSlowLookTics ? 2 : 1;

  LookAndFly codes;
  if (up) codes.look = speed;
  if (down) codes.look = -speed;
  if (G_KeyHeld(key_lookcenter)) codes.look = kCentreCode;
  if (G_KeyHeld(key_flyup)) codes.fly = kFlySpeed;
  if (G_KeyHeld(key_flydown)) codes.fly = -kFlySpeed;
  if (G_KeyHeld(key_flycenter)) codes.look = codes.fly = kCentreCode;
  return codes;
}

// Rounds the turn to a multiple of 256 and carries the rest into the next one. Two turns of 640
// give 768 with a carry of -128, then 512 with none, or 1280 in all. Without the carry, a steady
// 100 would round to 0 each time.
void G_RoundTurn(TicCommand& command) {
  const int wanted = command.turn + input.turn_carry;
  command.turn = static_cast<int16_t>((wanted + 128) & 0xff00);
  input.turn_carry = static_cast<int16_t>(wanted - command.turn);
}

}  // namespace tw
