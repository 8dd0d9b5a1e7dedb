// The stage: the root clip, pointer input with hit testing, keys and focus.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clip.h"

namespace esc {

struct Context;

enum class Key { Back, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

class Stage {
public:
    // The stage is a fixed landscape area that the front end stretches to the screen.
    static constexpr double kWidth = 1280, kHeight = 720;

    explicit Stage(Context& ctx) : ctx_(ctx) {}

    Clip* root() const { return root_.get(); }
    std::shared_ptr<Clip> rootPtr() const { return root_; }
    // Puts a clip on the stage as its root and enters its first frame.
    void setRoot(std::shared_ptr<Clip> root);

    // Pointer input in stage units: press, click (press and release on the same
    // clip), over and out, moves, and release anywhere. Every event bubbles from
    // the topmost clip up through its ancestors.
    void pointerDown(Point p);
    // Over and out follow what lies under the pointer. The move itself goes to
    // what lies under it, or while a press is held to the clip that took the
    // press (a drag: a dial's hand keeps turning when the finger slides off it).
    void pointerMove(Point p);
    void pointerUp(Point p);
    Point pointer() const { return pointer_; }
    // The topmost clip that took the press held right now; null when no press is
    // held, the press fell on empty stage or that clip is gone.
    Clip* pressTarget() const;
    // The topmost visible clip under the point that takes presses (a blocker
    // takes them and does nothing with them). Null over empty stage.
    Clip* hitTest(Point p) const;
    // The innermost button-mode clip held down right now, for its pressed look.
    Clip* heldButton() const { return held_.lock().get(); }

    // A key-down anywhere in the app. Returns true when a listener suppressed
    // the key's default action (for the back key: closing the app).
    bool keyDown(Key key);
    // Key listeners are held weakly: a listener whose owner is gone is dropped.
    void addKeyListener(const std::weak_ptr<void>& owner, std::function<void(KeyEvent&)> fn);

    // The app gaining (true) or losing (false) focus.
    void focusChanged(bool active);
    void addActivationListener(const std::string& key, std::function<void(bool active)> fn);
    void removeActivationListener(const std::string& key);

    void addReleaseListener(const std::string& key, std::function<void()> fn);
    void removeReleaseListener(const std::string& key);
    // A press anywhere, told before the pressed clips' own handlers run (so
    // before a press moves anything on): the topmost clip under the press
    // (null over empty stage) and the innermost button-mode clip holding it.
    using PressListener = std::function<void(Clip* top, Clip* button)>;
    void addPressListener(const std::weak_ptr<void>& owner, std::string key, PressListener fn);

private:
    using Chain = std::vector<std::shared_ptr<Clip>>;
    Chain chainAt(Point p) const;
    // Over, out and move for the pointer arriving at p, over what lies there.
    void moveTo(Point p, Chain chain);

    Context& ctx_;
    std::shared_ptr<Clip> root_;
    Point pointer_;
    std::vector<std::weak_ptr<Clip>> pressed_, hovered_;
    bool down_ = false;  // a press is held: moves are a drag
    std::weak_ptr<Clip> held_;
    struct KeyListener { std::weak_ptr<void> owner; std::function<void(KeyEvent&)> fn; };
    std::vector<KeyListener> keyListeners_;
    std::vector<std::pair<std::string, std::function<void(bool)>>> activation_;
    std::vector<std::pair<std::string, std::function<void()>>> release_;
    struct PressWatch {
        std::weak_ptr<void> owner;
        std::string key;
        PressListener fn;
    };
    std::vector<PressWatch> pressListeners_;
};

}  // namespace esc
