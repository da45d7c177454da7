/*
 * Each direction asks Windows for the converted length first, then converts into a string of
 * exactly that size; a failed measurement gives an empty string.
 */
#include "hosts/win32/text_code.h"

std::wstring wide_from(const std::string &bytes, UINT code_page)
{
    if (bytes.empty()) return {};
    // The explicit byte count lets embedded NULs through and keeps a terminator out of n.
    const int n = MultiByteToWideChar(code_page, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring wide(std::size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(code_page, 0, bytes.data(), int(bytes.size()), wide.data(), n);
    return wide;
}

std::string bytes_from(const std::wstring &wide, UINT code_page)
{
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(code_page, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(code_page, 0, wide.data(), int(wide.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}
