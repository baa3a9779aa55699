// The selection pulse, the hint pulse and the return to opaque. Only the
// renderer's alpha changes; the colour stays the palette's.
#include <cmath>

#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/Engine.h"

namespace lumora {

namespace {
// A hint tile pulses until the shared hint timer passes this.
constexpr float kHintPulseSeconds = 1.5f;
}  // namespace

float Tile::frameTime() const { return static_cast<float>(engine().deltaTime()); }

float Tile::alpha() const { return sr ? sr->color.a : 0.0f; }

void Tile::SetAlpha(float a) {
    if (sr) sr->color.a = a;
}

// Bounds are tested before the change, so a flip frame does not move.
void Tile::AnimationOfSelectedTile() {
    if (!isSelectTile) return;
    SetAlpha(tileAlphaChanel);
    if (isIncreaseAlphaChanel) {
        if (tileAlphaChanel >= tileAlphaChanelMax) {
            isIncreaseAlphaChanel = false;
        } else {
            tileAlphaChanel += speedToChangeColor * frameTime();
        }
    } else if (tileAlphaChanel <= tileAlphaChanelMin) {
        isIncreaseAlphaChanel = true;
    } else {
        tileAlphaChanel -= speedToChangeColor * frameTime();
    }
}

// The goal is exactly 1, not tileAlphaChanelMax.
void Tile::AnimationOfDeselectTile() {
    if (isSelectTile || isHintTile) return;
    const float shown = alpha();
    if (shown == 1.0f) return;
    tileAlphaChanel += speedToChangeColor * frameTime();
    if (std::abs(1.0f - shown) < deltaToCompleteMove) tileAlphaChanel = 1;
    SetAlpha(tileAlphaChanel);
}

// Both hint tiles add to the one shared timer, so the first stops after
// about half the pulse time and the second about as long after it.
void Tile::AnimationForHinting() {
    if (!isHintTile) return;
    if (!(Global.hintTimer <= kHintPulseSeconds)) {
        isHintTile = false;
        Global.hintTimer = 0;
        Global.isHintTimer = true;
        return;
    }
    Global.hintTimer += frameTime();
    if (isIncreaseAlphaChanel) {
        tileAlphaChanel += speedToChangeColor * frameTime();
        SetAlpha(tileAlphaChanel);
        if (alpha() > tileAlphaChanelMax) isIncreaseAlphaChanel = false;
    } else {
        tileAlphaChanel -= speedToChangeColor * frameTime();
        SetAlpha(tileAlphaChanel);
        if (alpha() < tileAlphaChanelMin) isIncreaseAlphaChanel = true;
    }
}

}  // namespace lumora
