// The Windows headers as the host uses them: no min/max macros, which would
// break the standard library's names.
#pragma once
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>
