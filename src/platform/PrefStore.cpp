/*
 * Holds typed preferences in a vector and mirrors them to a line-based text file. Construction
 * reads the file through Parse, which gathers the readable entries and the first damage it meets;
 * a damaged text is copied aside and the store marked dirty. Setters change memory and raise
 * dirty_, and Flush formats all entries and replaces the file, clearing dirty_ once that succeeds.
 * Format and Parse are two halves of one grammar, so a change to the type words, the quoting or
 * the end line must be made in both.
 */
#include "platform/PrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/StdCompat.h"

namespace lumora {

namespace {

// Parse skips lines that begin with '#', so the wording is free, but the closing newline must stay
// or the first entry would become part of the comment.
constexpr std::string_view kHeader = "# Lumora Quorbit preferences: TYPE KEY VALUE, one entry a line\n";

// ParseEntry ends a bare key at the first space and takes a leading quote as a quoted key, so
// neither character may be added here.
bool IsBareKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// Newlines must be escaped because Parse cuts the text at raw newlines before it looks at quotes.
void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte from 0x80 up could be negative, pass
        // the control-character test and index kHex wrongly. Such bytes are copied as they are,
        // which keeps UTF-8 text readable.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Two digits, high half first: byte 0x1b gives 1 and 11, written as \x1b.
                    out += "\\x";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendKey(std::string& out, std::string_view key) {
    // An empty key has to be quoted, since ParseEntry refuses an empty bare word.
    if (!key.empty() && std::all_of(key.begin(), key.end(), IsBareKeyChar)) {
        out += key;
    } else {
        AppendQuoted(out, key);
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
    // `rest` changes only on success, when whatever follows the closing quote is left in it for
    // the caller to judge.
    if (rest.empty() || rest.front() != '"') return std::nullopt;
    std::string out;
    std::size_t i = 1;
    while (i < rest.size()) {
        const char c = rest[i++];
        if (c == '"') {
            rest.remove_prefix(i);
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
                // Here i is already past the 'x', and both digits must be present. For \x41 they
                // give 4 * 16 + 1 = 65, the letter A.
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
    // With no space left, find returns npos and min turns it into the full length, so the last
    // word takes all the rest. The space itself stays for TakeSpace.
    const std::size_t end = std::min(rest.find(' '), rest.size());
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// Takes exactly one space. A second one before a bare key makes that key empty, and the line is
// refused.
bool TakeSpace(std::string_view& rest) {
    if (rest.empty() || rest.front() != ' ') return false;
    rest.remove_prefix(1);
    return true;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x", a trailing space and a value outside the type's
    // range are all refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// For `string language "UA"` the words come off the front in turn: the type, a space, the key, a
// space, and then the value is all that remains.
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
        // ParseNumber already insists on using up its text; a quoted value needs this separate
        // check that nothing follows it.
        if (v && rest.empty()) return PrefStore::Entry{std::move(key), std::move(*v)};
    }
    return std::nullopt;
}

std::string ErrnoText() { return std::strerror(errno); }

// Writes `text` to `file` through a temporary file and a rename, so the file
// always holds either the old or the new text, and syncs both to the disk.
bool WriteAtomically(const std::filesystem::path& file, std::string_view text, std::string& error) {
    // The temporary file sits in the same folder because rename cannot move a file across file
    // systems.
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + ErrnoText();
        return false;
    }
    std::size_t written = 0;
    // write may accept only part of the text, so the loop goes on from what was taken; a call
    // interrupted by a signal is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The message is built before close, which could change errno.
            error = "cannot write " + temp.string() + ": " + ErrnoText();
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = "cannot sync " + temp.string() + ": " + ErrnoText();
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = "cannot replace " + file.string() + ": " + ErrnoText();
        return false;
    }
    // The rename is recorded in the folder, so that is synced too; a bare file name has no parent
    // and uses the current folder. Failure here is not reported, as the new text is already in
    // place.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

// The log is kept as a pointer and must outlive the store. It is set before Load runs, because
// Load may warn through it.
PrefStore::PrefStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(&log) { Load(); }

// The pointer leads into entries_, so it must not be kept across a Set, which may add an entry and
// move the others.
const PrefStore::Value* PrefStore::Lookup(std::string_view key) const {
    for (const Entry& e : entries_) {
        if (e.key == key) return &e.value;
    }
    return nullptr;
}

bool PrefStore::HasKey(std::string_view key) const { return Lookup(key) != nullptr; }

int PrefStore::GetInt(std::string_view key) const {
    const Value* v = Lookup(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : 0;
}

// Numbers are not converted between types: a key holding int 1 reads as 0.0 here. Testing the
// alternative first also keeps std::get from throwing.
float PrefStore::GetFloat(std::string_view key) const {
    const Value* v = Lookup(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}

std::string PrefStore::GetString(std::string_view key) const {
    const Value* v = Lookup(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
}

void PrefStore::Set(std::string_view key, Value value) {
    for (Entry& e : entries_) {
        if (e.key == key) {
            // The comparison covers the type as well, so replacing int 1 with float 1.0 is a
            // change. An equal value leaves dirty_ alone and spares a rewrite of the file.
            if (e.value != value) {
                e.value = std::move(value);
                dirty_ = true;
            }
            return;
        }
    }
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
            // to_chars need not end its text with a NUL, so the length comes from result.ptr.
            out.append(buffer, result.ptr);
        } else {
            // String is the only alternative left; a new type in Value needs its own branch here
            // and in ParseEntry.
            out += "string ";
            AppendKey(out, e.key);
            out += ' ';
            AppendQuoted(out, std::get<std::string>(e.value));
        }
        out += '\n';
    }
    // The count lets Parse notice lost lines even when every remaining line is valid.
    out += "end " + std::to_string(entries.size()) + "\n";
    return out;
}

PrefStore::ParseResult PrefStore::Parse(std::string_view text) {
    ParseResult result;
    // Only the first reason is kept, so later checks may report freely without hiding the original
    // cause.
    auto damage = [&](std::string why) {
        if (!result.damage) result.damage = std::move(why);
    };
    std::optional<std::size_t> endCount;
    std::size_t lineNumber = 0;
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
        // This comes before the endCount test, so blank and comment lines are allowed even after
        // the end line.
        if (line.empty() || line.front() == '#') continue;
        if (endCount) {
            damage("text after the end line");
            break;
        }
        if (line.starts_with("end ")) {
            endCount = ParseNumber<std::size_t>(line.substr(4));
            if (!endCount) {
                damage("line " + std::to_string(lineNumber) + " is not a valid end line");
                endCount = result.entries.size();
            }
            continue;
        }
        auto entry = ParseEntry(line);
        if (!entry) {
            damage("line " + std::to_string(lineNumber) + " cannot be read");
            continue;
        }
        auto same = std::find_if(result.entries.begin(), result.entries.end(),
                                 [&](const Entry& e) { return e.key == entry->key; });
        if (same != result.entries.end()) {
            damage("key " + entry->key + " appears twice");
            // The later value wins but keeps the first one's place: `int a 1` then `int a 2`
            // leaves a single entry, a = 2.
            same->value = std::move(entry->value);
        } else {
            result.entries.push_back(std::move(*entry));
        }
    }
    // `int a 1` followed by `end 2` reads one entry against a count of two and is reported as
    // damage.
    if (!endCount) {
        damage("the end line is missing");
    } else if (*endCount != result.entries.size()) {
        damage("the end line counts " + std::to_string(*endCount) + " entries, " +
               std::to_string(result.entries.size()) + " were read");
    }
    return result;
}

void PrefStore::Load() {
    std::error_code ec;
    // A file that does not exist leaves the store empty and not dirty. One that exists but is
    // empty counts as damaged, since it has no end line.
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    ParseResult parsed = Parse(text);
    // Entries are stored before the copy is made because the warning counts them.
    entries_ = std::move(parsed.entries);
    if (parsed.damage) KeepDamagedCopy(text, *parsed.damage);
}

void PrefStore::KeepDamagedCopy(std::string_view text, const std::string& why) {
    std::filesystem::path copy = file_.string() + ".damaged";
    // Tries .damaged, then .damaged.1, .damaged.2 and so on until a name is free, so earlier
    // copies are kept.
    for (int n = 1; std::filesystem::exists(copy); ++n) {
        copy = file_.string() + ".damaged." + std::to_string(n);
    }
    std::ofstream(copy, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    log_->Warning("PREFS", file_.string() + " is damaged (" + why + "); kept " + std::to_string(entries_.size()) +
                               " readable entries, the damaged file is copied to " + copy.string());
    // Write the repaired file at the next flush.
    dirty_ = true;
}

void PrefStore::Flush() {
    // A store without a file has nothing to write: its entries stay in memory and only the flag is
    // cleared.
    if (!dirty_ || file_.empty()) {
        dirty_ = false;
        return;
    }
    std::string error;
    if (WriteAtomically(file_, Format(entries_), error)) {
        dirty_ = false;
        // Success re-arms the warning, so a failure after a good flush is logged again.
        writeFailureLogged_ = false;
        return;
    }
    // Keep the writes and try again at the next flush; say so once.
    if (!writeFailureLogged_ && log_) log_->Warning("PREFS", error);
    writeFailureLogged_ = true;
}

}  // namespace lumora
