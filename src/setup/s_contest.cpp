/*
 * Builds two pages of the setup program, one with a single text box and one with a longer list of
 * mixed settings. Each widget is handed the setting variable itself, so an edit goes straight into
 * the shared settings and no step here copies values back.
 */
#include "engine/config/m_settings.h"
#include "engine/video/video_settings.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "textui/ts_button.h"
#include "textui/ts_inputbox.h"
#include "textui/ts_window.h"

namespace tw {

void OpenContestPage() {
  TS_Window& window = TS_NewWindow("Tarnwick");
  TS_AddWidget(window, TS_NewRow("Tarnwick Vell ID: ", TS_NewInputBox(tw_meta_id, 4)));
}

void OpenAdvancedPage() {
  TS_Window& window = TS_NewWindow("Advanced settings");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-advanced"));
  // The arguments stand in display order, so each separator heads the rows after it. A spin
  // control carries the limits of its setting, such as 0 to 1000 for tw_typematic_delay.
  TS_AddWidgets(
      window, TS_NewSeparator("Demo playback and ingame timer"),
      TS_NewCheckBox("Show \"Secret is revealed!\" message", tw_secret_message),
      TS_NewCheckBox("Show ingame timer", tw_timer_enabled),
      TS_NewSeparator("Startup delay & quickstart"),
      TS_NewRow("Startup delay (ms): ",
                TS_NewSpinControl(video_settings.startup_delay, 0, kStartupDelayMost)),
      TS_NewRow("Quickstart (ms*10?): ",
                TS_NewSpinControl(tw_quickstart_delay, 0, kQuickStartDelayMost)),
      TS_NewSeparator("Keyboard extra setup"),
      TS_NewRow("Delay between keypreses: ", TS_NewSpinControl(tw_typematic_delay, 0, 1000)),
      TS_NewRow("Character rate per second: ", TS_NewSpinControl(tw_typematic_rate, 0, 30)),
      TS_NewSeparator("Compatibility"),
      TS_NewCheckBox("Vanilla savegame limit", vanilla_savegame_limit),
      TS_NewCheckBox("Vanilla demo limit", vanilla_demo_limit));
}

}  // namespace tw
