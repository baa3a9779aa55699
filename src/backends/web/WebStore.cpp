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

}  // namespace lumora
