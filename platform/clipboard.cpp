/*
 * Both directions share one file-level area: an open fills or allocates it and hands out a bare
 * pointer, and the matching close frees it. Each open first releases what was there, so an earlier
 * pointer dies with the next open. The page and target are kept from copy_clip_open until
 * copy_clip_close, which needs them to convert and publish.
 */
#include "platform/clipboard.h"
#include <cstring>
#include <new>
#include <string>
#include <memory>
#include "platform/call_trace.h"
#include "platform/host.h"
#include "platform/unicode_pages.h"

namespace {
std::unique_ptr<q_ui8[]> area;  // the open bracket's bytes
std::size_t area_size = 0;
q_ui8 area_page = 0;
Clip_target area_target = Clip_target::clipboard;
bool open_bracket = false;

void release()
{
    area.reset();
    area_size = 0;
    open_bracket = false;
}
}  // namespace

q_pchr copy_clip_open(q_ui32 size, q_ui8 page, Clip_target to)
{
    Call_trace tr("q_pchr copy_clip_open(q_ui32 size)");
    release();
    try {
        // Widened before the addition; a size of 5 gives 12 bytes.
        area_size = std::size_t(size) + 7;
        area = std::make_unique<q_ui8[]>(area_size);  // zeroed: the text ends at its first NUL
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    area_page = page;
    area_target = to;
    open_bracket = true;
    return area.get();
}

void copy_clip_close()
{
    Call_trace tr("void copy_clip_close(void)");
    // After a failed open the flag is false, so the system's text stays as it was.
    if (open_bracket) {
        const q_ui8 *end = static_cast<const q_ui8 *>(std::memchr(area.get(), 0, area_size));
        // With no NUL in the area, the whole of it is the text, and the read still stops at its
        // end.
        std::size_t n = end ? std::size_t(end - area.get()) : area_size;
        const std::string text = area_page == clip_utf8
                                     ? std::string(reinterpret_cast<const char *>(area.get()), n)
                                     : page_to_utf8(area_page, area.get(), n);
        area.reset();  // before the host takes its copy: a large text is not held three times
        if (area_target == Clip_target::primary)
            host().primary_set(text);
        else
            host().clipboard_set(text);
    }
    release();
}

void clip_clear()
{
    Call_trace tr("void clip_clear(void)");
    if (open_bracket) host().clipboard_set(std::string());
}

q_pchr paste_clip_open(q_ui8 page, q_ui32 *replaced, Clip_target from)
{
    Call_trace tr("q_pchr paste_clip_open(void)");
    release();
    if (replaced) *replaced = 0;
    std::string utf8;
    if (!(from == Clip_target::primary ? host().primary_get(utf8) : host().clipboard_get(utf8))) return nullptr;
    try {
        // Converted straight into the area, which the text never outgrows;
        // not zeroed, since only the converted part is read.
        area_size = utf8.size() + 1;
        // The extra byte is for the NUL. Two Cyrillic letters are 4 bytes in UTF-8, so the area
        // has 5; in a single-byte page they take 2 and the NUL goes to index 2.
        area = std::make_unique_for_overwrite<q_ui8[]>(area_size);
        std::size_t n = utf8.size(), lacked = 0;
        const q_ui8 *in = reinterpret_cast<const q_ui8 *>(utf8.data());
        if (page == clip_utf8)
            std::memcpy(area.get(), in, n);
        else
            n = utf8_to_page(page, in, n, area.get(), &lacked);
        if (replaced) *replaced = q_ui32(lacked);
        area[n] = 0;
    } catch (const std::bad_alloc &) {
        release();
        return nullptr;
    }
    // Set for a paste too, so clip_clear also works between paste_clip_open and its close.
    open_bracket = true;
    return area.get();
}

void paste_clip_close()
{
    Call_trace tr("void paste_clip_close(void)");
    release();
}
