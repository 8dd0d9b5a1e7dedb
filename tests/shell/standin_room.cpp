#include "shell/standin_room.h"

#include "shell/mainclass.h"

namespace esc::test {

void ShellStandinRoom::onCreated() {
    setHook(1, [this] {
        stop();
        Mainclass* m = Mainclass::of(*this);
        // If this hook runs again, starts is already 1 and the level's clock is not begun a second
        // time.
        if (starts == 0 && m) {
            ++starts;
            m->startClock(level);
        }
        if (Clip* h = child("hit1")) h->on(PointerEvent::Press, "scene", [this](Clip&) { gotoAndStop("s1"); });
        if (Clip* e = child("exit_btn")) e->on(PointerEvent::Press, "exit", [this](Clip&) { exitSequence(); });
    });
    setHook(2, [this] {
        if (Clip* e = child("exit_btn")) e->on(PointerEvent::Press, "exit", [this](Clip&) { exitSequence(); });
    });
}

bool ShellStandinRoom::goBack() {
    if (currentFrame() != 2) return false;
    gotoAndStop(1);
    return true;
}

void ShellStandinRoom::exitSequence() {
    Mainclass* m = Mainclass::of(*this);
    if (!m) return;
    if (Clip* o = m->options()) o->visible = false;
    m->scoreFunc(level);
    m->incFunc();
    after(400, [this] {
        // Looked up afresh, as the shell found before the wait may no longer be reachable from
        // this room.
        if (Mainclass* s = Mainclass::of(*this)) {
            s->stopClock(level);
            s->gotoAndStop("escapepage");
        }
    });
}

nlohmann::json ShellStandinRoom::debugState() const {
    const std::string* l = currentLabel();
    return {{"class", "shell_standin_room"}, {"scene", l ? *l : ""}, {"frame", currentFrame()}};
}

}  // namespace esc::test
