/*
 * Provides no PDF output: the arguments are ignored, the result null.
 */
#include "platform/pdf/pdf_sink.h"

Print_sink *open_pdf_sink(const std::string &, const char *, q_ui16) { return nullptr; }
