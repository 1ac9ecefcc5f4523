// Digit drums: the rolling rule of the radio and course read-outs. A drum's strip holds
// the glyphs 0 to N-1 and then 0 again at position N (the wrap glyph), so a change from
// the last digit to 0 rolls forwards through the wrap and 0 to the last digit rolls
// backwards from it; every other change rolls straight through the digits between.
#pragma once

#include <cmath>

namespace acpx {

// Moves `position` a quarter glyph towards `target` and returns it, once per drawn frame;
// it lands exactly on a whole target. `glyphs` is N. A fractional target (a units drum
// showing tenths) is approached to within 0.2 and never snapped to.
inline double roll_drum(double& position, double target, int glyphs) {
    const double n = glyphs;
    double& p = position;
    if (target == std::trunc(target) &&
        ((target >= 1 && target - 0.2 < p && p < target + 0.2) || (target == 0 && p < 0.2))) {
        p = target;
    } else if (p < target - 0.2) {
        // The last digit is reached from 0 backwards, from just short of the wrap glyph.
        p = (target > n - 1.1 && p < 0.2) ? n - 0.1 : p + 0.25;
    } else if (p > target + 0.2) {
        if (target < 0.2 && p > n - 1.1)
            p = p >= n - 0.1 ? 0.0 : p + 0.25;  // on through the wrap glyph to 0
        else
            p -= 0.25;
    }
    return p;
}

}  // namespace acpx
