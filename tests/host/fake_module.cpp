// The fake module's gauges; see fake_module.h. Built three ways: complete, without the
// inspection export (FAKE_NO_INSPECT, a "shipped" build), and without Linkage
// (FAKE_NO_LINKAGE, a broken one); the two lesser builds export the same records under
// other names.
#include "tests/host/fake_module.h"

#include <cstring>
#include <limits>

namespace fake {

// The gauge callbacks write here and the inspection table points at its members, so it has to stay
// one object at one address.
State g;

namespace {

constexpr std::uint32_t KEY_WINDOW_TOGGLE = 0x103CA;
constexpr std::uint32_t KEY_WINDOW_OPEN = 0x103CB;
constexpr std::uint32_t KEY_WINDOW_CLOSE = 0x103CC;

// The services pointer starts out null in ImportTable, so no gauge may call through this until it
// has been filled in. Reading it on each call means a pointer set later is picked up.
PANELS* host() { return ImportTable.panels.services; }

// ---- Sounds: a request log as the real sound player keeps one ----

enum Sound : std::uint32_t { CLICK, LOOPER, SILENT, SOUND_COUNT };
// Indexed by Sound, as is the volume table in sound_volume, so a new sound needs an entry at the
// same position in both.
const char* const sound_names[SOUND_COUNT] = {"CLICK", "LOOPER", "SILENT"};

constexpr std::uint32_t LOG_CAPACITY = 4096;
SOUND_REQUEST log[LOG_CAPACITY];
std::uint32_t log_size = 0, dropped = 0;

// A full log keeps its oldest entries: the new request is only counted in dropped, not stored.
void request(SOUND_REQUEST_KIND kind, Sound s) {
    if (log_size == LOG_CAPACITY) {
        ++dropped;
        return;
    }
    log[log_size++] = SOUND_REQUEST{kind, s};
}

// Hands out the oldest requests and keeps the rest in order. With five logged and a capacity of 2,
// it copies two, moves the other three to the front and returns 2.
std::uint32_t FSAPI take_requests(SOUND_REQUEST* out, std::uint32_t capacity) {
    std::uint32_t n = log_size < capacity ? log_size : capacity;
    std::memcpy(out, log, n * sizeof(SOUND_REQUEST));
    // Source and destination can overlap here, which memmove allows and memcpy does not.
    std::memmove(log, log + n, (log_size - n) * sizeof(SOUND_REQUEST));
    log_size -= n;
    return n;
}

// A running total: taking requests does not lower it, only reset() clears it.
std::uint32_t FSAPI dropped_requests() { return dropped; }

// Returns 0 and leaves *volume untouched when there is no volume to give: before the switch
// gauge's PRE_INSTALL, after its PRE_KILL, or for SILENT and any higher index. That last test also
// keeps the array access in range.
std::int32_t FSAPI sound_volume(std::uint32_t sound, std::int32_t* volume) {
    static const std::int32_t volumes[SOUND_COUNT] = {-100, 0, 0};
    if (!g.sounds_loaded || sound >= SILENT) return 0;  // SILENT never loads
    *volume = volumes[sound];
    return 1;
}

// ---- Records ----

MODULE_VAR token(std::uint32_t id) { return MODULE_VAR{id, {0}, nullptr}; }

// The variable is passed by reference because the lookup leaves its answer inside the record; a
// copy would leave the caller's record stale.
double read(MODULE_VAR& v) {
    host()->lookup_var(&v);
    return v.var_value.n;
}

ELEMENT_HEADER header(ELEMENT_KIND type, std::uint32_t flags, ELEMENT_HEADER** children = nullptr,
                      std::uint32_t bitmap = 0) {
    ELEMENT_HEADER h{};
    h.type = type;
    h.resource_id = bitmap;
    h.image_flags = flags;
    h.children = children;
    return h;
}

// The callback may be null, as for one box of switch_mouse.
MOUSERECT child(PIXBOX box, std::uint32_t kinds, MOUSE_FUNCTION callback) {
    return MOUSERECT{MOUSE_RECT_CHILD, box, CURSOR_HAND, 0, kinds, callback, nullptr};
}
const MOUSERECT end_parent{MOUSE_RECT_END_PARENT, {}, 0, 0, 0, nullptr, nullptr};
const MOUSERECT end_list{MOUSE_RECT_EOL, {}, 0, 0, 0, nullptr, nullptr};

// Keeps only the latest call. The window toggle and sound callbacks do not come through here, so
// after them these fields still describe an earlier click.
void note_mouse(const PIXPOINT* p, std::uint32_t flags) {
    g.last_flags = flags;
    g.last_x = p->x;
    g.last_y = p->y;
}

// ---- 1: fake_plain ----

ELEMENT_STATIC_IMAGE plain_face{header(ELEMENT_TYPE_STATIC_IMAGE, 0x1, nullptr, 1)};  // bitmap 1
// Element lists end with a null pointer, as do the lists of children below.
ELEMENT_HEADER* plain_list[] = {&plain_face.header, nullptr};
GAUGEHDR plain{.header_version = GAUGE_HEADER_VERSION, .name = "fake_plain", .elements = plain_list, .size_x_mm = 20};

// ---- 2: fake_switch ----
// Tree in pre-order: 0 face, 1 lever at 1, 2 its (hidden) shadow, 3 lever at 2.

ELEMENT_STATIC_IMAGE lever1_shadow{header(ELEMENT_TYPE_STATIC_IMAGE, IMAGE_HIDDEN | 0x1)};
// The shadow hangs under lever1 and has its own hidden flag, which show() on the lever does not
// change.
ELEMENT_HEADER* lever1_children[] = {&lever1_shadow.header, nullptr};
ELEMENT_ICON lever1{header(ELEMENT_TYPE_ICON, 0x3, lever1_children)};
ELEMENT_ICON lever2{header(ELEMENT_TYPE_ICON, IMAGE_HIDDEN | 0x3)};
ELEMENT_HEADER* switch_children[] = {&lever1.header, &lever2.header, nullptr};
ELEMENT_STATIC_IMAGE switch_face{header(ELEMENT_TYPE_STATIC_IMAGE, 0x1, switch_children)};
ELEMENT_HEADER* switch_list[] = {&switch_face.header, nullptr};

// Only the IMAGE_HIDDEN bit changes; the other flags, such as the levers' 0x3, are kept.
void show(ELEMENT_HEADER& e, bool shown) {
    e.image_flags = shown ? (e.image_flags & ~IMAGE_HIDDEN) : (e.image_flags | IMAGE_HIDDEN);
}

// Only a change of position clicks: moving from 1 to 2 logs one CLICK, while choosing 2 again logs
// nothing. The levers' flags are not touched here; they follow at the next PRE_UPDATE.
void set_switch(std::uint8_t position) {
    if (g.switch_pos == position) return;
    request(SOUND_REQUEST_PLAY, CLICK);
    g.switch_pos = position;
}

std::int32_t FSAPI to_position1(PIXPOINT* p, std::uint32_t flags) {
    note_mouse(p, flags);
    set_switch(1);
    return 0;
}
std::int32_t FSAPI to_position2(PIXPOINT* p, std::uint32_t flags) {
    note_mouse(p, flags);
    set_switch(2);
    return 0;
}
// The two flags are tested separately, so a call carrying both counts in both.
std::int32_t FSAPI right_or_move(PIXPOINT* p, std::uint32_t flags) {
    note_mouse(p, flags);
    if (flags & MOUSE_RIGHTSINGLE) ++g.right_clicks;
    if (flags & MOUSE_MOVE) ++g.moves;
    return 0;
}
std::int32_t FSAPI repeating(PIXPOINT* p, std::uint32_t flags) {
    note_mouse(p, flags);
    if (flags & MOUSE_DOWN_REPEAT) ++g.repeats;
    return 0;
}
std::int32_t FSAPI anywhere(PIXPOINT* p, std::uint32_t flags) {
    note_mouse(p, flags);
    ++g.catch_all;
    return 0;
}

// The boxes overlap: the point (15, 15) lies in to_position1's box for left clicks, in
// right_or_move's for right clicks and moves, and in the last box for both buttons. The box at x
// 80 accepts left clicks but has a null callback, which must not be called. Moving or reordering
// boxes can change which callback a click reaches.
MOUSERECT switch_mouse[] = {
    MOUSERECT{MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, nullptr, nullptr},
    MOUSERECT{MOUSE_RECT_TOOLTIP, {0, 0, 0, 0}, 0, 0, 0, nullptr, "Fake switch"},
    child({10, 10, 20, 20}, MOUSE_LEFTSINGLE, to_position1),
    child({30, 10, 20, 20}, MOUSE_LEFTSINGLE, to_position2),
    child({10, 10, 40, 20}, MOUSE_RIGHTSINGLE | MOUSE_MOVE, right_or_move),
    child({60, 10, 20, 20}, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT, repeating),
    child({80, 10, 20, 20}, MOUSE_LEFTSINGLE, nullptr),
    child({0, 0, 100, 50}, MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE, anywhere),
    end_parent,
    end_list,
};

void FSAPI switch_callback(GAUGEHDR*, std::int32_t service, std::uintptr_t extra) {
    switch (service) {
        case PANEL_SERVICE_PRE_INSTALL:
            ++g.installs;
            g.had_resource = extra != 0;
            // Volumes can be had only between this service and PRE_KILL.
            g.sounds_loaded = 1;
            break;
        case PANEL_SERVICE_PRE_UPDATE:
            ++g.switch_updates;
            // All gauges draw from the one counter g.seq, so comparing slots tells which updated
            // first. The slot is the gauge's place in Linkage, counted from 0.
            g.update_seq[1] = ++g.seq;
            // After this pair exactly one lever is visible. Any position other than 1, including
            // 0, shows lever2.
            show(lever1.header, g.switch_pos == 1);
            show(lever2.header, g.switch_pos != 1);
            break;
        case PANEL_SERVICE_PRE_KILL:
            ++g.kills;
            g.sounds_loaded = 0;
            break;
        default:
            break;
    }
}

GAUGEHDR switch_gauge{.header_version = GAUGE_HEADER_VERSION,
                      .name = "tarvek fake_switch",
                      .elements = switch_list,
                      .size_x_mm = 100,
                      .mouse_rects = switch_mouse,
                      .gauge_callback = switch_callback};

// ---- 3: fake_values ----

double FSAPI twice_token40(ELEMENT_NEEDLE* n) {
    // Only the first call after a reset is noted, with 0 meaning not yet called. As the number
    // comes from the same counter as update_seq, it shows whether element callbacks ran before or
    // after a gauge's PRE_UPDATE.
    if (g.element_seq == 0) g.element_seq = ++g.seq;
    return n->source.var_value.n * 2;  // the host refreshed the source before the call
}
double FSAPI not_a_number(ELEMENT_NEEDLE*) { return std::numeric_limits<double>::quiet_NaN(); }

// Each call changes the text, so it shows how often the host ran the callback: "v=1" after the
// first call, "v=12" after the twelfth.
double FSAPI count_calls(ELEMENT_STRING* s) {
    ++g.string_calls;
    // A 32-bit count has at most ten decimal digits, so twelve places are enough.
    char digits[12];
    int n = 0;
    std::uint32_t v = g.string_calls;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    // The digits were collected lowest first, 12 as '2' then '1', so they are copied out from the
    // back.
    int k = 0;
    s->text[k++] = 'v';
    s->text[k++] = '=';
    while (n > 0) s->text[k++] = digits[--n];
    s->text[k] = '\0';
    return g.string_calls;
}

double FSAPI x_one_and_half(ELEMENT_MOVING_IMAGE*) { return 1.5; }
double FSAPI y_minus_two(ELEMENT_MOVING_IMAGE*) { return -2; }
double FSAPI sprite_x(ELEMENT_SPRITE*) { return 1; }
double FSAPI sprite_y(ELEMENT_SPRITE*) { return 2; }
double FSAPI sprite_angle(ELEMENT_SPRITE* s) { return s->source_angle.var_value.n + 0.25; }

// This needle has both a source and a callback: with token 40 at 3 the source holds 3 and the
// callback returns 6. The next two have a source alone, and neither.
ELEMENT_NEEDLE needle_callback{.header = header(ELEMENT_TYPE_NEEDLE, 0), .source = token(40), .update = twice_token40};
ELEMENT_NEEDLE needle_source{.header = header(ELEMENT_TYPE_NEEDLE, 0), .source = token(41)};
ELEMENT_NEEDLE needle_neither{.header = header(ELEMENT_TYPE_NEEDLE, 0)};
ELEMENT_STRING string_callback{.header = header(ELEMENT_TYPE_STRING, 0), .update = count_calls, .max_chars = 10};
// With no update callback, nothing in this module rewrites the text. It contains double quotes, so
// output that puts it in quotes has to escape them.
ELEMENT_STRING string_source{
    .header = header(ELEMENT_TYPE_STRING, 0), .source = {token(42), token(0), token(0)}, .text = "fixed \"text\""};
ELEMENT_STRING string_neither{.header = header(ELEMENT_TYPE_STRING, 0)};
// Hidden: its callbacks run all the same.
ELEMENT_MOVING_IMAGE moving_callbacks{
    .header = header(ELEMENT_TYPE_MOVING_IMAGE, IMAGE_HIDDEN), .update_x = x_one_and_half, .update_y = y_minus_two};
ELEMENT_MOVING_IMAGE moving_source{.header = header(ELEMENT_TYPE_MOVING_IMAGE, 0), .source_x = token(43)};
// The angle has both a source and a callback: with token 44 at 10 the callback returns 10.25.
ELEMENT_SPRITE sprite{.header = header(ELEMENT_TYPE_SPRITE, 0),
                      .update_x = sprite_x,
                      .update_y = sprite_y,
                      .source_angle = token(44),
                      .update_angle = sprite_angle};
ELEMENT_SLIDER slider{.header = header(ELEMENT_TYPE_SLIDER, 0), .source_x = token(45), .source_y = token(23)};
// Its callback returns NaN, a value that compares unequal even to itself and has no JSON number
// form.
ELEMENT_NEEDLE needle_nan{.header = header(ELEMENT_TYPE_NEEDLE, 0), .update = not_a_number};
ELEMENT_ICON values_icon{header(ELEMENT_TYPE_ICON, IMAGE_HIDDEN)};

// In pre-order the face is 0 and these are 1 to 12, so inserting one shifts the index of those
// after it.
ELEMENT_HEADER* values_children[] = {&needle_callback.header,
                                     &needle_source.header,
                                     &needle_neither.header,
                                     &string_callback.header,
                                     &string_source.header,
                                     &string_neither.header,
                                     &moving_callbacks.header,
                                     &moving_source.header,
                                     &sprite.header,
                                     &slider.header,
                                     &needle_nan.header,
                                     &values_icon.header,
                                     nullptr};
ELEMENT_STATIC_IMAGE values_face{header(ELEMENT_TYPE_STATIC_IMAGE, 0x1, values_children)};
ELEMENT_HEADER* values_list[] = {&values_face.header, nullptr};

MODULE_VAR tick_var = token(1), time_var = token(604), elapsed_var = token(607), token40_var = token(40),
           bcd_var = token(23);

void FSAPI values_callback(GAUGEHDR*, std::int32_t service, std::uintptr_t) {
    if (service != PANEL_SERVICE_PRE_UPDATE) return;
    g.update_seq[2] = ++g.seq;
    g.tick = read(tick_var);
    g.time = read(time_var);
    g.elapsed = read(elapsed_var);
    g.token40 = read(token40_var);
    // Looked up without read(), because this value is taken from the integer member d rather than
    // the floating-point n.
    host()->lookup_var(&bcd_var);
    g.bcd23 = bcd_var.var_value.d;
    g.named_id = host()->register_named_variable("fake_in");
    // The same name is registered twice and both ids are kept, so they can be compared.
    g.named_id_again = host()->register_named_variable("fake_in");
    g.named_in = host()->get_named_variable_value(g.named_id);
    // The value carries the switch gauge's update count: 3.5 if that gauge has had three updates
    // by now. It therefore depends on which of the two gauges is updated first.
    host()->set_named_variable_value(host()->register_named_variable("fake_out"), g.switch_updates + 0.5);
    double result = 12345;  // the host must write its answer, 0 for an expression it does not know
    host()->execute_calculator_code("(A:FAKE VALUE,number)", &result, nullptr, nullptr);
    g.calc = result;
    double ignored = 0;
    std::int32_t as_int = 0;
    const char* as_text = nullptr;
    host()->execute_calculator_code("(A:FAKE VALUE,number)", &ignored, &as_int, &as_text);
    // The integer is kept only if the host also supplied a text pointer; -1 stands for no text.
    g.calc_int = as_text ? as_int : -1;
}

GAUGEHDR values_gauge{.header_version = GAUGE_HEADER_VERSION,
                      .name = "tarvek fake_values",
                      .elements = values_list,
                      .size_x_mm = 50,
                      .gauge_callback = values_callback};

// ---- 4: fake_windows ----

template <std::uint32_t Event, std::uint32_t Value>
std::int32_t FSAPI send_key(PIXPOINT* p, std::uint32_t flags) {
    // Event and Value are template arguments because a mouse callback has a fixed signature with
    // no room for them; each pair used in windows_mouse gets its own function.
    note_mouse(p, flags);
    host()->trigger_key_event(Event, Value);
    return 0;
}
std::int32_t FSAPI toggle_window(PIXPOINT*, std::uint32_t) {
    // Calls the window service directly, while the box at x 80 asks for the same toggle through a
    // key event.
    host()->panel_window_toggle(20);
    return 0;
}
std::int32_t FSAPI unknown_window_and_other_key(PIXPOINT*, std::uint32_t) {
    host()->trigger_key_event(KEY_WINDOW_TOGGLE, 99);
    host()->panel_window_toggle(98);
    // The event parameter is unsigned, so the negative value travels as its 32-bit pattern: -2720
    // becomes 4294964576.
    host()->trigger_key_event(0x1009F, static_cast<std::uint32_t>(-2720));
    return 0;
}
template <SOUND_REQUEST_KIND Kind, Sound S>
std::int32_t FSAPI sound(PIXPOINT*, std::uint32_t) {
    request(Kind, S);
    return 0;
}
// Repeated plays are not merged, so one click adds three log entries in this order. The stop names
// a sound that never loads.
std::int32_t FSAPI sound_twice_and_stop_silent(PIXPOINT*, std::uint32_t) {
    request(SOUND_REQUEST_PLAY, CLICK);
    request(SOUND_REQUEST_PLAY, CLICK);
    request(SOUND_REQUEST_STOP, SILENT);
    return 0;
}

ELEMENT_STATIC_IMAGE windows_face{header(ELEMENT_TYPE_STATIC_IMAGE, 0x1)};
ELEMENT_HEADER* windows_list[] = {&windows_face.header, nullptr};

// Ten boxes, each ten wide, stand side by side, so a click at x falls in child x / 10: x 45 is
// child 4, which plays CLICK.
MOUSERECT windows_mouse[] = {
    MOUSERECT{MOUSE_RECT_PARENT, {0, 0, 100, 10}, CURSOR_NONE, 0, 0, nullptr, nullptr},
    child({0, 0, 10, 10}, MOUSE_LEFTSINGLE, send_key<KEY_WINDOW_OPEN, 20>),
    child({10, 0, 10, 10}, MOUSE_LEFTSINGLE, send_key<KEY_WINDOW_CLOSE, 20>),
    child({20, 0, 10, 10}, MOUSE_LEFTSINGLE, toggle_window),
    child({30, 0, 10, 10}, MOUSE_LEFTSINGLE, unknown_window_and_other_key),
    child({40, 0, 10, 10}, MOUSE_LEFTSINGLE, sound<SOUND_REQUEST_PLAY, CLICK>),
    child({50, 0, 10, 10}, MOUSE_LEFTSINGLE, sound<SOUND_REQUEST_LOOP, LOOPER>),
    child({60, 0, 10, 10}, MOUSE_LEFTSINGLE, sound<SOUND_REQUEST_STOP, LOOPER>),
    child({70, 0, 10, 10}, MOUSE_LEFTSINGLE, sound_twice_and_stop_silent),
    child({80, 0, 10, 10}, MOUSE_LEFTSINGLE, send_key<KEY_WINDOW_TOGGLE, 20>),
    child({90, 0, 10, 10}, MOUSE_LEFTSINGLE, sound<SOUND_REQUEST_STOP, CLICK>),
    end_parent,
    end_list,
};

// Each switches its action on while it reads exactly 1, and the action repeats on every update
// until it changes. A flood asks for 4106 requests: from an empty log 4096 are kept and 10
// dropped, or 11 if the CLICK of the same update took a place first.
MODULE_VAR play_each_frame = token(50), toggle_each_frame = token(51), flood_sounds = token(52);

void FSAPI windows_callback(GAUGEHDR*, std::int32_t service, std::uintptr_t) {
    if (service != PANEL_SERVICE_PRE_UPDATE) return;
    g.update_seq[3] = ++g.seq;
    if (read(play_each_frame) == 1) request(SOUND_REQUEST_PLAY, CLICK);
    if (read(toggle_each_frame) == 1) host()->trigger_key_event(KEY_WINDOW_TOGGLE, 20);
    // More requests in one frame than the log holds: the rest are dropped.
    if (read(flood_sounds) == 1)
        for (std::uint32_t i = 0; i < LOG_CAPACITY + 10; ++i) request(SOUND_REQUEST_STOP, SILENT);
}

GAUGEHDR windows_gauge{.header_version = GAUGE_HEADER_VERSION,
                       .name = "tarvek fake_windows",
                       .elements = windows_list,
                       .size_x_mm = 100,
                       .mouse_rects = windows_mouse,
                       .gauge_callback = windows_callback};

// ---- 5 and 6: fake_counter, fake_unplaced ----

ELEMENT_STATIC_IMAGE counter_face{header(ELEMENT_TYPE_STATIC_IMAGE, 0x1)};
ELEMENT_HEADER* counter_list[] = {&counter_face.header, nullptr};

// Also serves fake_unplaced, so an update of either gauge raises this count and writes slot 4;
// slot 5 stays unused.
void FSAPI counter_callback(GAUGEHDR*, std::int32_t service, std::uintptr_t) {
    if (service != PANEL_SERVICE_PRE_UPDATE) return;
    ++g.counter_updates;
    g.update_seq[4] = ++g.seq;
}

GAUGEHDR counter_gauge{.header_version = GAUGE_HEADER_VERSION,
                       .name = "tarvek fake_counter",
                       .elements = counter_list,
                       .size_x_mm = 20,
                       .gauge_callback = counter_callback};

ELEMENT_STATIC_IMAGE unplaced_face{header(ELEMENT_TYPE_STATIC_IMAGE, 0x1)};
ELEMENT_HEADER* unplaced_list[] = {&unplaced_face.header, nullptr};
GAUGEHDR unplaced_gauge{.header_version = GAUGE_HEADER_VERSION,
                        .name = "tarvek fake_unplaced",
                        .elements = unplaced_list,
                        .size_x_mm = 20,
                        .gauge_callback = counter_callback};

// ---- Inspection ----

#define FAKE_FIELD(name, type) \
    INSPECT_FIELD { "fake." #name, type, 1, &g.name }
// The entries hold addresses inside g, so a reader sees current values without calling the module.
// Each type must match its member's width, and the two arrays give their lengths, 6 and 4, by
// hand.
const INSPECT_FIELD fields[] = {
    FAKE_FIELD(switch_pos, INSPECT_U8),
    FAKE_FIELD(switch_updates, INSPECT_U32),
    FAKE_FIELD(counter_updates, INSPECT_U32),
    FAKE_FIELD(installs, INSPECT_U32),
    FAKE_FIELD(kills, INSPECT_U32),
    FAKE_FIELD(had_resource, INSPECT_U8),
    FAKE_FIELD(seq, INSPECT_U32),
    INSPECT_FIELD{"fake.update_seq", INSPECT_U32, 6, g.update_seq},
    FAKE_FIELD(element_seq, INSPECT_U32),
    FAKE_FIELD(string_calls, INSPECT_U32),
    FAKE_FIELD(right_clicks, INSPECT_U32),
    FAKE_FIELD(moves, INSPECT_U32),
    FAKE_FIELD(repeats, INSPECT_U32),
    FAKE_FIELD(catch_all, INSPECT_U32),
    FAKE_FIELD(last_flags, INSPECT_U32),
    FAKE_FIELD(last_x, INSPECT_I32),
    FAKE_FIELD(last_y, INSPECT_I32),
    FAKE_FIELD(tick, INSPECT_F64),
    FAKE_FIELD(time, INSPECT_F64),
    FAKE_FIELD(elapsed, INSPECT_F64),
    FAKE_FIELD(token40, INSPECT_F64),
    FAKE_FIELD(bcd23, INSPECT_U32),
    FAKE_FIELD(named_in, INSPECT_F64),
    FAKE_FIELD(calc, INSPECT_F64),
    FAKE_FIELD(named_id, INSPECT_I32),
    FAKE_FIELD(named_id_again, INSPECT_I32),
    FAKE_FIELD(calc_int, INSPECT_I32),
    FAKE_FIELD(i8, INSPECT_I8),
    FAKE_FIELD(i16, INSPECT_I16),
    FAKE_FIELD(u16, INSPECT_U16),
    FAKE_FIELD(i32, INSPECT_I32),
    FAKE_FIELD(u32, INSPECT_U32),
    FAKE_FIELD(f32, INSPECT_F32),
    FAKE_FIELD(f64, INSPECT_F64),
    INSPECT_FIELD{"fake.arr", INSPECT_U8, 4, g.arr},
};
#undef FAKE_FIELD

void FSAPI module_init() {}
void FSAPI module_deinit() {}

}  // namespace

// Assigning to g keeps its address, so the inspection entries stay valid. ImportTable, the values
// held in the MODULE_VAR records and the text last written by count_calls are left as they were.
void reset() {
    g = State{};
    log_size = 0;
    dropped = 0;
    // The levers' hidden flags live in the element records, not in State, so they have to be put
    // back separately.
    show(lever1.header, true);
    show(lever2.header, false);
}

}  // namespace fake

extern "C" {

GAUGESIMPORT ImportTable = {{PANELS_ENTRY_ID, nullptr}, {0, nullptr}};

// The broken build exports its gauge list under another name.
#ifdef FAKE_NO_LINKAGE
#define Linkage NotTheLinkage
// The macro comes after the header's include and so renames only what follows. This declaration
// gives the renamed record its export.
FAKE_EXPORT extern GAUGESLINKAGE_OF<6> Linkage;
#endif
// The size counts the gauges without the closing null. The order here also fixes the update_seq
// slots, so a new gauge goes at the end, with the size and the length of update_seq raised to
// match.
GAUGESLINKAGE_OF<6> Linkage = {GAUGE_MODULE_ID,
                               fake::module_init,
                               fake::module_deinit,
                               0,
                               0,
                               GAUGE_MODULE_VERSION,
                               {&fake::plain, &fake::switch_gauge, &fake::values_gauge, &fake::windows_gauge,
                                &fake::counter_gauge, &fake::unplaced_gauge, nullptr}};

// The shipped build exports no inspection interface.
#ifdef FAKE_NO_INSPECT
#define AcpanelxInspect NotTheInspect
// A const object at namespace scope has internal linkage in C++ unless it was declared extern
// first, so without this line the renamed record would not be visible outside.
FAKE_EXPORT extern const ACPX_INSPECT AcpanelxInspect;
#endif
// The field count is computed from the array, so a new entry in fields is included without a
// change here.
const ACPX_INSPECT AcpanelxInspect = {INSPECT_VERSION,        sizeof fake::fields / sizeof fake::fields[0],
                                      fake::fields,           fake::SOUND_COUNT,
                                      fake::sound_names,      fake::take_requests,
                                      fake::dropped_requests, fake::sound_volume};
}
