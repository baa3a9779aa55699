#pragma once

#include <optional>
#include <string>

#include "engine/FocusFrame.h"
#include "engine/Input.h"
#include "engine/ScreenControls.h"

namespace lumora {

class Pointer;

// Play without a touch screen. While the world has touch targets (the
// board's tiles) the arrow keys move a cursor from cell to cell over them;
// in menus and panels they, and Tab, move a focus between the buttons and
// sliders a tap could reach, in reading order. Select taps what the cursor
// or the focus is on through the pointer, so the hit test and the handlers
// see a touch; Left and Right move a focused slider by a tenth of its
// range. Both are drawn with a FocusFrame, only after a key has been used,
// and hide at the next touch or click. The first key after that only shows
// them again, where they were. A panel's focus starts on its first control,
// or on the one marked to take it first.
class KeyNavigator {
public:
    void Press(Scene& scene, ScreenSize screen, Key key, Pointer& pointer);
    // A touch or a click: the cursor and the focus hide.
    void Hide();
    // After a frame has changed the screen: a focus whose control is gone
    // moves to the first control now shown, or to the board's cursor when a
    // board came up, the cursor to the focus when the board went; the frame
    // follows.
    void Follow(Scene& scene, ScreenSize screen);

    // The cursor's point on the screen (the centre of its cell), while shown.
    std::optional<Vec2> cursor() const;
    // The binding of the focused control, while shown.
    std::optional<std::string> focus() const;

private:
    enum class Shows { Nothing, Cursor, Focus };
    // The cells of the world's touch targets on the screen (the board's tiles).
    struct WorldCells {
        ScreenRect bounds;
        float cell = 0;
        Vec2 nearestToMiddle;
    };
    static std::optional<WorldCells> CellsOf(const ScreenLayout& layout);

    void Resolve(const ScreenControls& controls, const std::optional<WorldCells>& board);
    void ShowCursor(const WorldCells& board);
    void MoveCursor(const WorldCells& board, Key key);
    void ShowFocus(const ScreenControls& controls);
    void MoveFocus(const ScreenControls& controls, int step);
    // Up and Down: to the row above or below, onto its control nearest
    // across; round from the last row to the first.
    void MoveFocusToRow(const ScreenControls& controls, int step);
    void StepSlider(Pointer& pointer, int direction) const;
    void Select(Scene& scene, ScreenSize screen, Pointer& pointer) const;
    void Draw(Scene& scene, const std::optional<WorldCells>& board);

    Shows shows_ = Shows::Nothing;
    Vec2 cursor_;
    bool cursorPlaced_ = false;
    std::optional<ScreenControls::Control> focused_;
    FocusFrame frame_;
};

}  // namespace lumora
