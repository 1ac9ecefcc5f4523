// The cockpit's shared drawing, written once: panel plates and their painted labels,
// lamps, toggle levers, guards, push buttons, flow indicators, round dials with their
// scales, needles and digit drums. Every helper draws in the canvas's look: by day grey
// plates with white markings and black instrument faces; by night the same pictures lit
// (markings and lamps glowing on darkened plates).
#pragma once

#include <string>
#include <vector>

#include "module/gauges.h"
#include "resources/bitmapgen/canvas.h"

namespace acpx::bitmaps {

struct Rgb {
    double r, g, b;
};

// The palette, by look.
Rgb plate(const Canvas& c);    // panel grey
Rgb marking(const Canvas& c);  // painted labels and scale marks
Rgb dial_black(const Canvas& c);
Rgb metal(const Canvas& c);  // levers, nuts, bezels

struct Point {
    double x, y;
};

enum class Align { left, centre, right };

// ---- Plates and labels ----------------------------------------------------------------

// A panel plate filling the picture, with a thin edge and, if `screws`, four screw heads.
void panel_plate(Canvas& c, bool screws = true);
// A painted label: text in B612 of `size` pixels, its baseline centre (or end) at `at`.
void label(Canvas& c, const std::string& text, Point at, double size, Align align = Align::centre);
// A line painted on the plate (synoptic bus bars, brackets round switch positions).
void painted_line(Canvas& c, Point from, Point to, double width = 1.5);
void painted_box(Canvas& c, double x, double y, double w, double h, double width = 1.2);

// ---- Lamps, switches, guards -------------------------------------------------------------

enum class Role { warning, caution, green, blue, white };
enum class Glow { dark, dim, lit };
// A round lamp lens with its bezel filling the picture, or of radius r about `centre`.
void lamp(Canvas& c, Role role, Glow glow);
void lamp(Canvas& c, Role role, Glow glow, Point centre, double r);
// A square press-to-test lamp or a legend light filling the picture, with `legend` on it.
void legend_lamp(Canvas& c, Role role, Glow glow, const std::string& legend);

// A toggle switch seen from the front: its nut and the bat lever pointing where it is set.
enum class Lever { up, down, centre, left, right, up_left, up_right };
void toggle(Canvas& c, Lever lever);
// A hinged switch guard, red and striped, in the box (x, y, w, h): closed over the switch,
// or lifted (seen as its raised edge).
void guard(Canvas& c, bool closed, double x, double y, double w, double h);
// A round push button filling the picture, pressed or released, or of radius r about
// `centre` (a button painted on a panel).
void push_button(Canvas& c, bool pressed);
void push_button(Canvas& c, bool pressed, Point centre, double r);
// A flow indicator ("doll's eye"): a black disc whose white bar lies along the line when
// open and across it when closed.
void flow_indicator(Canvas& c, bool open, bool vertical_line = true);
// A needle's hub cap: a dark round cover of radius r about `centre` (cut by the picture).
void hub_cover(Canvas& c, Point centre, double r);
// A knurled black knob cap of radius r about `centre` (a tuning knob's half).
void knurled_knob(Canvas& c, Point centre, double r);
// A rotary knob of radius r about `centre`: a knurled black knob whose white pointer line
// points at `angle` (screen radians, 0 pointing right, clockwise), with `legend` across it.
void rotary_knob(Canvas& c, Point centre, double r, double angle, const std::string& legend = "");
// An instrument's warning flag in the box (x, y, w, h): red and white stripes, with its
// word, if any, in black on a white patch.
void striped_flag(Canvas& c, double x, double y, double w, double h, const std::string& word = "");

// ---- Round dials --------------------------------------------------------------------------

// A dial's scale, read from its needle's own record: ticks and figures where the needle's
// nonlinearity table puts each value, so the needle points at the figure it shows.
struct Scale {
    const ELEMENT_NEEDLE* needle = nullptr;  // the needle that reads this face
    PIXPOINT origin{0, 0};                   // the face's place in the gauge (the pivot is in gauge pixels)
    double figure_divisor = 1;               // figure = value / divisor
    int minor = 1;                           // minor ticks between two table points, + 1
    double inset = 0;                        // major ticks end this far inside the table points
    bool figures = true;
};
// A round instrument face: bezel, black face, the scale and its figures.
void dial_face(Canvas& c, const Scale& scale, double figure_size = 9);
// Ticks and figures alone, on a face already painted.
void dial_scale(Canvas& c, const Scale& scale, double figure_size);
// A coloured arc along the scale between two values (a green band, a red line).
void dial_band(Canvas& c, const Scale& scale, double from, double to, Rgb colour, double width = 3);
// A needle pointing right from its rotation centre (the element's offset) to the end of
// the picture, with a short tail where the picture reaches behind the centre.
void needle(Canvas& c, PIXPOINT centre, Rgb colour);

// ---- Drums and strips -----------------------------------------------------------------

// A digit drum: for each step of the value from `first` to `last` a digit (the value
// modulo 10), each in a window `window` pixels high, the glyphs `pitch` apart, so that a
// moving image travelling (height - window) over the range shows the value's digit.
void digit_drum(Canvas& c, int first, int last, double window);
// A drum whose glyphs are not the digits in turn (a last digit stepping 0, 2, 5, 7, a
// hundreds drum wrapping after 3): `glyphs` in the order the value steps through them,
// laid out as digit_drum lays out its digits.
void glyph_drum(Canvas& c, const std::vector<std::string>& glyphs, double window);
// A moving image's window mask: opaque where the image shows through, the whole picture
// or, if `round`, the disc it holds.
void window_mask(Canvas& c, bool round = false);

}  // namespace acpx::bitmaps
