#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumora::assets {

// Writes a generated file whole, making its folder first. Throws
// std::runtime_error with "path: reason" when the file cannot be written,
// so that the build stops instead of shipping a stale or missing asset.
void WriteOutputFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void WriteOutputFile(const std::filesystem::path& path, const std::string& text);

// Runs a generator's body and turns a thrown error into one log line,
// "SUBSYSTEM: path: reason", and a failing exit status.
int RunGenerator(const char* subsystem, int argc, char** argv,
                 void (*generate)(const std::filesystem::path& outputDir));
// The same for a generator that also reads a file: OUTPUT_DIR INPUT_FILE,
// the input named `inputName` in the usage line.
int RunGenerator(const char* subsystem, int argc, char** argv, const char* inputName,
                 void (*generate)(const std::filesystem::path& outputDir, const std::filesystem::path& input));

}  // namespace lumora::assets
