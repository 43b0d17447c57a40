/*
 * Builds the mouse page and its sub-page for the less common buttons. The widgets are handed the
 * settings variables themselves and there is no apply step, so an edit needs no copying back when
 * a window closes. Which rows appear depends on the game that the setup was started for, asked
 * through IsMission each time a page opens.
 */
#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/input/input_settings.h"
#include "setup/s_exec.h"
#include "setup/s_inputs.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "textui/ts_button.h"
#include "textui/ts_inputbox.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

InputSettings& input = input_settings;

// Opened from the "More controls..." button of the main mouse page, which keeps only fire, forward
// and strafe for itself.
void OpenExtraMouseButtonsPage() {
  TS_Window& window = TS_NewWindow("Additional mouse buttons");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-mouse"));
  auto table = TS_NewTable(2);
  TS_SetColumnWidths(*table, {29, 5});
  AddMouseButtonRow(*table, "Move backward", mouseb_backward);
  AddMouseButtonRow(*table, "Use", mouseb_use);
  AddMouseButtonRow(*table, "Strafe left", mouseb_strafeleft);
  AddMouseButtonRow(*table, "Strafe right", mouseb_straferight);
  // A row for one game only; the other games get a table that is one row shorter.
  if (IsMission(GameMission::Sarnu)) AddMouseButtonRow(*table, "Jump", mouseb_jump);
  AddMouseButtonRow(*table, "Previous weapon", mouseb_prevweapon);
  AddMouseButtonRow(*table, "Next weapon", mouseb_nextweapon);
  TS_AddWidget(window, std::move(table));
}

// Vell has separate settings for horizontal and vertical motion. In the other games one set of
// values is shown, and the _y settings are left alone.
std::unique_ptr<TS_Table> MotionTable() {
  if (!IsMission(GameMission::Vell)) {
    return TS_NewGrid({27, 5}, "Speed", TS_NewSpinControl(mouse_sensitivity, 1, 256),
                      "Acceleration", TS_NewFloatSpinControl(input.mouse_acceleration, 1, 5),
                      "Acceleration threshold", TS_NewSpinControl(input.mouse_threshold, 0, 32));
  }
  // Speed may go down to 0 here, while the single speed of the other games stops at 1.
  return TS_NewGrid({27, 5}, "Speed (h)", TS_NewSpinControl(mouse_sensitivity, 0, 256),
                    "Acceleration (h)", TS_NewFloatSpinControl(input.mouse_acceleration, 1, 5),
                    "Acceleration threshold (h)", TS_NewSpinControl(input.mouse_threshold, 0, 32),
                    "Speed (v)", TS_NewSpinControl(mouse_sensitivity_y, 0, 256), "Acceleration (v)",
                    TS_NewFloatSpinControl(input.mouse_acceleration_y, 1, 5),
                    "Acceleration threshold (v)",
                    TS_NewSpinControl(input.mouse_threshold_y, 0, 32));
}

}  // namespace

void OpenMousePage() {
  TS_Window& window = TS_NewWindow("Mouse configuration");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-mouse"));
  auto buttons = TS_NewTable(2);
  TS_SetColumnWidths(*buttons, {27, 5});
  AddMouseButtonRow(*buttons, "Fire/Attack", mouseb_fire);
  AddMouseButtonRow(*buttons, "Move forward", mouseb_forward);
  AddMouseButtonRow(*buttons, "Strafe on", mouseb_strafe);
  // novert is stored as a prohibition, so its box is inverted: a tick stands for novert being off.
  // The buttons table has to be filled before this call, which takes it over.
  TS_AddWidgets(window, TS_NewCheckBox("Enable mouse", input.use_mouse),
                TS_NewInvertedCheckBox("Allow vertical mouse movement", input.novert),
                TS_NewCheckBox("Grab mouse in windowed mode", input.grabmouse),
                TS_NewCheckBox("Double click acts as \"use\"", dclick_use),
                TS_NewSeparator("Mouse motion"), MotionTable(), TS_NewSeparator("Buttons"),
                std::move(buttons),
                TS_NewCallbackButton("More controls...", OpenExtraMouseButtonsPage));
  TS_SetWindowAction(window, TS_Align::Center, NewTestAction());
}

}  // namespace tw
