// The same tree with its names in place compiles: the check above fails for the name only.
#include "module/elements.h"

namespace {
enum Part : std::size_t { kLever = 1, kLamp = 3 };
constinit acpx::ElementTree tree{acpx::face(1, {0, 0}, 0x1, acpx::icon(kLever, 2, {0, 0}, 0x3),
                                            acpx::icon(3, {0, 0}, 0x3), acpx::icon(kLamp, 4, {0, 0}, 0x3))};
}  // namespace
