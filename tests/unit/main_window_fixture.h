// A main window as the program opens it, on a test's own host: that host
// installed, a framebuffer of the client size, the drawing state as at
// start, and the window's first full picture drawn.
#pragma once
#include <memory>
#include "app/main_window.h"
#include "graphics/framebuffer.h"
#include "platform/host.h"
#include "tests/unit/drawing_state.h"

inline std::unique_ptr<M_win> open_main_window(Host &host, q_ui16 width = 640, q_ui16 height = 480)
{
    set_host(&host);
    screen_fb().resize(width, height);
    reset_drawing_state();
    auto w = std::make_unique<M_win>();
    w->refresh();
    return w;
}
