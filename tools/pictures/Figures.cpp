/*
 * Describes the ten tile silhouettes as signed distances, negative inside and positive outside,
 * and lists them in a table under their names. Several shapes are built a little too small and
 * then have kRound taken off their distance, which moves the outline back out. Corner lists are
 * kept in function-local statics, so they are computed on the first call and later samples only
 * measure against them.
 */
#include "pictures/Figures.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numbers>
#include <vector>

namespace lumora::assets {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The corners of a regular polygon of `corners` around the origin, the
// first one straight up.
std::vector<Point> RegularPolygon(int corners, float radius, float startAngle = kPi / 2) {
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i) {
        // Corners run counter-clockwise: three of them lie at 90, 210 and 330 degrees, which gives
        // a triangle on a level base.
        const float angle = startAngle + 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

std::vector<Point> Shifted(std::vector<Point> points, Point by) {
    for (Point& p : points) p = p + by;
    return points;
}

float Circle(Point p) { return sdf::Circle(p, 0.78f); }

float RoundedSquare(Point p) { return sdf::RoundedBox(p, {0.70f, 0.70f}, 0.22f); }

float Triangle(Point p) {
    constexpr float kRound = 0.11f;
    // The outline is centred by its bounding box, not its centroid, so that
    // it sits in the tile like the other figures.
    static const std::vector<Point> shrunk = sdf::ShrunkConvex(Shifted(RegularPolygon(3, 0.98f), {0, -0.10f}), kRound);
    // Taking kRound off the distance moves the outline out by 0.11, so each corner of the shrunk
    // triangle becomes an arc of that radius.
    return sdf::Polygon(p, shrunk) - kRound;
}

float Diamond(Point p) {
    constexpr float kRound = 0.09f;
    static const std::vector<Point> shrunk =
        sdf::ShrunkConvex(std::vector<Point>{{0, 0.86f}, {-0.68f, 0}, {0, -0.86f}, {0.68f, 0}}, kRound);
    return sdf::Polygon(p, shrunk) - kRound;
}

float Star(Point p) {
    constexpr float kRound = 0.05f;
    static const std::vector<Point> outline = [] {
        std::vector<Point> points;
        for (int i = 0; i < 10; ++i) {
            // Tips and notches alternate every 36 degrees. A star is not convex, so its radii are
            // shortened here instead of by sdf::ShrunkConvex. A tip is placed at 0.79 and the
            // final growth brings it to 0.84.
            const float radius = (i % 2 == 0 ? 0.84f : 0.40f) - kRound;
            const float angle = kPi / 2 + kPi * static_cast<float>(i) / 5;
            // Moving the star down by 0.07 evens out its height: after the growth the top tip ends
            // at 0.77 and the two lowest ones at about -0.76.
            points.push_back({radius * std::cos(angle), radius * std::sin(angle) - 0.07f});
        }
        return points;
    }();
    // Growing the shrunk star rounds its five tips; the notches between
    // them stay crisp, which keeps the silhouette unmistakable when small.
    return sdf::Polygon(p, outline) - kRound;
}

float Heart(Point p) {
    constexpr float kRadius = 0.42f;
    static constexpr Point kLobe{0.38f, 0.27f};
    static constexpr Point kTip{0, -0.72f};
    constexpr float kRound = 0.05f;
    // A pentagon from the tip to the outer tangent point of each lobe and in to the lobes'
    // centres. Its long sides touch the circles as tangents, so they meet them without a kink. The
    // inner tangent points are not needed and land in `unused`.
    static const std::vector<Point> body = [] {
        Point leftTouch, rightTouch, unused;
        sdf::TangentPoints(kTip, kLobe, kRadius - kRound, unused, rightTouch);
        sdf::TangentPoints(kTip, {-kLobe.x, kLobe.y}, kRadius - kRound, leftTouch, unused);
        return std::vector<Point>{kTip, rightTouch, kLobe, {-kLobe.x, kLobe.y}, leftTouch};
    }();
    const Point mirrored{std::fabs(p.x), p.y};
    const float lobes = sdf::SmoothUnion(sdf::Circle(mirrored - kLobe, kRadius - kRound),
                                         sdf::Circle(p - Point{-kLobe.x, kLobe.y}, kRadius - kRound), 0.10f);
    // The rounding comes off once, after the pieces are joined, which carries the tip from -0.72
    // down to -0.77.
    return sdf::SmoothUnion(lobes, sdf::Polygon(p, body), 0.06f) - kRound;
}

float Plus(Point p) {
    constexpr float kArm = 0.27f;
    const float across = sdf::RoundedBox(p, {0.80f, kArm}, 0.11f);
    const float down = sdf::RoundedBox(p, {kArm, 0.80f}, 0.11f);
    // The smooth union fills the four inner corners where the bars cross; a plain minimum would
    // leave them sharp.
    return sdf::SmoothUnion(across, down, 0.08f);
}

float Crescent(Point p) {
    constexpr float kRound = 0.05f;
    // Opening to the upper right, the way a waxing moon is usually drawn.
    const Point q = Rotated(p - Point{-0.06f, 0}, -0.55f);
    const float disc = sdf::Circle(q, 0.80f - kRound);
    const float bite = sdf::Circle(q - Point{0.40f, 0}, 0.62f + kRound);
    // A point is inside when it is in the disc and not in the bite, so the larger of the two
    // distances decides, with the bite's sign turned.
    return std::max(disc, -bite) - kRound;
}

float Drop(Point p) {
    constexpr float kRadius = 0.56f;
    static constexpr Point kCentre{0, -0.22f};
    static constexpr Point kTip{0, 0.84f};
    constexpr float kRound = 0.04f;
    // A kite from the tip over both tangent points to the circle's centre. Its sides leave the
    // circle as tangents, so a plain minimum joins the two shapes without a crease.
    static const std::vector<Point> cone = [] {
        Point left, right;
        sdf::TangentPoints(kTip, kCentre, kRadius - kRound, left, right);
        return std::vector<Point>{kTip, left, kCentre, right};
    }();
    return std::min(sdf::Circle(p - kCentre, kRadius - kRound), sdf::Polygon(p, cone)) - kRound;
}

float Clover(Point p) {
    constexpr float kLeafRadius = 0.36f;
    constexpr float kLeafReach = 0.49f;
    // Leaves on the diagonals, so that its outline never resembles the
    // upright plus; the smooth union rounds the crease between leaves.
    const Point q = Rotated(p, std::numbers::pi_v<float> / 4);
    // Folding all four quadrants into one lets two circles stand for four leaves.
    const Point folded{std::fabs(q.x), std::fabs(q.y)};
    const float across = sdf::Circle(folded - Point{kLeafReach, 0}, kLeafRadius);
    const float along = sdf::Circle(folded - Point{0, kLeafReach}, kLeafRadius);
    const float leaves = sdf::SmoothUnion(across, along, 0.06f);
    // Each leaf begins 0.49 - 0.36 = 0.13 away from the middle, so without this disc the clover
    // would have a hole there.
    return sdf::SmoothUnion(leaves, sdf::Circle(p, 0.26f), 0.08f);
}

// The position in this table becomes the number in the picture names `figure_0`, `figure_1` and so
// on, and the icon and the lives heart find their figures by name. Reordering therefore renumbers
// the pictures, and a renamed entry must be renamed in its users too.
const std::array<Figure, 10> kFigures{{
    {"circle", Circle},
    {"rounded square", RoundedSquare},
    {"triangle", Triangle},
    {"diamond", Diamond},
    {"star", Star},
    {"heart", Heart},
    {"plus", Plus},
    {"crescent", Crescent},
    {"drop", Drop},
    {"clover", Clover},
}};
}  // namespace

std::span<const Figure> Figures() { return kFigures; }

const Figure& FigureNamed(std::string_view name) {
    const auto* found = std::find_if(kFigures.begin(), kFigures.end(), [&](const Figure& f) { return f.name == name; });
    assert(found != kFigures.end() && "FigureNamed: use one of the names in the figure table");
    return *found;
}

}  // namespace lumora::assets
