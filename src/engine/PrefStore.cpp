/*
 * Keeps preferences as an ordered list of entries plus a hash index from key to position, and
 * stores them as text that Format writes and Parse reads back. The constructor takes or borrows
 * the lock and loads the file; from then on reads and writes work in memory, with dirty_ recording
 * whether Flush has work to do. keepsFile_ decides whether the file may be written, and is set
 * during loading from the lock's state and from whether the file could be read or, if damaged,
 * copied aside.
 */
#include "engine/PrefStore.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/SmallFile.h"
#include "engine/StdCompat.h"
#include "engine/StoreLock.h"
#include "engine/text/ParseNumber.h"
#include "engine/text/QuotedText.h"

namespace lumora {

namespace {

// The leading # makes Parse skip this line as a comment.
constexpr std::string_view kHeader = "# Lumora Quorbit preferences: TYPE KEY VALUE, one entry a line\n";

bool IsBareKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// A bare key ends at the first space and must not start with a quote, so an empty key or one with
// other characters is quoted.
void AppendKey(std::string& out, std::string_view key) {
    if (!key.empty() && std::all_of(key.begin(), key.end(), IsBareKeyChar)) {
        out += key;
    } else {
        AppendQuoted(out, key, ControlEscapes::Store);
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted string at the front of `rest` and removes it from `rest`.
std::optional<std::string> TakeQuoted(std::string_view& rest) {
    if (rest.empty() || rest.front() != '"') return std::nullopt;
    std::string out;
    std::size_t i = 1;
    while (i < rest.size()) {
        const char c = rest[i++];
        if (c == '"') {
            rest.remove_prefix(i);
            // The prefix is removed just before this success return; on failure `rest` is left as
            // it was.
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= rest.size()) return std::nullopt;
        const char e = rest[i++];
        switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // Both digits must be present: \x41 gives 4 * 16 + 1 = 65, the letter A.
                if (i + 2 > rest.size()) return std::nullopt;
                const int hi = HexDigit(rest[i]);
                const int lo = HexDigit(rest[i + 1]);
                if (hi < 0 || lo < 0) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string_view TakeWord(std::string_view& rest) {
    // When there is no space, find returns npos and min turns that into the whole remaining
    // length. The space itself stays for TakeSpace to check.
    const std::size_t end = std::min(rest.find(' '), rest.size());
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

bool TakeSpace(std::string_view& rest) {
    if (rest.empty() || rest.front() != ' ') return false;
    rest.remove_prefix(1);
    return true;
}

// For `int isSound 1` the type is `int`, the key `isSound`, and the rest, `1`, goes to the number
// parser. Exactly one space separates the parts, and a string value must end the line at its
// closing quote. An unknown type gives no entry.
std::optional<PrefStore::Entry> ParseEntry(std::string_view line) {
    std::string_view rest = line;
    const std::string_view type = TakeWord(rest);
    if (!TakeSpace(rest)) return std::nullopt;
    std::string key;
    if (!rest.empty() && rest.front() == '"') {
        auto quoted = TakeQuoted(rest);
        if (!quoted) return std::nullopt;
        key = std::move(*quoted);
    } else {
        key = std::string(TakeWord(rest));
        if (key.empty()) return std::nullopt;
    }
    if (!TakeSpace(rest)) return std::nullopt;
    if (type == "int") {
        if (auto v = ParseNumber<int>(rest)) return PrefStore::Entry{std::move(key), *v};
    } else if (type == "float") {
        if (auto v = ParseNumber<float>(rest)) return PrefStore::Entry{std::move(key), *v};
    } else if (type == "string") {
        auto v = TakeQuoted(rest);
        if (v && rest.empty()) return PrefStore::Entry{std::move(key), std::move(*v)};
    }
    return std::nullopt;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

// Defaulted here rather than in the header, where StoreLock is only declared and the unique_ptr
// could not destroy it.
PrefStore::PrefStore() = default;
PrefStore::PrefStore(PrefStore&&) noexcept = default;
PrefStore& PrefStore::operator=(PrefStore&&) noexcept = default;
PrefStore::~PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path file, Log& log, const StoreLock* heldLock)
    : file_(std::move(file)), log_(&log) {
    // A lock handed in is used for loading but not remembered, so its holder must keep it for as
    // long as this store may write.
    if (!heldLock) ownLock_ = std::make_unique<StoreLock>(file_);
    Load(heldLock ? *heldLock : *ownLock_);
}

const PrefStore::Value* PrefStore::Lookup(std::string_view key) const {
    const auto found = index_.find(key);
    // Positions in the index stay valid because Set appends or changes a value in place. The
    // returned pointer, however, can dangle once Set makes entries_ grow.
    return found == index_.end() ? nullptr : &entries_[found->second].value;
}

bool PrefStore::HasKey(std::string_view key) const { return Lookup(key) != nullptr; }

int PrefStore::GetInt(std::string_view key) const {
    const Value* v = Lookup(key);
    // The stored type must match exactly, with no conversion: a key holding int 1 reads as 0.0
    // through GetFloat.
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : 0;
}

float PrefStore::GetFloat(std::string_view key) const {
    const Value* v = Lookup(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}

std::string PrefStore::GetString(std::string_view key) const {
    const Value* v = Lookup(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
}

void PrefStore::Set(std::string_view key, Value value) {
    if (const auto found = index_.find(key); found != index_.end()) {
        Value& stored = entries_[found->second].value;
        // Variants compare by type as well as value, so int 1 replaced by float 1 is a change,
        // while writing the same value again causes no file write.
        if (stored != value) {
            stored = std::move(value);
            dirty_ = true;
        }
        return;
    }
    // The size before the append is the new entry's position, so this must come before push_back.
    index_.emplace(std::string(key), entries_.size());
    entries_.push_back({std::string(key), std::move(value)});
    dirty_ = true;
}

std::string PrefStore::Format(const std::vector<Entry>& entries) {
    std::string out(kHeader);
    for (const Entry& e : entries) {
        if (const int* i = std::get_if<int>(&e.value)) {
            out += "int ";
            AppendKey(out, e.key);
            out += ' ';
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&e.value)) {
            out += "float ";
            AppendKey(out, e.key);
            char buffer[32];
            // The shortest text that reads back as exactly the same float.
            const auto result = ToChars(buffer, buffer + sizeof buffer, *f);
            out += ' ';
            out.append(buffer, result.ptr);
        } else {
            out += "string ";
            AppendKey(out, e.key);
            out += ' ';
            AppendQuoted(out, std::get<std::string>(e.value), ControlEscapes::Store);
        }
        out += '\n';
    }
    // The count lets Parse notice entry lines that were lost even when the remaining lines are
    // well formed.
    out += "end " + std::to_string(entries.size()) + "\n";
    return out;
}

PrefStore::ParseResult PrefStore::Parse(std::string_view text) {
    ParseResult result;
    auto damage = [&](std::string why) {
        // The first problem found is the one reported; later ones are often just its consequences.
        if (!result.damage) result.damage = std::move(why);
    };
    std::optional<std::size_t> endCount;
    std::size_t lineNumber = 0;
    std::unordered_map<std::string, std::size_t> seen;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            // A line cut off by truncation cannot be trusted, even if it parses.
            damage("line " + std::to_string(lineNumber) + " is cut off");
            break;
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        // Skipped before the end check, so blank and comment lines may also follow the end line.
        if (line.empty() || line.front() == '#') continue;
        if (endCount) {
            damage("text after the end line");
            break;
        }
        if (line.starts_with("end ")) {
            endCount = ParseNumber<std::size_t>(line.substr(4));
            if (!endCount) {
                damage("line " + std::to_string(lineNumber) + " is not a valid end line");
                // Marks the end as reached even though its count is unreadable, so an entry line
                // after it still stops the reading.
                endCount = result.entries.size();
            }
            continue;
        }
        auto entry = ParseEntry(line);
        if (!entry) {
            damage("line " + std::to_string(lineNumber) + " cannot be read");
            continue;
        }
        // The key is copied into `seen` because the entry is moved from below. For a repeated key,
        // emplace leaves the map alone and returns the first position, so the later value wins in
        // the earlier place.
        const auto [same, fresh] = seen.emplace(entry->key, result.entries.size());
        if (!fresh) {
            damage("key " + Excerpt(entry->key) + " appears twice");
            result.entries[same->second].value = std::move(entry->value);
        } else {
            result.entries.push_back(std::move(*entry));
        }
    }
    if (!endCount) {
        damage("the end line is missing");
    } else if (*endCount != result.entries.size()) {
        damage("the end line counts " + std::to_string(*endCount) + " entries, " +
               std::to_string(result.entries.size()) + " were read");
    }
    return result;
}

// Runs from the constructor, after log_ is set, which NotKept relies on. A busy lock stops
// everything before the file is touched, and a refused file leaves keepsFile_ false so that Flush
// cannot replace it. A lock that failed for another reason still lets the entries be read, but not
// written back.
void PrefStore::Load(const StoreLock& lock) {
    if (lock.outcome() == StoreLock::Outcome::Busy) {
        // Not logged: the program says so and ends (inUse()).
        inUse_ = true;
        problem_ = lock.error();
        return;
    }
    const SmallFile read = SmallFile::Read(file_, kMaxFileBytes);
    if (read.outcome == SmallFile::Outcome::Refused) {
        return NotKept("cannot read " + file_.string() + ": " + read.refusal);
    }
    if (!lock.held()) NotKept(lock.error());
    keepsFile_ = lock.held();
    // Only the holder of the lock ever writes a temporary, so none is in use.
    if (keepsFile_) AtomicFile::RemoveStaleTemporaries(file_);
    if (read.outcome == SmallFile::Outcome::Missing) return;
    ParseResult parsed = Parse(read.text);
    entries_ = std::move(parsed.entries);
    // Parse has already merged repeated keys, so each entry gets its own index slot.
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
    // Without the lock no copy is made, since that would write beside a file this store does not
    // hold.
    if (parsed.damage && keepsFile_) KeepDamagedCopy(read.text, *parsed.damage);
}

void PrefStore::NotKept(std::string why) {
    keepsFile_ = false;
    problem_ = std::move(why);
    log_->Warning("PREFS", problem_ + "; scores will not be kept this run");
}

void PrefStore::KeepDamagedCopy(std::string_view text, const std::string& why) {
    // The copy is as private as the file was.
    const mode_t mode = AtomicFile::ModeOf(file_);
    std::filesystem::path copy = file_.string() + ".damaged";
    int fd = AtomicFile::CreateNew(copy, mode);
    // Tries .damaged, then .damaged.1 up to .damaged.999, so earlier copies are not overwritten.
    // An error other than an existing name ends the search at once.
    for (int n = 1; fd < 0 && errno == EEXIST && n < 1000; ++n) {
        copy = file_.string() + ".damaged." + std::to_string(n);
        fd = AtomicFile::CreateNew(copy, mode);
    }
    const std::string damaged = file_.string() + " is damaged (" + why + "); kept " +
                                std::to_string(entries_.size()) + " readable entries, ";
    const bool copied = fd >= 0 && AtomicFile::WriteAll(fd, text);
    if (!copied) {
        // Without its copy the damaged file is the only record of what was lost: leave it.
        const std::string reason = ErrnoText();
        // Removes an incomplete copy; the reason is read first because unlink may change errno.
        if (fd >= 0) ::unlink(copy.c_str());
        keepsFile_ = false;
        problem_ = damaged + "the damaged file could not be copied aside (" + reason + ")";
        log_->Warning("PREFS", problem_ + "; scores will not be kept this run");
    } else {
        log_->Warning("PREFS", damaged + "the damaged file is copied to " + copy.string());
        // Write the repaired file at the next flush.
        dirty_ = true;
    }
    if (fd >= 0) ::close(fd);
}

void PrefStore::Flush() {
    // A store that keeps no file drops the flag too, so HasUnflushedWrites does not stay true for
    // writes that have nowhere to go.
    if (!dirty_ || !keepsFile_) {
        dirty_ = false;
        return;
    }
    std::string error;
    if (AtomicFile::Replace(file_, Format(entries_), temporaries_, error)) {
        dirty_ = false;
        // Once a write succeeds, a later failure is logged afresh.
        writeFailureLogged_ = false;
        return;
    }
    // Keep the writes and try again at the next flush; say so once.
    if (!writeFailureLogged_ && log_) log_->Warning("PREFS", error);
    writeFailureLogged_ = true;
}

}  // namespace lumora
