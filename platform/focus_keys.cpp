/*
 * Consults the marks focus_gained sets; a key-up clears its own.
 */
#include "platform/focus_keys.h"

bool Focus_keys::drop(q_ui8 sc, bool up)
{
    if (!stale.test(sc)) return false;
    if (up) stale.reset(sc);
    return true;
}
