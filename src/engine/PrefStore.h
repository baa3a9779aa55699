#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace lumora {

class Log;
class StoreLock;

// The persistent key-value store of ints, floats and strings. Every write is
// visible to the next read at once; Flush makes the writes durable by
// replacing the file atomically. A damaged file never stops the game: every
// readable entry is kept, the file is copied aside and one warning logged.
// A file that exists but cannot be read (no permission, a directory, a FIFO,
// a device, one larger than any store) is never written over: the store
// then lives in memory and one warning says why. One writer at a time: the
// store holds a lock beside its file for as long as it lives (StoreLock);
// while another running game holds it, this one writes nothing.
//
// The file is plain text, one entry a line, for players and maintainers:
//     int isSound 1
//     float volumeSound 0.8
//     string language "UA"
//     end 3
class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    // No real store comes near this; a larger file is refused unread.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

    // A store that lives in memory only.
    PrefStore();
    // A store kept in `file`, locked and read now. A program that opens its
    // store anew at each restart holds the lock itself, for its whole life,
    // and hands it in as `heldLock`.
    PrefStore(std::filesystem::path file, Log& log, const StoreLock* heldLock = nullptr);
    PrefStore(PrefStore&&) noexcept;
    PrefStore& operator=(PrefStore&&) noexcept;
    ~PrefStore();

    bool HasKey(std::string_view key) const;
    // A missing key, or one holding another type, reads as 0, 0.0 or "".
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    // Entries in the order their keys were first written.
    const std::vector<Entry>& entries() const { return entries_; }

    // Writes the file if anything changed since the last flush.
    void Flush();
    bool HasUnflushedWrites() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }
    // Whether writes reach the file: not for a memory store, nor for a file
    // that could not be read or locked.
    bool keepsFile() const { return keepsFile_; }
    // Another running game holds this store's lock: nothing is read or
    // written, nothing logged; the program says so and ends.
    bool inUse() const { return inUse_; }
    // Why the file is not kept, as the log said it; empty when it is.
    const std::string& problem() const { return problem_; }

    // The file's text for these entries, and the entries read back from a
    // text; exposed for the tests and the fuzzer.
    static std::string Format(const std::vector<Entry>& entries);
    struct ParseResult {
        std::vector<Entry> entries;
        std::optional<std::string> damage;  // why the text is not a whole, valid file
    };
    static ParseResult Parse(std::string_view text);

private:
    // Keys hashed for lookups by string_view without a copy.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

    void Set(std::string_view key, Value value);
    const Value* Lookup(std::string_view key) const;
    void Load(const StoreLock& lock);
    void NotKept(std::string why);
    void KeepDamagedCopy(std::string_view text, const std::string& why);

    std::filesystem::path file_;
    Log* log_ = nullptr;
    std::unique_ptr<StoreLock> ownLock_;
    std::vector<Entry> entries_;
    Index index_;
    bool keepsFile_ = false;
    bool inUse_ = false;
    std::string problem_;
    bool dirty_ = false;
    bool writeFailureLogged_ = false;
    unsigned temporaries_ = 0;
};

}  // namespace lumora
