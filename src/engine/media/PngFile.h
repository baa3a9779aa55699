#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace lumora {

// Writes an 8-bit RGB picture (`pitch` bytes a row) as a PNG file. The rows
// go in uncompressed deflate blocks: a capture is written seldom, and this
// way the game needs no compression library for it. False, with `error`
// saying why, if the file cannot be written.
bool WriteRgbPng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgb, int pitch,
                 std::string& error);

}  // namespace lumora
