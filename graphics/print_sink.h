// A print job's pages, in device units of the job's resolution. The graphics
// layer draws into it while a job is open; a host turns it into a PDF (cairo)
// or printer output (GDI).
#pragma once
#include "platform/types.h"

class Print_sink {
public:
    virtual ~Print_sink() = default;
    virtual q_ui16 dpi() const = 0;
    virtual q_ui32 page_width() const = 0;    // device units
    virtual q_ui32 page_height() const = 0;
    // One-unit black line, both end points included.
    virtual void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) = 0;
    virtual void pixel(q_si32 x, q_si32 y, q_ui32 rgb) = 0;
    virtual void next_page() = 0;
    // Ends the last page and the document; false when the output failed.
    virtual bool close() = 0;
};
