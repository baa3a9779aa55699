#pragma once

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/widgets/UiRect.h"

namespace lumora {

class Button;
class Image;
class Scene;
class Scrollbar;
class Slider;
class ScrollView;

// Turns one pointer (the mouse, or a finger) going down, moving and going
// up into the frame's events on the screen's controls, through the hit
// test; backends only forward its positions, in reference pixels. A touch going down reaches the image under it; a held
// pointer that moves onto another touchable world image touches that one
// too, which is how a player drags a tile onto its neighbour. A button is
// pressed only when the pointer goes down and up on it. A slider or a
// scrollbar keeps the pointer from going down until it is released. In a
// scroll view a drag of more than a few pixels scrolls the content with
// the finger, and the button it started on is not pressed.
class Pointer {
public:
    void Down(Scene& scene, ScreenSize screen, Vec2 point);
    void Move(Scene& scene, ScreenSize screen, Vec2 point);
    void Up(Scene& scene, ScreenSize screen, Vec2 point);
    // Down and up at one point, as a quick tap.
    void Tap(Scene& scene, ScreenSize screen, Vec2 point);
    // The pointer is lost (focus gone, window left): nothing is pressed.
    void Cancel();
    void BackKey() { frame_.backKeyDown = true; }
    // An event that needs no pointer, such as a key moving a slider.
    void Send(InputEvent event) { Add(std::move(event)); }

    // Events or the back key wait for the next frame.
    bool Pending() const { return frame_.backKeyDown || !frame_.events.empty(); }
    // This frame's input; the next frame starts empty.
    FrameInput Take();

private:
    static constexpr float kScrollThreshold = 16;  // reference pixels

    void Slide(float x);
    void Scroll(Vec2 point);
    void StartScrolling();
    void Add(InputEvent event);

    FrameInput frame_;
    bool held_ = false;
    Ref<Image> lastImage_;
    Ref<Button> pressed_;
    Ref<Slider> slider_;
    Ref<Scrollbar> scrollbar_;
    Ref<ScrollView> view_;
    ScreenRect controlRect_;
    Vec2 grabbedAt_;
    float grabbedValue_ = 0;
    float scrollRange_ = 0;  // pixels the content moves from value 0 to 1; 0 for a bar
};

}  // namespace lumora
