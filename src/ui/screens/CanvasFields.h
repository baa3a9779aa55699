#pragma once

#include <span>

#include "ui/screens/Canvas.h"

namespace lumora {

// The Canvas fields by their own names, for tools that address the screen
// by name (the headless driver).
template <class T>
struct CanvasField {
    const char* name;
    Ref<T> Canvas::*member;
};

// Every GO_ field, in declaration order.
std::span<const CanvasField<GameObject>> CanvasObjectFields();
// Every text_ field, in declaration order.
std::span<const CanvasField<TextLabel>> CanvasLabelFields();

}  // namespace lumora
