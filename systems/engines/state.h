// Engines: throttles, cocks, start and instruments state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_ENG_FIELDS(F)                                                                    \
    /* Throttles and cocks */                                                                  \
    F(std::uint8_t, hp_cock1, 1)         /* HP cock open (1) or closed (0) */                   \
    F(std::uint8_t, hp_cock2, 1)                                                               \
    /* Engine start */                                                                         \
    F(std::uint8_t, starter_running1, 0) /* the engine's starter cycle is in progress */        \
    F(std::uint8_t, starter_running2, 0)

ACPX_RECORD(Eng, ACPX_ENG_FIELDS)

}  // namespace acpx
