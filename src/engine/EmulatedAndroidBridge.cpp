#include "engine/EmulatedAndroidBridge.h"

namespace lumora {

namespace {
// Null for an index past the end as well as for another type, so one test covers both the count
// and the kind of an argument.
const std::string* AsString(const std::vector<AndroidBridge::Value>& args, std::size_t i) {
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}
const AndroidBridge::Object* AsObject(const std::vector<AndroidBridge::Value>& args, std::size_t i) {
    return i < args.size() ? std::get_if<AndroidBridge::Object>(&args[i]) : nullptr;
}
}  // namespace

// The pointer stays good while Make adds objects, since inserting into a std::map moves no
// element.
EmulatedAndroidBridge::JavaObject* EmulatedAndroidBridge::Find(Object object) {
    auto it = objects_.find(object.id);
    return it == objects_.end() ? nullptr : &it->second;
}

AndroidBridge::Object EmulatedAndroidBridge::Make(JavaObject object) {
    const int id = nextId_++;
    objects_[id] = std::move(object);
    return Object{id};
}

AndroidBridge::Object EmulatedAndroidBridge::NewObject(const std::string& className) {
    return Make(JavaObject{className, {}, {}, {}, {}, 0});
}

AndroidBridge::Value EmulatedAndroidBridge::GetStaticField(const std::string& className, const std::string& field) {
    if (className == kIntentClass && field == "ACTION_SEND") return std::string("android.intent.action.SEND");
    if (className == kIntentClass && field == "EXTRA_TEXT") return std::string("android.intent.extra.TEXT");
    if (field == "currentActivity") {
        // Made at the first request and handed out again later, because startActivity accepts only
        // this id.
        if (activityId_ == 0) activityId_ = Make(JavaObject{"android.app.Activity", {}, {}, {}, {}, 0}).id;
        return Object{activityId_};
    }
    return std::monostate{};
}

AndroidBridge::Value EmulatedAndroidBridge::CallMethod(Object target, const std::string& method,
                                                      const std::vector<Value>& args) {
    JavaObject* object = Find(target);
    if (!object) return std::monostate{};
    if (method == "setAction" && AsString(args, 0)) {
        object->action = *AsString(args, 0);
    } else if (method == "setType" && AsString(args, 0)) {
        object->type = *AsString(args, 0);
    } else if (method == "putExtra" && AsString(args, 0) && AsString(args, 1)) {
        object->extras[*AsString(args, 0)] = *AsString(args, 1);
    } else if (method == "startActivity" && target.id == activityId_ && AsObject(args, 0)) {
        const JavaObject* chooser = Find(*AsObject(args, 0));
        // With an intent of id 1 and a chooser of id 2, wrappedIntent is 1 and leads back to the
        // intent. An intent passed without a chooser has wrappedIntent 0, finds nothing and shares
        // nothing.
        const JavaObject* intent = chooser ? Find(Object{chooser->wrappedIntent}) : nullptr;
        if (intent && intent->action == "android.intent.action.SEND" && onShare_) {
            auto text = intent->extras.find("android.intent.extra.TEXT");
            onShare_(chooser->chooserTitle, text == intent->extras.end() ? std::string() : text->second);
        }
    }
    return std::monostate{};
}

AndroidBridge::Value EmulatedAndroidBridge::CallStaticMethod(const std::string& className, const std::string& method,
                                                            const std::vector<Value>& args) {
    if (className == kIntentClass && method == "createChooser" && AsObject(args, 0) && AsString(args, 1)) {
        // The chooser holds the intent's id, not a copy, so extras put on the intent afterwards
        // are still shared.
        JavaObject chooser{kIntentClass, "android.intent.action.CHOOSER", {}, {}, *AsString(args, 1),
                           AsObject(args, 0)->id};
        return Make(std::move(chooser));
    }
    return std::monostate{};
}

}  // namespace lumora
