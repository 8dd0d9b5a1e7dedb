// Clip: the display node of the whole game — a timeline of numbered frames with
// labels, named children, art, per-frame hooks and pointer handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "geometry.h"
#include "shape.h"
#include "symbol.h"

namespace esc {

struct Context;
class Stage;

struct Glow {
    Color color = 0xffffff;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 7, blurY = 7;
    double strength = 7;
    int quality = 7;
    bool operator==(const Glow&) const = default;
};

// Move reaches the clip under the pointer, or during a drag (a press held down)
// the clip that took the press, whatever lies under the pointer now.
enum class PointerEvent { Press, Release, Click, Over, Out, Move };

class Clip : public std::enable_shared_from_this<Clip> {
public:
    using Handler = std::function<void(Clip& self)>;
    using Hook = std::function<void()>;

    // A clip belongs to the context that is current while it is constructed:
    // the library sets it around every class factory, Clip::make takes it.
    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // A plain clip built in code (no symbol): one frame, no art.
    static std::shared_ptr<Clip> make(Context& ctx, std::string name = {});

    // --- display state (plain fields; the front end redraws what changed) ---
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<Glow> glow;
    std::string text;          // what a text child shows
    bool buttonMode = false;   // shows as pressable (hand cursor, pressed look)
    bool passThrough = false;  // presses go to whatever lies under this clip and its children
    // While this clip is shown, what is drawn before it rarely changes (the room
    // behind an open panel): a front end may keep that picture and draw only
    // this clip and what comes after it over it.
    bool overStill = false;

    // --- timeline ---
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    const std::string* currentLabel() const;
    std::optional<int> frameOf(std::string_view label) const;
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // The hook runs every time the frame is shown (see clip.cpp for the order).
    void setHook(int frame, Hook hook);
    void setHook(std::string_view label, Hook hook);

    // --- tree ---
    Clip* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    Clip* child(std::string_view name) const;  // first live child of that name
    template <class T> T* childAs(std::string_view n) const { return dynamic_cast<T*>(child(n)); }
    // Children added by code stay across frame changes and lie above timeline children.
    void addChild(std::shared_ptr<Clip> c);
    void removeChild(Clip* c);
    bool alive() const { return alive_; }  // false once discarded by its timeline or removed
    bool onStage() const;                   // alive and attached under the stage root
    const Symbol* symbol() const { return symbol_; }
    Context& ctx() const { return *ctx_; }
    Stage& stage() const;
    std::string path() const;  // dotted instance names from the root, for messages

    // --- pointer handlers; the key makes wiring idempotent ---
    void on(PointerEvent ev, std::string key, Handler fn);
    void off(PointerEvent ev, std::string_view key);
    void offAll(PointerEvent ev);
    bool wired(PointerEvent ev, std::string_view key) const;
    bool hasHandlers(PointerEvent ev) const;
    void fire(PointerEvent ev);  // runs the handlers wired for ev on this clip

    // --- geometry ---
    Matrix localMatrix() const { return Matrix::transform(x, y, scaleX, scaleY, rotation); }
    Matrix worldMatrix() const;                // local to stage
    Rect screenBounds() const;                 // visible art of the subtree, in stage units
    Rect boundsIn(const Clip& space) const;    // the same, in another clip's coordinates
    bool hitTestObject(const Clip& other) const { return screenBounds().intersects(other.screenBounds()); }
    Point globalToLocal(Point stagePoint) const { return worldMatrix().inverse().apply(stagePoint); }
    Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
    Point pointer() const;                     // pointer position in this clip's coordinates
    // The art drawn on the current frame, under the children.
    std::vector<const Shape*> art() const;
    // The topmost clip of this subtree that takes a press at the stage point.
    Clip* hitTest(Point stagePoint);

    // --- time, tied to this clip's life: nothing runs once the clip is gone ---
    void after(double ms, std::function<void()> fn);

    // What scripted play's dump shows of this clip (rooms fill it in); null by default.
    virtual nlohmann::json debugState() const { return nullptr; }

    // Library plumbing.
    void attachSymbol(const Symbol* s) { symbol_ = s; }
    void enterFirstFrame();   // build frame 1 and run its hook
    void advancePlayhead();   // one frame of play (called by the loop's frame tick)
    int placementIndex() const { return placement_; }
    Shape* ownShape() { return ownShape_ ? &*ownShape_ : nullptr; }
    void setOwnShape(const Shape& s) { ownShape_ = s; }

protected:
    // After the symbol is attached and before frame 1 is entered: bound classes
    // install hooks and schedule their start here.
    virtual void onCreated() {}
    // When the timeline or code throws the clip away.
    virtual void onDiscarded() {}

private:
    friend class SymbolLibrary;
    void showFrame(int frame);
    std::optional<int> labelledFrame(std::string_view label) const;
    void discard();
    void collectBounds(const Matrix& m, Rect& out) const;
    Clip* hitTestWith(const Matrix& parentWorld, Point stagePoint);

    // Keeps the symbol's group in the library while the clip lives (a level
    // module's symbols: SymbolLibrary::holdGroup); declared first, let go last.
    std::shared_ptr<const void> symbolHold_;
    Context* ctx_ = nullptr;
    const Symbol* symbol_ = nullptr;
    Clip* parent_ = nullptr;
    std::vector<std::shared_ptr<Clip>> children_;
    std::map<int, Hook> hooks_;
    struct Wire { PointerEvent ev; std::string key; Handler fn; };
    std::vector<Wire> wires_;
    std::optional<Shape> ownShape_;  // inline shape children draw this
    int frame_ = 1;
    int placement_ = -1;  // index in the parent's symbol, -1 if added by code
    bool playing_ = false;
    bool alive_ = true;
    unsigned serial_ = 0;  // bumps on every frame entry; a nested entry ends the outer one
};

// The number after a family prefix: "hit11" -> 11, "levl10" -> 10; -1 if none.
int numberAfter(std::string_view name, std::string_view prefix);
// The instance name of member n of a numbered family: numbered("hitobj", 3) is "hitobj3".
inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }
// The same by prefix length, as handlers read names whose prefix they only know the length of.
int numberAfterChars(std::string_view name, size_t prefixLength);

}  // namespace esc
