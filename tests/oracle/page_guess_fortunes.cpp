// The code-page guess against a truth made outside it: every fortune of
// Debian's fortunes-ru with 30 or more Russian letters, turned into each of
// the four pages by the C library's iconv, must be guessed right, as a load
// guesses (confidently), in at least 99 % of cases for each page. enca's
// answer on the same bytes is printed beside ours. Exits 77 when the corpus
// is missing. Usage: page_guess_fortunes [FORTUNES_DIR]
#include <enca.h>
#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "editor/page_guess.h"

namespace {

constexpr int least_letters = 30;
constexpr double least_share = 0.99;
// Our page numbers' names for iconv; enca knows them as aliases.
const char *const iconv_names[4] = {"CP866", "CP1251", "KOI8-R", "ISO-8859-5"};
const char *const shown_names[4] = {"CP866", "Windows-1251", "KOI8-R", "ISO 8859-5"};

// The fortunes of the corpus as UTF-8, in file order (the .u8 names are
// links to the same files).
std::vector<std::string> fortunes(const std::filesystem::path &dir)
{
    std::vector<std::filesystem::path> files;
    for (const auto &e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file() && !e.is_symlink() && e.path().extension() != ".dat") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> r;
    for (const auto &f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string one;
        for (std::string line; std::getline(in, line);)
            if (line == "%") {
                if (!one.empty()) r.push_back(one);
                one.clear();
            } else {
                one += line + "\n";
            }
        if (!one.empty()) r.push_back(one);
    }
    return r;
}

// А to я, Ё and ё in UTF-8: D0 81, D0 90..BF, D1 80..8F, D1 91.
int russian_letters(const std::string &s)
{
    int n = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const unsigned char a = s[i], b = s[i + 1];
        n += (a == 0xD0 && (b == 0x81 || (b >= 0x90 && b <= 0xBF))) ||
             (a == 0xD1 && (b == 0x91 || (b >= 0x80 && b <= 0x8F)));
    }
    return n;
}

// utf8 in page `to` by iconv; a character the page lacks becomes '?', as a
// file written in that page would hold something in its place.
std::string converted(iconv_t cd, const std::string &utf8)
{
    std::string out(utf8.size(), '\0');
    char *in = const_cast<char *>(utf8.data()), *o = out.data();
    std::size_t left = utf8.size(), room = out.size();
    while (left) {
        if (iconv(cd, &in, &left, &o, &room) != std::size_t(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        *o++ = '?';
        --room;
        do {  // past the character: its lead byte and continuation bytes
            ++in;
            --left;
        } while (left && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    out.resize(out.size() - room);
    return out;
}

// The page a load guesses for these bytes, line by line, or -1.
int our_guess(const std::string &bytes)
{
    Page_guess g;
    std::vector<Q_char> line;
    for (std::size_t i = 0; i <= bytes.size(); ++i)
        if (i == bytes.size() || bytes[i] == '\n') {
            g.add(line.data(), q_ui16(line.size()));
            g.line_end();
            line.clear();
        } else {
            line.push_back(Q_char(q_ui8(bytes[i])));
        }
    return g.confident_page();
}

}  // namespace

int main(int argc, char **argv)
{
    const std::filesystem::path dir = argc > 1 ? argv[1] : "/usr/share/games/fortunes/ru";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::printf("no fortunes in %s: install fortunes-ru (tools/packages.sh)\n", dir.c_str());
        return 77;
    }
    std::vector<std::string> all = fortunes(dir);
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const std::string &f) { return russian_letters(f) < least_letters; }),
              all.end());
    if (all.empty()) {
        std::printf("no fortune in %s has %d Russian letters\n", dir.c_str(), least_letters);
        return 1;
    }
    EncaAnalyser enca = enca_analyser_alloc("ru");
    if (!enca) {
        std::printf("enca knows no Russian\n");
        return 1;
    }
    bool pass = true;
    std::printf("%zu fortunes with %d or more Russian letters; right guesses by page:\n", all.size(),
                least_letters);
    for (int page = 0; page < 4; ++page) {
        iconv_t cd = iconv_open(iconv_names[page], "UTF-8");
        const int enca_page = enca_parse_encoding_name(iconv_names[page]).charset;
        if (cd == iconv_t(-1) || enca_page == ENCA_CS_UNKNOWN) {
            std::printf("iconv or enca lacks %s\n", iconv_names[page]);
            return 1;
        }
        int ours = 0, theirs = 0, ours_wrong = 0;
        std::string first_miss;
        for (const std::string &f : all) {
            const std::string bytes = converted(cd, f);
            const int g = our_guess(bytes);
            ours += g == page;
            ours_wrong += g >= 0 && g != page;
            if (g != page && first_miss.empty()) first_miss = f;
            const EncaEncoding e = enca_analyse_const(enca, reinterpret_cast<const unsigned char *>(bytes.data()),
                                                      bytes.size());
            theirs += e.charset == enca_page;
        }
        iconv_close(cd);
        const double share = double(ours) / double(all.size()), enca_share = double(theirs) / double(all.size());
        std::printf("  %-12s ours %5d (%.2f %%, %d confidently wrong), enca %5d (%.2f %%)\n", shown_names[page],
                    ours, 100 * share, ours_wrong, theirs, 100 * enca_share);
        if (share < least_share) {
            pass = false;
            std::printf("    under %.0f %%; the first missed:\n%s", 100 * least_share, first_miss.c_str());
        }
    }
    enca_analyser_free(enca);
    return pass ? 0 : 1;
}
