// Baking soft shadows (see shadow_cache.h).
#include "shadow_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace esc::sdl {

namespace {

// Texels per side at most: a shadow is soft, so a large shape's is baked
// coarser and stretched, never into a texture of megabytes.
constexpr int kShadowMaxSide = 256;
// All kept shadows hold at most ShadowCache::kTexelBudget texels: art with
// thousands of shadowed shapes (a hostile module may have 2000 in a symbol)
// draws the shadows that fit and goes without the rest.
constexpr size_t kShadowTexelBudget = ShadowCache::kTexelBudget;
constexpr int kShadowSubRows = 4;  // scanlines per texel row, for smooth edges before the blur
constexpr size_t kShadowSoftLimit = 256;

// One box blur along rows (step 1) or columns (step w) with a running sum.
void boxBlur(std::vector<float>& v, int w, int h, int r, bool rows) {
    if (r <= 0) return;
    int len = rows ? w : h, lines = rows ? h : w;
    size_t step = rows ? 1 : (size_t)w;
    std::vector<float> line(len);
    for (int l = 0; l < lines; ++l) {
        size_t start = rows ? (size_t)l * w : (size_t)l;
        for (int i = 0; i < len; ++i) line[i] = v[start + i * step];
        double sum = 0;
        for (int i = -r; i <= r; ++i) sum += i >= 0 && i < len ? line[i] : 0;
        for (int i = 0; i < len; ++i) {
            v[start + i * step] = (float)(sum / (2 * r + 1));
            int out = i - r, in = i + r + 1;
            if (out >= 0) sum -= line[out];
            if (in < len) sum += line[in];
        }
    }
}

uint64_t shadowFingerprint(const Shape& s) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) { h ^= b[i]; h *= 1099511628211ull; }
    };
    auto add = [&](double d) { mix(&d, sizeof d); };
    int kind = (int)s.kind;
    mix(&kind, sizeof kind);
    for (double d : {s.x, s.y, s.w, s.h, s.radius, s.shadow->blur}) add(d);
    mix(&s.shadow->color, sizeof s.shadow->color);
    for (Point p : s.points) { add(p.x); add(p.y); }
    return h;
}

}  // namespace

ShadowMask bakeShadowMask(const std::vector<Point>& outline, double blur, size_t maxTexels) {
    ShadowMask m;
    Rect box;
    for (Point p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return m;
        box.add(p);
    }
    if (outline.size() < 3 || box.empty()) return m;
    blur = std::isfinite(blur) ? std::clamp(blur, 0.0, 64.0) : 0.0;
    double pad = blur + 2;
    double side = std::max(box.width(), box.height()) + 2 * pad;
    m.k = std::min(1.0, kShadowMaxSide / std::max(1.0, side));
    m.x = box.left - pad;
    m.y = box.top - pad;
    m.w = std::max(1, (int)std::ceil((box.width() + 2 * pad) * m.k));
    m.h = std::max(1, (int)std::ceil((box.height() + 2 * pad) * m.k));
    if ((size_t)m.w * m.h > maxTexels) return m;  // sized, but not baked
    std::vector<float> cover((size_t)m.w * m.h, 0.0f);
    // Coverage by scanlines, nonzero winding: each sub-row adds the share of
    // each texel its spans cover.
    struct Crossing { double x; int winding; };
    std::vector<Crossing> xs;
    size_t n = outline.size();
    for (int row = 0; row < m.h; ++row) {
        for (int sub = 0; sub < kShadowSubRows; ++sub) {
            double y = m.y + (row + (sub + 0.5) / kShadowSubRows) / m.k;
            xs.clear();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Point &a = outline[j], &b = outline[i];
                if ((a.y < y) != (b.y < y)) xs.push_back({a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
            }
            std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            double from = 0;
            for (const Crossing& c : xs) {
                int was = winding;
                winding += c.winding;
                if (was == 0 && winding != 0) from = c.x;
                if (was == 0 || winding != 0) continue;
                double x0 = std::clamp((from - m.x) * m.k, 0.0, (double)m.w), x1 = std::clamp((c.x - m.x) * m.k, 0.0, (double)m.w);
                float* line = &cover[(size_t)row * m.w];
                for (int t = (int)x0; t < m.w && t < x1; ++t) {
                    double share = std::min(x1, t + 1.0) - std::max(x0, (double)t);
                    line[t] += (float)(share / kShadowSubRows);
                }
            }
        }
    }
    // Three box blurs each way come close to a Gaussian whose reach is the blur.
    int r = (int)std::lround(blur * m.k / 3);
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(cover, m.w, m.h, r, true);
        boxBlur(cover, m.w, m.h, r, false);
    }
    m.alpha.resize(cover.size());
    for (size_t i = 0; i < cover.size(); ++i) m.alpha[i] = (uint8_t)std::clamp(std::lround(cover[i] * 255.0), 0L, 255L);
    return m;
}

ShadowCache::~ShadowCache() {
    for (auto& [s, e] : entries_)
        if (e.baked.tex) SDL_DestroyTexture(e.baked.tex);
}

const ShadowCache::Baked* ShadowCache::get(const Shape& s, const std::function<std::vector<Point>()>& makeOutline,
                                           uint64_t frame) {
    uint64_t fp = shadowFingerprint(s);
    Entry& e = entries_[&s];
    e.lastUsed = frame;
    // Keyed by the shape's address, checked by what it draws: a shape freed
    // and another made in its place (a level module's, gone and loaded again)
    // gets a shadow of its own.
    if (e.tried && e.fingerprint == fp) return e.baked.tex ? &e.baked : nullptr;
    if (e.baked.tex) SDL_DestroyTexture(e.baked.tex);
    texels_ -= e.texels;
    e.texels = 0;
    e.baked = {};
    e.fingerprint = fp;
    e.tried = true;
    ++bakes_;
    std::vector<Point> outline = makeOutline();
    ShadowMask m = bakeShadowMask(outline, s.shadow->blur, kShadowTexelBudget - texels_);
    if (m.alpha.empty() && m.w > 0) {
        trim(frame, true);
        m = bakeShadowMask(outline, s.shadow->blur, kShadowTexelBudget - texels_);
    }
    if (m.alpha.empty()) return nullptr;  // until it is reshaped, or has left the cache
    SDL_Texture* tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, m.w, m.h);
    if (!tex) return nullptr;
    Color c = s.shadow->color;
    std::vector<Uint32> px(m.alpha.size());
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = ((Uint32)(m.alpha[i] * opacity(c) / 255) << 24) | ((Uint32)red(c) << 16) | ((Uint32)green(c) << 8) | blue(c);
    SDL_UpdateTexture(tex, nullptr, px.data(), m.w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    e.baked = {tex, m.x, m.y, m.w / m.k, m.h / m.k};
    e.texels = m.alpha.size();
    texels_ += e.texels;
    return &e.baked;
}

void ShadowCache::trim(uint64_t frame, bool now) {
    if (!now && entries_.size() <= kShadowSoftLimit) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed + 2 < frame) {
            if (it->second.baked.tex) SDL_DestroyTexture(it->second.baked.tex);
            texels_ -= it->second.texels;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace esc::sdl
