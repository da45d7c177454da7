// The editor's icon on its window (task bars, window lists, Alt+Tab).
#pragma once
#include <SDL.h>

void set_window_icon(SDL_Window *window);
