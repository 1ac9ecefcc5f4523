#include "instruments/secondary.h"

namespace acpx {

void step_horizon_bank(StandbyHorizon& h, bool supply_good, double bank) {
    double& s = h.bank;
    if (!supply_good) {
        // The gyro topples along the shorter arc to its rest position.
        h.bank_erecting = true;
        if (s > -28 && s <= 150)
            s -= 1;
        else if (s > 150 && s < 180)
            s += 1;
        else if (s >= 179.9)
            s = -180;
        else if (s >= -180 && s < -32)
            s += 1;
        else
            s = kHorizonBankRest;
        return;
    }
    if (!h.bank_erecting) {
        s = bank;
        return;
    }
    // Re-erecting: from the rest position to the real bank along the shorter arc.
    const auto arrive = [&] {
        s = bank;
        h.bank_erecting = false;
    };
    if (bank >= -180 && bank < -32.5) {
        if (s <= bank + 2)
            arrive();
        else
            s -= 1;
    } else if (bank >= 150 && bank < 180) {
        // Down through -180, which is 180, and on down to the bank.
        if (s < 0) {
            if (s <= -180)
                s = 179.9;
            else
                s -= 1;
        } else if (s <= bank + 2) {
            arrive();
        } else {
            s -= 1;
        }
    } else if (bank >= -32.5 && bank <= -27.5) {
        arrive();
    } else if (s >= bank - 2) {
        arrive();
    } else {
        s += 1;
    }
}

void step_horizon_pitch(StandbyHorizon& h, bool supply_good, double pitch) {
    double& p = h.pitch;
    if (supply_good) {
        if (h.pitch_erecting && p < pitch - 2) {
            p += 1;
            return;
        }
        p = pitch;
        h.pitch_erecting = false;
        return;
    }
    // Without supply the bar falls to its rest position, and only there does the gyro
    // need to re-erect.
    const auto rest = [&] {
        p = kHorizonPitchRest;
        h.pitch_erecting = true;
    };
    if (pitch < -17) {
        if (p < -17)
            p += 1;
        else
            rest();
    } else if (pitch > -13) {
        if (p > -13)
            p -= 1;
        else
            rest();
    }
}

double step_turn_value(double turn, bool powered, double rate_of_turn) {
    if (powered) return rate_of_turn;
    if (turn > 100) return turn - 100;
    if (turn < -100) return turn + 100;
    return 0;
}

double ball_height(double position) { return position * position / 300; }

double vertical_speed_fpm(double host_value) { return host_value / 256 * 3.281 * 60; }

}  // namespace acpx
