// The event loop. Everything is an entry in one queue ordered by (due time,
// scheduling order), so a virtual clock replays a run exactly.
#include "event_loop.h"

#include <algorithm>
#include <cmath>

#include "clip.h"

namespace esc {

namespace {
// The clock runs at most this far (some 31 years): far past any play, and
// small enough that frame arithmetic (times the frame rate) and sums of times
// stay within 64 bits. Spans are clamped to it before they are converted.
constexpr int64_t kMaxUs = 1'000'000'000'000'000;

int64_t toUs(double ms) {
    double us = ms * 1000.0;
    if (!(us > 0)) return 0;  // NaN too
    if (us >= (double)kMaxUs) return kMaxUs;
    return (int64_t)std::llround(us);
}
// Frame k starts at k / kFrameRate seconds; computed from k so the grid never drifts.
int64_t frameTime(int64_t k) { return k * 1000000 / kFrameRate; }
double ease(double f) { return f < 0.5 ? 2 * f * f : 1 - std::pow(-2 * f + 2, 2) / 2; }
}  // namespace

void EventLoop::schedule(int64_t due, Kind kind, int id) { queue_.insert({due, seq_++, kind, id}); }

TimerId EventLoop::delay(double ms, Fn fn) {
    int id = nextId_++;
    timers_[id] = {std::move(fn), 0, false};
    schedule(nowUs_ + toUs(ms), Kind::Call, id);
    return id;
}

TimerId EventLoop::interval(double ms, Fn fn) {
    int id = nextId_++;
    int64_t period = std::max<int64_t>(1000, toUs(ms));
    timers_[id] = {std::move(fn), period, true};
    schedule(nowUs_ + period, Kind::Interval, id);
    return id;
}

void EventLoop::clear(TimerId id) { timers_.erase(id); }  // its queue entry is skipped when it falls due
bool EventLoop::pending(TimerId id) const { return timers_.count(id) > 0; }

void EventLoop::tween(const std::shared_ptr<Clip>& clip, TweenTo to, double seconds, Fn done) {
    // Drop the properties this tween takes over from running tweens of the clip.
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& t = it->second;
        if (t.clip.lock() == clip) {
            if (to.x) t.to.x.reset();
            if (to.y) t.to.y.reset();
            if (to.alpha) t.to.alpha.reset();
            if (!t.to.x && !t.to.y && !t.to.alpha) { it = tweens_.erase(it); continue; }
        }
        ++it;
    }
    int id = nextId_++;
    Tween t{clip, nowUs_, nowUs_ + toUs(seconds * 1000.0), clip->x, clip->y, clip->alpha, to, std::move(done)};
    tweens_[id] = std::move(t);
    schedule(tweens_[id].endUs, Kind::TweenEnd, id);
    ensureTicking();
}

void EventLoop::cancelTweens(const Clip& clip) {
    std::erase_if(tweens_, [&](auto& kv) { return kv.second.clip.lock().get() == &clip; });
}

bool EventLoop::tweening(const Clip& clip) const {
    for (auto& [id, t] : tweens_)
        if (t.clip.lock().get() == &clip) return true;
    return false;
}

void EventLoop::addFrameListener(const std::weak_ptr<void>& owner, std::string key, Fn fn) {
    const void* k = owner.lock().get();
    for (auto& l : listeners_)
        if (l.key == k && l.name == key) return;  // wired already
    listeners_.push_back({owner, k, std::move(key), std::move(fn)});
    ensureTicking();
}

void EventLoop::removeFrameListener(const void* owner, const std::string& key) {
    std::erase_if(listeners_, [&](auto& l) { return l.key == owner && l.name == key; });
}

void EventLoop::setPlaying(const std::shared_ptr<Clip>& clip, bool on) {
    std::erase_if(playing_, [&](auto& w) { auto c = w.lock(); return !c || c == clip; });
    if (on) { playing_.push_back(clip); ensureTicking(); }
}

bool EventLoop::animating() const {
    if (!tweens_.empty()) return true;
    for (auto& l : listeners_)
        if (!l.owner.expired()) return true;
    for (auto& w : playing_)
        if (auto c = w.lock(); c && c->alive()) return true;
    return false;
}

void EventLoop::ensureTicking() {
    if (tickScheduled_) return;
    // The next frame of the fixed grid strictly after now.
    int64_t k = nowUs_ * kFrameRate / 1000000;
    while (frameTime(k) <= nowUs_) ++k;
    schedule(frameTime(k), Kind::FrameTick, 0);
    tickScheduled_ = true;
}

void EventLoop::applyTween(Tween& t, double f) {
    auto c = t.clip.lock();
    if (!c) return;
    double e = ease(std::clamp(f, 0.0, 1.0));
    if (t.to.x) c->x = t.fromX + (*t.to.x - t.fromX) * e;
    if (t.to.y) c->y = t.fromY + (*t.to.y - t.fromY) * e;
    if (t.to.alpha) c->alpha = t.fromA + (*t.to.alpha - t.fromA) * e;
}

// One displayed frame: playheads move on, frame listeners run, tweens move.
void EventLoop::frameTick() {
    tickScheduled_ = false;
    ++frames_;
    std::vector<std::shared_ptr<Clip>> play;
    for (auto& w : playing_)
        if (auto c = w.lock(); c && c->alive() && c->isPlaying()) play.push_back(c);
    for (auto& c : play)
        if (c->alive() && c->isPlaying()) c->advancePlayhead();
    auto ls = listeners_;  // listeners may remove themselves while running
    for (auto& l : ls) {
        auto owner = l.owner.lock();
        if (!owner) continue;
        bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                 [&](auto& x) { return x.key == l.key && x.name == l.name; });
        if (still) l.fn();
    }
    std::erase_if(listeners_, [](auto& l) { return l.owner.expired(); });
    for (auto& [id, t] : tweens_)
        applyTween(t, double(nowUs_ - t.startUs) / double(std::max<int64_t>(1, t.endUs - t.startUs)));
    if (animating()) ensureTicking();
}

void EventLoop::postFromThread(Fn fn) {
    std::function<void()> waker;
    {
        std::lock_guard<std::mutex> g(inboxLock_);
        inbox_.push_back(std::move(fn));
        waker = waker_;
    }
    if (waker) waker();
}

void EventLoop::setWaker(std::function<void()> waker) {
    std::lock_guard<std::mutex> g(inboxLock_);
    waker_ = std::move(waker);
}

void EventLoop::takeInbox() {
    std::vector<Fn> in;
    {
        std::lock_guard<std::mutex> g(inboxLock_);
        in.swap(inbox_);
    }
    for (auto& fn : in) post(std::move(fn));
}

std::optional<int64_t> EventLoop::nextDueUs() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->due;
}

void EventLoop::runUntilUs(int64_t targetUs) {
    targetUs = std::min(targetUs, kMaxUs);
    if (!inboxHeld_) takeInbox();
    while (!queue_.empty() && queue_.begin()->due <= targetUs) {
        Entry e = *queue_.begin();
        queue_.erase(queue_.begin());
        nowUs_ = std::max(nowUs_, e.due);
        switch (e.kind) {
        case Kind::Call: {
            auto it = timers_.find(e.id);
            if (it == timers_.end()) break;
            Fn fn = std::move(it->second.fn);
            timers_.erase(it);
            fn();
            break;
        }
        case Kind::Interval: {
            auto it = timers_.find(e.id);
            if (it == timers_.end()) break;
            schedule(e.due + it->second.periodUs, Kind::Interval, e.id);
            Fn fn = it->second.fn;  // a copy: the callback may clear its own interval
            fn();
            break;
        }
        case Kind::TweenEnd: {
            auto it = tweens_.find(e.id);
            if (it == tweens_.end()) break;
            Tween t = std::move(it->second);
            tweens_.erase(it);
            applyTween(t, 1.0);
            if (auto c = t.clip.lock(); t.done && c && c->alive()) t.done();
            break;
        }
        case Kind::FrameTick:
            frameTick();
            break;
        }
        if (afterEach_) afterEach_();
    }
    nowUs_ = std::max(nowUs_, targetUs);
}

void EventLoop::advance(double ms) { runUntilUs(std::min(kMaxUs, nowUs_ + toUs(ms))); }

}  // namespace esc
