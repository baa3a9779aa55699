#pragma once

#include <string>
#include <string_view>

namespace lumora {

// The language code of a POSIX locale name: "uk_UA.UTF-8" is "uk-UA",
// "de_DE@euro" "de-DE"; "C", "POSIX" and "" name no language ("").
std::string LanguageOfPosixLocale(std::string_view locale);

// The language the environment names, in POSIX's order of precedence
// (LC_ALL, LC_MESSAGES, LANG), as a code such as "uk-UA"; "" if none does.
std::string LanguageFromEnvironment();

}  // namespace lumora
