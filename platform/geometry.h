// Points, rectangles and 2D affine matrices in stage units.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace esc {

struct Point {
    double x = 0, y = 0;
};

// An axis-aligned box; empty() when nothing was added to it.
struct Rect {
    // The edges start inside out, so the first point added sets all four: adding (3, 4) gives left
    // = right = 3 and top = bottom = 4.
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    static Rect of(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
    // A box of zero size, such as a single point, is not empty. Written as a negation so that a
    // NaN edge counts as empty.
    bool empty() const { return !(left <= right && top <= bottom); }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
    // Meaningful only for a box that is not empty; otherwise infinities of opposite sign add up to
    // NaN.
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    void add(Point p) {
        left = std::min(left, p.x); top = std::min(top, p.y);
        right = std::max(right, p.x); bottom = std::max(bottom, p.y);
    }
    void add(const Rect& r) {
        // Without this, the inside-out corners of an empty box would stretch this one over the
        // whole plane.
        if (r.empty()) return;
        add(Point{r.left, r.top}); add(Point{r.right, r.bottom});
    }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // Touching edges count as overlap, as the ball maze expects.
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then turns, then moves. With scale (2, 1), 90 degrees and position (10, 20),
    // the point (1, 0) becomes (2, 0), then (0, 2), then (10, 22).
    static Matrix transform(double x, double y, double sx, double sy, double degrees) {
        if (degrees == 0) return {sx, 0, 0, sy, x, y};  // the common case, without trigonometry
        double r = degrees * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The product is not commutative: for nested frames the outer matrix stands on the left.
    Matrix operator*(const Matrix& m) const {  // this after m
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Matrix inverse() const {
        double det = a * d - b * c;
        // A scale of 0 cannot be undone; the all-zero matrix sends every point to (0, 0) instead
        // of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The move is undone in scaled units: for scale 2 and tx 10, ia is 0.5 and the new tx is
        // -5, so 14 goes back to 2.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect apply(const Rect& r) const {
        Rect out;
        // Infinite edges times a zero factor would give NaN.
        if (r.empty()) return out;
        // After a turn any corner may be the outermost, so all four are needed. The result is the
        // upright box around the turned one and may be larger: a unit square turned by 45 degrees
        // gets a width of about 1.41.
        out.add(apply(Point{r.left, r.top})); out.add(apply(Point{r.right, r.top}));
        out.add(apply(Point{r.left, r.bottom})); out.add(apply(Point{r.right, r.bottom}));
        return out;
    }
};

}  // namespace esc
