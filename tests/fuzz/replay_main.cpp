// A harness built without libFuzzer: each file named, and each file under a folder named, goes
// through the harness once, in name order, so the seeds and the fixtures that suit a reader are
// read at every test run by a plain build. A crash or a failed check inside the reader ends the
// program as it would end a fuzzing run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size);

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> Inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path Given(argv[i]);
        std::error_code Error;
        if (fs::is_directory(Given, Error)) {
            for (const fs::directory_entry &Entry : fs::recursive_directory_iterator(Given))
                if (Entry.is_regular_file())
                    Inputs.push_back(Entry.path());
        } else if (fs::is_regular_file(Given, Error)) {
            Inputs.push_back(Given);
        } else {
            std::fprintf(stderr, "no input at %s\n", argv[i]);
            return 1;
        }
    }
    if (Inputs.empty()) {
        std::fprintf(stderr, "no inputs given\n");
        return 1;
    }
    std::sort(Inputs.begin(), Inputs.end());
    for (const fs::path &Input : Inputs) {
        std::ifstream File(Input, std::ios::binary);
        const std::vector<char> Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
        if (!File.good() && !File.eof()) {
            std::fprintf(stderr, "could not read %s\n", Input.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(Bytes.data()), Bytes.size());
    }
    std::printf("%zu inputs read through the harness\n", Inputs.size());
    return 0;
}
