#include "hosts/win32/print_job.h"
#include <algorithm>
#include "hosts/win32/text_code.h"

namespace {

COLORREF colorref(q_ui32 rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Job units to device pixels along one axis.
struct Axis {
    int dev, res;
    // Rounds down, also below zero, so that cells meet without a gap at the origin. With dev 200
    // and res 300, 4 gives 2 and -1 gives -1, where plain division would give 0. The product is 64
    // bits wide to avoid overflow.
    int at(q_si32 v) const { return int((long long)v * dev / res - ((long long)v * dev % res < 0)); }
    // The device pixels [first, last) of job unit v: at least one.
    std::pair<int, int> cell(q_si32 v) const
    {
        // With dev 600 and res 300, unit 1 covers [2, 4). On a coarser device a cell could be
        // empty, hence the minimum.
        const int a = at(v);
        return {a, std::max(a + 1, at(v + 1))};
    }
};

class Printer_sink : public Print_sink {
public:
    Printer_sink(HDC dc, q_ui16 dpi)
        : dc(dc), res(dpi), x{GetDeviceCaps(dc, LOGPIXELSX), dpi}, y{GetDeviceCaps(dc, LOGPIXELSY), dpi}
    {
        if (x.dev <= 0) x.dev = res;
        if (y.dev <= 0) y.dev = res;
        // The printable width in job units: 4800 pixels at 600 dpi make 2400 units at 300.
        width = q_ui32(std::max(0, MulDiv(GetDeviceCaps(dc, HORZRES), res, x.dev)));
        height = q_ui32(std::max(0, MulDiv(GetDeviceCaps(dc, VERTRES), res, y.dev)));
        // One unit of the job wide, at least one device pixel.
        pen = CreatePen(PS_SOLID, std::max(1, (x.dev + res / 2) / res), RGB(0, 0, 0));
        old_pen = SelectObject(dc, pen);
    }
    ~Printer_sink() override
    {
        if (open) AbortDoc(dc);
        // The pen must be out of the context before it is deleted.
        SelectObject(dc, old_pen);
        if (brush) DeleteObject(brush);
        DeleteObject(pen);
        DeleteDC(dc);
    }
    q_ui16 dpi() const override { return res; }
    q_ui32 page_width() const override { return width; }
    q_ui32 page_height() const override { return height; }
    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override
    {
        SelectObject(dc, pen);  // some drivers reset the context at a new page
        MoveToEx(dc, x.at(x1), y.at(y1), nullptr);
        LineTo(dc, x.at(x2), y.at(y2));
        pixel(x2, y2, 0);  // LineTo leaves out the end point
    }
    void pixel(q_si32 px, q_si32 py, q_ui32 rgb) override
    {
        // The brush is kept while neighbouring pixels share a colour.
        if (!brush || rgb != brush_rgb) {
            if (brush) DeleteObject(brush);
            brush = CreateSolidBrush(colorref(rgb));
            brush_rgb = rgb;
        }
        const auto [left, right] = x.cell(px);
        const auto [top, bottom] = y.cell(py);
        const RECT r{left, top, right, bottom};
        FillRect(dc, &r, brush);
    }
    void next_page() override
    {
        if (!open) return;
        // The call stands before ok, so it is made even after an earlier failure.
        ok = EndPage(dc) > 0 && ok;
        ok = StartPage(dc) > 0 && ok;
    }
    bool close() override
    {
        // A second close only repeats the first result.
        if (!open) return ok;
        ok = EndPage(dc) > 0 && ok;
        ok = EndDoc(dc) > 0 && ok;
        open = false;
        return ok;
    }

private:
    HDC dc;
    q_ui16 res;
    Axis x, y;
    q_ui32 width = 0, height = 0;
    HPEN pen = nullptr;
    HGDIOBJ old_pen = nullptr;
    HBRUSH brush = nullptr;
    q_ui32 brush_rgb = 0;
    bool open = true, ok = true;
};

}  // namespace

// Takes over dc, whose document and first page must already be started.
Print_sink *printer_sink(HDC dc, q_ui16 dpi) { return new Printer_sink(dc, dpi ? dpi : 300); }

Print_sink *open_printer_job(HWND owner, const char *doc_name, q_ui16 dpi, Print_dialog dialog)
{
    PRINTDLGW pd{};
    pd.lStructSize = sizeof(pd);
    pd.hwndOwner = owner;
    // Copies go to the driver (the dialog offers them only where it can);
    // the whole text is printed, so there is no selection to choose.
    pd.Flags = PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION;
    pd.nCopies = 1;
    if (!dialog(&pd)) return nullptr;
    // The printer choice is not kept from one job to the next.
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    if (!pd.hDC) return nullptr;
    const std::wstring name = wide_from(doc_name ? doc_name : "", CP_UTF8);
    DOCINFOW doc{};
    doc.cbSize = sizeof(doc);
    doc.lpszDocName = name.c_str();
    if (StartDocW(pd.hDC, &doc) <= 0) {
        DeleteDC(pd.hDC);
        return nullptr;
    }
    if (StartPage(pd.hDC) <= 0) {
        AbortDoc(pd.hDC);
        DeleteDC(pd.hDC);
        return nullptr;
    }
    return printer_sink(pd.hDC, dpi);
}
