// The code-page guess on Russian prose that its statistics were not made from.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "editor/page_guess.h"
#include "platform/unicode_pages.h"

namespace {

const char fortunes[] = "/usr/share/games/fortunes/ru";

// The Russian fortunes (package fortunes-ru) as UTF-8, separators dropped.
std::string fortune_text()
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With an error code the iterator does not throw when the directory is missing; the loop then
    // runs zero times and the text stays empty. Links are skipped since they could bring in the
    // same text twice.
    for (const auto &e : std::filesystem::directory_iterator(fortunes, ec))
        if (e.is_regular_file() && !e.is_symlink() && e.path().extension() != ".dat") files.push_back(e.path());
    // Directory order is unspecified; sorting gives the same text, and so the same samples, on
    // each run.
    std::sort(files.begin(), files.end());
    std::string all;
    for (const auto &f : files) {
        std::ifstream in(f, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (line != "%") all += line + "\n";
    }
    return all;
}

// n samples of `chars` characters each, spread evenly over the text, each
// starting at a line.
std::vector<std::string> samples(const std::string &text, int n, std::size_t chars)
{
    std::vector<std::string> r;
    const q_ui8 *p = reinterpret_cast<const q_ui8 *>(text.data());
    for (int k = 0; k < n; ++k) {
        // Sample k looks for the first line end from k equal steps into the text: with 1000 bytes
        // and 4 samples, from 0, 250, 500 and 750. Without a line end there the list stays shorter
        // than n.
        std::size_t i = text.find('\n', text.size() / std::size_t(n) * std::size_t(k));
        if (i == std::string::npos) break;
        // Moves past the line end, so start and i both stand on the first byte of a line.
        const std::size_t start = ++i;
        for (std::size_t c = 0; c < chars && i < text.size(); ++c)
            if (next_utf8(p, text.size(), i) >= utf8_short) ++i;
        r.push_back(text.substr(start, i - start));
    }
    return r;
}

// The cast through q_ui8 keeps bytes from 0x80 up positive where plain char is signed.
std::vector<Q_char> as_chars(const std::string &bytes)
{
    std::vector<Q_char> r;
    for (char c : bytes) r.push_back(Q_char(q_ui8(c)));
    return r;
}

Page_guess guessed(q_ui8 page, const std::string &utf8)
{
    std::vector<Q_char> chars = as_chars(utf8_to_page(page, utf8));
    Page_guess g;
    for (std::size_t i = 0; i < chars.size(); i += 1000)
        g.add(chars.data() + i, q_ui16(std::min<std::size_t>(1000, chars.size() - i)));
    return g;
}

int guess(q_ui8 page, const std::string &utf8) { return guessed(page, utf8).page(); }

// Right guesses of n samples of `chars` characters, for each page (only
// the confident ones, when asked; wrong counts a confident wrong one).
std::vector<int> right_guesses(int n, std::size_t chars, bool confident = false, int *wrong = nullptr)
{
    const std::vector<std::string> s = samples(fortune_text(), n, chars);
    std::vector<int> right(4);
    for (q_ui8 page = 0; page < 4; ++page)
        for (const std::string &t : s) {
            const Page_guess g = guessed(page, t);
            const int p = confident ? g.confident_page() : g.page();
            right[page] += p == page;
            if (wrong) *wrong += p >= 0 && p != page;
        }
    return right;
}

TEST(PageGuess, RussianProseIsGuessedInEachPage)
{
    ASSERT_TRUE(std::filesystem::is_directory(fortunes)) << "install fortunes-ru (tools/packages.sh)";
    const std::vector<int> right = right_guesses(200, 300);
    for (q_ui8 page = 0; page < 4; ++page)
        EXPECT_GE(right[page], 198) << "page " << int(page) << ": " << right[page];
    // The guess a load acts on is as sure on 300 characters, and never
    // confidently wrong on 40.
    const std::vector<int> confident = right_guesses(200, 300, true);
    for (q_ui8 page = 0; page < 4; ++page)
        EXPECT_GE(confident[page], 198) << "page " << int(page) << ": " << confident[page];
    int wrong = 0;
    right_guesses(200, 40, true, &wrong);
    EXPECT_EQ(wrong, 0);
    // Short samples have no bar to pass; their share is reported.
    const std::vector<int> short_right = right_guesses(200, 40);
    auto shares = [](const std::vector<int> &r) {
        std::string s;
        for (int k : r) s += " " + std::to_string(k) + "/200";
        return s;
    };
    RecordProperty("right_of_40_characters", shares(short_right));
    std::printf("samples guessed right, by page (866, 1251, KOI8, ISO): of 300 characters%s; of 40%s\n",
                shares(right).c_str(), shares(short_right).c_str());
}

TEST(PageGuess, LetterPairsTellShortTextsApart)
{
    // Letter frequencies alone take each of these for another page.
    for (const std::string t : {"Я боюсь, что", "Я взял себе", "перевоплощен", "Быстро и эфф", "грудью, задо"})
        for (q_ui8 page = 0; page < 4; ++page) EXPECT_EQ(guess(page, t), page) << t << " in page " << int(page);
}

TEST(PageGuess, TooFewLettersToTell)
{
    for (const std::string t : {"", "plain ASCII text only", "Да, ок.", "x = 42; // нет"}) {
        std::vector<Q_char> chars = as_chars(utf8_to_page(page_win1251, t));
        Page_guess g;
        g.add(chars.data(), q_ui16(chars.size()));
        EXPECT_EQ(g.page(), -1) << t;
    }
    EXPECT_EQ(guess(page_win1251, "Мир тесен"), page_win1251) << "exactly the fewest letters that tell";
}

// ё is е to the statistics: a text thick with it reads as Russian in its page.
TEST(PageGuess, YoCountsAsYe)
{
    const std::string t = "Ещё её ёжик всё пьёт, идёт, поёт и ждёт; ёлка берёт своё. Ёж несёт мёд.";
    for (q_ui8 page = 0; page < 4; ++page)
        EXPECT_EQ(guessed(page, t).confident_page(), page) << "page " << int(page);
}

// No pair spans a line end: a column of single letters holds no words.
TEST(PageGuess, NoWordsAcrossLineEnds)
{
    const std::vector<Q_char> chars = as_chars(utf8_to_page(page_win1251, "пароль"));
    Page_guess g;
    for (int i = 0; i < 60; ++i) {
        g.add(&chars[std::size_t(i) % chars.size()], 1);
        g.line_end();
    }
    EXPECT_EQ(g.confident_page(), -1);
}

// Greek in Windows-1253 or ISO 8859-7 (the same bytes for its letters):
// each letter 0xC1 to 0xFE is a Cyrillic letter in some page, but the
// pairs they make read as no Russian.
std::string greek_bytes(const std::string &utf8)
{
    std::string r;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const q_ui8 b = q_ui8(utf8[i]);
        if (b < 0x80) {
            r += char(b);
        } else {
            const char32_t u = char32_t((b & 0x1F) << 6 | (q_ui8(utf8[++i]) & 0x3F));
            r += char(u - 0x2D0);  // U+0391 ... U+03CE as 0xC1 ... 0xFE
        }
    }
    return r;
}

TEST(PageGuess, NoConfidenceWithoutRussianWords)
{
    std::string latin1;  // Latin-1 accents are Cyrillic letters in every page, but alone
    for (int i = 0; i < 20; ++i) latin1 += "Le caf\xe9 est tr\xe8s bon, d\xe9j\xe0 l\xe0. ";
    std::string binary;
    for (int i = 0; i < 4000; ++i) binary += char(i * 7919 % 256);
    const std::string greek = greek_bytes(
        "Ο καιρός σήμερα είναι καλός και οι άνθρωποι περπατούν στους δρόμους της πόλης.\n"
        "Τα παιδιά παίζουν στην αυλή του σχολείου και οι δάσκαλοι μιλούν για την ιστορία.\n"
        "Η γλώσσα μου είναι ελληνική και το σπίτι μου είναι φτωχό στην αμμουδιά.\n");
    for (const std::string &t : {latin1, binary, greek}) {
        const std::vector<Q_char> chars = as_chars(t);
        Page_guess g;
        g.add(chars.data(), q_ui16(chars.size()));
        EXPECT_GE(g.page(), 0) << "enough letters for Ctrl+0";
        EXPECT_EQ(g.confident_page(), -1);
    }
}

}  // namespace
