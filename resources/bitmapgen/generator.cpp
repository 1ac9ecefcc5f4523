/*
 * Matches the bitmap numbers used by the gauge table with their descriptions, draws them, and
 * checks finished files. The factories return Art or Draw closures that read the element records
 * only when run, so drum ranges and dial scales follow the gauge table. ArtArea registers
 * description functions, all_art gathers their results, plan settles each number's size, look and
 * drawing, and draw renders one planned entry. verify starts from the files on disk instead of a
 * Plan. Both plan and verify collect problems as text and carry on, while needle_of and draw
 * throw. Every list of uses must hold at least one entry, because its front is taken unchecked.
 */
#include "resources/bitmapgen/generator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

std::string number_text(std::uint32_t n) { return "bitmap " + std::to_string(n); }

// The cast is unchecked, so the caller must already know from the element's type or the use's kind
// that the record is a needle.
const ELEMENT_NEEDLE& as_needle(const Use& u) { return *reinterpret_cast<const ELEMENT_NEEDLE*>(u.element); }
const ELEMENT_MOVING_IMAGE& as_moving(const Use& u) {
    return *reinterpret_cast<const ELEMENT_MOVING_IMAGE*>(u.element);
}

// A needle reaches nine tenths of the way from its pivot to its table's nearest point,
// and is as thick as its rotation centre's row implies.
Size needle_size(const Use& u) {
    const ELEMENT_NEEDLE& n = as_needle(u);
    // Without a value table there is nothing to measure, so the reach stays at 30 and the needle
    // gets 27 pixels beyond its pivot.
    double reach = 30;
    if (n.nonlinearity != nullptr && n.nonlinearity_count > 0) {
        reach = 1e9;
        for (std::uint32_t i = 0; i < n.nonlinearity_count; ++i)
            reach = std::min(reach, std::hypot(n.nonlinearity[i].point.x - n.header.position.x,
                                               n.nonlinearity[i].point.y - n.header.position.y));
    }
    // With the nearest table point 40 pixels away and an offset of (5, 3), the length is 36 and
    // the picture 41 x 7: five columns of tail behind the pivot, and three rows on either side of
    // the centre row. A negative offset.x, for a needle starting beyond its pivot, shortens the
    // picture instead. The lower bounds keep at least 4 x 3 pixels.
    const int length = static_cast<int>(std::lround(reach * 0.9));
    return {std::max(length + n.header.offset.x, std::max(n.header.offset.x + 4, 4)),
            std::max(2 * n.header.offset.y + 1, 3)};
}

}  // namespace

Art needle_art(std::uint32_t number, Size size) {
    return {number, size, [](Canvas& c, const Uses& uses) {
                const Use& u = uses.front();
                needle(c, u.element->offset, marking(c));
            }};
}

// The digits run over the first use's own value range, rounded to whole steps. The window is also
// stored in the Art, where verify falls back on it when it has no mask picture to measure.
Art drum(std::uint32_t number, Size size, int window) {
    Art a{number, size, nullptr, 0, window};
    a.draw = [window](Canvas& c, const Uses& uses) {
        const ELEMENT_MOVING_IMAGE& m = as_moving(uses.front());
        digit_drum(c, static_cast<int>(std::lround(m.y_min)), static_cast<int>(std::lround(m.y_max)), window);
    };
    return a;
}

Art drum(std::uint32_t number, Size size, int window, std::vector<std::string> glyphs) {
    Art a{number, size, nullptr, 0, window};
    a.draw = [window, glyphs = std::move(glyphs)](Canvas& c, const Uses&) { glyph_drum(c, glyphs, window); };
    return a;
}

Art mask_art(std::uint32_t number, Size size, bool round) {
    return {number, size, [round](Canvas& c, const Uses&) { window_mask(c, round); }};
}

// Finds the needle whose table a dial's scale is drawn from, searching the gauge of the first use
// in pre-order. `which` counts from 0 among needles sharing the bitmap, so 1 picks the second one
// met.
Scale needle_of(const Uses& uses, std::uint32_t bitmap, int which) {
    const Use& u = uses.front();
    const ELEMENT_NEEDLE* found = nullptr;
    std::function<void(const ELEMENT_HEADER*)> walk = [&](const ELEMENT_HEADER* e) {
        // The order of the tests matters: `which` is decremented only for a needle of the right
        // bitmap, and no longer once one is found.
        if (found == nullptr && e->type == ELEMENT_TYPE_NEEDLE && e->resource_id == bitmap && which-- == 0)
            found = reinterpret_cast<const ELEMENT_NEEDLE*>(e);
        if (e->children)
            for (ELEMENT_HEADER* const* c = e->children; *c; ++c) walk(*c);
    };
    for (ELEMENT_HEADER* const* root = u.gauge->elements; *root; ++root) walk(*root);
    if (found == nullptr || found->nonlinearity == nullptr || found->nonlinearity_count == 0)
        throw std::runtime_error(describe(u) + ": the gauge has no needle of bitmap " + std::to_string(bitmap) +
                                 " with a value table to draw the scale from");
    Scale s;
    s.needle = found;
    // The needle's pivot and table are in gauge pixels but the face is drawn from its own corner,
    // so the scale needs the face's position.
    s.origin = u.element->position;
    return s;
}

Draw plate(std::vector<Text> texts, bool screws) {
    return [texts = std::move(texts), screws](Canvas& c, const Uses&) {
        panel_plate(c, screws);
        for (const Text& t : texts) label(c, t.text, t.at, t.size, t.align);
    };
}

Draw dial(DialSpec described) {
    return [d = std::move(described)](Canvas& c, const Uses& uses) {
        Scale s = needle_of(uses, d.needle);
        s.figure_divisor = d.divisor;
        s.minor = d.minor;
        dial_face(c, s, d.figure_size);
        for (const Text& t : d.texts) label(c, t.text, t.at, t.size, t.align);
    };
}

// Goes by the numbers in use, so a description that no element uses gives neither a picture nor an
// error here. When a number is described twice, the first description stays in force and the error
// is recorded.
Plan plan(const std::map<std::uint32_t, Uses>& uses, const std::vector<Art>& art) {
    Plan out;
    std::map<std::uint32_t, const Art*> by_number;
    for (const Art& a : art) {
        if (!by_number.emplace(a.number, &a).second)
            out.errors.push_back(number_text(a.number) + " is described twice");
    }
    // Fills `p` for one number, calling itself once to reach the day picture of a night one. A
    // false return has already recorded its error, except when the number is undescribed or
    // unused; that can only happen for a day picture, and the caller reports it.
    std::function<bool(std::uint32_t, Planned&, int)> resolve = [&](std::uint32_t number, Planned& p, int depth) {
        const auto found = by_number.find(number);
        const auto used = uses.find(number);
        if (found == by_number.end() || used == uses.end()) return false;
        const Art& a = *found->second;
        const Use& first = used->second.front();
        if (a.lights != 0) {
            // Refusing a night picture at depth 1 also stops the recursion when two pictures name
            // each other.
            if (depth > 0 || a.lights == number) {
                out.errors.push_back(number_text(number) + ": a night picture must light a day picture");
                return false;
            }
            Planned day{};
            if (!resolve(a.lights, day, depth + 1)) {
                out.errors.push_back(describe(first) + ": " + number_text(number) + " lights " + number_text(a.lights) +
                                     ", which no element uses or nobody describes");
                return false;
            }
            // The night entry keeps its own Art for its number but takes drawing and size from the
            // day picture; any size in its own description is ignored.
            p = {&a, day.drawing, day.size, Look::night};
            return true;
        }
        p = {&a, &a, a.size, Look::day};
        // A size of 0 x 0 asks for a size worked out from the needle. A zero width with a height
        // set means a face as wide as its gauge.
        if (a.size.w == 0 && a.size.h == 0) {
            if (first.kind != UseKind::needle) {
                out.errors.push_back(describe(first) + ": " + number_text(number) + " has no size");
                return false;
            }
            p.size = needle_size(first);
        } else if (a.size.w == 0) {
            for (const Use& u : used->second) {
                if (u.kind != UseKind::face) {
                    out.errors.push_back(describe(u) + ": " + number_text(number) +
                                         " is described as a face of its gauge's width, but this is not a face");
                    return false;
                }
                // One file serves all the uses, so a width taken from the gauge must be the same
                // for each of them.
                if (u.gauge->size_x_mm != first.gauge->size_x_mm) {
                    out.errors.push_back(describe(u) + ": face " + number_text(number) + " is shared by gauges " +
                                         std::to_string(first.gauge->size_x_mm) + " and " +
                                         std::to_string(u.gauge->size_x_mm) + " wide; give its size");
                    return false;
                }
            }
            // verify compares against the same truncated width, so the two conversions must stay
            // alike.
            p.size.w = static_cast<int>(first.gauge->size_x_mm);
        }
        if (p.size.w <= 0 || p.size.h <= 0 || p.size.w > 4096 || p.size.h > 4096) {
            out.errors.push_back(number_text(number) + ": size " + std::to_string(p.size.w) + " x " +
                                 std::to_string(p.size.h) + " is not a picture");
            return false;
        }
        return true;
    };
    for (const auto& [number, list] : uses) {
        if (!by_number.count(number)) {
            for (const Use& u : list)
                out.errors.push_back(describe(u) + " refers to " + number_text(number) +
                                     ", which has no description in resources/art/");
            continue;
        }
        Planned p{};
        if (resolve(number, p, 0)) out.pictures.emplace(number, p);
    }
    return out;
}

std::vector<std::uint8_t> draw(const Planned& p, const Uses& uses) {
    Canvas c(p.size, p.look);
    p.drawing->draw(c, uses);
    // A cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers the whole picture.
    if (cairo_status(c.cr()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(number_text(p.art->number) + ": " + cairo_status_to_string(cairo_status(c.cr())));
    return c.bmp();
}

std::vector<std::string> verify(const std::string& dir, const std::map<std::uint32_t, Uses>& uses,
                                const std::vector<Art>& art) {
    std::vector<std::string> faults;
    std::map<std::uint32_t, const Art*> by_number;
    for (const Art& a : art) by_number.emplace(a.number, &a);
    std::map<std::uint32_t, Picture> pictures;
    for (const auto& [number, list] : uses) {
        // A picture that can't be read is reported once and left out of the map; the later checks
        // that compare two pictures skip a missing partner.
        try {
            pictures.emplace(number, read_bmp(dir + "/" + std::to_string(number) + ".bmp"));
        } catch (const std::exception& e) {
            faults.push_back(describe(list.front()) + " needs " + number_text(number) + ": " + e.what());
        }
    }
    auto fault = [&](const Use& u, std::uint32_t number, const std::string& what) {
        faults.push_back(describe(u) + ": " + number_text(number) + " " + what);
    };
    for (const auto& [number, p] : pictures) {
        const Uses& list = uses.at(number);
        if (std::all_of(p.pixels.begin(), p.pixels.end(), [](std::uint32_t px) { return px == 0; }))
            fault(list.front(), number, "is empty: every pixel is transparent");
        const auto described = by_number.find(number);
        const Art* a = described == by_number.end() ? nullptr : described->second;
        for (const Use& u : list) {
            const std::string size = std::to_string(p.size.w) + " x " + std::to_string(p.size.h);
            // Only a face that leaves its width to the gauge is held to it. Night pictures are
            // compared with their day picture further down.
            if (u.kind == UseKind::face && a && a->lights == 0 && a->size.w == 0 &&
                p.size.w != static_cast<int>(u.gauge->size_x_mm))
                fault(u, number,
                      "is " + size + ", not as wide as its gauge (" + std::to_string(u.gauge->size_x_mm) + ")");
            if (u.kind == UseKind::needle) {
                const PIXPOINT c = u.element->offset;
                // There is no lower limit on c.x, since a negative one means the needle starts
                // beyond its pivot.
                if (c.y < 0 || c.y >= p.size.h || c.x >= p.size.w)
                    fault(u, number,
                          "is " + size + " and does not hold its rotation centre (" + std::to_string(c.x) + "," +
                              std::to_string(c.y) + ")");
            }
            if (u.kind == UseKind::strip) {
                const ELEMENT_MOVING_IMAGE& m = as_moving(u);
                // The height of the mask picture on disk takes precedence over the described
                // window. If neither is known the window stays 0 and the length isn't checked.
                int window = a ? a->window : 0;
                if (m.mask_resource_id != 0 && pictures.count(m.mask_resource_id))
                    window = pictures.at(m.mask_resource_id).size.h;
                const double steps = std::fabs(m.y_max - m.y_min);
                // The strip needs at least one pixel of travel per step: ten steps under a window
                // 20 high need a height of 30, and 29 is a fault.
                if (window > 0 && (window > p.size.h || p.size.h - window < steps))
                    fault(u, number,
                          "is " + size + ": too short for " + std::to_string(static_cast<int>(steps)) +
                              " steps under a window " + std::to_string(window) + " high");
            }
            if (u.kind == UseKind::mask) {
                const auto image = pictures.find(u.element->resource_id);
                if (image != pictures.end() && (p.size.w > image->second.size.w || p.size.h > image->second.size.h))
                    fault(u, number, "is " + size + ", larger than its moving image");
            }
        }
        if (a && a->lights != 0 && pictures.count(a->lights) && !(pictures.at(a->lights).size == p.size))
            fault(list.front(), number, "by night is not the size of its day picture " + number_text(a->lights));
    }
    // If the directory can't be opened the loop runs zero times and the error code is reported
    // after it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".bmp") continue;
        // At most nine digits keeps the number within 32 bits, and the digit test must come before
        // std::stoul, which throws on text that isn't a number.
        if (stem.empty() || stem.size() > 9 ||
            !std::all_of(stem.begin(), stem.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) ||
            !uses.count(static_cast<std::uint32_t>(std::stoul(stem))))
            faults.push_back(entry.path().string() + ": no element uses this picture");
    }
    if (ec) faults.push_back(dir + ": " + ec.message());
    return faults;
}

}  // namespace acpx::bitmaps

namespace acpx::bitmaps {

namespace {

// Only the name's pointer is kept, so the string must outlive the registry.
struct Area {
    const char* name;
    std::vector<Art> (*describe)();
};

// A local static is built on first call, so registration works even from a static object's
// constructor, whichever source file is initialised first.
std::vector<Area>& areas() {
    static std::vector<Area> registered;
    return registered;
}

}  // namespace

ArtArea::ArtArea(const char* name, std::vector<Art> (*describe)()) { areas().push_back({name, describe}); }

// Sorting a copy by name makes the result independent of registration order, which may vary with
// the initialisation of the source files. The names are compared as text, not as pointers.
std::vector<Art> all_art() {
    std::vector<Area> sorted = areas();
    std::sort(sorted.begin(), sorted.end(),
              [](const Area& a, const Area& b) { return std::string_view(a.name) < std::string_view(b.name); });
    std::vector<Art> all;
    for (const Area& area : sorted) {
        std::vector<Art> art = area.describe();
        all.insert(all.end(), std::make_move_iterator(art.begin()), std::make_move_iterator(art.end()));
    }
    return all;
}

}  // namespace acpx::bitmaps
