/*
 * Replaces a file so that its readers find either the old text or the new one whole. Replace
 * writes a temporary beside the target, syncs it and renames it over the target; a failure before
 * the rename leaves the old file in place. Temporaries left by a run that ended midway are swept
 * by RemoveStaleTemporaries.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace lumora {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Only the permission bits: a set-user-ID bit is nothing a game's file keeps.
constexpr mode_t kPermissionBits = 0777;

}  // namespace

int AtomicFile::CreateNew(const std::filesystem::path& file, mode_t mode) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    // The umask takes bits away; a copy or a replacement has exactly the original's.
    if (fd >= 0 && ::fchmod(fd, mode) != 0) {
        // Closing and unlinking may change errno, which Replace reads to decide on another try and
        // to word its error.
        const int why = errno;
        ::close(fd);
        ::unlink(file.c_str());
        errno = why;
        return -1;
    }
    return fd;
}

bool AtomicFile::WriteAll(int fd, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A write may take only a part: if 4 of 10 bytes go, the next starts at offset 4. One
        // interrupted by a signal is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t AtomicFile::ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return kPrivateMode;
    return info.st_mode & kPermissionBits;
}

bool AtomicFile::CreatePrivateFolders(const std::filesystem::path& folder) {
    constexpr mode_t kPrivateFolder = 0700;
    std::filesystem::path at;
    // For "/a/b" this tries "/", "/a" and "/a/b". Failures are passed over here, since the check
    // at the end decides.
    for (const std::filesystem::path& part : folder) {
        at /= part;
        // A folder already there is left as it is.
        ::mkdir(at.c_str(), kPrivateFolder);
    }
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

std::string AtomicFile::TemporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp.";
}

void AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string prefix = TemporaryPrefix(file);
    std::error_code ec;
    // The prefix holds no process number, so this would also take a temporary another process is
    // still writing: only the file's sole writer may call it.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // remove() takes a link away, never what it points to.
        if (it->path().filename().string().starts_with(prefix)) std::filesystem::remove(it->path(), ec);
    }
}

bool AtomicFile::Replace(const std::filesystem::path& file, std::string_view text, unsigned& serial,
                         std::string& error) {
    // Must begin as TemporaryPrefix does, or the sweep misses it.
    const std::string stem = file.string() + ".tmp." + std::to_string(::getpid()) + ".";
    const mode_t mode = ModeOf(file);
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = stem + std::to_string(++serial);
        fd = CreateNew(temp, mode);
        // Only a name already taken is worth trying the next serial for.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + ErrnoText();
        return false;
    }
    auto fail = [&](const char* what) {
        error = std::string(what) + " " + temp.string() + ": " + ErrnoText();
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd, text)) return fail("cannot write");
    // Synced before the rename, or a power cut could leave the new name on unwritten data.
    if (::fsync(fd) != 0) return fail("cannot sync");
    if (::close(fd) != 0) {
        error = "cannot sync " + temp.string() + ": " + ErrnoText();
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = "cannot replace " + file.string() + ": " + ErrnoText();
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is an entry in the folder, so the folder is synced too. A failure here is
    // not reported, as the file is already replaced.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace lumora
