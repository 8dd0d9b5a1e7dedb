// Bounds and hit areas of the drawing primitives.
#include "shape.h"

#include <cmath>

namespace esc {

Rect Shape::bounds() const {
    Rect r;
    switch (kind) {
    case ShapeKind::Polygon:
    case ShapeKind::Line:
        for (Point p : points) r.add(p);
        if (kind == ShapeKind::Line || hasStroke) {
            // Half the stroke lies on each side of the path: a line from (0,0) to (10,20) of width
            // 4 spans (-2,-2) to (12,22).
            double half = strokeWidth / 2;
            if (!r.empty()) r = {r.left - half, r.top - half, r.right + half, r.bottom + half};
        }
        return r;
    default:
        return Rect::of(x, y, w, h);
    }
}

static bool insidePolygon(const std::vector<Point>& pts, Point p) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Each edge crossed to the right of p flips the answer. A horizontal edge fails the first
        // test, so the division never meets a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool Shape::contains(Point p) const {
    switch (kind) {
    case ShapeKind::Ellipse: {
        // A flat ellipse would divide by zero below.
        if (w <= 0 || h <= 0) return false;
        double dx = (p.x - (x + w / 2)) / (w / 2), dy = (p.y - (y + h / 2)) / (h / 2);
        return dx * dx + dy * dy <= 1.0;
    }
    case ShapeKind::Polygon:
        return points.size() >= 3 && insidePolygon(points, p);
    default:
        // Lines land here too, so a slanted one is hit anywhere in its widened box.
        return bounds().contains(p);
    }
}

}  // namespace esc

namespace esc {

double Gradient::position(Point p) const {
    if (kind == Kind::Radial) {
        double dx = (p.x - centre.x) / rx, dy = (p.y - centre.y) / ry;
        return std::sqrt(dx * dx + dy * dy);
    }
    double ax = to.x - from.x, ay = to.y - from.y;
    double len2 = ax * ax + ay * ay;
    if (!(len2 > 0)) return 0;
    return ((p.x - from.x) * ax + (p.y - from.y) * ay) / len2;
}

Color Gradient::colorAt(double t) const {
    if (stops.empty()) return 0;
    if (!(t > stops.front().at)) return stops.front().color;  // NaN too
    if (t >= stops.back().at) return stops.back().color;
    size_t i = 1;
    while (i + 1 < stops.size() && t >= stops[i].at) ++i;
    const Stop &a = stops[i - 1], &b = stops[i];
    double span = b.at - a.at;
    double k = span > 0 ? (t - a.at) / span : 1;
    auto mix = [&](int shift) {
        double u = (a.color >> shift) & 0xff, v = (b.color >> shift) & 0xff;
        return (Color)std::lround(u + (v - u) * k) << shift;
    };
    return mix(24) | mix(16) | mix(8) | mix(0);
}

}  // namespace esc
