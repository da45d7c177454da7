// Printing the text into PDF pages through the cairo print target.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include "editor/text_window.h"
#include "graphics/framebuffer.h"
#include "hosts/pdf/pdf_sink.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/scratch_dir.h"
#include <gtest/gtest.h>

namespace {

// Print jobs as the desktop host makes them: PDF files.
class Pdf_host : public Fake_host {
public:
    // Has to be set before each print command, since the sink is opened with whatever it holds
    // then.
    std::string path;
    q_ui16 dpi = 0;
    Print_sink *open_print_job(const char *doc, q_ui16 d) override
    {
        dpi = d;
        return open_pdf_sink(path, doc, d);
    }
};

// Runs pdfinfo anew for each value and gives an empty string when the tool does not start or the
// name is not found, so a missing field fails the comparison.
std::string pdfinfo_field(const std::string &pdf, const std::string &name)
{
    std::string out;
    if (FILE *p = popen(("pdfinfo " + pdf).c_str(), "r")) {
        char b[256];
        while (std::fgets(b, sizeof b, p)) out += b;
        pclose(p);
    }
    std::size_t at = out.find(name + ":");
    if (at == std::string::npos) return "";
    std::size_t from = out.find_first_not_of(' ', at + name.size() + 1);
    return out.substr(from, out.find('\n', from) - from);
}

TEST(Text_window_pdf, PrintedPagesAndTheirSize)
{
    if (std::system("pdfinfo -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
    Scratch_dir dir(true);
    Pdf_host h;
    set_host(&h);
    screen_fb().resize(640, 480);
    {
        // The inner block destroys the window while the host is still set; only then is the host
        // taken away.
        T_win tw;
        tw.set_size(2, 31, 637, 463);
        std::string text;
        for (int i = 1; i <= 100; ++i) text += "line " + std::to_string(i) + "\r\n";
        std::ofstream("t.txt", std::ios::binary) << text;
        tw.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
        struct Case {
            q_ui32 n1, n2;
            q_ui16 dpi;
            // The 100 lines fit one page with n2 at 4 but need two with n2 at 1. Kept as text
            // because pdfinfo's answer is text.
            const char *pages;
        } cases[] = {{2, 4, 600, "1"}, {3, 1, 75, "2"}};
        for (const Case &c : cases) {
            // Gives p24.pdf and p31.pdf, so one case cannot pass on the file of the other.
            h.path = "p" + std::to_string(c.n1) + std::to_string(c.n2) + ".pdf";
            tw.in_command(240, nullptr, c.n1, c.n2, 0, 0, 0);
            // The window turns n1 into the resolution: 2 asks for 600 dpi and 3 for 75.
            EXPECT_EQ(h.dpi, c.dpi);
            EXPECT_EQ(pdfinfo_field(h.path, "Pages"), c.pages) << h.path;
            EXPECT_EQ(pdfinfo_field(h.path, "Page size"), "595.276 x 841.89 pts (A4)") << h.path;
        }
    }
    set_host(nullptr);
}

}  // namespace
