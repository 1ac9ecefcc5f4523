// tarvek dmeinst_k1 and dmeinst2_k1: the two DME distance readouts. The first shows the
// distance of nav receiver 1 under "MILES", or, after a click, that of receiver 2 under
// "DME 2"; the second always shows receiver 2 under "MILES". Three drums turn like an
// odometer; a dark bar covers them, one update late, when there is no distance. The drums
// freeze without instrument AC or the gyro platform. No sounds, no key events.
// Owns nothing in the shared state: the channel and the drums are the readouts' own.
// Reads: elec.radio1_powered, radio2_powered, ac_instr1_powered, tadg_powered;
// radio.nav1_selector, nav2_selector; panel.night_lighting; token variables 31 and 35.
#include <array>
#include <cstddef>
#include <cstdint>

#include "instruments/dme.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

namespace {

enum Dme : std::size_t {
    kNightFace = 1,
    kUnitsDay,
    kTensDay,
    kHundredsDay,
    kUnitsNight,
    kTensNight,
    kHundredsNight,
    kBarDay,
    kBarNight,
    kMilesDay,
    kMilesNight,
    kDme2Day,
    kDme2Night
};

// The readouts in table order: dmeinst_k1, then dmeinst2_k1.
enum Readout : std::size_t { kFirst, kSecond };

struct ReadoutDisplay {
    DmeReading reading{0, false};
    DmeDrums drums{};
};
std::array<ReadoutDisplay, 2> display{};

// The receiver the first readout shows, 1 or 2; kept for the life of the module.
std::uint8_t first_channel = 1;

template <Readout R>
double FSAPI hundreds(ELEMENT_MOVING_IMAGE*) {
    return dme_hundreds_drum(display[R].drums);
}
template <Readout R>
double FSAPI tens(ELEMENT_MOVING_IMAGE*) {
    return dme_tens_drum(display[R].drums);
}
template <Readout R>
double FSAPI units(ELEMENT_MOVING_IMAGE*) {
    return dme_units_drum(display[R].drums);
}

constexpr std::uint32_t kDrumDay = 6224, kWindowDay = 6225, kDrumNight = 9472, kWindowNight = 9473;

template <Readout R>
constexpr auto readout_chain(std::uint32_t night_face, std::uint32_t night_bar) {
    return chain(
        face(28720, {0, 0}, img::day), icon(kNightFace, night_face, {0, 0}, hidden(img::night)),
        moving_image(kUnitsDay, vertical_strip(kDrumDay, {67, 21}, img::day, 10, units<R>, kWindowDay)),
        moving_image(kTensDay, vertical_strip(kDrumDay, {51, 21}, img::day, 10, tens<R>, kWindowDay)),
        moving_image(kHundredsDay, vertical_strip(kDrumDay, {35, 21}, img::day, 10, hundreds<R>, kWindowDay)),
        moving_image(kUnitsNight, vertical_strip(kDrumNight, {67, 21}, hidden(img::night), 10, units<R>, kWindowNight)),
        moving_image(kTensNight, vertical_strip(kDrumNight, {51, 21}, hidden(img::night), 10, tens<R>, kWindowNight)),
        moving_image(kHundredsNight,
                     vertical_strip(kDrumNight, {35, 21}, hidden(img::night), 10, hundreds<R>, kWindowNight)),
        icon(kBarDay, 27008, {35, 31}, hidden(img::day)), icon(kBarNight, night_bar, {35, 31}, hidden(img::night)),
        icon(kMilesDay, 28688, {77, 32}, img::day), icon(kMilesNight, 28704, {77, 32}, hidden(img::night)),
        icon(kDme2Day, 28752, {77, 32}, hidden(img::day)), icon(kDme2Night, 28768, {77, 32}, hidden(img::night)));
}

constinit ElementTree first_tree{readout_chain<kFirst>(28736, 28672)};
constinit ElementTree second_tree{readout_chain<kSecond>(9328, 9488)};

void toggle_channel() { first_channel = first_channel == 2 ? 1 : 2; }

constinit auto first_areas =
    areas_of(parent({0, 0, 0, 0}), area({7, 11, 124, 52}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_channel>));

// One update of a readout: the lighting and the bar from the previous update's mark, the
// legend, then the distance of `receiver` and the drums.
template <class Tree>
void update_readout(Tree& tree, ReadoutDisplay& d, Side receiver, double host_distance, bool dme2_legend) {
    const bool night = night_lighting();
    const bool bar = d.reading.no_signal;
    tree.show(kNightFace, night);
    for (Dme drum : {kUnitsDay, kTensDay, kHundredsDay}) tree.show(drum, !night);
    for (Dme drum : {kUnitsNight, kTensNight, kHundredsNight}) tree.show(drum, night);
    tree.show(kBarDay, bar && !night);
    tree.show(kBarNight, bar && night);
    tree.show(kMilesDay, !dme2_legend && !night);
    tree.show(kMilesNight, !dme2_legend && night);
    tree.show(kDme2Day, dme2_legend && !night);
    tree.show(kDme2Night, dme2_legend && night);

    const Elec& elec = g_state.elec;
    d.reading = dme_reading(host_distance, elec, g_state.radio, receiver);
    if (elec.ac_instr_powered[Side::left] == 1 && elec.tadg_powered == 1) set_dme_drums(d.drums, d.reading.distance);
}

void reset_first() { display[kFirst] = ReadoutDisplay{}; }
void reset_second() { display[kSecond] = ReadoutDisplay{}; }

void update_first() {
    if (first_channel == 2)
        update_readout(first_tree, display[kFirst], Side::right, token<35>(), true);
    else
        update_readout(first_tree, display[kFirst], Side::left, token<31>(), false);
}

void update_second() { update_readout(second_tree, display[kSecond], Side::right, token<35>(), false); }

}  // namespace

GAUGEHDR gauge_dmeinst_k1 = gauge_header("tarvek dmeinst_k1", first_tree.element_list(), 136, first_areas.data(),
                                         on_install_and_pre_update<reset_first, update_first>);
GAUGEHDR gauge_dmeinst2_k1 = gauge_header("tarvek dmeinst2_k1", second_tree.element_list(), 136, nullptr,
                                          on_install_and_pre_update<reset_second, update_second>);

}  // namespace acpx
