/*
 * Measures signed distances from a point to a shape, blends two such distances, and derives corner
 * or tangent points for building further shapes. The functions keep no state. ShrunkConvex relies
 * on the negative sign that Polygon gives inside a shape.
 */
#include "pictures/Sdf.h"

#include <algorithm>
#include <cassert>

namespace lumora::assets::sdf {

float Circle(Point p, float radius) { return p.Length() - radius; }

float RoundedBox(Point p, Point half, float radius) {
    // Folds the point into one quadrant and measures from the inner box, which is smaller by
    // `radius`. With half (10, 6), radius 2 and p (13, 0), q is (5, -4) and the result is 5 + 0 -
    // 2 = 3.
    const Point q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
    const Point outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Polygon(Point p, std::span<const Point> vertices) {
    assert(vertices.size() >= 3 && "sdf::Polygon: a polygon needs at least three corners");
    float nearest = Dot(p - vertices[0], p - vertices[0]);
    bool inside = false;
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Point edge = vertices[j] - vertices[i];
        const Point toPoint = p - vertices[i];
        // Clamping keeps the nearest point on the edge itself, not on its extension. Neighbouring
        // corners must differ, or this divides by zero.
        const float along = std::clamp(Dot(toPoint, edge) / Dot(edge, edge), 0.0f, 1.0f);
        const Point offset = toPoint - edge * along;
        nearest = std::min(nearest, Dot(offset, offset));
        // Even-odd rule: count the edges a ray to the right crosses.
        const bool spans = (vertices[i].y > p.y) != (vertices[j].y > p.y);
        // edge.y cannot be zero here, as `spans` needs the ends on different sides of p.y.
        if (spans && p.x < vertices[i].x + (p.y - vertices[i].y) * edge.x / edge.y) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

std::vector<Point> ShrunkConvex(std::span<const Point> vertices, float radius) {
    Point centre;
    for (Point v : vertices) centre = centre + v * (1.0f / static_cast<float>(vertices.size()));
    // Shrinking by `radius` moves every edge in by the same amount only when
    // scaling about the centre of the inscribed circle, which for the regular
    // and symmetric shapes drawn here is their vertex centroid.
    const float inradius = -Polygon(centre, vertices);
    assert(radius < inradius && "sdf::ShrunkConvex: the rounding must be smaller than the inscribed circle");
    // For a square with inradius 10 and radius 2 the scale is 0.8, so each side moves from 10 to
    // 8.
    const float scale = (inradius - radius) / inradius;
    std::vector<Point> shrunk;
    shrunk.reserve(vertices.size());
    for (Point v : vertices) shrunk.push_back(centre + (v - centre) * scale);
    return shrunk;
}

float SmoothUnion(float a, float b, float k) {
    // Once a and b differ by k or more, h reaches 0 or 1 and the smaller distance comes back
    // unchanged. Equal distances give h = 0.5 and a result k / 4 lower. k must not be zero.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

void TangentPoints(Point from, Point centre, float radius, Point& left, Point& right) {
    const Point toCentre = centre - from;
    const float distance = toCentre.Length();
    assert(distance > radius && "sdf::TangentPoints: the point must lie outside the circle");
    // The tangent, the radius and the line to the centre form a right triangle: distance 5 and
    // radius 3 give a reach of 4.
    const float reach = std::sqrt(distance * distance - radius * radius);
    const float angle = std::asin(radius / distance);
    const Point direction = toCentre * (1.0f / distance);
    left = from + Rotated(direction, angle) * reach;
    right = from + Rotated(direction, -angle) * reach;
}

}  // namespace lumora::assets::sdf
