#include "module/host.h"

#include "module/module.h"

namespace acpx {

namespace {

PANELS* services() { return ImportTable.panels.services; }

}  // namespace

double read_token(MODULE_VAR& var) {
    if (PANELS* p = services(); p && p->lookup_var) p->lookup_var(&var);
    return var.var_value.n;
}

std::uint32_t read_token_bcd(MODULE_VAR& var) {
    if (PANELS* p = services(); p && p->lookup_var) p->lookup_var(&var);
    return var.var_value.d;
}

int token_bit_test(MODULE_VAR& var, std::uint32_t mask) {
    const auto value = static_cast<std::uint32_t>(to_int<std::int32_t>(read_token(var)));
    return (value & mask) != 0 ? 1 : 0;
}

std::uint32_t current_tick() { return to_int<std::uint32_t>(token<1>()); }

std::uint32_t tick_after(std::uint32_t delay) { return end_tick(current_tick(), delay); }

bool tick_passed(std::uint32_t target) { return timer_passed(current_tick(), target); }

std::int64_t host_seconds() { return to_int<std::int64_t>(token<604>()); }

void send_key_event(std::uint32_t event, std::uint32_t value) {
    if (PANELS* p = services(); p && p->trigger_key_event) p->trigger_key_event(event, value);
}

void toggle_panel_window(std::uint32_t window) {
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
