// Print jobs. Between print_open and print_close every drawing call goes to
// the printer page, in its own device units; afterwards to the window.
#pragma once
#include "platform/types.h"

// The resolution the print command lets the user choose; "Auto" is 300.
constexpr q_ui16 print_auto_dpi = 300;

// Opens a job named "Tamo_print" at dpi dots per inch through the host
// (which chooses the destination) and begins page 1. 0 when cancelled, or
// while another job is open. The host's page target belongs to the job
// from then on; print_close deletes it.
q_ui8 print_open(q_ui16 dpi = print_auto_dpi);
void print_next_page();  // nothing without a job
// Ends the last page and the job: 1 when the output was written, 0 when it
// failed or no job was open. The message line says which, and how many
// pages went where.
q_ui8 print_close();

// While a job is open, what one character draws between the construction
// and the end of this guard goes to the job as that character, placed at
// the pen position (x, y); without a job it does nothing.
class Print_glyph {
public:
    Print_glyph(q_si32 x, q_si32 y, char32_t text);
    ~Print_glyph();
    void advance(q_si32 dx) { moved = dx; }  // the pen's move across
    Print_glyph(const Print_glyph &) = delete;
    Print_glyph &operator=(const Print_glyph &) = delete;

private:
    bool on;
    q_si32 moved = 0;
};
