#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "host/error.h"
#include "host/loader.h"

namespace acpx::host {

ModuleLibrary::ModuleLibrary(const std::string& path) {
    // A bare file name would make dlopen search the library path; the user means a file.
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = dlerror();
        std::string why = error ? error : "unknown reason";
        // dlerror names the file first; the message names it once.
        if (why.compare(0, file.size() + 2, file + ": ") == 0) why.erase(0, file.size() + 2);
        throw Error("cannot load module \"" + path + "\": " + why);
    }
}

ModuleLibrary::~ModuleLibrary() {
    if (handle_) dlclose(handle_);
}

void* ModuleLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

std::string executable_path() {
    std::vector<char> buf(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<std::size_t>(n));
        if (buf.size() >= (1u << 20)) return {};
        buf.resize(buf.size() * 2);
    }
}

const char* default_module_file() { return "acpanelx-inspect.so"; }

void use_binary_standard_streams() {}

}  // namespace acpx::host
