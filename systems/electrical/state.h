// Electrical state: DC network and batteries, AC network and inverters, and the breaker,
// meter and later-series fields the networks read.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_ELEC_FIELDS(F, P, Q)                                                                                \
    /* DC network: switches */                                                                                   \
    F(std::uint8_t, master_switch, 2)          /* 0 "OFF", 1 "DC.GND POWER", 2 "PLANE BATT" */                   \
    F(std::uint8_t, battery_bus_selector, 1)   /* 1 "NORM", 2 "ALT" */                                           \
    F(std::uint8_t, battery_selector, 1)       /* 1 up, 0 middle, 2 down */                                      \
    F(std::uint8_t, ground_power_requested, 0) /* the ground-power button asks for the unit */                   \
    F(std::uint8_t, battery_radio_selector, 1) /* radio set fed on batteries alone; never changes */             \
    /* Battery model, integrated over host time */                                                               \
    F(std::uint32_t, battery_capacity, 1800)    /* full charge, charge units: 1800 or 900 */                     \
    F(std::int16_t, battery_charge, 1800)       /* present charge, 0 = empty */                                  \
    F(std::int8_t, battery_current, 0)          /* amperes, negative = discharge */                              \
    F(std::int8_t, norm_battery_ammeter, 0)     /* NORM battery ammeter value */                                 \
    F(std::int32_t, standby_battery_ammeter, 0) /* stand-by battery ammeter value */                             \
    F(std::uint8_t, discharge_clock_running, 0) /* the discharge clock runs */                                   \
    F(std::uint8_t, charge_clock_running, 0)    /* the charge clock runs */                                      \
    F(std::uint32_t, charge_clock_start, 0)     /* host seconds at which the running clock began */              \
    F(std::uint32_t, charge_clock_elapsed, 0)   /* seconds since the running battery clock began */              \
    F(std::int32_t, charge_at_clock_start, 0)   /* battery charge when the charge clock began */                 \
    /* DC network: derived flags and readings, 1 = live */                                                       \
    F(std::uint8_t, battery_master_on, 0)                    /* master switch at "PLANE BATT" */                 \
    F(std::uint8_t, standby_batteries_on, 0)                 /* stand-by batteries 1 and 2 connected */          \
    P(std::uint8_t, gen_online, gen1_online, gen2_online, 0) /* left, right DC generator on line */              \
    F(std::uint8_t, gen_bus_powered, 0)                      /* "D.C.GENERATORS BUS" */                          \
    F(std::uint8_t, norm_batt_bus_powered, 0)                /* "NORM. BATT. BUS." */                            \
    F(std::uint8_t, standby_bus_powered, 0)                  /* "STAND-BY BATTERY BUS" */                        \
    F(std::uint8_t, dc_bus_powered, 0)                       /* essential DC supply, "PP.11 ESSENTIAL" */        \
    F(std::uint8_t, dc_power_seen, 0) /* essential DC has been live since load; never cleared */                 \
    P(std::uint8_t, pp2_powered, pp21_powered, pp22_powered, 0)       /* distribution panels "PP.21", "PP.22" */ \
    P(std::uint8_t, radio_powered, radio1_powered, radio2_powered, 0) /* radio sets 1 and 2 supplied */          \
    F(std::uint8_t, pp31_powered, 0)                                  /* "PP.31" */                              \
    F(std::uint8_t, pp32_powered, 0)                                  /* "PP.32" */                              \
    P(std::uint8_t, pp4_powered, pp41_powered, pp42_powered, 0)       /* "PP.41", "PP.42" */                     \
    P(std::uint8_t, gen_current, gen1_current, gen2_current, 0)       /* generator ammeter, amperes */           \
    F(std::uint8_t, dc_voltmeter, 0)                                  /* DC voltmeter, volts */                  \
    F(std::uint8_t, ground_power_permitted, 0) /* parked: a ground power unit may be connected */                \
    F(std::uint8_t, ground_power_connected, 0) /* ground power unit connected */                                 \
    F(std::uint8_t, ext_power_on, 0)           /* DC ground power feeds the aircraft */                          \
    F(std::uint8_t, host_switches_synced, 0)   /* the host's electrical switches have been brought in */         \
    /* AC network and inverters */                                                                               \
    F(std::uint8_t, standby_inverter_switch, 1)  /* 1 up automatic take-over, 0 off, 2 down forced on */         \
    F(std::uint8_t, inverter_selector, 1)        /* 1 inverter 1, 0 inverter 1 off, 2 inverter 2 for 1 */        \
    F(std::uint8_t, inverter2_switch, 1)         /* 1 up on, 0 down */                                           \
    F(std::uint8_t, inverter1_running, 0)        /* inverter 1 runs */                                           \
    F(std::uint8_t, inverter2_running, 0)        /* 1 on its own, 2 in place of inverter 1 */                    \
    F(std::uint8_t, standby_inverter_running, 0) /* 1 took over automatically, 2 forced on */                    \
    P(std::uint8_t, ac_main_powered, ac_main1_powered, ac_main2_powered, 0)    /* main AC (always equal) */      \
    P(std::uint8_t, ac_instr_powered, ac_instr1_powered, ac_instr2_powered, 0) /* instrument AC (equal) */       \
    F(std::uint8_t, ac_gauges_powered, 0)       /* AC indicator gauges; follows ac_main1_powered */              \
    F(std::uint8_t, inverter_phase_selector, 1) /* 1 "PH.A.", 2 "PH.C." */                                       \
    F(std::uint8_t, inverter_voltage, 0)        /* inverter voltmeter value, volts */                            \
    F(std::uint8_t, transformer_select, 1)      /* 1 "SYST. 1", 2 "SYST. 2"; displayed only */                   \
    F(std::uint8_t, tadg_switch, 1)             /* gyro platform power: 1 ON, 0 OFF */                           \
    F(std::uint8_t, tadg_guard_open, 0)         /* red guard over that switch: 0 closed, 1 open */               \
    F(std::uint8_t, tadg_powered, 1)            /* gyro platform supplied */                                     \
    /* Generator breakers and DC voltmeter selector */                                                           \
    P(std::uint8_t, gen_switch, gen1_switch, gen2_switch, 1) /* LH, RH main breaker: 1 "ON", 0 "OFF" */          \
    F(std::uint8_t, dc_volt_selector, 0)                     /* DC voltmeter selector, 0 to 5 */                 \
    F(std::uint8_t, dc_volt_test, 0)                         /* DC voltmeter test button, hold counter */        \
    /* Generator protection: guards, lamp tests, "RESET" and the fault latches; recorder test */                 \
    P(std::uint8_t, gen_guard_open, gen1_guard_open, gen2_guard_open, 0) /* guard over it: 0 closed, 1 open */   \
    P(std::uint8_t, overheat_test, overheat_test1, overheat_test2, 0)    /* "OVERHEAT" lamp test latched */      \
    P(std::uint8_t, tripped_test, tripped_test1, tripped_test2, 0)       /* "TRIPPED" lamp test latched */       \
    P(std::uint8_t, gen_tripped, gen1_tripped, gen2_tripped, 0)          /* "TRIPPED" latch: 2 failure seen */   \
    F(std::int8_t, breaker_reset_switch, 0) /* "RESET": below 0 held left, above 0 right, 0 centred */           \
    F(std::uint8_t, gen_fault, 0)           /* a generator fault lamp lit: the electrical failure warning */     \
    F(std::uint8_t, recorder_test, 0)       /* "RECORDER" test button, hold counter */                           \
    /* Later-series alternators and transformer-rectifiers (idle unless their gauges run) */                     \
    P(std::uint8_t, alt_line_switch, alt1_line_switch, alt2_line_switch, 1) /* 1 "ON", 0 "OFF RESET" */          \
    P(std::uint8_t, alt_online, alt1_online, alt2_online, 0)                /* alternator supplying */           \
    P(std::uint8_t, tr_on, tr1_on, tr2_on, 0)                               /* transformer-rectifier running */  \
    F(std::uint8_t, ac_ground_power_on, 0)                                  /* AC ground power supplying */      \
    P(std::uint16_t, line_current, line1_current, line2_current, 0)         /* line ammeter values, amperes */   \
    /* Later series: the alternator panels, drive switches 1 "NORM.", 0 "DRIVE DISEN." */                        \
    P(std::uint8_t, alt_drive_switch, alt1_drive_switch, alt2_drive_switch, 1)    /* drive switch */             \
    P(std::uint8_t, alt_guard_open, alt1_guard_open, alt2_guard_open, 0)          /* over the drive switch */    \
    P(std::uint8_t, alt_overheat_test, alt1_overheat_test, alt2_overheat_test, 0) /* "OVERHEAT" test latch */    \
    P(std::uint8_t, alt_tripped_test, alt1_tripped_test, alt2_tripped_test, 0)    /* "TRIPPED" test latch */     \
    /* Later series: the TR switches under their guards, and the line voltmeters */                              \
    P(std::uint8_t, tr_switch, tr1_switch, tr2_switch, 1)             /* 1 "NORM.", 0 "OFF RESET" */             \
    P(std::uint8_t, tr_guard_open, tr1_guard_open, tr2_guard_open, 0) /* over the TR switch */                   \
    P(std::uint8_t, line_voltage, line1_voltage, line2_voltage, 0)    /* line voltmeter values, volts */         \
    /* Later series: AC ground power and the alternator voltmeter */                                             \
    F(std::uint8_t, ac_ground_power_switch, 0) /* 0 "OFF", 1 "AC. GND. PWR.", 2 "PLANE ALT." */                  \
    F(std::uint8_t, alt_volt_selector, 1)      /* 1 "LH. ALT. VOLT.", 2 "RH. ALT. VOLT." */                      \
    F(std::uint8_t, alt_voltmeter, 0)          /* alternator voltmeter value, volts */

ACPX_RECORD(Elec, ACPX_ELEC_FIELDS)

}  // namespace acpx
