#include "hosts/win32/win32_host.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>
#include "graphics/framebuffer.h"
#include "graphics/window.h"
#include "graphics/zoom.h"
#include "hosts/win32/clipboard.h"
#include "hosts/win32/file_dialog.h"
#include "hosts/win32/print_job.h"
#include "hosts/win32/resource_ids.h"
#include "hosts/win32/text_code.h"
#include "platform/crash_guard.h"
#include "platform/scan_codes.h"
#include "widgets/question_box.h"

namespace {

// Messages the editor handles whole; the rest also get the default handling.
// Consuming the system keys keeps F10 and a lone Alt away from the menu mode
// (Alt+F4 is the editor's close; Alt+Space, below, the system menu).
bool is_consumed(UINT msg) { return msg != QM_SIZE && msg != QM_QUERYNEWPALETTE; }

// Alt+Space opens the system menu, as in every Windows program: its keys go
// to the default handling, never to the editor.
bool is_system_menu_key(UINT msg, WPARAM wp)
{
    return ((msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP) && wp == VK_SPACE) || (msg == WM_SYSCHAR && wp == ' ');
}

// An all-ones AND mask over an all-zeros XOR mask leaves the screen as it is.
HCURSOR make_invisible_cursor(HINSTANCE inst)
{
    const int w = GetSystemMetrics(SM_CXCURSOR), h = GetSystemMetrics(SM_CYCURSOR);
    const std::size_t bytes = std::size_t((w + 15) / 16 * 2) * std::size_t(h);
    std::vector<BYTE> and_mask(bytes, 0xFF), xor_mask(bytes, 0x00);
    return CreateCursor(inst, 0, 0, w, h, and_mask.data(), xor_mask.data());
}

// Alt with the keypad's digit keys (not the grey keys, which are extended)
// makes Windows type the character of the code: those keys move nothing.
bool composes_alt_keypad(LPARAM lp)
{
    const q_ui8 sc = q_ui8(lp >> 16);
    const bool keypad_digit = sc == sc_home || sc == sc_up || sc == sc_page_up || sc == sc_left || sc == sc_kp_5 ||
                              sc == sc_right || sc == sc_end || sc == sc_down || sc == sc_page_down ||
                              sc == sc_insert;
    return keypad_digit && !(lp & (1 << 24)) && GetKeyState(VK_MENU) < 0 && GetKeyState(VK_CONTROL) >= 0;
}

}  // namespace

Win32_host::Win32_host(HINSTANCE inst, int cmd_show, int zoom)
    : inst(inst), cmd_show(cmd_show), zoom(std::clamp(zoom, 0, max_zoom))
{
}

Win32_host::~Win32_host()
{
    core_proc = nullptr;  // the core is shut down: no more messages to it
    if (hwnd) DestroyWindow(hwnd);
    if (dib_dc) {
        SelectObject(dib_dc, dib_old);
        DeleteDC(dib_dc);
    }
    if (dib) DeleteObject(dib);
    if (!class_name.empty()) UnregisterClassW(wide_from(class_name, CP_UTF8).c_str(), inst);
    if (cursor) DestroyCursor(cursor);
}

namespace {
int screen_dpi()
{
    HDC dc = GetDC(nullptr);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi;
}

// The DPI of the monitor the window is on. GetDpiForWindow is found at run
// time: Windows before 10 lack it, and there every monitor has the
// system's DPI.
int window_dpi(HWND w)
{
    using Get_dpi = UINT(WINAPI *)(HWND);
    const auto get = reinterpret_cast<Get_dpi>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const int dpi = get && w ? int(get(w)) : 0;
    return dpi > 0 ? dpi : screen_dpi();
}

// The program's icon at size x size pixels, the system's where the program
// has none; shared, so never destroyed.
HICON program_icon(HINSTANCE inst, int size)
{
    HANDLE icon = LoadImageW(inst, MAKEINTRESOURCEW(TAMO_ICON_ID), IMAGE_ICON, size, size, LR_SHARED);
    return icon ? HICON(icon) : LoadIcon(nullptr, IDI_APPLICATION);
}

// The outer size of a window of client size w x h.
SIZE frame_size(int w, int h)
{
    RECT r{0, 0, w, h};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    return SIZE{r.right - r.left, r.bottom - r.top};
}
}  // namespace

bool Win32_host::window_memory(Window_memory &m) const
{
    if (!hwnd) return false;
    m = {zoom, screen_dpi(), cw, ch};
    return true;
}

void Win32_host::recall_window(const Window_memory &m)
{
    if (zoom == 0 && m.zoom >= 1 && m.zoom <= max_zoom && m.dpi == screen_dpi()) zoom = m.zoom;
    recalled = m;
}

q_ui32 Win32_host::create_window(q_ui16 w, q_ui16 h, const char *title, bool hide_cursor, Q_wndproc proc)
{
    if (hwnd) return 0;
    // Neither --zoom nor the last run's: as the screen's DPI asks, where
    // the work area has room.
    const bool by_dpi = zoom == 0;
    const SIZE room = client_room();
    if (by_dpi) zoom = fitting_zoom(zoom_for_dpi(screen_dpi()), w, h, room.cx, room.cy);
    // The last run's size, as far as the desktop's work area holds it.
    if (recalled.w >= min_client_w && recalled.h >= min_client_h) {
        w = q_ui16(std::min<long>(recalled.w, std::max<long>(min_client_w, room.cx / zoom)));
        h = q_ui16(std::min<long>(recalled.h, std::max<long>(min_client_h, room.cy / zoom)));
    }
    const std::string name = title ? title : "Q_win01";
    if (hide_cursor) cursor = make_invisible_cursor(inst);
    // A Unicode window: its character messages carry UTF-16, whatever the
    // ANSI code page (a Western one has no Cyrillic).
    const std::wstring wname = wide_from(name, CP_UTF8);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = native_proc;
    wc.hInstance = inst;
    wc.hIcon = program_icon(inst, GetSystemMetrics(SM_CXICON));
    wc.hIconSm = program_icon(inst, GetSystemMetrics(SM_CXSMICON));  // the title bar's
    wc.hCursor = cursor ? cursor : LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = HBRUSH(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = wname.c_str();  // the class is named after the title
    if (!RegisterClassExW(&wc)) return 0;
    class_name = name;
    const SIZE outer = frame_size(w * zoom, h * zoom);
    hwnd = CreateWindowExW(0, wname.c_str(), wname.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           outer.cx, outer.cy, nullptr, nullptr, inst, this);
    if (!hwnd) return 0;
    if (by_dpi) {  // the monitor it opened on may have a DPI of its own
        const SIZE there = client_room();
        const int z = fitting_zoom(zoom_for_dpi(window_dpi(hwnd)), w, h, there.cx, there.cy);
        if (z != zoom) {
            zoom = z;
            const SIZE o = frame_size(w * z, h * z);
            SetWindowPos(hwnd, nullptr, 0, 0, o.cx, o.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    own_dc = GetDC(hwnd);
    DragAcceptFiles(hwnd, TRUE);  // a file dropped from Explorer opens as F3 would, several each in a text
    RECT client;
    GetClientRect(hwnd, &client);
    fit_to_client(q_ui16(client.right), q_ui16(client.bottom));
    core_proc = proc;
    return q_ui32(std::uintptr_t(hwnd));
}

void Win32_host::show_window()
{
    ShowWindow(hwnd, cmd_show);
    UpdateWindow(hwnd);
}

// Never below the smallest layout, which the window's minimum size keeps
// anyway in ordinary resizing.
void Win32_host::fit_to_client(q_ui16 w, q_ui16 h)
{
    cw = std::max<q_ui16>(w / zoom, min_client_w);
    ch = std::max<q_ui16>(h / zoom, min_client_h);
    screen_fb().resize(cw, ch);
}

// A Unicode window: the title holds any script whatever the ANSI code page.
void Win32_host::set_title(const char *utf8)
{
    if (hwnd) SetWindowTextW(hwnd, wide_from(utf8, CP_UTF8).c_str());
}

void Win32_host::present()
{
    if (own_dc) blit(own_dc);
}

// The DIB section follows the framebuffer's size; its 32-bit pixels have the
// framebuffer's 0x00RRGGBB layout, so a row copies as it is.
void Win32_host::blit(HDC dc)
{
    Framebuffer &fb = screen_fb();
    if (fb.w == 0 || fb.h == 0) return;
    if (fb.w != dib_w || fb.h != dib_h) {
        if (!dib_dc) dib_dc = CreateCompatibleDC(dc);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = fb.w;
        bi.bmiHeader.biHeight = -LONG(fb.h);  // top row first
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void *bits = nullptr;
        HBITMAP next = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!next || !dib_dc) {
            if (next) DeleteObject(next);
            return;
        }
        HBITMAP displaced = HBITMAP(SelectObject(dib_dc, next));
        if (dib)
            DeleteObject(dib);
        else
            dib_old = displaced;
        dib = next;
        dib_bits = bits;
        dib_w = fb.w;
        dib_h = fb.h;
    }
    GdiFlush();  // GDI is done with the bits before we write them
    // Row by row: the framebuffer's rows need not lie in order.
    for (q_ui16 y = 0; y < fb.h; ++y)
        std::memcpy(static_cast<q_ui32 *>(dib_bits) + std::size_t(y) * fb.w, fb.row(y),
                    std::size_t(fb.w) * sizeof(q_ui32));
    if (zoom == 1) {
        BitBlt(dc, 0, 0, dib_w, dib_h, dib_dc, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, COLORONCOLOR);  // whole pixels, no smoothing
        StretchBlt(dc, 0, 0, dib_w * zoom, dib_h * zoom, dib_dc, 0, 0, dib_w, dib_h, SRCCOPY);
    }
}

q_si32 Win32_host::call_core(const Q_msg &m)
{
    return core_proc(q_ui32(std::uintptr_t(hwnd)), m.msg, m.wparam, m.lparam);
}

LRESULT CALLBACK Win32_host::native_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE) {
        auto *cs = reinterpret_cast<CREATESTRUCTW *>(lp);
        SetWindowLongPtrW(w, GWLP_USERDATA, LONG_PTR(cs->lpCreateParams));
    }
    auto *self = reinterpret_cast<Win32_host *>(GetWindowLongPtrW(w, GWLP_USERDATA));
    return self ? self->handle(w, msg, wp, lp) : DefWindowProcW(w, msg, wp, lp);
}

LRESULT Win32_host::handle(HWND w, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_GETMINMAXINFO) {
        const SIZE least = frame_size(min_client_w * std::max(zoom, 1), min_client_h * std::max(zoom, 1));
        reinterpret_cast<MINMAXINFO *>(lp)->ptMinTrackSize = POINT{least.cx, least.cy};
        return 0;
    }
    if (msg == WM_DPICHANGED) {
        dpi_changed(LOWORD(wp), *reinterpret_cast<const RECT *>(lp));
        return 0;
    }
    if (msg == WM_SIZE) {
        if (wp == SIZE_MINIMIZED) return DefWindowProcW(w, msg, wp, lp);  // keep the picture
        fit_to_client(LOWORD(lp), HIWORD(lp));
        lp = MAKELPARAM(cw, ch);
    }
    if (msg == WM_NCDESTROY) {
        hwnd = nullptr;
        own_dc = nullptr;
    }
    if (msg == WM_SETFOCUS)  // whatever is down now was pressed elsewhere
        focus_keys.focus_gained([](q_ui8 sc) { return async_key_down(sc, sc == sc_lshift); });
    const bool key_up = msg == WM_KEYUP || msg == WM_SYSKEYUP;
    if ((key_up || msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && focus_keys.drop(q_ui8(q_ui32(lp) >> 16), key_up))
        return 0;
    if (ending) return while_ending(w, msg, wp, lp);
    // The session ends (log off, shutdown) and the process with it, without
    // a question: unsaved changes go to the emergency save.
    if (msg == WM_DROPFILES && core_proc) take_drop(HDROP(wp));
    if (msg == WM_ENDSESSION) {
        if (wp) rescue_now();
        return 0;
    }
    if (is_system_menu_key(msg, wp)) return DefWindowProcW(w, msg, wp, lp);
    if (msg == WM_UNICHAR && wp == UNICODE_NOCHAR) return TRUE;  // characters whole are welcome
    if ((msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && (wp == VK_PROCESSKEY || composes_alt_keypad(lp)))
        return 0;  // the input method's, or Windows composing a character
    if (!core_proc || !is_core_message(msg)) return DefWindowProcW(w, msg, wp, lp);
    if (zoom_message(msg, wp)) return 0;

    const Q_msg m = to_core(msg, wp, lp);
    q_si32 result;
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        result = call_core(m);
        blit(dc);
        EndPaint(w, &ps);
    } else {
        result = call_core(m);
        if (msg != WM_DESTROY && msg != WM_SIZE) present();
    }
    return is_consumed(msg) ? result : DefWindowProcW(w, msg, wp, lp);
}

// The fatal box runs its own message loop: the editor gets no more messages
// (the rest of the Alt+X keys would open a second box), and the window keeps
// its last picture.
LRESULT Win32_host::while_ending(HWND w, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        blit(BeginPaint(w, &ps));
        EndPaint(w, &ps);
        return 0;
    }
    if (msg >= WM_KEYFIRST && msg <= WM_SYSDEADCHAR) return 0;
    return DefWindowProcW(w, msg, wp, lp);
}

Q_msg Win32_host::to_core(UINT msg, WPARAM wp, LPARAM lp) const
{
    // Mouse positions in the picture's pixels, which the zoom makes larger.
    if (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK && zoom > 1) {
        const int x = short(LOWORD(lp)), y = short(HIWORD(lp));
        lp = MAKELPARAM(std::max(x, 0) / zoom, std::max(y, 0) / zoom);
    }
    return Q_msg{msg, q_ui32(wp), q_si32(lp)};
}

bool Win32_host::zoom_message(UINT msg, WPARAM wp)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    if (msg == WM_MOUSEWHEEL && (GET_KEYSTATE_WPARAM(wp) & MK_CONTROL)) {
        if (GET_WHEEL_DELTA_WPARAM(wp)) change_zoom(GET_WHEEL_DELTA_WPARAM(wp) > 0 ? 1 : -1);
        return true;
    }
    if (msg != WM_KEYDOWN || !ctrl || alt) return false;
    switch (wp) {
    case VK_OEM_PLUS:
    case VK_ADD: change_zoom(1); return true;
    case VK_OEM_MINUS:
    case VK_SUBTRACT: change_zoom(-1); return true;
    default: return false;
    }
}

// The work area of the window's monitor (before the window: the primary's).
RECT Win32_host::work_area() const
{
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    const HMONITOR m = hwnd ? MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST)
                            : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (GetMonitorInfoW(m, &mi)) return mi.rcWork;
    RECT work{0, 0, 640, 480};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// The most client area the window can have: the work area less the frame;
// while maximized, what it has.
SIZE Win32_host::client_room() const
{
    RECT r;
    if (hwnd && IsZoomed(hwnd) && GetClientRect(hwnd, &r)) return SIZE{r.right, r.bottom};
    const RECT work = work_area();
    const SIZE frame = frame_size(0, 0);
    return SIZE{(work.right - work.left) - frame.cx, (work.bottom - work.top) - frame.cy};
}

void Win32_host::change_zoom(int step)
{
    // The window grows with the zoom where the work area has room; the
    // layout shrinks only so far as it must, never below 640 x 480.
    const SIZE room = client_room();
    int w, h;
    if (!zoomed_client(zoom + step, cw, ch, room.cx, room.cy, w, h)) return;
    zoom += step;
    if (!IsZoomed(hwnd)) {
        // Grown past the work area's edge, the window moves back into it.
        const SIZE outer = frame_size(w, h);
        const RECT work = work_area();
        RECT at;
        GetWindowRect(hwnd, &at);
        const long x = std::max(work.left, std::min(at.left, work.right - outer.cx));
        const long y = std::max(work.top, std::min(at.top, work.bottom - outer.cy));
        SetWindowPos(hwnd, nullptr, x, y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    zoom_followed();
}

// The window moved to a monitor of another DPI, or the monitor's DPI
// changed: the zoom follows it, in the rectangle Windows suggests.
void Win32_host::dpi_changed(int dpi, const RECT &suggested)
{
    zoom = zoom_for_dpi(dpi);
    SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    zoom_followed();
}

// The picture and the layout follow a new zoom, as after a resize.
void Win32_host::zoom_followed()
{
    RECT r;
    GetClientRect(hwnd, &r);
    fit_to_client(q_ui16(r.right), q_ui16(r.bottom));
    if (core_proc) call_core(Q_msg{QM_SIZE, 0, q_si32(MAKELPARAM(cw, ch))});
    InvalidateRect(hwnd, nullptr, FALSE);
}

void Win32_host::take_drop(HDROP drop)
{
    dropped.clear();
    const UINT n = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < n; ++i) {
        std::wstring name(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        name.resize(DragQueryFileW(drop, i, name.data(), UINT(name.size())));
        dropped.push_back(bytes_from(name, CP_UTF8));
    }
    DragFinish(drop);
}

bool Win32_host::get_message(Q_msg &m)
{
    const BOOL r = GetMessageW(&last, nullptr, 0, 0);
    last_valid = r > 0;
    // A paint taken from the queue is done once taken: a drawn box's loop
    // hands it to the core itself, and the window would ask again forever.
    if (r > 0 && last.message == WM_PAINT && last.hwnd == hwnd && hwnd) ValidateRect(hwnd, nullptr);
    m = to_core(last.message, last.wParam, last.lParam);
    return r > 0;
}

q_si32 Win32_host::dispatch_message(const Q_msg &m)
{
    if (last_valid && m.msg == WM_PAINT && last.message == WM_PAINT) {
        // Validated when taken: paint through the window's own context.
        last_valid = false;
        const q_si32 r = core_proc && !ending ? call_core(m) : 0;
        present();
        return r;
    }
    const Q_msg taken = to_core(last.message, last.wParam, last.lParam);
    if (last_valid && m.msg == taken.msg && m.wparam == taken.wparam && m.lparam == taken.lparam) {
        last_valid = false;
        TranslateMessage(&last);
        return q_si32(DispatchMessageW(&last));
    }
    // A message of the core's own making.
    return hwnd ? q_si32(handle(hwnd, m.msg, m.wparam, m.lparam)) : 0;
}

bool Win32_host::peek_message(Q_msg &m, q_ui32 first, q_ui32 last_msg, bool remove)
{
    MSG msg;
    if (!PeekMessageW(&msg, hwnd, first, last_msg, remove ? PM_REMOVE : PM_NOREMOVE)) return false;
    m = to_core(msg.message, msg.wParam, msg.lParam);
    if (remove) {
        last = msg;
        last_valid = true;
    }
    return true;
}

bool Win32_host::key_is_down(q_ui8 sc, bool distinguish)
{
    if (!distinguish && sc == sc_lshift) return key_is_down(sc_lshift, true) || key_is_down(sc_rshift, true);
    return !focus_keys.is_stale(sc) && async_key_down(sc, distinguish);
}

bool Win32_host::async_key_down(q_ui8 sc, bool distinguish)
{
    UINT vk = MapVirtualKeyA(sc, distinguish ? MAPVK_VSC_TO_VK_EX : MAPVK_VSC_TO_VK);
    if (vk == 0) vk = MapVirtualKeyA(sc, MAPVK_VSC_TO_VK);
    if (vk == 0) vk = sc;  // no virtual key: poll the code itself
    return (GetAsyncKeyState(int(vk)) & 0x8000) != 0;
}

bool Win32_host::is_nt_family() const
{
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof(v);
    GetVersionExA(&v);
    return v.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

void Win32_host::message_box(const char *text, const char *caption)
{
    MessageBoxW(nullptr, wide_from(text, CP_UTF8).c_str(), wide_from(caption, CP_UTF8).c_str(),
                MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

void Win32_host::fatal_exit(const char *text)
{
    ending = true;
    FatalAppExitW(0, wide_from(text, CP_UTF8).c_str());
    ExitProcess(3);  // it does not return; this keeps the promise if it did
}

bool Win32_host::file_dialog(bool save, std::string &path) { return run_file_dialog(hwnd, save, path); }

// Drawn like the editor's other pop-ups; the timer and the auto-save go on.
Unsaved_answer Win32_host::ask_unsaved(const char *name)
{
    return core_proc ? run_unsaved_box(name, core_proc) : Unsaved_answer::cancel;
}

int Win32_host::ask(const Question &q) { return core_proc ? run_question_box(q, core_proc) : -1; }

Print_sink *Win32_host::open_print_job(const char *doc_name, q_ui16 dpi)
{
    return open_printer_job(hwnd, doc_name, dpi);
}

bool Win32_host::clipboard_get(std::string &utf8) { return clipboard_read_utf8(hwnd, utf8); }

bool Win32_host::clipboard_set(const std::string &utf8) { return clipboard_write_utf8(hwnd, utf8); }

std::int64_t Win32_host::utc_millis()
{
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    const std::uint64_t ticks = (std::uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    constexpr std::uint64_t ticks_1601_to_1970 = 116444736000000000ull;  // 100 ns ticks
    return std::int64_t((ticks - ticks_1601_to_1970) / 10000);
}
