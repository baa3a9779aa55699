/*
 * Paints the app icon in layers and derives the full-bleed icon from the result. The background
 * comes first, then the cell plates, the glows, the figures and the sparkles; each later layer is
 * blended over or added to what is already there, so the order of the calls decides what covers
 * what. Positions are in icon pixels with y running down, and the layers above the background take
 * theirs from CellCentre.
 */
#include "pictures/Icon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "palette/FigurePalette.h"
#include "pictures/FigureRenderer.h"
#include "pictures/Figures.h"
#include "pictures/Sdf.h"

namespace lumora::assets {

namespace {
constexpr int kIconSize = 512;
constexpr float kBackgroundMargin = 8;
constexpr float kBackgroundRadius = 112;
constexpr int kBoardCells = 3;
// From one cell's left edge to the next one's, gap included: a plate is 126 - 10 = 116 pixels wide
// and the board 3 * 126 - 10 = 368.
constexpr int kCellPitch = 126;
constexpr int kCellGap = 10;
// Wider than the 116-pixel plate, but the silhouettes leave a free border in their picture and so
// still fit on it.
constexpr int kFigureSize = 124;
constexpr float kCellRadius = 24;
// The board's corners lie at 0.72 × √2 / 2 of the icon's width from its
// middle; at this scale they are inside the safe circle's 0.4.
constexpr float kFullBleedScale = 0.76f;
const char* const kTopColor = "#243170";
const char* const kBottomColor = "#0a0f2e";

// The figure colours of the game the icon shows, by their place in its palette.
enum FigureColorIndex : std::size_t { kRed = 0, kYellow = 1, kGreen = 2, kBlue = 3, kViolet = 4, kPink = 7, kSkyBlue = 8 };

// The figure must be a name from the figure table, because DrawFigures looks it up with
// FigureNamed.
struct Tile {
    const char* figure;
    FigureColorIndex color;
};

// Row by row; the middle row is the match.
constexpr std::array<Tile, 9> kTiles{{
    {"circle", kRed},   {"diamond", kBlue},          {"triangle", kGreen},
    {"star", kYellow},  {"star", kYellow},           {"star", kYellow},
    {"heart", kPink},   {"rounded square", kViolet}, {"drop", kSkyBlue},
}};

// A palette too short for the index gives a default Color instead of a read past its end. The
// icon's highest index is 8, so it takes nine entries to colour every tile.
Color PaletteColor(const std::vector<FigureColor>& palette, FigureColorIndex index) {
    return index < palette.size() ? palette[index].saturated : Color{};
}

// The last column has no gap after it, hence the one subtracted: (512 - 368) / 2 = 72 pixels on
// each side.
float BoardOrigin() { return (kIconSize - static_cast<float>(kBoardCells * kCellPitch - kCellGap)) / 2; }

// Cells count row by row from the upper left. Cell 5 is column 2 of row 1, so its centre is x = 72
// + 252 + 58 = 382 and y = 72 + 126 + 58 = 256.
Point CellCentre(int index) {
    const float half = static_cast<float>(kCellPitch - kCellGap) / 2;
    return {BoardOrigin() + static_cast<float>(index % kBoardCells * kCellPitch) + half,
            BoardOrigin() + static_cast<float>(index / kBoardCells * kCellPitch) + half};
}

void DrawBackground(Image& image) {
    const Color top = Color::FromHex(kTopColor);
    const Color bottom = Color::FromHex(kBottomColor);
    const float half = kIconSize / 2.0f;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const Point p{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half};
            const float d = sdf::RoundedBox(p, {half - kBackgroundMargin, half - kBackgroundMargin}, kBackgroundRadius);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            Color c = Mix(top, bottom, static_cast<float>(y) / kIconSize);
            // A faint pool of light behind the board.
            const float pool = std::exp(-Dot(p, p) / (2 * 150.0f * 150.0f));
            c = Mix(c, Color::FromHex("#3a4fa8"), 0.35f * pool);
            // A thin line of light just inside the edge: full at half a pixel in, gone at one and
            // a half. The second factor fades it from the top of the icon to the bottom.
            const float rim = std::clamp(1.5f + d, 0.0f, 1.0f) * (1 - static_cast<float>(y) / kIconSize);
            c = Mix(c, Color::Gray(1), 0.25f * rim);
            image.Set(x, y, {c.r, c.g, c.b, coverage});
        }
    }
}

// Calls draw(x, y, offset) for every pixel of the icon within `reach` of
// `centre` on both axes; offset runs from the centre to the pixel's middle.
template <class Draw>
void AroundPoint(Point centre, float reach, Draw draw) {
    // The range is cut to the icon, so a centre near the border is fine. Rounding outwards can
    // include pixels slightly beyond `reach`, so `draw` has to fade out or stop by itself.
    const int top = std::max(0, static_cast<int>(std::floor(centre.y - reach)));
    const int bottom = std::min(kIconSize - 1, static_cast<int>(std::ceil(centre.y + reach)));
    const int left = std::max(0, static_cast<int>(std::floor(centre.x - reach)));
    const int right = std::min(kIconSize - 1, static_cast<int>(std::ceil(centre.x + reach)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            draw(x, y, Point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - centre);
        }
    }
}

void DrawCellPlates(Image& image) {
    const float half = static_cast<float>(kCellPitch - kCellGap) / 2;
    for (int i = 0; i < kBoardCells * kBoardCells; ++i) {
        // The extra pixel makes room for the anti-aliased edge, which extends half a pixel beyond
        // the plate.
        AroundPoint(CellCentre(i), half + 1, [&](int x, int y, Point p) {
            const float d = sdf::RoundedBox(p, {half, half}, kCellRadius);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The outer two pixels get an alpha of 0.17, the rest of the plate 0.07.
            const float rim = d > -2.0f ? 0.10f : 0.0f;
            if (coverage > 0) image.BlendOver(x, y, Color::Gray(1, (0.07f + rim) * coverage));
        });
    }
}

// Soft coloured light around a point, added rather than painted over.
void DrawGlow(Image& image, Point centre, float radius, Color color) {
    AroundPoint(centre, radius, [&](int x, int y, Point p) {
        const float r = p.Length() / radius;
        // The squared falloff leaves a quarter of the strength at half the radius and reaches zero
        // at the radius, so the glow has no visible border.
        if (r < 1) image.AddLight(x, y, {color.r, color.g, color.b, color.a * (1 - r) * (1 - r)});
    });
}

// A four-pointed twinkle: two thin rays crossing over a small glow.
void DrawSparkle(Image& image, Point centre, float length) {
    AroundPoint(centre, length, [&](int x, int y, Point p) {
        const float ax = std::fabs(p.x), ay = std::fabs(p.y);
        // Tapered to nothing at `length`, so the rays have no cut-off ends.
        const float taper = std::max(0.0f, 1 - std::max(ax, ay) / length);
        // Each term is one ray, narrow across and fading slowly along its length: the first is the
        // horizontal one, the second the vertical one.
        const float rays = taper * (std::exp(-ay * ay / 2.5f - 3 * ax / length) + std::exp(-ax * ax / 2.5f - 3 * ay / length));
        const float core = std::exp(-Dot(p, p) / (length * length * 0.02f));
        image.AddLight(x, y, Color::Gray(1, std::min(1.0f, rays + core)));
    });
}

void DrawFigures(Image& image, const std::vector<FigureColor>& palette) {
    const FigureRenderer renderer(kFigureSize);
    for (std::size_t i = 0; i < kTiles.size(); ++i) {
        Image figure = renderer.Render(FigureNamed(kTiles[i].figure).distance);
        figure.Tint(PaletteColor(palette, kTiles[i].color));
        // The tile's place in kTiles is also its cell number, which keeps figures and plates
        // together.
        const Point centre = CellCentre(static_cast<int>(i));
        // The first cell's centre is at 130, so its figure's picture starts at 130 - 62 = 68.
        const int left = static_cast<int>(std::lround(centre.x)) - kFigureSize / 2;
        const int top = static_cast<int>(std::lround(centre.y)) - kFigureSize / 2;
        image.DrawOver(figure, left, top);
    }
}
}  // namespace

Image MakeIcon(const std::vector<FigureColor>& palette) {
    Image image(kIconSize, kIconSize);
    DrawBackground(image);
    DrawCellPlates(image);
    const Color gold = PaletteColor(palette, kYellow);
    // Cells 3 to 5 are the middle row. The glows fall on the plates but lie beneath the figures,
    // which keeps the stars' outlines clear. With centres 126 apart and a radius of 104,
    // neighbouring glows overlap and add up.
    for (int i = 3; i < 6; ++i) DrawGlow(image, CellCentre(i), 104, {gold.r, gold.g, gold.b, 0.7f});
    DrawFigures(image, palette);
    // Offsets count from the cell's middle with y down, so this one sits at the first star's upper
    // left.
    DrawSparkle(image, CellCentre(3) + Point{-42, -44}, 50);
    DrawSparkle(image, CellCentre(4) + Point{46, -48}, 64);
    DrawSparkle(image, CellCentre(5) + Point{42, 42}, 44);
    return image;
}

Image MakeFullBleedIcon(const Image& icon) {
    Image image(icon.width(), icon.height());
    const Color top = Color::FromHex(kTopColor);
    const Color bottom = Color::FromHex(kBottomColor);
    for (int y = 0; y < image.height(); ++y) {
        const Color c = Mix(top, bottom, static_cast<float>(y) / static_cast<float>(image.height()));
        for (int x = 0; x < image.width(); ++x) image.Set(x, y, {c.r, c.g, c.b, 1});
    }
    // The width alone sets the size, so the icon has to be square. At 512 this gives 389, drawn 61
    // pixels from the left and the top.
    const int size = static_cast<int>(std::lround(static_cast<float>(icon.width()) * kFullBleedScale));
    image.DrawOver(icon.Resized(size, size), (icon.width() - size) / 2, (icon.height() - size) / 2);
    return image;
}

}  // namespace lumora::assets
