// Reads the configured joystick and reports it as one event each tic.
#pragma once

#include "engine/input/input_settings.h"

namespace tw {

// Leaves the joystick off, with a message, when the settings do not fit it.
void I_InitJoystick();
void I_ReadJoystick();
void I_ShutdownJoystick();

}  // namespace tw
