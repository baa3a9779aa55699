/*
 * Writes generated files and gives generator programs a common main body. Run checks the argument
 * count, calls the generator and turns its outcome into an exit status: 0 for success, 1 for a
 * thrown std::exception, 2 for wrong usage.
 */
#include "common/OutputFile.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace lumora::assets {

namespace {
void WriteBytes(const std::filesystem::path& path, const char* data, std::size_t size) {
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw std::runtime_error(path.parent_path().string() + ": " + error.message());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the buffered bytes, so the check must come after it to catch a full disk. A
    // failed open also leaves the stream in a failed state and is reported by the same check.
    out.close();
    if (!out) throw std::runtime_error(path.string() + ": cannot write the file");
}
}  // namespace

void WriteOutputFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void WriteOutputFile(const std::filesystem::path& path, const std::string& text) {
    WriteBytes(path, text.data(), text.size());
}

namespace {
template <class Generate>
int Run(const char* subsystem, int argc, char** argv, const char* inputName, Generate generate) {
    // argc counts the program's own name, hence 2 with the output folder alone and 3 with an input
    // file.
    if (argc != (inputName ? 3 : 2)) {
        std::fprintf(stderr, "%s: usage: %s OUTPUT_DIR%s%s\n", subsystem, argv[0], inputName ? " " : "",
                     inputName ? inputName : "");
        return 2;
    }
    try {
        generate();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", subsystem, error.what());
        return 1;
    }
    return 0;
}
}  // namespace

int RunGenerator(const char* subsystem, int argc, char** argv,
                 void (*generate)(const std::filesystem::path& outputDir)) {
    // The lambda reads argv only when Run calls it, after the count has been checked.
    return Run(subsystem, argc, argv, nullptr, [&] { generate(argv[1]); });
}

int RunGenerator(const char* subsystem, int argc, char** argv, const char* inputName,
                 void (*generate)(const std::filesystem::path& outputDir, const std::filesystem::path& input)) {
    return Run(subsystem, argc, argv, inputName, [&] { generate(argv[1], argv[2]); });
}

}  // namespace lumora::assets
