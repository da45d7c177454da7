// The modal dialogs of the desktop host, drawn by the editor itself over its
// window: the warning box, the file-name dialog, the print dialog and the
// question before unsaved changes are lost.
#include <cstdio>
#include <string>
#include "hosts/sdl/cups_printing.h"
#include "hosts/sdl/sdl_host.h"
#include "widgets/file_name_box.h"
#include "widgets/print_box.h"
#include "widgets/question_box.h"
#include "widgets/warning_box.h"

void Sdl_host::message_box(const char *text, const char *caption)
{
    if (!proc) {  // no window yet to draw on
        std::fprintf(stderr, "%s: %s\n", caption, text);
        return;
    }
    show_warning_box(text, caption, proc);
}

bool Sdl_host::file_dialog(bool save, std::string &path) { return proc && run_file_name_box(save, path, proc); }

Unsaved_answer Sdl_host::ask_unsaved(const char *name)
{
    return proc ? run_unsaved_box(name, proc) : Unsaved_answer::cancel;
}

int Sdl_host::ask(const Question &q) { return proc ? run_question_box(q, proc) : -1; }

Print_sink *Sdl_host::open_print_job(const char *doc_name, q_ui16 dpi)
{
    Print_choice choice;
    if (!proc || !run_print_box(cups_printers(), choice, proc)) return nullptr;
    Print_sink *job = choice.pdf ? open_pdf(choice.target, doc_name, dpi)
                                 : open_cups_job(choice.target, doc_name, dpi, open_pdf);
    if (!job) {
        const std::string text = choice.pdf ? "Can't create " + choice.target
                                            : "Can't make the print file for " + choice.target;
        show_warning_box(text.c_str(), "Warning", proc);
    }
    return job;
}
