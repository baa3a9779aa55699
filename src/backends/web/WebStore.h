#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lumora {

// Keeps the preference store's file in the browser's IndexedDB. The page
// reads the folder back before the game starts (web/page/store.js); the
// store then writes its file as anywhere else, and each frame whose writes
// replaced the file is committed to IndexedDB once (a commit under way
// takes the next one along when it ends). localStorage would not do: the
// browser writes it to disk only seconds later, and a killed browser loses
// those seconds.
//
// The page may find it cannot keep the store (no IndexedDB) or that
// another tab keeps it, and then writes nothing; that, a commit that
// failed and a record it could not read it says in reports the game takes
// each frame.
class WebStore {
public:
    static constexpr const char* kFolder = "/prefs";

    static std::filesystem::path File() { return std::filesystem::path(kFolder) / "prefs.store"; }

    enum class Keeping { Kept, NotKept, OtherTab };
    struct Report {
        Keeping keeping;  // whether the page keeps the store from now on
        std::string why;  // for the log
    };

    // Notes the file as the page read it back, before the game starts.
    WebStore() { Changed(); }

    // After each frame: commits the file if the store replaced it.
    void AfterFrame();
    // Commits now, whether or not the file changed (the page is being hidden).
    static void Commit();
    // The page's reports since the last call, oldest first.
    static std::vector<Report> TakeReports();

private:
    // Whether the file differs from when it was last looked at.
    bool Changed();

    ino_t inode_ = 0;
    long long modified_ = 0;
};

}  // namespace lumora
