// Checks of the module's own invariants (an element index within its tree, a side within
// its pair). They cost nothing in a release build and stop a debug or sanitizer build at
// the first fault, where a wrong index would otherwise write unseen inside a tree object.
#pragma once

namespace acpx {

[[noreturn]] void check_failed(const char* what, const char* file, int line);

}  // namespace acpx

#if !defined(NDEBUG) || defined(ACPX_CHECKS)
#define ACPX_EXPECT(condition, what) ((condition) ? void(0) : ::acpx::check_failed(what, __FILE__, __LINE__))
#else
#define ACPX_EXPECT(condition, what) ((void)0)
#endif
