#include "engine/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace lumora {

namespace {

// Closes the descriptor however the mapping ends; the mapping outlives it.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Every page at once, rather than a fault at each page first read.
int MapFlags(MappedFile::Pages pages) {
#ifdef MAP_POPULATE
    if (pages == MappedFile::Pages::AtOnce) return MAP_PRIVATE | MAP_POPULATE;
#endif
    (void)pages;
    return MAP_PRIVATE;
}

}  // namespace

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& error, Pages pages) {
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) {
        error = errno == ENOENT ? "missing" : std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes) {
        error = "it is larger than " + std::to_string(maxBytes) + " bytes, more than such a file ever holds";
        return std::nullopt;
    }
    if (size == 0) return MappedFile(nullptr, 0);
    void* start = ::mmap(nullptr, size, PROT_READ, MapFlags(pages), in.fd, 0);
    if (start == MAP_FAILED) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return MappedFile(start, size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : start_(std::exchange(other.start_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    std::swap(start_, other.start_);
    std::swap(size_, other.size_);
    return *this;
}

// The mapping is read-only, so no page of it was ever copied: dropped, a
// page is the file's again.
void MappedFile::ReleaseReadPages() const {
    if (start_) ::madvise(start_, size_, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    if (start_) ::munmap(start_, size_);
}

}  // namespace lumora
