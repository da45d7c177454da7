// Bracketed text exchange with the system clipboard. The caller fills or
// reads a plain byte buffer whose characters are in code page `page` (0
// CP866, 1 Windows-1251, 2 KOI8-R, 3 ISO 8859-5, clip_utf8 UTF-8 bytes
// passed as they are, others as 0) and a final NUL, its lines ended as the
// system ends them (a paste may bring any); the brackets convert it to and from the host's
// Unicode text. Each close is called once after its open, whatever the open
// returned; brackets are not nested.
#pragma once
#include "platform/types.h"

inline constexpr q_ui8 clip_utf8 = 4;

// Which of the system's texts a bracket exchanges: the clipboard, or the
// primary selection.
enum class Clip_target { clipboard, primary };

// A writable area of size + 7 zero bytes, or null.
q_pchr copy_clip_open(q_ui32 size, q_ui8 page, Clip_target to = Clip_target::clipboard);
void copy_clip_close();  // publishes the area's text up to its NUL
void clip_clear();       // empties the clipboard while a bracket is open
// The clipboard's text in the page, NUL-terminated; characters the page
// lacks become '?' (replaced, when given, counts them). Null when the
// clipboard holds no text.
q_pchr paste_clip_open(q_ui8 page, q_ui32 *replaced = nullptr, Clip_target from = Clip_target::clipboard);
void paste_clip_close();  // releases that text
