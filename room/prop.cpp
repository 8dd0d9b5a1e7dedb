// Prop: the toolkit of a room's prop clips.
#include "room/prop.h"

#include <algorithm>

namespace esc {

namespace {

// The rest of a chain whose prop is gone: the room makes the room effects of
// each frame the chain reaches, at the chain's pace. A frame met twice ends it
// (a looping animation has no end to reach).
void runDetached(RoomBase& room, const std::shared_ptr<PropScript>& script, int frame, std::vector<int> seen) {
    // The starting frame is already in `seen`, and each step passes on its own copy. Two steps
    // declared on one frame therefore walk on separately, each ending at the first frame it has
    // met before.
    if (std::find(seen.begin(), seen.end(), frame) != seen.end()) return;
    seen.push_back(frame);
    auto it = script->frames.find(frame);
    if (it == script->frames.end()) return;
    auto actions = it->second;
    // Display actions are skipped here because their closures work on the prop, which no longer
    // exists.
    for (const PropScript::Action& a : actions) {
        if (a.roomEffect) a.roomEffect(room);
        if (a.stepMs >= 0) {
            RoomBase* r = &room;
            r->after(a.stepMs, [r, script, next = a.next, seen] { runDetached(*r, script, next, seen); });
        }
    }
}

}  // namespace

RoomBase* Prop::room() const {
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* r = dynamic_cast<RoomBase*>(p)) return r;
    return RoomBase::current(*this);
}

void Prop::add(int frame, PropScript::Action a) {
    auto& list = script_->frames[frame];
    list.push_back(std::move(a));
    // One hook serves the whole list. runFrame reads the list when the frame is shown, so actions
    // added later need no hook of their own.
    if (list.size() == 1) setHook(frame, [this, frame] { runFrame(frame); });
}

void Prop::onFrame(int frame, std::function<void()> fn) { add(frame, {.display = std::move(fn)}); }

void Prop::roomOn(int frame, std::function<void(RoomBase&)> fn) { add(frame, {.roomEffect = std::move(fn)}); }

void Prop::flagOn(int frame, std::string name) {
    roomOn(frame, [name = std::move(name)](RoomBase& r) { r.setFlag(name); });
}

void Prop::unblockOn(int frame) {
    roomOn(frame, [](RoomBase& r) { r.block(false); });
}

void Prop::runFrame(int frame) {
    // Pushing to the live vector could reallocate it under the loop. An action added to this frame
    // while it runs waits until the frame is next shown.
    auto list = script_->frames[frame];  // an action may add more
    for (const PropScript::Action& a : list) {
        // Declaration order matters: if an action calls gotoAndStop, the ones after it on the old
        // frame are dropped, including a step that was not yet scheduled.
        if (!alive() || currentFrame() != frame) return;  // an action moved us on
        if (a.display) a.display();
        if (a.roomEffect)
            if (RoomBase* r = room()) a.roomEffect(*r);
        // Zero is a real step and still goes through a timer; the default of -1 means no step.
        if (a.stepMs >= 0) scheduleStep(frame, a.stepMs, a.next);
    }
}

void Prop::scheduleStep(int from, double ms, int next) {
    RoomBase* r = room();
    if (!r) {
        // Outside a room (a prop on a test stage): the prop's own timer.
        after(ms, [this, from, next] {
            if (currentFrame() == from) gotoAndStop(next);
        });
        return;
    }
    // The timer holds the prop weakly, so a pending step does not keep it alive, but shares the
    // script, so the remaining frames can still be looked up.
    std::weak_ptr<Clip> weak = weak_from_this();
    auto script = script_;
    r->after(ms, [r, weak, script, from, next] {
        auto p = weak.lock();
        if (p && p->alive()) {
            // Moved on by someone else meanwhile: that move wins, the chain ends.
            if (p->currentFrame() == from) p->gotoAndStop(next);
            return;
        }
        // Frame `from` already ran its effects in runFrame, so it counts as seen. With
        // stepEvery(300, 2, 4) and the prop lost on frame 3, this runs the effects of 4 at once
        // and those of 5 after 300 ms.
        runDetached(*r, script, next, {from});
    });
}

void Prop::stepEvery(double ms, int from, int to) {
    for (int f = from; f <= to; ++f) add(f, {.stepMs = ms, .next = f + 1});
}

void Prop::stepThrough(double ms, std::vector<int> frames) {
    // Writing i + 1 < size keeps an empty list from wrapping around. {3, 5, 6, 8} adds 3 to 5, 5
    // to 6 and 6 to 8; a frame listed twice would get two competing steps.
    for (size_t i = 0; i + 1 < frames.size(); ++i) add(frames[i], {.stepMs = ms, .next = frames[i + 1]});
}

void Prop::sceneAfter(int frame, double ms, std::string label) {
    roomOn(frame, [ms, label = std::move(label)](RoomBase& r) {
        RoomBase* room = &r;
        room->after(ms, [room, label] { room->showScene(label); });
    });
}

void Prop::exitOn(int frame) {
    roomOn(frame, [](RoomBase& r) { r.exitSequence(); });
}

void Prop::nextAfter(double ms) {
    // This step is not recorded in the script. A detached walk that reaches this frame later does
    // not know of it, so use stepEvery or stepThrough where room effects depend on the chain.
    int from = currentFrame();
    if (from < totalFrames()) scheduleStep(from, ms, from + 1);
}

Clip* Prop::part(std::string_view path) const {
    const Clip* c = this;
    size_t i = 0;
    while (c) {
        // For "box.object3" the first pass finds the dot at 3 and looks up "box"; the second
        // starts at 4, finds no dot and ends with "object3". A missing child ends the walk with
        // null.
        size_t dot = path.find('.', i);
        c = c->child(path.substr(i, dot == std::string_view::npos ? std::string_view::npos : dot - i));
        if (dot == std::string_view::npos) break;
        i = dot + 1;
    }
    return const_cast<Clip*>(c);
}

void Prop::pressable(std::string_view path, std::function<void()> fn) {
    Clip* c = part(path);
    if (!c) return;
    c->buttonMode = true;
    // Handlers are kept once per key, so the old one has to go first or the earlier frame's fn
    // would stay in force.
    c->off(PointerEvent::Press, "prop");
    c->on(PointerEvent::Press, "prop", [fn = std::move(fn)](Clip&) { fn(); });
}

void Prop::alsoPressable(std::string_view path, std::string key, std::function<void()> fn) {
    Clip* c = part(path);
    if (!c) return;
    c->buttonMode = true;
    c->on(PointerEvent::Press, std::move(key), [fn = std::move(fn)](Clip&) { fn(); });
}

void Prop::hideIfTaken(std::string_view path) {
    Clip* c = part(path);
    RoomBase* r = room();
    if (!c || !r) return;
    int k = numberAfter(c->name, "object");
    if (k > 0 && r->flag("n" + std::to_string(k))) c->visible = false;
    r->drawnOnly(*c);
}

void Prop::pickable(std::string_view path) {
    hideIfTaken(path);
    Clip* c = part(path);
    if (!c) return;
    c->buttonMode = true;
    c->on(PointerEvent::Press, "addfun", [this](Clip& self) {
        if (RoomBase* r = room()) r->addfun(self);
    });
}

void Prop::pieceDrawn(std::string_view path, int handler) {
    Clip* c = part(path);
    RoomBase* r = room();
    if (!c || !r) return;
    if (r->pieceTaken(c->name, handler)) c->visible = false;
    r->drawnOnly(*c);
}

void Prop::piece(std::string_view path, int handler) {
    Clip* c = part(path);
    if (RoomBase* r = room(); c && r && r->pieceTaken(c->name, handler)) c->visible = false;
    if (!c) return;
    c->buttonMode = true;
    c->on(PointerEvent::Press, "addfun", [this, handler](Clip& self) {
        if (RoomBase* r = room()) r->countPiece(self, handler);
    });
}

void Prop::useTarget(std::string_view path) {
    Clip* c = part(path);
    if (!c) return;
    c->buttonMode = true;
    c->on(PointerEvent::Press, "hitfunction", [this](Clip& self) {
        if (RoomBase* r = room()) r->hitfunction(self);
    });
}

void Prop::flagAndFrame(std::string_view path, std::string flagName, int frame) {
    pressable(path, [this, flagName, frame] {
        // The flag is set before the frame changes, so the actions of the new frame already see
        // it.
        setFlag(flagName);
        gotoAndStop(frame);
    });
}

void Prop::unblock() const {
    if (RoomBase* r = room()) r->block(false);
}

void Prop::blockRoom() const {
    if (RoomBase* r = room()) r->block(true);
}

bool Prop::flag(std::string_view name) const {
    RoomBase* r = room();
    return r && r->flag(name);
}

void Prop::setFlag(std::string_view name) const {
    if (RoomBase* r = room()) r->setFlag(name);
}

}  // namespace esc
