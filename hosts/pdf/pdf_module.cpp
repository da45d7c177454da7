// The entry of tamo-pdf.so (hosts/modules/modules.h).
#include "hosts/modules/modules.h"
#include "hosts/pdf/pdf_sink.h"

Print_sink *tamo_pdf_sink(const std::string &path, const char *title, q_ui16 dpi)
{
    return open_pdf_sink(path, title, dpi);
}
