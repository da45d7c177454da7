// Strelka: the software mouse arrow. It keeps a copy of the screen under
// itself, so hiding it (put with k = 2) leaves no trace, and turns away from
// the right and bottom edges so that it stays inside the window.
#pragma once
#include "platform/types.h"
#include "platform/colour.h"

class Strelka {
public:
    Strelka(q_ui16 xxl, q_ui16 yyl);
    ~Strelka();
    Strelka(const Strelka &) = delete;
    Strelka &operator=(const Strelka &) = delete;

    // k = 0 save and draw at (x1, y1); k = 2 put the saved screen back only;
    // any other k: put back, then save and draw at the new place.
    void put(q_ui16 x1, q_ui16 y1, q_ui8 k);
    void put_ang(q_ui16 x1, q_ui16 y1, q_si16 alf, q_ui8 k);  // explicit rotation in degrees
    void set_prop(q_si16 aalfa, q_si16 pp1, q_si16 pp2, q_si16 pp3, q_si16 pp4, q_si16 pp5);
    void set_color(q_ui16 cs, q_ui16 cx, q_ui16 cg1, q_ui16 cg2);  // palette indices
    void set_color(const Col_rgb &cs, const Col_rgb &cx, const Col_rgb &cg1, const Col_rgb &cg2);
    static void set_max(q_ui16 x, q_ui16 y);
    q_si16 tip_x() const { return xb; }  // where the arrow was last put
    q_si16 tip_y() const { return yb; }

    static q_ui16 XMAX, YMAX;  // drawing area, refreshed by put

private:
    q_si16 transx(q_si16 x, q_si16 y) const;
    q_si16 transy(q_si16 x, q_si16 y) const;
    void calculate();
    void show();

    q_pui8 buf;  // the screen under the arrow, as an image (owned)
    // The shape: the head's full opening angle in degrees (alfa); as
    // percentages of the length, the head's length (p1), the notch behind
    // the barbs (p2), the shaft's corners and half width (p3), the tail's
    // notch (p4); the tail's half width as a percentage of the head's (p5).
    q_si16 alfa, p1, p2, p3, p4, p5;
    q_ui16 xl, yl;        // length along the axis, and the size the edge test and buf allow for
    q_si16 xb, yb;        // the tip: where the arrow was last put
    q_si16 xold, yold;    // top left of the saved rectangle; xold 32000 when none is saved
    q_si16 bet;           // rotation in degrees (45, 135, 225 or 315 from put)
    q_si16 x[7], y[7];    // the outer outline, offsets from the tip
    q_si16 xm[8], ym[8];  // the inner outline, offsets from the tip
    // Shape measures along and across the axis; after calculate, three
    // points on the axis (x1/y1, x2/y2, x4/y4) the fills and lines end at.
    q_si16 x1, x2, x3, x4, y1, y2, y3, y4;
    q_ui8 flg_calc;  // the shape must be calculated before the next drawing
    // Palette index (where a colour set by index came from) and colour of
    // each part; only the colours draw.
    q_ui16 col_s;
    Col_rgb col_sc;  // the head
    q_ui16 col_x;
    Col_rgb col_xc;  // the tail
    q_ui16 col_g1;
    Col_rgb col_g1c;  // the inner outline
    q_ui16 col_g2;
    Col_rgb col_g2c;  // the outer outline
    q_ui16 xlr, ylr;  // width and height of the saved rectangle
    q_ui32 buf_size;  // bytes in buf, so a saved rectangle never outgrows it
    bool clamped;     // the last rectangle was cut at an edge: recalculate next time
};

extern Strelka st;
