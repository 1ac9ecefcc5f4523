// Runs a fuzz target over a committed corpus when libFuzzer is not there: each file as it
// is, every prefix of it, and small files again with each aligned 32-bit word replaced by
// sizes that break naive chunk walkers. Each input is an exact-size heap copy, so the
// sanitizers see any read past its end.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::size_t kMutateLimit = 4096;
constexpr std::uint32_t kHostileWords[] = {0, 1, 3, 4, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF7, 0xFFFFFFF8, 0xFFFFFFFF};

std::size_t g_runs = 0;

void run(const std::vector<std::uint8_t>& bytes, std::size_t size) {
    auto copy = std::make_unique<std::uint8_t[]>(size ? size : 1);
    if (size) std::memcpy(copy.get(), bytes.data(), size);
    LLVMFuzzerTestOneInput(size ? copy.get() : nullptr, size);
    ++g_runs;
}

void run_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t n = 0; n <= bytes.size(); ++n) run(bytes, n);
    if (bytes.size() > kMutateLimit) return;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::vector<std::uint8_t> mutated = bytes;
        for (std::uint32_t word : kHostileWords) {
            for (int i = 0; i < 4; ++i) mutated[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
            run(mutated, mutated.size());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t files = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const std::filesystem::path arg = argv[i];
        if (std::filesystem::is_directory(arg, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                if (entry.is_regular_file()) {
                    run_file(entry.path());
                    ++files;
                }
            }
        } else if (std::filesystem::is_regular_file(arg, error)) {
            run_file(arg);
            ++files;
        } else {
            std::fprintf(stderr, "%s: no such corpus file or directory\n", argv[i]);
            return 2;
        }
    }
    if (files == 0) {
        std::fprintf(stderr, "usage: %s CORPUS... (found no corpus files)\n", argv[0]);
        return 2;
    }
    std::printf("%zu corpus files, %zu inputs run\n", files, g_runs);
    return 0;
}
