// Every global object of the program, in the order it must be built
// (one translation unit, so C++ keeps this order and tears down in reverse).
#include "app/main_window.h"

M_win mwin;
