#pragma once

#include <string>
#include <variant>
#include <vector>

namespace lumora {

// The Android activity interface: Java objects created by class name, static
// fields read, instance and static methods called. On a phone it is JNI; the
// desktop and headless bridges understand the calls the game makes.
class AndroidBridge {
public:
    // A Java object, known to the bridge by its number.
    struct Object {
        int id = 0;
        friend bool operator==(const Object&, const Object&) = default;
    };
    using Value = std::variant<std::monostate, std::string, Object>;

    virtual ~AndroidBridge() = default;

    virtual Object NewObject(const std::string& className) = 0;
    virtual Value GetStaticField(const std::string& className, const std::string& field) = 0;
    virtual Value CallMethod(Object target, const std::string& method, const std::vector<Value>& args) = 0;
    virtual Value CallStaticMethod(const std::string& className, const std::string& method,
                                   const std::vector<Value>& args) = 0;
};

}  // namespace lumora
