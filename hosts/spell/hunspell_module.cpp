// The entry of tamo-hunspell.so (hosts/modules/modules.h).
#include "hosts/modules/modules.h"
#include "hosts/spell/hunspell_speller.h"

Speller *tamo_hunspell_speller(const std::string &dir) { return new Hunspell_speller(dir); }
