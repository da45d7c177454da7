#include "platform/speller.h"

namespace {
class No_speller final : public Speller {
public:
    std::string why_not(Spell_lang) override { return "Spelling is not built into this program"; }
    bool known(Spell_lang, const std::string &) override { return false; }
    std::vector<std::string> suggest(Spell_lang, const std::string &) override { return {}; }
    void add(Spell_lang, const std::string &) override {}
};
No_speller none;
Speller *current = &none;
}  // namespace

Speller &speller() { return *current; }
void set_speller(Speller *s) { current = s ? s : &none; }
