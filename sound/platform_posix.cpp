// Wave images on Linux: the module carries the sound set in a table that the build
// assembles from the generated wave files (embedded_waves.S), and files are mapped with
// mmap. The module handle is not needed: the table is this module's own.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <limits>

#include "sound/platform.h"

namespace {

struct EmbeddedResource {
    const char* name;
    const std::uint8_t* data;
    std::uintptr_t size;
};

}  // namespace

extern "C" {
__attribute__((visibility("hidden"))) extern const EmbeddedResource acpx_embedded_resources[];
__attribute__((visibility("hidden"))) extern const std::uintptr_t acpx_embedded_resource_count;
}

namespace acpx {

namespace {

bool same_name(const char* a, const char* b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (; *a && *b; ++a, ++b) {
        if (upper(*a) != upper(*b)) return false;
    }
    return *a == *b;
}

}  // namespace

std::span<const std::uint8_t> find_resource(RESOURCE_HANDLE, const char* name) {
    if (!name) return {};
    for (std::uintptr_t i = 0; i < acpx_embedded_resource_count; ++i) {
        const EmbeddedResource& r = acpx_embedded_resources[i];
        if (same_name(r.name, name)) return {r.data, static_cast<std::size_t>(r.size)};
    }
    return {};
}

MappedFile::MappedFile(const char* path) {
    if (!path) return;
    // Non-blocking so that a FIFO of that name cannot hang the panel thread.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        static_cast<std::uintmax_t>(st.st_size) <= std::numeric_limits<std::size_t>::max()) {
        const auto size = static_cast<std::size_t>(st.st_size);
        void* view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (view != MAP_FAILED) {
            data_ = static_cast<const std::uint8_t*>(view);
            size_ = size;
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace acpx
