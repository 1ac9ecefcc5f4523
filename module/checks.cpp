#include "module/checks.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace acpx {

void check_failed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "acpanelx: %s (%s:%d)\n", what, file, line);
    std::abort();
}

// Only reached by a tree built at run time with a name out of place; a constinit tree
// stops the compiler at the call instead.
void element_name_out_of_place(std::size_t name, std::size_t index) {
    std::fprintf(stderr, "acpanelx: element named %zu sits at %zu\n", name, index);
    std::abort();
}

}  // namespace acpx
