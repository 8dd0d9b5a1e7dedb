// Prop: the toolkit of a room's prop clips.
#include "room/prop.h"

namespace esc {

Room* Prop::room() const {
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* r = dynamic_cast<Room*>(p)) return r;
    return Room::current(*this);
}

void Prop::onFrame(int frame, std::function<void()> fn) {
    auto& list = actions_[frame];
    list.push_back(std::move(fn));
    if (list.size() == 1) setHook(frame, [this, frame] { runFrame(frame); });
}

void Prop::runFrame(int frame) {
    auto list = actions_[frame];  // an action may add more
    for (auto& fn : list) {
        if (!alive() || currentFrame() != frame) return;  // an action moved us on
        fn();
    }
}

void Prop::stepEvery(double ms, int from, int to) {
    for (int f = from; f <= to; ++f) onFrame(f, [this, ms] { nextAfter(ms); });
}

void Prop::sceneAfter(int frame, double ms, std::string label) {
    // The room moves on when the call fires, whatever became of the prop meanwhile.
    onFrame(frame, [this, ms, label] {
        Room* r = room();
        if (!r) return;
        r->after(ms, [r, label] { r->showScene(label); });
    });
}

void Prop::exitOn(int frame) {
    onFrame(frame, [this] {
        if (Room* r = room()) r->exitSequence();
    });
}

void Prop::nextAfter(double ms) {
    int from = currentFrame();
    after(ms, [this, from] {
        if (currentFrame() == from && from < totalFrames()) gotoAndStop(from + 1);
    });
}

Clip* Prop::part(std::string_view path) const {
    const Clip* c = this;
    size_t i = 0;
    while (c) {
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
    // The latest wiring wins: a child kept across frames does what the frame shown says.
    c->off(PointerEvent::Press, "prop");
    c->on(PointerEvent::Press, "prop", [fn = std::move(fn)](Clip&) { fn(); });
}

void Prop::hideIfTaken(std::string_view path) {
    Clip* c = part(path);
    Room* r = room();
    if (!c || !r) return;
    int k = numberAfter(c->name, "object");
    if (k > 0 && r->flag("n" + std::to_string(k))) c->visible = false;
}

void Prop::pickable(std::string_view path) {
    hideIfTaken(path);
    Clip* c = part(path);
    if (!c) return;
    c->buttonMode = true;
    c->on(PointerEvent::Press, "addfun", [this](Clip& self) {
        if (Room* r = room()) r->addfun(self);
    });
}

void Prop::useTarget(std::string_view path) {
    Clip* c = part(path);
    if (!c) return;
    c->on(PointerEvent::Press, "hitfunction", [this](Clip& self) {
        if (Room* r = room()) r->hitfunction(self);
    });
}

void Prop::flagAndFrame(std::string_view path, std::string flagName, int frame) {
    pressable(path, [this, flagName, frame] {
        setFlag(flagName);
        gotoAndStop(frame);
    });
}

void Prop::unblock() const {
    if (Room* r = room()) r->block(false);
}

void Prop::blockRoom() const {
    if (Room* r = room()) r->block(true);
}

bool Prop::flag(std::string_view name) const {
    Room* r = room();
    return r && r->flag(name);
}

void Prop::setFlag(std::string_view name) const {
    if (Room* r = room()) r->setFlag(name);
}

}  // namespace esc
