// The parts of the Linux program that bring large libraries with them (the
// SDL window, PDF files through cairo, spelling through hunspell) are
// modules of their own, opened on first use: a run that shows no window,
// prints nothing and checks no word loads none of those libraries. Each
// module has one entry, declared here and defined in the module; the loader
// finds it by this name.
#pragma once
#include <memory>
#include <string>
#include "hosts/pdf/pdf_sink.h"
#include "platform/host.h"
#include "platform/speller.h"

extern "C" {
// tamo-sdl.so: a new desktop host (hosts/sdl/sdl_host.h) with its display
// open; null, with why, when there is none.
Host *tamo_sdl_host(int zoom, Pdf_opener open_pdf, std::string &why);
// tamo-pdf.so: open_pdf_sink of hosts/pdf/pdf_sink.h.
Print_sink *tamo_pdf_sink(const std::string &path, const char *title, q_ui16 dpi);
// tamo-hunspell.so: a new speller of hunspell's dictionaries in dir.
Speller *tamo_hunspell_speller(const std::string &dir);
}

// The desktop host from tamo-sdl.so, its display open; null, with why, when
// the module cannot be opened or there is no display.
std::unique_ptr<Host> open_sdl_host(int zoom, std::string &why);
// Print jobs to PDF files through tamo-pdf.so; when it cannot be opened,
// the host's warning says why and there is no job.
Print_sink *open_pdf_module_sink(const std::string &path, const char *title, q_ui16 dpi);

// The speller of tamo-hunspell.so, opened when a word or a dictionary is
// first asked for; without the module every language says why.
class Module_speller final : public Speller {
public:
    explicit Module_speller(std::string dir);
    ~Module_speller() override;
    std::string why_not(Spell_lang l) override;
    bool known(Spell_lang l, const std::string &word) override;
    std::vector<std::string> suggest(Spell_lang l, const std::string &word) override;
    void add(Spell_lang l, const std::string &word) override;

private:
    Speller *real();  // null when the module cannot be opened
    std::string dir;
    std::unique_ptr<Speller> speller;
    bool tried = false;
    std::string why;
};
