// What the tables of cases share: the host values no instrument may choke on, and case
// records that print as their names in test output, not as raw bytes. Declared in the
// including file's unnamed namespace, where its case tables live, so that the test
// framework finds them beside them.
#pragma once

#include <limits>
#include <ostream>

namespace acpx {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

template <class Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

}  // namespace
}  // namespace acpx
