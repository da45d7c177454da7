// Opens the program's modules (modules.h) with dlopen: first beside the
// executable (a build tree), then in the installed module folder.
#pragma once
#include <string>

// The address of the symbol entry of the module file (its name, as
// "tamo-sdl.so"); null, with why, when the module is missing or its
// libraries cannot be loaded. A module stays loaded for the rest of the run.
void *module_symbol(const char *file, const char *entry, std::string &why);

// The entry of a module with its declared type (modules.h).
#define MODULE_ENTRY(file, entry, why) reinterpret_cast<decltype(&entry)>(module_symbol(file, #entry, why))
