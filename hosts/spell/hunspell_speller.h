// The dictionaries of hunspell, ru_RU and en_US, from one folder (Debian's
// /usr/share/hunspell), each loaded when first asked for.
#pragma once
#include <memory>
#include <string>
#include "platform/speller.h"

struct Hunhandle;

class Hunspell_speller final : public Speller {
public:
    explicit Hunspell_speller(std::string dir);
    ~Hunspell_speller() override;
    std::string why_not(Spell_lang l) override;
    bool known(Spell_lang l, const std::string &word) override;
    std::vector<std::string> suggest(Spell_lang l, const std::string &word) override;
    void add(Spell_lang l, const std::string &word) override;

private:
    Hunhandle *open(Spell_lang l);  // null when it cannot be used
    std::string dir;
    Hunhandle *h[spell_langs] = {};
    bool tried[spell_langs] = {};
    std::string why[spell_langs];
};
