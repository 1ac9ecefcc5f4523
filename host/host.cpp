/*
 * Runs a gauge module in the simulator's place. The constructor checks the module's tables,
 * flattens each gauge's element tree and connects the services table; layout calls then put gauges
 * into windows, and start, frame, click and stop drive the module's callbacks. The module calls
 * back through the static Services functions, which pass tokens, variables, calculator code and
 * key events to the one active Host. A frame applies waiting window commands, moves the clock and
 * the optional aircraft, then updates the gauges of open windows and records their element values.
 * Windows and gauges are added before the start, and frames and clicks are refused after the stop.
 */
#include "host/host.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/aircraft.h"
#include "host/drawing.h"
#include "host/format.h"
#include "host/panel_config.h"

namespace acpx::host {

namespace {
// The aircraft's view of the host: its tokens and calculator answers.
class AircraftHost final : public AircraftValues {
public:
    explicit AircraftHost(Host& host) : host_(host) {}
    double token(std::uint32_t id) const override { return host_.token(id); }
    void set_token(std::uint32_t id, double value) override { host_.set_token(id, value); }
    double calc(std::string_view expression) const override { return host_.calc(expression); }
    void set_calc(std::string_view expression, double value) override { host_.set_calc(expression, value); }
    void set_named(std::string_view name, double value) override { host_.set_named(name, value); }

private:
    // The adapter holds nothing but this reference, so the host makes a new one on the stack for
    // each call into the aircraft.
    Host& host_;
};
}  // namespace

namespace {

// Bounds on walks over the module's records, so that a broken list ends instead of
// running on (a list that is not terminated at all cannot be guarded against).
constexpr std::size_t MAX_GAUGES = 100000;
constexpr std::size_t MAX_ELEMENTS = 65536;
constexpr std::size_t MAX_CHILDREN = 4096;
constexpr std::size_t MAX_MOUSE_RECTS = 65536;
// One drain takes at most 256 x 1024 = 262144 requests, so a module that goes on giving full
// batches cannot hold the host in the loop.
constexpr std::uint32_t SOUND_BATCH = 256;
constexpr int MAX_SOUND_BATCHES = 1024;

constexpr std::string_view GAUGE_PREFIX = "tarvek ";

}  // namespace

// The services table the module calls through. Its functions carry no context, so they
// reach the one active Host through `host`.
struct Services {
    // Set at the end of the constructor and cleared by the destructor. The functions that use it
    // test it first, because the module can keep the table's address and call while there is no
    // Host.
    static inline Host* host = nullptr;

    // The element-list services do nothing, since the host walks the element trees itself and
    // calls the callbacks from walk_elements.
    static std::int32_t FSAPI element_list(ELEMENT_HEADER*) { return 0; }
    static std::int32_t FSAPI element_list_install(ELEMENT_HEADER*, RESOURCE_HANDLE) { return 0; }
    static std::int32_t FSAPI element_list_generate(ELEMENT_HEADER*, std::uint32_t) { return 0; }

    static std::int32_t FSAPI panel_window_toggle(std::uint32_t ident) {
        // The answer tells whether the window exists. The toggle itself waits for the start of the
        // next frame, so the window is still as it was when the module gets its 1.
        if (!host || !host->find_window(ident)) return 0;
        host->window_command(Host::WindowOp::toggle, ident);
        return 1;
    }
    static std::int32_t FSAPI trigger_key_event(std::uint32_t event, std::uint32_t value) {
        if (host) host->key_event(event, value);
        return 0;
    }
    static void FSAPI lookup_var(MODULE_VAR* var) {
        if (host) host->lookup(var);
    }
    static std::int32_t FSAPI register_named_variable(const char* name) {
        return host ? host->register_named(name) : -1;
    }
    static double FSAPI get_named_variable_value(std::int32_t id) { return host ? host->named_by_id(id) : 0.0; }
    static void FSAPI set_named_variable_value(std::int32_t id, double value) {
        if (host) host->set_named_by_id(id, value);
    }
    static std::int32_t FSAPI execute_calculator_code(const char* code, double* result, std::int32_t* int_result,
                                                      const char** string_result) {
        if (host) return host->calculate(code, result, int_result, string_result);
        if (result) *result = 0;
        return 0;
    }

    static PANELS table;
};

// The functions are matched to the members of PANELS by position, so their order must follow that
// struct.
PANELS Services::table = {
    Services::element_list,
    Services::element_list_install,
    Services::element_list,
    Services::element_list,
    Services::element_list_generate,
    Services::element_list,
    Services::element_list,
    Services::panel_window_toggle,
    Services::trigger_key_event,
    Services::lookup_var,
    Services::register_named_variable,
    Services::get_named_variable_value,
    Services::set_named_variable_value,
    Services::execute_calculator_code,
};

// ---- Lines ----------------------------------------------------------------------

std::uint32_t button_flag(Button b) {
    return b == Button::right ? MOUSE_RIGHTSINGLE : b == Button::move ? MOUSE_MOVE : MOUSE_LEFTSINGLE;
}

// Cuts the common prefix: "tarvek clock" becomes "clock". A name shorter than the prefix fails the
// comparison and comes back whole.
std::string_view gauge_identifier(std::string_view name) {
    if (name.substr(0, GAUGE_PREFIX.size()) == GAUGE_PREFIX) name.remove_prefix(GAUGE_PREFIX.size());
    return name;
}

// Element kinds by number: their names, and how many values `show value` prints.
struct KindRow {
    const char* name;
    int values;
};
constexpr KindRow kKinds[] = {
    {"static image", 0}, {"icon", 0}, {"needle", 1}, {"string", 1}, {"moving image", 2}, {"sprite", 3}, {"slider", 2},
};
static_assert(std::size(kKinds) == ELEMENT_TYPE_SLIDER + 1 && ELEMENT_TYPE_STATIC_IMAGE == 0,
              "a row per kind, by number");

// The kind is a number read from the module's record, so one beyond the table gets a general name
// instead of a read past its end.
const char* element_kind_name(ELEMENT_KIND kind) {
    return kind < std::size(kKinds) ? kKinds[kind].name : "element of unknown kind";
}

int element_value_count(ELEMENT_KIND kind) { return kind < std::size(kKinds) ? kKinds[kind].values : 0; }

const char* sound_change_prefix(SoundChangeKind kind) {
    return kind == SoundChangeKind::loop ? "loop:" : kind == SoundChangeKind::stop ? "stop:" : "play:";
}

std::string keys_line(const std::vector<KeyEvent>& keys, std::uint64_t more) {
    std::string s = "keys";
    // Values print as signed numbers: event 0x103CA with the value 0xFFFFFFFF gives "0x103CA:-1".
    for (const KeyEvent& k : keys)
        s += " " + format_hex(k.event) + ":" + format_int(static_cast<std::int32_t>(k.value));
    if (more) s += " ... and " + format_uint(more) + " more";
    return s;
}

std::string sounds_line(const std::vector<SoundChange>& sounds) {
    std::string s = "sounds";
    for (const SoundChange& c : sounds) s += std::string(" ") + sound_change_prefix(c.kind) + c.name;
    return s;
}

std::string windows_line(const std::vector<std::uint32_t>& windows) {
    std::string s = "windows";
    for (std::uint32_t w : windows) s += " " + format_uint(w);
    return s;
}

std::string state_text(const StateValue& v) { return v.integer ? format_int(v.i) : format_double(v.d); }

std::string value_line(std::string_view gauge, std::size_t index, const std::optional<ElementValue>& v) {
    std::string s = "value " + std::string(gauge) + " " + format_uint(index);
    if (!v) return s + " none";
    // How many numbers follow depends on the kind: a needle at 12.5 as element 3 of gauge "clock"
    // gives "value clock 3 12.5", and a string adds its quoted text.
    for (int k = 0; k < v->count && k < 3; ++k) s += " " + format_double(v->v[k]);
    if (v->kind == ELEMENT_TYPE_STRING) s += " " + quote(v->text);
    return s;
}

// ---- Construction ---------------------------------------------------------------

Host::Host(GAUGESIMPORT* imports, const GAUGESLINKAGE* linkage, const ACPX_INSPECT* inspect)
    : Host(imports, linkage, inspect, Options{}) {}

// The checks come before the first write to the module's records, so an Error from one of them
// leaves the module untouched. The inspection export may be missing; the import table and the
// linkage may not.
Host::Host(GAUGESIMPORT* imports, const GAUGESLINKAGE* linkage, const ACPX_INSPECT* inspect, Options options)
    : imports_(imports), linkage_(linkage), inspect_(inspect), options_(options) {
    for (std::uint32_t id = 0; id < kFlatTokens; ++id) flat_tokens_[id].bcd = token_is_bcd(id);
    if (!imports_) throw Error("the module has no " ACPX_EXPORT_IMPORT_TABLE);
    if (!linkage_) throw Error("the module has no " ACPX_EXPORT_LINKAGE);
    if (imports_->panels.id != PANELS_ENTRY_ID)
        throw Error(ACPX_EXPORT_IMPORT_TABLE " does not begin with the panel services entry (identifier 0x0F)");
    if (inspect_ && inspect_->version != INSPECT_VERSION)
        throw Error("the module's inspection export has version " + format_uint(inspect_->version) + ", not " +
                    format_uint(INSPECT_VERSION));
    if (!(std::isfinite(options_.fps) && options_.fps > 0))
        throw Error("frames per second must be a positive number, not " + format_double(options_.fps));
    if (Services::host) throw Error("another host is running this module");

    GAUGEHDR* const* list = linkage_gauges(linkage_);
    for (std::size_t i = 0; list[i] && i < MAX_GAUGES; ++i) {
        Gauge g;
        g.header = list[i];
        g.name = g.header->name ? g.header->name : "";
        g.id = std::string(gauge_identifier(g.name));
        // Pre-order walk; the host fills each element's gauge and parent.
        std::vector<ELEMENT_HEADER*> stack;
        auto push_children = [&](ELEMENT_HEADER** children, ELEMENT_HEADER* parent) {
            if (!children) return;
            std::size_t n = 0;
            while (n < MAX_CHILDREN && children[n]) ++n;
            // Pushed last to first, so that the first child is popped first. With children A and
            // B, and A1 under A, the order becomes A, A1, B. An element's position in this order
            // is the index the queries take.
            for (std::size_t k = n; k-- > 0;) {
                children[k]->parent = parent;
                stack.push_back(children[k]);
            }
        };
        push_children(g.header->elements, nullptr);
        // A child list that leads back to one of its ancestors would never empty the stack; the
        // element limit ends the walk.
        while (!stack.empty() && g.elements.size() < MAX_ELEMENTS) {
            ELEMENT_HEADER* e = stack.back();
            stack.pop_back();
            e->gauge = g.header;
            g.elements.push_back(e);
            push_children(e->children, e);
        }
        g.values.resize(g.elements.size());
        // An existing key is kept, so of two gauges with the same name or identifier the earlier
        // in the linkage is found. The maps hold positions, which stay right when gauges_ grows
        // and moves its elements.
        gauge_by_name_.emplace(g.name, gauges_.size());
        gauge_by_id_.emplace(g.id, gauges_.size());
        gauges_.push_back(std::move(g));
    }

    if (inspect_) {
        for (std::uint32_t i = 0; inspect_->fields && i < inspect_->field_count; ++i)
            if (inspect_->fields[i].name) field_by_name_.emplace(inspect_->fields[i].name, i);
        // The size of this vector serves as the number of sounds. Without a table of names it is
        // 0, so that name lookups find nothing and drain_sounds skips every request.
        sound_tracks_.resize(inspect_->sound_names ? inspect_->sound_count : 0);
    }

    // Nothing from here on can throw, so the static pointer is never left at a Host whose
    // construction failed.
    Services::host = this;
    imports_->panels.services = &Services::table;
}

// The gauges and the module are shut down while the services are still connected, since their
// callbacks may call them. The module's pointer is cleared only if it still leads to this table.
Host::~Host() {
    stop();
    if (imports_->panels.services == &Services::table) imports_->panels.services = nullptr;
    Services::host = nullptr;
}

// ---- Layout ---------------------------------------------------------------------

void Host::require_layout_stage(const char* what) const {
    if (started_) throw Error(std::string(what) + ": the panel has already started");
}

void Host::load_panel(const PanelConfig& config) {
    require_layout_stage("loading a panel");
    for (const PanelWindow& w : config.windows) {
        // The window must exist before its gauges are placed: place would otherwise add it itself,
        // open and without a title, and the configured visibility would be lost.
        add_window(w.ident, w.visible, w.title);
        if (w.size) set_window_size(w.ident, w.size->first, w.size->second);
        for (const PanelGauge& g : w.gauges) {
            place(w.ident, g.name, g.x, g.y, g.width, g.height);
            // The configured height goes into the module's own header before the start, so the
            // gauge's callbacks find it from their first call.
            if (g.height) gauges_[gauge_index(g.name)].header->size_y_mm = static_cast<std::uint32_t>(*g.height);
        }
    }
}

void Host::add_window(std::uint32_t ident, bool open, std::string title) {
    require_layout_stage("adding a window");
    if (find_window(ident)) throw Error("window " + format_uint(ident) + " exists already");
    windows_.push_back(Window{ident, std::move(title), open, {}, std::nullopt});
}

void Host::set_window_size(std::uint32_t ident, std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1)
        throw Error("window " + format_uint(ident) + " cannot be " + format_int(width) + " x " + format_int(height));
    // Needs no layout stage: a window's size may also change while the panel runs.
    window(ident).size = std::pair{width, height};
}

void Host::place(std::uint32_t window, std::string_view gauge, std::int32_t x, std::int32_t y,
                 std::optional<std::int32_t> width, std::optional<std::int32_t> height) {
    require_layout_stage("placing a gauge");
    std::size_t gi = gauge_index(gauge);
    Gauge& g = gauges_[gi];
    if (g.window >= 0)
        throw Error("gauge " + quote_cut(g.name) + " is already placed in window " +
                    format_uint(windows_[static_cast<std::size_t>(g.window)].ident));
    if (!find_window(window)) add_window(window, true);
    // Looked up only now, because adding a window may move the others in memory.
    Window* w = find_window(window);
    w->gauges.push_back(gi);
    // The difference of the pointers is the window's position in windows_. Positions last when the
    // vector grows; pointers would not.
    g.window = static_cast<int>(w - windows_.data());
    g.header->position = PIXPOINT{x, y};
    g.x = x;
    g.y = y;
    g.width = width;
    g.height = height;
}

std::optional<std::size_t> Host::find_gauge(std::string_view gauge) const {
    std::string key(gauge);
    // Full names go first, so a gauge whose full name equals another's identifier is the one
    // found.
    if (auto it = gauge_by_name_.find(key); it != gauge_by_name_.end()) return it->second;
    if (auto it = gauge_by_id_.find(key); it != gauge_by_id_.end()) return it->second;
    return std::nullopt;
}

std::size_t Host::gauge_index(std::string_view gauge) const {
    if (auto i = find_gauge(gauge)) return *i;
    throw Error("unknown gauge " + quote_cut(gauge));
}

const Host::Gauge& Host::placed_gauge(std::string_view gauge) const {
    const Gauge& g = gauges_[gauge_index(gauge)];
    if (g.window < 0) throw Error("gauge " + quote_cut(g.id) + " is not placed in any window");
    return g;
}

bool Host::is_placed(std::string_view gauge) const {
    auto i = find_gauge(gauge);
    return i && gauges_[*i].window >= 0;
}

std::string Host::gauge_name(std::size_t i) const { return i < gauges_.size() ? gauges_[i].name : std::string(); }

Host::Window* Host::find_window(std::uint32_t ident) {
    for (Window& w : windows_)
        if (w.ident == ident) return &w;
    return nullptr;
}

const Host::Window* Host::find_window(std::uint32_t ident) const {
    for (const Window& w : windows_)
        if (w.ident == ident) return &w;
    return nullptr;
}

Host::Window& Host::window(std::uint32_t ident) {
    if (Window* w = find_window(ident)) return *w;
    throw Error("unknown window " + format_uint(ident));
}

std::vector<std::uint32_t> Host::windows() const {
    std::vector<std::uint32_t> out;
    for (const Window& w : windows_) out.push_back(w.ident);
    return out;
}

std::vector<PlacedGauge> Host::window_gauges(std::uint32_t ident) const {
    const Window* w = find_window(ident);
    if (!w) throw Error("unknown window " + format_uint(ident));
    std::vector<PlacedGauge> out;
    for (std::size_t gi : w->gauges) {
        const Gauge& g = gauges_[gi];
        out.push_back(PlacedGauge{g.id, g.header, g.x, g.y, g.width, g.height});
    }
    return out;
}

std::optional<std::pair<std::int32_t, std::int32_t>> Host::window_size(std::uint32_t ident) const {
    const Window* w = find_window(ident);
    if (!w) throw Error("unknown window " + format_uint(ident));
    return w->size;
}

std::vector<std::uint32_t> Host::open_windows() const {
    std::vector<std::uint32_t> out;
    for (const Window& w : windows_)
        if (w.open) out.push_back(w.ident);
    // Sorted by identifier, while windows() keeps the order in which they were added.
    std::sort(out.begin(), out.end());
    return out;
}

// ---- Life -----------------------------------------------------------------------

void Host::start() {
    if (started_) return;
    // Set before any module code runs, so layout changes are refused from the module's first call
    // on.
    started_ = true;
    if (linkage_->module_init) linkage_->module_init();
    auto resource = reinterpret_cast<std::uintptr_t>(options_.resource);
    // Gauges in closed windows are installed too, so that a window opened later needs no further
    // setup. A gauge placed in no window gets no callback at all.
    for (const Window& w : windows_)
        for (std::size_t gi : w.gauges) {
            Gauge& g = gauges_[gi];
            g.created = true;
            if (g.header->gauge_callback) g.header->gauge_callback(g.header, PANEL_SERVICE_PRE_INSTALL, resource);
        }
    drain_sounds();
}

void Host::stop() {
    // A second call does nothing, and neither does one on a panel that never started; the
    // destructor relies on both.
    if (!started_ || stopped_) return;
    stopped_ = true;
    // The reverse of the start: first the gauges, then the module. Sound requests made by the
    // gauges' last callbacks are taken before the module is shut down.
    for (const Window& w : windows_)
        for (std::size_t gi : w.gauges) {
            Gauge& g = gauges_[gi];
            if (g.created && g.header->gauge_callback) g.header->gauge_callback(g.header, PANEL_SERVICE_PRE_KILL, 0);
        }
    drain_sounds();
    if (linkage_->module_deinit) linkage_->module_deinit();
}

void Host::ensure_started() {
    // The first frame or click starts the panel by itself, but a stopped panel cannot be started
    // again.
    if (stopped_) throw Error("the panel has stopped");
    start();
}

// ---- Frames ---------------------------------------------------------------------

double Host::clock() const { return time_base_ + static_cast<double>(frames_since_time_) / options_.fps; }

void Host::set_time(double seconds) {
    if (!(std::isfinite(seconds) && seconds >= 0))
        throw Error("the time must be a number of seconds, 0 or more, not " + format_double(seconds));
    // The clock is a base plus frames counted since. At 20 frames a second, setting 100 and
    // running 3 frames gives 100.15, with no sum of rounded steps.
    time_base_ = seconds;
    frames_since_time_ = 0;
}

void Host::frame(std::uint64_t count) {
    ensure_started();
    for (std::uint64_t i = 0; i < count; ++i) run_frame();
}

void Host::run_frame() {
    // A sound played once counts as playing until the next frame begins. A second play request in
    // the same frame is therefore no change, and one in the next frame is reported again.
    for (SoundTrack& t : sound_tracks_) t.once = false;
    // Window commands from callbacks wait until here, so the set of open windows does not change
    // while a frame walks over it. They run in the order they came: two toggles of one window
    // cancel out.
    for (auto [op, ident] : pending_windows_) {
        Window* w = find_window(ident);
        if (!w) continue;
        w->open = op == WindowOp::open ? true : op == WindowOp::close ? false : !w->open;
    }
    pending_windows_.clear();

    ++frames_since_time_;
    ++total_frames_;
    // Token 1 from the frame count itself, so that at 18 frames a second it rises by
    // exactly one a frame whatever rounding the clock's sum would bring.
    flat_tokens_[1].n = std::floor(time_base_ * 18.0 + static_cast<double>(frames_since_time_) * 18.0 / options_.fps);
    flat_tokens_[604].n = flat_tokens_[607].n = clock();
    // The aircraft moves after the clock and before the gauges, which therefore see its values for
    // this same frame.
    if (aircraft_) {
        AircraftHost values(*this);
        // The step is the clock's difference, not 1 / fps, so a jump made by set_time is part of
        // it; a jump backwards makes it negative.
        aircraft_->advance(clock() - aircraft_clock_, values);
        aircraft_clock_ = clock();
    }

    // Two passes: the update callbacks of all open windows run before any element is read, so an
    // element sees what every gauge's update has set, whatever the order of the windows. Gauges in
    // closed windows are skipped and keep their last recorded values.
    for (const Window& w : windows_)
        if (w.open)
            for (std::size_t gi : w.gauges)
                if (GAUGEHDR* h = gauges_[gi].header; h->gauge_callback)
                    h->gauge_callback(h, PANEL_SERVICE_PRE_UPDATE, 0);
    for (const Window& w : windows_)
        if (w.open)
            for (std::size_t gi : w.gauges) record_values(gauges_[gi]);
    drain_sounds();
}

double Host::token_value(const MODULE_VAR& var) const {
    return token_is_bcd(var.id) ? static_cast<double>(var.var_value.d) : var.var_value.n;
}

void Host::refresh(MODULE_VAR& var) const {
    // An empty source is left alone, which also keeps token 0 out of the tokens noted as read.
    if (var.id != TOKEN_NONE) lookup(&var);
}

void Host::record_values(Gauge& g) {
    // The choice is made once for each gauge; inside the walk it is fixed at compile time.
    if (g.watched)
        walk_elements<true>(g);
    else
        walk_elements<false>(g);
}

// Every element's sources refreshed and its callbacks called, in the tree's pre-order;
// with Keep, what they gave is kept for the queries and the pictures (a gauge nobody asks
// about keeps nothing).
template <bool Keep>
void Host::walk_elements(Gauge& g) {
    g.ran = true;
    // A coordinate: the callback's value, else the source token's, else 0.
    auto coordinate = [this](MODULE_VAR& source, auto update, auto* element) {
        // Refreshed even when a callback gives the value, because the callback receives the
        // element and may read its source there.
        refresh(source);
        if (update) return update(element);
        return source.id != TOKEN_NONE ? token_value(source) : 0.0;
    };
    // Moving images, sprites and sliders all have an x and a y of that kind.
    auto xy = [&coordinate](auto* element, Value& v) {
        v.v[0] = coordinate(element->source_x, element->update_x, element);
        v.v[1] = coordinate(element->source_y, element->update_y, element);
        v.present = true;
    };
    // Takes the values of a gauge that is not watched. Its callbacks must run all the same, as
    // they may change the module's state.
    Value scratch;
    for (std::size_t i = 0; i < g.elements.size(); ++i) {
        ELEMENT_HEADER* e = g.elements[i];
        Value& v = Keep ? g.values[i] : scratch;
        // Cleared on each walk and set again only where something gives a value, so static images
        // and icons never report one.
        v.present = false;
        if constexpr (Keep) v.count = static_cast<std::uint8_t>(element_value_count(e->type));
        switch (e->type) {
            case ELEMENT_TYPE_ICON:
                // The type number alone decides which record is taken to lie behind the header,
                // here and in the cases below.
                refresh(reinterpret_cast<ELEMENT_ICON*>(e)->source);
                break;
            case ELEMENT_TYPE_NEEDLE: {
                auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
                refresh(n->source);
                // A needle with neither a callback nor a source has no value to report, yet it
                // still gets an angle below, the one for 0.
                if (n->update || n->source.id != TOKEN_NONE) {
                    v.v[0] = n->update ? n->update(n) : token_value(n->source);
                    v.present = true;
                }
                if constexpr (Keep) {
                    // The first frame draws the needle where it points; later ones turn
                    // it no faster than it may go.
                    const double target = host::needle_angle(*n, v.present ? v.v[0] : 0.0);
                    // With a limit of 6 degrees and a target that goes from 0 to 20, the frames
                    // draw 6, 12, 18 and 20.
                    v.angle = v.angled ? step_needle(v.angle, target, n->max_degrees_per_update) : target;
                    v.angled = true;
                }
                break;
            }
            case ELEMENT_TYPE_STRING: {
                auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
                const MODULE_VAR* source = nullptr;
                // All sources are refreshed, since the callback may use any of them. Without a
                // callback the first one in use gives the value.
                for (MODULE_VAR& m : s->source) {
                    refresh(m);
                    if (!source && m.id != TOKEN_NONE) source = &m;
                }
                if (s->update || source) {
                    v.v[0] = s->update ? s->update(s) : token_value(*source);
                    v.present = true;
                    if constexpr (Keep) {
                        // The text is copied after the callback, which may have rewritten it. The
                        // count stops one byte short of the capacity, so a text without an end is
                        // cut and room for the terminator remains.
                        std::size_t len = 0;
                        while (len + 1 < STRING_TEXT_CAPACITY && s->text[len]) ++len;
                        std::memcpy(v.text, s->text, len);
                        v.text[len] = '\0';
                    }
                }
                break;
            }
            case ELEMENT_TYPE_MOVING_IMAGE:
                xy(reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e), v);
                break;
            case ELEMENT_TYPE_SLIDER:
                xy(reinterpret_cast<ELEMENT_SLIDER*>(e), v);
                break;
            case ELEMENT_TYPE_SPRITE: {
                auto* s = reinterpret_cast<ELEMENT_SPRITE*>(e);
                xy(s, v);
                v.v[2] = coordinate(s->source_angle, s->update_angle, s);
                break;
            }
            default:
                break;
        }
    }
}

void Host::watch_only(const std::set<std::string, std::less<>>& gauges) {
    // Either form of the name will do. Gauges left out still run in full, but their values are no
    // longer kept; an empty set leaves out all of them.
    for (Gauge& g : gauges_) g.watched = gauges.count(g.id) > 0 || gauges.count(g.name) > 0;
}

// ---- Host values ----------------------------------------------------------------

void Host::set_token(std::uint32_t id, double value) {
    if (id == TOKEN_NONE) throw Error("token 0 is not a token variable");
    if (is_clock_token(id)) throw Error("token " + format_uint(id) + " belongs to the clock; set the time instead");
    Token& t = token_slot(id);
    if (token_is_bcd(id)) {
        // Fractions, negative numbers, NaN and anything above 4294967295 are refused here; the
        // other tokens take any double.
        auto d = whole_number(value, 0, UINT32_MAX);
        if (!d)
            throw Error("token " + format_uint(id) + " holds an unsigned 32-bit integer, not " + format_double(value));
        t.d = static_cast<std::uint32_t>(*d);
    } else {
        t.n = value;
    }
}

// Low identifiers index an array, and the rest live in a map where the first use here makes an
// entry. find_token makes none, so reading an unknown token adds nothing.
Host::Token& Host::token_slot(std::uint32_t id) { return id < kFlatTokens ? flat_tokens_[id] : far_tokens_[id]; }

const Host::Token* Host::find_token(std::uint32_t id) const {
    if (id < kFlatTokens) return &flat_tokens_[id];
    auto it = far_tokens_.find(id);
    return it == far_tokens_.end() ? nullptr : &it->second;
}

std::vector<std::uint32_t> Host::tokens_read() const {
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 1; id < kFlatTokens; ++id)
        if (token_read_[id]) ids.push_back(id);
    ids.insert(ids.end(), far_tokens_read_.begin(), far_tokens_read_.end());
    return ids;
}

std::vector<std::string> Host::calculations_asked() const { return {calc_asked_.begin(), calc_asked_.end()}; }

double Host::token(std::uint32_t id) const {
    const Token* t = find_token(id);
    if (!t) return 0;
    return token_is_bcd(id) ? static_cast<double>(t->d) : t->n;
}

void Host::lookup(MODULE_VAR* var) const {
    if (!var) return;
    const std::uint32_t id = var->id;
    if (id >= kFlatTokens) return lookup_far(var);
    token_read_[id] = 1;  // the module's every read: kept short
    give(flat_tokens_[id], var);
}

void Host::lookup_far(MODULE_VAR* var) const {
    const std::uint32_t id = var->id;
    // The record of tokens read is limited in size, so a module that asks for ever new identifiers
    // cannot make it grow without end. A token nobody has set reads as zero.
    if (far_tokens_read_.size() < kFlatTokens) far_tokens_read_.insert(id);
    const Token* found = find_token(id);
    give(found ? *found : Token{}, var);
}

namespace {

// Named-variable identifiers last as long as the process, as the simulator's do: a module
// that keeps an identifier across hosts (a test bed makes one per test) still reaches its
// variable. Values belong to each host.
class NamedIds {
public:
    static std::int32_t id(std::string_view name, bool create) {
        auto& ids = table();
        if (auto it = ids.find(std::string(name)); it != ids.end()) return it->second;
        if (!create) return -1;
        // Names are never removed, so the size plus one is always a new number: the first name
        // gets 1, the second 2. Valid identifiers thus run without gaps from 1 to the table's
        // size.
        const auto id = static_cast<std::int32_t>(ids.size() + 1);
        ids.emplace(std::string(name), id);
        return id;
    }
    static bool valid(std::int32_t id) { return id >= 1 && static_cast<std::size_t>(id) <= table().size(); }
    static std::vector<std::string> names() {
        std::vector<std::string> n;
        for (const auto& [name, id] : table()) n.push_back(name);
        std::sort(n.begin(), n.end());
        return n;
    }

private:
    static std::unordered_map<std::string, std::int32_t>& table() {
        static std::unordered_map<std::string, std::int32_t> ids;
        return ids;
    }
};

}  // namespace

std::vector<std::string> Host::named_registered() const { return NamedIds::names(); }

std::int32_t Host::register_named(const char* name) {
    if (!name) return -1;
    return NamedIds::id(name, true);
}

double Host::named_by_id(std::int32_t id) const {
    // A variable not set in this host reads 0, and so does the -1 that stands for an unknown name.
    auto it = named_.find(id);
    return it == named_.end() ? 0.0 : it->second;
}

void Host::set_named_by_id(std::int32_t id, double value) {
    // Writes to an identifier that was never given out are dropped.
    if (NamedIds::valid(id)) named_[id] = value;
}

void Host::set_named(std::string_view name, double value) { set_named_by_id(NamedIds::id(name, true), value); }

// Asking does not register the name, so a query leaves named_registered as it was.
double Host::named(std::string_view name) const { return named_by_id(NamedIds::id(name, false)); }

void Host::set_calc(std::string_view expression, double value) {
    calc_[std::string(expression)] = value;
    calc_seen_.clear();  // an expression answered 0 until now has its answer
}

double Host::calc(std::string_view expression) const {
    auto it = calc_.find(expression);
    return it == calc_.end() ? 0.0 : it->second;
}

// ---- The aircraft ---------------------------------------------------------------

void Host::set_aircraft(bool on) {
    if (!on) {
        // The tokens keep the values the aircraft gave them last.
        aircraft_.reset();
        return;
    }
    // Switching on twice keeps the running aircraft and does not load it again.
    if (aircraft_) return;
    aircraft_ = std::make_unique<Aircraft>();
    AircraftHost values(*this);
    aircraft_->load(values);
    // Without this the first step would also cover the time before the aircraft was switched on.
    aircraft_clock_ = clock();
}

std::int32_t Host::calculate(const char* code, double* result, std::int32_t* int_result,
                             const char** string_result) const {
    double value = 0;
    if (code) {
        const std::string_view expression(code);
        // The address is compared first, which is cheap and enough to pass over texts kept
        // elsewhere. The text is compared as well, because a module may write a new expression
        // into the same buffer.
        auto seen = std::find_if(calc_seen_.begin(), calc_seen_.end(),
                                 [&](const CalcAsked& c) { return c.code == code && c.text == expression; });
        if (seen == calc_seen_.end()) {
            const auto it = calc_.find(expression);
            // Null means that no answer is set. That is remembered too, so a repeated unknown
            // expression costs no second search in calc_; set_calc therefore has to clear the
            // list.
            const double* answer = it != calc_.end() ? &it->second : nullptr;
            if (calc_asked_.size() < 1024 && calc_asked_.find(expression) == calc_asked_.end())
                calc_asked_.emplace(expression);
            if (calc_seen_.size() >= 64) calc_seen_.clear();  // a module that builds its texts
            seen = calc_seen_.insert(calc_seen_.end(), CalcAsked{code, std::string(expression), answer});
        }
        if (seen->value) value = *seen->value;
    }
    if (result) *result = value;
    // For example 2.9 gives 2, -2.9 gives -2 and 1e10 gives 2147483647.
    if (int_result) {
        // Truncated and clamped; NaN gives 0.
        double t = std::isnan(value) ? 0.0 : std::clamp(std::trunc(value), -2147483648.0, 2147483647.0);
        *int_result = static_cast<std::int32_t>(t);
    }
    if (string_result) *string_result = "";
    // An expression without an answer still counts as calculated, with the value 0; only a null
    // text returns 0.
    return code ? 1 : 0;
}

// ---- Windows and key events -----------------------------------------------------

void Host::open(std::uint32_t ident) { window(ident).open = true; }
// Like open and toggle, this acts at once and throws for an unknown window. Requests from the
// module go through window_command, which waits for the next frame and drops unknown windows.
void Host::close(std::uint32_t ident) { window(ident).open = false; }
void Host::toggle(std::uint32_t ident) {
    Window& w = window(ident);
    w.open = !w.open;
}

void Host::window_command(WindowOp op, std::uint32_t ident) {
    if (find_window(ident)) pending_windows_.emplace_back(op, ident);
}

void Host::key_event(std::uint32_t event, std::uint32_t value) {
    // With the log off, events are neither kept nor counted. With it on, those beyond the limit
    // are counted, for the "... and N more" of keys_line.
    if (!log_keys_) {
    } else if (keys_.size() < options_.key_log_limit) {
        keys_.push_back(KeyEvent{event, value});
    } else if (keys_not_kept_ < UINT64_MAX) {
        ++keys_not_kept_;
    }
    // The aircraft answers within the call, so module code that looks up a token right after
    // sending the event sees the new value.
    if (aircraft_) {
        AircraftHost values(*this);
        aircraft_->key_event(event, value, values);
    }
    // For the three window events the value is the window's identifier.
    if (event == KEY_PANEL_WINDOW_TOGGLE) window_command(WindowOp::toggle, value);
    if (event == KEY_PANEL_WINDOW_OPEN) window_command(WindowOp::open, value);
    if (event == KEY_PANEL_WINDOW_CLOSE) window_command(WindowOp::close, value);
}

KeyLog Host::take_key_log() {
    KeyLog log{std::move(keys_), keys_not_kept_};
    // A vector that was moved from has no specified content, so it is emptied explicitly.
    keys_ = {};
    keys_not_kept_ = 0;
    return log;
}

// The count of events beyond the limit is dropped here; take_key_log returns it.
std::vector<KeyEvent> Host::take_keys() { return take_key_log().events; }

// ---- Mouse ----------------------------------------------------------------------

const MOUSERECT* Host::hit(const Gauge& g, std::int32_t x, std::int32_t y, std::uint32_t kinds) const {
    const MOUSERECT* r = g.header->mouse_rects;
    // The first area in the list that holds the point and accepts one of the kinds wins, so order
    // decides where areas overlap. An area that takes only the right button does not block a left
    // click.
    for (std::size_t n = 0; r && n < MAX_MOUSE_RECTS && r->type != MOUSE_RECT_EOL; ++n, ++r) {
        if (r->type != MOUSE_RECT_CHILD || !(r->mouse_flags & kinds)) continue;
        // The far edges are outside: a box that starts at 10 and is 5 wide holds 10 to 14.
        const PIXBOX& b = r->box;
        // In 64 bits, so that a box at the edge of the 32-bit range cannot overflow.
        if (x >= b.x && std::int64_t{x} < std::int64_t{b.x} + b.w && y >= b.y &&
            std::int64_t{y} < std::int64_t{b.y} + b.h)
            return r;
    }
    return nullptr;
}

void Host::send_mouse(const MOUSERECT* area, std::int32_t x, std::int32_t y, std::uint32_t flag) {
    if (!area || !area->callback) return;
    PIXPOINT p{x, y};
    area->callback(&p, flag);
    drain_sounds();
}

void Host::click(std::string_view gauge, std::int32_t x, std::int32_t y, Button button) {
    // The gauge is checked before the panel starts, so a wrong name throws without running any
    // module code.
    const Gauge& g = placed_gauge(gauge);
    ensure_started();
    std::uint32_t flag = button_flag(button);
    send_mouse(hit(g, x, y, flag), x, y, flag);
}

void Host::hold(std::string_view gauge, std::int32_t x, std::int32_t y, std::uint64_t frames) {
    const Gauge& g = placed_gauge(gauge);
    click(gauge, x, y, Button::left);
    // Holding for 3 frames gives one left click, then three times a repeat event followed by a
    // frame. The area is looked up anew each time, as the module may have changed its areas.
    for (std::uint64_t i = 0; i < frames; ++i) {
        send_mouse(hit(g, x, y, MOUSE_DOWN_REPEAT), x, y, MOUSE_DOWN_REPEAT);
        run_frame();
    }
}

// ---- Elements -------------------------------------------------------------------

std::size_t Host::checked_element(std::string_view gauge, std::size_t index) const {
    std::size_t gi = gauge_index(gauge);
    const Gauge& g = gauges_[gi];
    if (index >= g.elements.size())
        throw Error("gauge " + quote_cut(g.id) + " has no element " + format_uint(index) + " (it has " +
                    format_uint(g.elements.size()) + ", from 0)");
    return gi;
}

std::size_t Host::element_count(std::string_view gauge) const { return gauges_[gauge_index(gauge)].elements.size(); }

ELEMENT_HEADER* Host::element(std::string_view gauge, std::size_t index) const {
    return gauges_[checked_element(gauge, index)].elements[index];
}

ELEMENT_KIND Host::element_kind(std::string_view gauge, std::size_t index) const { return element(gauge, index)->type; }

bool Host::element_shown(std::string_view gauge, std::size_t index) const {
    // Read from the module's record at the time of the question, unlike the values, which come
    // from the last recorded frame.
    return !(element(gauge, index)->image_flags & IMAGE_HIDDEN);
}

std::optional<ElementValue> Host::element_value(std::string_view gauge, std::size_t index) const {
    const Gauge& g = gauges_[checked_element(gauge, index)];
    const Value& v = g.values[index];
    // Nothing is reported before the gauge's first frame in an open window, nor for an element
    // without a source or callback.
    if (!g.ran || !v.present) return std::nullopt;
    ElementValue out{g.elements[index]->type, v.count, {v.v[0], v.v[1], v.v[2]}, {}};
    if (out.kind == ELEMENT_TYPE_STRING) out.text = v.text;
    return out;
}

std::optional<double> Host::needle_angle(std::string_view gauge, std::size_t index) const {
    const Gauge& g = gauges_[checked_element(gauge, index)];
    const Value& v = g.values[index];
    // This does not ask for a value: a needle without one still has the angle it was drawn at.
    if (!g.ran || !v.angled || g.elements[index]->type != ELEMENT_TYPE_NEEDLE) return std::nullopt;
    return v.angle;
}

// ---- Inspection -----------------------------------------------------------------

namespace {

const char* const NO_INSPECT = "the module has no inspection export (" ACPX_EXPORT_INSPECT
                               "); state fields, sounds and volumes need its inspection build";

template <class T>
T read_field(const INSPECT_FIELD& f, std::uint32_t index) {
    T v;
    // Copied bytewise, so the module's storage need not be aligned for T. The index is widened
    // before the multiplication, which then happens in the size of a pointer offset.
    std::memcpy(&v, static_cast<const unsigned char*>(f.address) + std::size_t{index} * sizeof(T), sizeof(T));
    return v;
}

}  // namespace

void Host::require_inspect() const {
    if (!inspect_) throw Error(NO_INSPECT);
}

const INSPECT_FIELD& Host::field(std::string_view name, std::uint32_t& index) const {
    require_inspect();
    std::string_view base = name;
    std::optional<std::uint32_t> wanted;
    if (std::size_t lb = name.find('['); lb != std::string_view::npos) {
        std::string_view digits = name.substr(lb + 1);
        // What follows the bracket must be 1 to 10 digits and the closing bracket, so "gear[2]"
        // passes and "gear[]" does not. Ten digits cannot overflow the 64-bit sum below, and its
        // result is then checked against 32 bits.
        if (digits.size() < 2 || digits.back() != ']' || digits.size() > 11)
            throw Error("malformed state field " + quote_cut(name));
        digits.remove_suffix(1);
        std::uint64_t n = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') throw Error("malformed state field " + quote_cut(name));
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (n > UINT32_MAX) throw Error("state field index out of range in " + quote_cut(name));
        wanted = static_cast<std::uint32_t>(n);
        base = name.substr(0, lb);
    }
    auto it = field_by_name_.find(std::string(base));
    if (it == field_by_name_.end()) throw Error("unknown state field " + quote_cut(base));
    const INSPECT_FIELD& f = inspect_->fields[it->second];
    // A bare name is accepted only for a field of one element, which "name[0]" reaches as well.
    if (!wanted && f.count > 1)
        throw Error("state field " + quote_cut(base) + " is an array of " + format_uint(f.count) +
                    "; name one element, as " + std::string(base) + "[0]");
    index = wanted.value_or(0);
    if (index >= f.count)
        throw Error("state field " + quote_cut(base) + " has " + format_uint(f.count) + " element" +
                    (f.count == 1 ? "" : "s") + "; there is no [" + format_uint(index) + "]");
    if (!f.address) throw Error("state field " + quote_cut(base) + " has no storage");
    // With this test state() can treat whatever its integer and float cases leave over as a
    // double.
    if (f.type > INSPECT_F64) throw Error("state field " + quote_cut(base) + " has an unknown type");
    return f;
}

StateValue Host::state(std::string_view name) const {
    std::uint32_t index = 0;
    const INSPECT_FIELD& f = field(name, index);
    switch (f.type) {
        case INSPECT_U8:
            return {true, read_field<std::uint8_t>(f, index), 0};
        case INSPECT_I8:
            return {true, read_field<std::int8_t>(f, index), 0};
        case INSPECT_U16:
            return {true, read_field<std::uint16_t>(f, index), 0};
        case INSPECT_I16:
            return {true, read_field<std::int16_t>(f, index), 0};
        case INSPECT_U32:
            return {true, read_field<std::uint32_t>(f, index), 0};
        case INSPECT_I32:
            return {true, read_field<std::int32_t>(f, index), 0};
        case INSPECT_F32:
            return {false, 0, read_field<float>(f, index)};
        case INSPECT_F64:
            break;
    }
    return {false, 0, read_field<double>(f, index)};
}

std::size_t Host::sound_index(std::string_view name) const {
    require_inspect();
    // The position in the list of names is the sound's number in requests and volume calls.
    // Entries without a name are passed over.
    for (std::size_t i = 0; i < sound_tracks_.size(); ++i)
        if (const char* n = inspect_->sound_names[i]; n && name == n) return i;
    throw Error("unknown sound " + quote_cut(name));
}

bool Host::has_sound(std::string_view name) const {
    // A missing inspection export answers false here, where sound_index throws.
    if (!inspect_) return false;
    for (std::size_t i = 0; i < sound_tracks_.size(); ++i)
        if (const char* n = inspect_->sound_names[i]; n && name == n) return true;
    return false;
}

std::optional<std::int32_t> Host::volume(std::string_view sound) const {
    std::size_t i = sound_index(sound);
    std::int32_t v = 0;
    // No volume comes back when the module offers no such function or the function returns 0; an
    // unknown name has already thrown.
    if (!inspect_->sound_volume || !inspect_->sound_volume(static_cast<std::uint32_t>(i), &v)) return std::nullopt;
    return v;
}

void Host::drain_sounds() {
    if (!inspect_ || !inspect_->take_sound_requests) return;
    SOUND_REQUEST batch[SOUND_BATCH];
    for (int round = 0; round < MAX_SOUND_BATCHES; ++round) {
        // The count comes from the module, so it is limited to the size of the batch before it is
        // used.
        std::uint32_t n = std::min(inspect_->take_sound_requests(batch, SOUND_BATCH), SOUND_BATCH);
        for (std::uint32_t k = 0; k < n; ++k) {
            const SOUND_REQUEST& r = batch[k];
            if (r.sound >= sound_tracks_.size()) continue;
            SoundTrack& t = sound_tracks_[r.sound];
            // Only real changes are reported. A play or loop request for a sound already playing
            // does nothing, and neither does a stop for a silent one: play, play, stop in one
            // frame gives one play and one stop.
            bool playing = t.looping || t.once;
            std::optional<SoundChangeKind> change;
            switch (r.kind) {
                case SOUND_REQUEST_PLAY:
                    if (!playing) t.once = true, change = SoundChangeKind::play;
                    break;
                case SOUND_REQUEST_LOOP:
                    if (!playing) t.looping = true, change = SoundChangeKind::loop;
                    break;
                case SOUND_REQUEST_STOP:
                    if (playing) t = SoundTrack{}, change = SoundChangeKind::stop;
                    break;
            }
            // The tracks above are kept up to date even with the log off or full, so that changes
            // are judged rightly once logging goes on.
            if (change && log_sounds_ && sound_changes_.size() < kKeyLogLimit)
                sound_changes_.emplace_back(*change, r.sound);
        }
        // A batch that is not full means the module had no more requests waiting.
        if (n < SOUND_BATCH) break;
    }
    if (inspect_->dropped_sound_requests) dropped_ = inspect_->dropped_sound_requests();
}

std::vector<SoundChange> Host::take_sounds() {
    drain_sounds();  // a test bed may call module code directly, outside any host call
    std::vector<SoundChange> out;
    out.reserve(sound_changes_.size());
    for (auto [kind, sound] : sound_changes_) {
        const char* name = inspect_->sound_names[sound];
        // A sound without a name is reported by its number, such as "#5".
        out.push_back(SoundChange{kind, name ? name : "#" + format_uint(sound)});
    }
    sound_changes_.clear();
    return out;
}

// ---- Query lines ----------------------------------------------------------------

std::string Host::show_state(std::string_view name) const {
    return "state " + std::string(name) + " " + state_text(state(name));
}

std::string Host::show_element(std::string_view gauge, std::size_t index) const {
    bool shown = element_shown(gauge, index);
    // Prints the short identifier even when the question used the full name.
    return "element " + gauges_[gauge_index(gauge)].id + " " + format_uint(index) + (shown ? " shown" : " hidden");
}

std::string Host::show_value(std::string_view gauge, std::size_t index) const {
    auto v = element_value(gauge, index);
    return value_line(gauges_[gauge_index(gauge)].id, index, v);
}

std::string Host::show_keys() {
    // Asking empties the log, so a second question without new events prints just "keys".
    KeyLog log = take_key_log();
    return keys_line(log.events, log.more);
}
std::string Host::show_sounds() { return sounds_line(take_sounds()); }

std::string Host::show_volume(std::string_view sound) const {
    auto v = volume(sound);
    return "volume " + std::string(sound) + " " + (v ? format_int(*v) : "none");
}

std::string Host::show_windows() const { return windows_line(open_windows()); }

std::string Host::show_token(std::uint32_t id) const {
    // A 32-bit whole number survives the way through double unchanged. It is printed as an integer
    // because format_double keeps 9 digits and would turn 4294967295 into 4.2949673e+09.
    double v = token(id);
    return "token " + format_uint(id) + " " +
           (token_is_bcd(id) ? format_uint(static_cast<std::uint32_t>(v)) : format_double(v));
}

std::string Host::show_named(std::string_view name) const {
    return "named " + std::string(name) + " " + format_double(named(name));
}

std::string Host::show_gauges() const {
    std::string out;
    // Lists placed and unplaced gauges alike, in the linkage's order and counted from 1.
    for (std::size_t i = 0; i < gauges_.size(); ++i)
        out += "gauge " + format_uint(i + 1) + " " + gauges_[i].name + "\n";
    return out;
}

}  // namespace acpx::host
