/*
 * Turns language files into ItemLanguage records. One table, built from the field list in the
 * header, drives both the filling of the members and the check for unknown keys, so a new field
 * needs no code here. Load and Parse differ only in where the text comes from; Read does the work
 * for both and gives a record only when there were no errors.
 */
#include "ui/settings/ItemLanguage.h"

#include "engine/ConfigFile.h"

namespace lumora {

namespace {
struct Field {
    const char* name;
    std::string ItemLanguage::*member;
};
// The member's name is also its key in the file, so renaming a member means renaming that key in
// each language file.
#define LUMORA_FIELD_ENTRY(name) Field{#name, &ItemLanguage::name},
constexpr Field kFields[] = {LUMORA_LANGUAGE_FIELDS(LUMORA_FIELD_ENTRY)};
#undef LUMORA_FIELD_ENTRY
static_assert(std::size(kFields) == ItemLanguage::kFieldCount);

std::optional<ItemLanguage> Read(ConfigFile config, std::vector<std::string>& errors) {
    ItemLanguage record;
    // A file that already failed to load skips the field checks, which would otherwise bury the
    // real error under missing fields.
    if (config.errors().empty()) {
        for (const Field& field : kFields) record.*field.member = config.String(field.name);
        for (const std::string& key : config.keys()) {
            bool known = false;
            // A misspelt key is reported twice: here as unknown, and above as the field it left
            // missing.
            for (const Field& field : kFields) known = known || key == field.name;
            if (!known) config.Error(key, "is not a text of the game");
        }
    }
    errors.insert(errors.end(), config.errors().begin(), config.errors().end());
    if (!config.errors().empty()) return std::nullopt;
    return record;
}
}  // namespace

std::optional<ItemLanguage> ItemLanguage::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    return Read(ConfigFile::Load(file), errors);
}

std::optional<ItemLanguage> ItemLanguage::Parse(std::string_view text, std::string fileName,
                                                std::vector<std::string>& errors) {
    return Read(ConfigFile::Parse(text, std::move(fileName)), errors);
}

PlatformTexts PlatformTextsOf(const ItemLanguage& l) {
    // Filled by position, so the order must follow the members of PlatformTexts.
    return {l.str_linkCopied,      l.str_bannerTitle,      l.str_bannerTagline, l.str_bannerAd,
            l.str_progressNotKept, l.str_openInAnotherTab, l.str_playHere};
}

std::optional<LanguageRecords> LoadLanguageRecords(const std::filesystem::path& folder,
                                                   std::vector<std::string>& errors) {
    LanguageRecords records;
    bool complete = true;
    // The order must match that of LanguageRecords, as each record is stored under its file's
    // index.
    const char* files[] = {"en.lang", "uk.lang", "ru.lang"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto record = ItemLanguage::Load(folder / files[i], errors);
        if (record) {
            records[i] = std::move(*record);
        } else {
            // The loop goes on after a failure, so one run collects the errors of all three files.
            complete = false;
        }
    }
    if (!complete) return std::nullopt;
    return records;
}

}  // namespace lumora
