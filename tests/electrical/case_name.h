// Table cases print as their names in test output, not as raw bytes. Declared in the
// including file's unnamed namespace, where its case tables live, so that the test
// framework finds it beside them.
#pragma once

#include <ostream>

namespace acpx {
namespace {

template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace
}  // namespace acpx
