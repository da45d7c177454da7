/*
 * Turns the process arguments into an Options record, or into a message saying why they were
 * refused. parse_options walks the leading options and hands each value to a small parser that
 * accepts it whole or not at all. What follows the options becomes the command line, and the rules
 * between options are checked last, so their order does not matter.
 */
#include "app/options.h"
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include "graphics/window.h"

const char usage_text[] = "usage: tamo [--zoom N] [--code-page ansi|1251|koi8|iso|auto] [--] [FILE NAME]\n"
                          "       tamo --headless --script FILE [--size WxH] [--code-page ...] [--] [FILE NAME]\n"
                          "       tamo --font-sheet OUT.png [--font 8x14|sans|litt|FILE.chr] [--scale N]\n";

namespace {

// Also keeps both sides within q_ui16, so the casts in parse_size lose nothing.
const unsigned max_side = 8192;

// A whole number from lo to max_side; a number too large for any type is
// refused, not wrapped into range.
bool side(std::string_view t, unsigned lo, unsigned &v)
{
    // from_chars takes no sign or leading blank for an unsigned; the end check refuses a tail, as
    // in "640px". v is read only after success, since a failure leaves it unset.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && v >= lo && v <= max_side;
}

bool parse_size(const char *s, q_ui16 &w, q_ui16 &h)
{
    const std::string_view t(s);
    // Splits at the first x: "800x600x2" leaves "600x2" as the height, which side refuses.
    const std::size_t x = t.find('x');
    unsigned a, b;
    if (x == t.npos || !side(t.substr(0, x), min_client_w, a) || !side(t.substr(x + 1), min_client_h, b))
        return false;
    w = q_ui16(a);
    h = q_ui16(b);
    return true;
}

bool parse_zoom(const char *s, int &zoom)
{
    char *end;
    const long v = std::strtol(s, &end, 10);
    // An empty string also ends at *end == 0, hence the test of *s; a number too large for long
    // comes back clamped and fails the range.
    if (*s == '\0' || *end != '\0' || v < 1 || v > 16) return false;
    zoom = int(v);
    return true;
}

bool parse_code_page(const std::string &s, int &page)
{
    // The position is the stored page number, so the order matters.
    static const char *const names[] = {"ansi", "1251", "koi8", "iso", "auto"};
    for (int i = 0; i < 5; ++i)
        if (s == names[i]) {
            page = i;
            return true;
        }
    return false;
}

}  // namespace

bool parse_options(int argc, const char *const *argv, Options &o, std::string &why)
{
    int i = 1;
    // A single dash does not count: "-x" ends the options and joins the command line.
    for (; i < argc && std::string(argv[i]).rfind("--", 0) == 0; ++i) {
        const std::string opt = argv[i];
        const bool has_value = i + 1 < argc;
        if (opt == "--") {
            // The break skips the loop's own ++i, so "--" is stepped over here.
            ++i;
            break;
        } else if (opt == "--headless") {
            o.headless = true;
        } else if (opt == "--script" && has_value) {
            o.script = argv[++i];
        } else if (opt == "--size" && has_value) {
            if (!parse_size(argv[++i], o.w, o.h)) {
                why = "--size wants WxH from " + std::to_string(min_client_w) + "x" +
                      std::to_string(min_client_h) + " to " + std::to_string(max_side) + "x" +
                      std::to_string(max_side);
                return false;
            }
        } else if (opt == "--code-page" && has_value) {
            if (!parse_code_page(argv[++i], o.code_page)) {
                why = "--code-page wants ansi, 1251, koi8, iso or auto";
                return false;
            }
        } else if (opt == "--zoom" && has_value) {
            if (!parse_zoom(argv[++i], o.zoom)) {
                why = "--zoom wants a whole number from 1 to 16";
                return false;
            }
        } else {
            why = "unknown option or missing value: " + opt;
            return false;
        }
    }
    for (int first = i; i < argc; ++i) {
        if (i > first) o.command_line += ' ';
        o.command_line += argv[i];
    }
    if (o.headless && o.script.empty()) {
        why = "--headless needs --script FILE";
        return false;
    }
    if (!o.headless && (o.w || !o.script.empty())) {
        why = "--size and --script go with --headless";
        return false;
    }
    return true;
}
