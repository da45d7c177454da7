// Conversions between 8-bit text in a Windows code page (CP_UTF8, CP_ACP,
// CP_OEMCP ...) and UTF-16; what a code page cannot hold becomes its default
// character, broken input becomes U+FFFD.
#pragma once
#include <string>
#include "hosts/win32/win_api.h"

std::wstring wide_from(const std::string &bytes, UINT code_page);
std::string bytes_from(const std::wstring &wide, UINT code_page);
