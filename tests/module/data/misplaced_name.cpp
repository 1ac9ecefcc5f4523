// Must not compile: the lamp is named as the tree's second element but sits third.
#include "module/elements.h"

namespace {
enum Part : std::size_t { kLever = 1, kLamp };
constinit acpx::ElementTree tree{acpx::face(1, {0, 0}, 0x1, acpx::icon(kLever, 2, {0, 0}, 0x3),
                                            acpx::icon(3, {0, 0}, 0x3), acpx::icon(kLamp, 4, {0, 0}, 0x3))};
}  // namespace
