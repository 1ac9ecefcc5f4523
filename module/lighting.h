// Day and night pictures. Many gauges carry a night image of a lamp, lever or face beside
// the day one; the panel lighting's night flag says which is shown.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "module/state.h"

namespace acpx {

inline bool night_lighting() { return g_state.panel.night_lighting == 1; }

// Night images drawn over the day ones: shown while the night lighting is on.
template <class Tree>
void show_night_images(Tree& tree, std::initializer_list<std::size_t> night_images) {
    const bool night = night_lighting();
    for (std::size_t i : night_images) tree.show(i, night);
}

// One position of a switch or lever, by day and by night.
struct DayNight {
    std::size_t day, night;
};

// Shows the picture of the position whose day image is `day_shown`, in the lighting given,
// and hides every other picture of the switch.
template <class Tree>
void show_position_lit(Tree& tree, std::size_t day_shown, bool night, std::initializer_list<DayNight> positions) {
    for (const DayNight& p : positions) {
        tree.show(p.day, !night && p.day == day_shown);
        tree.show(p.night, night && p.day == day_shown);
    }
}

}  // namespace acpx
