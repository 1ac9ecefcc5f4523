// How a subsystem declares its state: one X-macro table per sub-record, a row per field
// with type, name and initial value. The table declares the record here and yields the
// name registry of the inspection build (module/inspect.cpp), so a field is written once.
//
//   #define ACPX_ENG_FIELDS(F, P, Q)
//       F(std::uint8_t, start_selector, 0)               /* 0 off, 1 engine 1, 2 engine 2 */
//       P(std::uint8_t, hp_cock, hp_cock1, hp_cock2, 1)  /* HP cock open (1) or closed (0) */
//   ACPX_RECORD(Eng, ACPX_ENG_FIELDS)
//
// (each row of a real table ends with a backslash)
//
// F declares one field. P declares a pair of paired equipment, `Pair<type> name` indexed
// by Side (module/side.h), both sides starting at the initial value; the registry keeps
// the two names the cockpit's documentation gives them, left (engine 1) first. Q declares
// two such pairs, one per system of a subsystem that has two (GREEN and BLUE),
// `std::array<Pair<type>, 2> name`, registered under four names. A table
// has a comment per row.
#pragma once

#include <array>
#include <cstdint>

#include "module/side.h"

namespace acpx {
// A flag field's value: 1 for true, 0 for false.
constexpr std::uint8_t flag(bool b) { return b ? 1 : 0; }
}  // namespace acpx

#define ACPX_FIELD_MEMBER(type, name, init) type name = init;
#define ACPX_PAIR_MEMBER(type, name, left_name, right_name, init) Pair<type> name = {{init, init}};
#define ACPX_PAIRS_MEMBER(type, name, first_left, first_right, second_left, second_right, init) \
    std::array<Pair<type>, 2> name = {{{{init, init}}, {{init, init}}}};
#define ACPX_RECORD(Name, FIELDS)                                      \
    struct Name {                                                      \
        FIELDS(ACPX_FIELD_MEMBER, ACPX_PAIR_MEMBER, ACPX_PAIRS_MEMBER) \
    };
