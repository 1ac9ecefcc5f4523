#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/error.h"
#include "host/format.h"
#include "host/loader.h"

namespace acpx::host {

namespace {

std::wstring wide(const std::string& s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string narrow(const wchar_t* w, int length) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w, length, nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, w, length, s.data(), n, nullptr, nullptr);
    return s;
}

// The system's text for an error about `file`. Its inserts are filled in here, not by
// FormatMessage, which would read as many arguments as the text asks for: the first
// ("%1 is not a valid Win32 application") names the file, any other is left out.
std::string system_message(DWORD code, const std::string& file) {
    char* text = nullptr;
    DWORD n =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string raw = n && text ? std::string(text, n) : "error " + std::to_string(code);
    if (text) LocalFree(text);
    std::string s;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%' || i + 1 >= raw.size() || raw[i + 1] < '1' || raw[i + 1] > '9') {
            s += raw[i];
            continue;
        }
        std::size_t j = i + 1;
        while (j < raw.size() && raw[j] >= '0' && raw[j] <= '9') ++j;
        if (j - i == 2 && raw[i + 1] == '1') s += quote(file);
        // A printf format after the number, "%1!s!", goes with it.
        if (j < raw.size() && raw[j] == '!') {
            std::size_t end = raw.find('!', j + 1);
            if (end != std::string::npos) j = end + 1;
        }
        i = j - 1;
    }
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '.')) s.pop_back();
    return s;
}

}  // namespace

ModuleLibrary::ModuleLibrary(const std::string& path) {
    HMODULE module = LoadLibraryW(wide(path).c_str());
    if (!module) throw Error("cannot load module \"" + path + "\": " + system_message(GetLastError(), path));
    handle_ = module;
}

ModuleLibrary::~ModuleLibrary() {
    if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
}

void* ModuleLibrary::symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

std::string executable_path() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size()) return narrow(buf.data(), static_cast<int>(n));
        if (buf.size() >= 32768) return {};
        buf.resize(buf.size() * 2);
    }
}

const char* default_module_file() { return "acpanelx-inspect.gau"; }

void use_binary_standard_streams() {
    // Lines end in "\n" alone, as on every other platform, so transcripts compare equal.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace acpx::host
