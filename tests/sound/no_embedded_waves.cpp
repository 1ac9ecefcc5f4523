// A module that carries no sound set of its own: the embedded table is empty, so every
// sound comes from a file of its name, as on a system whose resources lack one.
#include <cstdint>

extern "C" {
__attribute__((visibility("hidden"))) extern const void* const acpx_embedded_resources[1];
__attribute__((visibility("hidden"))) extern const std::uintptr_t acpx_embedded_resource_count;
const void* const acpx_embedded_resources[1] = {nullptr};
const std::uintptr_t acpx_embedded_resource_count = 0;
}
