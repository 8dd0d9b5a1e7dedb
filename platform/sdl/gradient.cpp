// Cutting fills where a gradient needs vertices (see gradient.h).
#include "gradient.h"

#include <algorithm>
#include <cmath>

namespace esc::sdl {

namespace {

// A radial gradient's colour runs with the distance from its centre, which
// the rasteriser can only follow by straight pieces: they are made short
// enough to keep within a few levels of 8-bit colour of the true one, and no
// shorter.
constexpr double kRadialFine = 0.01;      // no piece is cut smaller
constexpr double kRadialLevels = 3;       // the most a piece may miss by where the distance curves
constexpr double kRadialKinkLevels = 8;   // and where a stop's ring crosses it
constexpr int kMaxRadialDepth = 7;
constexpr int kMaxRowPieces = 64;

Uint8 pieceChannel(double v) { return (Uint8)std::clamp(std::lround(v), 0L, 255L); }

// Clamped before the cast, as every coordinate the renderer hands SDL is: a
// runaway scale leaves a point far off the screen, never undefined.
float pieceCoord(double v) {
    if (std::isnan(v)) return 0.0f;
    return (float)std::clamp(v, -1e7, 1e7);
}

// Clips a convex polygon to lo <= t <= hi, where t is the paint's position
// (affine across the stage for a linear gradient, so cuts are straight).
std::vector<Point> slab(const std::vector<Point>& in, const std::vector<double>& t, double lo, double hi,
                        std::vector<double>& tOut) {
    std::vector<Point> a = in, b;
    std::vector<double> ta = t, tb;
    for (int side = 0; side < 2; ++side) {
        b.clear();
        tb.clear();
        auto inside = [&](double v) { return side == 0 ? v >= lo : v <= hi; };
        double edge = side == 0 ? lo : hi;
        for (size_t i = 0, n = a.size(); i < n; ++i) {
            size_t j = (i + 1) % n;
            bool ii = inside(ta[i]), jj = inside(ta[j]);
            if (ii) { b.push_back(a[i]); tb.push_back(ta[i]); }
            if (ii != jj) {
                double k = (edge - ta[i]) / (ta[j] - ta[i]);
                b.push_back({a[i].x + (a[j].x - a[i].x) * k, a[i].y + (a[j].y - a[i].y) * k});
                tb.push_back(edge);
            }
        }
        a.swap(b);
        ta.swap(tb);
        if (a.size() < 3) break;
    }
    tOut = ta;
    return a;
}

void emitFan(const Paint& paint, const std::vector<Point>& poly, std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    if (poly.size() < 3) return;
    int base = (int)verts.size();
    for (Point p : poly) verts.push_back({{pieceCoord(p.x), pieceCoord(p.y)}, paint.at(p), {0, 0}});
    for (size_t i = 1; i + 1 < poly.size(); ++i) idx.insert(idx.end(), {base, base + (int)i, base + (int)i + 1});
}

// The range of positions over a triangle is that of its corners, unless the
// centre lies inside it, where the position falls to 0.
bool holdsCentre(const Paint& paint, Point a, Point b, Point c) {
    Point o = paint.toLocal.inverse().apply(paint.gradient->centre);
    auto side = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    double d1 = side(a, b, o), d2 = side(b, c, o), d3 = side(c, a, o);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// The steepest change of colour per unit of position, in 8-bit levels.
double steepest(const Gradient& g) {
    double most = 0;
    for (size_t i = 1; i < g.stops.size(); ++i) {
        double span = g.stops[i].at - g.stops[i - 1].at;
        if (span <= 0) continue;
        for (int shift : {24, 16, 8, 0}) {
            double d = std::abs((double)((g.stops[i].color >> shift) & 0xff) - ((g.stops[i - 1].color >> shift) & 0xff));
            most = std::max(most, d / span);
        }
    }
    return most;
}

// A piece is cut again while laying the colour straight across it would miss
// by more than a few levels: where the distance from the centre curves (a
// chord of length L at distance d from the centre sags by L^2 / 8d), and where
// a stop's ring crosses it (the colour's slope changes there).
void radialPieces(const Paint& paint, double slope, Point a, Point b, Point c, int depth, bool centreSplit,
                  std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    double sab = paint.radialSpan(a, b), sbc = paint.radialSpan(b, c), sca = paint.radialSpan(c, a);
    double span = std::max({sab, sbc, sca});
    double ta = paint.position(a), tb = paint.position(b), tc = paint.position(c);
    double lo = std::min({ta, tb, tc}), hi = std::max({ta, tb, tc});
    bool cut = false;
    if (depth < kMaxRadialDepth && span > kRadialFine) {
        // A piece with the centre for a corner runs exactly outwards: only
        // its far side, a chord, sags.
        double chord = span, from = lo;
        if (centreSplit && tc < 1e-9) { chord = sab; from = std::min(ta, tb); }
        double sag = chord * chord / (8 * std::max(from, chord / 2));
        cut = sag * slope > kRadialLevels;
        for (const Gradient::Stop& s : paint.gradient->stops)
            if (s.at > lo && s.at < hi && span * slope / 4 > kRadialKinkLevels) cut = true;
    }
    // Round the centre the colour runs straight out along every ray: split
    // there, a piece with the centre for a corner is laid exactly outwards.
    if (!centreSplit && span > kRadialFine && holdsCentre(paint, a, b, c)) {
        Point o = paint.toLocal.inverse().apply(paint.gradient->centre);
        for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
            radialPieces(paint, slope, p, q, o, depth, true, verts, idx);
        return;
    }
    if (!cut) {
        emitFan(paint, {a, b, c}, verts, idx);
        return;
    }
    auto mid = [](Point p, Point q) { return Point{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
    Point ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
    radialPieces(paint, slope, a, ab, ca, depth + 1, centreSplit, verts, idx);
    radialPieces(paint, slope, ab, b, bc, depth + 1, centreSplit, verts, idx);
    radialPieces(paint, slope, ca, bc, c, depth + 1, centreSplit, verts, idx);
    radialPieces(paint, slope, ab, bc, ca, depth + 1, centreSplit, verts, idx);
}

// The widest angle (radians) a wedge from the centre out to distance t may
// span: its far side, a chord, then strays from the ring by t * angle^2 / 8.
double widestWedge(double slope, double t) {
    if (!(slope * t > 0)) return M_PI / 2;
    return std::min(M_PI / 2, std::sqrt(8 * kRadialLevels / (slope * t)));
}

}  // namespace

bool radialFan(const Paint& paint, const std::vector<Point>& outline, std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    const Gradient& g = *paint.gradient;
    size_t n = outline.size();
    if (g.kind != Gradient::Kind::Radial || n < 3) return false;
    Point o = paint.toLocal.inverse().apply(g.centre);
    // The centre must lie inside the (convex) outline, on the inner side of every edge.
    double turn = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point &p = outline[i], &q = outline[(i + 1) % n];
        double side = (q.x - p.x) * (o.y - p.y) - (q.y - p.y) * (o.x - p.x);
        if (side != 0 && turn != 0 && (side > 0) != (turn > 0)) return false;
        if (side != 0) turn = side;
    }
    if (turn == 0 || !std::isfinite(o.x) || !std::isfinite(o.y)) return false;
    double slope = steepest(g);
    auto gradientUnits = [&](Point p) {
        Point l = paint.toLocal.apply(p);
        return Point{(l.x - g.centre.x) / g.rx, (l.y - g.centre.y) / g.ry};
    };
    for (size_t i = 0; i < n; ++i) {
        Point p = outline[i], q = outline[(i + 1) % n];
        Point gp = gradientUnits(p), gq = gradientUnits(q);
        double angle = std::abs(std::atan2(gp.x * gq.y - gp.y * gq.x, gp.x * gq.x + gp.y * gq.y));
        double reach = std::max(std::hypot(gp.x, gp.y), std::hypot(gq.x, gq.y));
        int parts = std::clamp((int)std::ceil(angle / widestWedge(slope, reach)), 1, 64);
        for (int k = 0; k < parts; ++k) {
            Point a{p.x + (q.x - p.x) * k / parts, p.y + (q.y - p.y) * k / parts};
            Point b{p.x + (q.x - p.x) * (k + 1) / parts, p.y + (q.y - p.y) * (k + 1) / parts};
            // Along each ray from the centre the position grows evenly, so a
            // position laid evenly across the wedge is exact on its sides:
            // cut it there at the stops, as a linear gradient is cut.
            std::vector<Point> wedge = {o, a, b};
            std::vector<double> t = {0, paint.position(a), paint.position(b)};
            double hi = std::max(t[1], t[2]);
            double from = 0;
            std::vector<double> tPiece;
            for (const Gradient::Stop& s : g.stops) {
                if (!(s.at > from && s.at < hi)) continue;
                emitFan(paint, slab(wedge, t, from, s.at, tPiece), verts, idx);
                from = s.at;
            }
            emitFan(paint, slab(wedge, t, from, hi, tPiece), verts, idx);
        }
    }
    return true;
}

SDL_Color Paint::at(Point stage) const {
    if (!gradient) return flat;
    Color c = gradient->colorAt(toLocal.apply(stage));
    return {pieceChannel(red(c) * shade), pieceChannel(green(c) * shade), pieceChannel(blue(c) * shade), pieceChannel(opacity(c) * alpha)};
}

double Paint::radialSpan(Point a, Point b) const {
    Point la = toLocal.apply(a), lb = toLocal.apply(b);
    return std::hypot((lb.x - la.x) / gradient->rx, (lb.y - la.y) / gradient->ry);
}

void paintTriangle(const Paint& paint, Point a, Point b, Point c, std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    if (!paint.gradient) {
        emitFan(paint, {a, b, c}, verts, idx);
        return;
    }
    if (paint.gradient->kind == Gradient::Kind::Radial) {
        radialPieces(paint, steepest(*paint.gradient), a, b, c, 0, false, verts, idx);
        return;
    }
    std::vector<Point> tri = {a, b, c};
    std::vector<double> t = {paint.position(a), paint.position(b), paint.position(c)};
    double lo = std::min({t[0], t[1], t[2]}), hi = std::max({t[0], t[1], t[2]});
    // The stops inside the triangle's span cut it; one wholly between two
    // stops (or past the ends) is drawn as it is.
    std::vector<double> cuts;
    for (const Gradient::Stop& s : paint.gradient->stops)
        if (s.at > lo && s.at < hi && (cuts.empty() || s.at > cuts.back())) cuts.push_back(s.at);
    if (cuts.empty()) {
        emitFan(paint, tri, verts, idx);
        return;
    }
    std::vector<double> tPiece;
    double from = lo;
    cuts.push_back(hi);
    for (double to : cuts) {
        emitFan(paint, slab(tri, t, from, to, tPiece), verts, idx);
        from = to;
    }
}

void rowBreaks(const Paint& paint, int y, int x0, int x1, float sx, float sy, std::vector<int>& cols) {
    cols.clear();
    if (!paint.gradient || x1 - x0 < 2) return;
    double yc = (y + 0.5) / sy;
    Point left{x0 / (double)sx, yc}, right{x1 / (double)sx, yc};
    if (paint.gradient->kind == Gradient::Kind::Radial) {
        // Along the row, in the gradient's units, the squared distance from
        // the centre is the quadratic |l + s d|^2 (s from 0 to 1). A vertex
        // where it turns round (nearest the centre), where the row crosses
        // each stop's ring (where the colour's slope changes), and between
        // them pieces short enough that the distance's curve stays within a
        // few levels of colour: a chord of length L at distance h from the
        // centre strays by at most L^2 / 8h, and never by more than h.
        const Gradient& g = *paint.gradient;
        Point la = paint.toLocal.apply(left), lb = paint.toLocal.apply(right);
        double lx = (la.x - g.centre.x) / g.rx, ly = (la.y - g.centre.y) / g.ry;
        double dx = (lb.x - la.x) / g.rx, dy = (lb.y - la.y) / g.ry;
        double qa = dx * dx + dy * dy, qb = 2 * (lx * dx + ly * dy), qc0 = lx * lx + ly * ly;
        if (!(qa > 0)) return;
        double turn = -qb / (2 * qa);
        if (turn > 0 && turn < 1) cols.push_back(x0 + (int)std::lround((x1 - x0) * turn));
        for (const Gradient::Stop& st : g.stops) {
            double disc = qb * qb - 4 * qa * (qc0 - st.at * st.at);
            if (!(disc > 0)) continue;
            for (double sign : {-1.0, 1.0}) {
                double k = (-qb + sign * std::sqrt(disc)) / (2 * qa);
                if (k > 0 && k < 1) cols.push_back(x0 + (int)std::lround((x1 - x0) * k));
            }
        }
        double slope = steepest(g);
        double h = std::sqrt(std::max(0.0, qc0 - qb * qb / (4 * qa)));
        if (h * slope > kRadialLevels) {
            double piece = std::sqrt(8 * h * kRadialLevels / slope);
            int n = std::clamp((int)std::ceil(std::sqrt(qa) / piece), 1, kMaxRowPieces);
            for (int i = 1; i < n; ++i) cols.push_back(x0 + (int)std::lround((double)(x1 - x0) * i / n));
        }
    } else {
        // Along a row the position changes evenly: a vertex where each stop falls.
        double t0 = paint.position(left), t1 = paint.position(right);
        if (t0 == t1) return;
        for (const Gradient::Stop& s : paint.gradient->stops) {
            double k = (s.at - t0) / (t1 - t0);
            if (k > 0 && k < 1) cols.push_back(x0 + (int)std::lround((x1 - x0) * k));
        }
    }
    std::erase_if(cols, [&](int c) { return c <= x0 || c >= x1; });
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
}

}  // namespace esc::sdl
