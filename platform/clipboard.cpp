#include "platform/clipboard.h"
#include <unordered_map>
#include <new>
#include <string>
#include <vector>
#include "platform/call_trace.h"
#include "platform/code_tables.h"
#include "platform/host.h"

namespace {
std::vector<q_ui8> area;  // the open bracket's bytes
q_ui8 area_page = 0;
bool open_bracket = false;

void release()
{
    area.clear();
    area.shrink_to_fit();
    open_bracket = false;
}

bool reserve(std::size_t n)
{
    try {
        area.assign(n, 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

// ASCII, line ends and the other control bytes pass unchanged; the upper
// half goes through the code page's Unicode table.
char32_t to_unicode(q_ui8 page, q_ui8 c) { return c < 0x80 ? c : page_to_unicode(page, c); }

void put_utf8(std::string &out, char32_t u)
{
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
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

// The next code point of s from i, advancing i; U+FFFD for a broken
// sequence (one byte is skipped).
char32_t next_utf8(const std::string &s, std::size_t &i)
{
    unsigned char b = q_ui8(s[i++]);
    if (b < 0x80) return b;
    int more = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (more < 0 || i + more > s.size()) return 0xFFFD;
    char32_t u = b & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        unsigned char c = q_ui8(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0xFFFD;
        u = (u << 6) | (c & 0x3F);
    }
    i += more;
    return u;
}

}  // namespace

q_pchr copy_clip_open(q_ui32 size, q_ui8 page)
{
    Call_trace tr("q_pchr copy_clip_open(q_ui32 size)");
    release();
    if (!reserve(std::size_t(size) + 7)) return nullptr;
    area_page = page;
    open_bracket = true;
    return area.data();
}

void copy_clip_close()
{
    Call_trace tr("void copy_clip_close(void)");
    if (open_bracket) {
        std::string utf8;
        for (q_ui8 c : area) {
            if (!c) break;
            put_utf8(utf8, to_unicode(area_page, c));
        }
        host().clipboard_set(utf8);
    }
    release();
}

void clip_clear()
{
    Call_trace tr("void clip_clear(void)");
    if (open_bracket) host().clipboard_set(std::string());
}

q_pchr paste_clip_open(q_ui8 page)
{
    Call_trace tr("q_pchr paste_clip_open(void)");
    release();
    std::string utf8;
    if (!host().clipboard_get(utf8)) return nullptr;
    std::vector<q_ui8> text;
    try {
        // The page's upper half, looked up backwards.
        std::unordered_map<char32_t, q_ui8> upper;
        for (int c = 0xFF; c >= 0x80; --c) upper[page_to_unicode(page, q_ui8(c))] = q_ui8(c);
        text.reserve(utf8.size() + 1);
        for (std::size_t i = 0; i < utf8.size();) {
            char32_t u = next_utf8(utf8, i);
            if (u == 0) break;
            if (u < 0x80) {
                text.push_back(q_ui8(u));
            } else {
                auto hit = upper.find(u);
                text.push_back(hit == upper.end() ? q_ui8('?') : hit->second);
            }
        }
        text.push_back(0);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    area.swap(text);
    open_bracket = true;
    return area.data();
}

void paste_clip_close()
{
    Call_trace tr("void paste_clip_close(void)");
    release();
}
