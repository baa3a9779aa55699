#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace lumora::assets {

// A point of the shape plane; x to the right, y up.
struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
    float Length() const { return std::hypot(x, y); }
};

inline float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline Point Rotated(Point p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Signed distances: negative inside, zero on the outline, positive outside.
// Shapes are built from these so that one function gives both the outline
// (for coverage) and the depth below it (for the shading).
namespace sdf {

float Circle(Point p, float radius);
// A box of half extents `half` whose corners are rounded by `radius`.
float RoundedBox(Point p, Point half, float radius);
// Any simple polygon; exact distance to its nearest edge.
float Polygon(Point p, std::span<const Point> vertices);
// A convex polygon moved inwards by `radius` on every edge. Its distance
// minus `radius` is the original polygon with corners rounded by `radius`.
std::vector<Point> ShrunkConvex(std::span<const Point> vertices, float radius);
// A union that blends the two shapes over a width `k`, filling the crease.
float SmoothUnion(float a, float b, float k);
// The points on circle (centre, radius) whose tangents pass through `from`,
// left one first as seen from `from` looking at the centre.
void TangentPoints(Point from, Point centre, float radius, Point& left, Point& right);

}  // namespace sdf
}  // namespace lumora::assets
