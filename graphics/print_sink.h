// A print job's pages, in device units of the job's resolution. The graphics
// layer draws into it while a job is open; a host turns it into a PDF (cairo)
// or printer output (GDI).
#pragma once
#include <string>
#include <vector>
#include "platform/types.h"

// One mark a character leaves on paper, relative to the character's place:
// a line as Print_sink::line takes it, or a pixel at (x1, y1).
struct Print_mark {
    q_si32 x1, y1, x2, y2;
    q_ui32 rgb;  // a pixel's colour
    bool pixel;
    bool operator==(const Print_mark &) const = default;
};

class Print_sink {
public:
    virtual ~Print_sink() = default;
    virtual q_ui16 dpi() const = 0;
    virtual q_ui32 page_width() const = 0;  // device units
    virtual q_ui32 page_height() const = 0;
    // One-unit black line, both end points included.
    virtual void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) = 0;
    virtual void pixel(q_si32 x, q_si32 y, q_ui32 rgb) = 0;
    // One character placed at (x, y): its marks, text (its Unicode
    // character, 0 when it has none) and advance (how far it moves the pen
    // across). A sink may keep it as a glyph of a font; by default its marks
    // are drawn one by one.
    virtual void glyph(q_si32 x, q_si32 y, char32_t text, q_si32 advance, const std::vector<Print_mark> &marks);
    virtual void next_page() = 0;
    // Ends the last page and the document; false when the output failed.
    virtual bool close() = 0;
    // Where the pages go and, after a failed close, why it failed, as the
    // message after a print names them; "" when the sink cannot tell.
    virtual std::string destination() const { return "the printer"; }
    virtual std::string failure() const { return {}; }
};
