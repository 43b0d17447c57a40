/*
 * Configures a joystick: recognises known controllers by name and shape, calibrates the axes of
 * others by asking the user to push and press, and assigns buttons. Opening a calibration window
 * starts a session that holds the joysticks and installs one event hook; closing the window drops
 * both. SDL button presses drive each step, and the results go straight into the shared joystick
 * settings. Buttons are stored in two layers: each joyb_ setting holds a virtual number, and
 * joystick_physical_button maps that number to the real button. Code that changes one layer must
 * keep the other in step.
 */
#include "setup/s_gamepad.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/config/m_config.h"
#include "engine/config/m_controls.h"
#include "engine/input/input_settings.h"
#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "setup/s_exec.h"
#include "setup/s_inputs.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "textui/ts_button.h"
#include "textui/ts_desktop.h"
#include "textui/ts_draw.h"
#include "textui/ts_input.h"
#include "textui/ts_output.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

// Built with the same HatAxis call that calibration uses, so a layout and a manual calibration of
// hat 0 store equal values.
constexpr int kHatLayoutX = HatAxis(0, HatDirection::Horizontal);  // 131328
constexpr int kHatLayoutY = HatAxis(0, HatDirection::Vertical);    // 131584

// Applied before a layout, so that whatever the layout leaves out ends up unset instead of keeping
// the previous controller's value. Its buttons are all -1 and therefore take up no virtual numbers
// in ApplyControllerConfig.
constexpr ConfigPair kResetList[] = {{"joystick_x_axis", -1},
                                     {"joystick_x_invert", 0},
                                     {"joystick_y_axis", -1},
                                     {"joystick_y_invert", 0},
                                     {"joystick_strafe_axis", -1},
                                     {"joystick_strafe_invert", 0},
                                     {"joyb_fire", -1},
                                     {"joyb_use", -1},
                                     {"joyb_strafe", -1},
                                     {"joyb_speed", -1},
                                     {"joyb_strafeleft", -1},
                                     {"joyb_straferight", -1},
                                     {"joyb_prevweapon", -1},
                                     {"joyb_nextweapon", -1},
                                     {"joyb_jump", -1},
                                     {"joyb_menu_activate", -1}};

// In this and the following layouts the joyb_ values are physical buttons, and their order decides
// the virtual numbers: here fire becomes virtual 0 on button 15 and speed virtual 1 on button 14.
// A layout must not list more buttons than kMappedJoystickButtons, because ApplyControllerConfig
// does not check.
constexpr ConfigPair kPlaystation3[] = {
    {"joystick_x_axis", 66823}, {"joystick_y_axis", 67076}, {"joyb_fire", 15},
    {"joyb_speed", 14},         {"joyb_use", 13},           {"joyb_jump", 12},
    {"joyb_strafeleft", 8},     {"joyb_straferight", 9},    {"joyb_prevweapon", 10},
    {"joyb_nextweapon", 11},    {"joyb_menu_activate", 3}};
constexpr ConfigPair kAirflo[] = {{"joystick_x_axis", kHatLayoutX},
                                  {"joystick_y_axis", kHatLayoutY},
                                  {"joyb_fire", 2},
                                  {"joyb_speed", 0},
                                  {"joyb_jump", 3},
                                  {"joyb_use", 1},
                                  {"joyb_strafeleft", 6},
                                  {"joyb_straferight", 7},
                                  {"joyb_prevweapon", 4},
                                  {"joyb_nextweapon", 5},
                                  {"joyb_menu_activate", 9}};
// Jump and the strafe buttons are not listed and stay unset after the reset list.
constexpr ConfigPair kWiimote[] = {{"joystick_x_axis", 66306},
                                   {"joystick_y_axis", 65537},
                                   {"joyb_fire", 9},
                                   {"joyb_speed", 10},
                                   {"joyb_use", 5},
                                   {"joyb_prevweapon", 7},
                                   {"joyb_nextweapon", 6},
                                   {"joyb_menu_activate", 9}};
// Shared by two entries of the controller table. Sideways movement uses an axis here, so no strafe
// buttons are listed.
constexpr ConfigPair kXbox360Windows[] = {{"joystick_x_axis", kHatLayoutX},
                                          {"joystick_y_axis", kHatLayoutY},
                                          {"joystick_strafe_axis", 2},
                                          {"joyb_fire", 2},
                                          {"joyb_speed", 0},
                                          {"joyb_jump", 3},
                                          {"joyb_use", 1},
                                          {"joyb_prevweapon", 4},
                                          {"joyb_nextweapon", 5},
                                          {"joyb_menu_activate", 9}};
// The menu button comes before the previous-weapon button, so it takes virtual 6 on physical 7,
// and the previous weapon takes virtual 7 on physical 6.
constexpr ConfigPair kXbox360Linux[] = {{"joystick_x_axis", kHatLayoutX},
                                        {"joystick_y_axis", kHatLayoutY},
                                        {"joyb_fire", 2},
                                        {"joyb_speed", 0},
                                        {"joyb_jump", 3},
                                        {"joyb_use", 1},
                                        {"joyb_strafeleft", 4},
                                        {"joyb_straferight", 5},
                                        {"joyb_menu_activate", 7},
                                        {"joyb_prevweapon", 6}};
constexpr ConfigPair kLogitechDualAction[] = {{"joystick_x_axis", kHatLayoutX},
                                              {"joystick_y_axis", kHatLayoutY},
                                              {"joyb_fire", 0},
                                              {"joyb_speed", 1},
                                              {"joyb_jump", 3},
                                              {"joyb_use", 2},
                                              {"joyb_strafeleft", 6},
                                              {"joyb_straferight", 7},
                                              {"joyb_prevweapon", 4},
                                              {"joyb_nextweapon", 5},
                                              {"joyb_menu_activate", 11}};
constexpr ConfigPair kUsbVibration[] = {
    {"joystick_x_axis", 0}, {"joystick_y_axis", 1},   {"joyb_fire", 3},
    {"joyb_speed", 2},      {"joyb_use", 1},          {"joyb_jump", 0},
    {"joyb_strafeleft", 6}, {"joyb_straferight", 7},  {"joyb_prevweapon", 4},
    {"joyb_nextweapon", 5}, {"joyb_menu_activate", 9}};
// All eight buttons of the pad are in use, which leaves none for the next weapon.
constexpr ConfigPair kUsbTwoAxis[] = {{"joystick_x_axis", 0}, {"joystick_y_axis", 1},
                                      {"joyb_use", 0},        {"joyb_speed", 1},
                                      {"joyb_jump", 2},       {"joyb_fire", 3},
                                      {"joyb_strafeleft", 4}, {"joyb_straferight", 5},
                                      {"joyb_prevweapon", 6}, {"joyb_menu_activate", 7}};
constexpr ConfigPair kWirelessController[] = {{"joystick_x_axis", kHatLayoutX},
                                              {"joystick_y_axis", kHatLayoutY},
                                              {"joyb_fire", 0},
                                              {"joyb_speed", 1},
                                              {"joyb_use", 2},
                                              {"joyb_jump", 3},
                                              {"joyb_strafeleft", 6},
                                              {"joyb_straferight", 7},
                                              {"joyb_prevweapon", 4},
                                              {"joyb_nextweapon", 5},
                                              {"joyb_menu_activate", 12}};
// Serves two table entries that differ in name and in number of axes; just four buttons are
// assigned.
constexpr ConfigPair kGameportAdapter[] = {{"joystick_x_axis", 0}, {"joystick_y_axis", 1},
                                           {"joyb_fire", 0},       {"joyb_strafe", 1},
                                           {"joyb_use", 3},        {"joyb_speed", 2}};

// The names are those that the drivers report, trailing blanks and all.
constexpr std::array<KnownController, 13> kKnownControllers{{
    {"PLAYSTATION(R)3 Controller", 4, 19, 0, kPlaystation3},
    {"AIRFLO             ", 4, 13, 1, kAirflo},
    {"Wiimote (*", 6, 26, 0, kWiimote},
    {"Controller (XBOX 360 For Windows)", 5, 10, 1, kXbox360Windows},
    {"Controller (XBOX One For Windows)", 5, 10, 1, kXbox360Windows},
    {"Microsoft X-Box 360 pad", 6, 11, 1, kXbox360Linux},
    {"Microsoft X-Box One pad", 6, 11, 1, kXbox360Linux},
    {"Logitech Dual Action", 4, 12, 1, kLogitechDualAction},
    {"USB Vibration Joystick", 4, 12, 1, kUsbVibration},
    {"USB,2-axis 8-button gamepad  ", 2, 8, 0, kUsbTwoAxis},
    {"Wireless Controller", 6, 14, 1, kWirelessController},
    {"WiseGroup.,Ltd Gameport to USB Controller", 4, 8, 1, kGameportAdapter},
    {"Gameport to USB Controller", 2, 8, 1, kGameportAdapter},
}};

// The virtual buttons, in the order of their numbers.
const std::array<int*, kMappedJoystickButtons> kVirtualButtons{
    &joyb_fire,        &joyb_use,        &joyb_strafe,     &joyb_speed, &joyb_strafeleft,
    &joyb_straferight, &joyb_prevweapon, &joyb_nextweapon, &joyb_jump,  &joyb_menu_activate};

JoystickSettings& joystick = joystick_settings;

// SDL axis readings run from -32768 to 32767. At rest an axis may stray about a fifth of the way
// before it is ignored; to count as pushed it must pass about a quarter.
constexpr int kUncenteredReading = 6553;
constexpr int kPushedReading = 8192;

// Compares addresses, so it can be true for joyb_speed alone. A value of 20 or more there is not a
// button assignment, and the code that renumbers buttons leaves it as it is.
bool AlwaysRuns(const int* variable) { return variable == &joyb_speed && *variable >= 20; }

// Numbers outside the map stand for themselves: with map[3] = 7, 3 gives 7, while 12 gives 12 and
// -1 stays -1.
int PhysicalButton(int value, const std::array<int, kMappedJoystickButtons>& map) {
  return value >= 0 && value < kMappedJoystickButtons ? map[value] : value;
}

// Starts the subsystem when it is not running, and stops it again at the end of the scope.
class JoystickSubsystem {
 public:
  // Remembers whether this object is the one that starts the subsystem. A nested object finds it
  // running, counts as ok and does not stop it for the outer one.
  JoystickSubsystem() : started_(!SDL_WasInit(SDL_INIT_JOYSTICK)) {
    ok_ = !started_ || SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  }
  ~JoystickSubsystem() {
    if (started_ && ok_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  // A copy would stop the subsystem a second time.
  JoystickSubsystem(const JoystickSubsystem&) = delete;
  JoystickSubsystem& operator=(const JoystickSubsystem&) = delete;

  bool ok() const { return ok_; }

 private:
  bool started_;
  bool ok_;
};

// An open joystick, and the subsystem under it, while a window needs them.
struct JoystickSession {
  // The destructor's body closes the joysticks first; the subsystem member is destroyed after it,
  // so no joystick is closed after its subsystem has stopped. Events are switched off only by a
  // session that opened a joystick.
  JoystickSession() = default;
  ~JoystickSession() {
    for (SDL_Joystick* opened : joysticks) SDL_JoystickClose(opened);
    if (!joysticks.empty()) SDL_JoystickEventState(SDL_IGNORE);
  }
  std::unique_ptr<JoystickSubsystem> subsystem = std::make_unique<JoystickSubsystem>();
  std::vector<SDL_Joystick*> joysticks;
};

// Holds a session until the window closes, and then drops the event hook.
void KeepUntilClosed(TS_Window& window, std::shared_ptr<JoystickSession> session,
                     std::function<void()> after = nullptr) {
  // The handler's copy of the pointer keeps the session alive. The hook is removed before the
  // joysticks are closed, so no event reaches a closed joystick, and the follow-up runs last, when
  // the session has been let go.
  TS_ConnectSignal(window, kSignalClosed, [session, after]() mutable {
    TS_SetEventHook(nullptr);
    session.reset();
    if (after) after();
  });
}

bool IsButtonDown(const SDL_Event& event) { return event.type == SDL_JOYBUTTONDOWN; }

class JoystickAxisInput;

// Links to the widgets of the open page. The two watches are tested before use because the page
// may have gone; the controller button is a plain pointer and is cleared when the window closes.
struct {
  TS_Button* controller = nullptr;
  TS_Watch<JoystickAxisInput> forward;
  TS_Watch<JoystickAxisInput> turn;
} page;

void UpdateControllerLabel();

// A field that shows one axis setting and calibrates it in up to three stages: 0 waits for any
// button with the stick centred, 1 reads the first direction (up or left), and 2 reads the
// opposite direction, needed only when the directions are separate buttons. The button pressed at
// stage 0, or handed in by the caller, confirms the later stages. Results are written through the
// references, so the settings must outlive the widget.
class JoystickAxisInput : public TS_Widget {
 public:
  JoystickAxisInput(int& axis, int& invert, bool vertical)
      : axis(axis), invert(invert), vertical(vertical) {}

  bool Selectable() override { return true; }
  void CalcSize() override {
    width = 20;
    height = 1;
  }
  void Draw() override {
    TS_ColorScope colours;
    TS_SetForeground(TS_Color::BrightWhite);
    TS_HighlightWidget(*this);
    TS_DrawPadded(Text(), width);
  }
  bool KeyPress(int key) override {
    if (key == kKeyEnter) {
      StartCalibration(-1, nullptr);
      return true;
    }
    // Unsets the axis alone; the invert setting stays, and the key is still reported as not
    // handled.
    if (key == kKeyBackspace || key == kKeyDelete) axis = -1;
    return false;
  }
  void MousePress(TS_Point, int button) override {
    if (button == kTextMouseLeft) StartCalibration(-1, nullptr);
  }

  // With a button, the centre is taken as known and the first direction is asked for.
  void StartCalibration(int button, std::function<void()> continuation);

  int& axis;
  int& invert;
  // Selects the wording of the prompts; the readings are taken the same way for both directions.
  bool vertical;

 private:
  std::string Text() const {
    // An unset axis is caught first, before its value is examined as a pair of buttons or a hat.
    if (axis < 0) return "(none)";
    if (IsButtonAxis(axis)) {
      return M_Format("BUTTONS #%i+#%i", NegativeButton(axis), PositiveButton(axis));
    }
    if (IsHatAxis(axis)) {
      return M_Format("HAT #%i (%s)", HatNumber(axis),
                      DirectionOfHat(axis) == HatDirection::Horizontal ? "horizontal" : "vertical");
    }
    return M_Format("AXIS #%i", axis);
  }

  void SetPrompt();
  void RecordUncenteredAxes();
  bool Event(const SDL_Event& event);
  std::optional<int> FindPressedButton() const;
  bool TakeFirstDirection();

  TS_Watch<TS_Window> window_;
  // Belongs to the calibration window, so it may be used only while that window is open.
  TS_Label* prompt_ = nullptr;
  // Borrowed from the session, which closes it; set back to null when the window closes.
  SDL_Joystick* joystick_ = nullptr;
  // One flag for each axis that was off centre when the stick was supposed to be at rest.
  std::vector<bool> uncentered_;
  int stage_ = 0;
  // The confirming button, -1 until it is known.
  int button_ = -1;
  // Runs after a completed calibration. After an abort it is left unused and is overwritten by the
  // next start.
  std::function<void()> continuation_;
};

void JoystickAxisInput::StartCalibration(int button, std::function<void()> continuation) {
  auto session = std::make_shared<JoystickSession>();
  // Returning here or below shows nothing and leaves the axis unchanged; the session cleans up
  // after itself.
  if (!session->subsystem->ok()) return;
  joystick_ = SDL_JoystickOpen(joystick.joystick_index);
  if (!joystick_) return;
  session->joysticks.push_back(joystick_);
  SDL_JoystickEventState(SDL_ENABLE);

  TS_Window& window = TS_NewWindow("Gamepad/Joystick calibration");
  TS_AddWidgets(window, TS_NewStrut(0, 1),
                TS_Aligned(TS_Align::Center, TS_Keep(prompt_, TS_NewLabel(""))), TS_NewStrut(0, 1));
  TS_SetWindowActions(window, nullptr, TS_NewAbortAction(window), nullptr);
  window_ = TS_Watch<TS_Window>(window);
  button_ = button;
  stage_ = button < 0 ? 0 : 1;
  // Stage 0 would have done this on its button press. When the caller supplies the button, the
  // user has just centred the stick, so the rest readings are taken now, before the first prompt.
  if (stage_ == 1) RecordUncenteredAxes();
  SetPrompt();
  continuation_ = std::move(continuation);
  // The callbacks hold a watch and not this, because the page with the field may be destroyed
  // before the calibration window.
  TS_Watch<JoystickAxisInput> self(*this);
  KeepUntilClosed(window, session, [self] {
    if (self) self->joystick_ = nullptr;
  });
  TS_SetEventHook([self](const SDL_Event& event) { return self && self->Event(event); });
}

void JoystickAxisInput::SetPrompt() {
  const char* text = "Center the D-pad or joystick,\nand press a button.";
  if (stage_ == 1) {
    text = vertical ? "Push the D-pad or joystick up,\nand press the button."
                    : "Push the D-pad or joystick to the\nleft, and press the button.";
  } else if (stage_ == 2) {
    text = vertical ? "Push the D-pad or joystick down,\nand press the button."
                    : "Push the D-pad or joystick to the\nright, and press the button.";
  }
  TS_SetLabel(*prompt_, text);
}

void JoystickAxisInput::RecordUncenteredAxes() {
  const int axes = SDL_JoystickNumAxes(joystick_);
  // SDL reports an error as a negative count, which becomes an empty list here; the loop then does
  // not run either.
  uncentered_.assign(std::max(axes, 0), false);
  for (int i = 0; i < axes; ++i) {
    const int reading = SDL_JoystickGetAxis(joystick_, i);
    if (std::abs(reading) > kUncenteredReading) {
      uncentered_[i] = true;
      std::printf("Ignoring uncentered joystick axis #%i: %i\n", i, reading);
    }
  }
}

std::optional<int> JoystickAxisInput::FindPressedButton() const {
  const int buttons = SDL_JoystickNumButtons(joystick_);
  for (int i = 0; i < buttons; ++i) {
    // The confirming button is held down at this moment and must not be taken for a direction.
    // Among the others the lowest number wins.
    if (i != button_ && SDL_JoystickGetButton(joystick_, i)) return i;
  }
  return std::nullopt;
}

// Looks for the pushed direction among the axes first, then the buttons, then the hats, and writes
// axis and invert only when it finds one. A false result lets the user push and press again at the
// same stage.
bool JoystickAxisInput::TakeFirstDirection() {
  int best_axis = -1;
  int best_reading = 0;
  for (int i = 0; i < SDL_JoystickNumAxes(joystick_); ++i) {
    // An axis that rests off centre, such as a trigger, would otherwise win with its resting
    // value.
    if (i < std::ssize(uncentered_) && uncentered_[i]) continue;
    const int reading = SDL_JoystickGetAxis(joystick_, i);
    if (best_axis < 0 || std::abs(reading) > std::abs(best_reading)) {
      best_axis = i;
      best_reading = reading;
    }
  }
  if (best_axis >= 0 && std::abs(best_reading) > kPushedReading) {
    axis = best_axis;
    // Up and left are expected to read negative. A reading of 30000 for the first push therefore
    // sets invert to 1, and -30000 sets it to 0.
    invert = best_reading > 0;
    return true;
  }
  if (const std::optional<int> other = FindPressedButton()) {
    // Half a result: this is the button for up or left, and the axis is complete only when stage 2
    // has added the opposite one.
    axis = *other | kButtonAxisBit;
    invert = 0;
    return true;
  }
  for (int hat = 0; hat < SDL_JoystickNumHats(joystick_); ++hat) {
    const Uint8 position = SDL_JoystickGetHat(joystick_, hat);
    if (position & (SDL_HAT_UP | SDL_HAT_DOWN)) {
      // The direction comes from what the hat reports, with up and down tested before left and
      // right, so a diagonal push counts as vertical.
      axis = HatAxis(hat, HatDirection::Vertical);
      // The user was asked for up or left, so down here, or right below, means the hat works the
      // other way round.
      invert = (position & SDL_HAT_DOWN) != 0;
      return true;
    }
    if (position & (SDL_HAT_LEFT | SDL_HAT_RIGHT)) {
      axis = HatAxis(hat, HatDirection::Horizontal);
      invert = (position & SDL_HAT_RIGHT) != 0;
      return true;
    }
  }
  return false;
}

// Gives true when the press moved the calibration on; other events, and presses that find no
// direction, are passed on.
bool JoystickAxisInput::Event(const SDL_Event& event) {
  if (!IsButtonDown(event)) return false;
  if (stage_ == 0) {
    // The first press also selects the joystick that later stages and the game settings refer to.
    joystick.joystick_index = event.jbutton.which;
    button_ = event.jbutton.button;
    RecordUncenteredAxes();
    stage_ = 1;
    SetPrompt();
    return true;
  }
  // Later stages listen to the same button on the same joystick. A D-pad made of buttons sends
  // presses of its own, which must not count as confirmation.
  if (event.jbutton.which != joystick.joystick_index || event.jbutton.button != button_) {
    return false;
  }
  bool done;
  if (stage_ == 2) {
    const std::optional<int> second = FindPressedButton();
    if (!second) return false;
    // The second button goes into the next byte above the first: first 7 and second 5 add up to 5
    // * 256 + 7 = 1287, beside kButtonAxisBit.
    axis |= kButtonAxisBit | *second << 8;
    done = true;
  } else {
    if (!TakeFirstDirection()) return false;
    // An axis or a hat covers both directions in one reading; a button covers one, so a second
    // round follows.
    done = !IsButtonAxis(axis);
    stage_ = 2;
  }
  if (!done) {
    SetPrompt();
    return true;
  }
  // Closing the window destroys the prompt with it.
  std::function<void()> continuation = std::move(continuation_);
  // The window goes before the continuation runs, because its closing removes the event hook and
  // switches joystick events off. In the other order it would undo the setup of the next
  // calibration.
  if (window_) TS_CloseWindow(*window_);
  if (continuation) continuation();
  return true;
}

// A field for one joyb_ setting. The setting holds a virtual number, while the text shows the
// physical button behind it, counted from 1: with joyb_use = 1 and map[1] = 12 it reads BUTTON
// #13.
class JoystickButtonInput : public BindingInput {
 public:
  explicit JoystickButtonInput(int& variable) : BindingInput(variable, 10, kNoButton) {}

  // The virtual button that the pressed physical one becomes.
  void TakeButton(int pressed);

 private:
  std::string Text() const override {
    if (variable < 0) return "(none)";
    return M_Format("BUTTON #%i", PhysicalButton(variable, joystick.joystick_physical_button) + 1);
  }

  void Prompt() override;
};

void JoystickButtonInput::Prompt() {
  // Read when the prompt opens: with Shift held at that moment, the new button may be shared with
  // another action.
  check_duplicates = !TS_ModifierHeld(TS_Modifier::Shift);
  auto session = std::make_shared<JoystickSession>();
  if (!session->subsystem->ok()) return;
  SDL_Joystick* opened = SDL_JoystickOpen(joystick.joystick_index);
  if (!opened) {
    TS_MessageBox("", "Please configure a joystick first!");
    return;
  }
  session->joysticks.push_back(opened);
  TS_Window& box = TS_MessageBox("", "Press the new joystick button...");
  TS_Watch<JoystickButtonInput> self(*this);
  // Both the field and the box are watched, since either may be gone when the press arrives.
  TS_Watch<TS_Window> watched_box(box);
  TS_SetEventHook([self, watched_box](const SDL_Event& event) {
    if (!IsButtonDown(event)) return false;
    if (self) self->TakeButton(event.jbutton.button);
    if (watched_box) TS_CloseWindow(*watched_box);
    return true;
  });
  KeepUntilClosed(box, session);
  SDL_JoystickEventState(SDL_ENABLE);
}

// Renumbers first: each assigned button moves to the virtual number of its place in
// kVirtualButtons. With joyb_fire = 3 and map[3] = 7, the result is joyb_fire = 0 and compacted[0]
// = 7. After that no two actions in the table share a map entry, so changing one entry cannot move
// another action.
void JoystickButtonInput::TakeButton(int pressed) {
  std::array<int, kMappedJoystickButtons>& map = joystick.joystick_physical_button;
  std::array<int, kMappedJoystickButtons> compacted;
  for (int i = 0; i < kMappedJoystickButtons; ++i) {
    int& button = *kVirtualButtons[i];
    if (button < 0 || AlwaysRuns(&button)) {
      // An unassigned action, or a speed setting of 20 and more, keeps its value, and its slot
      // maps to itself.
      compacted[i] = i;
    } else {
      compacted[i] = PhysicalButton(button, map);
      button = i;
    }
  }
  // Replaced only after the loop, because PhysicalButton still reads the old map for the later
  // buttons.
  map = compacted;

  const auto found = std::find(kVirtualButtons.begin(), kVirtualButtons.end(), &variable);
  // The map index is the position in kVirtualButtons, so a field for a setting outside that table
  // cannot work and stops the program.
  if (found == kVirtualButtons.end()) I_Error("Couldn't find virtual button");
  const int index = static_cast<int>(found - kVirtualButtons.begin());
  if (check_duplicates) {
    for (int* button : kVirtualButtons) {
      // This may clear the setting being changed too, which does no harm because it is assigned
      // just below.
      if (*button >= 0 && PhysicalButton(*button, map) == pressed) *button = kNoButton;
    }
  }
  variable = index;
  // Together with the line above: button 12 pressed for joyb_use gives joyb_use = 1 and map[1] =
  // 12.
  map[index] = pressed;
}

void UpdateControllerLabel() {
  // The label is also refreshed when a calibration window closes, and by then the page may be
  // gone.
  if (!page.controller) return;
  std::string label = "None set";
  // SDL can count and name joysticks only while the subsystem runs, so it is started for this
  // scope if needed.
  JoystickSubsystem subsystem;
  if (subsystem.ok() && joystick.joystick_index >= 0 &&
      joystick.joystick_index < SDL_NumJoysticks()) {
    label = SDL_JoystickName(joystick.joystick_index);
  }
  TS_SetButtonLabel(*page.controller, label);
}

const KnownController* FindKnownJoystick(SDL_Joystick* opened, int index) {
  return FindKnownController(SDL_JoystickName(index), SDL_JoystickNumAxes(opened),
                             SDL_JoystickNumButtons(opened), SDL_JoystickNumHats(opened));
}

void CalibrateTurnAxis(int button) {
  if (page.turn) page.turn->StartCalibration(button, nullptr);
}

// Opens every joystick, since the one the user wants is known only from its first button press. A
// known controller gets its layout at once; for any other, the forward axis and then the turn axis
// are calibrated by hand.
void OpenControllerCalibration() {
  auto session = std::make_shared<JoystickSession>();
  if (session->subsystem->ok()) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_Joystick* opened = SDL_JoystickOpen(i)) session->joysticks.push_back(opened);
    }
  }
  // Cleared before the prompt, so an aborted calibration leaves no joystick configured.
  joystick.use_joystick = 0;
  joystick.joystick_index = -1;
  if (session->joysticks.empty()) {
    // Let go early, so that the joystick subsystem does not keep running while the message is
    // shown.
    session.reset();
    TS_MessageBox("",
                  "No gamepads or joysticks could be found.\n\n"
                  "Try configuring your controller from within\n"
                  "your OS first. Maybe you need to install\n"
                  "some drivers or otherwise configure it.");
    UpdateControllerLabel();
    return;
  }
  SDL_JoystickEventState(SDL_ENABLE);
  TS_Window& window = TS_NewWindow("Gamepad/Joystick calibration");
  TS_AddWidgets(window, TS_NewStrut(0, 1),
                TS_Aligned(TS_Align::Center,
                           TS_NewLabel("Center the D-pad or joystick,\nand press a button.")),
                TS_NewStrut(0, 1));
  TS_SetWindowActions(window, nullptr, TS_NewAbortAction(window), nullptr);
  TS_Watch<TS_Window> watched(window);
  // The hook merely borrows the session; the window's close handler owns it and decides when the
  // joysticks are closed.
  std::weak_ptr<JoystickSession> weak_session = session;
  TS_SetEventHook([watched, weak_session](const SDL_Event& event) {
    if (!IsButtonDown(event)) return false;
    joystick.use_joystick = 1;
    joystick.joystick_index = event.jbutton.which;
    const int button = event.jbutton.button;
    const KnownController* known = nullptr;
    if (auto session = weak_session.lock()) {
      for (SDL_Joystick* opened : session->joysticks) {
        // The position in the list is not the joystick's index, because a joystick that failed to
        // open leaves no entry.
        if (SDL_JoystickIndex(opened) == event.jbutton.which) {
          known = FindKnownJoystick(opened, event.jbutton.which);
        }
      }
    }
    if (known) {
      // The reset must come first; after the layout it would wipe out what the layout set.
      ApplyControllerConfig(kResetList);
      ApplyControllerConfig(known->layout);
    }
    // Closed before the next calibration starts, for its close handler removes the hook and turns
    // joystick events off.
    if (watched) TS_CloseWindow(*watched);
    if (!known && page.forward) {
      // The button just pressed confirms both calibrations, so the user is not asked to centre the
      // stick again. The turn axis follows only when the forward axis was completed.
      page.forward->StartCalibration(button, [button] { CalibrateTurnAxis(button); });
    }
    return true;
  });
  KeepUntilClosed(window, session, UpdateControllerLabel);
}

std::unique_ptr<JoystickAxisInput> NewJoystickAxisInput(int& axis, int& invert, bool vertical) {
  return std::make_unique<JoystickAxisInput>(axis, invert, vertical);
}

void AddJoystickButtonRow(TS_Table& table, std::string_view label, int& variable) {
  TS_AddWidgets(table, label, std::make_unique<JoystickButtonInput>(variable));
}

}  // namespace

// The name and all three counts must agree, because different devices report the same name. The
// first matching entry wins; without one the details are printed and null is returned.
const KnownController* FindKnownController(std::string_view name, int axes, int buttons, int hats) {
  for (const KnownController& known : kKnownControllers) {
    const std::string_view pattern = known.name;
    // A final * matches any ending, so "Wiimote (*" accepts every name that begins with "Wiimote
    // (". Other names must be equal to the last blank.
    const bool name_matches = pattern.ends_with('*')
                                  ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                  : name == pattern;
    if (name_matches && known.axes == axes && known.buttons == buttons && known.hats == hats) {
      return &known;
    }
  }
  std::printf("Unknown joystick '%s' with %i axes, %i buttons, %i hats\n",
              std::string(name).c_str(), axes, buttons, hats);
  std::puts("Please consider sending in details about your gamepad!");
  return nullptr;
}

// Hands out virtual numbers in list order, to assigned buttons alone. From the pair joyb_fire 15
// at the head of the buttons, map[0] becomes 15 and joyb_fire becomes 0; the next button gets 1.
// Axes, invert flags and buttons of -1 are stored as they are.
void ApplyControllerConfig(std::span<const ConfigPair> pairs) {
  int next_virtual = 0;
  for (const ConfigPair& pair : pairs) {
    const std::string_view key = pair.key;
    // Skipped before a number is handed out, so the following button takes the next virtual number
    // without a gap.
    if (key == "joyb_speed" && AlwaysRuns(&joyb_speed)) continue;
    if (key.size() > 5 && key.starts_with("joyb_") && pair.value >= 0) {
      joystick.joystick_physical_button[next_virtual] = pair.value;
      M_SetConfigValue(key, std::to_string(next_virtual));
      ++next_virtual;
    } else {
      M_SetConfigValue(key, std::to_string(pair.value));
    }
  }
}

std::span<const ConfigPair> ControllerResetList() { return kResetList; }

void OpenGamepadPage() {
  TS_Window& window = TS_NewWindow("Gamepad/Joystick configuration");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-gamepad"));
  auto forward = NewJoystickAxisInput(joystick.joystick_y_axis, joystick.joystick_y_invert, true);
  auto turn = NewJoystickAxisInput(joystick.joystick_x_axis, joystick.joystick_x_invert, false);
  // The watches are taken while the fields are still at hand; the pointers are moved into the
  // window further down.
  page.forward = TS_Watch<JoystickAxisInput>(*forward);
  page.turn = TS_Watch<JoystickAxisInput>(*turn);

  // Four columns hold two label and field pairs, so the order of the calls decides which actions
  // share a row.
  auto buttons = TS_NewTable(4);
  TS_SetColumnWidths(*buttons, {16, 12, 14, 11});
  AddJoystickButtonRow(*buttons, "Fire/Attack", joyb_fire);
  AddJoystickButtonRow(*buttons, "Strafe Left", joyb_strafeleft);
  AddJoystickButtonRow(*buttons, "Use", joyb_use);
  AddJoystickButtonRow(*buttons, "Strafe Right", joyb_straferight);
  AddJoystickButtonRow(*buttons, "Previous weapon", joyb_prevweapon);
  AddJoystickButtonRow(*buttons, "Strafe", joyb_strafe);
  AddJoystickButtonRow(*buttons, "Next weapon", joyb_nextweapon);
  // A speed setting of 20 or more is no button, so it gets no row, and the rows after it move up
  // by one place.
  if (joyb_speed < 20) AddJoystickButtonRow(*buttons, "Speed", joyb_speed);
  if (IsMission(GameMission::Sarnu) || IsMission(GameMission::Quarle)) {
    AddJoystickButtonRow(*buttons, "Jump", joyb_jump);
  }
  AddJoystickButtonRow(*buttons, "Activate menu", joyb_menu_activate);

  TS_AddWidgets(
      window,
      TS_NewGrid({13, 40}, "Controller",
                 TS_Keep(page.controller, TS_NewCallbackButton("", OpenControllerCalibration))),
      TS_NewSeparator("Axes"),
      TS_NewGrid({20, 15}, "Forward/backward", std::move(forward), "Turn left/right",
                 std::move(turn), "Strafe left/right",
                 NewJoystickAxisInput(joystick.joystick_strafe_axis,
                                      joystick.joystick_strafe_invert, false)),
      TS_NewSeparator("Buttons"), std::move(buttons));
  TS_SetWindowAction(window, TS_Align::Center, NewTestAction());
  // The button is destroyed with the window, and UpdateControllerLabel tests this pointer before
  // using it.
  TS_ConnectSignal(window, kSignalClosed, [] { page.controller = nullptr; });
  // Comes last, because the button it labels is created with an empty text above.
  UpdateControllerLabel();
}

}  // namespace tw
