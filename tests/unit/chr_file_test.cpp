/*
 * Feeds the CHR font code good, damaged and missing fonts and checks that it loads, draws,
 * measures and lists them within bounds. Small fonts are built in memory by chr_image;
 * damaged_images spoils them one way at a time, and write_file puts bytes on disk for the tests
 * that load by path. Warnings go to the fake host as boxes, which the tests count, so a test needs
 * its own host scope to start from none. The active font is state shared between tests, so those
 * that build a Font_chr end by making f_litt active.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include "fonts/builtin_fonts.h"
#include "fonts/font_sheet.h"
#include "platform/memory.h"
#include "platform/png/png_file.h"
#include "tests/unit/chr_builder.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/font_canvas.h"
#include "tests/unit/scratch_dir.h"

namespace {

// The font calls take a non-const byte pointer, hence the const_cast. The result often points into
// a string literal, so it may go only to calls that read it.
q_pui8 text(const char *s) { return reinterpret_cast<q_pui8>(const_cast<char *>(s)); }

// Three glyphs 'A' 'B' 'C'; the stroke data starts at 0x80 + 16 + 9.
std::vector<q_ui8> abc()
{
    return chr_image('A', {{{'m', 1, 1}, {'l', 4, 6}, {'e', 0, 0}},
                           {{'m', 0, 0}, {'l', 3, 0}, {'e', 0, 0}},
                           {{'m', 2, 2}, {'l', 2, 5}, {'e', 0, 0}}});
}
// The 9 bytes are three per glyph: a two-byte offset each ('B' has bytes 2 and 3), then one more
// byte each. The sum, 128 + 16 + 9 = 153, holds only while abc() has three glyphs.
const std::size_t strokes_at = 0x80 + 16 + 9;

void write_file(const std::string &path, const std::vector<q_ui8> &bytes)
{
    // Opening without an append mode empties an existing file, so a path can be reused for the
    // next image. The temporary stream closes at the end of the statement, so the bytes can be
    // read back as soon as this returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

struct Damage {
    const char *name;
    std::vector<q_ui8> image;
    bool warns;  // drawing every code runs into the end of the image
};

// Each case that edits a font starts from a fresh abc(), so one case never carries the damage of
// another and a failure points to a single cause.
std::vector<Damage> damaged_images()
{
    std::vector<Damage> d;
    auto cut = abc();
    cut.resize(cut.size() - 3);  // the last glyph loses its end
    d.push_back({"truncated strokes", cut, true});
    auto far = abc();
    far[0x80 + 16 + 2] = 0xFF, far[0x80 + 16 + 3] = 0xFF;  // 'B' points past the end
    d.push_back({"offset outside the image", far, true});
    auto endless = abc();
    // Strokes are two bytes each. Writing one pair over all of them also wipes out the three end
    // strokes, so only the end of the image can stop the drawing. The step of 2 needs an even
    // number of stroke bytes, or endless[i + 1] would leave the vector.
    for (std::size_t i = strokes_at; i < endless.size(); i += 2) endless[i] = 0x81, endless[i + 1] = 0x01;
    d.push_back({"glyphs that never end", endless, true});
    auto many = abc();
    many[0x81] = 0xFF, many[0x82] = 0xFF;  // 65535 characters in a tiny image
    d.push_back({"count beyond the image", many, true});
    auto code_far = abc();
    code_far[0x85] = 0xF0, code_far[0x86] = 0xFF;  // stroke data far beyond the end
    d.push_back({"stroke data outside", code_far, true});
    // The bytes 0x80, 0 after 0x1A give offset 128, but the image has 16 bytes, so following that
    // offset unchecked would read outside it.
    std::vector<q_ui8> no_plus = {'P', 'K', 8, 8, 'B', 'G', 'I', 0x1A, 0x80, 0, 'L', 'I', 'T', 'T', 0, 0};
    d.push_back({"header without 0x2B, short image", no_plus, false});
    d.push_back({"no 0x1A", std::vector<q_ui8>(40, 'x'), false});
    d.push_back({"four bytes", {'P', 'K', 8, 8}, false});
    d.push_back({"empty", {}, false});
    return d;
}

}  // namespace

TEST(ChrFile, DamagedImagesNeverReadOutsideThemselves)
{
    for (auto &d : damaged_images()) {
        SCOPED_TRACE(d.name);
        Fake_host_scope host;
        // An exactly sized copy, so that the sanitizer sees any read past it.
        std::vector<q_ui8> exact(d.image);
        exact.shrink_to_fit();
        {
            // For the empty image data() may be null and the size is 0, which the constructor has
            // to accept. The block ends the font's life before that of the bytes it was given.
            Font_chr f(exact.data(), q_ui32(exact.size()));
            Font_canvas canvas;
            for (int code = 0; code < 256; ++code) {
                f.set_xy(20, 20);
                const q_ui16 x = f.get_x(), y = f.get_y();
                const std::size_t boxes = host.fake.boxes.size();
                f.put_char(q_ui16(code));
                // A new box is the sign that this code ran into the end. As a font warns once, the
                // pen is compared for one code at most.
                if (host.fake.boxes.size() > boxes) {  // stopped: the pen stays
                    EXPECT_EQ(f.get_x(), x);
                    EXPECT_EQ(f.get_y(), y);
                }
                q_si16 a = 0, b = 0, c = 0, e = 0;
                f.get_real_size(q_ui16(code), &a, &b, &c, &e);
                q_si16 sw, sh;
                f.get_standart_size(q_ui16(code), &sw, &sh);
            }
            q_si16 w, h;
            f.get_real_size_txt(w, h, text("ABC\nCBA"), 2, 1);
            q_fl64 mx = 1, my = 1;
            q_si16 x0, y0;
            f.calc_mass(60, 20, text("AB\nC"), mx, my, x0, y0, 10, 0);
            // The listing is captured only to keep it out of the test output; what counts is that
            // dump() gets through a damaged image.
            testing::internal::CaptureStdout();
            f.dump();
            testing::internal::GetCapturedStdout();
        }
        EXPECT_EQ(host.fake.boxes.size(), d.warns ? 1u : 0u);  // once per font, however often it is drawn
        for (auto &box : host.fake.boxes) {
            EXPECT_NE(box.text.find("\\End draw ( end font )\\"), std::string::npos) << box.text;
            EXPECT_EQ(box.caption, "Warning");
        }
        f_litt.set_active();
    }
}

TEST(ChrFile, ListingsOfAGlyph)
{
    auto img = abc();
    Font_chr f(img.data(), q_ui32(img.size()));
    testing::internal::CaptureStdout();
    f.dump_sim('A' - 1);  // below the first code
    f.dump_sim('A');
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("Char  @"), std::string::npos);
    EXPECT_NE(out.find("Char  A  65 (0041)"), std::string::npos);
    EXPECT_NE(out.find("x=  4 (04)  y=  6 (06)  Line_to"), std::string::npos) << out;
    // The move goes to (1, 1) and the line to (4, 6), yet both minimums are 0: the limits are not
    // taken from the move and the line alone.
    EXPECT_NE(out.find("  End\n xmin=   0  xmax=   4  ymin=   0  ymax=   6"), std::string::npos) << out;
    f_litt.set_active();
}

TEST(ChrFile, LoadsFromDiskAndWarnsWhenItCannot)
{
    Scratch_dir dir;
    Fake_host_scope host;
    const std::string path = (dir.path / "litt.chr").string();
    write_file(path, std::vector<q_ui8>(litt_chr, litt_chr + litt_chr_size));
    {
        Font_chr f(text(path.c_str()));
        ASSERT_TRUE(f.has_image());
        EXPECT_STREQ(f.get_name(), "LITT");
        EXPECT_EQ(f.get_n_sim(), 224);
        Font_canvas canvas;
        f.set_xy(10, 10);
        f.put_char('A');
        EXPECT_GT(canvas.lit_count(), 0);
    }  // the owned image goes back (the leak checker watches)
    const std::string missing = (dir.path / "none.chr").string();
    Font_chr f(text(missing.c_str()));
    EXPECT_FALSE(f.has_image());
    // Exactly one box also shows that the successful load above raised none.
    ASSERT_EQ(host.fake.boxes.size(), 1u);
    EXPECT_EQ(host.fake.boxes[0].text,
              "Font_chr::Font_chr(q_pchr flname)\\Can't open\\" + missing + "\\\\\\ Point=0 Str=0");
    f.set_xy(0, 0);
    f.put_char('A');  // no image: nothing, no crash
    EXPECT_EQ(f.get_x(), 0);
    // Set right before the constructor, so that the failure falls into the load. The file exists
    // and was read above, which leaves memory as the only reason to fail.
    q_fail_allocation(0);
    Font_chr starved(text(path.c_str()));
    EXPECT_FALSE(starved.has_image());
    ASSERT_EQ(host.fake.boxes.size(), 2u);
    // rfind with position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(host.fake.boxes[1].text.rfind("Font_chr::Font_chr(q_pchr flname)\\No memory for chr_font\\\\", 0),
              0u)
        << host.fake.boxes[1].text;
    f_litt.set_active();
}

TEST(FontSheet, WritesASheetOfTheFontAndRefusesABadOne)
{
    Scratch_dir dir;
    Fake_host_scope host;
    const std::string out = (dir.path / "sheet.png").string();
    ASSERT_EQ(write_font_sheet(out, "litt", 2), 0);
    Png_image img;
    std::string why;
    ASSERT_TRUE(png_read(out, img, why)) << why;
    EXPECT_GT(img.w, 16u * 12 * 2);
    // The sheet was made with a font of its own choice; afterwards the active font must be f_litt,
    // or later drawing would depend on this call.
    EXPECT_EQ(Font_chr::p_chr, &f_litt);
    const std::string bad = (dir.path / "bad.chr").string();
    // Files that are no CHR font at all.
    for (const std::vector<q_ui8> &image :
         {std::vector<q_ui8>{'P', 'K', 8, 8, 1, 2, 3}, std::vector<q_ui8>{}, std::vector<q_ui8>(300, 'x')}) {
        write_file(bad, image);
        testing::internal::CaptureStderr();
        EXPECT_EQ(write_font_sheet((dir.path / "b.png").string(), bad, 1), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "tamo: " + bad + ": not a CHR font\n");
    }
    // A font whose glyph boxes would need gigabytes of sheet.
    write_file(bad, chr_image(0, std::vector<Steps>(256, Steps{{'m', -64, -64}, {'l', 63, 63}, {'e', 63, 63}}),
                              255, -128));
    // The strokes span -64 to 63, or 128 units each way. At scale 16 that is 2048 pixels, and 256
    // glyphs of 2048 x 2048 make 2^30 pixels.
    testing::internal::CaptureStderr();
    EXPECT_EQ(write_font_sheet((dir.path / "b.png").string(), bad, 16), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tamo: the sheet would be too large at scale 16\n");
    EXPECT_EQ(write_font_sheet((dir.path / "c.png").string(), (dir.path / "none.chr").string(), 1), 1);
    EXPECT_EQ(write_font_sheet((dir.path / "d.png").string(), "sans", 0), 1);
}

TEST(ChrFile, FittingIntoAHugeBoxStaysInRange)
{
    // A glyph one unit high under a tall standard height: the fit scales it
    // up hundreds of times and the base-line offset leaves 16 bits.
    auto img = chr_image('A', {{{'m', 0, 0}, {'l', 1, 1}, {'e', 0, 0}}}, 127, -128);
    Font_chr f(img.data(), q_ui32(img.size()));
    q_fl64 mx = 1, my = 1;
    q_si16 x0 = 0, y0 = 0;
    f.calc_mas(30000, 30000, text("A"), mx, my, x0, y0, 90, 0);
    EXPECT_GT(my, 100);
    // The lowest 16-bit value shows that the offset is clamped. Cut down to 16 bits instead, an
    // offset of -33000 would turn into 32536 and put the text on the wrong side.
    EXPECT_EQ(y0, -32768);
    f_litt.set_active();
}
