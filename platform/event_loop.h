// The one-thread event loop: interval timers, delayed calls, tweens, frame ticks
// and posted events, all driven by one clock (real in the app, virtual in tests).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace esc {

class Clip;

// The app's frame rate: clips play and frame listeners tick at this rate.
constexpr int kFrameRate = 30;

using TimerId = int;

struct TweenTo {
    std::optional<double> x = std::nullopt, y = std::nullopt, alpha = std::nullopt;
};

class EventLoop {
public:
    using Fn = std::function<void()>;

    // Milliseconds since the loop was made (fractions appear between frame ticks).
    double now() const { return nowUs_ / 1000.0; }
    int64_t nowUs() const { return nowUs_; }

    // One-shot call after ms (0 ms = a later turn of the loop, after the current code).
    TimerId delay(double ms, Fn fn);
    // Repeating call every ms; ids start at 1 and are never reused.
    TimerId interval(double ms, Fn fn);
    void clear(TimerId id);  // stops an interval or a pending delay; unknown ids are ignored
    bool pending(TimerId id) const;

    // Tweens x, y and alpha of a clip over seconds; done runs once at the exact end.
    // A new tween of a property replaces the running one (whose done never runs).
    void tween(const std::shared_ptr<Clip>& clip, TweenTo to, double seconds, Fn done = {});
    void cancelTweens(const Clip& clip);
    bool tweening(const Clip& clip) const;

    // Called once per frame tick while registered. The owner token holds it weakly.
    void addFrameListener(const std::weak_ptr<void>& owner, std::string key, Fn fn);
    void removeFrameListener(const void* owner, const std::string& key);
    void setPlaying(const std::shared_ptr<Clip>& clip, bool on);

    // An event from outside (input, download done): runs at the current time,
    // after everything already due.
    void post(Fn fn) { delay(0, std::move(fn)); }
    // The one way another thread (a download) hands work to the game: fn is
    // taken in at the loop's next turn and runs on the loop's thread like a post.
    // The waker, if set, is then called on that other thread so that a front
    // end sleeping until its next timer wakes up.
    void postFromThread(Fn fn);
    void setWaker(std::function<void()> waker);
    // Takes in what other threads handed over (runUntilUs does it first,
    // unless the inbox is held).
    void takeInbox();
    // While held, what other threads hand over waits for an explicit
    // takeInbox(): scripted play takes it in only inside a `wait`, so that a
    // download finishing early or late never lands between two commands.
    void holdInbox(bool held) { inboxHeld_ = held; }
    bool inboxHeld() const { return inboxHeld_; }

    // Runs everything that falls due up to and including now + ms, in time order,
    // ties in the order they were scheduled; then the clock stands at now + ms.
    void advance(double ms);
    void runUntilUs(int64_t targetUs);
    // The time of the next thing to run, if any (the real loop sleeps until then).
    std::optional<int64_t> nextDueUs() const;
    // Whether frame ticks are needed: something plays, listens or tweens.
    bool animating() const;
    // Runs after every event: the stage frees discarded clips here.
    void setAfterEach(Fn fn) { afterEach_ = std::move(fn); }
    uint64_t frameCount() const { return frames_; }
    // How many intervals are set (a debug aid: the clocks are the only ones).
    size_t intervalCount() const {
        size_t n = 0;
        for (auto& [id, t] : timers_) n += t.repeat;
        return n;
    }

private:
    enum class Kind { Call, Interval, TweenEnd, FrameTick };
    struct Entry {
        int64_t due;
        uint64_t seq;
        Kind kind;
        int id;
        bool operator<(const Entry& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    struct Timer { Fn fn; int64_t periodUs; bool repeat; };
    struct Tween {
        std::weak_ptr<Clip> clip;
        int64_t startUs, endUs;
        double fromX, fromY, fromA;
        TweenTo to;
        Fn done;
    };
    struct Listener { std::weak_ptr<void> owner; const void* key; std::string name; Fn fn; };

    void schedule(int64_t due, Kind kind, int id);
    void ensureTicking();
    void frameTick();
    void applyTween(Tween& t, double f);

    int64_t nowUs_ = 0;
    uint64_t seq_ = 0;
    uint64_t frames_ = 0;
    int nextId_ = 1;
    std::set<Entry> queue_;
    std::map<int, Timer> timers_;
    std::map<int, Tween> tweens_;
    std::vector<Listener> listeners_;
    std::vector<std::weak_ptr<Clip>> playing_;
    bool tickScheduled_ = false;
    Fn afterEach_;
    std::mutex inboxLock_;
    std::vector<Fn> inbox_;
    bool inboxHeld_ = false;
    std::function<void()> waker_;
};

}  // namespace esc
