// The drawing primitives that asset art is made of.
#pragma once

#include <cstdint>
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

    // The area that takes presses and counts for bounds, in the owner's coordinates.
    Rect bounds() const;
    bool contains(Point p) const;
};

}  // namespace esc
