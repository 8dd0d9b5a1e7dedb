// The renderer of the display tree (see renderer.h).
//
// Geometry is built in stage units and the renderer's scale maps the stage onto
// the whole output, so a 1280 x 720 stage fills a 1600 x 800 window exactly.
// Edges are smoothed by a rim one output pixel wide whose outer vertices are
// transparent: the rasteriser's colour interpolation does the anti-aliasing.
#include "renderer.h"
#include "image_codec.h"


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

namespace esc::sdl {

namespace {

// Casts checked before they happen: a coordinate or size from a runaway scale
// is clamped as a double first (a point far off the screen stays far off it),
// because a double beyond the target type's range is undefined to convert.
constexpr double kFarOff = 1e7;

int clampedInt(double v, int lo, int hi) {
    if (!(v >= lo)) return lo;  // NaN too
    if (v > hi) return hi;
    return (int)v;
}

float coord(double v) {
    if (std::isnan(v)) return 0.0f;
    return (float)std::clamp(v, -kFarOff, kFarOff);
}


constexpr double kPressedShade = 0.78;   // held buttons show darker ...
constexpr double kPressedOffset = 2;     // ... and a little lower, in stage units
constexpr size_t kTextCacheSoftLimit = 400;

Point add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point mul(Point a, double k) { return {a.x * k, a.y * k}; }
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
Point normalise(Point p) {
    double l = std::hypot(p.x, p.y);
    return l > 1e-12 ? Point{p.x / l, p.y / l} : Point{0, 0};
}

double signedArea(const std::vector<Point>& p) {
    double a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

bool isConvex(const std::vector<Point>& p) {
    int sign = 0;
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        double c = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        if (std::abs(c) < 1e-12) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

// Outward vertex normals of a closed outline, lengthened at corners (a mitre,
// capped so that sharp corners do not spike).
std::vector<Point> vertexNormals(const std::vector<Point>& p, bool closed) {
    size_t n = p.size();
    double orient = closed && signedArea(p) < 0 ? -1 : 1;
    std::vector<Point> edge(n);
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        if (!closed && j == 0) { edge[i] = edge[i ? i - 1 : 0]; break; }
        Point d = normalise(sub(p[j], p[i]));
        edge[i] = {d.y * orient, -d.x * orient};
    }
    std::vector<Point> out(n);
    for (size_t i = 0; i < n; ++i) {
        Point a, b;
        if (closed) { a = edge[(i + n - 1) % n]; b = edge[i]; }
        else { a = edge[i == 0 ? 0 : i - 1]; b = edge[i == n - 1 ? n - 2 : i]; }
        Point m = normalise(add(a, b));
        if (m.x == 0 && m.y == 0) m = b;
        double c = m.x * b.x + m.y * b.y;
        out[i] = mul(m, 1.0 / std::max(0.5, c));
    }
    return out;
}

// Ear clipping: triangles of a simple polygon, as index triples into pts.
std::vector<int> triangulate(const std::vector<Point>& pts) {
    std::vector<int> out;
    int n = (int)pts.size();
    if (n < 3) return out;
    std::vector<int> v(n);
    bool ccw = signedArea(pts) > 0;
    for (int i = 0; i < n; ++i) v[i] = ccw ? i : n - 1 - i;
    auto inside = [&](Point p, Point a, Point b, Point c) {
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    int guard = 0;
    while (v.size() > 3 && guard++ < 4 * n * n) {
        bool clipped = false;
        for (size_t i = 0; i < v.size(); ++i) {
            int a = v[(i + v.size() - 1) % v.size()], b = v[i], c = v[(i + 1) % v.size()];
            if (cross(pts[a], pts[b], pts[c]) <= 0) continue;  // reflex corner
            bool ear = true;
            for (int k : v)
                if (k != a && k != b && k != c && inside(pts[k], pts[a], pts[b], pts[c])) { ear = false; break; }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            v.erase(v.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting: draw what we have
    }
    if (v.size() == 3) out.insert(out.end(), {v[0], v[1], v[2]});
    return out;
}

// A fill as rows of whole pixels, for a rasteriser that cuts every corner down
// to a whole output pixel before it fills triangles. Cut into triangles, a long
// thin one (a fan from one corner of a wide flat ellipse is full of them) can
// turn over when its corners move and cover pixels its neighbours cover too: a
// translucent fill showed them as dark dots. Rows never overlap. The outline is
// snapped exactly as the rasteriser snaps it (float corner times float scale,
// truncated) and a pixel is in when its centre is, as the rasteriser decides
// (left edges in, right edges out), so the feathered rim drawn along the same
// outline meets the rows without a seam. Rows are [x0, x1) in output pixels; a
// pixel is in if the outline winds round it (nonzero), so a polygon that
// crosses itself still fills each pixel once.
struct PixelRow {
    int y, x0, x1;
};

std::vector<PixelRow> pixelRows(const std::vector<Point>& pts, float sx, float sy, int outputWidth, int outputHeight) {
    std::vector<PixelRow> rows;
    size_t n = pts.size();
    if (n < 3) return rows;
    std::vector<Point> q(n);
    double top = 1e300, bottom = -1e300;
    for (size_t i = 0; i < n; ++i) {
        // Clamped before the cast: a point far off the output stays far off it.
        q[i] = {(double)clampedInt(coord(pts[i].x) * sx, -(1 << 30), 1 << 30),
                (double)clampedInt(coord(pts[i].y) * sy, -(1 << 30), 1 << 30)};
        top = std::min(top, q[i].y);
        bottom = std::max(bottom, q[i].y);
    }
    struct Crossing {
        double x;
        int winding;
    };
    std::vector<Crossing> xs;
    for (int y = std::max(0, (int)top), last = std::min(outputHeight, (int)bottom); y < last; ++y) {
        xs.clear();
        double yc = y + 0.5;  // the rasteriser samples pixel centres
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point &a = q[j], &b = q[i];
            if ((a.y < yc) != (b.y < yc)) xs.push_back({a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
        }
        std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int winding = 0;
        double from = 0;
        for (const Crossing& c : xs) {
            int was = winding;
            winding += c.winding;
            if (was == 0 && winding != 0) from = c.x;
            if (was != 0 && winding == 0) {
                // Cut to the output: a rasteriser may lay a row off its left edge
                // as a box, and a box's corner truncated towards zero moves its far end.
                int x0 = std::max(0, (int)std::ceil(from - 0.5)), x1 = std::min(outputWidth, (int)std::ceil(c.x - 0.5));
                if (x1 > x0) rows.push_back({y, x0, x1});
            }
        }
    }
    return rows;
}

std::vector<Point> convexHull(std::vector<Point> p) {
    if (p.size() < 3) return p;
    std::sort(p.begin(), p.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Point> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// The outline of a box-like or polygon shape in its own coordinates; `pixels`
// is the size of one local unit on screen, to pick how finely curves are cut.
std::vector<Point> outline(const Shape& s, double pixels) {
    std::vector<Point> o;
    switch (s.kind) {
    case ShapeKind::Ellipse: {
        double rx = s.w / 2, ry = s.h / 2, cx = s.x + rx, cy = s.y + ry;
        int n = clampedInt(M_PI * (rx + ry) * pixels / 4, 16, 128);
        for (int i = 0; i < n; ++i) {
            double t = 2 * M_PI * i / n;
            o.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
        }
        break;
    }
    case ShapeKind::RoundRect: {
        double r = std::max(0.0, std::min({s.radius, s.w / 2, s.h / 2}));
        int n = clampedInt(r * pixels / 3, 3, 24);
        Point centres[4] = {{s.x + s.w - r, s.y + r}, {s.x + s.w - r, s.y + s.h - r}, {s.x + r, s.y + s.h - r}, {s.x + r, s.y + r}};
        for (int q = 0; q < 4; ++q) {
            double start = -M_PI / 2 + q * M_PI / 2;
            for (int i = 0; i <= n; ++i) {
                double t = start + (M_PI / 2) * i / n;
                o.push_back({centres[q].x + r * std::cos(t), centres[q].y + r * std::sin(t)});
            }
        }
        break;
    }
    case ShapeKind::Polygon:
    case ShapeKind::Line:
        o = s.points;
        break;
    default:
        o = {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}};
        break;
    }
    return o;
}

SDL_Color colour(Color c, double alpha, double shade) {
    auto ch = [&](uint8_t v) { return (Uint8)clampedInt(std::round(v * shade), 0, 255); };
    return {ch(red(c)), ch(green(c)), ch(blue(c)), (Uint8)clampedInt(std::round(opacity(c) * alpha), 0, 255)};
}

double axisLength(double a, double b) { return std::hypot(a, b); }

}  // namespace

Renderer::Renderer(SDL_Renderer* r, RenderPaths paths) : r_(r), paths_(std::move(paths)) {
    if (!TTF_WasInit()) TTF_Init();
    namespace fs = std::filesystem;
    for (auto& dir : paths_.fontDirs) {
        if (fs::exists(fs::path(dir) / "DejaVuSans.ttf")) {
            fontFile_[0] = (fs::path(dir) / "DejaVuSans.ttf").string();
            fontFile_[1] = fs::exists(fs::path(dir) / "DejaVuSans-Bold.ttf") ? (fs::path(dir) / "DejaVuSans-Bold.ttf").string() : fontFile_[0];
            break;
        }
    }
    if (fontFile_[0].empty()) std::fprintf(stderr, "escape: no font found; texts will not show\n");
    SDL_RendererInfo info;
    snapsToPixels_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    if (still_.tex) SDL_DestroyTexture(still_.tex);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
    for (auto& [k, i] : images_) if (i.tex) SDL_DestroyTexture(i.tex);
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
}

void Renderer::drawStage(const Stage& stage) {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    float sx = w / (float)Stage::kWidth, sy = h / (float)Stage::kHeight;
    SDL_RenderSetScale(r_, sx, sy);
    pixelScale_ = std::sqrt((double)sx * sy);
    feather_ = 1.0 / std::max(1e-6, pixelScale_);
    // The picture is made at the output's size and over its background.
    if (still_.w != w || still_.h != h || still_.background != background) cache_.forget();
    Clip* root = stage.root();
    const Clip* held = stage.heldButton();
    SceneCache::Plan plan = cache_.plan(root, held);
    if (!plan.fromPicture || !drawOverPicture(*root, plan, w, h, sx, sy, held)) {
        if (plan.fromPicture) cache_.forget();
        SDL_SetRenderDrawColor(r_, red(background), green(background), blue(background), 255);
        SDL_RenderClear(r_);
        if (root) drawSubtree(*root, Matrix{}, 1.0, 1.0, held);
    }
    flush();
    trimTextCache();
    shadows_.trim(frame_);
}

// Copies the kept picture to the output (drawing everything before the plan's
// cut into it first when asked) and draws the cut and all after it over it;
// false, with nothing drawn, when no picture can be had.
bool Renderer::drawOverPicture(const Clip& root, const SceneCache::Plan& plan, int w, int h, float sx, float sy,
                               const Clip* held) {
    if (!still_.tex || still_.w != w || still_.h != h) {
        if (still_.tex) SDL_DestroyTexture(still_.tex);
        still_ = {};
        still_.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!still_.tex) return false;
        still_.w = w;
        still_.h = h;
        SDL_SetTextureBlendMode(still_.tex, SDL_BLENDMODE_NONE);  // copied over, pixel for pixel
        if (!plan.remake) return false;  // a new texture holds nothing yet
    }
    if (plan.remake) {
        if (SDL_SetRenderTarget(r_, still_.tex) != 0) return false;
        SDL_RenderSetScale(r_, sx, sy);  // a new target starts unscaled
        SDL_SetRenderDrawColor(r_, red(background), green(background), blue(background), 255);
        SDL_RenderClear(r_);
        stopAt_ = plan.cut;
        drawSubtree(root, Matrix{}, 1.0, 1.0, held);
        flush();
        stopAt_ = nullptr;
        stopped_ = false;
        SDL_SetRenderTarget(r_, nullptr);  // back to the output, with its scale
        still_.background = background;
    }
    // The copy covers the whole output, so it is not cleared first.
    SDL_RenderCopy(r_, still_.tex, nullptr, nullptr);
    if (!plan.cut) return true;  // the picture is the whole frame
    resumeAt_ = plan.cut;
    resumePath_.clear();
    for (const Clip* p = plan.cut->parent(); p; p = p->parent()) resumePath_.push_back(p);
    skipping_ = true;
    drawSubtree(root, Matrix{}, 1.0, 1.0, held);
    resumeAt_ = nullptr;
    skipping_ = false;
    return true;
}

void Renderer::drawClip(const Clip& c, const Matrix& parent, double alpha) {
    drawSubtree(c, parent, alpha, 1.0, nullptr);
}

void Renderer::drawSubtree(const Clip& c, const Matrix& parentM, double alpha, double shade, const Clip* held) {
    if (!c.visible || !c.alive() || stopped_) return;
    if (&c == stopAt_) { stopped_ = true; return; }
    bool skipArt = false;  // over the kept picture: only what comes after it is drawn
    if (skipping_) {
        if (&c == resumeAt_) skipping_ = false;
        else if (std::find(resumePath_.begin(), resumePath_.end(), &c) == resumePath_.end()) return;
        else skipArt = true;
    }
    double a = alpha * std::clamp(c.alpha, 0.0, 1.0);
    // A see-through clip holding it never let the kept picture stop short: the
    // picture holds everything, and nothing more is drawn over it.
    if (a <= 0.001) return;
    Matrix m = parentM * c.localMatrix();
    if (&c == held) {
        m = Matrix{1, 0, 0, 1, 0, kPressedOffset} * m;
        shade *= kPressedShade;
    }
    if (skipArt) {
        for (auto& ch : c.children()) drawSubtree(*ch, m, a, shade, held);
        return;
    }
    if (c.glow) drawGlow(c, m, a);
    for (const Shape* s : c.art()) drawShape(*s, s->ownerText ? c.text : s->text, m, a, shade);
    for (auto& ch : c.children()) drawSubtree(*ch, m, a, shade, held);
}

void Renderer::drawShape(const Shape& s, const std::string& text, const Matrix& m, double alpha, double shade) {
    switch (s.kind) {
    case ShapeKind::Text: drawText(s, text, m, alpha, shade); return;
    case ShapeKind::Image: drawImage(s, m, alpha, shade); return;
    default: break;
    }
    if (offStage(s, m)) return;
    double unit = std::sqrt(std::abs(m.a * m.d - m.b * m.c)) * pixelScale_;  // pixels per local unit
    std::vector<Point> local = outline(s, unit);
    if (local.size() < 2) return;
    std::vector<Point> pts(local.size());
    for (size_t i = 0; i < local.size(); ++i) pts[i] = m.apply(local[i]);
    double strokeScale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    if (s.kind == ShapeKind::Line) {
        strokePath(pts, false, s.strokeWidth * strokeScale, colour(s.stroke, alpha, shade));
        return;
    }
    if (s.shadow && s.hasFill) drawShadow(s, m, alpha, shade);
    if (s.hasFill && s.gradient) {
        Paint paint{{}, &*s.gradient, m.inverse(), alpha, shade};
        fillPolygon(pts, s.kind != ShapeKind::Polygon || isConvex(pts), paint);
    } else if (s.hasFill) {
        if (s.kind == ShapeKind::Rect && m.b == 0 && m.c == 0) fillAlignedRect(pts, colour(s.fill, alpha, shade));
        else fillPolygon(pts, s.kind != ShapeKind::Polygon || isConvex(pts), colour(s.fill, alpha, shade));
    }
    if (s.hasStroke) strokePath(pts, true, s.strokeWidth * strokeScale, colour(s.stroke, alpha, shade));
}

// Art that lies wholly off the stage draws nothing: the band's icons and the
// panels parked out of view would otherwise be outlined and cut into
// triangles again on every frame in which anything moves. Only the corners of
// the shape's box, widened by its stroke, its shadow and a pixel's feather,
// are looked at; a box of no size (a mirrored or empty one) is always drawn.
bool Renderer::offStage(const Shape& s, const Matrix& m) {
    if (s.kind != ShapeKind::Polygon && s.kind != ShapeKind::Line && !(s.w > 0 && s.h > 0)) return false;
    Rect b = s.bounds();
    if (b.empty()) return false;
    double pad = 2 + (s.hasStroke || s.kind == ShapeKind::Line ? s.strokeWidth : 0);
    if (s.shadow) pad += std::abs(s.shadow->dx) + std::abs(s.shadow->dy) + 2 * s.shadow->blur;
    Rect out;
    for (Point p : {Point{b.left - pad, b.top - pad}, Point{b.right + pad, b.top - pad}, Point{b.left - pad, b.bottom + pad},
                    Point{b.right + pad, b.bottom + pad}})
        out.add(m.apply(p));
    return out.right < 0 || out.bottom < 0 || out.left > Stage::kWidth || out.top > Stage::kHeight;
}

// A soft halo of the glow colour around everything the clip draws: the convex
// hull of its art, widened by the blur and fading out.
void Renderer::drawGlow(const Clip& c, const Matrix& m, double alpha) {
    const Glow& g = *c.glow;
    std::vector<Point> pts;
    std::function<void(const Clip&, const Matrix&)> collect = [&](const Clip& k, const Matrix& km) {
        for (const Shape* s : k.art()) {
            Shape box;  // texts and images glow around their box
            box.x = s->x; box.y = s->y; box.w = s->w; box.h = s->h;
            bool boxed = s->kind == ShapeKind::Text || s->kind == ShapeKind::Image;
            std::vector<Point> o = outline(boxed ? box : *s, 1.0);
            for (Point p : o) pts.push_back(km.apply(p));
        }
        for (auto& ch : k.children())
            if (ch->visible && ch->alive()) collect(*ch, km * ch->localMatrix());
    };
    collect(c, m);
    std::vector<Point> hull = convexHull(pts);
    if (hull.size() < 3) return;
    double strength = std::clamp(g.strength / 2.0, 0.0, 1.0);
    double width = std::max(2.0, (g.blurX + g.blurY) / 2 * 1.6);
    halo(hull, width, colour((g.color << 8) | 0xff, alpha * std::clamp(g.alpha, 0.0, 1.0) * strength, 1.0));
}

void Renderer::drawText(const Shape& s, const std::string& text, const Matrix& m, double alpha, double shade) {
    if (text.empty() || fontFile_[0].empty() || !s.hasFill) return;
    double ySpan = axisLength(m.c, m.d);  // local units -> stage units, vertically
    double scaleY = ySpan * pixelScale_;    // local units -> output pixels
    if (scaleY <= 1e-6 || s.fontSize <= 0) return;
    int px = clampedInt(std::round(s.fontSize * scaleY), 1, 512);
    double k = 1.0 / scaleY;  // local units per texture pixel
    int wrapPx = s.w > 0 ? clampedInt(std::round(s.w / k), 1, 1 << 20) : 0;
    TextTex* t = textTexture(text, px, s.bold, wrapPx, s.align);
    if (!t) return;
    double lw = t->w * k, lh = t->h * k;
    double x0 = s.x;
    if (s.align == TextAlign::Centre) x0 += (s.w - lw) / 2;
    else if (s.align == TextAlign::Right) x0 += s.w - lw;
    double y0 = s.y + std::max(0.0, (s.h - lh) / 2);
    Point quad[4] = {m.apply(Point{x0, y0}), m.apply(Point{x0 + lw, y0}), m.apply(Point{x0 + lw, y0 + lh}), m.apply(Point{x0, y0 + lh})};
    drawTexturedQuad(t->tex, quad, colour(s.fill, alpha, shade));
}

void Renderer::drawImage(const Shape& s, const Matrix& m, double alpha, double shade) {
    Image* img = image(s.file);
    if (!img || !img->tex) return;
    Point quad[4] = {m.apply(Point{s.x, s.y}), m.apply(Point{s.x + s.w, s.y}), m.apply(Point{s.x + s.w, s.y + s.h}), m.apply(Point{s.x, s.y + s.h})};
    drawTexturedQuad(img->tex, quad, colour(0xffffffff, alpha, shade));
}

void Renderer::drawTexturedQuad(SDL_Texture* tex, const Point q[4], SDL_Color col) {
    flush();
    if (q[0].y == q[1].y && q[0].x == q[3].x && q[1].x > q[0].x && q[3].y > q[0].y) {
        // Upright and unmirrored: a plain copy, far cheaper than textured triangles.
        SDL_FRect dst{coord(q[0].x), coord(q[0].y), coord(q[1].x - q[0].x), coord(q[3].y - q[0].y)};
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        SDL_RenderCopyF(r_, tex, nullptr, &dst);
        return;
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{coord(q[i].x), coord(q[i].y)}, col, {uv[i][0], uv[i][1]}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
}

int Renderer::vertex(Point p, SDL_Color c) {
    verts_.push_back({{coord(p.x), coord(p.y)}, c, {0, 0}});
    return (int)verts_.size() - 1;
}

void Renderer::tri(int a, int b, int c) { idx_.insert(idx_.end(), {a, b, c}); }

void Renderer::flush() {
    if (!idx_.empty()) SDL_RenderGeometry(r_, nullptr, verts_.data(), (int)verts_.size(), idx_.data(), (int)idx_.size());
    verts_.clear();
    idx_.clear();
}

void Renderer::fillPolygon(const std::vector<Point>& pts, bool convex, SDL_Color col) {
    size_t n = pts.size();
    if (n < 3 || col.a == 0) return;
    SDL_Color clear = col;
    clear.a = 0;
    int base = (int)verts_.size();
    for (Point p : pts) vertex(p, col);
    if (snapsToPixels_) {
        fillPixelRows(pts, col);
    } else if (convex) {
        for (size_t i = 1; i + 1 < n; ++i) tri(base, base + (int)i, base + (int)i + 1);
    } else {
        for (int i : triangulate(pts)) idx_.push_back(base + i);
    }
    // The feathered rim.
    std::vector<Point> nrm = vertexNormals(pts, true);
    int outer = (int)verts_.size();
    for (size_t i = 0; i < n; ++i) vertex(add(pts[i], mul(nrm[i], feather_)), clear);
    for (size_t i = 0; i < n; ++i) {
        int j = (int)((i + 1) % n);
        tri(base + (int)i, base + j, outer + j);
        tri(base + (int)i, outer + j, outer + (int)i);
    }
}

// A gradient fill: the same triangles (or rows) as a flat fill, each vertex
// in the gradient's colour there, cut only where a stop needs a vertex.
void Renderer::fillPolygon(const std::vector<Point>& pts, bool convex, const Paint& paint) {
    size_t n = pts.size();
    if (n < 3) return;
    if (snapsToPixels_) {
        fillPixelRows(pts, paint);
    } else if (convex && radialFan(paint, pts, verts_, idx_)) {
        // laid from the gradient's centre out
    } else if (convex) {
        for (size_t i = 1; i + 1 < n; ++i) paintTriangle(paint, pts[0], pts[i], pts[i + 1], verts_, idx_);
    } else {
        std::vector<int> t = triangulate(pts);
        for (size_t i = 0; i + 2 < t.size(); i += 3) paintTriangle(paint, pts[t[i]], pts[t[i + 1]], pts[t[i + 2]], verts_, idx_);
    }
    // The feathered rim, fading from the colour at the edge.
    std::vector<Point> nrm = vertexNormals(pts, true);
    int edge = (int)verts_.size();
    for (Point p : pts) vertex(p, paint.at(p));
    int outer = (int)verts_.size();
    for (size_t i = 0; i < n; ++i) {
        SDL_Color clear = paint.at(pts[i]);
        clear.a = 0;
        vertex(add(pts[i], mul(nrm[i], feather_)), clear);
    }
    for (size_t i = 0; i < n; ++i) {
        int j = (int)((i + 1) % n);
        tri(edge + (int)i, edge + j, outer + j);
        tri(edge + (int)i, outer + j, outer + (int)i);
    }
}

void Renderer::fillPixelRows(const std::vector<Point>& pts, const Paint& paint) {
    float sx = 1, sy = 1;
    int w = 0, h = 0;
    SDL_RenderGetScale(r_, &sx, &sy);
    SDL_GetRendererOutputSize(r_, &w, &h);
    std::vector<int> cols;
    for (const PixelRow& row : pixelRows(pts, sx, sy, w, h)) {
        rowBreaks(paint, row.y, row.x0, row.x1, sx, sy, cols);
        cols.push_back(row.x1);
        double y0 = (row.y + 0.5) / sy, y1 = (row.y + 1.5) / sy;
        // Coloured as at the middle of the row, top and bottom alike, and as
        // at the column's edge, not at the corner SDL is given to land on it:
        // a piece of one colour (a row across a gradient that runs down) is
        // then filled by the rasteriser's fast path for one colour.
        double middle = (row.y + 0.5) / sy;
        int from = row.x0;
        SDL_Color left = paint.at({from / (double)sx, middle});
        for (int to : cols) {
            double x0 = (from + 0.5) / sx, x1 = (to + 0.5) / sx;
            SDL_Color right = paint.at({to / (double)sx, middle});
            int a = vertex({x0, y0}, left), b = vertex({x1, y0}, right);
            int c = vertex({x1, y1}, right), d = vertex({x0, y1}, left);
            left = right;
            tri(a, b, c);
            tri(a, c, d);
            from = to;
        }
    }
}

// The shadow baked for this shape, moved by its offset and laid under it.
void Renderer::drawShadow(const Shape& s, const Matrix& m, double alpha, double shade) {
    // A fixed fineness of outline: the mask is blurred, so it needs no more.
    const ShadowCache::Baked* b = shadows_.get(s, [&] { return outline(s, 2.0); }, frame_);
    if (!b) return;
    double x = b->x + s.shadow->dx, y = b->y + s.shadow->dy;
    Point quad[4] = {m.apply(Point{x, y}), m.apply(Point{x + b->w, y}), m.apply(Point{x + b->w, y + b->h}),
                     m.apply(Point{x, y + b->h})};
    // On the software renderer a shadow stretched far past the screen (a
    // shape zoomed beyond any sense) is not drawn: SDL would stretch its
    // texture to the whole size first, and all of it that shows is flat anyway.
    Rect box;
    for (Point p : quad) box.add(p);
    if (snapsToPixels_ && !(box.width() <= 4 * Stage::kWidth && box.height() <= 4 * Stage::kHeight)) return;
    drawTexturedQuad(b->tex, quad, colour(0xffffffff, alpha, shade));
}

// Each row is two triangles with whole-pixel corners, which the rasteriser fills
// exactly. Corners are given as the middle of their pixel, so that truncating
// them after the render scale lands on the corner meant.
void Renderer::fillPixelRows(const std::vector<Point>& pts, SDL_Color col) {
    float sx = 1, sy = 1;
    int w = 0, h = 0;
    SDL_RenderGetScale(r_, &sx, &sy);
    SDL_GetRendererOutputSize(r_, &w, &h);
    for (const PixelRow& row : pixelRows(pts, sx, sy, w, h)) {
        double x0 = (row.x0 + 0.5) / sx, x1 = (row.x1 + 0.5) / sx, y0 = (row.y + 0.5) / sy, y1 = (row.y + 1.5) / sy;
        int a = vertex({x0, y0}, col), b = vertex({x1, y0}, col), c = vertex({x1, y1}, col), d = vertex({x0, y1}, col);
        tri(a, b, c);
        tri(a, c, d);
    }
}

// An unrotated rectangle has straight edges along the pixel grid: no rim is
// needed, and the renderer's own rectangle fill is much cheaper than triangles.
void Renderer::fillAlignedRect(const std::vector<Point>& pts, SDL_Color col) {
    if (col.a == 0) return;
    flush();
    SDL_FRect r{coord(std::min(pts[0].x, pts[2].x)), coord(std::min(pts[0].y, pts[2].y)),
                coord(std::abs(pts[2].x - pts[0].x)), coord(std::abs(pts[2].y - pts[0].y))};
    SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(r_, &r);
}

void Renderer::strokePath(const std::vector<Point>& pts, bool closed, double width, SDL_Color col) {
    size_t n = pts.size();
    if (n < 2 || col.a == 0 || width <= 0) return;
    // A line thinner than a pixel is drawn one pixel wide and fainter.
    if (width < feather_) {
        col.a = (Uint8)clampedInt(std::round(col.a * width / feather_), 0, 255);
        width = feather_;
    }
    SDL_Color clear = col;
    clear.a = 0;
    double half = std::max(0.0, width / 2 - feather_ / 2);
    std::vector<Point> nrm = vertexNormals(pts, closed);
    int fi = (int)verts_.size();
    for (size_t i = 0; i < n; ++i) vertex(sub(pts[i], mul(nrm[i], half + feather_)), clear);
    int in = (int)verts_.size();
    for (size_t i = 0; i < n; ++i) vertex(sub(pts[i], mul(nrm[i], half)), col);
    int out = (int)verts_.size();
    for (size_t i = 0; i < n; ++i) vertex(add(pts[i], mul(nrm[i], half)), col);
    int fo = (int)verts_.size();
    for (size_t i = 0; i < n; ++i) vertex(add(pts[i], mul(nrm[i], half + feather_)), clear);
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        int a = (int)i, b = (int)((i + 1) % n);
        for (auto [p, q] : {std::pair{fi, in}, std::pair{in, out}, std::pair{out, fo}}) {
            tri(p + a, p + b, q + b);
            tri(p + a, q + b, q + a);
        }
    }
}

void Renderer::halo(const std::vector<Point>& hull, double width, SDL_Color col) {
    size_t n = hull.size();
    if (n < 3 || col.a == 0) return;
    SDL_Color mid = col, clear = col;
    mid.a = (Uint8)(col.a * 0.35);
    clear.a = 0;
    std::vector<Point> nrm = vertexNormals(hull, true);
    int core = (int)verts_.size();
    for (Point p : hull) vertex(p, col);
    if (snapsToPixels_) fillPixelRows(hull, col);  // a translucent core, as fills are
    else
        for (size_t i = 1; i + 1 < n; ++i) tri(core, core + (int)i, core + (int)i + 1);
    int ring1 = (int)verts_.size();
    for (size_t i = 0; i < n; ++i) vertex(add(hull[i], mul(nrm[i], width * 0.4)), mid);
    int ring2 = (int)verts_.size();
    for (size_t i = 0; i < n; ++i) vertex(add(hull[i], mul(nrm[i], width)), clear);
    for (size_t i = 0; i < n; ++i) {
        int a = (int)i, b = (int)((i + 1) % n);
        for (auto [p, q] : {std::pair{core, ring1}, std::pair{ring1, ring2}}) {
            tri(p + a, p + b, q + b);
            tri(p + a, q + b, q + a);
        }
    }
}

TTF_Font* Renderer::font(int px, bool bold) {
    int w = bold ? 1 : 0;
    if (fontPx_[w] < 0) return nullptr;
    if (!fonts_[w]) {
        fonts_[w] = TTF_OpenFont(fontFile_[w].c_str(), px);
        if (!fonts_[w]) {
            std::fprintf(stderr, "escape: font %s: %s\n", fontFile_[w].c_str(), TTF_GetError());
            fontPx_[w] = -1;  // said once; texts in this weight are not drawn
            return nullptr;
        }
        fontPx_[w] = px;
    }
    if (fontPx_[w] != px) {
        if (TTF_SetFontSize(fonts_[w], px) != 0) return nullptr;
        fontPx_[w] = px;
    }
    return fonts_[w];
}

Renderer::TextTex* Renderer::textTexture(const std::string& text, int px, bool bold, int wrapPx, TextAlign align) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrapPx) + "a" + std::to_string((int)align);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = font(px, bold);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == TextAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, (Uint32)wrapPx);
    if (!surf) return nullptr;
    TextTex t;
    t.tex = SDL_CreateTextureFromSurface(r_, surf);
    t.w = surf->w;
    t.h = surf->h;
    t.lastUsed = frame_;
    SDL_FreeSurface(surf);
    if (!t.tex) return nullptr;
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
    return &(texts_[key] = t);
}

// Texts that were not drawn lately leave the cache once it grows large (a clock
// that counts seconds would otherwise keep every second it ever showed).
void Renderer::trimTextCache() {
    if (texts_.size() <= kTextCacheSoftLimit) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUsed + 2 < frame_) {
            SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

Renderer::Image* Renderer::image(const std::string& file) {
    if (auto it = images_.find(file); it != images_.end()) return &it->second;
    std::string path = (std::filesystem::path(paths_.assetDir) / file).string();
    Image img;
    std::string why;
    img.tex = ImageCodec::get().loadTexture(r_, path, why);
    if (!img.tex) std::fprintf(stderr, "escape: image %s: %s\n", path.c_str(), why.c_str());
    else {
        SDL_SetTextureBlendMode(img.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(img.tex, SDL_ScaleModeLinear);
    }
    return &(images_[file] = img);
}

}  // namespace esc::sdl
