#include "hosts/modules/module_loader.h"
#include <dlfcn.h>
#include <unistd.h>
#include <climits>
#include <filesystem>
#include <string>

namespace {

// The folder of the running executable, as the system names it (links
// resolved); empty when the system does not say.
std::string program_folder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    if (n <= 0 || std::size_t(n) >= sizeof path) return "";
    const std::string exe(path, std::size_t(n));
    return exe.substr(0, exe.rfind('/'));
}

}  // namespace

void *module_symbol(const char *file, const char *entry, std::string &why)
{
    const std::string here = program_folder();
    // TAMO_MODULE_DIR is the installed folder relative to the installed
    // executable's, so that a package unpacked anywhere finds its modules.
    const std::string places[] = {here,
                                  std::filesystem::path(here + "/" TAMO_MODULE_DIR).lexically_normal().string()};
    for (const std::string &place : places) {
        const std::string path = place + "/" + file;
        if (access(path.c_str(), F_OK) != 0) continue;
        void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char *e = dlerror();
            why = std::string("cannot load ") + (e ? e : path.c_str());
            return nullptr;
        }
        void *symbol = dlsym(module, entry);
        if (!symbol) why = path + " has no " + entry + ": reinstall tamo";
        return symbol;
    }
    why = std::string(file) + " is in neither " + places[0] + " nor " + places[1] + ": reinstall tamo";
    return nullptr;
}
