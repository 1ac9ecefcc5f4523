// The platform layer of panelhost: loading a module the way the simulator does, and the
// place of the running executable. One source file per platform implements it
// (loader_posix.cpp: dlopen and /proc/self/exe; loader_win32.cpp: LoadLibrary and
// GetModuleFileName).
#pragma once

#include <string>

namespace acpx::host {

class ModuleLibrary {
public:
    // Loads the library at `path`; throws Error with the system's reason.
    explicit ModuleLibrary(const std::string& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // The address of an exported symbol, or null.
    void* symbol(const char* name) const;
    // The handle the module's resources are found through.
    void* handle() const { return handle_; }

private:
    void* handle_ = nullptr;
};

// The full path of the running executable; empty when it cannot be had.
std::string executable_path();

// The file name of the inspection build of the module on this platform.
const char* default_module_file();

// Standard input, output and error pass bytes unchanged (no CRLF translation).
void use_binary_standard_streams();

}  // namespace acpx::host
