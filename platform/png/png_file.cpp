#include "platform/png/png_file.h"
#include <cstdio>
#include <fstream>
#include <iterator>

// The libraries' code is compiled here, once, for PNG alone; larger images
// than the ones we make are refused before anything is allocated for them.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

// The encoder's output callback; context is the vector that png_write passed in.
void append(void *context, void *data, int size)
{
    auto *out = static_cast<std::vector<unsigned char> *>(context);
    const auto *p = static_cast<const unsigned char *>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

bool png_write(const std::string &path, q_ui32 w, q_ui32 h, const q_ui32 *px)
{
    // The bounds also keep the row length w * 3, at most 49152, within int.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    std::vector<unsigned char> rgb(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < std::size_t(w) * h; ++i) {
        rgb[3 * i] = (unsigned char)(px[i] >> 16);
        rgb[3 * i + 1] = (unsigned char)(px[i] >> 8);
        rgb[3 * i + 2] = (unsigned char)px[i];
    }
    std::vector<unsigned char> file;
    // Encoding finishes before the file is opened, so a failure here leaves an existing file
    // untouched.
    if (!stbi_write_png_to_func(append, &file, int(w), int(h), 3, rgb.data(), int(w * 3))) return false;
    // The whole file or a failure: a full disk must not leave a short PNG
    // that looks written.
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Closing flushes the stream's buffer and may be the first to notice a full disk. It runs even
    // after a short write.
    const bool closed = std::fclose(f) == 0;
    if (!(written && closed)) std::remove(path.c_str());
    return written && closed;
}

namespace {

// RGB (3 channels) or RGBA (4) as 0xAARRGGBB; no alpha reads as 0.
bool decode(const unsigned char *data, std::size_t size, int channels, Png_image &img, std::string &error)
{
    int w = 0, h = 0, in_file = 0;
    unsigned char *p = stbi_load_from_memory(data, int(size), &w, &h, &in_file, channels);
    if (!p) {
        error = stbi_failure_reason();
        return false;
    }
    img.w = q_ui32(w);
    img.h = q_ui32(h);
    img.px.resize(std::size_t(w) * std::size_t(h));
    for (std::size_t i = 0; i < img.px.size(); ++i) {
        const unsigned char *c = p + channels * i;
        img.px[i] = (channels == 4 ? q_ui32(c[3]) << 24 : 0) | q_ui32(c[0]) << 16 | q_ui32(c[1]) << 8 | c[2];
    }
    stbi_image_free(p);
    return true;
}

}  // namespace

bool png_read(const std::string &path, Png_image &img, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (decode(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), 3, img, error)) return true;
    error = path + ": " + error;
    return false;
}

bool png_decode_argb(const unsigned char *data, std::size_t size, Png_image &img, std::string &error)
{
    return decode(data, size, 4, img, error);
}
