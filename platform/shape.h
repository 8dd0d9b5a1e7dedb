// The drawing primitives that asset art is made of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry.h"

namespace esc {

// 0xRRGGBBAA
using Color = uint32_t;
inline uint8_t red(Color c) { return c >> 24; }
inline uint8_t green(Color c) { return (c >> 16) & 0xff; }
inline uint8_t blue(Color c) { return (c >> 8) & 0xff; }
inline uint8_t opacity(Color c) { return c & 0xff; }

enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon, Line, Text, Image };

// A fill that changes colour across the shape, in the owner's coordinates:
// along the line from `from` to `to` (linear), or outwards from `centre` to an
// ellipse of radii rx, ry (radial). The stops give the colour at positions 0..1
// along it; before the first and past the last the end colours hold.
struct Gradient {
    enum class Kind { Linear, Radial };
    struct Stop {
        double at = 0;
        Color color = 0x000000ff;
    };
    static constexpr size_t kMaxStops = 4;

    Kind kind = Kind::Linear;
    Point from, to;        // Linear
    Point centre;          // Radial
    double rx = 1, ry = 1;
    std::vector<Stop> stops;

    // The position of a point along the gradient, not clamped: 0 at `from` (or
    // the centre), 1 at `to` (or the rim).
    double position(Point p) const;
    // The colour at a position, mixed straight (not premultiplied) between the
    // two stops either side of it.
    Color colorAt(double t) const;
    Color colorAt(Point p) const { return colorAt(position(p)); }
};

// A soft shadow cast by a filled shape onto what lies under it: the shape's
// outline moved by dx, dy and blurred over `blur` units, in one colour.
struct ShadowStyle {
    double dx = 0, dy = 4;
    double blur = 6;
    Color color = 0x00000080;
};
enum class TextAlign { Left, Centre, Right };

// One primitive in the owning clip's coordinates. Rect-like shapes use x, y, w, h
// (the ellipse fills that box); polygons and lines use points.
struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    double x = 0, y = 0, w = 0, h = 0;
    double radius = 0;              // RoundRect corners
    std::vector<Point> points;      // Polygon, Line
    bool hasFill = true;
    Color fill = 0x000000ff;
    bool hasStroke = false;
    Color stroke = 0x000000ff;
    double strokeWidth = 1;
    // Text: drawn inside the box x, y, w, h; a text shape that belongs to a text
    // child shows the child's `text` field, so code can change what it says.
    std::string text;
    bool ownerText = false;
    double fontSize = 24;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    // Image: a PNG under assets/, stretched to the box.
    std::string file;
    // Filled kinds only: a gradient in place of the fill colour, a shadow under the shape.
    std::optional<Gradient> gradient;
    std::optional<ShadowStyle> shadow;

    // The area that takes presses and counts for bounds, in the owner's coordinates.
    Rect bounds() const;
    bool contains(Point p) const;
};

}  // namespace esc
