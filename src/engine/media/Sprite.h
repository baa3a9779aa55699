#pragma once

#include <string>

namespace lumora {

// A picture, known by the name of its file in the data folder's pictures.
struct Sprite {
    std::string name;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace lumora
