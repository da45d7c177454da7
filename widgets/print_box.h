// The drawn print dialog: "PDF file" with the name of the file, and the
// printers the system lists. The destination chosen last is offered again
// for the rest of the run.
#pragma once
#include <string>
#include <vector>
#include "widgets/chooser_box.h"

struct Print_choice {
    bool pdf = true;
    std::string target;  // the PDF file's path, or the printer's name
};

class Print_box : public Chooser_box {
public:
    explicit Print_box(std::vector<std::string> printers);
    const Print_choice &result() const { return choice; }

protected:
    bool enter(bool from_list) override;

private:
    std::vector<std::string> printers;
    Print_choice choice;
};

// Runs the dialog over the main window; false when cancelled.
bool run_print_box(const std::vector<std::string> &printers, Print_choice &choice, Q_wndproc proc);
