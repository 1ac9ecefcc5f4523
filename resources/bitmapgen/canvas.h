// A picture being drawn: a cairo surface of one bitmap's size, the look it is drawn in
// (by day, or lit by night), and the 24-bit BMP it becomes.
//
// The host's transparent colour is pure black (0,0,0), the usual convention of the
// simulator's panels: whatever lies outside every shape of a picture is written as pure
// black, and a drawn pixel that would come out pure black is lifted to (1,1,1) so that
// it stays visible. This is the one place that decides it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace acpx::bitmaps {

constexpr std::uint8_t kTransparent[3] = {0, 0, 0};  // red, green, blue

enum class Look { day, night };

struct Size {
    int w = 0, h = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

class Canvas {
public:
    Canvas(Size size, Look look);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    Size size() const { return size_; }
    int w() const { return size_.w; }
    int h() const { return size_.h; }
    bool night() const { return look_ == Look::night; }

    // The picture as a 24-bit bottom-up BMP file: a pixel covered less than half by the
    // drawing is transparent, any other takes the drawing's colour.
    std::vector<std::uint8_t> bmp() const;

private:
    Size size_;
    Look look_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Frees what cairo and fontconfig keep for the whole run (font caches, the configuration):
// called once all drawing is done, so that a leak checker sees only real leaks.
void release_drawing_caches();

// Writes `bytes` to `path`; throws std::runtime_error naming the file when it cannot.
void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A 24-bit BMP read back: its size and its pixels as 0xRRGGBB, top row first. Throws
// std::runtime_error saying what is wrong for anything else.
struct Picture {
    Size size;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.w + x]; }
};
Picture read_bmp(const std::string& path);

}  // namespace acpx::bitmaps
