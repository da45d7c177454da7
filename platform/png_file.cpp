/*
 * Writes and reads PNG files with its own chunk, checksum and row-filter code, leaving compression
 * to zlib_stream. Writing lays out unfiltered rows, compresses them and wraps them in chunks.
 * Reading walks the checksummed chunks up to IEND, joins the IDAT data, checks the header,
 * inflates, undoes the filters and only then fills the image.
 */
#include "platform/png_file.h"
#include "platform/zlib_stream.h"
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const q_ui8 png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const q_ui32 max_side = 1u << 16;  // larger sides are no image of ours

// Entry n is the remainder left by byte n after eight shifts, low bit first, so crc32_of can take
// a byte per step.
std::array<q_ui32, 256> make_crc_table()
{
    std::array<q_ui32, 256> t{};
    for (q_ui32 n = 0; n < 256; ++n) {
        q_ui32 c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

// PNG stores its integers with the high byte first.
void put_be32(std::vector<q_ui8> &out, q_ui32 v)
{
    for (int s = 24; s >= 0; s -= 8) out.push_back(q_ui8(v >> s));
}

q_ui32 get_be32(const q_ui8 *p) { return q_ui32(p[0]) << 24 | q_ui32(p[1]) << 16 | q_ui32(p[2]) << 8 | p[3]; }

void put_chunk(std::vector<q_ui8> &out, const char *type, const std::vector<q_ui8> &data)
{
    put_be32(out, q_ui32(data.size()));
    // Taken after the length is written: the checksum covers type and data but not the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put_be32(out, crc32_of(out.data() + start, out.size() - start));
}

bool read_file(const std::string &path, std::vector<q_ui8> &bytes)
{
    std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) return false;
    q_ui8 buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) bytes.insert(bytes.end(), buf, buf + n);
    // fread returns 0 at the end and on an error alike; ferror tells them apart.
    return !std::ferror(f.get());
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20.
q_ui8 paeth(q_ui8 a, q_ui8 b, q_ui8 c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Reverses the per-row filters in place; rows are 1 + stride bytes.
bool unfilter(std::vector<q_ui8> &raw, q_ui32 h, std::size_t stride, std::size_t bpp, std::string &error)
{
    for (q_ui32 y = 0; y < h; ++y) {
        q_ui8 *row = raw.data() + y * (stride + 1);
        q_ui8 *cur = row + 1;
        const q_ui8 *prev = y ? cur - (stride + 1) : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // The bytes one pixel to the left, above, and above left, with 0 outside the image.
            // Working forward in place means all of them are already restored, as the filters
            // require.
            const q_ui8 a = i >= bpp ? cur[i - bpp] : 0, b = prev ? prev[i] : 0,
                        c = prev && i >= bpp ? prev[i - bpp] : 0;
            switch (row[0]) {
            case 0: break;
            // The sums wrap modulo 256, which is how the filters are defined.
            case 1: cur[i] += a; break;
            case 2: cur[i] += b; break;
            // The average is taken in int, so 200 and 100 give 150 and not a wrapped sum.
            case 3: cur[i] += q_ui8((a + b) / 2); break;
            case 4: cur[i] += paeth(a, b, c); break;
            default: error = "bad row filter"; return false;
            }
        }
    }
    return true;
}

}  // namespace

// The value is inverted on the way in and out, so passing an earlier result as crc continues it
// over further bytes.
q_ui32 crc32_of(const q_ui8 *p, std::size_t n, q_ui32 crc)
{
    static const std::array<q_ui32, 256> table = make_crc_table();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

bool png_write(const std::string &path, q_ui32 w, q_ui32 h, const q_ui32 *px)
{
    std::vector<q_ui8> raw;
    raw.reserve(std::size_t(h) * (1 + 3 * std::size_t(w)));
    for (q_ui32 y = 0; y < h; ++y) {
        // Every row starts with its filter type; 0 means the bytes are stored as they are.
        raw.push_back(0);
        for (q_ui32 x = 0; x < w; ++x) {
            const q_ui32 v = px[std::size_t(y) * w + x];
            raw.push_back(q_ui8(v >> 16));
            raw.push_back(q_ui8(v >> 8));
            raw.push_back(q_ui8(v));
        }
    }
    std::vector<q_ui8> out(png_signature, png_signature + 8), ihdr;
    put_be32(ihdr, w);
    put_be32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    put_chunk(out, "IHDR", ihdr);
    put_chunk(out, "IDAT", zlib_compress(raw, 1 + 3 * std::size_t(w)));
    put_chunk(out, "IEND", {});

    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose stands first so that the stream is closed even after a short write.
    return std::fclose(f) == 0 && written;
}

bool png_read(const std::string &path, Png_image &img, std::string &error)
{
    std::vector<q_ui8> bytes, idat;
    if (!read_file(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    if (bytes.size() < 8 || std::memcmp(bytes.data(), png_signature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    q_ui32 w = 0, h = 0;
    // Stays 0 until an IHDR is accepted, which is how a missing header is noticed after the loop.
    std::size_t bpp = 0;
    bool ended = false;
    // Ends only at IEND: bytes after it are ignored, and a file without it fails as truncated.
    for (std::size_t pos = 8; !ended;) {
        // The smallest chunk is 12 bytes: length, type and checksum, with no data.
        if (pos + 12 > bytes.size()) {
            error = "truncated chunk";
            return false;
        }
        const q_ui32 len = get_be32(&bytes[pos]);
        // Compared by subtraction, which the test above keeps from going below zero; adding a huge
        // len to pos could overflow where size_t has 32 bits.
        if (len > bytes.size() - pos - 12) {
            error = "truncated chunk";
            return false;
        }
        const q_ui8 *type = &bytes[pos + 4], *data = type + 4;
        if (get_be32(data + len) != crc32_of(type, len + 4)) {
            error = "chunk checksum mismatch";
            return false;
        }
        if (!std::memcmp(type, "IHDR", 4)) {
            // The length is tested first, so the fields read next do lie in the chunk's data. Byte
            // 8 is the depth, byte 9 the colour type (2 RGB, 6 RGBA) and byte 12 the interlace
            // method.
            if (len != 13 || data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[12] != 0) {
                error = "only 8-bit RGB or RGBA without interlace is read";
                return false;
            }
            w = get_be32(data);
            h = get_be32(data + 4);
            bpp = data[9] == 2 ? 3 : 4;
        } else if (!std::memcmp(type, "IDAT", 4)) {
            // The IDAT chunks together hold one zlib stream, which may be cut at any byte, so they
            // are joined before inflating.
            idat.insert(idat.end(), data, data + len);
        } else if (!std::memcmp(type, "IEND", 4)) {
            ended = true;
        }
        // Chunks of other types are passed over once their checksum has matched.
        pos += 12 + len;
    }
    // Sides are limited before they enter the size calculations below.
    if (!bpp || w == 0 || h == 0 || w > max_side || h > max_side) {
        error = "missing, empty or oversized image header";
        return false;
    }
    // Row bytes without the filter byte: an RGBA row of 10 pixels has 40, and takes 41 in raw.
    const std::size_t stride = std::size_t(w) * bpp;
    std::vector<q_ui8> raw;
    if (!zlib_decompress(idat, std::size_t(h) * (stride + 1), raw, error)) return false;
    // unfilter and the copy below index every row in full, so less data would be read past its
    // end.
    if (raw.size() != std::size_t(h) * (stride + 1)) {
        error = "image data size does not match the header";
        return false;
    }
    if (!unfilter(raw, h, stride, bpp, error)) return false;
    img.w = w;
    img.h = h;
    img.px.resize(std::size_t(w) * h);
    for (q_ui32 y = 0; y < h; ++y) {
        // The extra 1 skips the row's filter byte.
        const q_ui8 *p = raw.data() + y * (stride + 1) + 1;
        // Stepping by bpp passes over the alpha byte of RGBA pixels, which is dropped.
        for (q_ui32 x = 0; x < w; ++x, p += bpp)
            img.px[std::size_t(y) * w + x] = q_ui32(p[0]) << 16 | q_ui32(p[1]) << 8 | p[2];
    }
    return true;
}
