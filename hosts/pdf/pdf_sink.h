// Print jobs written as PDF files through cairo: one PDF page per page.
#pragma once
#include <string>
#include "graphics/print_sink.h"

// Null when the file cannot be created.
Print_sink *open_pdf_sink(const std::string &path, const char *title, q_ui16 dpi);
