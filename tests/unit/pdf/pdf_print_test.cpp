/*
 * Prints through the drawing calls or straight into a PDF sink, then lets the poppler tools read
 * the file back, so the checks rest on an independent reader. Pdf_host supplies the sink when
 * print_open asks for a job, and print_close finishes the file before a tool opens it. Rendered
 * pages come back as gray pixels, where positions and amounts of ink are compared with tolerances
 * for rounding and smoothing.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "fonts/builtin_fonts.h"
#include "graphics/print_sink.h"
#include "hosts/pdf/pdf_sink.h"
#include "tests/unit/drawing_fixture.h"
#include "tests/unit/scratch_dir.h"

namespace {

// A host whose print dialog answers with a PDF file.
class Pdf_host : public Fake_host {
public:
    std::string path, doc_name;
    q_ui16 dpi = 0;
    // path has to be set before print_open, which leads here; the document name and resolution are
    // kept for the test to compare.
    Print_sink *open_print_job(const char *doc, q_ui16 d) override
    {
        doc_name = doc;
        dpi = d;
        return open_pdf_sink(path, doc, d);
    }
};

// Rows follow one another from the top, one byte per pixel, with 0 as black and 255 as white. at
// does not check its range.
struct Gray_page {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    int at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

Gray_page read_pgm(const std::string &file)
{
    std::ifstream f(file, std::ios::binary);
    std::string magic;
    int maxval;
    Gray_page p;
    f >> magic >> p.w >> p.h >> maxval;
    // Exactly one whitespace byte separates the header from the pixels; left unread, it would
    // shift the whole picture by one.
    f.get();
    p.px.resize(std::size_t(p.w) * p.h);
    f.read(reinterpret_cast<char *>(p.px.data()), std::streamsize(p.px.size()));
    return p;
}

// Returns what the command writes to standard output, or an empty string when it cannot be
// started. The exit status is dropped, so a failing tool shows up as missing text.
std::string run(const std::string &cmd)
{
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char b[256];
        while (std::fgets(b, sizeof b, p)) out += b;
        pclose(p);
    }
    return out;
}

// The value of one "Name: value" line of pdfinfo.
std::string field(const std::string &info, const std::string &name)
{
    const std::size_t at = info.find(name + ":");
    if (at == std::string::npos) return "";
    // Starts after the colon and skips the padding blanks, so "Pages:   2" gives "2".
    const std::size_t from = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(from, info.find('\n', from) - from);
}

// Page 1: a bar from 1 to 4 inches across, 2 inches down, 1/10 inch high,
// and a thin line 4 inches down; page 2: a vertical line 2 inches across.
void draw_test_pages(q_ui16 dpi)
{
    // 75 dpi gives 1 and 600 dpi gives 8. The division is exact only for multiples of 75.
    const q_ui16 u = dpi / 75;  // device units per 1/75 inch
    draw_set_color_rgb(0, 0, 0);
    // At 600 dpi the bar runs from 600, 1200 to 2400, 1260; at 75 dpi its height is cut to 7
    // units.
    kvd(75 * u, 150 * u, 300 * u, 150 * u + dpi / 10);
    draw_line(75 * u, 300 * u, 375 * u, 300 * u);
    print_next_page();
    draw_line(150 * u, 75 * u, 150 * u, 375 * u);
}

TEST(Printing_pdf, PagesKeepTheirPhysicalLayoutAtEveryResolution)
{
    if (std::system("pdftoppm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    Scratch_dir dir;
    for (q_ui16 dpi : {75, 600}) {
        Pdf_host h;
        h.path = dir.file("p" + std::to_string(dpi) + ".pdf");
        // The host is a local object, so it is taken out again below before it goes out of scope.
        set_host(&h);
        ASSERT_EQ(print_open(dpi), 1) << dpi;
        draw_test_pages(dpi);
        EXPECT_EQ(print_close(), 1);
        set_host(nullptr);
        EXPECT_EQ(h.doc_name, "Tamo_print");
        EXPECT_EQ(h.dpi, dpi);

        const std::string info = run("pdfinfo " + h.path);
        EXPECT_EQ(field(info, "Pages"), "2");
        EXPECT_EQ(field(info, "Title"), "Tamo_print");
        // In points of 1/72 inch, so the size must not depend on the job's resolution.
        EXPECT_EQ(field(info, "Page size"), "595.276 x 841.89 pts (A4)");

        for (int render : {75, 600}) {
            const std::string base = dir.file("r" + std::to_string(dpi) + "_" + std::to_string(render));
            ASSERT_EQ(std::system(
                          ("pdftoppm -gray -r " + std::to_string(render) + " " + h.path + " " + base).c_str()),
                      0);
            const Gray_page p1 = read_pgm(base + "-1.pgm"), p2 = read_pgm(base + "-2.pgm");
            const int k = render / 75;  // rendered pixels per 1/75 inch
            const std::string where = std::to_string(dpi) + " dpi rendered at " + std::to_string(render);
            // 595.276 points are 620.08 pixels at 75 dpi and 4960.6 at 600, each rounded up to a
            // whole pixel.
            EXPECT_EQ(p1.w, render == 75 ? 621 : 4961) << where;  // A4 across, rounded up
            // The bar covers about 150 to 157 in 1/75 inch, so 152 is well inside while 147 and
            // 160 keep clear of its smoothed edges.
            EXPECT_LT(p1.at(200 * k, 152 * k), 64) << where << ": inside the bar";
            EXPECT_GT(p1.at(200 * k, 147 * k), 192) << where << ": above the bar";
            EXPECT_GT(p1.at(200 * k, 160 * k), 192) << where << ": below the bar";
            EXPECT_GT(p1.at(72 * k, 152 * k), 192) << where << ": left of the bar";
            EXPECT_LT(p1.at(299 * k, 152 * k), 64) << where << ": the bar's right end";
            EXPECT_GT(p1.at(302 * k, 152 * k), 192) << where << ": right of the bar";
            // A thin line can fall between two pixel rows and be smeared into gray, so the darkest
            // pixel near row 300 is sought and the limit is milder than for the bar.
            int darkest = 255;
            for (int y = 298 * k; y <= 302 * k; ++y) darkest = std::min(darkest, p1.at(200 * k, y));
            EXPECT_LT(darkest, 192) << where << ": the thin line";
            EXPECT_GT(p1.at(200 * k, 290 * k), 192) << where;
            darkest = 255;
            for (int x = 148 * k; x <= 152 * k; ++x) darkest = std::min(darkest, p2.at(x, 200 * k));
            EXPECT_LT(darkest, 192) << where << ": page 2's line";
            // On page 1 this point lies inside the bar, so white here shows that nothing was
            // carried over.
            EXPECT_GT(p2.at(200 * k, 152 * k), 192) << where << ": page 2 is a page of its own";
        }
    }
}

// Ink (gray below 128) in the box [x1, x2] x [y1, y2] of a page.
int ink(const Gray_page &p, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += p.at(x, y) < 128;
    return n;
}

TEST(Printing_pdf, AZeroLengthLineAmongOthersKeepsEveryStroke)
{
    if (std::system("pdftoppm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    Scratch_dir dir;
    // Opened without a host, so the test closes and deletes the sink itself. Job and rendering
    // both use 75 dpi, which makes one device unit one pixel.
    Print_sink *sink = open_pdf_sink(dir.file("z.pdf"), "Tamo_print", 75);
    ASSERT_NE(sink, nullptr);
    sink->line(100, 100, 300, 100);
    // Start and end coincide. The stroke must leave a dot of its own and must not cost the lines
    // before and after it.
    sink->line(100, 150, 100, 150);
    sink->line(100, 200, 300, 200);
    EXPECT_TRUE(sink->close());
    delete sink;
    ASSERT_EQ(std::system(("pdftoppm -gray -r 75 " + dir.file("z.pdf") + " " + dir.file("z")).c_str()), 0);
    const Gray_page p = read_pgm(dir.file("z-1.pgm"));
    // The line is about 200 pixels long; 190 leaves room for faint ends.
    EXPECT_GE(ink(p, 100, 99, 300, 101), 190) << "the line before";
    EXPECT_GE(ink(p, 99, 149, 102, 151), 1) << "the short line";
    EXPECT_GE(ink(p, 100, 199, 300, 201), 190) << "the line after";
}

// Hands every character on as its strokes, as a sink without fonts does.
class Strokes_only : public Print_sink {
public:
    // Takes over the wrapped sink and deletes it in the destructor. No method for characters is
    // overridden here, so they take the base class's way through line and pixel.
    explicit Strokes_only(Print_sink *s) : pdf(s) {}
    ~Strokes_only() override { delete pdf; }
    q_ui16 dpi() const override { return pdf->dpi(); }
    q_ui32 page_width() const override { return pdf->page_width(); }
    q_ui32 page_height() const override { return pdf->page_height(); }
    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override { pdf->line(x1, y1, x2, y2); }
    void pixel(q_si32 x, q_si32 y, q_ui32 rgb) override { pdf->pixel(x, y, rgb); }
    void next_page() override { pdf->next_page(); }
    bool close() override { return pdf->close(); }

private:
    Print_sink *pdf;
};

class Strokes_host : public Pdf_host {
public:
    Print_sink *open_print_job(const char *doc, q_ui16 d) override
    {
        return new Strokes_only(Pdf_host::open_print_job(doc, d));
    }
};

// Prints a row of characters with the sans font at 300 dpi into path.
void print_row(Pdf_host &h, const std::string &path, const std::string &cp866)
{
    h.path = path;
    set_host(&h);
    ASSERT_EQ(print_open(300), 1);
    draw_set_color_rgb(0, 0, 0);
    f_sans.set_scale(1.2, 1.2);
    for (std::size_t i = 0; i < cp866.size(); ++i) {
        f_sans.set_xy(q_ui16(50 + 30 * i), 54);
        // The cast keeps codes from 0x80 up positive where plain char is signed.
        f_sans.put_char(q_ui8(cp866[i]));
    }
    EXPECT_EQ(print_close(), 1);
    set_host(nullptr);
}

TEST(Printing_pdf, PrintedCharactersAreTextThatLooksAsTheirStrokes)
{
    if (std::system("pdftoppm -v >/dev/null 2>&1 && pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm or pdftotext (poppler-utils) is missing";
    Scratch_dir dir;
    // The blank after \xE0 also ends the hex escape, which would otherwise swallow a following hex
    // digit.
    const std::string row = "\x8C\xA8\xE0 \x8C\xA8\xE0 Tamo";  // "Мир Мир Tamo" in code page 866
    Pdf_host glyphs;
    Strokes_host strokes;
    print_row(glyphs, dir.file("g.pdf"), row);
    print_row(strokes, dir.file("s.pdf"), row);
    // Getting the Cyrillic word back shows that the glyphs carry their Unicode meaning. The form
    // feed is pdftotext's end of page.
    EXPECT_EQ(run("pdftotext " + dir.file("g.pdf") + " -"), "Мир Мир Tamo\n\n\f");
    EXPECT_NE(run("pdffonts " + dir.file("g.pdf")).find("Type 3"), std::string::npos);

    for (const char *name : {"g", "s"})
        ASSERT_EQ(
            std::system(
                ("pdftoppm -gray -r 300 " + dir.file(std::string(name) + ".pdf") + " " + dir.file(name)).c_str()),
            0);
    const Gray_page g = read_pgm(dir.file("g-1.pgm")), s = read_pgm(dir.file("s-1.pgm"));
    // The loop below indexes both pages with one counter, so their sizes have to agree first.
    ASSERT_EQ(g.px.size(), s.px.size());
    // The same dots, up to the odd dot a rounding of the glyph's place moves.
    int inked = 0, apart = 0;
    for (std::size_t i = 0; i < g.px.size(); ++i) {
        inked += s.px[i] < 128;
        // Counts pixels that are dark on just one of the two pages.
        apart += (g.px[i] < 128) != (s.px[i] < 128);
    }
    // Two blank pages would agree perfectly, so enough ink is required first. The limit is then 2
    // percent: with 5000 dark pixels, fewer than 100 may differ.
    EXPECT_GT(inked, 500);
    EXPECT_LT(apart, inked / 50);
}

TEST(Printing_pdf, UnwritableDestinationOpensNoJob)
{
    // The failure shows up as a null sink on opening, not later at close.
    EXPECT_EQ(open_pdf_sink("/nonexistent-dir/x.pdf", "Tamo_print", 300), nullptr);
}

}  // namespace
