#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace lumora {

class Canvas;

// Switches an object only when it is not in that state already.
void SetShownIfNeeded(const Ref<GameObject>& object, bool shown);

// What every panel controller of the game screen shares: the link to the
// Canvas on its own object, filled at creation, and the click sound.
class CanvasControllerBase : public Component {
public:
    void OnCreate() override;

protected:
    void Click();
    Canvas& canvas() const { return *canvas_; }
    static void Switch(const Ref<GameObject>& hide, const Ref<GameObject>& show);

private:
    Ref<Canvas> canvas_;
};

}  // namespace lumora
