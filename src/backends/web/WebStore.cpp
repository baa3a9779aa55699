/*
 * Notices a replaced store file by its inode and modification time and has the page commit it.
 * Changed also remembers what it saw, so a change is reported once, and the constructor's call
 * sets the starting point. Reports travel the other way, drained from a queue on the page.
 */
#include "backends/web/WebStore.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace lumora {

void WebStore::AfterFrame() {
    if (Changed()) Commit();
}

bool WebStore::Changed() {
    struct stat info {};
    if (stat(File().c_str(), &info) != 0) return false;
    // The store replaces its file by renaming a new one over it: a new file
    // each flush, so a new inode.
    const auto modified = static_cast<long long>(info.st_mtime);
    if (info.st_ino == inode_ && modified == modified_) return false;
    inode_ = info.st_ino;
    modified_ = modified;
    return true;
}

void WebStore::Commit() {
    EM_ASM({ Module.lumoraCommitStore(); });
}

std::vector<WebStore::Report> WebStore::TakeReports() {
    std::vector<Report> reports;
    while (EM_ASM_INT({ return Module.lumoraStoreReports.length; }) > 0) {
        const int keeping = EM_ASM_INT({ return Module.lumoraStoreReports[0].keeping; });
        const int size = EM_ASM_INT({ return lengthBytesUTF8(Module.lumoraStoreReports[0].why) + 1; });
        std::string why(static_cast<std::size_t>(size), '\0');
        // The shift removes the report, so its other fields are read before this. The size counts
        // the closing zero: "full" needs 5 bytes, then is cut back to 4.
        EM_ASM({ stringToUTF8(Module.lumoraStoreReports.shift().why, $0, $1); }, why.data(), size);
        why.resize(static_cast<std::size_t>(size - 1));
        const Keeping kept = keeping == 1 ? Keeping::NotKept : keeping == 2 ? Keeping::OtherTab : Keeping::Kept;
        reports.push_back({kept, std::move(why)});
    }
    return reports;
}

}  // namespace lumora
