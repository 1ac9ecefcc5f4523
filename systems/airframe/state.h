// Landing gear, doors, flaps, airbrakes, lights and wipers state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_AIRFRAME_FIELDS(F, P, Q)                                                        \
    /* Flap display of the TAT indicator */                                                  \
    /* flap angles shown, degrees: the host's first (left) and second (right) flap angle */  \
    P(double, flap_shown, flap_shown1, flap_shown2, 0.0)                                     \
    F(std::uint8_t, flap_overlay_shown, 1) /* the flap display is up on the TAT indicator */ \
    /* Flaps: the lever, notches 0 to 5, fractional while it follows the host's handle; */   \
    /* the phase of the host hydraulic supply's regulation on the red system: 0 idle, */     \
    /* 1 just switched off, 2 off and falling, 3 back on and rising, 6 restored on green */  \
    F(float, flap_lever, 0.0f)                                                               \
    F(std::uint8_t, flap_supply_phase, 0)                                                    \
    /* Parking brake */                                                                      \
    F(std::uint8_t, parking_brake_lever, 0) /* 0 released, 1 intermediate, 2 set */          \
    F(std::uint8_t, chute_deployed, 0)      /* brake chute handle pulled */                  \
    /* Landing gear */                                                                       \
    F(std::uint8_t, gear_lever, 0)          /* 0 neutral (middle), 1 down, 2 up */           \
    F(std::uint8_t, gear_hyd_lost, 0)       /* gear hydraulic control lost */                \
    F(std::uint8_t, gear_horn_condition, 0) /* flaps beyond 20 with a leg not down */        \
    F(std::uint8_t, gear_horn_silenced, 0)  /* horn silenced by the silence button */        \
    F(std::uint8_t, gear_horn_test, 0)      /* horn test switch on */                        \
    /* Doors and ground services */                                                          \
    F(std::uint8_t, door_request, 0)    /* forward door open requested */                    \
    F(std::uint8_t, stairs_request, 0)  /* airport stairs requested */                       \
    F(std::uint8_t, door_lamp_test1, 0) /* hold counters of the door panel's lamp tests */   \
    F(std::uint8_t, door_lamp_test2, 0)                                                      \
    F(std::uint8_t, door_lamp_test3, 0)                                                      \
    F(double, forward_door_value, 0.0) /* last "forward_door_open" the door panel read */    \
    /* Exterior lights and wipers */                                                         \
    F(std::uint8_t, nacelle_lights_switch, 0) /* 0 off, 1 on */                              \
    F(std::uint8_t, taxi_lights_switch, 0)    /* 0 off, 1 on; both switches of the panel */  \
    F(std::uint8_t, beacon_switch, 0)         /* 0 off, 1 on */                              \
    /* 0 off, 1 steady, 2 flashing; not 0: the gear indicator's lamps are dimmed */          \
    F(std::uint8_t, nav_lights_switch, 0)                                                    \
    /* extend/retract switch: +100 just pushed to extend, -100 to retract, back to 0 by 2 */ \
    F(std::int8_t, landing_light_switch_travel, 0)                                           \
    F(std::uint8_t, landing_lights_switch, 0)   /* 0 off, 1 on */                            \
    F(std::uint8_t, landing_lights_extended, 0) /* the landing lights are extended */        \
    F(std::uint8_t, wiper_selector, 1)          /* wiper knob position 0 to 5 */             \
    /* Airbrakes: the host position (token 326) above which they count as extended; */       \
    /* 1000 with green pressure, else 2000, set by the airbrake lamps */                     \
    F(std::uint16_t, airbrake_extended_threshold, 1000)                                      \
    /* airbrake lever: 0 in, 1 out (host commanded), 2 out without green pressure */         \
    F(std::uint8_t, airbrake_lever, 0)

ACPX_RECORD(Airframe, ACPX_AIRFRAME_FIELDS)

}  // namespace acpx
