/*
 * Turns key presses into cursor moves over the world's cells, focus moves between controls, and
 * taps or slides sent through the pointer. Each press measures the screen anew, lets Resolve bring
 * the remembered cursor or focus into line with it, acts on the key, then draws the frame. Follow
 * does the same without a key after a frame has run. At most one of cursor and focus is shown at a
 * time, but both are remembered while hidden, so they can come back where they were.
 */
#include "engine/KeyNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Pointer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"

namespace lumora {

namespace {

// A focused slider moves by this share of its range a key press.
constexpr float kSliderStep = 0.1f;

bool IsArrow(Key key) { return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right; }

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

Vec2 Centre(const ScreenRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

float Distance2(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Where the focus starts on a panel: the control marked for it, else the first.
const ScreenControls::Control& FirstFocus(const std::vector<ScreenControls::Control>& reachable) {
    // The list must not be empty, as its front is the fallback; callers check that first. The
    // result refers into the list and has to be copied before the list goes.
    const auto marked = std::find_if(reachable.begin(), reachable.end(),
                                     [](const auto& c) { return c.button && c.button->focusFirst; });
    return marked != reachable.end() ? *marked : reachable.front();
}

// Asks only whether the object is shown, not whether a tap could reach it. Resolve uses this to
// tell a covered or scrolled control from one whose panel has gone.
bool StillShown(const ScreenControls::Control& control) {
    if (control.button) return control.button->target && control.button->target->gameObject().IsShown();
    return control.slider && control.slider->gameObject().IsShown();
}

}  // namespace

// An empty result means that no world image is shown, which the other methods take as there being
// no board.
std::optional<KeyNavigator::WorldCells> KeyNavigator::CellsOf(const ScreenLayout& layout) {
    // Every world image counts, touchable or not: a hole is still a cell.
    std::vector<Vec2> centres;
    WorldCells board;
    layout.ForEachShown([&](GameObject& object, const ScreenLayout::Placement& at) {
        if (!at.inWorld || !ScreenLayout::Find<Image>(object)) return;
        // The first rectangle replaces the default bounds; a union with those would stretch the
        // board towards their position.
        board.bounds = centres.empty() ? at.rect : Union(board.bounds, at.rect);
        centres.push_back(Centre(at.rect));
    });
    if (centres.empty()) return std::nullopt;
    board.cell = layout.pixelsPerUnit();
    const Vec2 middle = Centre(board.bounds);
    float best = std::numeric_limits<float>::max();
    for (const Vec2 c : centres) {
        // The strict comparison keeps the first of equally near cells. Four columns with centres
        // at 50, 150, 250 and 350 have their middle at 200, so 150 and 250 tie and the one visited
        // first wins.
        if (const float d = Distance2(c, middle); d < best) {
            best = d;
            board.nearestToMiddle = c;
        }
    }
    return board;
}

void KeyNavigator::Press(Scene& scene, ScreenSize screen, Key key, Pointer& pointer) {
    if (key == Key::Back) return pointer.BackKey();
    const ScreenControls controls(scene, screen);
    const std::optional<WorldCells> board = CellsOf(controls.layout());
    // The back key during play is the pause.
    if (key == Key::Pause) {
        if (board) pointer.BackKey();
        return;
    }
    // The remembered focus may date from an earlier screen, so it is settled before the key acts
    // on it.
    Resolve(controls, board);
    const bool tab = key == Key::Next || key == Key::Previous;
    const int step = key == Key::Up || key == Key::Left || key == Key::Previous ? -1 : 1;
    // A key first only shows the cursor or the focus; the next one moves it.
    if (tab || (!board && shows_ != Shows::Focus)) {
        // Tab goes to the focus even over a board, so buttons beside the board can be reached
        // while the cursor is shown.
        if (shows_ == Shows::Focus) MoveFocus(controls, step);
        else ShowFocus(controls);
    } else if (board && IsArrow(key)) {
        // With a board up, every arrow key ends here, also when a control has the focus: the arrow
        // then brings back the cursor. The slider and row branches below therefore run only
        // without a board.
        if (shows_ == Shows::Cursor) MoveCursor(*board, key);
        else ShowCursor(*board);
    } else if (board && key == Key::Select && shows_ == Shows::Nothing) {
        // With nothing shown, Select only reveals the cursor, so the player never taps a cell that
        // isn't marked.
        ShowCursor(*board);
    } else if ((key == Key::Left || key == Key::Right) && focused_ && focused_->slider) {
        StepSlider(pointer, step);
    } else if (key == Key::Up || key == Key::Down) {
        MoveFocusToRow(controls, step);
    } else if (IsArrow(key)) {
        // Only Left and Right get this far, with the focus on something other than a slider.
        MoveFocus(controls, step);
    } else if (key == Key::Select) {
        Select(scene, screen, pointer);
    }
    Draw(scene, board);
}

void KeyNavigator::Hide() {
    shows_ = Shows::Nothing;
    frame_.Hide();
}

void KeyNavigator::Follow(Scene& scene, ScreenSize screen) {
    if (shows_ == Shows::Nothing) return frame_.Hide();
    const ScreenControls controls(scene, screen);
    const std::optional<WorldCells> board = CellsOf(controls.layout());
    Resolve(controls, board);
    Draw(scene, board);
}

void KeyNavigator::Resolve(const ScreenControls& controls, const std::optional<WorldCells>& board) {
    if (shows_ == Shows::Nothing) return;
    // When the board has gone, the cursor becomes a focus, and the block below finds it a control
    // in the same pass.
    if (shows_ == Shows::Cursor && !board) shows_ = Shows::Focus;
    if (shows_ == Shows::Focus) {
        const auto reachable = controls.Reachable();
        const auto still = focused_ ? std::find_if(reachable.begin(), reachable.end(),
                                                   [&](const auto& c) { return c.Is(*focused_); })
                                    : reachable.end();
        if (still != reachable.end()) {
            focused_ = *still;  // its rectangle as it stands now
        } else if (board && focused_) {
            // The focused control can't be reached and a board is up, so the cursor takes over.
            // This is tested before the nearest-control rule, which therefore applies only to
            // screens without a board.
            shows_ = Shows::Cursor;
        } else if (reachable.empty()) {
            focused_.reset();
        } else if (focused_ && StillShown(*focused_)) {
            // Scrolled out of view or covered: the nearest control takes over.
            const Vec2 was = focused_->Centre();
            focused_ = *std::min_element(reachable.begin(), reachable.end(), [&](const auto& a, const auto& b) {
                return Distance2(a.Centre(), was) < Distance2(b.Centre(), was);
            });
        } else {
            focused_ = FirstFocus(reachable);  // a new panel is read from its start
        }
    }
    // The board is present here: a cursor without one became a focus above, and a focus turns into
    // a cursor only with one. The call also brings the cursor back inside if the board has moved
    // or shrunk.
    if (shows_ == Shows::Cursor) ShowCursor(*board);
}

void KeyNavigator::ShowCursor(const WorldCells& board) {
    shows_ = Shows::Cursor;
    // The old position is kept while it lies within the bounds, so hiding and showing the cursor
    // doesn't lose the player's place.
    if (!cursorPlaced_ || !board.bounds.Contains(cursor_)) cursor_ = board.nearestToMiddle;
    cursorPlaced_ = true;
}

void KeyNavigator::MoveCursor(const WorldCells& board, Key key) {
    Vec2 next = cursor_;
    // Screen rows grow downwards.
    if (key == Key::Up) next.y -= board.cell;
    if (key == Key::Down) next.y += board.cell;
    if (key == Key::Left) next.x -= board.cell;
    if (key == Key::Right) next.x += board.cell;
    // A step off the board is ignored rather than wrapped. With bounds from 0 to 400 and cells of
    // 100, Right from 350 would reach 450, so the cursor stays. Holes inside the bounds can be
    // entered.
    if (board.bounds.Contains(next)) cursor_ = next;
}

void KeyNavigator::ShowFocus(const ScreenControls& controls) {
    shows_ = Shows::Focus;
    const auto reachable = controls.Reachable();
    const bool still = focused_ && std::any_of(reachable.begin(), reachable.end(),
                                               [&](const auto& c) { return c.Is(*focused_); });
    // With no reachable control the mode is still Focus but nothing is focused, and Draw then
    // hides the frame.
    if (!still) focused_ = reachable.empty() ? std::nullopt : std::optional(FirstFocus(reachable));
}

void KeyNavigator::MoveFocus(const ScreenControls& controls, int step) {
    const auto reachable = controls.Reachable();
    if (reachable.empty()) {
        focused_.reset();
        return;
    }
    const auto at = focused_ ? std::find_if(reachable.begin(), reachable.end(),
                                            [&](const auto& c) { return c.Is(*focused_); })
                             : reachable.end();
    const auto count = static_cast<long>(reachable.size());
    // Adding the count keeps the remainder from going negative: with five controls, a step of -1
    // from index 0 gives 4. A focus that isn't in the list starts again at index 0.
    const long index = at == reachable.end() ? 0 : ((at - reachable.begin()) + step + count) % count;
    focused_ = reachable[static_cast<std::size_t>(index)];
}

void KeyNavigator::MoveFocusToRow(const ScreenControls& controls, int step) {
    const auto rows = controls.Rows();
    if (rows.empty()) {
        focused_.reset();
        return;
    }
    const auto count = static_cast<long>(rows.size());
    long at = -1;
    // The search ends at the first row holding the focused control; without a focus it doesn't
    // run, and the first control of the first row is taken below.
    for (long r = 0; r < count && at < 0 && focused_; ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        if (std::any_of(row.begin(), row.end(), [&](const auto& c) { return c.Is(*focused_); })) at = r;
    }
    if (at < 0) {
        focused_ = rows.front().front();
        return;
    }
    // The row index wraps both ways: with three rows, Down from row 2 gives (2 + 1 + 3) % 3 = 0.
    const auto& next = rows[static_cast<std::size_t>((at + step + count) % count)];
    const float across = focused_->Centre().x;
    focused_ = *std::min_element(next.begin(), next.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.Centre().x - across) < std::abs(b.Centre().x - across);
    });
}

// Needs a focused slider, which Press has checked. The new value goes out as a slide event instead
// of being set here. It is clamped to the range: on a slider from 0 to 1, Right at 0.95 sends 1.
void KeyNavigator::StepSlider(Pointer& pointer, int direction) const {
    Slider& slider = *focused_->slider;
    const float step = (slider.maxValue - slider.minValue) * kSliderStep;
    const float value = std::clamp(slider.value() + static_cast<float>(direction) * step, slider.minValue, slider.maxValue);
    pointer.Send(SlideEvent{focused_->slider, value});
}

void KeyNavigator::Select(Scene& scene, ScreenSize screen, Pointer& pointer) const {
    if (shows_ == Shows::Cursor) return pointer.Tap(scene, screen, cursor_);
    // A focused slider has no button, so Select does nothing on it.
    if (shows_ == Shows::Focus && focused_ && focused_->button) pointer.Tap(scene, screen, focused_->Centre());
}

void KeyNavigator::Draw(Scene& scene, const std::optional<WorldCells>& board) {
    if (shows_ == Shows::Cursor && board) {
        // The cursor's frame lies inside its cell, clear of the neighbours.
        const float inset = FocusFrame::kReach;
        const float half = board->cell / 2;
        // The frame reaches as far outwards as the rectangle is inset, so the two cancel out: a
        // cell of 100 gives a rectangle of 76, and the frame around it measures 100 again.
        return frame_.Show(scene, {cursor_.x - half + inset, cursor_.y - half + inset, board->cell - 2 * inset,
                                   board->cell - 2 * inset});
    }
    if (shows_ == Shows::Focus && focused_) return frame_.Show(scene, focused_->rect);
    frame_.Hide();
}

std::optional<Vec2> KeyNavigator::cursor() const {
    return shows_ == Shows::Cursor && cursorPlaced_ ? std::optional(cursor_) : std::nullopt;
}

std::optional<std::string> KeyNavigator::focus() const {
    return shows_ == Shows::Focus && focused_ ? std::optional(focused_->binding) : std::nullopt;
}

}  // namespace lumora
