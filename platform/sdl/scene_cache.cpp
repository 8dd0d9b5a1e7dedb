// The kept picture's bookkeeping and the loop's redraw signature (see
// scene_cache.h and treeSignature in renderer.h).
#include "scene_cache.h"

#include <algorithm>
#include <cstring>

#include "renderer.h"

namespace esc::sdl {

namespace {

// A hash taken a word at a time: every frame signs every shown clip twice (the
// loop's redraw signature and the kept picture's list), so it must cost little
// beside the copy of one picture. Each step is one-to-one, so a change in any
// one word always changes the hash.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void word(uint64_t v) { h = (h ^ v) * 0x9e3779b97f4a7c15ull; }
    void bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (; n >= 8; n -= 8, b += 8) {
            uint64_t v;
            std::memcpy(&v, b, 8);
            word(v);
        }
        if (n) {
            uint64_t v = 0;
            std::memcpy(&v, b, n);
            word(v ^ (uint64_t)n << 56);
        }
    }
    template <class T> void add(const T& v) {
        static_assert(sizeof v <= 8);
        uint64_t w = 0;
        std::memcpy(&w, &v, sizeof v);
        word(w);
    }
};

// A shape child that code restyles draws what its own shape says.
void signShape(Fnv& f, const Shape& s) {
    f.add(s.kind); f.add(s.hasFill); f.add(s.fill); f.add(s.hasStroke); f.add(s.stroke); f.add(s.strokeWidth);
    f.add(s.x); f.add(s.y); f.add(s.w); f.add(s.h); f.add(s.radius); f.add(s.fontSize); f.add(s.bold); f.add(s.align);
    f.add(s.points.size());
    for (Point p : s.points) { f.add(p.x); f.add(p.y); }
    f.add(s.text.size());
    f.bytes(s.text.data(), s.text.size());
    f.add(s.file.size());
    f.bytes(s.file.data(), s.file.size());
    // A shape restyled at run time with a gradient or a shadow draws differently too.
    f.add(s.gradient.has_value());
    if (const auto& g = s.gradient) {
        f.add((int)g->kind); f.add(g->from.x); f.add(g->from.y); f.add(g->to.x); f.add(g->to.y);
        f.add(g->centre.x); f.add(g->centre.y); f.add(g->rx); f.add(g->ry);
        for (const Gradient::Stop& st : g->stops) { f.add(st.at); f.add(st.color); }
    }
    f.add(s.shadow.has_value());
    if (const auto& sh = s.shadow) { f.add(sh->dx); f.add(sh->dy); f.add(sh->blur); f.add(sh->color); }
}

// What of a clip itself reaches the screen, its children apart (the clip
// itself is told apart by its address, beside this).
void signOwn(Fnv& f, const Clip& c, bool held) {
    f.add(c.symbol());  // a new clip at a freed clip's address shows its own art
    // The frame, the glow's presence, the pressed look and the number of children in one word.
    f.word((uint64_t)(uint32_t)c.currentFrame() | (uint64_t)c.glow.has_value() << 32 | (uint64_t)held << 33 |
           (uint64_t)std::min<size_t>(c.children().size(), 0x3fffffff) << 34);
    f.add(c.x); f.add(c.y); f.add(c.scaleX); f.add(c.scaleY); f.add(c.rotation); f.add(c.alpha);
    if (!c.text.empty()) f.bytes(c.text.data(), c.text.size());
    if (const Shape* s = const_cast<Clip&>(c).ownShape()) signShape(f, *s);
    if (c.glow) {
        f.add(c.glow->color); f.add(c.glow->alpha); f.add(c.glow->blurX); f.add(c.glow->blurY); f.add(c.glow->strength);
    }
}

void signClip(Fnv& f, const Clip& c) {
    f.add(&c);
    f.add(c.visible);
    if (!c.visible || !c.alive()) return;
    signOwn(f, c, false);
    f.add(c.text.size());
    for (auto& ch : c.children()) signClip(f, *ch);
}

}  // namespace

uint64_t treeSignature(const Stage& stage) {
    Fnv f;
    f.add(stage.heldButton());
    if (Clip* root = stage.root()) signClip(f, *root);
    return f.h;
}

// The same walk as the renderer's: hidden and discarded clips draw nothing, and
// nothing under a clip faded out (as good as) is drawn.
void SceneCache::list(const Clip& c, double alpha, const Clip* held, size_t glowOwner) {
    if (!c.visible || !c.alive()) return;
    Fnv f;
    signOwn(f, c, &c == held);
    f.add(c.text.size());
    size_t me = now_.size();
    now_.push_back({&c, f.h, glowOwner});
    double a = alpha * std::clamp(c.alpha, 0.0, 1.0);
    // A glow is a halo round the art of its clip's whole subtree (faded-out
    // parts too), so no picture may end inside that subtree: it would hold a
    // halo that the rest moves. Elsewhere nothing under a faded-out clip draws.
    if (a <= 0.001 && glowOwner == kNone) return;
    if (c.glow && glowOwner == kNone) glowOwner = me;
    for (auto& ch : c.children()) list(*ch, a, held, glowOwner);
}

SceneCache::Plan SceneCache::plan(const Clip* root, const Clip* held) {
    now_.clear();
    if (root) list(*root, 1.0, held, kNone);
    const size_t n = now_.size();
    Plan p;
    if (!haveLast_) {
        // The first frame is drawn straight out: a picture pays only from the second.
        haveLast_ = true;
        valid_ = false;
        std::swap(now_, last_);
        return p;
    }
    size_t d = 0;  // the first entry that differs from the last frame's
    while (d < n && d < last_.size() && now_[d].clip == last_[d].clip && now_[d].sign == last_[d].sign) ++d;
    auto cutAt = [&](size_t k) {
        k = std::min(k, n);
        if (k < n && now_[k].glowOwner != kNone) k = now_[k].glowOwner;
        return k;
    };
    // `d` is where this frame first differs from the last (n: nowhere). A
    // picture is made only once two frames running left the part before it
    // alone: a single change (a press, a new scene) is drawn straight out, as
    // making the picture costs a copy more than drawing it would.
    if (valid_ && d >= cut_) {
        // The picture holds. When the last two frames both changed only past its
        // end, the still part has grown: make the picture again to end there.
        if (lastChange_ != kNone && d > cut_ && lastChange_ > cut_) {
            size_t k = cutAt(std::min(d, lastChange_));
            if (k > cut_) cut_ = k, p.remake = true;
        }
    } else if (lastChange_ != kNone && cutAt(std::min(d, lastChange_)) > 0) {
        cut_ = cutAt(std::min(d, lastChange_));
        p.remake = true;
    } else {
        valid_ = false;
        cut_ = kNone;
    }
    if (cut_ != kNone) {
        valid_ = true;
        p.fromPicture = true;
        p.cut = cut_ < n ? now_[cut_].clip : nullptr;
    }
    lastChange_ = d;
    std::swap(now_, last_);
    return p;
}

}  // namespace esc::sdl
