// ModuleProp: the module's prop actions at play (see module_prop.h).
#include "modules/module_prop.h"

#include <algorithm>
#include <cmath>

#include "platform/context.h"
#include "platform/stage.h"

namespace esc {

namespace {

// The scene items object<k> directly inside the clip.
std::vector<std::string> objectsIn(const Clip& c) {
    std::vector<std::string> names;
    for (auto& ch : c.children())
        if (ch->alive() && numberAfter(ch->name, "object") > 0) names.push_back(ch->name);
    return names;
}

bool showsOneOf(const Clip* c, const std::vector<std::pair<int, int>>& ranges) {
    if (!c) return false;
    int f = c->currentFrame();
    return std::any_of(ranges.begin(), ranges.end(), [f](const auto& r) { return f >= r.first && f <= r.second; });
}

double wrapDegrees(double d) {
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

}  // namespace

void ModuleProp::run(const std::shared_ptr<const Module>& module, RoomBase& room, const std::weak_ptr<Clip>& weak,
                     const std::vector<Step>& steps, Clip* pressed) {
    RoomBase* r = &room;
    auto self = std::static_pointer_cast<ModuleProp>(weak.lock());
    if (self && !self->alive()) self.reset();
    for (const Step& st : steps) {
        switch (st.kind) {
            case Step::Set: r->setFlag(st.name); break;
            case Step::Clear: r->setFlag(st.name, false); break;
            case Step::Frame:
                if (self) self->gotoAndStop(st.frame);
                break;
            case Step::Part:
                if (Clip* c = self ? self->part(st.path) : nullptr) {
                    if (st.on) c->gotoAndPlay(st.frame);
                    else c->gotoAndStop(st.frame);
                }
                break;
            case Step::Show:
            case Step::Hide:
                if (Clip* c = self ? self->part(st.path) : nullptr) c->visible = st.kind == Step::Show;
                break;
            case Step::RoomClip: r->toFrame(st.path, st.frame); break;
            case Step::Scene: r->showScene(st.name); break;
            case Step::Block: r->block(st.on); break;
            case Step::Sound: r->sfx(st.name); break;
            case Step::Tones: {
                // One after the other, each after the last has sounded and the gap.
                double at = 0;
                for (const Tone& t : st.tones) {
                    if (at == 0) r->tone(t.hz, t.ms);
                    else r->after(at, [r, t] { r->tone(t.hz, t.ms); });
                    at += t.ms + st.ms;
                }
                break;
            }
            case Step::After: {
                // On the room's clock: the rest of a chain outlives the prop.
                std::weak_ptr<Clip> keep = self ? std::weak_ptr<Clip>(self) : weak;
                r->after(st.ms, [module, r, keep, &st] { run(module, *r, keep, st.then, nullptr); });
                break;
            }
            case Step::If: run(module, *r, weak, r->holds(st.when) ? st.then : st.otherwise, pressed); break;
            case Step::Remove: r->removeItem(st.frame); break;
            case Step::Exit: r->exitSequence(); break;
            case Step::Advert: r->interAdFun(); break;
            case Step::Refuse:
                if (Clip* c = pressed ? pressed : self.get()) r->refusePress(*c);
                else r->sfx("locked");
                break;
            case Step::Say: r->say(st.name, !st.on); break;
            case Step::RoomShow:
            case Step::RoomHide:
                if (Clip* c = r->at(st.path)) c->visible = st.kind == Step::RoomShow;
                break;
            case Step::Stop:
                if (Clip* c = !self ? nullptr : st.path.empty() ? self.get() : self->part(st.path)) c->stop();
                break;
            case Step::Count:
                if (st.on) r->counter(st.path) += st.frame;
                else r->counter(st.path) = st.frame;
                break;
        }
        // A step may have moved the room on (a scene, the exit): the prop is gone.
        if (self && !self->alive()) self.reset();
    }
}

void ModuleProp::eachFrame(const PropAction& a, std::function<void()> fn) {
    if (a.frame) {
        onFrame(a.frame, std::move(fn));
        return;
    }
    for (int f = 1; f <= totalFrames(); ++f) onFrame(f, fn);
}

void ModuleProp::onCreated() {
    for (const PropAction& a : def_.actions) {
        const std::string& d = a.action;
        if (d == "stepEvery") stepEvery(a.ms, a.from, a.to);
        else if (d == "stepThrough") stepThrough(a.ms, a.frames);
        else if (d == "flagOn") flagOn(a.frame, a.flag);
        else if (d == "unblockOn") unblockOn(a.frame);
        else if (d == "blockOn") roomOn(a.frame, [](RoomBase& r) { r.block(true); });
        else if (d == "sceneAfter") sceneAfter(a.frame, a.ms, a.scene);
        else if (d == "exitOn") exitOn(a.frame);
        else if (d == "nextAfter") onFrame(a.frame, [this, ms = a.ms] { nextAfter(ms); });
        else if (d == "pickable") onFrame(a.frame, [this, &a] { pickable(a.path); });
        else if (d == "hideIfTaken") onFrame(a.frame, [this, &a] { hideIfTaken(a.path); });
        else if (d == "useTarget") onFrame(a.frame, [this, &a] { useTarget(a.path); });
        else if (d == "piece") onFrame(a.frame, [this, &a] { piece(a.path, a.handler); });
        else if (d == "pieceDrawn") onFrame(a.frame, [this, &a] { pieceDrawn(a.path, a.handler); });
        else if (d == "flagAndFrame") onFrame(a.frame, [this, &a] { flagAndFrame(a.path, a.flag, a.to); });
        else if (d == "press") eachFrame(a, [this, &a] { wirePress(a.path, [this, &a] { press(a); }); });
        else if (d == "on")
            onFrame(a.frame, [this, &a] {
                if (RoomBase* r = room()) run(module_, *r, weak_from_this(), a.then, nullptr);
            });
        else if (d == "roomOn")
            // A room effect: made also when a chain reaches the frame after the prop has gone.
            // It holds the prop only weakly: the prop may be long gone.
            roomOn(a.frame, [self = weak_from_this(), &a, module = module_](RoomBase& r) { run(module, r, self, a.then, nullptr); });
        else if (d == "showIf")
            onFrame(a.frame, [this, &a] {
                RoomBase* r = room();
                if (!r || !r->holds(a.when)) return;
                if (a.path.empty()) gotoAndStop(a.to);
                else if (Clip* c = part(a.path)) c->gotoAndStop(a.to);
            });
        else if (d == "hideIf")
            onFrame(a.frame, [this, &a] {
                RoomBase* r = room();
                if (r && r->holds(a.when))
                    if (Clip* c = part(a.path)) c->visible = false;
            });
        else if (d == "holder")
            for (int f = 1; f <= totalFrames(); ++f)
                onFrame(f, [this, &a] {
                    for (const std::string& n : objectsIn(*this)) {
                        if (a.view) hideIfTaken(n);
                        else pickable(n);
                    }
                });
        else if (d == "pieces")
            onFrame(a.frame, [this, &a] {
                for (int k = a.from; k <= a.to; ++k) {
                    if (a.view) pieceDrawn(numbered(a.prefix, k), a.handler);
                    else piece(numbered(a.prefix, k), a.handler);
                }
            });
        else if (d == "drag")
            eachFrame(a, [this, &a] {
                if (flag(a.flag)) return;  // done: the part stays where it was let go
                wirePress(a.path, [this, &a] { grab(a); });
            });
        else if (d == "timed") onFrame(a.frame, [this, &a] { startTimed(a); });
        else if (d == "code")
            eachFrame(a, [this, &a] {
                for (size_t k = 0; k < a.keys.size(); ++k) pressable(a.keys[k], [this, &a, k] { codeKey(a, (int)k + 1); });
            });
    }
}

void ModuleProp::onDiscarded() { letGo(); }

Clip* ModuleProp::target(const std::string& path) { return path.empty() ? this : part(path); }

void ModuleProp::wirePress(const std::string& path, std::function<void()> fn) {
    if (!path.empty()) {
        pressable(path, std::move(fn));
        return;
    }
    // The prop itself takes the press.
    buttonMode = true;
    off(PointerEvent::Press, "prop");
    on(PointerEvent::Press, "prop", [fn = std::move(fn)](Clip&) { fn(); });
}

// --- presses ---

void ModuleProp::press(const PropAction& a) {
    RoomBase* r = room();
    if (!r) return;
    Clip* pressed = target(a.path);
    if (r->holds(a.when)) run(module_, *r, weak_from_this(), a.then, pressed);
    else if (!a.otherwise.empty()) run(module_, *r, weak_from_this(), a.otherwise, pressed);
    else if (pressed) {
        // Too early: it says so.
        r->refusePress(*pressed);
        if (!a.scene.empty()) r->say(a.scene, false);
    }
}

// --- drags ---

void ModuleProp::grab(const PropAction& a) {
    held_ = &a;
    followed_ = false;
    std::weak_ptr<Clip> weak = weak_from_this();
    ctx().loop.addFrameListener(weak, "moduledrag", [this] {
        followed_ = true;
        follow();
        if (held_ && held_->whileFollowing) settle(false);
    });
    // A flick can press, move and lift within one frame: the part then takes
    // the place where the finger lifted.
    const std::string key = "moduledrag";
    stage().addReleaseListener(key, [weak] {
        auto p = std::static_pointer_cast<ModuleProp>(weak.lock());
        if (!p || !p->held_) return;
        if (!p->followed_) p->follow();
        p->settle(true);
    });
}

// Whether the drag has reached its window: checked on release, or at every
// frame as it moves (a hand that counts the moment it points right).
void ModuleProp::settle(bool released) {
    const PropAction& act = *held_;
    double v = value_;
    RoomBase* r = room();
    bool inside = r && v >= act.lo && v <= act.hi;
    if (released || inside) {
        if (!inside || r->holds(act.when) || released) letGo();
    }
    if (!inside) return;
    if (!r->holds(act.when)) {
        if (released)
            if (Clip* c = part(act.path)) r->refusePress(*c);
        return;
    }
    if (held_) letGo();
    r->setFlag(act.flag);
    if (Clip* c = part(act.path)) c->off(PointerEvent::Press, "prop");
    run(module_, *r, weak_from_this(), act.then, part(act.path));
}

void ModuleProp::follow() {
    if (!held_ || !alive()) return;
    Clip* c = part(held_->path);
    if (!c || !c->parent()) return;
    Point p = c->parent()->pointer();
    if (held_->byAngle) {
        double px = held_->pivotGiven ? held_->pivotX : c->x, py = held_->pivotGiven ? held_->pivotY : c->y;
        double deg = std::atan2(p.y - py, p.x - px) * 180 / M_PI;
        value_ = wrapDegrees(std::floor(deg + 0.5) - held_->offset);
        c->rotation = value_;
    } else {
        double dx = held_->lineToX - held_->lineFromX, dy = held_->lineToY - held_->lineFromY;
        double t = ((p.x - held_->lineFromX) * dx + (p.y - held_->lineFromY) * dy) / (dx * dx + dy * dy);
        value_ = std::clamp(t, 0.0, 1.0);
        c->x = held_->lineFromX + value_ * dx;
        c->y = held_->lineFromY + value_ * dy;
    }
}

void ModuleProp::letGo() {
    if (!held_) return;
    held_ = nullptr;
    ctx().loop.removeFrameListener(this, "moduledrag");
    stage().removeReleaseListener("moduledrag");
}

// --- timed games ---

void ModuleProp::startTimed(const PropAction& a) {
    caught_[&a].assign(a.catches.size(), false);
    for (const std::string& runner : a.runners)
        if (Clip* c = part(runner))
            if (!c->isPlaying()) c->play();
    for (size_t i = 0; i < a.catches.size(); ++i) pressable(a.catches[i].button, [this, &a, i] { timedPress(a, i); });
}

void ModuleProp::timedPress(const PropAction& a, size_t which) {
    RoomBase* r = room();
    if (!r) return;
    std::vector<bool>& caught = caught_[&a];
    caught.resize(a.catches.size(), false);
    const TimedCatch& c = a.catches[which];
    if (caught[which]) return;
    bool open = std::all_of(c.windows.begin(), c.windows.end(),
                            [this](const TimedWindow& w) { return showsOneOf(part(w.path), w.ranges); });
    if (!open) {
        // Missed: the game goes on, and says so.
        if (!a.otherwise.empty()) run(module_, *r, weak_from_this(), a.otherwise, part(c.button));
        else r->sfx("wrong");
        return;
    }
    caught[which] = true;
    if (Clip* b = part(c.button)) b->gotoAndStop(c.mark);
    if (c.then.empty()) r->sfx("click");
    else run(module_, *r, weak_from_this(), c.then, part(c.button));
    if (std::all_of(caught.begin(), caught.end(), [](bool b) { return b; })) {
        r->setFlag(a.flag);
        run(module_, *r, weak_from_this(), a.then, nullptr);
    }
}

// --- codes: a keypad, a tune played back ---

void ModuleProp::codeKey(const PropAction& a, int key) {
    RoomBase* r = room();
    if (!r) return;
    if (!r->holds(a.when)) {
        // Not working yet (no power): the key says so and counts for nothing.
        if (Clip* k = part(a.keys[(size_t)key - 1])) r->refusePress(*k);
        return;
    }
    if (!a.keyTones.empty()) r->tone(a.keyTones[(size_t)key - 1].hz, a.keyTones[(size_t)key - 1].ms);
    else if (!a.silent) r->sfx("click");
    size_t& n = entered_[&a];
    if (a.code[n] == key) {
        if (++n < a.code.size()) return;
        n = 0;
        run(module_, *r, weak_from_this(), a.then, part(a.keys[(size_t)key - 1]));
        return;
    }
    // A wrong key starts the code again, from this key if it is the first.
    n = a.code[0] == key ? 1 : 0;
    if (!a.otherwise.empty()) run(module_, *r, weak_from_this(), a.otherwise, part(a.keys[(size_t)key - 1]));
}

}  // namespace esc
