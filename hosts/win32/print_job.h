// Printing on a Windows printer: the print dialog picks the printer, and the
// job's pages are drawn with GDI lines and pixels into its context.
#pragma once
#include "graphics/print_sink.h"
#include "hosts/win32/win_api.h"

// The print dialog: the system's, or a test's stand-in.
using Print_dialog = BOOL(WINAPI *)(PRINTDLGW *);

// Null when the user cancels, no printer context comes back or the document
// cannot be started.
Print_sink *open_printer_job(HWND owner, const char *doc_name, q_ui16 dpi, Print_dialog dialog = PrintDlgW);

// The job over a context whose document and first page are started; it
// takes the context over. Units of dpi are scaled to the device's own, so a
// page has the same size on paper whatever the printer's resolution.
Print_sink *printer_sink(HDC dc, q_ui16 dpi);
