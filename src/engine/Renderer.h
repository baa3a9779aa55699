#pragma once

namespace lumora {

class Scene;

// Draws a screen at the end of a frame. Headless runs use none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(Scene& scene) = 0;
};

}  // namespace lumora
