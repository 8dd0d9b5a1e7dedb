// Gradient fills as per-vertex colours: the triangles of a fill are cut only
// where the colour stops changing linearly, so the rasteriser's colour
// interpolation lays the gradient at the cost of a flat fill.
#pragma once

#include <vector>

#include <SDL.h>

#include "platform/geometry.h"
#include "platform/shape.h"

namespace esc::sdl {

// The colour a fill lays at each point of the output: one colour, or a
// gradient seen through the inverse of the shape's matrix.
struct Paint {
    SDL_Color flat{0, 0, 0, 255};
    const Gradient* gradient = nullptr;
    Matrix toLocal;  // stage units -> the shape's own coordinates
    double alpha = 1, shade = 1;

    SDL_Color at(Point stage) const;
    double position(Point stage) const { return gradient->position(toLocal.apply(stage)); }
    // How far a step on the stage goes in units of the radial gradient's radii.
    double radialSpan(Point a, Point b) const;
};

// Appends triangle a, b, c in pieces over each of which the paint is linear
// (a linear gradient: cut at its stops, so drawn exactly) or nearly so (a
// radial one: cut until each piece spans a small part of the radius).
void paintTriangle(const Paint& paint, Point a, Point b, Point c, std::vector<SDL_Vertex>& verts, std::vector<int>& idx);

// A radial gradient over a convex outline that holds its centre, as a fan of
// wedges from the centre cut at the stops: along each ray the colour runs
// evenly between stops, so the wedges need only be narrow enough for their
// far sides to follow the rings. False (nothing added) for any other outline.
bool radialFan(const Paint& paint, const std::vector<Point>& outline, std::vector<SDL_Vertex>& verts, std::vector<int>& idx);

// The pixel columns in (x0, x1) at which a row of pixels at output row y
// needs a vertex of its own, in order, for a rasteriser that draws fills as
// rows of whole pixels (sx, sy: output pixels per stage unit).
void rowBreaks(const Paint& paint, int y, int x0, int x1, float sx, float sy, std::vector<int>& cols);

}  // namespace esc::sdl
