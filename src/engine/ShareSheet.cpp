/*
 * Builds the share intent call by call, naming Java classes, fields and methods as strings, which
 * the compiler cannot check.
 */
#include "engine/ShareSheet.h"

#include "engine/AndroidBridge.h"

namespace lumora {

void ShareText(AndroidBridge& android, const std::string& playerClass, const std::string& title,
               const std::string& text) {
    const std::string intentClass = "android.content.Intent";
    const AndroidBridge::Object intent = android.NewObject(intentClass);
    android.CallMethod(intent, "setAction", {android.GetStaticField(intentClass, "ACTION_SEND")});
    android.CallMethod(intent, "putExtra", {android.GetStaticField(intentClass, "EXTRA_TEXT"), text});
    android.CallMethod(intent, "setType", {std::string("text/plain")});
    const AndroidBridge::Value activity = android.GetStaticField(playerClass, "currentActivity");
    const AndroidBridge::Value chooser = android.CallStaticMethod(intentClass, "createChooser", {intent, title});
    // The field comes back as a variant. If it holds no object, nothing is started and the caller
    // is not told.
    if (const auto* activityObject = std::get_if<AndroidBridge::Object>(&activity)) {
        android.CallMethod(*activityObject, "startActivity", {chooser});
    }
}

}  // namespace lumora
