// The entry that replays a fuzz harness's inputs without libFuzzer, so that any compiler builds
// it and ctest runs it (tests/fuzz/CMakeLists.txt, fuzz_replay.<name>):
//
//   <name>_replay <file or folder> ...
//
// Every file given, and every file of every folder given (in name order), is handed to the
// harness's LLVMFuzzerTestOneInput once, in a buffer of exactly its size, after the harness's
// LLVMFuzzerInitialize when it has one. A broken promise aborts in the harness (fuzz_check.h)
// right after the input's name is printed; a path that holds no input fails, so a misspelt
// corpus folder cannot pass.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// THERMEXA_FUZZ_INITIALIZE is defined for the harnesses that define LLVMFuzzerInitialize.
#ifdef THERMEXA_FUZZ_INITIALIZE
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
#endif

namespace {

namespace fs = std::filesystem;

// The files a path names: itself, or a folder's regular files in name order.
std::vector<fs::path> inputsOf(const fs::path &path)
{
    if (!fs::is_directory(path))
        return fs::is_regular_file(path) ? std::vector<fs::path>{path} : std::vector<fs::path>{};
    std::vector<fs::path> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool replay(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    if (in.bad()) {
        std::fprintf(stderr, "%s: cannot be read\n", file.string().c_str());
        return false;
    }
    // A buffer of exactly the input's size, as libFuzzer gives one, so that a sanitizer build
    // catches a read past its end.
    const auto buffer = std::make_unique<uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer.get());
    std::printf("%s (%zu bytes)\n", file.string().c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(buffer.get(), bytes.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file or folder> ...\n", argv[0]);
        return 2;
    }
#ifdef THERMEXA_FUZZ_INITIALIZE
    if (LLVMFuzzerInitialize(&argc, &argv) != 0) {
        std::fprintf(stderr, "%s: the harness could not be set up\n", argv[0]);
        return 1;
    }
#endif
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<fs::path> inputs = inputsOf(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "%s: no input there\n", argv[i]);
            return 1;
        }
        for (const fs::path &input : inputs) {
            if (!replay(input))
                return 1;
            ++replayed;
        }
    }
    std::printf("%zu inputs replayed\n", replayed);
    return 0;
}
