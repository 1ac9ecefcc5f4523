#include "module/host.h"

#include "module/module.h"

namespace acpx {

namespace {

PANELS* services() { return ImportTable.panels.services; }

// What a record follows once it has been seen to start a run of open windows.
constexpr GaugeRun kStartsRun{};
}  // namespace

void gauge_created(GaugeRun& run, const GAUGEHDR* gauge) {
    static std::uint64_t created = 0;
    run.shared = run.shared || (run.gauge && run.gauge != gauge);
    run.gauge = gauge;
    run.order = ++created;
    // A gauge created again no longer comes before the one created after it last time.
    if (run.next && run.next->follows == &run) run.next->follows = &kStartsRun;
    run.next = nullptr;
    if (g_frame.last) g_frame.last_created = nullptr;  // a panel created after frames: a new one
    GaugeRun* before = g_frame.last_created != &run ? g_frame.last_created : nullptr;
    run.follows = before && !run.shared ? before : &kStartsRun;
    if (before) before->next = &run;
    g_frame.last_created = &run;
    g_frame.last = nullptr;  // a new panel's first frame
}

void begin_pre_update_after_gap(GaugeRun& run, const GAUGEHDR* gauge) {
    const GaugeRun* last = g_frame.last;
    const auto begin_frame = [] {
        readings_changed();
        g_frame.clock = read_token(token_var<604>);
        token_epoch<604> = g_frame.epoch;
    };
    if (!last || !run.order || run.gauge != gauge || run.shared) {
        begin_frame();  // nothing to go by
        return;
    }
    const bool round_again = run.order <= last->order;
    if (round_again || last->next != &run) {
        // The gauges come round again, or those created in between did not update (their
        // windows are closed): both ends of the gap may begin a frame from now on.
        run.follows = &kStartsRun;
        if (last->next) last->next->follows = &kStartsRun;
    }
    if (round_again || read_token(token_var<604>) != g_frame.clock) begin_frame();
}

std::uint32_t current_tick() { return to_int<std::uint32_t>(token<1>()); }

std::uint32_t tick_after(std::uint32_t delay) { return end_tick(current_tick(), delay); }

bool tick_passed(std::uint32_t target) { return timer_passed(current_tick(), target); }

std::int64_t host_seconds() { return to_int<std::int64_t>(token<604>()); }

void send_key_event(std::uint32_t event, std::uint32_t value) {
    readings_changed();
    if (PANELS* p = services(); p && p->trigger_key_event) p->trigger_key_event(event, value);
}

void toggle_panel_window(std::uint32_t window) {
    readings_changed();
    if (PANELS* p = services(); p && p->panel_window_toggle) p->panel_window_toggle(window);
}

std::int32_t NamedVariable::id() {
    if (id_ < 0) {
        if (PANELS* p = services(); p && p->register_named_variable) id_ = p->register_named_variable(name_);
    }
    return id_;
}

double NamedVariable::get() {
    PANELS* p = services();
    const std::int32_t var = id();
    return p && p->get_named_variable_value && var >= 0 ? p->get_named_variable_value(var) : 0.0;
}

void NamedVariable::set(double value) {
    PANELS* p = services();
    const std::int32_t var = id();
    if (p && p->set_named_variable_value && var >= 0) p->set_named_variable_value(var, value);
}

double calculate(const char* expression) {
    double result = 0.0;  // the host may leave it untouched
    if (PANELS* p = services(); p && p->execute_calculator_code)
        p->execute_calculator_code(expression, &result, nullptr, nullptr);
    return result;
}

}  // namespace acpx
