/*
 * Draws one window of a host's gauges into an image with cairo and writes it as a PNG. render
 * makes two passes: the first works out each gauge's scale from its face picture, and from these
 * the window's extent; the second paints the elements in index order, later ones over earlier
 * ones. Both get their bitmaps from picture, which loads by number, keeps the result for the
 * painter's lifetime and puts a checked placeholder where a bitmap is missing. The host is only
 * read: it supplies the gauges, elements and current values.
 */
#include "host/render.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>

#include "host/bitmap.h"
#include "host/drawing.h"
#include "host/format.h"

namespace acpx::host {

struct CairoPainter::Picture {
    std::int32_t width = 0, height = 0;
    cairo_surface_t* opaque = nullptr;  // every pixel drawn
    cairo_surface_t* keyed = nullptr;   // the transparent colour left out
    ~Picture() {
        // The two pointers may name one surface, as they do for placeholders, and it must then be
        // released once.
        if (keyed && keyed != opaque) cairo_surface_destroy(keyed);
        if (opaque) cairo_surface_destroy(opaque);
    }
    cairo_surface_t* surface(bool transparent) const { return transparent ? keyed : opaque; }
};

namespace {

using Picture = CairoPainter::Picture;

constexpr std::uint64_t MAX_BITMAP_FILE = std::uint64_t{256} << 20;
constexpr std::int32_t PLACEHOLDER_SIDE = 16, PLACEHOLDER_SQUARE = 4;
// Placeholders: magenta for a face, cyan for what is drawn on it, checked with near-black.
constexpr std::uint32_t PLACEHOLDER_FACE = 0xFF00FF, PLACEHOLDER_PART = 0x00FFFF, PLACEHOLDER_DARK = 0x202020;
// At four bytes a pixel, a square window of this side takes 1 GiB.
constexpr std::int32_t MAX_WINDOW_SIDE = 16384;
constexpr double MAX_COORDINATE = 1e6;  // farther than any panel, near enough for cairo's fixed point

// DrawText flags of a string's format.
constexpr std::uint32_t DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8, DT_NOCLIP = 0x100;

// Where the window has no gauge: a dark panel grey.
constexpr double PANEL_BACKGROUND[3] = {0.15, 0.16, 0.17};

// finite_or_zero comes first because std::clamp would hand a NaN back unchanged.
double bounded(double v) { return std::clamp(finite_or_zero(v), -MAX_COORDINATE, MAX_COORDINATE); }

// Red is in the low byte, so 0x0000FF is pure red; the bitmap pixels used by surface_of have red
// in the high byte instead.
void set_colour(cairo_t* cr, std::uint32_t colorref) {  // 0x00BBGGRR
    cairo_set_source_rgb(cr, (colorref & 0xFF) / 255.0, ((colorref >> 8) & 0xFF) / 255.0,
                         ((colorref >> 16) & 0xFF) / 255.0);
}

cairo_surface_t* surface_of(const Bitmap& b, bool keyed) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, b.height);
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked for.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw Error("no memory for a picture of " + format_int(b.width) + " x " + format_int(b.height) + " pixels");
    }
    // Cairo requires a flush before its pixels are touched directly and cairo_surface_mark_dirty
    // afterwards.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (std::int32_t y = 0; y < b.height; ++y) {
        // Rows are stepped by cairo's stride, which may be larger than four bytes times the width.
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (std::int32_t x = 0; x < b.width; ++x) {
            const std::uint32_t rgb = b.at(x, y);
            // ARGB32 is a native-endian word with colours premultiplied by alpha, so a clear pixel
            // must be 0 in all its channels, while a fully opaque one keeps its colour as it is.
            const std::uint32_t argb = keyed && rgb == TRANSPARENT_COLOUR ? 0 : 0xFF000000u | rgb;
            std::memcpy(row + 4 * static_cast<std::ptrdiff_t>(x), &argb, 4);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

Bitmap placeholder(std::int32_t w, std::int32_t h, std::uint32_t light) {
    Bitmap b;
    // The lower limit of 1 keeps a zero or negative request from giving an empty picture. In the
    // pattern, pixel (5, 0) has 5/4 + 0 = 1, odd, and is dark; (5, 4) has 1 + 1 = 2 and is light.
    b.width = std::clamp(w, 1, BITMAP_MAX_SIDE);
    b.height = std::clamp(h, 1, BITMAP_MAX_SIDE);
    b.pixels.resize(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    for (std::int32_t y = 0; y < b.height; ++y)
        for (std::int32_t x = 0; x < b.width; ++x)
            b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)] =
                ((x / PLACEHOLDER_SQUARE + y / PLACEHOLDER_SQUARE) % 2) ? PLACEHOLDER_DARK : light;
    return b;
}

// A file's bytes; empty when there is no such file.
std::optional<std::vector<std::uint8_t>> read_bytes(const std::string& path) {
    std::error_code ec;
    // An error while asking also counts as absent, so the caller draws a placeholder. What exists
    // but cannot be read throws instead.
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    if (!std::filesystem::is_regular_file(path, ec)) throw Error(path + ": not a file");
    // Opened at the end so that tellg gives the size, which is checked before any memory is taken
    // for it.
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) throw Error(path + ": cannot be read");
    const auto end = f.tellg();
    if (end < 0) throw Error(path + ": cannot be read");
    if (static_cast<std::uint64_t>(end) > MAX_BITMAP_FILE)
        throw Error(path + ": " + format_uint(static_cast<std::uint64_t>(end)) +
                    " bytes, too large for a gauge bitmap");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end));
    f.seekg(0);
    if (!bytes.empty() && !f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw Error(path + ": cannot be read");
    return bytes;
}

// The module's text as UTF-8 for cairo: bytes above 127 taken as Latin-1, control
// characters as blanks, at most the element's buffer.
std::string utf8_of(const char* text) {
    std::string out;
    // Null gives an empty string, and the capacity bounds the scan when the buffer has no
    // terminator.
    for (std::size_t i = 0; text && i < STRING_TEXT_CAPACITY && text[i]; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Two bytes cover 0x80 to 0xFF: 0xB0 becomes 0xC2 0xB0. Raw bytes would not do, as
            // invalid UTF-8 puts the cairo context into a lasting error state.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string font_of(const char* name) {
    std::string out;
    // Reads at most 64 characters, so a name without a terminator ends there; a null or empty name
    // falls back to sans-serif.
    for (std::size_t i = 0; name && i < 64 && name[i]; ++i) out += name[i];
    return out.empty() ? std::string("sans-serif") : out;
}

// Draws a picture's rectangle with its top-left corner at (x, y) in the current space.
void paint(cairo_t* cr, const Picture& p, bool transparent, double x, double y) {
    cairo_set_source_surface(cr, p.surface(transparent), x, y);
    cairo_rectangle(cr, x, y, p.width, p.height);
    cairo_fill(cr);
}

void draw_string(cairo_t* cr, const ELEMENT_STRING& s, const std::string& text, bool transparent) {
    const double x = s.header.position.x, y = s.header.position.y, w = s.box.x, h = s.box.y;
    // Written as a negated test so that a NaN side is turned away too.
    if (!(w > 0 && h > 0)) return;
    cairo_save(cr);
    // DT_NOCLIP lifts only this box's clip; the clip to the gauge's face set in render still
    // holds.
    if (!(s.text_format & DT_NOCLIP)) {
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
    }
    // A background in the transparent colour is left out only when the element asks for
    // transparency; otherwise it is painted as an ordinary colour.
    if (!(transparent && (s.background_colour & 0xFFFFFF) == TRANSPARENT_COLOUR)) {
        set_colour(cr, s.background_colour);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    // The font as high as the box, as the host makes a string's font.
    cairo_select_font_face(cr, font_of(s.font_name).c_str(), CAIRO_FONT_SLANT_NORMAL,
                           s.font_weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // Cairo's size is that of the em square, not of a line of text, so the font is measured at
    // size h and then rescaled. With h = 20 and ascent plus descent 24, the size becomes 20 * 20 /
    // 24, about 16.7, and the line about 20 high.
    cairo_set_font_size(cr, h);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    if (fe.ascent + fe.descent > 0) {
        cairo_set_font_size(cr, h * h / (fe.ascent + fe.descent));
        cairo_font_extents(cr, &fe);
    }
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    double tx = x;
    // DT_RIGHT wins when both flags are set. The advance is used, not the inked width, so trailing
    // blanks count.
    if (s.text_format & DT_RIGHT)
        tx = x + w - te.x_advance;
    else if (s.text_format & DT_CENTER)
        tx = x + (w - te.x_advance) / 2;
    // Cairo places text by its baseline, so the top case adds the ascent. When ascent plus descent
    // equals h, all three cases give the same baseline.
    double ty = y + fe.ascent;
    if (s.text_format & DT_BOTTOM)
        ty = y + h - fe.descent;
    else if (s.text_format & DT_VCENTER)
        ty = y + (h - fe.ascent - fe.descent) / 2 + fe.ascent;
    set_colour(cr, s.text_colour);
    cairo_move_to(cr, tx, ty);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

}  // namespace

CairoPainter::CairoPainter(std::string bitmap_dir) : dir_(std::move(bitmap_dir)) {}

// Defined here, where Picture is complete, because destroying the cached unique_ptrs needs its
// destructor.
CairoPainter::~CairoPainter() = default;

// The returned reference stays good while the painter lives: entries are held by pointer and not
// removed here, so render can keep a face while it loads other pictures. The first request for a
// missing number fixes its placeholder's size and colour; later ones get the same picture whatever
// they pass.
const CairoPainter::Picture& CairoPainter::picture(std::uint32_t number, std::int32_t placeholder_w,
                                                   std::int32_t placeholder_h, bool face,
                                                   std::vector<std::string>& warnings) {
    if (auto it = pictures_.find(number); it != pictures_.end()) return *it->second;
    const std::string path = dir_ + "/" + format_uint(number) + ".bmp";
    std::optional<Bitmap> bitmap;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir_, ec)) {
        if (!dir_reported_)
            warnings.push_back("no bitmaps directory " + quote(dir_) + ": every picture is drawn as a placeholder");
        dir_reported_ = true;
    } else if (auto bytes = read_bytes(path)) {
        // A bitmap that exists but cannot be parsed is an error, not a placeholder; the path is
        // added because the parser sees only bytes.
        try {
            bitmap = parse_bmp(bytes->data(), bytes->size());
        } catch (const Error& e) {
            throw Error(path + ": " + e.what());
        }
    } else {
        warnings.push_back("no bitmap " + format_uint(number) + " (" + path + "): drawn as a placeholder");
    }
    const bool missing = !bitmap;
    if (missing) bitmap = placeholder(placeholder_w, placeholder_h, face ? PLACEHOLDER_FACE : PLACEHOLDER_PART);
    auto p = std::make_unique<Picture>();
    p->width = bitmap->width;
    p->height = bitmap->height;
    p->opaque = surface_of(*bitmap, false);
    // A placeholder has no colour key, so both uses share one surface and it stays fully visible
    // even when transparency is asked for.
    p->keyed = missing ? p->opaque : surface_of(*bitmap, true);
    return *pictures_.emplace(number, std::move(p)).first->second;
}

std::vector<std::string> CairoPainter::render(const Host& host, std::uint32_t window, const std::string& file) {
    std::vector<std::string> warnings;
    auto once = [&](std::string w) {
        // reported_ belongs to the painter, so a message already given in one render is not
        // repeated in the next.
        if (reported_.insert(w).second) warnings.push_back(std::move(w));
    };

    // Each gauge's scale from its face, and with it the window's extent.
    struct Placed {
        PlacedGauge g;
        const Picture* face = nullptr;
        // w and h are in face pixels; sx and sy turn those into window pixels.
        double sx = 1, sy = 1, w = 0, h = 0;
    };
    std::vector<Placed> gauges;
    // Starting at 1 gives a window without gauges a surface of at least one pixel.
    double extent_w = 1, extent_h = 1;
    for (PlacedGauge& pg : host.window_gauges(window)) {
        Placed p{pg};
        const auto default_w = static_cast<std::int32_t>(std::clamp<std::uint32_t>(pg.header->size_x_mm, 1, 4096));
        // Without a face picture the gauge is taken as a square of its default width.
        double face_w = default_w, face_h = default_w;
        if (host.element_count(pg.id) > 0) {
            const ELEMENT_HEADER* root = host.element(pg.id, 0);
            // Only element 0 can be the face, and only when it is not a string and names a
            // picture.
            if (root->type != ELEMENT_TYPE_STRING && root->resource_id != 0) {
                p.face = &picture(root->resource_id, default_w, default_w, true, warnings);
                face_w = p.face->width;
                face_h = p.face->height;
            }
        }
        // A face 256 wide and 200 high with a configured width of 128 gets sx = 0.5. Without a
        // height sy follows sx, so the proportions hold and the gauge is 100 high.
        p.sx = (pg.width ? *pg.width : default_w) / face_w;
        p.sy = pg.height ? *pg.height / face_h : p.sx;
        p.w = face_w;
        p.h = face_h;
        extent_w = std::max(extent_w, pg.x + face_w * p.sx);
        extent_h = std::max(extent_h, pg.y + face_h * p.sy);
        gauges.push_back(std::move(p));
    }
    std::int32_t width, height;
    if (auto size = host.window_size(window)) {
        width = size->first;
        height = size->second;
    } else {
        // The minimum is taken as a double because converting an oversized value to int32 is
        // undefined. Stopping at one above the limit, 16385, still lets the check below refuse the
        // window.
        width = static_cast<std::int32_t>(std::min<double>(std::ceil(extent_w), MAX_WINDOW_SIDE + 1.0));
        height = static_cast<std::int32_t>(std::min<double>(std::ceil(extent_h), MAX_WINDOW_SIDE + 1.0));
    }
    if (width > MAX_WINDOW_SIDE || height > MAX_WINDOW_SIDE)
        throw Error("window " + format_uint(window) + " is " + format_int(width) + " x " + format_int(height) +
                    ", larger than the " + format_int(MAX_WINDOW_SIDE) + " pixels a side that render draws");

    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(target);
    // Frees the context and surface on every way out, including a throw from picture in the middle
    // of drawing.
    struct Release {
        cairo_surface_t* s;
        cairo_t* cr;
        ~Release() {
            cairo_destroy(cr);
            cairo_surface_destroy(s);
        }
    } release{target, cr};
    cairo_set_source_rgb(cr, PANEL_BACKGROUND[0], PANEL_BACKGROUND[1], PANEL_BACKGROUND[2]);
    cairo_paint(cr);

    for (const Placed& p : gauges) {
        const std::string& id = p.g.id;
        cairo_save(cr);
        // The order matters: the position is in window pixels, so it is applied before the scale;
        // after the scale, the clip and all element coordinates are in face pixels.
        cairo_translate(cr, p.g.x, p.g.y);
        cairo_scale(cr, p.sx, p.sy);
        cairo_rectangle(cr, 0, 0, p.w, p.h);
        cairo_clip(cr);
        std::vector<std::string> unmasked;
        const std::size_t count = host.element_count(id);
        for (std::size_t i = 0; i < count; ++i) {
            const ELEMENT_HEADER* e = host.element(id, i);
            // Skipped before its picture is looked up, so a hidden element's bitmap is neither
            // loaded nor reported missing.
            if (e->image_flags & IMAGE_HIDDEN) continue;
            const bool transparent = e->image_flags & IMAGE_USE_TRANSPARENCY;
            const double x = e->position.x, y = e->position.y;
            const auto value = host.element_value(id, i);
            // A value the host does not have reads as 0, so elements can be drawn before they have
            // any.
            auto v = [&](int k) { return value && k < value->count ? value->v[k] : 0.0; };
            if (e->type == ELEMENT_TYPE_STRING) {
                const auto& s = *reinterpret_cast<const ELEMENT_STRING*>(e);
                // The host's current text comes before the one stored in the element.
                draw_string(cr, s, utf8_of(value ? value->text.c_str() : s.text), transparent);
                continue;
            }
            if (e->resource_id == 0) continue;  // an element without a picture
            // The face is painted plainly at its position whatever its type, and the switch below
            // does not see it.
            if (i == 0 && p.face) {
                paint(cr, *p.face, transparent, x, y);
                continue;
            }
            const Picture& pic = picture(e->resource_id, PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, false, warnings);
            cairo_save(cr);
            switch (e->type) {
                case ELEMENT_TYPE_NEEDLE: {
                    const auto& n = *reinterpret_cast<const ELEMENT_NEEDLE*>(e);
                    // With the origin moved to the element's position and then turned, painting at
                    // minus the offset puts the picture's offset point on the pivot. For position
                    // (100, 100), offset (10, 5) and angle 0, the picture's corner is at (90, 95).
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, host.needle_angle(id, i).value_or(needle_angle(n, 0.0)));
                    paint(cr, pic, transparent, -e->offset.x, -e->offset.y);
                    break;
                }
                case ELEMENT_TYPE_MOVING_IMAGE: {
                    const auto& m = *reinterpret_cast<const ELEMENT_MOVING_IMAGE*>(e);
                    if (m.mask_resource_id == 0) {
                        unmasked.push_back(format_uint(i));
                        paint(cr, pic, transparent, x, y);
                        break;
                    }
                    // A missing mask is asked for at the picture's own size, so a placeholder made
                    // here covers the whole picture.
                    const Picture& mask = picture(m.mask_resource_id, pic.width, pic.height, false, warnings);
                    // The last argument is how far the picture can slide and still fill the mask:
                    // 400 wide under a mask of 100 leaves 300. The mask stays at (x, y) and the
                    // picture moves left and up beneath it.
                    const double ox = moving_offset(v(0), m.x_min, m.x_max, pic.width - mask.width);
                    const double oy = moving_offset(v(1), m.y_min, m.y_max, pic.height - mask.height);
                    // The picture is drawn on a layer of its own, which then becomes the source
                    // seen through the mask. Mask pixels in the transparent colour hide it; the
                    // others let it show.
                    cairo_push_group(cr);
                    paint(cr, pic, transparent, x - ox, y - oy);
                    cairo_pop_group_to_source(cr);
                    cairo_mask_surface(cr, mask.keyed, x, y);
                    break;
                }
                case ELEMENT_TYPE_SPRITE: {
                    const auto& s = *reinterpret_cast<const ELEMENT_SPRITE*>(e);
                    const double kx = s.scale_x, ky = s.scale_y;
                    // A zero scale would make the matrix singular and stop all later drawing on
                    // this context. The break still reaches the cairo_restore below the switch.
                    if (!(std::isfinite(kx) && std::isfinite(ky) && kx != 0 && ky != 0)) break;
                    // The values move and turn the texture under the picture's place, so
                    // the picture goes the other way: a card whose angle scale is -1 turns
                    // clockwise by its angle in degrees, as a needle without a table does.
                    const double cx = s.texture_centre.x, cy = s.texture_centre.y;
                    auto scaled = [](double value, double scale) {
                        return std::isfinite(scale) ? bounded(finite_or_zero(value) * scale) : 0.0;
                    };
                    const double turn = std::fmod(scaled(v(2), s.value_scale_angle), 360.0);
                    // Cairo applies the last transform to the picture first: it is scaled about
                    // the texture centre, shifted, turned, and then put in place. With zero values
                    // and scales of 1, the terms in cx and cy cancel and the corner lands at (x,
                    // y).
                    cairo_translate(cr, cx, cy);
                    cairo_rotate(cr, -turn * std::numbers::pi / 180);
                    cairo_translate(cr, -scaled(v(0), s.value_scale_x), -scaled(v(1), s.value_scale_y));
                    cairo_scale(cr, std::clamp(kx, -1e3, 1e3), std::clamp(ky, -1e3, 1e3));
                    paint(cr, pic, transparent, x - cx, y - cy);
                    break;
                }
                case ELEMENT_TYPE_SLIDER: {
                    const auto& s = *reinterpret_cast<const ELEMENT_SLIDER*>(e);
                    // Value 0 moves the picture horizontally and value 1 vertically, each added to
                    // the element's own position.
                    paint(cr, pic, transparent, x + bounded(slider_offset(v(0), s.x_min, s.x_max)),
                          y + bounded(slider_offset(v(1), s.y_min, s.y_max)));
                    break;
                }
                default:  // static images and icons
                    paint(cr, pic, transparent, x, y);
                    break;
            }
            cairo_restore(cr);
        }
        cairo_restore(cr);
        // One message names all such elements of a gauge, for example "moving images 3, 7".
        if (!unmasked.empty()) {
            std::string list;
            for (const std::string& u : unmasked) list += (list.empty() ? "" : ", ") + u;
            once("gauge " + id + ": moving image" + (unmasked.size() > 1 ? "s " : " ") + list +
                 " without a window mask, drawn where they stand");
        }
    }

    // A cairo context keeps its error and ignores drawing after it, so one check here covers every
    // call above, including a target surface that could not be created.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw Error("drawing window " + format_uint(window) + " failed: " + cairo_status_to_string(cairo_status(cr)));
    cairo_surface_flush(target);
    if (cairo_status_t st = cairo_surface_write_to_png(target, file.c_str()); st != CAIRO_STATUS_SUCCESS)
        throw Error("cannot write " + quote(file) + ": " + cairo_status_to_string(st));
    return warnings;
}

}  // namespace acpx::host
