// wavegen: the cockpit's sixteen wave files.
//
//   wavegen OUTDIR          synthesise the thirteen generated sounds into OUTDIR/NAME.wav
//   wavegen --verify DIR    check all sixteen files of the set in DIR, call-outs included
//   wavegen --self-test     check that the checker rejects broken files
//
// Each sound is made from fixed seeds and closed-form envelopes, so every build writes the
// same bytes (on one platform; another libm may differ in the last bit of a sine). Levels:
// peaks at -4 dBFS unless a sound says otherwise, no DC, one-shots start and end at rest,
// and the looping sounds repeat exactly over the file, so the loop point cannot click:
// tones use whole numbers of cycles, noise is filtered circularly, and the fire bell's
// strikes ring on across the loop point into the next pass.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------
// Samples, noise and filters

// Interleaved samples, nominally in [-1, 1).
struct Wave {
    int channels;
    int rate;
    std::vector<double> s;

    Wave(int ch, int r, std::size_t frames) : channels(ch), rate(r), s(frames * static_cast<std::size_t>(ch)) {}
    Wave(int ch, int r, double seconds) : Wave(ch, r, static_cast<std::size_t>(std::lround(seconds * r))) {}
    std::size_t frames() const { return s.size() / static_cast<std::size_t>(channels); }
    double& at(std::size_t frame, int ch) {
        return s[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(ch)];
    }
    double seconds(std::size_t frame) const { return static_cast<double>(frame) / rate; }
};

// xorshift64*: small, and the same sequence on every compiler (unlike <random>'s distributions).
struct Rng {
    std::uint64_t state;
    explicit Rng(std::uint64_t seed) : state(seed != 0 ? seed : 0x9E3779B97F4A7C15ULL) {}
    std::uint64_t next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ULL;
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double bipolar() { return 2.0 * uniform() - 1.0; }                          // [-1, 1)
};

// Biquad sections after R. Bristow-Johnson's cookbook, transposed direct form II.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2) {
        Biquad q;
        q.b0 = b0 / a0;
        q.b1 = b1 / a0;
        q.b2 = b2 / a0;
        q.a1 = a1 / a0;
        q.a2 = a2 / a0;
        return q;
    }
    static Biquad lowpass(double f, double q, int rate) {
        const double w = 2 * kPi * f / rate, c = std::cos(w), al = std::sin(w) / (2 * q);
        return make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
    }
    static Biquad highpass(double f, double q, int rate) {
        const double w = 2 * kPi * f / rate, c = std::cos(w), al = std::sin(w) / (2 * q);
        return make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
    }
    static Biquad bandpass(double f, double q, int rate) {  // 0 dB at the centre
        const double w = 2 * kPi * f / rate, c = std::cos(w), al = std::sin(w) / (2 * q);
        return make(al, 0, -al, 1 + al, -2 * c, 1 - al);
    }
    static Biquad peaking(double f, double q, double gain_db, int rate) {
        const double A = std::pow(10.0, gain_db / 40), w = 2 * kPi * f / rate, c = std::cos(w),
                     al = std::sin(w) / (2 * q);
        return make(1 + al * A, -2 * c, 1 - al * A, 1 + al / A, -2 * c, 1 - al / A);
    }
    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Two-pole state-variable lowpass (trapezoidal integrators): stays well-behaved while its
// corner sweeps from sample to sample, which the air-conditioning spool-up needs.
struct SweptLowpass {
    double ic1 = 0, ic2 = 0;
    double operator()(double x, double corner, int rate) {
        const double g = std::tan(kPi * corner / rate), k = std::sqrt(2.0);
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return v2;
    }
};

// Pink noise from white (P. Kellet's refined filter, accurate to 0.05 dB at 44.1 kHz).
struct Pinking {
    double b[7] = {};
    double operator()(double w) {
        b[0] = 0.99886 * b[0] + w * 0.0555179;
        b[1] = 0.99332 * b[1] + w * 0.0750759;
        b[2] = 0.96900 * b[2] + w * 0.1538520;
        b[3] = 0.86650 * b[3] + w * 0.3104856;
        b[4] = 0.55000 * b[4] + w * 0.5329522;
        b[5] = -0.7616 * b[5] - w * 0.0168980;
        const double p = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362;
        b[6] = w * 0.115926;
        return p * 0.11;
    }
};

std::vector<double> white_noise(std::size_t n, Rng& rng) {
    std::vector<double> v(n);
    for (double& x : v) x = rng.bipolar();
    return v;
}

// Filters a loop as if it had already been playing: the first pass settles the filter on
// the loop's own end, the second is kept, so the result repeats seamlessly. Every filter
// used on a loop here settles within a few tens of milliseconds, far less than one pass.
template <class Filter>
void filter_loop(std::vector<double>& x, Filter f) {
    for (double v : x) f(v);
    for (double& v : x) v = f(v);
}

// A struck mode: a partial that starts at rest and rings down exponentially.
struct Partial {
    double freq, amp, tau;
};

// One strike of a struck object into channel 0: a short noise burst for the contact,
// highpassed at `burst_hp`, and the object's ringing modes.
void strike(Wave& w, double t0, double scale, std::span<const Partial> modes, double burst_amp, double burst_tau,
            double burst_hp, Rng& rng) {
    const auto first = static_cast<std::size_t>(std::lround(t0 * w.rate));
    Biquad hp = Biquad::highpass(burst_hp, 0.707, w.rate);
    for (std::size_t i = first; i < w.frames(); ++i) {
        const double t = w.seconds(i - first);
        double v = 0;
        for (const Partial& m : modes) v += m.amp * std::exp(-t / m.tau) * std::sin(2 * kPi * m.freq * t);
        const double attack = std::min(1.0, t / 0.0002);
        v += hp(burst_amp * attack * std::exp(-t / burst_tau) * rng.bipolar());
        w.at(i, 0) += scale * v;
    }
}

// Raised-cosine fades over the first or last `seconds` of every channel.
void fade(Wave& w, double seconds, bool at_end) {
    const std::size_t n = std::min(w.frames(), static_cast<std::size_t>(std::lround(seconds * w.rate)));
    for (std::size_t i = 0; i < n; ++i) {
        const double g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(n));
        const std::size_t frame = at_end ? w.frames() - 1 - i : i;
        for (int c = 0; c < w.channels; ++c) w.at(frame, c) *= g;
    }
}

double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// ---------------------------------------------------------------------------------------
// The sounds

// Switch click: the contact snapping over, then the toggle seating on its stop 10 ms later.
Wave make_click() {
    Wave w(1, 22050, 0.045);
    Rng rng(0xC11C0001);
    static constexpr Partial snap[] = {
        {3100, 1.0, 0.0035}, {4700, 0.6, 0.0022}, {1450, 0.5, 0.006}, {6900, 0.3, 0.0012}, {210, 0.35, 0.009}};
    static constexpr Partial seat[] = {
        {3320, 1.0, 0.0030}, {5030, 0.6, 0.0020}, {1550, 0.5, 0.005}, {7380, 0.3, 0.0010}, {225, 0.35, 0.008}};
    strike(w, 0.001, 1.0, snap, 0.8, 0.0006, 1000, rng);
    strike(w, 0.011, 0.45, seat, 0.5, 0.0005, 1500, rng);
    fade(w, 0.006, true);
    return w;
}

// A soft electronic chime tone, for the callsign call: a pure fundamental with a little of
// the second and third harmonic and a faint inharmonic strike.
Wave chime_tone(double f0) {
    Wave w(1, 22050, 0.8);
    const Partial partials[] = {{f0, 1.0, 0.32}, {2 * f0, 0.18, 0.16}, {3 * f0, 0.06, 0.1}, {4.2 * f0, 0.04, 0.03}};
    for (std::size_t i = 0; i < w.frames(); ++i) {
        const double t = w.seconds(i);
        double v = 0;
        for (const Partial& p : partials) v += p.amp * std::exp(-t / p.tau) * std::sin(2 * kPi * p.freq * t);
        w.at(i, 0) = v * smoothstep(t / 0.004);
    }
    fade(w, 0.06, true);
    return w;
}
Wave make_hi() { return chime_tone(880.0); }  // A5
Wave make_lo() { return chime_tone(698.5); }  // F5, a major third below

// The warning gong: two struck bars, high then low ("ding-dong"), each with the slightly
// stretched overtones of a tuned metal bar, the first still ringing under the second.
Wave make_gong() {
    Wave w(1, 22050, 2.0);
    Rng rng(0x60A60002);
    auto bar = [](double f) {
        return std::array<Partial, 5>{
            {{f, 1.0, 0.6}, {2.0 * f, 0.4, 0.3}, {3.0 * f, 0.15, 0.18}, {4.16 * f, 0.1, 0.08}, {5.43 * f, 0.05, 0.05}}};
    };
    const auto high = bar(659.3), low = bar(523.3);  // E5, C5
    strike(w, 0.002, 1.0, high, 0.05, 0.0004, 2000, rng);
    strike(w, 0.5, 0.8, low, 0.05, 0.0004, 2000, rng);
    fade(w, 0.2, true);
    return w;
}

// A continuous horn for one loop of exactly one second: harmonics of whole-hertz
// fundamentals, so every component completes whole cycles and the loop point is seamless.
// `resonance` shapes the spectrum like the horn's bell.
Wave horn_loop(std::span<const double> fundamentals, std::span<const double> weights, double tilt,
               const std::function<double(double)>& resonance, double top, std::uint64_t seed) {
    Wave w(1, 22050, std::size_t{22050});
    Rng rng(seed);
    for (std::size_t k = 0; k < fundamentals.size(); ++k) {
        const double f0 = fundamentals[k];
        for (int n = 1; n * f0 < top; ++n) {
            const double f = n * f0;
            const double amp = weights[k] * std::pow(n, -tilt) * resonance(f);
            const double phase = 2 * kPi * rng.uniform();
            for (std::size_t i = 0; i < w.frames(); ++i)
                w.at(i, 0) += amp * std::sin(2 * kPi * f * static_cast<double>(i) / w.rate + phase);
        }
    }
    return w;
}

double lorentz(double f, double centre, double width) {
    const double x = (f - centre) / width;
    return 1 / (1 + x * x);
}

// Stall warning: a harsh electric klaxon, a 370 Hz diaphragm buzz with a growl at half its
// pitch, bright with the horn's resonances near 1.6 and 2.9 kHz, falling off above 4.5 kHz.
Wave make_stall_klaxon() {
    static constexpr double f0[] = {370, 185};
    static constexpr double weight[] = {1.0, 0.12};
    return horn_loop(
        f0, weight, 0.6,
        [](double f) {
            return (1 + 2.5 * lorentz(f, 1600, 400) + 1.5 * lorentz(f, 2900, 600)) / (1 + std::pow(f / 4500, 2));
        },
        10000, 0x57A11005);
}

// Gear warning horn: lower and rounder than the stall klaxon, two diaphragms 4 Hz apart
// giving it a steady warble.
Wave make_gear_horn() {
    static constexpr double f0[] = {250, 254};
    static constexpr double weight[] = {1.0, 0.7};
    return horn_loop(
        f0, weight, 0.9, [](double f) { return (1 + 2.0 * lorentz(f, 1100, 450)) / (1 + std::pow(f / 3000, 2)); },
        10000, 0x6EA40009);
}

// Fire bell: an electric bell's hammer striking its gong eighteen times a second, the
// hammer damping the ring between blows so that it rattles. One second of strikes is laid
// out round a circle, each strike's ring running on past the loop point into the start,
// which is what the loop sounds like once it has been playing.
Wave make_fire_bell() {
    Wave w(1, 22050, std::size_t{22050});
    Rng rng(0xF12EB006);
    static constexpr Partial gong[] = {
        {1150, 1.0, 0.15}, {2668, 0.55, 0.1}, {3450, 0.2, 0.06}, {4888, 0.32, 0.05}, {7625, 0.16, 0.03}};
    constexpr int strikes = 18;
    const std::size_t n = w.frames(), ring = static_cast<std::size_t>(8 * 0.15 * w.rate);
    Biquad hp = Biquad::highpass(2000, 0.707, w.rate);
    for (int k = 0; k < strikes; ++k) {
        const std::size_t start = static_cast<std::size_t>(k) * n / strikes;
        const double force = 1 + 0.08 * rng.bipolar();
        for (std::size_t i = 0; i < ring; ++i) {
            const double t = w.seconds(i);
            double v = 0;
            for (const Partial& p : gong) v += p.amp * std::exp(-t / p.tau) * std::sin(2 * kPi * p.freq * t);
            if (i < 128) v += hp(0.5 * std::exp(-t / 0.0006) * rng.bipolar());  // the hammer's tick
            w.at((start + i) % n, 0) += force * v;
        }
    }
    return w;
}

// Wheel-brake noise: a low rumble with a resonance near 85 Hz and a grinding band near
// 900 Hz that pulses six times a second with the wheel. One second, filtered circularly.
Wave make_brakes() {
    Wave w(1, 22050, std::size_t{22050});
    const std::size_t n = w.frames();
    Rng rng(0xB2A4E007);
    std::vector<double> rumble = white_noise(n, rng), body = rumble, grind = white_noise(n, rng);
    filter_loop(rumble, [lp1 = Biquad::lowpass(200, 0.707, w.rate),
                         lp2 = Biquad::lowpass(200, 0.707, w.rate)](double x) mutable { return lp2(lp1(x)); });
    filter_loop(body, Biquad::bandpass(85, 3, w.rate));
    filter_loop(grind, Biquad::bandpass(900, 1.2, w.rate));
    for (std::size_t i = 0; i < n; ++i) {
        const double wheel = 0.55 + 0.45 * std::sin(2 * kPi * 6 * w.seconds(i));
        w.at(i, 0) = rumble[i] + 1.5 * body[i] + 0.35 * wheel * grind[i];
    }
    filter_loop(w.s, Biquad::highpass(25, 0.707, w.rate));
    return w;
}

// Ratchet: a pawl snapping over the teeth of a wooden ratchet wheel, 24 teeth a second,
// each a little uneven in time and force.
Wave make_ratchet() {
    Wave w(1, 22050, 1.0);
    Rng rng(0xC2EC0008);
    static constexpr Partial tooth[] = {{1850, 1.0, 0.003}, {3300, 0.6, 0.002}, {650, 0.45, 0.005}, {320, 0.3, 0.012}};
    for (int k = 0;; ++k) {
        const double t = 0.004 + (k + 0.06 * rng.bipolar()) / 24.0;
        if (t > 0.93) break;
        strike(w, t, 1 + 0.15 * rng.bipolar(), tooth, 0.6, 0.0007, 1500, rng);
    }
    fade(w, 0.03, true);
    return w;
}

// Switch guard closing: the spring-loaded cover slams onto the base with a bright metallic
// ring and a dull knock, and bounces once.
Wave make_guard_snap() {
    Wave w(1, 44100, 0.2);
    Rng rng(0xCAC4E010);
    static constexpr Partial cover[] = {{2230, 1.0, 0.030}, {3810, 0.7, 0.022},   {5570, 0.55, 0.016},
                                        {8120, 0.4, 0.010}, {11350, 0.25, 0.006}, {1180, 0.35, 0.012},
                                        {380, 0.5, 0.012}};
    strike(w, 0.001, 1.0, cover, 1.0, 0.0005, 2000, rng);
    strike(w, 0.013, 0.35, cover, 0.6, 0.0004, 2000, rng);
    fade(w, 0.02, true);
    return w;
}

// Air-conditioning noise, shared by the start-up, running and run-down sounds so that they
// join up: pink airflow noise without the rumble below 70 Hz, a broad duct resonance near
// 450 Hz, and a lowpass whose corner follows the airflow (5 kHz at full flow), plus the
// blower's hum. A common noise and one of each side's own make it wide but centred.
struct AirPoint {
    double corner;  // Hz
    double level;   // 1 at full flow
    double blower;  // Hz
};

struct AirShaper {
    Pinking pink;
    Biquad hp = Biquad::highpass(70, 0.707, 44100);
    Biquad duct = Biquad::peaking(450, 0.8, 4.0, 44100);
    SweptLowpass lp;
    double operator()(double white, double corner) { return lp(duct(hp(pink(white))), corner, 44100); }
};

constexpr double kAirRunCorner = 5000, kAirRunBlower = 120;

Wave air_noise(double seconds, std::uint64_t seed, bool loop, const std::function<AirPoint(double)>& at) {
    Wave w(2, 44100, seconds);
    const std::size_t n = w.frames();
    Rng rng(seed);
    const std::vector<double> common = white_noise(n, rng), left = white_noise(n, rng), right = white_noise(n, rng);
    AirShaper shape[3];
    if (loop)  // settle the filters on the loop's own end, as filter_loop does
        for (std::size_t i = 0; i < n; ++i) {
            const double corner = at(w.seconds(i)).corner;
            shape[0](common[i], corner);
            shape[1](left[i], corner);
            shape[2](right[i], corner);
        }
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const AirPoint p = at(w.seconds(i));
        const double c = shape[0](common[i], p.corner);
        const double hum = 0.05 * (std::sin(phase) + 0.6 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase));
        w.at(i, 0) = p.level * (0.8 * c + 0.6 * shape[1](left[i], p.corner) + hum);
        w.at(i, 1) = p.level * (0.8 * c + 0.6 * shape[2](right[i], p.corner) + hum);
        phase = std::fmod(phase + 2 * kPi * p.blower / w.rate, 2 * kPi);
    }
    return w;
}

// The running noise: two seconds of steady full flow. The blower's 120 Hz makes 240 whole
// cycles, and the noise is filtered circularly, so the loop is seamless.
Wave air_run_unscaled() {
    return air_noise(2.0, 0xA1C0014, true, [](double) { return AirPoint{kAirRunCorner, 1, kAirRunBlower}; });
}

// One gain for all three air-conditioning sounds, so the start-up ends and the run-down
// begins at the running noise's level: the running loop's peaks at -5 dBFS.
double air_gain() {
    static const double gain = [] {
        const Wave run = air_run_unscaled();
        double peak = 0;
        for (double v : run.s) peak = std::max(peak, std::abs(v));
        return std::pow(10.0, -5.0 / 20) / peak;
    }();
    return gain;
}

Wave scaled(Wave w, double gain) {
    for (double& v : w.s) v *= gain;
    return w;
}

Wave make_aircond() { return scaled(air_run_unscaled(), air_gain()); }

// Start-up: the pack valve opens and the airflow builds up over 4.5 s, brightening as it
// comes (a rising whoosh), with the blower spooling up. The running loop is started about
// six seconds after this sound, so it then holds the running noise and fades out under it.
Wave make_aircond_start() {
    Wave w = air_noise(6.4, 0xA1C0015, false, [](double t) {
        const double s = 1 - std::pow(1 - std::min(t / 4.5, 1.0), 2);
        const double opening = smoothstep(t / 1.2);
        const double out = t < 5.8 ? 1 : 0.5 + 0.5 * std::cos(kPi * std::min((t - 5.8) / 0.6, 1.0));
        return AirPoint{250 * std::pow(kAirRunCorner / 250, s), opening * (0.4 + 0.6 * s) * out,
                        30 + (kAirRunBlower - 30) * s};
    });
    return scaled(std::move(w), air_gain());
}

// Run-down: from the running noise the flow dies away over 2.3 seconds, darkening as it
// goes (a falling whoosh), the blower spinning down.
Wave make_aircond_stop() {
    Wave w = air_noise(2.4, 0xA1C0016, false, [](double t) {
        const double s = std::min(t / 2.3, 1.0);
        return AirPoint{kAirRunCorner * std::pow(200 / kAirRunCorner, std::pow(s, 0.7)), std::pow(1 - s, 1.6),
                        kAirRunBlower * (1 - 0.8 * s)};
    });
    fade(w, 0.01, false);
    fade(w, 0.1, true);
    return scaled(std::move(w), air_gain());
}

// ---------------------------------------------------------------------------------------
// The set, in load order

enum class Mode { once, loop };

struct Sound {
    const char* name;
    int channels, rate, bits;
    Mode mode;
    double min_seconds, max_seconds;
    Wave (*synth)();   // null for the spoken call-outs, which are recorded, not synthesised
    double peak_dbfs;  // what the synthesised sound is normalised to; NaN: set by the synth
};

constexpr double kAsMade = std::numeric_limits<double>::quiet_NaN();

const Sound kSet[] = {
    {"CLICK", 1, 22050, 16, Mode::once, 0.02, 0.10, make_click, -4},
    {"HI", 1, 22050, 16, Mode::once, 0.3, 1.5, make_hi, -4},
    {"LO", 1, 22050, 16, Mode::once, 0.3, 1.5, make_lo, -4},
    {"GONGMONO", 1, 22050, 16, Mode::once, 1.0, 3.0, make_gong, -4},
    {"KLAXONCONT", 1, 22050, 16, Mode::loop, 0.5, 2.0, make_stall_klaxon, -4},
    {"SONNERIE", 1, 22050, 16, Mode::loop, 0.5, 2.0, make_fire_bell, -4},
    {"BRAKESSND", 1, 22050, 8, Mode::loop, 0.5, 2.0, make_brakes, -4},
    {"CRECELLE", 1, 22050, 16, Mode::once, 0.3, 2.0, make_ratchet, -4},
    {"KLAXONGEAR", 1, 22050, 16, Mode::loop, 0.5, 2.0, make_gear_horn, -4},
    {"CACHEMETAL", 1, 44100, 16, Mode::once, 0.05, 0.5, make_guard_snap, -4},
    {"V80KTS", 1, 11025, 8, Mode::once, 0.3, 1.5, nullptr, kAsMade},
    {"V1KTS", 1, 11025, 8, Mode::once, 0.3, 1.5, nullptr, kAsMade},
    {"VRKTS", 1, 11025, 8, Mode::once, 0.3, 1.5, nullptr, kAsMade},
    {"AIRCOND", 2, 44100, 16, Mode::loop, 1.0, 3.0, make_aircond, kAsMade},
    // The running loop starts about six seconds after the start-up noise: it must last that long.
    {"AIRCONDENT", 2, 44100, 16, Mode::once, 6.0, 8.0, make_aircond_start, kAsMade},
    {"AIRCONDSORT", 2, 44100, 16, Mode::once, 1.5, 4.0, make_aircond_stop, kAsMade},
};

// ---------------------------------------------------------------------------------------
// Mastering and the file format

double gain_to_db(double g) { return g > 0 ? 20 * std::log10(g) : -200.0; }

// Takes out DC: a loop by its mean, a one-shot with a Hann-shaped correction so that it
// still starts and ends at rest.
void remove_dc(Wave& w, Mode mode) {
    const std::size_t n = w.frames();
    for (int c = 0; c < w.channels; ++c) {
        double sum = 0, window_sum = 0;
        for (std::size_t i = 0; i < n; ++i) sum += w.at(i, c);
        auto window = [&](std::size_t i) {
            return mode == Mode::loop
                       ? 1.0
                       : 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(n - 1));
        };
        for (std::size_t i = 0; i < n; ++i) window_sum += window(i);
        for (std::size_t i = 0; i < n; ++i) w.at(i, c) -= sum / window_sum * window(i);
    }
}

void normalise(Wave& w, double peak_dbfs) {
    double peak = 0;
    for (double v : w.s) peak = std::max(peak, std::abs(v));
    if (peak > 0) w = scaled(std::move(w), std::pow(10.0, peak_dbfs / 20) / peak);
}

void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// PCM samples with triangular dither of one step: 16-bit signed little-endian, or 8-bit
// unsigned around 128.
std::vector<std::uint8_t> quantise(const Wave& w, int bits, Rng& rng) {
    std::vector<std::uint8_t> out;
    out.reserve(w.s.size() * static_cast<std::size_t>(bits / 8));
    const double full = bits == 8 ? 128.0 : 32768.0;
    for (double v : w.s) {
        const double dither = rng.uniform() - rng.uniform();
        const double q = std::clamp(std::round(v * full + dither), -full, full - 1);
        if (bits == 8)
            out.push_back(static_cast<std::uint8_t>(static_cast<int>(q) + 128));
        else
            put16(out, static_cast<unsigned>(static_cast<int>(q)) & 0xFFFF);
    }
    return out;
}

// A RIFF/WAVE file with the plain 16-byte PCM "fmt " chunk and one "data" chunk.
std::vector<std::uint8_t> wave_file(int channels, int rate, int bits, const std::vector<std::uint8_t>& data) {
    const auto align = static_cast<unsigned>(channels * bits / 8);
    const auto size = static_cast<std::uint32_t>(data.size());
    std::vector<std::uint8_t> f;
    f.reserve(44 + data.size() + 1);
    put_tag(f, "RIFF");
    put32(f, 4 + 8 + 16 + 8 + size + (size & 1));
    put_tag(f, "WAVE");
    put_tag(f, "fmt ");
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, static_cast<unsigned>(channels));
    put32(f, static_cast<std::uint32_t>(rate));
    put32(f, static_cast<std::uint32_t>(rate) * align);
    put16(f, align);
    put16(f, static_cast<unsigned>(bits));
    put_tag(f, "data");
    put32(f, size);
    f.insert(f.end(), data.begin(), data.end());
    if (size & 1) f.push_back(0);
    return f;
}

std::vector<std::uint8_t> make_file(const Sound& snd) {
    Wave w = snd.synth();
    remove_dc(w, snd.mode);
    if (!std::isnan(snd.peak_dbfs)) normalise(w, snd.peak_dbfs);
    std::uint64_t seed = 0xCBF29CE484222325ULL;  // FNV-1a of the name: each sound its own dither
    for (const char* c = snd.name; *c; ++c) seed = (seed ^ static_cast<unsigned char>(*c)) * 0x100000001B3ULL;
    Rng dither(seed);
    return wave_file(snd.channels, snd.rate, snd.bits, quantise(w, snd.bits, dither));
}

// ---------------------------------------------------------------------------------------
// The checker

constexpr double kPeakMaxDb = -1.5;  // hotter than this leaves no headroom
constexpr double kPeakMinDb = -9.0;  // quieter than this is out of step with the set
constexpr double kRmsMinDb = -40.0;  // quieter than this is as good as silent
constexpr double kDcMax = 0.01;      // mean of a channel, in full scale
constexpr double kEdgeMax = 0.03;    // first and last sample of a one-shot

struct Facts {
    double seconds = 0, peak_db = 0, rms_db = 0;
};

std::string describe(int channels, long rate, int bits) {
    return std::string(channels == 1   ? "mono"
                       : channels == 2 ? "stereo"
                                       : std::to_string(channels) + " channels") +
           " " + std::to_string(rate) + " Hz " + std::to_string(bits) + " bit";
}

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

unsigned get16(std::span<const std::uint8_t> f, std::size_t at) {
    return f[at] | static_cast<unsigned>(f[at + 1]) << 8;
}
std::uint32_t get32(std::span<const std::uint8_t> f, std::size_t at) {
    return get16(f, at) | static_cast<std::uint32_t>(get16(f, at + 2)) << 16;
}
std::string_view tag(std::span<const std::uint8_t> f, std::size_t at) {
    return {reinterpret_cast<const char*>(f.data() + at), 4};
}

// A chunk identifier as it can be shown in a message: other bytes as \xNN.
std::string shown(std::string_view id) {
    std::string out;
    for (const char c : id) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}

// Checks that a loop closes without a click. A linear predictor fitted to the loop (order
// 32, which whitens a tone, a hum or coloured noise) is run round the loop point; a step or
// a kink there shows as a prediction error larger than anywhere inside the loop. White
// noise hides a step, but then the step is inaudible too.
std::string check_loop_point(const std::vector<double>& x, int channel, double step) {
    constexpr std::size_t order = 32;
    const std::size_t n = x.size();
    if (n < 4 * order) return "too short to loop";
    auto at = [&](std::size_t i, std::size_t back) { return x[(i + n - back) % n]; };
    double r[order + 1] = {};
    for (std::size_t k = 0; k <= order; ++k)
        for (std::size_t i = 0; i < n; ++i) r[k] += x[i] * at(i, k);
    r[0] = r[0] * (1 + 1e-9) + 1e-12;
    double a[order + 1] = {1}, prev[order + 1] = {}, err = r[0];  // Levinson-Durbin
    for (std::size_t m = 1; m <= order; ++m) {
        double acc = r[m];
        for (std::size_t k = 1; k < m; ++k) acc += a[k] * r[m - k];
        const double refl = -acc / err;
        std::copy(std::begin(a), std::end(a), std::begin(prev));
        for (std::size_t k = 1; k < m; ++k) a[k] = prev[k] + refl * prev[m - k];
        a[m] = refl;
        err *= 1 - refl * refl;
    }
    double inside = 0, loop_point = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double e = x[i];
        for (std::size_t k = 1; k <= order; ++k) e += a[k] * at(i, k);
        (i < order ? loop_point : inside) = std::max(i < order ? loop_point : inside, std::abs(e));
    }
    if (loop_point > inside + 3 * step)  // 3 steps: dither and rounding
        return "loop point clicks on channel " + std::to_string(channel + 1) + ": prediction error " +
               fixed(loop_point, 4) + " there, at most " + fixed(inside, 4) + " inside the loop";
    return {};
}

// Checks one file of the set: its RIFF structure, that it is stored exactly as the set
// lists it, its length, and that its level is sane. Returns what is wrong, or nothing.
std::string check_wave(const Sound& snd, std::span<const std::uint8_t> f, Facts& facts) {
    if (f.size() < 12) return "truncated: " + std::to_string(f.size()) + " bytes is no RIFF header";
    if (tag(f, 0) != "RIFF" || tag(f, 8) != "WAVE") return "not a RIFF/WAVE file";
    if (std::uint64_t{get32(f, 4)} + 8 != f.size())
        return "RIFF size " + std::to_string(get32(f, 4)) + " does not match the file's " + std::to_string(f.size()) +
               " bytes";

    std::size_t pos = 12, fmt = 0, data = 0, data_size = 0;
    std::uint32_t fmt_size = 0;
    while (pos < f.size()) {
        if (f.size() - pos < 8) return "truncated chunk header at byte " + std::to_string(pos);
        const std::string id(tag(f, pos));
        const std::uint32_t size = get32(f, pos + 4);
        pos += 8;
        if (size > f.size() - pos) return "chunk \"" + shown(id) + "\" runs past the end of the file";
        if (id == "fmt ") {
            if (fmt) return "two \"fmt \" chunks";
            fmt = pos;
            fmt_size = size;
        } else if (id == "data") {
            if (!fmt) return "\"data\" chunk before the \"fmt \" chunk";
            if (data) return "two \"data\" chunks";
            data = pos;
            data_size = size;
        }
        pos += size;
        if (size & 1) {
            if (pos == f.size()) return "no pad byte after the odd-sized chunk \"" + shown(id) + "\"";
            ++pos;
        }
    }
    if (!fmt) return "no \"fmt \" chunk";
    if (!data) return "no \"data\" chunk";
    if (fmt_size != 16)
        return "\"fmt \" chunk of " + std::to_string(fmt_size) + " bytes, not the plain 16-byte PCM form";

    const unsigned format = get16(f, fmt), channels = get16(f, fmt + 2), align = get16(f, fmt + 12),
                   bits = get16(f, fmt + 14);
    const std::uint32_t rate = get32(f, fmt + 4), byte_rate = get32(f, fmt + 8);
    if (format != 1) return "format tag " + std::to_string(format) + " is not PCM (1)";
    if (channels != static_cast<unsigned>(snd.channels) || rate != static_cast<std::uint32_t>(snd.rate) ||
        bits != static_cast<unsigned>(snd.bits))
        return "stored as " + describe(static_cast<int>(channels), static_cast<long>(rate), static_cast<int>(bits)) +
               ", must be " + describe(snd.channels, snd.rate, snd.bits);
    if (align != channels * bits / 8 || byte_rate != rate * align)
        return "block align " + std::to_string(align) + " or byte rate " + std::to_string(byte_rate) +
               " does not follow from the format";
    if (data_size == 0 || data_size % align != 0)
        return "data size " + std::to_string(data_size) + " is not a whole number of " + std::to_string(align) +
               "-byte frames";

    const std::size_t frames = data_size / align, width = bits / 8;
    const double full = bits == 8 ? 128.0 : 32768.0;
    std::vector<std::vector<double>> ch(channels, std::vector<double>(frames));
    std::size_t clipped = 0;
    double peak = 0, energy = 0;
    for (std::size_t i = 0; i < frames; ++i)
        for (unsigned c = 0; c < channels; ++c) {
            const std::size_t at = data + (i * channels + c) * width;
            const int code = bits == 8 ? f[at] - 128 : static_cast<std::int16_t>(get16(f, at));
            if (code == -static_cast<int>(full) || code == static_cast<int>(full) - 1) ++clipped;
            const double v = code / full;
            ch[c][i] = v;
            peak = std::max(peak, std::abs(v));
            energy += v * v;
        }
    facts.seconds = static_cast<double>(frames) / rate;
    facts.peak_db = gain_to_db(peak);
    facts.rms_db = gain_to_db(std::sqrt(energy / static_cast<double>(frames * channels)));

    if (facts.seconds < snd.min_seconds || facts.seconds > snd.max_seconds)
        return "lasts " + fixed(facts.seconds, 3) + " s, must last " + fixed(snd.min_seconds, 2) + " to " +
               fixed(snd.max_seconds, 2) + " s";
    if (clipped) return std::to_string(clipped) + (clipped == 1 ? " sample" : " samples") + " at full scale: clipped";
    if (facts.peak_db > kPeakMaxDb) return "peak at " + fixed(facts.peak_db, 1) + " dBFS leaves no headroom";
    if (facts.rms_db < kRmsMinDb) return "level " + fixed(facts.rms_db, 1) + " dBFS RMS: silent";
    if (facts.peak_db < kPeakMinDb) return "peak at " + fixed(facts.peak_db, 1) + " dBFS is too quiet";
    for (unsigned c = 0; c < channels; ++c) {
        double sum = 0;
        for (double v : ch[c]) sum += v;
        if (std::abs(sum / static_cast<double>(frames)) > kDcMax)
            return "DC offset of " + fixed(sum / static_cast<double>(frames), 4) + " on channel " +
                   std::to_string(c + 1);
        if (snd.mode == Mode::once && (std::abs(ch[c].front()) > kEdgeMax || std::abs(ch[c].back()) > kEdgeMax))
            return "does not start and end at rest (first sample " + fixed(ch[c].front(), 3) + ", last " +
                   fixed(ch[c].back(), 3) + ")";
        if (snd.mode == Mode::loop) {
            std::string e = check_loop_point(ch[c], static_cast<int>(c), 1 / full);
            if (!e.empty()) return e;
        }
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// Commands

bool read_file(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    return true;
}

// Writes beside the target and renames, so an interrupted build leaves no half file.
bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot rename " + tmp.string() + " to " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

int generate(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "wavegen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    int written = 0;
    for (const Sound& snd : kSet) {
        if (!snd.synth) continue;
        const std::vector<std::uint8_t> file = make_file(snd);
        Facts facts;
        std::string error = check_wave(snd, file, facts);
        if (error.empty() && write_file(dir / (std::string(snd.name) + ".wav"), file, error)) {
            ++written;
            continue;
        }
        std::fprintf(stderr, "wavegen: %s: %s\n", snd.name, error.c_str());
        return 1;
    }
    std::printf("wavegen: wrote %d wave files to %s\n", written, dir.string().c_str());
    return 0;
}

int verify(const std::filesystem::path& dir) {
    int bad = 0;
    for (const Sound& snd : kSet) {
        const std::filesystem::path path = dir / (std::string(snd.name) + ".wav");
        std::vector<std::uint8_t> file;
        Facts facts;
        std::string error;
        if (read_file(path, file, error)) error = check_wave(snd, file, facts);
        if (error.empty())
            std::printf("%-12s %-24s %6.3f s  peak %5.1f dBFS  rms %5.1f dBFS  ok\n", snd.name,
                        describe(snd.channels, snd.rate, snd.bits).c_str(), facts.seconds, facts.peak_db, facts.rms_db);
        else
            std::printf("%-12s %s: %s\n", snd.name, path.string().c_str(), error.c_str());
        bad += !error.empty();
    }
    std::printf("%d passed, %d failed\n", static_cast<int>(std::size(kSet)) - bad, bad);
    return bad ? 1 : 0;
}

const Sound& sound(std::string_view name) {
    for (const Sound& s : kSet)
        if (name == s.name) return s;
    std::abort();
}

void set16(std::vector<std::uint8_t>& f, std::size_t at, unsigned v) {
    f[at] = static_cast<std::uint8_t>(v);
    f[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void set32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
    set16(f, at, v & 0xFFFF);
    set16(f, at + 2, v >> 16);
}

// Cuts the data chunk of a file as wave_file writes it (the data chunk last, at byte 44)
// down to `data_bytes` and keeps the sizes and the pad byte right.
void cut_data(std::vector<std::uint8_t>& f, std::size_t data_bytes) {
    f.erase(f.begin() + static_cast<std::ptrdiff_t>(std::min(f.size(), 44 + data_bytes)), f.end());
    if (data_bytes & 1) f.push_back(0);
    set32(f, 40, static_cast<std::uint32_t>(data_bytes));
    set32(f, 4, static_cast<std::uint32_t>(f.size() - 8));
}

// Each case damages a good file the way a broken tool or a hand edit would, and names what
// the checker must say about it; an empty expectation means the file must still pass.
int self_test() {
    struct Case {
        const char* what;
        const char* sound;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* expect;
    };
    const std::vector<Case> cases = {
        {"good file", "CLICK", [](auto&) {}, ""},
        {"odd-sized chunk before the data, padded", "CLICK",
         [](auto& f) {
             const std::uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
             f.insert(f.begin() + 36, std::begin(list), std::end(list));
             set32(f, 4, get32(f, 4) + static_cast<std::uint32_t>(sizeof list));
         },
         ""},
        {"header cut short", "CLICK", [](auto& f) { f.erase(f.begin() + 10, f.end()); }, "truncated"},
        {"file cut short", "CLICK", [](auto& f) { f.erase(f.end() - 100, f.end()); }, "does not match"},
        {"not RIFF", "CLICK", [](auto& f) { f[3] = 'X'; }, "not a RIFF/WAVE"},
        {"chunk runs past the end", "CLICK", [](auto& f) { set16(f, 42, 0x7FFF); }, "past the end"},
        {"extended format chunk", "CLICK",
         [](auto& f) {
             f.insert(f.begin() + 36, {0, 0});
             f[16] = 18;
             set32(f, 4, get32(f, 4) + 2);
         },
         "plain 16-byte"},
        {"float format", "CLICK", [](auto& f) { f[20] = 3; }, "not PCM"},
        {"wrong sample rate", "CLICK", [](auto& f) { set16(f, 24, 44100); }, "must be mono 22050 Hz 16 bit"},
        {"wrong channel count", "AIRCOND", [](auto& f) { f[22] = 1; }, "must be stereo"},
        {"8-bit file marked 16-bit", "BRAKESSND", [](auto& f) { f[34] = 16; }, "must be mono 22050 Hz 8 bit"},
        {"inconsistent block align", "CLICK", [](auto& f) { f[32] = 4; }, "block align"},
        {"half a frame of data", "CLICK", [](auto& f) { cut_data(f, f.size() - 44 - 1); }, "whole number"},
        {"no data chunk", "CLICK", [](auto& f) { f[36] = 'x'; }, "no \"data\""},
        {"too short", "GONGMONO", [](auto& f) { cut_data(f, 2000); }, "must last"},
        {"silent", "HI", [](auto& f) { std::fill(f.begin() + 44, f.end(), 0); }, "silent"},
        {"clipped", "HI",
         [](auto& f) {
             for (std::size_t i = 44; i + 1 < f.size(); i += 2)
                 set16(
                     f, i,
                     static_cast<std::uint16_t>(std::clamp(4 * static_cast<std::int16_t>(get16(f, i)), -32768, 32767)));
         },
         "clipped"},
        {"DC offset", "KLAXONGEAR",
         [](auto& f) {
             for (std::size_t i = 44; i + 1 < f.size(); i += 2)
                 set16(f, i, static_cast<std::uint16_t>(static_cast<std::int16_t>(get16(f, i)) + 1000));
         },
         "DC offset"},
        {"ends abruptly", "GONGMONO", [](auto& f) { cut_data(f, 2 * 26500); }, "at rest"},
        {"loop cut off mid-cycle", "BRAKESSND", [](auto& f) { cut_data(f, 15000); }, "loop point clicks"},
        {"loop cut off mid-cycle", "KLAXONGEAR", [](auto& f) { cut_data(f, 2 * 20000); }, "loop point clicks"},
        {"loop cut off mid-cycle", "AIRCOND", [](auto& f) { cut_data(f, 4 * 70001); }, "loop point clicks"},
    };
    int failed = 0;
    for (const Case& c : cases) {
        const Sound& snd = sound(c.sound);
        std::vector<std::uint8_t> file = make_file(snd);
        c.damage(file);
        Facts facts;
        const std::string error = check_wave(snd, file, facts);
        const bool ok = *c.expect ? error.find(c.expect) != std::string::npos : error.empty();
        if (!ok) {
            if (*c.expect)
                std::printf("FAIL %s (%s): expected \"%s\", got \"%s\"\n", c.what, c.sound, c.expect, error.c_str());
            else
                std::printf("FAIL %s (%s): expected a pass, got \"%s\"\n", c.what, c.sound, error.c_str());
            ++failed;
        }
    }
    std::printf("checker: %d passed, %d failed\n", static_cast<int>(cases.size()) - failed, failed);
    return failed ? 1 : 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: wavegen OUTDIR         write the synthesised wave files into OUTDIR\n"
                 "       wavegen --verify DIR   check the whole set of wave files in DIR\n"
                 "       wavegen --self-test    check that the checker rejects broken files\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--verify") return verify(args[1]);
    if (args.size() == 1 && args[0] == "--self-test") return self_test();
    if (args.size() == 1 && !args[0].starts_with("-")) return generate(args[0]);
    return usage();
}
