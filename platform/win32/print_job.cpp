#include "platform/win32/print_job.h"

namespace {

COLORREF colorref(q_ui32 rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// One open document on a printer. Its units are the job's resolution: a
// mapping mode scales them to the printer's own, so a page has the same size
// on paper whatever the printer's resolution.
class Printer_sink : public Print_sink {
public:
    Printer_sink(HDC dc, q_ui16 dpi) : dc(dc), res(dpi)
    {
        const int dev_x = GetDeviceCaps(dc, LOGPIXELSX), dev_y = GetDeviceCaps(dc, LOGPIXELSY);
        width = q_ui32(MulDiv(GetDeviceCaps(dc, HORZRES), res, dev_x > 0 ? dev_x : res));
        height = q_ui32(MulDiv(GetDeviceCaps(dc, VERTRES), res, dev_y > 0 ? dev_y : res));
        pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));  // one unit of the job, not of the device
        prepare_page();
    }
    ~Printer_sink() override
    {
        if (open) AbortDoc(dc);
        if (brush) DeleteObject(brush);
        DeleteObject(pen);
        DeleteDC(dc);
    }
    q_ui16 dpi() const override { return res; }
    q_ui32 page_width() const override { return width; }
    q_ui32 page_height() const override { return height; }
    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override
    {
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
        pixel(x2, y2, 0);  // LineTo leaves out the end point
    }
    void pixel(q_si32 x, q_si32 y, q_ui32 rgb) override
    {
        if (!brush || rgb != brush_rgb) {
            if (brush) DeleteObject(brush);
            brush = CreateSolidBrush(colorref(rgb));
            brush_rgb = rgb;
        }
        const RECT r{x, y, x + 1, y + 1};
        FillRect(dc, &r, brush);
    }
    void next_page() override
    {
        if (!open) return;
        ok = EndPage(dc) > 0 && ok;
        ok = StartPage(dc) > 0 && ok;
        prepare_page();
    }
    bool close() override
    {
        if (!open) return ok;
        ok = EndPage(dc) > 0 && ok;
        ok = EndDoc(dc) > 0 && ok;
        open = false;
        return ok;
    }

private:
    // Some drivers reset the context at every page.
    void prepare_page()
    {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, res, res, nullptr);
        SetViewportExtEx(dc, GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), nullptr);
        SelectObject(dc, pen);
    }

    HDC dc;
    q_ui16 res;
    q_ui32 width = 0, height = 0;
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    q_ui32 brush_rgb = 0;
    bool open = true, ok = true;
};

}  // namespace

Print_sink *open_printer_job(HWND owner, const char *doc_name, q_ui16 dpi)
{
    PRINTDLGA pd{};
    pd.lStructSize = sizeof(pd);
    pd.hwndOwner = owner;
    pd.Flags = PD_RETURNDC;
    pd.nCopies = 1;
    if (!PrintDlgA(&pd)) return nullptr;
    // The printer choice is not kept from one job to the next.
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    if (!pd.hDC) return nullptr;
    DOCINFOA doc{};
    doc.cbSize = sizeof(doc);
    doc.lpszDocName = doc_name;
    if (StartDocA(pd.hDC, &doc) <= 0) {
        DeleteDC(pd.hDC);
        return nullptr;
    }
    if (StartPage(pd.hDC) <= 0) {
        AbortDoc(pd.hDC);
        DeleteDC(pd.hDC);
        return nullptr;
    }
    return new Printer_sink(pd.hDC, dpi ? dpi : 300);
}
