// tarvek turn_k1: the turn indicator. The rate-of-turn needle follows the host's rate of
// turn on both instrument supplies and sinks back to the centre without them; the
// inclinometer ball, which needs no supply, rides in its curved tube and rises towards
// its ends. No mouse areas, no sound.
// Owns: the instrument's own turn value and ball.
// Reads: elec.ac_instr1_powered, ac_instr2_powered.
#include <array>
#include <cmath>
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

enum Turn : std::size_t { kBall = 1, kTubeMarks, kNeedle };

struct TurnIndicator {
    double turn = 0;       // the needle's value, host units, -1200..+1200
    double ball = 0;       // ball position, host units
    double ball_rise = 0;  // how far the ball has climbed its tube
};
TurnIndicator turn;

double FSAPI turn_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(turn.turn, -1200.0, 1200.0); }
// The ball moves 0.3 pixels a host unit across, and rises 0.05 pixels a unit of height.
double FSAPI ball_across(ELEMENT_SLIDER*) { return turn.ball * 0.3; }
double FSAPI ball_up(ELEMENT_SLIDER*) { return 0.0 - 0.05 * turn.ball_rise; }

// The needle's table: the 500 marks either side of the centre, and its stops.
constexpr std::array<NONLINEARITY, 5> kTurnTable = {{
    {{44, 22}, -1200},
    {{67, 11}, -500},
    {{90, 7}, 0},
    {{113, 11}, 500},
    {{137, 22}, 1200},
}};

// The host's turn-indicator failure acts on the face, the tube marks and the needle; the
// ball, which needs no supply, has no failure list.
constexpr auto kTurnFailure = failure_list({{18, 2}});

// clang-format off
constinit ElementTree tree{chain(
    fails(kTurnFailure, face(9072, {0, 0}, img::layer)),  // "L", "R", "BANK", the tube
    slider(kBall, SliderSpec{.bitmap = 9232, .position = {80, 122}, .flags = img::layer,
                             .x_min = -40, .x_max = 40, .update_x = ball_across,
                             .y_min = -10, .y_max = 0, .update_y = ball_up, .token_x = 69, .token_y = 69}),
    fails(kTurnFailure, icon(kTubeMarks, 9088, {78, 116}, img::layer)),  // the marks over the ball
    fails(kTurnFailure,
          needle(kNeedle, NeedleSpec{.bitmap = 9216, .pivot = {90, 154}, .centre = {-10, 5}, .flags = img::layer,
                                     .update = turn_needle, .token = 70, .table = kTurnTable.data(),
                                     .table_size = kTurnTable.size()})))};
// clang-format on

void reset() { turn = TurnIndicator{}; }

void update() {
    const Elec& e = g_state.elec;
    const bool powered = e.ac_instr_powered[Side::left] == 1 && e.ac_instr_powered[Side::right] == 1;
    turn.turn = step_turn_value(turn.turn, powered, token<70>());
    const double ball = token<69>();
    turn.ball = std::isfinite(ball) ? ball : 0.0;  // a ball the host does not report rests in the middle
    turn.ball_rise = ball_height(turn.ball);
}

}  // namespace

GAUGEHDR gauge_turn_k1 =
    gauge_header("tarvek turn_k1", tree.element_list(), 181, nullptr, on_install_and_pre_update<reset, update>);

}  // namespace acpx
