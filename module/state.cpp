#include "module/state.h"

namespace acpx {

SystemsState g_state;

}  // namespace acpx
