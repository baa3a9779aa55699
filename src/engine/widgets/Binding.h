#pragma once

#include <functional>
#include <string>

namespace lumora {

// A handler bound to a control, named "Component.Handler" or
// "Component.Handler(ARG)" as the headless driver addresses it.
template <class... Args>
struct Binding {
    std::string name;
    std::function<void(Args...)> call;
};

// The name of a handler bound with an int argument: "Component.Handler(3)".
inline std::string BindingName(const std::string& handler, int argument) {
    return handler + "(" + std::to_string(argument) + ")";
}

}  // namespace lumora
