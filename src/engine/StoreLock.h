#pragma once

#include <filesystem>
#include <string>

namespace lumora {

// One writer at a time: an exclusive lock on FILE.lock beside a store file,
// held for as long as this object lives. Another process that asks for the
// same store finds it held. The lock file is never written and stays.
class StoreLock {
public:
    enum class Outcome {
        Held,    // this process may write the store
        Busy,    // another running game holds it
        Failed,  // it could not be taken (a read-only folder, a planted link): `error` says why
    };

    explicit StoreLock(const std::filesystem::path& store);
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

    Outcome outcome() const { return outcome_; }
    bool held() const { return outcome_ == Outcome::Held; }
    const std::string& error() const { return error_; }
    static std::filesystem::path FileFor(const std::filesystem::path& store) { return store.string() + ".lock"; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Failed;
    std::string error_;
};

}  // namespace lumora
