#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "hosts/pdf/pdf_sink.h"
#include "tests/unit/drawing_fixture.h"
#include "tests/unit/scratch_dir.h"

namespace {

// A host whose print dialog answers with a PDF file.
class Pdf_host : public Fake_host {
public:
    std::string path, doc_name;
    q_ui16 dpi = 0;
    Print_sink *open_print_job(const char *doc, q_ui16 d) override
    {
        doc_name = doc;
        dpi = d;
        return open_pdf_sink(path, doc, d);
    }
};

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
    f.get();
    p.px.resize(std::size_t(p.w) * p.h);
    f.read(reinterpret_cast<char *>(p.px.data()), std::streamsize(p.px.size()));
    return p;
}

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
    const std::size_t from = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(from, info.find('\n', from) - from);
}

// Page 1: a bar from 1 to 4 inches across, 2 inches down, 1/10 inch high,
// and a thin line 4 inches down; page 2: a vertical line 2 inches across.
void draw_test_pages(q_ui16 dpi)
{
    const q_ui16 u = dpi / 75;  // device units per 1/75 inch
    draw_set_color_rgb(0, 0, 0);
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
        EXPECT_EQ(field(info, "Page size"), "595.276 x 841.89 pts (A4)");

        for (int render : {75, 600}) {
            const std::string base = dir.file("r" + std::to_string(dpi) + "_" + std::to_string(render));
            ASSERT_EQ(std::system(("pdftoppm -gray -r " + std::to_string(render) + " " + h.path + " " + base).c_str()), 0);
            const Gray_page p1 = read_pgm(base + "-1.pgm"), p2 = read_pgm(base + "-2.pgm");
            const int k = render / 75;  // rendered pixels per 1/75 inch
            const std::string where = std::to_string(dpi) + " dpi rendered at " + std::to_string(render);
            EXPECT_EQ(p1.w, render == 75 ? 621 : 4961) << where;  // A4 across, rounded up
            EXPECT_LT(p1.at(200 * k, 152 * k), 64) << where << ": inside the bar";
            EXPECT_GT(p1.at(200 * k, 147 * k), 192) << where << ": above the bar";
            EXPECT_GT(p1.at(200 * k, 160 * k), 192) << where << ": below the bar";
            EXPECT_GT(p1.at(72 * k, 152 * k), 192) << where << ": left of the bar";
            EXPECT_LT(p1.at(299 * k, 152 * k), 64) << where << ": the bar's right end";
            EXPECT_GT(p1.at(302 * k, 152 * k), 192) << where << ": right of the bar";
            int darkest = 255;
            for (int y = 298 * k; y <= 302 * k; ++y) darkest = std::min(darkest, p1.at(200 * k, y));
            EXPECT_LT(darkest, 192) << where << ": the thin line";
            EXPECT_GT(p1.at(200 * k, 290 * k), 192) << where;
            darkest = 255;
            for (int x = 148 * k; x <= 152 * k; ++x) darkest = std::min(darkest, p2.at(x, 200 * k));
            EXPECT_LT(darkest, 192) << where << ": page 2's line";
            EXPECT_GT(p2.at(200 * k, 152 * k), 192) << where << ": page 2 is a page of its own";
        }
    }
}

TEST(Printing_pdf, UnwritableDestinationOpensNoJob)
{
    EXPECT_EQ(open_pdf_sink("/nonexistent-dir/x.pdf", "Tamo_print", 300), nullptr);
}

}  // namespace
