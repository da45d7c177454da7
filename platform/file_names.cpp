/*
 * Converts names between UTF-8, UTF-16 and file system paths, and recognises device names by their
 * text alone. Both UTF-16 encoders run through each_utf16, which hands out one unit at a time, so
 * the growing string and the fixed buffer treat malformed input alike.
 */
#include "platform/file_names.h"
#include <cctype>
#include "platform/unicode_pages.h"

namespace {
constexpr char32_t replacement = 0xFFFD;

// Calls put(unit) for each UTF-16 unit of utf8 (n bytes).
template <class Put> void each_utf16(const q_ui8 *p, std::size_t n, Put put)
{
    for (std::size_t i = 0; i < n;) {
        char32_t u = next_utf8(p, n, i);
        if (u == utf8_short) {  // cut by the end: each byte left is malformed
            u = utf8_bad;
            // The step is needed here for the loop to move past a cut sequence and end.
            ++i;
        }
        if (u == utf8_bad) u = replacement;
        if (u >= 0x10000) {
            // Above U+FFFF a character takes two units: U+1F600 less 0x10000 is 0xF600, whose
            // upper bits give 0xD83D and lower ten bits 0xDE00.
            put(char16_t(0xD800 + ((u - 0x10000) >> 10)));
            put(char16_t(0xDC00 + ((u - 0x10000) & 0x3FF)));
        } else {
            put(char16_t(u));
        }
    }
}
}  // namespace

std::u16string utf16_of(std::string_view utf8)
{
    std::u16string out;
    // Enough for any text: even a four-byte character gives only two units.
    out.reserve(utf8.size());
    each_utf16(reinterpret_cast<const q_ui8 *>(utf8.data()), utf8.size(), [&](char16_t c) { out += c; });
    return out;
}

bool utf16_into(const char *utf8, char16_t *out, std::size_t room)
{
    std::size_t n = 0;
    bool fits = room > 0;
    each_utf16(reinterpret_cast<const q_ui8 *>(utf8), std::char_traits<char>::length(utf8), [&](char16_t c) {
        // Keeps the last unit for the NUL. When the text is too long, out holds its terminated
        // beginning, which may end in half a surrogate pair, and the result is false.
        if (n + 1 < room)
            out[n++] = c;
        else
            fits = false;
    });
    if (room) out[n] = 0;
    return fits;
}

std::string utf8_of(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        // A pair is joined only if its second half is present and in range; the ++i then consumes
        // that half. 0xD83D 0xDE00 gives back U+1F600.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000)
            u = 0x10000 + ((u - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        else if (u >= 0xD800 && u < 0xE000)
            u = replacement;
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            // U+0416 becomes 0xD0 0x96: the top five bits go in the lead byte, the low six in the
            // next.
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        } else {
            out += char(0xF0 | (u >> 18));
            out += char(0x80 | ((u >> 12) & 0x3F));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::filesystem::path file_path(std::string_view name)
{
    // The char8_t view makes the library read the bytes as UTF-8, not in the system's narrow
    // encoding.
    return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t *>(name.data()), name.size()));
}

std::string path_name(const std::filesystem::path &p)
{
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

std::FILE *open_file(const char *name, const char *mode)
{
#ifdef _WIN32
    return _wfopen(reinterpret_cast<const wchar_t *>(utf16_of(name).c_str()),
                   reinterpret_cast<const wchar_t *>(utf16_of(mode).c_str()));
#else
    return std::fopen(name, mode);
#endif
}

bool is_device_name(std::string_view name)
{
    // The colon counts as a separator, so "c:nul" is tested as "nul".
    const std::size_t sep = name.find_last_of("/\\:");
    if (sep != std::string_view::npos) name.remove_prefix(sep + 1);
    // The device stays a device whatever follows a dot, and trailing blanks
    // are dropped: "nul.txt", "CON " and "com1.log" are all devices.
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    // toupper is undefined for negative values, which bytes of a UTF-8 name can be where char is
    // signed.
    for (char &c : stem) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
    // The exact length keeps "COM10" out, and the digit range "COM0".
    return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
           stem[3] >= '1' && stem[3] <= '9';
}
