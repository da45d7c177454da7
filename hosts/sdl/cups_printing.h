// Printing through CUPS on Linux: the printer names that `lpstat -e`
// lists, and a print job written to a temporary PDF that is handed to
// `lp -d NAME -t Tamo_print FILE` when it closes. Both programs are run with
// an argument list, never through a shell.
#pragma once
#include <string>
#include <vector>
#include "graphics/print_sink.h"
#include "hosts/pdf/pdf_sink.h"

// Empty when cups-client is missing or no scheduler answers.
std::vector<std::string> cups_printers();
// Null when the temporary file cannot be made; the PDF file through open_pdf.
Print_sink *open_cups_job(const std::string &printer, const char *doc_name, q_ui16 dpi, Pdf_opener open_pdf);
