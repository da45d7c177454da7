// The modules' parts, each opened when the program first needs it.
#include <utility>
#include "hosts/modules/module_loader.h"
#include "hosts/modules/modules.h"

// Each function looks up its module's entry through MODULE_ENTRY and calls it, or reports the
// loader's reason when the lookup gives null. The window host receives open_pdf_module_sink as a
// plain function, so opening a window does not load the PDF module; the first print job does.
std::unique_ptr<Host> open_sdl_host(int zoom, std::string &why)
{
    const auto make = MODULE_ENTRY("tamo-sdl.so", tamo_sdl_host, why);
    return std::unique_ptr<Host>(make ? make(zoom, open_pdf_module_sink, why) : nullptr);
}

Print_sink *open_pdf_module_sink(const std::string &path, const char *title, q_ui16 dpi)
{
    // Looked up once a run: a module found stays, a missing one stays missing.
    static const struct Pdf_module {
        // Must stay declared before open: members are initialised in order, and open's initialiser
        // writes its reason here.
        std::string why;
        decltype(&tamo_pdf_sink) open = MODULE_ENTRY("tamo-pdf.so", tamo_pdf_sink, why);
    } pdf;
    if (!pdf.open) {
        host().message_box(("No PDF printing: " + pdf.why).c_str(), "Warning");
        return nullptr;
    }
    return pdf.open(path, title, dpi);
}

Module_speller::Module_speller(std::string d) : dir(std::move(d)) {}

Module_speller::~Module_speller() = default;

Speller *Module_speller::real()
{
    if (!tried) {
        // Set before the attempt, so a missing module is not looked for again at every word.
        tried = true;
        const auto make = MODULE_ENTRY("tamo-hunspell.so", tamo_hunspell_speller, why);
        if (make) speller.reset(make(dir));
        // Read only by why_not when real() gives null, so after a successful load this text goes
        // unseen.
        why = "Spelling is not available: " + why;
    }
    return speller.get();
}

// real() runs first and settles both speller and why before either is read.
std::string Module_speller::why_not(Spell_lang l) { return real() ? speller->why_not(l) : why; }

bool Module_speller::known(Spell_lang l, const std::string &word) { return real() && speller->known(l, word); }

std::vector<std::string> Module_speller::suggest(Spell_lang l, const std::string &word)
{
    return real() ? speller->suggest(l, word) : std::vector<std::string>{};
}

void Module_speller::add(Spell_lang l, const std::string &word)
{
    if (real()) speller->add(l, word);
}
