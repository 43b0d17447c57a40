// Vell's demos: their header, their versions and where they are found.
#pragma once

#include <string>
#include <string_view>

#include "shell/g_demo.h"

namespace tw::vell {

// The version byte of the emulated executable's demos and saved games.
int G_DemoVersionCode();

// Registers what happens at a demo's end, and at the program's.
void G_InitDemoRules();

void G_PrepareDemoRecording(std::string_view name);
// Once the game has been set up.
void G_WriteDemoHeader();

// The name of a file, with or without ".lmp", or else of a lump.
void G_RequestDemoPlayback(std::string name);
void G_RequestTimeDemo(std::string name);
void G_DoPlayDemo();

}  // namespace tw::vell
