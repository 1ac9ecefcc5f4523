// The panel system's records and services, as the module and a host both see them.
//
// One header for both sides of the interface: the gauge module fills these records and
// calls these services; a host (the simulator, or panelhost) reads the records and
// provides the services. Every record is plain data with a fixed layout, so that the
// same declarations compile for 32-bit Windows (where callbacks use the stdcall
// convention) and for 64-bit Linux.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define FSAPI __stdcall
#else
#define FSAPI
#endif

struct GAUGEHDR;
struct ELEMENT_HEADER;

// ---- Token variables -------------------------------------------------------------

// A token variable record. The module keeps one per token variable it reads and asks the
// host to refresh it (lookup_var) before each read.
struct MODULE_VAR {
    std::uint32_t id;  // token variable number; 0 = none
    union {
        double n;         // most token variables: a double
        std::uint32_t d;  // the BCD tokens (23, 24, 27, 38, 870): in the first four bytes
    } var_value;
    void* var_ptr;  // the host's own
};

constexpr std::uint32_t TOKEN_NONE = 0;

// Tokens whose value is an unsigned 32-bit integer (BCD frequencies, transponder code).
constexpr bool token_is_bcd(std::uint32_t id) { return id == 23 || id == 24 || id == 27 || id == 38 || id == 870; }

// ---- Display elements -----------------------------------------------------------

enum ELEMENT_KIND : std::uint32_t {
    ELEMENT_TYPE_STATIC_IMAGE = 0,
    ELEMENT_TYPE_ICON = 1,
    ELEMENT_TYPE_NEEDLE = 2,
    ELEMENT_TYPE_STRING = 3,
    ELEMENT_TYPE_MOVING_IMAGE = 4,
    ELEMENT_TYPE_SPRITE = 5,
    ELEMENT_TYPE_SLIDER = 6,
};

// Image flag: the element is not drawn. The other bits are the host's drawing options.
constexpr std::uint32_t IMAGE_HIDDEN = 0x40000000;

struct PIXPOINT {
    std::int32_t x;
    std::int32_t y;
};

struct PIXBOX {
    std::int32_t x;
    std::int32_t y;
    std::int32_t w;
    std::int32_t h;
};

// One entry of an element's failure list; a list ends with key 0.
struct FAILURE_RECORD {
    std::uint32_t key;
    std::uint32_t action;
};

// The part every element record starts with.
struct ELEMENT_HEADER {
    ELEMENT_KIND type;
    std::uint32_t resource_id;  // bitmap resource number; 0 for strings
    PIXPOINT position;          // in gauge pixels; for needles the pivot
    PIXPOINT offset;            // needles: rotation centre inside the bitmap
    const FAILURE_RECORD* failures;
    std::uint32_t image_flags;
    ELEMENT_HEADER** children;  // null-terminated list, or null for none
    // Filled by the host.
    GAUGEHDR* gauge;
    ELEMENT_HEADER* parent;
    void* host_data;
};

struct ELEMENT_STATIC_IMAGE {
    ELEMENT_HEADER header;
};

struct ELEMENT_ICON {
    ELEMENT_HEADER header;
    MODULE_VAR source;
    std::uint32_t image_count;
};

struct NONLINEARITY {
    PIXPOINT point;  // screen point on the dial
    double value;    // value shown at that point
};

struct ELEMENT_NEEDLE;
using NEEDLE_UPDATE_CALLBACK = double(FSAPI*)(ELEMENT_NEEDLE*);
struct ELEMENT_NEEDLE {
    ELEMENT_HEADER header;
    MODULE_VAR source;
    NEEDLE_UPDATE_CALLBACK update;
    const NONLINEARITY* nonlinearity;  // null when the needle has no table
    std::uint32_t nonlinearity_count;
    double max_degrees_per_update;  // 0 = unlimited
};

constexpr std::size_t STRING_TEXT_CAPACITY = 64;

struct ELEMENT_STRING;
using STRING_UPDATE_CALLBACK = double(FSAPI*)(ELEMENT_STRING*);
struct ELEMENT_STRING {
    ELEMENT_HEADER header;
    MODULE_VAR source[3];
    STRING_UPDATE_CALLBACK update;
    PIXPOINT box;               // text box width and height
    std::uint32_t text_colour;  // COLORREF 0x00BBGGRR
    std::uint32_t background_colour;
    std::uint32_t highlight_colour;
    const char* font_name;
    std::int32_t font_weight;
    std::uint8_t char_set;
    std::uint32_t text_format;  // DrawText flags
    std::uint32_t max_chars;
    char text[STRING_TEXT_CAPACITY];  // always NUL-terminated
};

struct ELEMENT_MOVING_IMAGE;
using MOVING_IMAGE_UPDATE_CALLBACK = double(FSAPI*)(ELEMENT_MOVING_IMAGE*);
struct ELEMENT_MOVING_IMAGE {
    ELEMENT_HEADER header;
    std::uint32_t mask_resource_id;
    MODULE_VAR source_x;
    double x_min, x_max;
    MOVING_IMAGE_UPDATE_CALLBACK update_x;
    MODULE_VAR source_y;
    double y_min, y_max;
    MOVING_IMAGE_UPDATE_CALLBACK update_y;
};

struct ELEMENT_SPRITE;
using SPRITE_UPDATE_CALLBACK = double(FSAPI*)(ELEMENT_SPRITE*);
struct ELEMENT_SPRITE {
    ELEMENT_HEADER header;
    PIXPOINT texture_centre;
    double scale_x, scale_y;  // the texture's scale
    MODULE_VAR source_x;
    SPRITE_UPDATE_CALLBACK update_x;
    MODULE_VAR source_y;
    SPRITE_UPDATE_CALLBACK update_y;
    MODULE_VAR source_angle;
    SPRITE_UPDATE_CALLBACK update_angle;
    // What the host multiplies each value by before it moves or turns the texture.
    double value_scale_x, value_scale_y, value_scale_angle;
};

struct ELEMENT_SLIDER;
using SLIDER_UPDATE_CALLBACK = double(FSAPI*)(ELEMENT_SLIDER*);
struct ELEMENT_SLIDER {
    ELEMENT_HEADER header;
    MODULE_VAR source_x;
    double x_min, x_max;
    SLIDER_UPDATE_CALLBACK update_x;
    MODULE_VAR source_y;
    double y_min, y_max;
    SLIDER_UPDATE_CALLBACK update_y;
};

// ---- Mouse areas ----------------------------------------------------------------

enum MOUSE_RECT_TYPE : std::uint32_t {
    MOUSE_RECT_EOL = 0,  // end of the list
    MOUSE_RECT_PARENT = 1,
    MOUSE_RECT_CHILD = 2,
    MOUSE_RECT_END_PARENT = 3,
    MOUSE_RECT_TOOLTIP = 4,  // tooltip text of the enclosing parent
};

// Cursors.
constexpr std::int32_t CURSOR_NONE = -1;
constexpr std::int32_t CURSOR_UPARROW = 1;
constexpr std::int32_t CURSOR_DOWNARROW = 2;
constexpr std::int32_t CURSOR_HAND = 5;

// Mouse event bits; an area's click kinds are a set of them.
constexpr std::uint32_t MOUSE_LEFTSINGLE = 0x20000000;
constexpr std::uint32_t MOUSE_RIGHTSINGLE = 0x80000000;
constexpr std::uint32_t MOUSE_MOVE = 0x00400000;
constexpr std::uint32_t MOUSE_DOWN_REPEAT = 0x00200000;

using MOUSE_FUNCTION = std::int32_t(FSAPI*)(PIXPOINT* position, std::uint32_t mouse_flags);

struct MOUSERECT {
    MOUSE_RECT_TYPE type;
    PIXBOX box;
    std::int32_t cursor;
    std::uint32_t help_id;      // host help-text number, 0 = none
    std::uint32_t mouse_flags;  // click kinds of a child area
    MOUSE_FUNCTION callback;
    const char* tooltip;  // MOUSE_RECT_TOOLTIP only
};

// ---- Gauge header ---------------------------------------------------------------

// Service identifiers passed to gauge callbacks.
constexpr std::int32_t PANEL_SERVICE_PRE_INSTALL = 2;
constexpr std::int32_t PANEL_SERVICE_PRE_UPDATE = 6;
constexpr std::int32_t PANEL_SERVICE_PRE_KILL = 12;

// The module's resource handle (a module instance handle on Windows).
using RESOURCE_HANDLE = void*;

using GAUGE_CALLBACK = void(FSAPI*)(GAUGEHDR* gauge, std::int32_t service_id, std::uintptr_t extra);

constexpr std::uint32_t GAUGE_HEADER_VERSION = 800;

struct GAUGEHDR {
    std::uint32_t header_version;
    const char* name;
    ELEMENT_HEADER** elements;  // one root element, null-terminated
    void(FSAPI* query_routine)();
    void(FSAPI* install_routine)(RESOURCE_HANDLE resource);
    void(FSAPI* initialize_routine)();
    void(FSAPI* update_routine)();
    void(FSAPI* generate_routine)(std::uint32_t phase);
    void(FSAPI* draw_routine)();
    void(FSAPI* kill_routine)();
    std::uint32_t size_x_mm;        // default width
    MOUSERECT* mouse_rects;         // null when the gauge has no mouse areas
    GAUGE_CALLBACK gauge_callback;  // null when the gauge has none
    // Filled by the host.
    std::uint32_t size_y_mm;
    PIXPOINT position;
    void* host_data;
};

// ---- Host services --------------------------------------------------------------

struct PANELS {
    std::int32_t(FSAPI* element_list_query)(ELEMENT_HEADER* head);
    std::int32_t(FSAPI* element_list_install)(ELEMENT_HEADER* head, RESOURCE_HANDLE resource);
    std::int32_t(FSAPI* element_list_initialize)(ELEMENT_HEADER* head);
    std::int32_t(FSAPI* element_list_update)(ELEMENT_HEADER* head);
    std::int32_t(FSAPI* element_list_generate)(ELEMENT_HEADER* head, std::uint32_t phase);
    std::int32_t(FSAPI* element_list_plot)(ELEMENT_HEADER* head);
    std::int32_t(FSAPI* element_list_kill)(ELEMENT_HEADER* head);
    std::int32_t(FSAPI* panel_window_toggle)(std::uint32_t window_id);
    std::int32_t(FSAPI* trigger_key_event)(std::uint32_t event_id, std::uint32_t value);
    void(FSAPI* lookup_var)(MODULE_VAR* var);
    std::int32_t(FSAPI* register_named_variable)(const char* name);
    double(FSAPI* get_named_variable_value)(std::int32_t id);
    void(FSAPI* set_named_variable_value)(std::int32_t id, double value);
    std::int32_t(FSAPI* execute_calculator_code)(const char* code, double* result, std::int32_t* int_result,
                                                 const char** string_result);
};

// ---- Key events the host itself carries out ---------------------------------------

// Panel window commands, each with the window number as value.
constexpr std::uint32_t KEY_PANEL_WINDOW_TOGGLE = 0x103CA;
constexpr std::uint32_t KEY_PANEL_WINDOW_OPEN = 0x103CB;
constexpr std::uint32_t KEY_PANEL_WINDOW_CLOSE = 0x103CC;

// ---- Module descriptor ----------------------------------------------------------

constexpr std::uint32_t PANELS_ENTRY_ID = 0x0000000F;

struct GAUGESIMPORT {
    struct {
        std::uint32_t id;  // PANELS_ENTRY_ID
        PANELS* services;  // written by the host before any other call
    } panels;
    struct {
        std::uint32_t id;  // 0
        void* pointer;     // null
    } end;
};

constexpr std::uint32_t GAUGE_MODULE_ID = 0x00000013;
constexpr std::uint32_t GAUGE_MODULE_VERSION = 0x900;

// The module's descriptor: a fixed head, then the gauge list ended by a null pointer.
// A host reads the list through `gauges` until the null entry.
template <std::size_t N>
struct GAUGESLINKAGE_OF {
    std::uint32_t module_id;
    void(FSAPI* module_init)();
    void(FSAPI* module_deinit)();
    std::uint32_t module_flags;
    std::uint32_t module_priority;
    std::uint32_t module_version;
    GAUGEHDR* gauges[N + 1];
};

using GAUGESLINKAGE = GAUGESLINKAGE_OF<0>;

// The names the module exports.
#define ACPX_EXPORT_IMPORT_TABLE "ImportTable"
#define ACPX_EXPORT_LINKAGE "Linkage"

// The gauge list of a descriptor of any length, for a host that reads it.
inline GAUGEHDR* const* linkage_gauges(const GAUGESLINKAGE* linkage) {
    const auto* base = reinterpret_cast<const unsigned char*>(linkage);
    return reinterpret_cast<GAUGEHDR* const*>(base + offsetof(GAUGESLINKAGE, gauges));
}
