#include "hosts/sdl/sdl_host.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "graphics/framebuffer.h"
#include "graphics/window.h"
#include "graphics/zoom.h"
#include "platform/key_codes.h"
#include "platform/scan_codes.h"
#include "hosts/sdl/sdl_keys.h"
#include "hosts/sdl/window_icon.h"

namespace {

const q_ui32 the_window = 1;

// x goes into the low half and y into the high half: (3, 2) gives 0x00020003. The 16-bit casts
// keep the sign bits of a negative x out of y's half.
q_si32 xy_lparam(int x, int y) { return q_si32(q_ui32(q_ui16(x)) | q_ui32(q_ui16(y)) << 16); }

}  // namespace

Sdl_host::Sdl_host(int zoom_, Pdf_opener open_pdf_) : zoom(std::clamp(zoom_, 0, max_zoom)), open_pdf(open_pdf_) {}

Sdl_host::~Sdl_host()
{
    // kill_timer leaves the map entries in place, so this loop stays valid. The records themselves
    // go after this body, when SDL_Quit has already ended the timer thread that reads them.
    for (auto &t : timers) kill_timer(t.first);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video_up) SDL_Quit();
}

bool Sdl_host::open_display(std::string &why)
{
    // The window-surface path would go through OpenGL with Mesa, which
    // recreates the X window after start and can hang on resize.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // zoom without smoothing
    // Only real screens: SDL would fall back to its invisible offscreen
    // driver, and a Wayland attempt without a compositor prints noise.
    const bool x11 = std::getenv("DISPLAY"), wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland,KMSDRM"
                                      : x11          ? "x11,KMSDRM"
                                      : wayland      ? "wayland,KMSDRM"
                                                     : "KMSDRM");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        why = x11 || wayland ? std::string("the display cannot be opened: ") + SDL_GetError()
                             : "DISPLAY is not set";
        return false;
    }
    video_up = true;
    timer_event = SDL_RegisterEvents(1);
    // The characters of the desktop's layout and input method.
    SDL_StartTextInput();
    return true;
}

namespace {
// The DPI of a display, 0 when SDL cannot tell.
int display_dpi(int display)
{
    float d = 0;
    return display >= 0 && SDL_GetDisplayDPI(display, &d, nullptr, nullptr) == 0 ? int(d + 0.5f) : 0;
}
}  // namespace

bool Sdl_host::window_memory(Window_memory &m) const
{
    if (!window) return false;
    m = {zoom, display_dpi(SDL_GetWindowDisplayIndex(window)), cw, ch};
    return true;
}

void Sdl_host::recall_window(const Window_memory &m)
{
    if (zoom == 0 && m.zoom >= 1 && m.zoom <= max_zoom && m.dpi == display_dpi(0)) zoom = m.zoom;
    recalled = m;
}

namespace {
// A high-DPI display doubles the picture, never the display's size alone
// (so a large plain screen stays at 1). A desktop that scales windows
// itself (Wayland's compositor) has done so already.
int dpi_zoom()
{
    const char *driver = SDL_GetCurrentVideoDriver();
    if (driver && SDL_strcmp(driver, "wayland") == 0) return 1;
    return display_dpi(0) >= 144 ? 2 : 1;
}
}  // namespace

q_ui32 Sdl_host::create_window(q_ui16 w, q_ui16 h, const char *title, bool hide_cursor, Q_wndproc proc_)
{
    if (zoom == 0) {
        const SDL_Rect r = room();
        zoom = fitting_zoom(dpi_zoom(), w, h, r.w, r.h);
    }
    // The last run's size, as far as the display holds it.
    SDL_Rect usable{0, 0, 0, 0};
    if (recalled.w >= min_client_w && recalled.h >= min_client_h && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        w = q_ui16(std::min(int(recalled.w), std::max(int(min_client_w), usable.w / zoom)));
        h = q_ui16(std::min(int(recalled.h), std::max(int(min_client_h), usable.h / zoom)));
    }
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w * zoom, h * zoom,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window) return 0;
    set_window_icon(window);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 0;
    SDL_SetWindowMinimumSize(window, min_client_w * zoom, min_client_h * zoom);
    if (hide_cursor) SDL_ShowCursor(SDL_DISABLE);
    proc = proc_;
    cw = w;
    ch = h;
    return the_window;
}

// Reads the size again, since the desktop may have given the window another one, and paints at
// once without going through the queue.
void Sdl_host::show_window()
{
    SDL_ShowWindow(window);
    take_client_size();
    dispatch_message(Q_msg{QM_PAINT, 0, 0});
}

void Sdl_host::take_client_size()
{
    int w, h;
    SDL_GetWindowSize(window, &w, &h);
    // Without a window manager the minimum size is only a hint: never
    // report less than the layout needs; the window then shows a part.
    cw = q_ui16(std::max(w / zoom, int(min_client_w)));
    ch = q_ui16(std::max(h / zoom, int(min_client_h)));
}

// True means the key is used up, even when the zoom is already at its limit. Ctrl with Alt is left
// to the editor.
bool Sdl_host::zoom_key(const SDL_Keysym &k)
{
    if (!(k.mod & KMOD_CTRL) || (k.mod & KMOD_ALT)) return false;
    switch (k.scancode) {
    case SDL_SCANCODE_EQUALS:
    case SDL_SCANCODE_KP_PLUS: change_zoom(1); return true;
    case SDL_SCANCODE_MINUS:
    case SDL_SCANCODE_KP_MINUS: change_zoom(-1); return true;
    default: return false;
    }
}

// The usable bounds of the window's display less the window manager's
// frame; while maximized, what the window has.
SDL_Rect Sdl_host::room() const
{
    SDL_Rect r{0, 0, 0, 0};
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED)) {
        SDL_GetWindowSize(window, &r.w, &r.h);
        return r;
    }
    const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
    if (SDL_GetDisplayUsableBounds(display, &r) != 0) SDL_GetDisplayBounds(display, &r);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        r.w -= left + right;
        r.h -= top + bottom;
    }
    return r;
}

void Sdl_host::change_zoom(int step)
{
    // The window grows with the zoom where the display has room; the
    // layout shrinks only so far as it must, never below 640 x 480.
    const SDL_Rect r = room();
    int w, h;
    if (!zoomed_client(zoom + step, cw, ch, r.w, r.h, w, h)) return;
    zoom += step;
    SDL_SetWindowMinimumSize(window, min_client_w * zoom, min_client_h * zoom);
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) {
        take_client_size();  // the window stays as it is
    } else {
        // A window grown past the display's edge moves back onto it.
        int x, y;
        SDL_GetWindowPosition(window, &x, &y);
        SDL_SetWindowSize(window, w, h);
        const int nx = std::max(r.x, std::min(x, r.x + r.w - w)), ny = std::max(r.y, std::min(y, r.y + r.h - h));
        if (nx != x || ny != y) SDL_SetWindowPosition(window, nx, ny);
        // The layout the window is asked for; its size change, when the
        // window manager grants another, follows as any resize.
        cw = q_ui16(std::max(w / zoom, int(min_client_w)));
        ch = q_ui16(std::max(h / zoom, int(min_client_h)));
    }
    queue(QM_SIZE, 0, xy_lparam(cw, ch));
    queue(QM_PAINT, 0, 0);
}

void Sdl_host::set_title(const char *utf8)
{
    if (window) SDL_SetWindowTitle(window, utf8);
}

void Sdl_host::present()
{
    const Framebuffer &fb = screen_fb();
    if (!fb.w || !fb.h) return;
    if (!texture || tw != fb.w || th != fb.h) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, fb.w, fb.h);
        if (!texture) return;
        tw = fb.w;
        th = fb.h;
    }
    // Row by row: the framebuffer's rows need not lie in order.
    void *pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    for (q_ui16 y = 0; y < fb.h; ++y)
        std::memcpy(static_cast<char *>(pixels) + std::size_t(y) * pitch, fb.row(y), std::size_t(fb.w) * 4);
    SDL_UnlockTexture(texture);
    const SDL_Rect dst{0, 0, fb.w * zoom, fb.h * zoom};
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
}

void Sdl_host::queue(q_ui32 msg, q_ui32 wparam, q_si32 lparam) { msgs.push_back(Q_msg{msg, wparam, lparam}); }

void Sdl_host::translate(const SDL_Event &e)
{
    if (e.type != SDL_TEXTINPUT && e.type != SDL_TEXTEDITING) typing.other_event();
    switch (e.type) {
    case SDL_QUIT:
        queue(QM_CLOSE, 0, 0);
        break;  // the frame's close button, the desktop's close
    // A drop of several files comes as one SDL_DROPFILE each, then the end.
    case SDL_DROPBEGIN: dropped.clear(); break;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        if (e.type == SDL_DROPFILE && e.drop.file) dropped.push_back(e.drop.file);
        SDL_free(e.drop.file);
        break;
    case SDL_DROPCOMPLETE: queue(QM_DROPFILES, 0, 0); break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            take_client_size();
            queue(QM_SIZE, 0, xy_lparam(cw, ch));
            queue(QM_PAINT, 0, 0);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            queue(QM_PAINT, 0, 0);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            // SDL reports the modifiers held as the focus came; whatever is
            // down now was pressed elsewhere.
            focus_keys.focus_gained([](q_ui8 sc) { return sdl_key_is_down(sc, sc == sc_lshift); });
            queue(QM_SETFOCUS, 0, 0);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            queue(QM_KILLFOCUS, 0, 0);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.type == SDL_KEYDOWN && zoom_key(e.key.keysym)) {
            typing.key_down(e.key.keysym, 0);  // its text (Ctrl with =) is the zoom's
            break;
        }
        const q_ui8 sc = set1_of_sdl_scancode(e.key.keysym.scancode);
        if (!sc) {
            // A key of no scan code of ours may still type (an input method's).
            if (e.type == SDL_KEYDOWN) typing.key_down(e.key.keysym, 0);
            break;
        }
        const bool up = e.type == SDL_KEYUP;
        if (focus_keys.drop(sc, up)) {
            if (!up) typing.key_down(e.key.keysym, sc, true);  // nor does its text reach the window
            break;
        }
        const bool alt = sc == sc_alt ? !up : (e.key.keysym.mod & KMOD_ALT) != 0;
        const Q_msg m = key_message(sc, up, alt);
        // A repeated key-down says that the key was down before.
        queue(m.msg, m.wparam, e.key.repeat ? q_si32(q_ui32(m.lparam) | 1u << 30) : m.lparam);
        if (!up) typing.key_down(e.key.keysym, sc);
        break;
    }
    case SDL_TEXTINPUT: typing.text(e.text.text, msgs); break;
    case SDL_TEXTEDITING: break;  // the input method shows what it composes; its commit comes as text
    case SDL_MOUSEMOTION: queue(QM_MOUSEMOVE, 0, xy_lparam(e.motion.x / zoom, e.motion.y / zoom)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const q_ui32 down = e.button.button == SDL_BUTTON_LEFT     ? QM_LBUTTONDOWN
                            : e.button.button == SDL_BUTTON_RIGHT  ? QM_RBUTTONDOWN
                            : e.button.button == SDL_BUTTON_MIDDLE ? QM_MBUTTONDOWN
                                                                   : q_ui32(0);
        if (down) queue(down + (e.type == SDL_MOUSEBUTTONUP), 0, xy_lparam(e.button.x / zoom, e.button.y / zoom));
        break;
    }
    case SDL_MOUSEWHEEL: {
        const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        const int y = e.wheel.y * flip, x = e.wheel.x * flip;
        const SDL_Keymod mod = SDL_GetModState();
        if (mod & KMOD_CTRL) {
            if (y) change_zoom(y > 0 ? 1 : -1);
            break;
        }
        const q_ui32 flags = (mod & KMOD_SHIFT) ? QMK_SHIFT : 0;
        if (y) queue(QM_MOUSEWHEEL, wheel_wparam(y * wheel_notch, flags), 0);
        if (x) queue(QM_MOUSEHWHEEL, wheel_wparam(x * wheel_notch, flags), 0);
        break;
    }
    default:
        if (e.type == timer_event) {
            const auto t = timers.find(q_ui32(e.user.code));
            if (t == timers.end() || !t->second->sdl_id) break;  // killed since
            t->second->pending = false;
            queue(QM_TIMER, t->first, 0);
        }
        break;
    }
}

// Queued messages are handed out before a posted quit is reported. Then the result is false and
// wparam holds the exit code.
bool Sdl_host::get_message(Q_msg &m)
{
    SDL_Event e;
    while (msgs.empty()) {
        if (quit_posted) {
            m = Q_msg{0, q_ui32(quit_code), 0};
            return false;
        }
        if (SDL_WaitEvent(&e)) translate(e);
    }
    m = msgs.front();
    msgs.pop_front();
    return true;
}

q_si32 Sdl_host::dispatch_message(const Q_msg &m)
{
    const q_si32 r = proc(the_window, m.msg, m.wparam, m.lparam);
    present();
    return r;
}

// Takes in the waiting SDL events without blocking, then finds the oldest message in [first,
// last]; 0 and 0 accept any. Messages passed over keep their places.
bool Sdl_host::peek_message(Q_msg &m, q_ui32 first, q_ui32 last, bool remove)
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e);
    for (auto i = msgs.begin(); i != msgs.end(); ++i) {
        if ((first || last) && (i->msg < first || i->msg > last)) continue;
        m = *i;
        if (remove) msgs.erase(i);
        return true;
    }
    return false;
}

// Returns with the message still queued, or at once when a quit is posted.
void Sdl_host::wait_message()
{
    SDL_Event e;
    while (msgs.empty() && !quit_posted)
        if (SDL_WaitEvent(&e)) translate(e);
}

void Sdl_host::post_quit(int code)
{
    quit_posted = true;
    quit_code = code;
}

Uint32 Sdl_host::on_timer(Uint32 interval, void *timer)
{
    // Runs on SDL's timer thread: only hands the tick over to the queue.
    Timer *t = static_cast<Timer *>(timer);
    // The exchange tests and sets in one step, so a slow main thread does not find a pile of ticks
    // from one timer in SDL's queue.
    if (!t->pending.exchange(true)) {
        SDL_Event e{};
        e.type = t->event_type;
        e.user.code = Sint32(t->id);
        SDL_PushEvent(&e);
    }
    // Returning the interval makes SDL repeat the timer; 0 would end it.
    return interval;
}

void Sdl_host::set_timer(q_ui32 id, q_ui32 ms)
{
    // Setting an id that is already running replaces its timer.
    kill_timer(id);
    std::unique_ptr<Timer> &t = timers[id];
    if (!t) t = std::make_unique<Timer>();
    t->id = id;
    t->event_type = timer_event;
    t->pending = false;
    // Comes last, because the callback may read the record from the other thread at once. The
    // record is held by pointer, so its address survives changes to the map.
    t->sdl_id = SDL_AddTimer(ms, on_timer, t.get());
}

void Sdl_host::kill_timer(q_ui32 id)
{
    // The record stays: the timer thread may still be reading it.
    const auto t = timers.find(id);
    if (t == timers.end() || !t->second->sdl_id) return;
    SDL_RemoveTimer(t->second->sdl_id);
    // Zero marks the timer as stopped; translate then drops a tick that was already under way.
    t->second->sdl_id = 0;
}

bool Sdl_host::key_is_down(q_ui8 sc, bool distinguish)
{
    // Each Shift is asked for separately, so that a stale one is ignored without hiding the other.
    if (!distinguish && sc == sc_lshift) return key_is_down(sc_lshift, true) || key_is_down(sc_rshift, true);
    return !focus_keys.is_stale(sc) && sdl_key_is_down(sc, distinguish);
}

void Sdl_host::fatal_exit(const char *text)
{
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
    std::_Exit(3);  // at once: nothing is saved, no destructor runs
}

namespace {
// SDL's copy of the clipboard's or the selection's text, taken and freed;
// false when it holds none.
bool sdl_text(SDL_bool has, char *(*get)(), std::string &utf8)
{
    if (!has) return false;
    char *text = get();
    if (!text) return false;
    utf8 = text;
    SDL_free(text);
    return true;
}
}  // namespace

bool Sdl_host::clipboard_get(std::string &utf8)
{
    return sdl_text(SDL_HasClipboardText(), SDL_GetClipboardText, utf8);
}

bool Sdl_host::clipboard_set(const std::string &utf8) { return SDL_SetClipboardText(utf8.c_str()) == 0; }

bool Sdl_host::primary_get(std::string &utf8)
{
    return sdl_text(SDL_HasPrimarySelectionText(), SDL_GetPrimarySelectionText, utf8);
}

bool Sdl_host::primary_set(const std::string &utf8) { return SDL_SetPrimarySelectionText(utf8.c_str()) == 0; }

std::int64_t Sdl_host::utc_millis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
