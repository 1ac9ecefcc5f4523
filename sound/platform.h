// Where the sound player's wave images come from: the module's own resources, or a file of
// the same name in the current directory. One implementation per platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "module/gauges.h"

namespace acpx {

// The raw-data resource `name` of the module (names compare case-blind, as the resource
// compiler stores them); empty when there is none. Valid while the module is loaded.
std::span<const std::uint8_t> find_resource(RESOURCE_HANDLE module, const char* name);

// A whole file mapped read-only, unmapped with the object. Empty when the file cannot be
// opened for shared reading, is not a regular file, is empty, or cannot be mapped.
class MappedFile {
public:
    explicit MappedFile(const char* path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace acpx
