#pragma once

#include <string>

namespace lumora {

class AndroidBridge;

// Offers `text` to the apps that take a shared text, in the system's
// chooser titled `title`: an ACTION_SEND intent of plain text, started from
// the current activity of `playerClass` through the activity interface.
void ShareText(AndroidBridge& android, const std::string& playerClass, const std::string& title,
               const std::string& text);

}  // namespace lumora
