// tarvek vsi_k1: the vertical speed indicator, "CLIMB", "1000 FT PER MIN", 0 to 6 up and
// down. Its needle needs no supply. No mouse areas, no sound.
// Owns: fltinst.vertical_speed (the cabin pressurisation reads it too; the needle keeps
// it within -6000..+6000 feet per minute once drawn).
#include <array>
#include <cstddef>
#include <cstdint>

#include "instruments/secondary.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/view.h"

namespace acpx {

namespace {

enum Vsi : std::size_t { kNeedle = 1 };

double FSAPI vertical_speed_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(g_state.fltinst.vertical_speed, -6000.0, 6000.0);
}

// Climb above the centre line on the left, descent below it, 6000 at each end.
constexpr std::array<NONLINEARITY, 13> kVsiTable = {{
    {{164, 101}, -6000},
    {{162, 116}, -5000},
    {{149, 138}, -4000},
    {{122, 160}, -3000},
    {{83, 166}, -2000},
    {{35, 141}, -1000},
    {{16, 90}, 0},
    {{33, 39}, 1000},
    {{82, 15}, 2000},
    {{121, 21}, 3000},
    {{149, 43}, 4000},
    {{161, 64}, 5000},
    {{166, 79}, 6000},
}};

constinit ElementTree tree{
    chain(face(9008, {0, 0}, img::face), needle(kNeedle, NeedleSpec{.bitmap = 9024,
                                                                    .pivot = {90, 90},
                                                                    .centre = {27, 7},
                                                                    .flags = img::layer,
                                                                    .update = vertical_speed_needle,
                                                                    .token = 65,
                                                                    .table = kVsiTable.data(),
                                                                    .table_size = kVsiTable.size()}))};

void update() { g_state.fltinst.vertical_speed = vertical_speed_fpm(token<65>()); }

}  // namespace

GAUGEHDR gauge_vsi_k1 = gauge_header("tarvek vsi_k1", tree.element_list(), 181, nullptr, on_pre_update<update>);

}  // namespace acpx
