#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace lumora {

// A data file read whole, which is only ever a small regular file. Anything
// else (a directory, a FIFO, a device, a file larger than `maxBytes`, one
// that cannot be opened or read) is refused with the reason, without waiting
// on it and without reading more than `maxBytes` + 1 bytes of it.
struct SmallFile {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string text;
    std::string refusal;  // why it was refused: "Permission denied", "it is a directory", ...

    static SmallFile Read(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace lumora
