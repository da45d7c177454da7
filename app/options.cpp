/*
 * Turns the arguments of either program into an Options, passes its start settings to mwin, and
 * builds the help, usage and version texts. One table, whose rows each carry a function that
 * stores the option's value, drives both the parser and the option help, so a new row serves both.
 * Parsing walks the options, then checks which go together, then works out file names from the
 * arguments left. prepare_start expects an Options that parsed well, since it tests nothing again.
 */
#include "app/options.h"
#include <charconv>
#include "app/command_table.h"
#include "app/main_window.h"
#include "graphics/window.h"
#include "platform/file_ops.h"
#include "platform/settings_file.h"
#include "platform/version.h"

namespace {

// Keeps both sides within 16 bits, so the casts in take_size lose nothing.
const unsigned max_side = 8192;

// A whole number from lo to hi; a number too large for any type is refused,
// not wrapped into range.
bool whole(std::string_view t, unsigned lo, unsigned hi, unsigned &v)
{
    // from_chars takes no sign for an unsigned and no leading blank, so "+5" and " 5" fail.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The error is tested before v, which stays unset when no number was read. The pointer must
    // reach the end, so "12a" is refused.
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && v >= lo && v <= hi;
}

bool take_size(Options &o, const std::string &s, std::string &why)
{
    const std::size_t x = s.find('x');
    unsigned a, b;
    const std::string_view t(s);
    // The npos test comes first, since x + 1 would wrap to 0. "800x600" splits at 3 into "800" and
    // "600"; a second x stays in the right half and whole refuses it. Nothing goes into o until
    // both halves pass.
    if (x == t.npos || !whole(t.substr(0, x), min_client_w, max_side, a) ||
        !whole(t.substr(x + 1), min_client_h, max_side, b)) {
        why = "--size wants WxH from " + std::to_string(min_client_w) + "x" + std::to_string(min_client_h) +
              " to " + std::to_string(max_side) + "x" + std::to_string(max_side);
        return false;
    }
    o.w = q_ui16(a);
    o.h = q_ui16(b);
    return true;
}

// Serves --zoom and --scale; option only names the culprit in the message. A refused value leaves
// v as it was.
bool take_scale(const char *option, const std::string &s, int &v, std::string &why)
{
    unsigned n;
    if (!whole(s, 1, 16, n)) {
        why = std::string(option) + " wants a whole number from 1 to 16";
        return false;
    }
    v = int(n);
    return true;
}

bool take_code_page(Options &o, const std::string &s, std::string &why)
{
    // The order is the encoding: the index becomes Options::code_page, so "koi8" gives 2.
    // prepare_start relies on auto being last, at 4.
    static const char *const names[] = {"ansi", "1251", "koi8", "iso", "auto"};
    for (int i = 0; i < 5; ++i)
        if (s == names[i]) {
            o.code_page = i;
            return true;
        }
    why = "--code-page wants ansi, 1251, koi8, iso or auto";
    return false;
}

struct Option_row {
    const char *name;
    const char *value;  // the value's name in the help; null: the option takes none
    const char *help;
    // False makes option_row refuse the option for tamo.exe and option_lines leave it out of that
    // help.
    bool in_tamo_exe;
    // Rows that set a flag return the assignment itself, so storing true also reports success. For
    // --zoom this leaves zoom_given false when the number is bad.
    bool (*take)(Options &o, const std::string &value, std::string &why);  // false: a bad value
};

// clang-format off
const Option_row option_rows[] = {
    {"--help", nullptr, "print this help and exit", true,
     [](Options &o, const std::string &, std::string &) { return o.help = true; }},
    {"--version", nullptr, "print the name and the version and exit", true,
     [](Options &o, const std::string &, std::string &) { return o.version = true; }},
    {"--code-page", "PAGE", "the text's code page at start: ansi (CP866), 1251,\n"
                            "koi8, iso (ISO 8859-5), or auto (guessed, as Ctrl+0)", true, take_code_page},
    {"--no-settings", nullptr, "start without reading or writing the settings file", true,
     [](Options &o, const std::string &, std::string &) { return o.no_settings = true; }},
    {"--settings", "DIR", "the settings file of DIR instead of the user's", true,
     [](Options &o, const std::string &v, std::string &) { o.settings_dir = v; return true; }},
    {"--dictionaries", "DIR", "the spelling dictionaries of DIR (ru_RU, en_US)\n"
                              "instead of /usr/share/hunspell", false,
     [](Options &o, const std::string &v, std::string &) { o.dictionaries = v; return true; }},
    {"--zoom", "N", "show every pixel as N x N screen pixels, 1 to 16", true,
     [](Options &o, const std::string &v, std::string &why) { return o.zoom_given = take_scale("--zoom", v, o.zoom, why); }},
    {"--headless", nullptr, "run without a window, driven by a script\n(docs/headless-scripts.md)", false,
     [](Options &o, const std::string &, std::string &) { return o.headless = true; }},
    {"--script", "SCRIPT", "the headless run's script", false,
     [](Options &o, const std::string &v, std::string &) { o.script = v; return true; }},
    {"--size", "WxH", "the headless window's size (640x480 unless given)", false, take_size},
    {"--font-sheet", "OUT.png", "draw every glyph of a font into OUT.png and exit", false,
     [](Options &o, const std::string &v, std::string &) { o.font_sheet = v; return true; }},
    {"--font", "FONT", "the sheet's font: 8x14, sans, litt or a CHR file", false,
     [](Options &o, const std::string &v, std::string &) { o.font = v; return true; }},
    {"--scale", "N", "the sheet's scale, 1 to 16", false,
     [](Options &o, const std::string &v, std::string &why) { return take_scale("--scale", v, o.scale, why); }},
};
// clang-format on

const Option_row *option_row(Program p, const std::string &name)
{
    for (const Option_row &r : option_rows)
        if (name == r.name && (p == Program::tamo || r.in_tamo_exe)) return &r;
    return nullptr;
}

// The options that go together: a headless run, a font sheet, or the editor.
bool check_together(const Options &o, const std::vector<std::string> &args, std::size_t i, std::string &why)
{
    // The defaults to compare with: a value equal to its default reads as not given, so --scale 1
    // alone passes.
    const Options plain;
    // The first rule broken gives the message. i is the index of the first argument after the
    // options, so i < args.size() means file names follow.
    if (!o.font_sheet.empty()) {
        if (o.headless || !o.script.empty() || o.w || o.zoom != plain.zoom || o.code_page != plain.code_page)
            why = "--font-sheet goes only with --font and --scale";
        else if (i < args.size())
            why = "--font-sheet takes no file names";
    } else if (o.font != plain.font || o.scale != plain.scale) {
        why = "--font and --scale go with --font-sheet";
    } else if (o.no_settings && !o.settings_dir.empty()) {
        why = "--no-settings and --settings go not together";
    } else if (o.headless && o.script.empty()) {
        why = "--headless needs --script SCRIPT";
    } else if (!o.headless && (o.w || !o.script.empty())) {
        why = "--size and --script go with --headless";
    }
    // The verdict is read from why, so the caller must pass it in empty.
    return why.empty();
}

}  // namespace

bool parse_options(Program p, const std::vector<std::string> &args, Options &o, std::string &why)
{
    // Declared outside the loop because it must still point at the first file name afterwards.
    std::size_t i = 0;
    // The size test guards args[i][0]; an empty argument therefore ends the options. A lone "-"
    // goes on to the table and is refused as unknown.
    for (; i < args.size() && args[i].size() > 0 && args[i][0] == '-'; ++i) {
        const std::string &name = args[i];
        if (name == "--") {
            // Steps over the "--" itself: for "-- -a.txt" i becomes 1 and "-a.txt" is left as a
            // file.
            ++i;
            break;
        }
        const Option_row *r = option_row(p, name);
        if (!r) {
            why = "unknown option: " + name;
            return false;
        }
        std::string value;
        if (r->value) {
            if (i + 1 == args.size()) {
                why = name + " wants a value: " + r->value;
                return false;
            }
            // The next argument is the value even if it starts with "-". This step lands on the
            // value and the loop's own step passes it.
            value = args[++i];
        }
        if (!r->take(o, value, why)) return false;
        // Returns before the check of what goes together, so files stays unfilled. A bad option
        // before --help still fails.
        if (o.help || o.version) return true;
    }
    if (!check_together(o, args, i, why)) return false;
    o.files = file_names({args.begin() + std::ptrdiff_t(i), args.end()});
    return true;
}

std::vector<std::string> file_names(const std::vector<std::string> &args)
{
    std::string joined;
    for (std::size_t k = 0; k < args.size(); ++k) joined += (k ? " " : "") + args[k];
    const File_facts f = file_facts(joined);
    // A directory does not count, and the joined name wins even if its parts exist as files too.
    // {"my", "notes.txt"} is tried as "my notes.txt".
    if (args.size() > 1 && f.exists && !f.directory) return {joined};
    std::vector<std::string> files;
    // An empty argument names no file.
    for (const std::string &a : args)
        if (!a.empty()) files.push_back(a);
    return files;
}

void prepare_start(const Options &o)
{
    // The headless run is a test's: nothing of the user's unless asked.
    const std::string dir = o.no_settings             ? std::string()
                            : !o.settings_dir.empty() ? o.settings_dir
                            : o.headless              ? std::string()
                                                      : Settings_file::default_dir();
    mwin.start_memory(dir, o.zoom_given);
    // Both -1 (not given) and 4 (auto) skip this and leave the page settings alone.
    if (o.code_page >= 0 && o.code_page < 4) {
        mwin.tw.flg_code = q_ui8(o.code_page);
        mwin.tw.keep_page_on_load = !o.files.empty();
        // M_win::switch_text gives this page to each waiting file when it is first shown and
        // loaded.
        mwin.start_page = o.code_page;
    }
    // The first file is left out here; M_win::open_more_files makes a window for each of the
    // others.
    if (o.files.size() > 1) mwin.more_files.assign(o.files.begin() + 1, o.files.end());
}

std::vector<Option_line> option_lines(Program p)
{
    std::vector<Option_line> lines;
    // The same test as in option_row, so the help lists just the options the parser accepts. help
    // can be handed on as a pointer because the table's texts are literals.
    for (const Option_row &r : option_rows)
        if (p == Program::tamo || r.in_tamo_exe)
            lines.push_back({std::string(r.name) + (r.value ? " " : "") + (r.value ? r.value : ""), r.help});
    // Added by hand, as parse_options handles "--" without a table row.
    lines.push_back({"--", "ends the options: tamo -- -a.txt opens \"-a.txt\""});
    return lines;
}

std::string usage_text(Program p)
{
    const std::string editor = "usage: tamo [--zoom N] [--code-page PAGE] [--] [FILE...]\n",
                      info = "       tamo --help | --version\n";
    if (p == Program::tamo_exe) return editor + info;
    return editor +
           "       tamo --headless --script SCRIPT [--size WxH] [--code-page PAGE] [FILE...]\n"
           "       tamo --font-sheet OUT.png [--font FONT] [--scale N]\n" +
           info;
}

std::string help_text(Program p)
{
    std::string t = usage_text(p) + "\nA full-screen editor for Russian texts in CP866, Windows-1251, KOI8-R,\n"
                                    "ISO 8859-5 and UTF-8.\n"
                                    "\nFILE: the arguments joined by single blanks name one file when it exists\n"
                                    "(tamo my notes.txt); otherwise each argument names a file. Each file\n"
                                    "opens as a text of its own.\n"
                                    "\nOptions (before the first file):\n";
    // "--zoom N" is 8 wide and gets 17 blanks, so its help starts after 27 characters with the
    // indent. A line break inside the help is followed by the same 27 blanks. A name of 25 or more
    // moves its help down a line.
    const auto row = [&t](const std::string &left, const char *help) {
        const std::size_t column = 25;
        // A name too wide for the column puts its text on the next line.
        t += "  " + left +
             (left.size() < column ? std::string(column - left.size(), ' ') : "\n" + std::string(column + 2, ' '));
        for (const char *c = help; *c; ++c)
            t += *c == '\n' ? "\n" + std::string(column + 2, ' ') : std::string(1, *c);
        t += '\n';
    };
    for (const Option_line &o : option_lines(p)) row(o.option, o.help);
    t += "\nKeys (F1 in the editor lists them all):\n";
    for (q_ui8 g = 1; g <= menu_groups; ++g)
        for (q_ui16 i = 1; const Command *c = menu_command(Menu_group(g), i); ++i)
            if (c->keys) row(c->keys, c->what);
    return t;
}

// TAMO_VERSION must be a string literal macro, since it is joined to its neighbours at compile
// time.
std::string version_text() { return "Tamo editor " TAMO_VERSION "\n"; }
