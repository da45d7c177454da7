// The graphics layer: everything the editor shows or prints is drawn
// through these functions into the window's framebuffer, or into the page
// of an open print job.
#pragma once
#include "graphics/window.h"      // the window: start-up, window procedure, shut-down
#include "graphics/palette.h"     // current colour, the 256-entry palette, nearest colour
#include "graphics/raster.h"      // pen, pixels, viewport, kvd boxes, drawing-area size
#include "graphics/images.h"      // screen rectangles saved and put back
#include "graphics/bmp_file.h"    // image buffers to and from BMP file images
#include "graphics/primitives.h"  // current point, lines, boxes, circles, arcs
#include "graphics/fills.h"       // filled boxes, triangles, discs, sectors, rings
#include "graphics/print.h"       // print jobs: open, next page, close
