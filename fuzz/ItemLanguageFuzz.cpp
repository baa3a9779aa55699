// Any bytes as a language record. The reader must never fail, and a record
// it hands out has every text of the game: an empty text would show as a
// blank button.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ui/settings/ItemLanguage.h"

namespace {

void Require(bool ok, const char* what, const char* field = "") {
    if (ok) return;
    std::fprintf(stderr, "ItemLanguage: %s %s\n", what, field);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const auto record = lumora::ItemLanguage::Parse(text, "en.lang", errors);
    Require(record.has_value() == errors.empty(), "a record came with errors, or none without");
    if (!record) return 0;
#define LUMORA_REQUIRE_TEXT(name) Require(!record->name.empty(), "a record has an empty text:", #name);
    LUMORA_LANGUAGE_FIELDS(LUMORA_REQUIRE_TEXT)
#undef LUMORA_REQUIRE_TEXT
    return 0;
}
