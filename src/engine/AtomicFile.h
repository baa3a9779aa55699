#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace lumora {

// Files the game writes in folders it may share with others: each is
// created new, never through a link nor over a file someone put there, and
// replaced whole, so it always holds either the old or the new text.
struct AtomicFile {
    // A file the game makes is the player's alone.
    static constexpr mode_t kPrivateMode = 0600;

    // Writes `text` to `file` through a temporary file of its own name in the
    // same folder (`TemporaryPrefix` and a number, `serial` counting them),
    // syncs it, renames it over `file` and syncs the folder. The file keeps
    // the permissions it had; a new one is private. On failure `error` says
    // why and `file` is as it was.
    static bool Replace(const std::filesystem::path& file, std::string_view text, unsigned& serial,
                        std::string& error);
    // `file` created for writing with `mode` whatever the umask: -1 with
    // errno set if anything is there already, a link included.
    static int CreateNew(const std::filesystem::path& file, mode_t mode);
    static bool WriteAll(int fd, std::string_view text);
    // The permission bits of the regular file `file`, or the private mode
    // when there is none.
    static mode_t ModeOf(const std::filesystem::path& file);
    // `folder` and those above it that are missing, made the player's alone
    // (as the store in them); false if it is not there at the end.
    static bool CreatePrivateFolders(const std::filesystem::path& folder);
    // What the name of every temporary file of `file` begins with.
    static std::string TemporaryPrefix(const std::filesystem::path& file);
    // Takes away the temporary files of `file` that a run killed while it
    // wrote left behind (a link among them, never what it points to). Only
    // for a writer that holds the store's lock: no other writer is at work.
    static void RemoveStaleTemporaries(const std::filesystem::path& file);
};

}  // namespace lumora
