#pragma once

#include <string>

namespace lumora::keys {

// Every key of the preference store; the store's file uses these names.
inline constexpr const char* language = "language";
inline constexpr const char* isSound = "isSound";
inline constexpr const char* isMusic = "isMusic";
inline constexpr const char* volumeSound = "volumeSound";
inline constexpr const char* volumeMusic = "volumeMusic";
inline constexpr const char* isLumora = "isLumora";
inline constexpr const char* volumeLumora = "volumeLumora";
inline constexpr const char* colorMode = "colorMode";
inline constexpr const char* currentGameMode = "currentGameMode";
inline constexpr const char* currentScore = "currentScore";
inline constexpr const char* currentLives = "currentLives";
inline constexpr const char* firstStartGameProcess = "firstStartGameProcess";
inline constexpr const char* isAcceptedPrivacyPolicy = "isAcceptedPrivacyPolicy";

// "totalScore_mode" followed by the mode number.
inline std::string TotalScore(int modeNumber) { return "totalScore_mode" + std::to_string(modeNumber); }

}  // namespace lumora::keys
