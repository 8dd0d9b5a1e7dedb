// Pointer dispatch: a press goes to the topmost clip under the pointer and then
// bubbles up through its ancestors, each running the handlers wired on it.
#include "stage.h"

#include <algorithm>

#include "context.h"

namespace esc {

void Stage::setRoot(std::shared_ptr<Clip> root) {
    root_ = std::move(root);
    if (root_) root_->enterFirstFrame();
}

Clip* Stage::hitTest(Point p) const { return root_ ? root_->hitTest(p) : nullptr; }

Stage::Chain Stage::chainAt(Point p) const {
    Chain chain;
    for (Clip* c = hitTest(p); c; c = c->parent()) chain.push_back(c->shared_from_this());
    return chain;
}

static bool contains(const std::vector<std::weak_ptr<Clip>>& list, const Clip* c) {
    return std::any_of(list.begin(), list.end(), [&](auto& w) { return w.lock().get() == c; });
}

Clip* Stage::pressTarget() const {
    if (!down_ || pressed_.empty()) return nullptr;
    return pressed_.front().lock().get();
}

// Each pointer event looks up what lies under it once: the over, out and move
// that bring the pointer there and the press, release or click itself all go
// to that one chain (a deep tree made every tap walk it four times).
void Stage::pointerDown(Point p) {
    Chain chain = chainAt(p);
    moveTo(p, chain);
    down_ = true;
    pressed_.assign(chain.begin(), chain.end());
    held_.reset();
    for (auto& c : chain)
        if (c->buttonMode) { held_ = c; break; }
    if (!pressListeners_.empty()) {
        std::erase_if(pressListeners_, [](const PressWatch& w) { return w.owner.expired(); });
        auto watchers = pressListeners_;
        Clip* top = chain.empty() ? nullptr : chain.front().get();
        Clip* button = held_.lock().get();
        for (auto& w : watchers)
            if (auto owner = w.owner.lock()) w.fn(top, button);
    }
    for (auto& c : chain)
        if (c->alive()) c->fire(PointerEvent::Press);
}

void Stage::pointerMove(Point p) { moveTo(p, chainAt(p)); }

void Stage::moveTo(Point p, Chain chain) {
    bool moved = p.x != pointer_.x || p.y != pointer_.y;
    pointer_ = p;
    auto old = hovered_;
    hovered_.assign(chain.begin(), chain.end());
    for (auto& w : old)
        if (auto c = w.lock(); c && c->alive() && !contains(hovered_, c.get())) c->fire(PointerEvent::Out);
    for (auto& c : chain)
        if (c->alive() && !contains(old, c.get())) c->fire(PointerEvent::Over);
    // The same point again (a press where the pointer already was) is no move.
    if (!moved) return;
    if (down_) {
        // Held copies: a handler may end the drag or throw clips away.
        Chain dragged;
        for (auto& w : pressed_)
            if (auto c = w.lock()) dragged.push_back(std::move(c));
        chain = std::move(dragged);
    }
    for (auto& c : chain)
        if (c->alive()) c->fire(PointerEvent::Move);
}

void Stage::pointerUp(Point p) {
    Chain chain = chainAt(p);
    moveTo(p, chain);
    auto pressed = std::move(pressed_);
    pressed_.clear();
    down_ = false;
    held_.reset();
    for (auto& c : chain)
        if (c->alive()) c->fire(PointerEvent::Release);
    for (auto& c : chain)
        if (c->alive() && contains(pressed, c.get())) c->fire(PointerEvent::Click);
    auto listeners = release_;
    for (auto& [key, fn] : listeners) fn();
}

bool Stage::keyDown(Key key) {
    KeyEvent ev{key};
    std::erase_if(keyListeners_, [](auto& l) { return l.owner.expired(); });
    auto listeners = keyListeners_;
    for (auto& l : listeners)
        if (auto owner = l.owner.lock()) l.fn(ev);
    return ev.defaultPrevented;
}

void Stage::addKeyListener(const std::weak_ptr<void>& owner, std::function<void(KeyEvent&)> fn) {
    auto o = owner.lock();
    for (auto& l : keyListeners_)
        if (l.owner.lock() == o) return;  // one listener per owner: wiring twice = once
    keyListeners_.push_back({owner, std::move(fn)});
}

void Stage::focusChanged(bool active) {
    auto listeners = activation_;
    for (auto& [key, fn] : listeners) fn(active);
}

void Stage::addActivationListener(const std::string& key, std::function<void(bool)> fn) {
    for (auto& [k, f] : activation_)
        if (k == key) return;
    activation_.emplace_back(key, std::move(fn));
}

void Stage::removeActivationListener(const std::string& key) {
    std::erase_if(activation_, [&](auto& kv) { return kv.first == key; });
}

void Stage::addReleaseListener(const std::string& key, std::function<void()> fn) {
    for (auto& [k, f] : release_)
        if (k == key) return;
    release_.emplace_back(key, std::move(fn));
}

void Stage::addPressListener(const std::weak_ptr<void>& owner, std::string key, PressListener fn) {
    for (auto& w : pressListeners_)
        if (w.key == key && !w.owner.expired()) return;
    pressListeners_.push_back({owner, std::move(key), std::move(fn)});
}

void Stage::removeReleaseListener(const std::string& key) {
    std::erase_if(release_, [&](auto& kv) { return kv.first == key; });
}

}  // namespace esc
