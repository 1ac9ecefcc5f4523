// The inspection export: SystemsState fields by dotted name, the sound set's names, and
// the sound player's requests and applied volumes, for panelhost and the tests. Only the
// inspection build links this file.
#include "module/inspect.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "module/module.h"
#include "module/state.h"
#include "sound/player.h"

namespace acpx {

namespace {

// The match is on the exact type, with no conversions: a bool or enum field fits no branch and
// stops the build at the static_assert, so a new kind of state field needs a branch here and a
// matching INSPECT_FIELD_TYPE.
template <class T>
constexpr INSPECT_FIELD_TYPE type_of() {
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return INSPECT_U8;
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return INSPECT_I8;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return INSPECT_U16;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return INSPECT_I16;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return INSPECT_U32;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return INSPECT_I32;
    else if constexpr (std::is_same_v<T, float>)
        return INSPECT_F32;
    else {
        static_assert(std::is_same_v<T, double>, "a state field of a type the registry cannot show");
        return INSPECT_F64;
    }
}

// Splits a field into element type and count: a float gives float and 1, a std::array<float, 3>
// gives float and 3. An array of arrays is not flattened; its element is still an array, which
// type_of rejects.
template <class T>
struct Shape {
    using element = T;
    static constexpr std::uint32_t count = 1;
};
template <class T, std::size_t N>
struct Shape<std::array<T, N>> {
    using element = T;
    static constexpr std::uint32_t count = N;
};

// The fields hold raw pointers into `names` and g_state, so a copied Registry would still point at
// the texts of the one it was copied from.
struct Registry {
    std::vector<std::string> names;  // owns the texts that `fields` points at
    std::vector<INSPECT_FIELD> fields;

    template <class T>
    void add(const char* record, const char* name, T& value) {
        names.push_back(std::string(record) + "." + name);
        // The name stays null for now: a later push_back may reallocate `names` and move its
        // strings, which would leave a pointer taken here dangling.
        fields.push_back({nullptr, type_of<typename Shape<T>::element>(), Shape<T>::count, &value});
    }

    Registry() {
#define ACPX_REGISTER_FIELD(type, name, init) add(record_name, #name, rec.name);
// A pair goes in as two separate fields under their own names, so Pair itself never reaches
// type_of.
#define ACPX_REGISTER_PAIR(type, name, left_name, right_name, init) \
    add(record_name, #left_name, rec.name[Side::left]);             \
    add(record_name, #right_name, rec.name[Side::right]);
#define ACPX_REGISTER_PAIRS(type, name, first_left, first_right, second_left, second_right, init) \
    add(record_name, #first_left, rec.name[0][Side::left]);                                       \
    add(record_name, #first_right, rec.name[0][Side::right]);                                     \
    add(record_name, #second_left, rec.name[1][Side::left]);                                      \
    add(record_name, #second_right, rec.name[1][Side::right]);
// The braces give each record its own `rec` and `record_name`, so the expansions can follow one
// another in one constructor.
#define ACPX_REGISTER_RECORD(Type, member, FIELDS)                           \
    {                                                                        \
        [[maybe_unused]] Type& rec = g_state.member;                         \
        [[maybe_unused]] const char* record_name = #member;                  \
        FIELDS(ACPX_REGISTER_FIELD, ACPX_REGISTER_PAIR, ACPX_REGISTER_PAIRS) \
    }
        // Fields are listed in the order of ACPX_SUBSYSTEMS. Both vectors grow in step, so entry i
        // of one belongs to entry i of the other, which the loop below relies on once no string
        // can move any more.
        ACPX_SUBSYSTEMS(ACPX_REGISTER_RECORD)
#undef ACPX_REGISTER_RECORD
#undef ACPX_REGISTER_PAIRS
#undef ACPX_REGISTER_PAIR
#undef ACPX_REGISTER_FIELD
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i].name = names[i].c_str();
    }
};

// Built on the first call and kept until the module goes, so the pointers handed out by
// make_inspect stay good. Only addresses in g_state are taken, no values.
const Registry& registry() {
    static const Registry r;
    return r;
}

std::uint32_t FSAPI take_requests(SOUND_REQUEST* out, std::uint32_t capacity) {
    return take_sound_requests(out, capacity);
}

std::uint32_t FSAPI dropped_requests() { return dropped_sound_requests(); }

std::int32_t FSAPI volume_of(std::uint32_t sound, std::int32_t* volume) {
    std::int32_t v = 0;
    // The range check must come before the cast: an index equal to kSoundCount already returns 0.
    // On 0 the caller's `volume` is left untouched.
    if (sound >= kSoundCount || !applied_volume(static_cast<SoundId>(sound), v)) return 0;
    if (volume) *volume = v;
    return 1;
}

ACPX_INSPECT make_inspect() {
    const Registry& r = registry();
    return ACPX_INSPECT{INSPECT_VERSION,    static_cast<std::uint32_t>(r.fields.size()),
                        r.fields.data(),    static_cast<std::uint32_t>(kSoundCount),
                        kSoundNames.data(), take_requests,
                        dropped_requests,   volume_of};
}

}  // namespace

}  // namespace acpx

extern "C" {
// Filled in by a call while the module loads, so a host can read it as plain data afterwards.
ACPX_EXPORT ACPX_INSPECT AcpanelxInspect = acpx::make_inspect();
}
