/*
 * Offers a PDF file and the listed printers as destinations and hands back the one accepted. The
 * constructor preselects what last_choice() holds; enter() checks the new choice and stores it
 * there for the next box.
 */
#include "widgets/print_box.h"
#include <filesystem>
#include <system_error>
#include "platform/file_names.h"
#include <utility>

namespace fs = std::filesystem;

namespace {
Print_choice &last_choice()
{
    static Print_choice last{true, "Tamo_print.pdf"};
    return last;
}
}  // namespace

Print_box::Print_box(std::vector<std::string> list) : Chooser_box("Print"), printers(std::move(list))
{
    field_caption = "PDF file:";
    rows.push_back("PDF file");
    for (const std::string &p : printers) rows.push_back("Printer: " + p);
    info = printers.empty() ? "Destination (no printers found)" : "Destination";
    info2 = "Document: Tamo_print";
    const Print_choice &last = last_choice();
    field = last.pdf ? last.target : "Tamo_print.pdf";
    // A printer that is no longer listed leaves row 0, the PDF file, selected.
    if (!last.pdf)
        for (std::size_t i = 0; i < printers.size(); ++i)
            if (printers[i] == last.target) select(int(i + 1));
}

bool Print_box::enter(bool)
{
    if (sel > 0) {
        // Row 0 is the PDF file, so row 3 means printers[2].
        choice = {false, printers[sel - 1]};
        last_choice() = choice;
        return finish();
    }
    if (field.empty()) {
        note = "Type the name of the PDF file";
        return true;
    }
    std::error_code ec;
    const fs::path p = fs::absolute(file_path(field), ec);
    if (ec || fs::is_directory(p, ec)) {
        note = "Not a file name: " + field;
        return true;
    }
    if (!fs::is_directory(p.parent_path(), ec)) {
        note = "No such directory: " + path_name(p.parent_path());
        return true;
    }
    choice = {true, path_name(p)};
    // Keeps the name as typed, not the absolute path, so the next box shows it unchanged; it is
    // kept even if the replace question is then dropped.
    last_choice() = {true, field};
    if (fs::exists(p, ec)) return ask_replace(field);
    return finish();
}

bool run_print_box(const std::vector<std::string> &printers, Print_choice &choice, Q_wndproc proc)
{
    Print_box box(printers);
    run_modal(box, proc);
    if (!box.accepted()) return false;
    choice = box.result();
    return true;
}
