// The renderer of panelhost on Linux: draws a window's gauges into a PNG file through
// cairo, as the simulator draws them.
//
// Each gauge sits at its panel.cfg place, scaled from its face's size to its configured
// width (and height, when given; else in proportion). Its element tree is drawn from the
// root out in pre-order, each element at its own position in gauge pixels, the elements
// whose hidden bit is set left out (their children are drawn on their own account):
//   static image, icon  the bitmap at its position;
//   needle              the bitmap turned about its rotation centre, which sits on the
//                       pivot, at the angle the host's last frame gave it (host/drawing.h);
//   string              its text box: the background colour, then the text in its colour,
//                       font and weight, placed by its DrawText flags (left, centre, right;
//                       top, vertical centre, bottom), clipped to the box;
//   moving image        the bitmap seen through its window mask (the mask's pixels that are
//                       not of the transparent colour), moved by its values' share of its
//                       ranges times the difference of their sizes; with no mask, unmoved;
//   sprite              the bitmap scaled and turned about its texture centre, which sits at
//                       the position plus that centre, and moved by its x and y offsets in
//                       its own (turned) axes; the angle in radians, clockwise;
//   slider              the bitmap at its position moved by its x and y values.
// With the image flag 0x1 (transparency) the transparent colour, pure black, is not drawn.
// Bitmaps are read from DIR/NUMBER.bmp (host/bitmap.h) once a run; a missing one is drawn
// as a checkerboard (magenta, the gauge's default width square, for a face; cyan, 16 x 16,
// for the rest) and reported once; a broken one is an error.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/scenario.h"

namespace acpx::host {

class CairoPainter : public WindowPainter {
public:
    explicit CairoPainter(std::string bitmap_dir);
    ~CairoPainter() override;
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;

    std::vector<std::string> render(const Host& host, std::uint32_t window, const std::string& file) override;

    struct Picture;

private:
    const Picture& picture(std::uint32_t number, std::int32_t placeholder_w, std::int32_t placeholder_h, bool face,
                           std::vector<std::string>& warnings);

    std::string dir_;
    bool dir_reported_ = false;
    std::map<std::uint32_t, std::unique_ptr<Picture>> pictures_;
    std::set<std::string> reported_;  // warnings given once a run
};

}  // namespace acpx::host
