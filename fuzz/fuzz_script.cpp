// The headless script parser over any text: it accepts or refuses with a
// message naming the line, and never crashes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "hosts/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::vector<Script_step> steps;
    std::string error;
    if (!parse_script(text, "fuzz.txt", steps, error) && error.rfind("fuzz.txt:", 0) != 0) std::abort();
    return 0;
}
