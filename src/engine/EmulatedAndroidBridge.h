#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/AndroidBridge.h"

namespace lumora {

// An Android activity interface for machines without Java: it knows
// android.content.Intent (actions, extras, type, createChooser) and an
// activity whose startActivity hands a chooser's title and shared text to
// `onShare`. Every other call answers nothing.
class EmulatedAndroidBridge : public AndroidBridge {
public:
    using ShareHandler = std::function<void(const std::string& title, const std::string& text)>;
    static constexpr const char* kIntentClass = "android.content.Intent";

    explicit EmulatedAndroidBridge(ShareHandler onShare) : onShare_(std::move(onShare)) {}

    Object NewObject(const std::string& className) override;
    Value GetStaticField(const std::string& className, const std::string& field) override;
    Value CallMethod(Object target, const std::string& method, const std::vector<Value>& args) override;
    Value CallStaticMethod(const std::string& className, const std::string& method,
                           const std::vector<Value>& args) override;

private:
    struct JavaObject {
        std::string className;
        std::string action;
        std::string type;
        std::map<std::string, std::string> extras;
        std::string chooserTitle;
        int wrappedIntent = 0;
    };
    JavaObject* Find(Object object);
    Object Make(JavaObject object);

    ShareHandler onShare_;
    std::map<int, JavaObject> objects_;
    int nextId_ = 1;
    int activityId_ = 0;
};

}  // namespace lumora
