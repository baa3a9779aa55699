#pragma once

#include <functional>
#include <string>

namespace lumora {

class GameObject;

// A recipe for an object subtree, copied under a parent by Scene::Instantiate:
// `build` adds the components (with their configured values) and children
// to a fresh object named `name`.
struct ObjectTemplate {
    std::string name;
    std::function<void(GameObject&)> build;
};

}  // namespace lumora
