/*
 * Checks how the desktop application picks its language from the locale variables or a given code,
 * and that it reports no store app.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "backends/sdl/SdlApplication.h"
#include "engine/text/SystemLocale.h"

namespace lumora {
namespace {

TEST(SystemLocale, PosixLocaleNamesBecomeLanguageCodes) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The encoding after "." and the modifier after "@" are dropped and "_" becomes "-"; C and
    // POSIX name no language, so their code is empty.
    for (const Case c : {Case{"uk_UA.UTF-8", "uk-UA"}, Case{"ru_RU", "ru-RU"}, Case{"de_DE@euro", "de-DE"},
                         Case{"en", "en"}, Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"", ""}}) {
        EXPECT_EQ(LanguageOfPosixLocale(c.locale), c.code) << c.locale;
    }
}

TEST(SdlApplication, TheSystemLanguageFollowsTheLocaleAndCanBeGiven) {
    setenv("LANGUAGE", "", 1);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so values left from the developer's shell
    // would decide the result.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "uk_UA.UTF-8", 1);
    Log log;
    EXPECT_EQ(SdlApplication(log).SystemLanguage(), "uk-UA");
    setenv("LANG", "C", 1);
    EXPECT_EQ(SdlApplication(log).SystemLanguage(), "en");
    // The given code wins while LANG is still C, which alone yields "en".
    EXPECT_EQ(SdlApplication(log, "ru").SystemLanguage(), "ru");
}

// The store app's market:// address is for the phone; a desktop rates the
// game on the store's web page.
TEST(SdlApplication, ADesktopOpensNoStoreApp) {
    Log log;
    EXPECT_FALSE(SdlApplication(log).OpensStoreApp());
}

}  // namespace
}  // namespace lumora
