// Writes the manual page tamo.1: the prose of package/tamo.1.in, with the
// synopsis and the options taken from the program's own option table and the
// keys from the command table, so that the page says what --help and F1 say.
//
//     make_man package/tamo.1.in tamo.1
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include "app/command_table.h"
#include "app/options.h"
#include "platform/version.h"

namespace {

// Text as roff reads it literally: backslashes and hyphens escaped, a line
// that would start a request guarded, anything beyond ASCII as its code point.
std::string roff(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if (c < 0x80)
            out += char(c);
        else {
            // A UTF-8 sequence; the command table holds only valid ones.
            const int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            unsigned cp = c & (0x3F >> more);
            for (int k = 0; k < more && i + 1 < text.size(); ++k) cp = cp << 6 | (text[++i] & 0x3F);
            char u[16];
            std::snprintf(u, sizeof u, "\\[u%04X]", cp);
            out += u;
        }
    }
    return out;
}

// The help's line breaks are the terminal's: the page fills its own.
std::string one_line(const char *text)
{
    std::string s(text);
    for (char &c : s)
        if (c == '\n') c = ' ';
    return s;
}

std::string synopsis()
{
    std::string out, line;
    std::istringstream usage(usage_text(Program::tamo));
    while (std::getline(usage, line)) {
        const std::size_t name = line.find("tamo");
        if (name == std::string::npos) continue;
        out += "\\fBtamo\\fR " + roff(line.substr(name + 5)) + "\n";
    }
    return out;
}

std::string options()
{
    std::string out;
    for (const Option_line &o : option_lines(Program::tamo))
        out += ".TP\n.B " + roff(o.option) + "\n" + roff(one_line(o.help)) + "\n";
    return out;
}

// As F1 lists them: in the table's order, under the name of each group.
std::string keys()
{
    std::string out;
    const Command *last = nullptr;
    for (const Command *c = commands; c != commands + n_commands; ++c) {
        if (!c->keys) continue;
        if (!last || c->group != last->group) out += ".SS " + roff(group_name(c->group)) + "\n";
        out += ".TP\n.B " + roff(c->keys) + "\n" + roff(one_line(c->what)) + "\n";
        last = c;
    }
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_man TEMPLATE OUT\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "make_man: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string page, line;
    while (std::getline(in, line)) {
        if (line == "@SYNOPSIS@")
            page += synopsis();
        else if (line == "@OPTIONS@")
            page += options();
        else if (line == "@KEYS@")
            page += keys();
        else {
            for (std::size_t at; (at = line.find("@VERSION@")) != std::string::npos;)
                line.replace(at, 9, TAMO_VERSION);
            page += line + "\n";
        }
    }
    std::ofstream out(argv[2], std::ios::binary);
    if (!(out << page) || !out.flush()) {
        std::fprintf(stderr, "make_man: cannot write %s\n", argv[2]);
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
