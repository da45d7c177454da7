// Compares two PNG files pixel for pixel: png_compare ACTUAL EXPECTED DIFF.
// Exit 0 when equal; 1 when they differ (DIFF then shows the differing
// pixels in red over a faded copy of the expected image); 2 when a file
// cannot be read.
#include <cstdio>
#include <string>
#include "platform/png/png_file.h"

namespace {

q_ui32 faded(q_ui32 rgb)
{
    const q_ui32 r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    const q_ui32 grey = (r + g + b) / 3 / 4 + 0xC0;
    return grey << 16 | grey << 8 | grey;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_compare ACTUAL EXPECTED DIFF\n");
        return 2;
    }
    Png_image actual, expected;
    std::string error;
    if (!png_read(argv[1], actual, error) || !png_read(argv[2], expected, error)) {
        std::fprintf(stderr, "png_compare: %s\n", error.c_str());
        return 2;
    }
    if (actual.w != expected.w || actual.h != expected.h) {
        std::printf("size differs: actual %ux%u, expected %ux%u\n", actual.w, actual.h, expected.w, expected.h);
        return 1;
    }
    std::size_t differing = 0, first = 0;
    Png_image diff = expected;
    for (std::size_t i = 0; i < actual.px.size(); ++i) {
        if (actual.px[i] == expected.px[i]) {
            diff.px[i] = faded(expected.px[i]);
            continue;
        }
        if (!differing++) first = i;
        diff.px[i] = 0xFF0000;
    }
    if (!differing) return 0;
    std::printf("%zu pixels differ; first at (%zu, %zu): actual #%06X, expected #%06X\n", differing,
                first % actual.w, first / actual.w, actual.px[first], expected.px[first]);
    if (!png_write(argv[3], diff.w, diff.h, diff.px.data())) std::printf("cannot write %s\n", argv[3]);
    return 1;
}
