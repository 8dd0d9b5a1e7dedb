// Checks of a room's art that every room shares: what a finger presses.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clip.h"
#include "platform/find.h"
#include "room/room_def.h"

namespace esc::test {

// Everything below the clip that takes a press, as it is shown now.
inline void collectPressable(Clip& c, std::vector<Clip*>& out) {
    if (!c.alive() || !c.visible) return;
    if (c.hasHandlers(PointerEvent::Press) || c.hasHandlers(PointerEvent::Click)) out.push_back(&c);
    for (auto& ch : c.children()) collectPressable(*ch, out);
}

// Every pressable thing shown below the room (blockers aside) is at least 60 x 60
// stage units and clear of the options button's corner.
inline void expectFingerSized(Clip& room, const std::string& where) {
    std::vector<Clip*> pressable;
    collectPressable(room, pressable);
    for (Clip* c : pressable) {
        if (c->name == "stop_mc" || c->name == "panel_stop" || c->name.ends_with("_hit")) continue;  // blockers
        if (!isShown(*c)) continue;
        Rect b = c->screenBounds();
        SCOPED_TRACE(testing::Message() << where << ": " << c->path());
        EXPECT_GE(b.width(), 60);
        EXPECT_GE(b.height(), 60);
        EXPECT_FALSE(b.intersects(Rect::of(10, 10, 90, 90)));
    }
}

// A loose thing (a scene item object<k>, a piece of a counted item) drawn at
// full strength says "take me": a press on it takes it, or lands on a way to
// the close-up where it is taken. One that is only a picture of a thing taken
// elsewhere is drawn faint, so the finger is not invited to nothing.
inline bool looseThing(const std::string& name, const std::vector<std::string>& pieces) {
    if (numberAfter(name, "object") > 0) return true;
    for (const std::string& p : pieces)
        if (name == p) return true;
    return false;
}

inline double drawnAlpha(const Clip& c) {
    double a = 1;
    for (const Clip* p = &c; p; p = p->parent()) a *= p->alpha;
    return a;
}

inline void collectLoose(Clip& c, const std::vector<std::string>& pieces, std::vector<Clip*>& out) {
    if (!c.alive() || !c.visible) return;
    if (looseThing(c.name, pieces)) out.push_back(&c);
    for (auto& ch : c.children()) collectLoose(*ch, pieces, out);
}

inline void expectLooseThingsAnswer(Clip& room, const std::vector<std::string>& pieces, const std::string& where) {
    std::vector<Clip*> loose;
    collectLoose(room, pieces, loose);
    for (Clip* c : loose) {
        if (!isShown(*c) || drawnAlpha(*c) < 0.9) continue;
        const Rect b = c->screenBounds();
        const Point centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        // The band's items are not lying about; a panel slid out is not on view.
        if (b.empty() || centre.x >= 1150 || centre.x < 0 || centre.y < 0 || centre.y > 720) continue;
        // A press goes to what lies on top there and to everything holding it,
        // up to the room (whose own press only ends a selection).
        bool answers = false;
        for (Clip* under = room.hitTest(centre); under && under != &room; under = under->parent()) {
            if (under->name == "stop_mc" || under->name == "panel_stop") break;
            if (under->hasHandlers(PointerEvent::Press) || under->hasHandlers(PointerEvent::Click)) answers = true;
        }
        EXPECT_TRUE(answers) << where << ": " << c->path() << " is drawn as if it could be taken, but a press there does nothing";
    }
}

// The pieces of the room's counted items lying in its scenes, by name.
inline std::vector<std::string> piecesOf(const RoomDef& d) {
    std::vector<std::string> names;
    for (const SceneDef& s : d.scenes) {
        names.insert(names.end(), s.pieces1.begin(), s.pieces1.end());
        names.insert(names.end(), s.pieces2.begin(), s.pieces2.end());
    }
    return names;
}

// Every scene of the room (each frame of its symbol), fresh and then with the
// flags `opened` set (its furniture opened), draws no loose thing as if it could
// be taken where a press leaves it unanswered. `settle` lets a frame's scene
// build; `inProps` names the pieces lying in props rather than in the scenes.
template <class R, class Settle>
void expectLooseThingsAnswerInEveryScene(R& room, const std::vector<const char*>& opened, Settle settle,
                                         const std::vector<std::string>& inProps = {}) {
    const std::vector<std::vector<const char*>> passes = {{}, opened};
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        for (const char* f : passes[pass]) room.setFlag(f);
        for (int frame = 1; frame <= room.totalFrames(); ++frame) {
            room.gotoAndStop(frame);
            settle();
            std::vector<std::string> pieces = piecesOf(room.def());
            pieces.insert(pieces.end(), inProps.begin(), inProps.end());
            expectLooseThingsAnswer(room, pieces, "frame " + std::to_string(frame) + " pass " + std::to_string(pass));
        }
    }
}

}  // namespace esc::test
