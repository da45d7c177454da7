/*
 * Turns scan codes into key messages: the table supplies the virtual key for wparam, while lparam
 * keeps the scan code itself.
 */
#include "platform/key_codes.h"

namespace {

// Indexed by scan code, 0 to 88.
const q_ui8 vk_table[89] = {
    0,    0x1B, '1',  '2',  '3',  '4',  '5',  '6',  '7',  '8',  '9',  '0',  0xBD, 0xBB, 0x08, 0x09, 'Q',  'W',
    'E',  'R',  'T',  'Y',  'U',  'I',  'O',  'P',  0xDB, 0xDD, 0x0D, 0x11, 'A',  'S',  'D',  'F',  'G',  'H',
    'J',  'K',  'L',  0xBA, 0xDE, 0xC0, 0x10, 0xDC, 'Z',  'X',  'C',  'V',  'B',  'N',  'M',  0xBC, 0xBE, 0xBF,
    0x10, 0x6A, 0x12, 0x20, 0x14, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x90, 0x91, 0x24,
    0x26, 0x21, 0x6D, 0x25, 0x0C, 0x27, 0x6B, 0x23, 0x28, 0x22, 0x2D, 0x2E, 0,    0,    0xE2, 0x7A, 0x7B,
};

}  // namespace

// Codes from 89 up lie past the table and give 0, just like its empty entries.
q_ui8 vk_of_scan_code(q_ui8 sc) { return sc < sizeof vk_table ? vk_table[sc] : 0; }

Q_msg key_message(q_ui8 sc, bool up, bool alt_held)
{
    Q_msg m;
    // With Alt held, a release becomes QM_SYSKEYUP; without it, QM_KEYUP.
    m.msg = alt_held ? (up ? QM_SYSKEYUP : QM_SYSKEYDOWN) : (up ? QM_KEYUP : QM_KEYDOWN);
    m.wparam = vk_of_scan_code(sc);
    m.lparam = key_lparam(sc, alt_held, up);
    return m;
}
