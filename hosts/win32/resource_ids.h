// The ids of tamo.exe's resources (app/tamo.rc), which the window class
// loads; a program without them (the host's tests) gets the system's.
#pragma once
#define TAMO_ICON_ID 1
