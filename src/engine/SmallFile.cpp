#include "engine/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lumora {

namespace {

SmallFile Refused(std::string why) {
    SmallFile f;
    f.outcome = SmallFile::Outcome::Refused;
    f.refusal = std::move(why);
    return f;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

std::string TooLarge(std::size_t maxBytes) {
    return "it is larger than " + std::to_string(maxBytes) + " bytes, more than such a file ever holds";
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

SmallFile SmallFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) {
        if (errno == ENOENT) return SmallFile{};
        return Refused(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) return Refused(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Refused(KindOf(info.st_mode));
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return Refused(TooLarge(maxBytes));

    SmallFile result;
    result.outcome = Outcome::Read;
    // One byte beyond the size tells a file that grew since fstat; it may
    // grow up to the limit and one byte beyond, which refuses it.
    result.text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == result.text.size()) {
            if (size > maxBytes) break;
            result.text.resize(std::min(size * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(in.fd, result.text.data() + size, result.text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Refused(std::strerror(errno));
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    if (size > maxBytes) return Refused(TooLarge(maxBytes));
    result.text.resize(size);
    return result;
}

}  // namespace lumora
