#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumora {

class Log;

// The persistent key-value store of ints, floats and strings. Every write is
// visible to the next read at once; Flush makes the writes durable by
// replacing the file atomically. A damaged file never stops the game: every
// readable entry is kept, the file is copied aside and one warning logged.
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

    // A store that lives in memory only.
    PrefStore() = default;
    // A store kept in `file`, read now.
    PrefStore(std::filesystem::path file, Log& log);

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

    // The file's text for these entries, and the entries read back from a
    // text; exposed for the tests and the fuzzer.
    static std::string Format(const std::vector<Entry>& entries);
    struct ParseResult {
        std::vector<Entry> entries;
        std::optional<std::string> damage;  // why the text is not a whole, valid file
    };
    static ParseResult Parse(std::string_view text);

private:
    void Set(std::string_view key, Value value);
    const Value* Lookup(std::string_view key) const;
    void Load();
    void KeepDamagedCopy(std::string_view text, const std::string& why);

    std::filesystem::path file_;
    Log* log_ = nullptr;
    std::vector<Entry> entries_;
    bool dirty_ = false;
    bool writeFailureLogged_ = false;
};

}  // namespace lumora
