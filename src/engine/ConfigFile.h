#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.h"

namespace lumora {

// A data file of `key = value` lines (`#` starts a comment line). A value
// is a word list, or one or more "quoted strings" with \" \\ \n escapes.
// Every problem is collected as one clear line naming the file, and the key
// or line, so a start-up can report them all at once.
class ConfigFile {
public:
    // Far beyond any real data file and any real text: a larger one is refused.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr std::size_t kMaxTextBytes = 4096;

    static ConfigFile Parse(std::string_view text, std::string fileName);
    static ConfigFile Load(const std::filesystem::path& file);

    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    // The typed readers record an error and return a neutral value when the
    // key is missing or its value is not of the kind asked for.
    int Int(const std::string& key, int min, int max);
    float Float(const std::string& key, float min, float max);
    bool Bool(const std::string& key);
    std::string String(const std::string& key, bool allowEmpty = false);
    std::vector<std::string> Strings(const std::string& key, std::size_t minCount);
    std::vector<Rgba> Colors(const std::string& key, std::size_t minCount);

    // Records a problem the caller found with a value.
    void Error(const std::string& key, const std::string& problem);

    const std::vector<std::string>& errors() const { return errors_; }
    const std::string& fileName() const { return fileName_; }
    // Keys in file order.
    const std::vector<std::string>& keys() const { return order_; }

private:
    const std::string* Raw(const std::string& key);

    std::string fileName_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> order_;
    std::vector<std::string> errors_;
};

// "#rrggbb" or "#rrggbbaa".
std::optional<Rgba> ParseHexColor(std::string_view text);

}  // namespace lumora
