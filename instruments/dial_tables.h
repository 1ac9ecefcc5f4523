// The dials that an instrument and its repeater share: where the needle points for each
// value, in the pixels of the instrument's face.
#pragma once

#include <array>

#include "module/gauges.h"

namespace acpx {

// The radio altimeter, feet: 0 to 500 over the first half turn, then closer together up
// to 3000.
inline constexpr std::array<NONLINEARITY, 19> kRadioHeightTable = {{{{103, 14}, 0},
                                                                    {{154, 31}, 100},
                                                                    {{186, 74}, 200},
                                                                    {{187, 128}, 300},
                                                                    {{154, 172}, 400},
                                                                    {{103, 190}, 500},
                                                                    {{78, 184}, 600},
                                                                    {{59, 175}, 700},
                                                                    {{45, 164}, 800},
                                                                    {{34, 153}, 900},
                                                                    {{27, 143}, 1000},
                                                                    {{21, 130}, 1100},
                                                                    {{18, 120}, 1200},
                                                                    {{16, 112}, 1300},
                                                                    {{16, 104}, 1400},
                                                                    {{16, 95}, 1500},
                                                                    {{27, 62}, 2000},
                                                                    {{40, 42}, 2500},
                                                                    {{68, 22}, 3000}}};

// The airspeed indicator, knots: the needle rests at the top up to 25, then runs round
// to 400.
inline constexpr std::array<NONLINEARITY, 11> kAirspeedTable = {{{{103, 13}, 0},
                                                                 {{103, 13}, 25},
                                                                 {{128, 18}, 40},
                                                                 {{143, 24}, 50},
                                                                 {{185, 76}, 100},
                                                                 {{180, 142}, 150},
                                                                 {{128, 185}, 200},
                                                                 {{61, 180}, 250},
                                                                 {{17, 120}, 300},
                                                                 {{25, 60}, 350},
                                                                 {{77, 18}, 400}}};

}  // namespace acpx
