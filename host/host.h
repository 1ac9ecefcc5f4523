// The replacement host's core: plays the simulator's panel system for one loaded gauge
// module, given the module's ImportTable, Linkage and (optionally) its inspection export.
//
// It writes its services table into ImportTable, places gauges in numbered windows, creates
// them (service 2), runs visual frames (clock tokens, service 6 to every gauge of every open
// window in configuration order, then every element callback in pre-order), delivers mouse
// events by hit-testing mouse-area lists, carries out the module's window commands from the
// next frame on, and records key events and sound requests. Everything a scenario can ask
// is answered twice: as structured values for tests, and as the exact line panelhost prints.
//
// The module's services carry no context, so one Host at a time may exist in a process.
// Every call into the module comes from the thread that calls the Host. Bad arguments
// (an unknown gauge, window, field, sound or element) throw Error.
//
// Test-bed use:
//     acpx::host::Host host(&ImportTable, reinterpret_cast<const GAUGESLINKAGE*>(&Linkage), &AcpanelxInspect);
//     host.place(10080, "elec_ac_sw_k1", 0, 0);   // an open window 10080 with one gauge
//     host.frame();                                // starts the panel, then one frame
//     host.click("elec_ac_sw_k1", 60, 50);
//     host.frame();
//     EXPECT_EQ(host.show_element("elec_ac_sw_k1", 2), "element elec_ac_sw_k1 2 shown");
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/error.h"
#include "module/gauges.h"
#include "module/inspect.h"

namespace acpx::host {

struct PanelConfig;
class Aircraft;

enum class Button { left, right, move };

// The flag a mouse callback receives for a button (left 0x20000000, right 0x80000000,
// move 0x00400000).
std::uint32_t button_flag(Button b);

struct KeyEvent {
    std::uint32_t event;
    std::uint32_t value;
    bool operator==(const KeyEvent&) const = default;
};

enum class SoundChangeKind { play, loop, stop };

struct SoundChange {
    SoundChangeKind kind;
    std::string name;
    bool operator==(const SoundChange&) const = default;
};

// What an element's callbacks (or source tokens) gave in the gauge's last frame.
struct ElementValue {
    ELEMENT_KIND kind;
    int count;  // numbers in `v`: needle and string 1, moving image and slider 2, sprite 3
    double v[3];
    std::string text;  // strings only
};

// A gauge as its window holds it: where the panel configuration puts it and how large.
struct PlacedGauge {
    std::string id;
    const GAUGEHDR* header;
    std::int32_t x, y;
    std::optional<std::int32_t> width, height;  // as configured; else the gauge's own
};

// A SystemsState field's value: integers exactly, floating values as doubles.
struct StateValue {
    bool integer;
    std::int64_t i;
    double d;
    double number() const { return integer ? static_cast<double>(i) : d; }
};

// The key events sent since the log was last taken: the first kKeyLogLimit of them (the
// Host's option), and how many more came that were only counted. The bound keeps a long
// run from holding every event (a cold aircraft sends a dozen a frame).
constexpr std::size_t kKeyLogLimit = 100'000;
struct KeyLog {
    std::vector<KeyEvent> events;
    std::uint64_t more = 0;
};

// The text of the line a query prints, for each kind of answer. Key events not kept end
// the line with "... and N more".
std::string keys_line(const std::vector<KeyEvent>& keys, std::uint64_t more = 0);
std::string sounds_line(const std::vector<SoundChange>& sounds);
std::string windows_line(const std::vector<std::uint32_t>& windows);
std::string state_text(const StateValue& v);
// "value G I ..." for an element value, or "value G I none".
std::string value_line(std::string_view gauge, std::size_t index, const std::optional<ElementValue>& v);
const char* element_kind_name(ELEMENT_KIND kind);
// How many numbers `show value` prints for an element kind (0: it always prints none).
int element_value_count(ELEMENT_KIND kind);
const char* sound_change_prefix(SoundChangeKind kind);

// A gauge's identifier: its name without the "tarvek " prefix.
std::string_view gauge_identifier(std::string_view name);

class Host {
public:
    struct Options {
        double fps = 18;                           // visual frames per host second
        RESOURCE_HANDLE resource = nullptr;        // the module's resource handle, passed with service 2
        std::size_t key_log_limit = kKeyLogLimit;  // key events kept until taken
    };

    Host(GAUGESIMPORT* imports, const GAUGESLINKAGE* linkage, const ACPX_INSPECT* inspect = nullptr);
    Host(GAUGESIMPORT* imports, const GAUGESLINKAGE* linkage, const ACPX_INSPECT* inspect, Options options);
    ~Host();  // stops the panel when it runs
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // ---- Layout (before the panel starts) ----
    void load_panel(const PanelConfig& config);
    void add_window(std::uint32_t ident, bool open, std::string title = {});
    // The window's own size in its units (panel.cfg's size_mm).
    void set_window_size(std::uint32_t ident, std::int32_t width, std::int32_t height);
    // Places a gauge (full name or identifier) in a window, which is added open if new.
    void place(std::uint32_t window, std::string_view gauge, std::int32_t x = 0, std::int32_t y = 0,
               std::optional<std::int32_t> width = {}, std::optional<std::int32_t> height = {});

    // ---- Life ----
    // Creates every placed gauge in configuration order. Frames, clicks and holds start
    // the panel themselves when it has not started.
    void start();
    // Sends service 12 to every created gauge in configuration order; once.
    void stop();
    bool started() const { return started_; }

    // ---- Time ----
    void frame(std::uint64_t count = 1);
    void set_time(double seconds);  // tokens 1, 604, 607 follow at the next frame
    double clock() const;
    std::uint64_t frames_run() const { return total_frames_; }

    // ---- Host values ----
    static bool is_clock_token(std::uint32_t id) { return id == 1 || id == 604 || id == 607; }
    // BCD tokens take whole numbers 0 to 0xFFFFFFFF; the clock's tokens cannot be set.
    void set_token(std::uint32_t id, double value);
    double token(std::uint32_t id) const;
    void set_named(std::string_view name, double value);
    double named(std::string_view name) const;  // 0 until set
    void set_calc(std::string_view expression, double value);
    double calc(std::string_view expression) const;  // what the host answers for it, 0 unless set

    // ---- The aircraft behind the host (host/aircraft.h) ----
    // Switched on, it loads its fuel and answers the module's key events from then on, and
    // moves with the clock at the start of each frame; switched off, its tokens stay.
    void set_aircraft(bool on);
    bool aircraft() const { return aircraft_ != nullptr; }

    // ---- User ----
    void click(std::string_view gauge, std::int32_t x, std::int32_t y, Button button = Button::left);
    void hold(std::string_view gauge, std::int32_t x, std::int32_t y, std::uint64_t frames);
    void open(std::uint32_t window);
    void close(std::uint32_t window);
    void toggle(std::uint32_t window);

    // ---- Layout queries ----
    std::size_t gauge_count() const { return gauges_.size(); }
    std::string gauge_name(std::size_t i) const;  // i from 0, in the module's list order
    bool has_gauge(std::string_view gauge) const { return find_gauge(gauge).has_value(); }
    bool is_placed(std::string_view gauge) const;
    bool has_window(std::uint32_t ident) const { return find_window(ident) != nullptr; }
    std::vector<std::uint32_t> windows() const;       // every window, in configuration order
    std::vector<std::uint32_t> open_windows() const;  // ascending
    // A window's gauges in placement order, and its size when the configuration gives it.
    std::vector<PlacedGauge> window_gauges(std::uint32_t ident) const;
    std::optional<std::pair<std::int32_t, std::int32_t>> window_size(std::uint32_t ident) const;
    bool has_inspect() const { return inspect_ != nullptr; }
    // Throws Error, saying what is missing, when the module has no inspection export.
    void require_inspect() const;

    // ---- Elements ----
    std::size_t element_count(std::string_view gauge) const;
    ELEMENT_HEADER* element(std::string_view gauge, std::size_t index) const;  // pre-order, root 0
    ELEMENT_KIND element_kind(std::string_view gauge, std::size_t index) const;
    bool element_shown(std::string_view gauge, std::size_t index) const;
    // Empty when the element has no value or the gauge has not run a frame.
    std::optional<ElementValue> element_value(std::string_view gauge, std::size_t index) const;
    // The angle at which the host draws a needle (host/drawing.h), as the last frame left
    // it; empty when the gauge has not run a frame or the element is not a needle.
    std::optional<double> needle_angle(std::string_view gauge, std::size_t index) const;
    // Keeps element values (for element_value, show value, needle_angle and render) only
    // for these gauges from now on; every callback is still called. All are kept unless a
    // caller that knows what it will ask says so.
    void watch_only(const std::set<std::string, std::less<>>& gauges);

    // ---- Inspection ----
    // Throws Error for an unknown field, an index out of range, or no inspection export.
    StateValue state(std::string_view field) const;
    bool has_sound(std::string_view name) const;
    std::optional<std::int32_t> volume(std::string_view sound) const;  // empty: not loaded
    std::uint32_t sound_requests_dropped() const { return dropped_; }

    // ---- Logs: taking them clears them ----
    KeyLog take_key_log();
    std::vector<KeyEvent> take_keys();  // the events kept; the count of the others goes too
    std::vector<SoundChange> take_sounds();
    // Whether key events and sound changes are logged for the taking (both are, unless a
    // caller that will never take them again says so: the window commands among the key
    // events are carried out all the same).
    void set_logging(bool keys, bool sounds) { log_keys_ = keys, log_sounds_ = sounds; }
    const std::vector<KeyEvent>& keys() const { return keys_; }

    // ---- What the module has asked of the host since it was created ----
    std::vector<std::uint32_t> tokens_read() const;       // ascending
    std::vector<std::string> named_registered() const;    // every name registered in this process
    std::vector<std::string> calculations_asked() const;  // the expressions, in order

    // ---- The lines the scenario queries print ----
    std::string show_state(std::string_view field) const;
    std::string show_element(std::string_view gauge, std::size_t index) const;
    std::string show_value(std::string_view gauge, std::size_t index) const;
    std::string show_keys();
    std::string show_sounds();
    std::string show_volume(std::string_view sound) const;
    std::string show_windows() const;
    std::string show_token(std::uint32_t id) const;
    std::string show_named(std::string_view name) const;
    std::string show_gauges() const;  // one line per gauge, each ended by '\n'

private:
    struct Value {
        bool present = false;
        std::uint8_t count = 0;
        double v[3] = {0, 0, 0};
        char text[STRING_TEXT_CAPACITY] = {};
        double angle = 0;  // needles: the angle drawn, kept from frame to frame
        bool angled = false;
    };
    struct Gauge {
        GAUGEHDR* header = nullptr;
        std::string name, id;
        std::vector<ELEMENT_HEADER*> elements;  // pre-order
        std::vector<Value> values;              // per element, from the last frame run
        bool ran = false;
        bool watched = true;  // its element values are kept for show value and render
        bool created = false;
        int window = -1;  // index in windows_, -1 when not placed
        std::int32_t x = 0, y = 0;
        std::optional<std::int32_t> width, height;
    };
    struct Window {
        std::uint32_t ident;
        std::string title;
        bool open;
        std::vector<std::size_t> gauges;  // indexes in gauges_, in placement order
        std::optional<std::pair<std::int32_t, std::int32_t>> size;
    };
    enum class WindowOp { open, close, toggle };
    struct Token {
        double n = 0;
        std::uint32_t d = 0;
        bool bcd = false;  // one of the BCD tokens: its value is `d`
    };
    // A token's value into the module's record of it.
    static void give(const Token& t, MODULE_VAR* var) {
        if (t.bcd) {  // (every BCD token lies in the flat table)
            var->var_value.n = 0;
            var->var_value.d = t.d;
        } else {
            var->var_value.n = t.n;
        }
    }
    struct SoundTrack {
        bool looping = false;
        bool once = false;  // played once since the last frame
    };

    friend struct Services;

    std::optional<std::size_t> find_gauge(std::string_view gauge) const;
    std::size_t gauge_index(std::string_view gauge) const;  // throws
    const Gauge& placed_gauge(std::string_view gauge) const;
    std::size_t checked_element(std::string_view gauge, std::size_t index) const;
    Window* find_window(std::uint32_t ident);
    const Window* find_window(std::uint32_t ident) const;
    Window& window(std::uint32_t ident);  // throws
    void require_layout_stage(const char* what) const;
    void ensure_started();
    void run_frame();
    void record_values(Gauge& g);
    template <bool Keep>
    void walk_elements(Gauge& g);
    double token_value(const MODULE_VAR& var) const;
    void refresh(MODULE_VAR& var) const;
    const MOUSERECT* hit(const Gauge& g, std::int32_t x, std::int32_t y, std::uint32_t kinds) const;
    void send_mouse(const MOUSERECT* area, std::int32_t x, std::int32_t y, std::uint32_t flag);
    void drain_sounds();
    std::size_t sound_index(std::string_view name) const;                           // throws
    const INSPECT_FIELD& field(std::string_view name, std::uint32_t& index) const;  // throws

    // Services the module calls.
    void window_command(WindowOp op, std::uint32_t ident);
    void key_event(std::uint32_t event, std::uint32_t value);
    void lookup(MODULE_VAR* var) const;
    [[gnu::noinline]] void lookup_far(MODULE_VAR* var) const;  // a token beyond the flat table
    std::int32_t register_named(const char* name);
    double named_by_id(std::int32_t id) const;
    void set_named_by_id(std::int32_t id, double value);
    std::int32_t calculate(const char* code, double* result, std::int32_t* int_result,
                           const char** string_result) const;

    GAUGESIMPORT* imports_;
    const GAUGESLINKAGE* linkage_;
    const ACPX_INSPECT* inspect_;
    Options options_;

    std::vector<Gauge> gauges_;
    std::unordered_map<std::string, std::size_t> gauge_by_name_, gauge_by_id_;
    std::vector<Window> windows_;
    std::vector<std::pair<WindowOp, std::uint32_t>> pending_windows_;
    bool started_ = false, stopped_ = false;

    double time_base_ = 0;
    std::uint64_t frames_since_time_ = 0, total_frames_ = 0;
    // Token values: a flat table for the simulator's token numbers, a map beyond it.
    static constexpr std::uint32_t kFlatTokens = 4096;
    std::vector<Token> flat_tokens_ = std::vector<Token>(kFlatTokens);
    std::unordered_map<std::uint32_t, Token> far_tokens_;
    Token& token_slot(std::uint32_t id);
    const Token* find_token(std::uint32_t id) const;
    // What the module has asked of the host: for the soak, which feeds exactly these.
    mutable std::vector<std::uint8_t> token_read_ = std::vector<std::uint8_t>(kFlatTokens);
    mutable std::set<std::uint32_t> far_tokens_read_;
    mutable std::set<std::string, std::less<>> calc_asked_;

    std::unordered_map<std::int32_t, double> named_;  // by identifier; 0 until set
    std::map<std::string, double, std::less<>> calc_;
    // The expressions the module has asked for, by the text it passed and where it kept
    // it, with their answer in calc_ (none: 0): a module asks the same few every frame.
    struct CalcAsked {
        const char* code;
        std::string text;
        const double* value;
    };
    mutable std::vector<CalcAsked> calc_seen_;

    std::vector<KeyEvent> keys_;
    std::uint64_t keys_not_kept_ = 0;

    std::unique_ptr<Aircraft> aircraft_;
    double aircraft_clock_ = 0;  // the clock at the aircraft's last step

    std::unordered_map<std::string, std::size_t> field_by_name_;
    std::vector<SoundTrack> sound_tracks_;
    // Sound changes as (kind, sound number), named when taken; no allocation a frame.
    std::vector<std::pair<SoundChangeKind, std::uint32_t>> sound_changes_;
    bool log_keys_ = true, log_sounds_ = true;
    std::uint32_t dropped_ = 0;
};

}  // namespace acpx::host
