// The inspection interface: the one export that the inspection build adds to the module,
// through which a host reads SystemsState fields by name and follows the sound player.
// The shipped module does not have it.
#pragma once

#include <cstdint>

#include "module/gauges.h"

#define ACPX_EXPORT_INSPECT "AcpanelxInspect"

enum INSPECT_FIELD_TYPE : std::uint32_t {
    INSPECT_U8,
    INSPECT_I8,
    INSPECT_U16,
    INSPECT_I16,
    INSPECT_U32,
    INSPECT_I32,
    INSPECT_F32,
    INSPECT_F64,
};

// One SystemsState field: "elec.master_switch"; an array has count > 1.
struct INSPECT_FIELD {
    const char* name;
    INSPECT_FIELD_TYPE type;
    std::uint32_t count;
    void* address;
};

enum SOUND_REQUEST_KIND : std::uint32_t {
    SOUND_REQUEST_PLAY = 1,  // play once
    SOUND_REQUEST_LOOP = 2,  // play looping
    SOUND_REQUEST_STOP = 3,
};

// A play or stop request that reached a loaded sound, in the order the module made them.
struct SOUND_REQUEST {
    SOUND_REQUEST_KIND kind;
    std::uint32_t sound;  // index in the sound set
};

constexpr std::uint32_t INSPECT_VERSION = 1;

struct ACPX_INSPECT {
    std::uint32_t version;  // INSPECT_VERSION
    std::uint32_t field_count;
    const INSPECT_FIELD* fields;
    std::uint32_t sound_count;
    const char* const* sound_names;  // in set order
    // Moves up to `capacity` pending requests into `out`, oldest first; returns how many.
    std::uint32_t(FSAPI* take_sound_requests)(SOUND_REQUEST* out, std::uint32_t capacity);
    // Requests dropped because nobody took them in time (the log holds 4096).
    std::uint32_t(FSAPI* dropped_sound_requests)();
    // 1 and the volume applied to the sound's buffer, or 0 when the sound is not loaded.
    std::int32_t(FSAPI* sound_volume)(std::uint32_t sound, std::int32_t* volume);
};
