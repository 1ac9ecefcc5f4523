// How a subsystem declares its state: one X-macro table per sub-record, a row per field
// with type, name and initial value. The table declares the record here and yields the
// name registry of the inspection build (module/inspect.cpp), so a field is written once.
//
//   #define ACPX_ELEC_FIELDS(F) F(std::uint8_t, master_switch, 2) /* 0 "OFF" ... */
//   ACPX_RECORD(Elec, ACPX_ELEC_FIELDS)
//
// A table spans lines with a backslash at each line's end and a comment per row.
#pragma once

#include <array>
#include <cstdint>

#define ACPX_FIELD_MEMBER(type, name, init) type name = init;
#define ACPX_RECORD(Name, FIELDS) \
    struct Name {                 \
        FIELDS(ACPX_FIELD_MEMBER) \
    };
