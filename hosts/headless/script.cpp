/*
 * Parses a script into the steps the headless host runs later. parse_script cuts the text into
 * lines, a verb and words; parse_line looks the verb up in the verbs table, sets the step's kind
 * and calls the row's parser, which fills in the other fields. A parser that fails leaves its
 * reason in Line_parser's why, and parse_script adds the script's name and line number and stops
 * at that first mistake. Ranges are checked here, so the host can narrow sizes and positions to 16
 * bits without testing them again.
 */
#include "hosts/headless/script.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include "graphics/window.h"
#include "hosts/headless/key_names.h"
#include "platform/scan_codes.h"
#include "platform/unicode_pages.h"

namespace {

// Large enough for any screen, small enough that a typo cannot exhaust memory.
const q_ui32 max_client_side = 8192;

// Arguments are kept in two forms: words for verbs with a fixed number of them, rest for texts and
// paths, where blanks matter.
struct Line_parser {
    std::string verb, rest;          // the first word and everything after its blank
    std::vector<std::string> words;  // the words after the verb
    const char *args = "";           // the verb's arguments as written in its row
    std::string why;

    bool number(std::size_t i, q_ui32 lo, q_ui32 hi, q_ui32 &v)
    {
        // words[i] must exist, so callers check arity first. from_chars takes no sign and no
        // leading blank for an unsigned value and reports overflow; the pointer test refuses
        // trailing characters, so "12x" fails. v may already be overwritten when a range test
        // fails.
        const std::string &w = words[i];
        const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || v < lo || v > hi) {
            why = "'" + w + "' is not a number from " + std::to_string(lo) + " to " + std::to_string(hi);
            return false;
        }
        return true;
    }
    bool arity(std::size_t lo, std::size_t hi)
    {
        if (words.size() >= lo && words.size() <= hi) return true;
        why = verb + (*args ? std::string(" wants ") + args : std::string(" takes no arguments"));
        return false;
    }
};

bool parse_key_combo(const std::string &combo, std::vector<Key_stroke> &strokes, std::string &why)
{
    std::vector<q_ui8> mods;
    std::size_t from = 0, plus;
    // A '+' at the very end is not a separator: "ctrl+" is then reported as an unknown key name
    // instead of leaving the name empty.
    while ((plus = combo.find('+', from)) != std::string::npos && plus + 1 < combo.size()) {
        std::string mod = combo.substr(from, plus - from);
        for (char &ch : mod) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (mod == "shift")
            mods.push_back(sc_lshift);
        else if (mod == "ctrl")
            mods.push_back(sc_ctrl);
        else if (mod == "alt")
            mods.push_back(sc_alt);
        else {
            why = "unknown modifier '" + mod + "' (shift, ctrl or alt)";
            return false;
        }
        from = plus + 1;
    }
    q_ui8 sc;
    if (!scan_code_of_key_name(combo.substr(from), sc)) {
        why = "unknown key name '" + combo.substr(from) + "'";
        return false;
    }
    // Strokes are added after the whole combo is known to be good. Modifiers go up in the reverse
    // order: "ctrl+shift+a" gives Ctrl, Shift, A down, then A, Shift, Ctrl up.
    for (q_ui8 m : mods) strokes.push_back({m, false});
    strokes.push_back({sc, false});
    strokes.push_back({sc, true});
    for (auto m = mods.rbegin(); m != mods.rend(); ++m) strokes.push_back({*m, true});
    return true;
}

bool parse_type_text(const std::string &text, std::vector<Key_stroke> &strokes, std::string &why)
{
    for (char c : text) {
        q_ui8 sc;
        bool shift;
        if (!us_key_of_char(c, sc, shift)) {
            why = "no key of the US layout types '" + std::string(1, c) + "'";
            return false;
        }
        if (shift) strokes.push_back({sc_lshift, false});
        strokes.push_back({sc, false});
        strokes.push_back({sc, true});
        if (shift) strokes.push_back({sc_lshift, true});
    }
    return true;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool unescape(const std::string &in, std::string &out, std::string &why)
{
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // A backslash at the end reads as a zero character, which matches no escape and ends in
        // the error below.
        const char e = i + 1 < in.size() ? in[++i] : '\0';
        if (e == 'r')
            out += '\r';
        else if (e == 'n')
            out += '\n';
        else if (e == 't')
            out += '\t';
        else if (e == '\\')
            out += '\\';
        else if (e == 'x' && i + 2 < in.size() && hex_digit(in[i + 1]) >= 0 && hex_digit(in[i + 2]) >= 0) {
            // \x41 gives 4 * 16 + 1 = 65, the letter A.
            out += char(hex_digit(in[i + 1]) * 16 + hex_digit(in[i + 2]));
            i += 2;
        } else {
            why = "bad escape in the text (\\r \\n \\t \\\\ \\xHH)";
            return false;
        }
    }
    return true;
}

// The fraction after the seconds, ".d" to ".ddd": a decimal fraction of a
// second, so ".5" is 500 ms and ".05" is 50 ms. False when malformed.
bool parse_fraction(const std::string &f, int &ms)
{
    ms = 0;
    if (f.empty()) return true;
    if (f[0] != '.' || f.size() < 2 || f.size() > 4) return false;
    // Three rounds whatever the length, a missing digit counting as 0: ".5" goes through 5, 50 and
    // 500.
    for (std::size_t i = 1; i < 4; ++i) {
        if (i < f.size() && (f[i] < '0' || f[i] > '9')) return false;
        ms = ms * 10 + (i < f.size() ? f[i] - '0' : 0);
    }
    return true;
}

bool parse_clock(const std::vector<std::string> &words, std::int64_t &millis, std::string &why)
{
    int y, mo, d, h, mi, s, ms = 0, n = 0;
    const std::string t = words[0] + " " + words[1];
    // %n stores how far the scan got, and only if the seconds were read; what follows that point
    // must be empty or a fraction, so trailing text is refused.
    const bool ok = std::sscanf(t.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &n) >= 6 &&
                    n > 0 && parse_fraction(t.substr(std::size_t(n)), ms);
    const int mdays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The order matters: the month's range is tested before mdays is indexed with it. %2d accepts
    // a minus sign, hence the tests below 0. In a leap year February allows 28 + 1 days.
    if (!ok || y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > mdays[mo - 1] + (mo == 2 && leap) ||
        h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
        why = "clock wants YYYY-MM-DD HH:MM:SS[.mmm], a valid UTC time from 1970 on";
        return false;
    }
    millis = utc_millis_of(y, mo, d, h, mi, s, ms);
    return true;
}

// Each verb's arguments, read into the step; the row's kind is set before.
typedef bool (*Verb_parser)(Line_parser &p, Script_step &st);

bool no_arguments(Line_parser &p, Script_step &) { return p.arity(0, 0); }

bool key_name(Line_parser &p, q_ui8 &sc)
{
    if (!p.arity(1, 1)) return false;
    if (scan_code_of_key_name(p.words[0], sc)) return true;
    p.why = "unknown key name '" + p.words[0] + "'";
    return false;
}

bool one_key(Line_parser &p, Script_step &st, bool up)
{
    q_ui8 sc;
    if (!key_name(p, sc)) return false;
    st.strokes.push_back({sc, up});
    return true;
}

bool position(Line_parser &p, Script_step &st)
{
    // Needs two words, which the callers' arity tests ensure. The upper bound is what fits the 16
    // bits the host packs each coordinate into.
    return p.number(0, 0, 65535, st.x) && p.number(1, 0, 65535, st.y);
}

// X Y [left|right|middle]
bool position_and_button(Line_parser &p, Script_step &st)
{
    if (!p.arity(2, 3) || !position(p, st)) return false;
    if (p.words.size() < 3) return true;
    const std::string &b = p.words[2];
    st.button = b == "left" ? 1 : b == "right" ? 2 : b == "middle" ? 3 : 0;
    if (!st.button) p.why = p.verb + " button must be left, right or middle";
    return st.button != 0;
}

// Everything after the verb's blank, blanks around it dropped: a path.
bool path_argument(Line_parser &p, Script_step &st)
{
    if (p.words.empty()) {
        p.why = p.verb + " wants a file name";
        return false;
    }
    // words is not empty, so rest holds a character other than a blank and both searches succeed.
    // Blanks inside the path stay: " my shot.png " gives "my shot.png".
    const std::size_t first = p.rest.find_first_not_of(" \t"), last = p.rest.find_last_not_of(" \t");
    st.text = p.rest.substr(first, last + 1 - first);
    return true;
}

// Paths apart by blanks; one holding blanks is written in double quotes.
bool path_list(Line_parser &p, Script_step &st)
{
    const std::string &r = p.rest;
    for (std::size_t at = r.find_first_not_of(" \t"); at != std::string::npos;
         at = r.find_first_not_of(" \t", at)) {
        std::size_t end;
        if (r[at] == '"') {
            end = r.find('"', at + 1);
            if (end == std::string::npos || end == at + 1) {
                p.why = p.verb + ": a quoted path wants its closing quote and a name between";
                return false;
            }
            st.paths.push_back(r.substr(at + 1, end - at - 1));
            ++end;
        } else {
            end = std::min(r.find_first_of(" \t", at), r.size());
            st.paths.push_back(r.substr(at, end - at));
        }
        at = end;
    }
    if (st.paths.empty()) p.why = p.verb + " wants one path or more";
    return !st.paths.empty();
}

// Everything after the verb's blank, as UTF-8.
bool typed_text(Line_parser &p, Script_step &st)
{
    st.text = p.rest;
    const q_ui8 *t = reinterpret_cast<const q_ui8 *>(st.text.data());
    // next_utf8 moves i itself. A cut sequence does not move it, so the loop must return at once
    // or it would not end. run_step decodes this text again and relies on this check.
    for (std::size_t i = 0; i < st.text.size();)
        if (next_utf8(t, st.text.size(), i) >= utf8_short) {  // a cut sequence takes nothing
            p.why = "text is not valid UTF-8";
            return false;
        }
    if (st.text.empty()) p.why = "text wants a text";
    return !st.text.empty();
}

bool tick_count(Line_parser &p, Script_step &st)
{
    st.count = 1;
    return p.arity(0, 1) && (p.words.empty() || p.number(0, 1, 1000000, st.count));
}

bool wheel_notches(Line_parser &p, Script_step &st)
{
    if (!p.arity(1, 1)) return false;
    const std::string &w = p.words[0];
    // from_chars refuses a sign for an unsigned value, so the minus is cut off first and put back
    // at the end: "-3" reads as 3 and gives -3, while "0" and "--3" are refused.
    const bool minus = !w.empty() && w[0] == '-';
    q_ui32 n;
    const auto r = std::from_chars(w.data() + minus, w.data() + w.size(), n);
    if (r.ec != std::errc() || r.ptr != w.data() + w.size() || n < 1 || n > 100) {
        p.why = "wheel wants a number of notches from 1 to 100, or -1 to -100";
        return false;
    }
    st.notches = minus ? -int(n) : int(n);
    return true;
}

struct Verb {
    const char *name;
    Script_step::Kind kind;
    const char *args;  // as docs/headless-scripts.md writes them: the message of a wrong count
    Verb_parser parse;
};

// One row a command word. The rows hold only non-capturing lambdas, so
// each is a plain function.
using P = Line_parser;
using S = Script_step;
// Names are matched exactly, case included. key, down, up and type share the kind keys, since the
// host needs only their strokes; held also stores one stroke but has its own kind, as it sends no
// message.
const Verb verbs[] = {
    {"key", S::keys, "COMBO",
     [](P &p, S &st) { return p.arity(1, 1) && parse_key_combo(p.words[0], st.strokes, p.why); }},
    {"down", S::keys, "NAME", [](P &p, S &st) { return one_key(p, st, false); }},
    {"up", S::keys, "NAME", [](P &p, S &st) { return one_key(p, st, true); }},
    {"held", S::held, "NAME", [](P &p, S &st) { return one_key(p, st, false); }},
    {"type", S::keys, "TEXT",
     [](P &p, S &st) {
         // rest is tested and not words, so a text of blanks alone can be typed.
         if (p.rest.empty()) p.why = "type wants a text";
         return !p.rest.empty() && parse_type_text(p.rest, st.strokes, p.why);
     }},
    {"text", S::text_input, "TEXT", typed_text},
    {"move", S::move, "X Y", [](P &p, S &st) { return p.arity(2, 2) && position(p, st); }},
    {"click", S::click, "X Y [left|right|middle]", position_and_button},
    {"press", S::press, "X Y [left|right|middle]", position_and_button},
    {"release", S::release, "X Y [left|right|middle]", position_and_button},
    {"drag", S::drag, "X1 Y1 X2 Y2",
     [](P &p, S &st) {
         return p.arity(4, 4) && position(p, st) && p.number(2, 0, 65535, st.x2) && p.number(3, 0, 65535, st.y2);
     }},
    {"wheel", S::wheel, "N", wheel_notches},
    {"tick", S::tick, "[N]", tick_count},
    {"tick2", S::tick2, "[N]", tick_count},
    {"clock", S::clock, "YYYY-MM-DD HH:MM:SS[.mmm]",
     [](P &p, S &st) { return p.arity(2, 2) && parse_clock(p.words, st.utc_millis, p.why); }},
    {"resize", S::resize, "W H",
     [](P &p, S &st) {
         return p.arity(2, 2) && p.number(0, min_client_w, max_client_side, st.x) &&
                p.number(1, min_client_h, max_client_side, st.y);
     }},
    {"paint", S::paint, "", no_arguments},
    {"screenshot", S::screenshot, "FILE.png", path_argument},
    {"quit", S::quit, "", no_arguments},
    {"close", S::close, "", no_arguments},
    {"focus", S::focus, "", no_arguments},
    {"blur", S::blur, "", no_arguments},
    {"drop", S::drop, "PATH...", path_list},
    // A minute at most: a typo must not hold a test run for hours.
    {"sleep", S::sleep, "MS", [](P &p, S &st) { return p.arity(1, 1) && p.number(0, 0, 60000, st.count); }},
    {"answer-open", S::answer_open, "PATH", path_argument},
    {"answer-save", S::answer_save, "PATH", path_argument},
    {"answer-print", S::answer_print, "PATH.pdf", path_argument},
    {"answer-cancel", S::answer_cancel, "", no_arguments},
    {"clipboard", S::clipboard, "TEXT", [](P &p, S &st) { return unescape(p.rest, st.text, p.why); }},
    {"clipboard-dump", S::clipboard_dump, "FILE", path_argument},
    {"message", S::message, "TEXT", [](P &p, S &st) { return unescape(p.rest, st.text, p.why); }},
    {"message-dump", S::message_dump, "FILE", path_argument},
};

bool parse_line(Line_parser &p, Script_step &st)
{
    for (const Verb &v : verbs) {
        if (p.verb != v.name) continue;
        // kind and args go in before the parser runs: arity puts args into its message.
        st.kind = v.kind;
        p.args = v.args;
        return v.parse(p, st);
    }
    p.why = "unknown command '" + p.verb + "'";
    return false;
}

}  // namespace

std::int64_t utc_millis_of(int year, int month, int day, int hour, int minute, int second, int milli)
{
    // Days since 1970-01-01 in the proleptic Gregorian calendar.
    const int y = year - (month <= 2);
    // The year runs from March, so January and February belong to the year before and a leap day
    // comes last. yoe is the year within its 400-year era, 0 to 399 for the years in use.
    const int era = y / 400, yoe = y - era * 400;
    // Day of that year, 0 for March 1; 153 is the length of the five months March to July, and the
    // division spreads their 30 and 31 days. January 1 gives (153 * 10 + 2) / 5 + 0 = 306.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days. For 1970-01-01 era is 4, yoe 369 and doe 135080, so 584388 + 135080
    // - 719468 = 0.
    const std::int64_t days = std::int64_t(era) * 146097 + doe - 719468;
    // days is 64 bits wide, which carries the whole product; 32 bits would overflow within the
    // first two months of 1970.
    return ((days * 24 + hour) * 60 + minute) * 60000 + std::int64_t(second) * 1000 + milli;
}

bool parse_script(const std::string &text, const std::string &name, std::vector<Script_step> &steps,
                  std::string &error)
{
    // Lines and words are cut by hand, not through string streams: those
    // swallow a failed allocation and would end the script early.
    std::string raw;
    int line = 0;
    for (std::size_t at = 0, nl; at < text.size(); at = nl + 1) {
        ++line;
        nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        raw.assign(text, at, nl - at);
        // Scripts with CRLF line ends would otherwise carry the CR into texts and paths.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::size_t start = raw.find_first_not_of(" \t");
        // # starts a comment only as the first character that is not blank; further on it belongs
        // to the arguments.
        if (start == std::string::npos || raw[start] == '#') continue;
        Line_parser p;
        const std::size_t end = raw.find_first_of(" \t", start);
        p.verb = raw.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Exactly one blank is dropped: "type" followed by two blanks and a types a blank and then
        // a.
        if (end != std::string::npos) p.rest = raw.substr(end + 1);
        for (std::size_t w = p.rest.find_first_not_of(" \t\r\n\v\f"); w != std::string::npos;) {
            const std::size_t e = p.rest.find_first_of(" \t\r\n\v\f", w);
            p.words.push_back(p.rest.substr(w, e == std::string::npos ? e : e - w));
            w = e == std::string::npos ? e : p.rest.find_first_not_of(" \t\r\n\v\f", e);
        }
        Script_step st;
        st.line = line;
        if (!parse_line(p, st)) {
            error = name + ":" + std::to_string(line) + ": " + p.why;
            return false;
        }
        steps.push_back(std::move(st));
    }
    return true;
}
