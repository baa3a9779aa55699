/*
 * Turns lines of text into a map of raw strings and converts a value only when a typed reader asks
 * for it. Load hands the file's text to Parse, which keeps the trimmed right-hand sides; the
 * readers then fetch through Raw, with String and Colors built on Strings. A problem adds a line
 * to errors_ and yields a fallback, so errors() is the only way to tell a fallback from a real
 * value.
 */
#include "engine/ConfigFile.h"

#include <sstream>

#include "engine/SmallFile.h"
#include "engine/text/ParseNumber.h"
#include "engine/text/QuotedText.h"

namespace lumora {

namespace {

// Carriage returns count as blanks, so files with CRLF line ends read the same. The result is a
// view and lives no longer than the text behind `s`.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits a value into items: quoted strings, or whitespace-separated words.
std::optional<std::vector<std::string>> Items(std::string_view value) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < value.size()) {
        if (value[i] == ' ' || value[i] == '\t') {
            ++i;
            continue;
        }
        std::string item;
        // A bare word runs to the next blank, and quotes or backslashes inside it stay as they
        // are: a"b is one item of three characters.
        if (value[i] != '"') {
            while (i < value.size() && value[i] != ' ' && value[i] != '\t') item += value[i++];
            items.push_back(std::move(item));
            continue;
        }
        ++i;
        bool closed = false;
        while (i < value.size()) {
            const char c = value[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                item += c;
                continue;
            }
            // A backslash at the very end has nothing to escape.
            if (i >= value.size()) return std::nullopt;
            const char e = value[i++];
            if (e == 'n') {
                item += '\n';
            } else if (e == '"' || e == '\\') {
                item += e;
            } else {
                return std::nullopt;
            }
        }
        if (!closed) return std::nullopt;
        // An empty pair of quotes still counts as an item, and no blank is needed after a closing
        // quote: "a"b gives a and b.
        items.push_back(std::move(item));
    }
    return items;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Rgba> ParseHexColor(std::string_view text) {
    // The length is tested first, so text[0] is not read from an empty text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1 and stays so for the seven-character form.
    float channels[4] = {0, 0, 0, 1};
    // Channel c takes the digits at 1 + 2c and 2 + 2c. In #ff8800 channel 1 reads 88, which is 8 *
    // 16 + 8 = 136, or about 0.533; the loop ends at c = 3 because 7 < 7 fails.
    for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        const int hi = HexValue(text[1 + c * 2]);
        const int lo = HexValue(text[2 + c * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

ConfigFile ConfigFile::Parse(std::string_view text, std::string fileName) {
    ConfigFile config;
    config.fileName_ = std::move(fileName);
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // The last line may have no newline; find then gives npos, and the minimum turns it into
        // the rest of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        // Clamped because end + 1 lies past the end on a last line without a newline, and
        // remove_prefix must not go beyond the size.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;
        // Only the first = splits, so a value may hold more of them. A # is looked for only at the
        // start of a line, which lets a value be #ff8800.
        const std::size_t equals = line.find('=');
        const std::string key(Trim(line.substr(0, std::min(equals, line.size()))));
        if (equals == std::string_view::npos || key.empty()) {
            config.errors_.push_back("CONFIG: " + config.fileName_ + ": line " + std::to_string(lineNumber) +
                                     ": expected KEY = VALUE");
            continue;
        }
        // The first value given stays, and order_ holds each key once.
        if (config.values_.count(key)) {
            config.errors_.push_back("CONFIG: " + config.fileName_ + ": line " + std::to_string(lineNumber) + ": " +
                                     Excerpt(key) + " is given twice");
            continue;
        }
        config.values_[key] = std::string(Trim(line.substr(equals + 1)));
        config.order_.push_back(key);
    }
    return config;
}

ConfigFile ConfigFile::Load(const std::filesystem::path& file) {
    const SmallFile read = SmallFile::Read(file, kMaxFileBytes);
    if (read.outcome != SmallFile::Outcome::Read) {
        // An unreadable file still gives a usable object, but with no values, so each reader
        // called on it adds its own "missing" error.
        ConfigFile missing;
        missing.fileName_ = file.string();
        const std::string why = read.outcome == SmallFile::Outcome::Missing ? "it does not exist" : read.refusal;
        missing.errors_.push_back("CONFIG: " + file.string() + ": cannot be read: " + why);
        return missing;
    }
    return Parse(read.text, file.string());
}

// `problem` goes in as it is; callers pass text from the file through Excerpt first.
void ConfigFile::Error(const std::string& key, const std::string& problem) {
    errors_.push_back("CONFIG: " + fileName_ + ": " + Excerpt(key) + ": " + problem);
}

// Asking for an absent key is what records the error, so an optional key must be tested with Has
// first. The pointer aims into values_ and must not outlive this object.
const std::string* ConfigFile::Raw(const std::string& key) {
    auto it = values_.find(key);
    if (it != values_.end()) return &it->second;
    Error(key, "missing");
    return nullptr;
}

// The fallback is min rather than 0, so the result lies in the range even after an error.
int ConfigFile::Int(const std::string& key, int min, int max) {
    const std::string* raw = Raw(key);
    if (!raw) return min;
    int value = 0;
    const auto read = ParseNumber<int>(*raw);
    if (read) value = *read;
    if (!read || value < min || value > max) {
        Error(key, "'" + Excerpt(*raw) + "' is not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return min;
    }
    return value;
}

float ConfigFile::Float(const std::string& key, float min, float max) {
    const std::string* raw = Raw(key);
    if (!raw) return min;
    float value = 0;
    const auto read = ParseNumber<float>(*raw);
    if (read) value = *read;
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!read || !(value >= min && value <= max)) {
        std::ostringstream range;
        range << min << " to " << max;
        Error(key, "'" + Excerpt(*raw) + "' is not a number from " + range.str());
        return min;
    }
    return value;
}

bool ConfigFile::Bool(const std::string& key) {
    const std::string* raw = Raw(key);
    if (!raw) return false;
    if (*raw == "true") return true;
    if (*raw != "false") Error(key, "'" + Excerpt(*raw) + "' is neither true nor false");
    return false;
}

std::string ConfigFile::String(const std::string& key, bool allowEmpty) {
    // Asking for at least one item makes Strings report a bare `key =`. After any error there the
    // list is empty and falls through to the last line, without a second report.
    std::vector<std::string> items = Strings(key, allowEmpty ? 0 : 1);
    if (items.size() > 1) {
        Error(key, "one value expected, " + std::to_string(items.size()) + " given (quote a text with spaces)");
        return {};
    }
    // A quoted "" passes the count as one item, so it needs this test of its own.
    if (!items.empty() && items[0].empty() && !allowEmpty) {
        Error(key, "is empty");
        return {};
    }
    return items.empty() ? std::string() : items[0];
}

std::vector<std::string> ConfigFile::Strings(const std::string& key, std::size_t minCount) {
    const std::string* raw = Raw(key);
    if (!raw) return {};
    auto items = Items(*raw);
    if (!items) {
        Error(key, "a quoted text is not closed or has an unknown escape");
        return {};
    }
    for (const std::string& item : *items) {
        // Every text is drawn; one beyond any real text would stall the layout.
        if (item.size() > kMaxTextBytes) {
            Error(key, "a text of " + std::to_string(item.size()) + " bytes; a text may hold at most " +
                           std::to_string(kMaxTextBytes));
            return {};
        }
    }
    if (items->size() < minCount) {
        Error(key, std::to_string(minCount) + " values needed, " + std::to_string(items->size()) + " given");
        return {};
    }
    return *items;
}

std::vector<Rgba> ConfigFile::Colors(const std::string& key, std::size_t minCount) {
    std::vector<Rgba> colors;
    // When Strings fails the loop has nothing to do and the result is empty; one bad colour
    // likewise drops the whole list.
    for (const std::string& item : Strings(key, minCount)) {
        auto color = ParseHexColor(item);
        if (!color) {
            Error(key, "'" + Excerpt(item) + "' is not a colour like #ff8800 or #ff8800cc");
            return {};
        }
        colors.push_back(*color);
    }
    return colors;
}

}  // namespace lumora
