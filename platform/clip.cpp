// Clip and its timeline semantics, which every screen, room, prop and puzzle of
// the game relies on. In one place:
//
// * A child of a symbol is placed on a set of frames. Moving between two frames
//   that both hold the placement keeps the same instance, with its own frame and
//   state. Leaving its frames discards it; coming back builds a fresh one that
//   starts on its own frame 1. (So a prop forgets its state when its scene is
//   left, while a panel placed on every frame stays as it is.)
// * Entering frame f, in this order:
//     1. children whose placement is not on f are discarded;
//     2. children whose placement is on f and who are not there yet are created
//        in placement order; each enters its own frame 1 by these same rules,
//        hooks included, before the next one is created;
//     3. the clip's own hook of frame f runs.
//   A hook runs every time its frame is shown, also when another clip shows it
//   and also when the clip is already on that frame (then only step 3 happens).
// * A gotoAndStop made inside a hook takes effect at once (depth first). If it
//   moves a clip whose frame entry is still under way, the outer entry stops
//   where it is: the inner one has already built the frame that now stands.
// * Playing moves one frame per frame tick and wraps from the last frame to 1;
//   a hook that calls stop() keeps the clip on its frame.
// * A discarded clip is dead: it takes no presses, its hooks, timers (after())
//   and tweens do nothing, and gotoAndStop on it is ignored.
#include "clip.h"

#include <cstdio>
#include <cstdlib>

#include "context.h"

namespace esc {

Clip::Clip() : ctx_(SymbolLibrary::constructing()) {}
Clip::~Clip() = default;

std::shared_ptr<Clip> Clip::make(Context& ctx, std::string name) {
    SymbolLibrary::ConstructingScope scope(&ctx);
    auto c = std::make_shared<Clip>();
    c->name = std::move(name);
    return c;
}

int Clip::totalFrames() const { return symbol_ ? symbol_->frames : 1; }

const std::string* Clip::currentLabel() const { return symbol_ ? symbol_->labelOf(frame_) : nullptr; }

std::optional<int> Clip::frameOf(std::string_view label) const {
    if (!symbol_) return std::nullopt;
    return symbol_->frameOf(std::string(label));
}

void Clip::gotoAndStop(int frame) {
    if (!alive_) return;
    stop();
    showFrame(frame);
}

// A label that names no frame is a fault in the art or the code that names it:
// say so on stderr and stay where we are.
std::optional<int> Clip::labelledFrame(std::string_view label) const {
    auto f = frameOf(label);
    if (!f) std::fprintf(stderr, "escape: %s has no frame labelled '%.*s'\n", path().c_str(), (int)label.size(), label.data());
    return f;
}

void Clip::gotoAndStop(std::string_view label) {
    if (auto f = labelledFrame(label)) gotoAndStop(*f);
}

void Clip::gotoAndPlay(int frame) {
    if (!alive_) return;
    play();
    showFrame(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (auto f = labelledFrame(label)) gotoAndPlay(*f);
}

void Clip::play() {
    if (!alive_ || playing_) return;
    playing_ = true;
    ctx_->loop.setPlaying(shared_from_this(), true);
}

void Clip::stop() {
    if (!playing_) return;
    playing_ = false;
    ctx_->loop.setPlaying(shared_from_this(), false);
}

void Clip::advancePlayhead() {
    if (!alive_ || !playing_) return;
    showFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

void Clip::setHook(int frame, Hook hook) { hooks_[frame] = std::move(hook); }

void Clip::setHook(std::string_view label, Hook hook) {
    if (auto f = labelledFrame(label)) setHook(*f, std::move(hook));
}

void Clip::enterFirstFrame() { showFrame(1); }

void Clip::showFrame(int frame) {
    if (!alive_) return;
    if (frame < 1 || frame > totalFrames()) {
        std::fprintf(stderr, "escape: %s has no frame %d\n", path().c_str(), frame);
        return;
    }
    auto self = shared_from_this();  // a hook may make our parent drop us
    unsigned serial = ++serial_;
    bool moved = frame != frame_ || serial == 1;
    frame_ = frame;
    if (moved && symbol_) {
        // 1. Children whose placement is not on this frame leave.
        for (size_t i = 0; i < children_.size();) {
            Clip& c = *children_[i];
            if (c.placement_ >= 0 && !symbol_->children[c.placement_].frames.has(frame)) {
                auto gone = children_[i];
                children_.erase(children_.begin() + i);
                gone->parent_ = nullptr;
                gone->discard();
            } else {
                ++i;
            }
        }
        // 2. Children whose placement is on this frame arrive, in placement order.
        for (int p = 0; p < (int)symbol_->children.size(); ++p) {
            const Placement& pl = symbol_->children[p];
            if (!pl.frames.has(frame)) continue;
            bool present = false;
            size_t insertAt = 0;
            for (size_t i = 0; i < children_.size(); ++i) {
                int cp = children_[i]->placement_;
                if (cp == p) { present = true; break; }
                if (cp >= 0 && cp < p) insertAt = i + 1;
            }
            if (present) continue;
            auto c = ctx_->library.instantiate(pl);
            if (!c) continue;
            c->placement_ = p;
            c->parent_ = this;
            children_.insert(children_.begin() + insertAt, c);
            c->onCreated();
            c->showFrame(1);
            if (serial_ != serial || !alive_) return;  // a hook moved us on meanwhile
        }
    }
    // 3. The clip's own hook.
    auto it = hooks_.find(frame);
    if (it != hooks_.end()) {
        Hook hook = it->second;  // the hook may replace itself
        hook();
    }
}

void Clip::discard() {
    if (!alive_) return;
    alive_ = false;
    if (playing_) stop();
    ctx_->loop.cancelTweens(*this);
    onDiscarded();
    wires_.clear();
    hooks_.clear();
    for (auto& c : children_) c->discard();
}

Stage& Clip::stage() const { return ctx_->stage; }

bool Clip::onStage() const {
    const Clip* c = this;
    while (c->parent_) {
        if (!c->alive_) return false;
        c = c->parent_;
    }
    return c->alive_ && c == ctx_->stage.root();
}

std::string Clip::path() const {
    if (!parent_) return name.empty() ? std::string("root") : name;
    std::string up = parent_->parent_ ? parent_->path() + "." : std::string();
    return up + (name.empty() ? std::string("?") : name);
}

Clip* Clip::child(std::string_view n) const {
    for (auto& c : children_)
        if (c->alive_ && c->name == n) return c.get();
    return nullptr;
}

void Clip::addChild(std::shared_ptr<Clip> c) {
    if (!c || c.get() == this) return;
    if (c->parent_) c->parent_->removeChild(c.get());
    c->parent_ = this;
    c->placement_ = -1;
    children_.push_back(c);
    if (c->serial_ == 0) c->showFrame(1);  // a new clip starts on its first frame
}

void Clip::removeChild(Clip* c) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == c) {
            auto keep = children_[i];
            children_.erase(children_.begin() + i);
            keep->parent_ = nullptr;
            return;
        }
    }
}

// --- handlers ---

void Clip::on(PointerEvent ev, std::string key, Handler fn) {
    for (auto& w : wires_)
        if (w.ev == ev && w.key == key) return;  // wired already: no further effect
    wires_.push_back({ev, std::move(key), std::move(fn)});
}

void Clip::off(PointerEvent ev, std::string_view key) {
    std::erase_if(wires_, [&](auto& w) { return w.ev == ev && w.key == key; });
}

void Clip::offAll(PointerEvent ev) {
    std::erase_if(wires_, [&](auto& w) { return w.ev == ev; });
}

bool Clip::wired(PointerEvent ev, std::string_view key) const {
    for (auto& w : wires_)
        if (w.ev == ev && w.key == key) return true;
    return false;
}

bool Clip::hasHandlers(PointerEvent ev) const {
    for (auto& w : wires_)
        if (w.ev == ev) return true;
    return false;
}

void Clip::fire(PointerEvent ev) {
    if (!alive_) return;
    auto self = shared_from_this();
    std::vector<std::pair<std::string, Handler>> todo;
    for (auto& w : wires_)
        if (w.ev == ev) todo.emplace_back(w.key, w.fn);
    for (auto& [key, fn] : todo)
        if (alive_ && wired(ev, key)) fn(*this);  // a handler may unwire the next one
}

// --- geometry ---

Matrix Clip::worldMatrix() const {
    Matrix m = localMatrix();
    for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

std::vector<const Shape*> Clip::art() const {
    std::vector<const Shape*> out;
    if (ownShape_) out.push_back(&*ownShape_);
    if (symbol_)
        for (auto& a : symbol_->art)
            if (a.frames.has(frame_)) out.push_back(&a.shape);
    return out;
}

void Clip::collectBounds(const Matrix& m, Rect& out) const {
    for (const Shape* s : art()) out.add(m.apply(s->bounds()));
    for (auto& c : children_)
        if (c->visible && c->alive_) c->collectBounds(m * c->localMatrix(), out);
}

Rect Clip::screenBounds() const {
    Rect r;
    collectBounds(worldMatrix(), r);
    return r;
}

Rect Clip::boundsIn(const Clip& space) const {
    Rect r;
    collectBounds(space.worldMatrix().inverse() * worldMatrix(), r);
    return r;
}

Point Clip::pointer() const { return globalToLocal(ctx_->stage.pointer()); }

Clip* Clip::hitTest(Point p) {
    Matrix parentWorld = parent_ ? parent_->worldMatrix() : Matrix{};
    return hitTestWith(parentWorld, p);
}

Clip* Clip::hitTestWith(const Matrix& parentWorld, Point p) {
    if (!visible || passThrough || !alive_) return nullptr;
    Matrix m = parentWorld * localMatrix();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (Clip* hit = (*it)->hitTestWith(m, p)) return hit;
    // Own art lies under the children; the point is mapped into local
    // coordinates only for clips that draw something.
    bool any = ownShape_.has_value();
    if (!any && symbol_)
        for (auto& a : symbol_->art)
            if (a.frames.has(frame_)) { any = true; break; }
    if (!any) return nullptr;
    Point local = m.inverse().apply(p);
    if (ownShape_ && ownShape_->contains(local)) return this;
    if (symbol_)
        for (auto& a : symbol_->art)
            if (a.frames.has(frame_) && a.shape.contains(local)) return this;
    return nullptr;
}

void Clip::after(double ms, std::function<void()> fn) {
    std::weak_ptr<Clip> w = weak_from_this();
    ctx_->loop.delay(ms, [w, fn = std::move(fn)] {
        if (auto c = w.lock(); c && c->alive_) fn();
    });
}

// --- names ---

int numberAfterChars(std::string_view name, size_t prefixLength) {
    if (name.size() <= prefixLength) return -1;
    int n = 0;
    for (size_t i = prefixLength; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

int numberAfter(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return -1;
    return numberAfterChars(name, prefix.size());
}

}  // namespace esc
