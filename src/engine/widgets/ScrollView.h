#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/UiRect.h"

namespace lumora {

// A view onto a taller content object, moved by a scrollbar: value 1 shows
// the top of the content, value 0 its bottom. The renderer clips the
// content to the view's rectangle.
class ScrollView : public Component {
public:
    Ref<Scrollbar> scrollbar;
    Ref<UiRect> content;       // a child of the view, anchored to its top
    float viewHeight = 0;      // pixels
    float contentHeight = 0;   // pixels

    void OnFrame() override;
    // The content's offset from the view's top for a scrollbar value.
    float ContentOffset(float value) const;
};

}  // namespace lumora
