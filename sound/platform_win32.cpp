// Wave images on Windows: RT_RCDATA resources of the module (the resource script in
// resources/ puts the sound set there under its names), and files mapped read-only.

#include <windows.h>

#include <cstdint>
#include <limits>

#include "sound/platform.h"

namespace acpx {

std::span<const std::uint8_t> find_resource(RESOURCE_HANDLE module, const char* name) {
    if (!name) return {};
    const auto instance = static_cast<HMODULE>(module);
    HRSRC info = FindResourceA(instance, name, MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    if (!info) return {};
    HGLOBAL loaded = LoadResource(instance, info);
    if (!loaded) return {};
    const void* data = LockResource(loaded);
    const DWORD size = SizeofResource(instance, info);
    if (!data || size == 0) return {};
    // Resources stay where they are while the module is loaded; nothing is freed.
    return {static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)};
}

MappedFile::MappedFile(const char* path) {
    if (!path) return;
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    // Only a file on disk: a name that opens a device or a pipe is not a wave file.
    LARGE_INTEGER file_size{};
    const bool usable = GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &file_size) &&
                        file_size.QuadPart > 0 &&
                        static_cast<std::uint64_t>(file_size.QuadPart) <= std::numeric_limits<std::size_t>::max();
    HANDLE mapping = usable ? CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr) : nullptr;
    CloseHandle(file);
    if (!mapping) return;
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    CloseHandle(mapping);
    if (!view) return;
    data_ = static_cast<const std::uint8_t*>(view);
    size_ = static_cast<std::size_t>(file_size.QuadPart);
}

MappedFile::~MappedFile() {
    if (data_) UnmapViewOfFile(data_);
}

}  // namespace acpx
