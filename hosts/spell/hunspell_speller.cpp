/*
 * Answers spelling queries through one hunspell handle per language, opened on first use. Queries
 * go through open(), which tries a language once and keeps either the handle or a reason. Without
 * a handle known() is false, suggest() is empty and add() does nothing, so only why_not() tells a
 * missing dictionary from an unknown word.
 */
#include "hosts/spell/hunspell_speller.h"
#include <hunspell/hunspell.h>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {
struct Dictionary {
    const char *file;     // without .aff / .dic
    const char *name;     // as the user reads it
    const char *package;  // the Debian package that installs it
};
// open() indexes this by int(Spell_lang), so the rows must follow the enum's order.
const Dictionary dictionaries[spell_langs] = {
    {"ru_RU", "Russian", "hunspell-ru"},
    {"en_US", "English", "hunspell-en-us"},
};
}  // namespace

Hunspell_speller::Hunspell_speller(std::string d) : dir(std::move(d)) {}

Hunspell_speller::~Hunspell_speller()
{
    for (Hunhandle *p : h)
        if (p) Hunspell_destroy(p);
}

Hunhandle *Hunspell_speller::open(Spell_lang l)
{
    const int i = int(l);
    // Failures are remembered too: h[i] stays null, and a dictionary installed later goes
    // unnoticed by this object.
    if (tried[i]) return h[i];
    tried[i] = true;
    const Dictionary &d = dictionaries[i];
    const std::string base = dir.empty() ? std::string() : dir + "/" + d.file;
    std::error_code ec;
    // With ec passed, a file system error counts as a missing file instead of throwing.
    if (base.empty() || !std::filesystem::is_regular_file(base + ".aff", ec) ||
        !std::filesystem::is_regular_file(base + ".dic", ec)) {
        why[i] = std::string("No ") + d.name + " dictionary: install " + d.package;
        return nullptr;
    }
    Hunhandle *p = Hunspell_create((base + ".aff").c_str(), (base + ".dic").c_str());
    // Words go in as UTF-8: a dictionary in another encoding would read
    // them as garbage.
    if (p && std::strcmp(Hunspell_get_dic_encoding(p), "UTF-8") != 0) {
        Hunspell_destroy(p);
        p = nullptr;
    }
    if (!p) {
        why[i] = std::string("The ") + d.name + " dictionary cannot be used: " + base + ".dic";
        return nullptr;
    }
    h[i] = p;
    return p;
}

std::string Hunspell_speller::why_not(Spell_lang l) { return open(l) ? std::string() : why[int(l)]; }

bool Hunspell_speller::known(Spell_lang l, const std::string &word)
{
    Hunhandle *p = open(l);
    return p && Hunspell_spell(p, word.c_str()) != 0;
}

std::vector<std::string> Hunspell_speller::suggest(Spell_lang l, const std::string &word)
{
    std::vector<std::string> out;
    Hunhandle *p = open(l);
    if (!p) return out;
    char **list = nullptr;
    const int n = Hunspell_suggest(p, &list, word.c_str());
    for (int k = 0; k < n; ++k) out.emplace_back(list[k]);
    // Frees the strings with the list, so out needs its own copies.
    Hunspell_free_list(p, &list, n);
    return out;
}

void Hunspell_speller::add(Spell_lang l, const std::string &word)
{
    // Hunspell keeps the word in memory only; it is lost with the handle.
    if (Hunhandle *p = open(l)) Hunspell_add(p, word.c_str());
}
