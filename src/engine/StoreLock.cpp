/*
 * Opens or creates the lock file and asks once, without waiting, for an exclusive flock; the open
 * descriptor then carries the lock until the destructor.
 */
#include "engine/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/AtomicFile.h"

namespace lumora {

StoreLock::StoreLock(const std::filesystem::path& store) {
    const std::filesystem::path file = FileFor(store);
    // O_NOFOLLOW: a link planted in the lock's place is refused, never created through.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC,
                 AtomicFile::kPrivateMode);
    if (fd_ < 0) {
        error_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int locked = 0;
    // EINTR means a signal cut the call short and says nothing of a holder, so it alone is
    // retried.
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        outcome_ = Outcome::Busy;
        error_ = "the game is already running on " + store.string();
    } else {
        error_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
    }
    ::close(fd_);
    // Keeps the destructor from closing this descriptor number again, when it may belong to
    // another file.
    fd_ = -1;
}

StoreLock::~StoreLock() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace lumora
