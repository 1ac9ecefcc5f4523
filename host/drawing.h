// How the host turns element values into places on the panel: the geometry of needles,
// moving images, sprites and sliders, without any drawing. The frame keeps each needle's
// drawn angle with it (a needle may turn only so far a frame); the renderer uses the rest.
//
// Angles are in radians on the screen, whose y axis points down: 0 is the direction a
// needle's bitmap is drawn in (pointing right), and a positive angle turns clockwise.
#pragma once

#include <cstdint>

#include "module/gauges.h"

namespace acpx::host {

// Drawing options of the image flags that the host honours: with this bit set, pixels of
// the transparent colour (pure black) are not drawn.
constexpr std::uint32_t IMAGE_USE_TRANSPARENCY = 0x1;
constexpr std::uint32_t TRANSPARENT_COLOUR = 0x000000;

// The angle at which a needle shows `value`. With a nonlinearity table: the direction
// from the pivot to the table's point for the value, turning between two neighbouring
// points the shorter way round in proportion to the value; a value beyond the table
// rests on its end point, NaN on its first. Without a table, the value is the angle
// itself in degrees (a value that is not finite: 0).
double needle_angle(const ELEMENT_NEEDLE& needle, double value);

// The drawn angle one frame later: `target`, or at most `max_degrees` (when above 0)
// from `drawn` towards it, the shorter way round.
double step_needle(double drawn, double target, double max_degrees);

// How far a moving image has travelled: its value's share of the range from `min` to
// `max` (either way round, limited to it) times `travel`, the image's size less its
// window's in that direction. An empty range or a value that is not a number: 0.
double moving_offset(double value, double min, double max, double travel);

// A slider's offset in pixels: the value, limited to its range when the range is not empty
// (a value that is not finite: 0).
double slider_offset(double value, double min, double max);

// A number that is safe to draw with: `value` when finite, else 0.
inline double finite_or_zero(double value) { return value - value == 0 ? value : 0.0; }

}  // namespace acpx::host
