// The printer page over a memory context: job units scaled to the device's
// pixels, the end point of a line included, pixel colours.
#include <gtest/gtest.h>
#include <memory>
#include "hosts/win32/print_job.h"

namespace {

constexpr COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0), red = RGB(255, 0, 0);

struct Page : ::testing::Test {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    int dev = 0;  // the context's pixels per inch

    void SetUp() override
    {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = 200;
        bi.bmiHeader.biHeight = -200;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void *bits;
        bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        SelectObject(dc, bitmap);
        const RECT all{0, 0, 200, 200};
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        dev = GetDeviceCaps(dc, LOGPIXELSX);
        ASSERT_EQ(dev % 2, 0);
    }
    void TearDown() override { DeleteObject(bitmap); }  // the sink deleted the context
};

TEST_F(Page, CoarseJobUnitsCoverSeveralDevicePixels)
{
    std::unique_ptr<Print_sink> sink(printer_sink(dc, q_ui16(dev / 2)));
    EXPECT_EQ(sink->dpi(), dev / 2);
    EXPECT_EQ(sink->page_width(), q_ui32(GetDeviceCaps(dc, HORZRES) / 2));
    sink->line(1, 1, 5, 1);  // device pixels 2 to 11 across, 2 and 3 down
    EXPECT_EQ(GetPixel(dc, 2, 2), black);
    EXPECT_EQ(GetPixel(dc, 11, 3), black);  // the end point's whole cell
    EXPECT_EQ(GetPixel(dc, 12, 2), white);
    EXPECT_EQ(GetPixel(dc, 6, 4), white);
    sink->pixel(20, 20, 0xFF0000);
    for (int p : {40, 41}) EXPECT_EQ(GetPixel(dc, p, p), red);
    EXPECT_EQ(GetPixel(dc, 42, 40), white);
    EXPECT_EQ(GetPixel(dc, 39, 40), white);
}

TEST_F(Page, FineJobUnitsNeverVanish)
{
    std::unique_ptr<Print_sink> sink(printer_sink(dc, q_ui16(dev * 2)));
    sink->pixel(7, 7, 0xFF0000);  // half a device pixel: still one pixel
    EXPECT_EQ(GetPixel(dc, 3, 3), red);
    EXPECT_EQ(GetPixel(dc, 4, 4), white);
    sink->line(0, 20, 0, 39);  // one device pixel wide, 10 pixels down
    EXPECT_EQ(GetPixel(dc, 0, 10), black);
    EXPECT_EQ(GetPixel(dc, 0, 19), black);
    EXPECT_EQ(GetPixel(dc, 1, 15), white);
    EXPECT_EQ(GetPixel(dc, 0, 20), white);
}

}  // namespace

namespace {
PRINTDLGW asked{};  // what the dialog was opened with
BOOL WINAPI cancelled_dialog(PRINTDLGW *pd)
{
    asked = *pd;
    return FALSE;
}
}  // namespace

// The driver makes the copies the dialog offers (the job is drawn once),
// and there is no selection to print: the whole text is.
TEST(PrintDialog, LeavesCopiesToTheDriverAndOffersNoSelection)
{
    EXPECT_EQ(open_printer_job(nullptr, "Tamo_print", 300, cancelled_dialog), nullptr);
    EXPECT_EQ(asked.lStructSize, sizeof(PRINTDLGW));
    EXPECT_EQ(asked.Flags & PD_USEDEVMODECOPIESANDCOLLATE, DWORD(PD_USEDEVMODECOPIESANDCOLLATE));
    EXPECT_EQ(asked.Flags & PD_NOSELECTION, DWORD(PD_NOSELECTION));
    EXPECT_EQ(asked.Flags & PD_RETURNDC, DWORD(PD_RETURNDC));  // a context made with the copies chosen
    EXPECT_EQ(asked.Flags & (PD_SELECTION | PD_PAGENUMS), 0u);
    EXPECT_EQ(asked.nCopies, 1);
}
