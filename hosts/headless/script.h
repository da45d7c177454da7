// The headless script language (docs/headless-scripts.md): one command a
// line, read whole and checked before the run starts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/types.h"

struct Key_stroke {
    q_ui8 sc;
    bool up;
};

struct Script_step {
    // clang-format off
    enum Kind {
        keys, held, move, click, press, release, drag, wheel, tick, tick2, clock, resize, paint, screenshot, quit,
        close, focus, blur, drop, sleep, answer_open, answer_save, answer_cancel, answer_print, clipboard,
        clipboard_dump, message, message_dump, text_input,
    };
    // clang-format on
    Kind kind = paint;
    int line = 0;
    std::vector<Key_stroke> strokes;  // keys: in the order a keyboard sends them; held: the key
    q_ui32 x = 0, y = 0;              // move, click, press, release, drag: position; resize: width, height
    q_ui32 x2 = 0, y2 = 0;            // drag: where the button goes up
    int notches = 0;                  // wheel: positive towards the user (down)
    q_ui8 button = 1;                 // click, press, release: 1 left, 2 right, 3 middle
    q_ui32 count = 0;                 // tick: messages; sleep: milliseconds
    std::int64_t utc_millis = 0;      // clock
    std::string text;                 // a path, the clipboard's or the typed UTF-8 text, or a message
    std::vector<std::string> paths;   // drop
};

// Parses text (named name in messages). False with "name:LINE: why".
bool parse_script(const std::string &text, const std::string &name, std::vector<Script_step> &steps,
                  std::string &error);

// Milliseconds since 1970 of a UTC calendar time.
std::int64_t utc_millis_of(int year, int month, int day, int hour, int minute, int second, int milli);
