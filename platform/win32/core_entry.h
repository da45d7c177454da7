// The core's entry under a second name, so that the Windows headers' WinMain
// and the core's WinMain never meet in one translation unit.
#pragma once
#include "platform/types.h"

q_si32 run_core_entry(q_ui32 inst, q_ui32 prev, q_pchr cmd_line, q_si32 cmd_show);
