#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// A regular file of at most `maxBytes` mapped read-only into memory: a large
// data file (the pictures' sheet) is read straight from the system's file
// cache, with no copy and no fresh memory to fill.
class MappedFile {
public:
    // When the file's pages come into the process's memory: all at the
    // mapping (a file read whole at once), or each as it is first read (a
    // file of which only parts are read, one at a time).
    enum class Pages { AtOnce, AsRead };

    // The file mapped, or nothing with `error` saying why ("missing" if it is not there).
    static std::optional<MappedFile> Open(const std::filesystem::path& file, std::size_t maxBytes, std::string& error,
                                          Pages pages = Pages::AtOnce);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view bytes() const { return {static_cast<const char*>(start_), size_}; }
    // Lets the pages read so far leave the process's memory: they stay in
    // the system's file cache, and reading them again maps them back.
    void ReleaseReadPages() const;

private:
    MappedFile(void* start, std::size_t size) : start_(start), size_(size) {}

    void* start_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace lumora
