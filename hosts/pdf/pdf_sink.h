// Print jobs written as PDF files through cairo: one PDF page per page.
#pragma once
#include <string>
#include "graphics/print_sink.h"

// Null when the file cannot be created.
Print_sink *open_pdf_sink(const std::string &path, const char *title, q_ui16 dpi);
// A function that opens such a job: the hosts take one, so that only the
// program decides whether cairo comes linked in or from a module.
typedef Print_sink *(*Pdf_opener)(const std::string &path, const char *title, q_ui16 dpi);
