/*
 * Keeps the installed host's pointer; set_host must precede any host() call.
 */
#include "platform/host.h"

namespace {
Host *current_host = nullptr;
}

Host &host() { return *current_host; }
void set_host(Host *h) { current_host = h; }
bool has_host() { return current_host != nullptr; }
