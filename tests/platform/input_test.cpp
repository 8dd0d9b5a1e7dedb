// Pointer input: hit testing, blockers, handler wiring and the event kinds.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "support/harness.h"

namespace esc {
namespace {

// A button under a blocker that can be shown, a decoration that lets presses
// through, and a dial's hand that turns about its left end.
const char* kBoard = R"({ "symbols": {
  "hand": { "art": [ { "type": "rect", "x": 0, "y": -10, "w": 120, "h": 20 } ] },
  "box": { "art": [ { "type": "rect", "w": 100, "h": 100 } ] },
  "disc": { "art": [ { "type": "ellipse", "w": 100, "h": 100 } ] },
  "button": { "art": [ { "type": "roundrect", "w": 100, "h": 60, "radius": 10 } ],
              "children": [ { "name": "label", "shape": { "type": "text", "text": "Go", "w": 100, "size": 20 } } ] },
  "board": { "art": [ { "type": "rect", "w": 1280, "h": 720, "fill": "#202020" } ],
    "children": [
      { "name": "btn", "symbol": "button", "x": 100, "y": 100 },
      { "name": "round", "symbol": "disc", "x": 400, "y": 100 },
      { "name": "glass", "symbol": "box", "x": 400, "y": 100, "passThrough": true },
      { "name": "blocker", "symbol": "box", "x": 80, "y": 80, "scale": 2, "visible": false },
      { "name": "hand", "symbol": "hand", "x": 900, "y": 400 } ] }
} })";

class Input : public ::testing::Test, public test::Harness {
protected:
    void SetUp() override {
        loadAssetText(kBoard);
        checkLibrary();
        board = &start("board");
        btn = board->child("btn");
    }
    Clip* board = nullptr;
    Clip* btn = nullptr;
};

TEST_F(Input, PressBubblesFromTheTopmostClipThroughItsAncestors) {
    std::vector<std::string> got;
    btn->on(PointerEvent::Press, "p", [&](Clip& self) { got.push_back("btn:" + self.name); });
    board->on(PointerEvent::Press, "p", [&](Clip& self) { got.push_back("board:" + self.name); });
    tapXY(150, 110);  // on the label text, a child of the button
    EXPECT_EQ(got, (std::vector<std::string>{"btn:btn", "board:board"}));
}

TEST_F(Input, WiringTwiceIsOnceAndUnwiringStopsIt) {
    int n = 0;
    for (int i = 0; i < 3; ++i) btn->on(PointerEvent::Press, "press", [&](Clip&) { ++n; });
    tap("btn");
    EXPECT_EQ(n, 1);
    btn->off(PointerEvent::Press, "press");
    tap("btn");
    EXPECT_EQ(n, 1);
}

TEST_F(Input, BlockersAndVisibility) {
    int n = 0;
    btn->on(PointerEvent::Press, "press", [&](Clip&) { ++n; });
    Clip* blocker = board->child("blocker");
    struct Case { const char* what; bool visible; double alpha; int presses; };
    const Case cases[] = {
        {"hidden blocker takes nothing", false, 1, 1},
        {"shown blocker swallows the press", true, 1, 0},
        {"a shown blocker at alpha 0 still swallows", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        n = 0;
        blocker->visible = c.visible;
        blocker->alpha = c.alpha;
        tapXY(150, 130);
        EXPECT_EQ(n, c.presses);
    }
}

TEST_F(Input, HitAreasFollowShapesAndPassThrough) {
    Clip* round = board->child("round");
    EXPECT_EQ(ctx.stage.hitTest({450, 150}), round);   // the disc's centre, under the glass
    EXPECT_EQ(ctx.stage.hitTest({405, 105}), board);   // the disc's corner is not the disc
    btn->visible = false;
    EXPECT_EQ(ctx.stage.hitTest({150, 110}), board);   // invisible clips take nothing
    board->visible = false;
    EXPECT_EQ(ctx.stage.hitTest({150, 110}), nullptr);
}

TEST_F(Input, ClickNeedsPressAndReleaseOnTheSameClip) {
    int clicks = 0, releases = 0, anywhere = 0;
    btn->on(PointerEvent::Click, "c", [&](Clip&) { ++clicks; });
    btn->on(PointerEvent::Release, "r", [&](Clip&) { ++releases; });
    ctx.stage.addReleaseListener("any", [&] { ++anywhere; });
    tap("btn");
    EXPECT_EQ(clicks, 1);
    ctx.stage.pointerDown({150, 130});
    ctx.stage.pointerUp({700, 500});  // slid off the button
    EXPECT_EQ(clicks, 1);
    ctx.stage.pointerDown({700, 500});
    ctx.stage.pointerUp({150, 130});  // slid onto it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(anywhere, 3);
}

TEST_F(Input, OverAndOutFollowThePointer) {
    std::vector<std::string> got;
    btn->on(PointerEvent::Over, "o", [&](Clip&) { got.push_back("over"); });
    btn->on(PointerEvent::Out, "o", [&](Clip&) { got.push_back("out"); });
    ctx.stage.pointerMove({150, 110});
    ctx.stage.pointerMove({160, 120});  // still on the button (now its label): no new events
    ctx.stage.pointerMove({700, 500});
    EXPECT_EQ(got, (std::vector<std::string>{"over", "out"}));
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Angles equal as directions (-90 and 270 are the same way round).
::testing::AssertionResult sameAngle(double a, double b) {
    if (std::abs(std::remainder(a - b, 360.0)) < 1e-6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " point different ways";
}

TEST_F(Input, ADragTurnsTheClipThatTookThePressWhereverThePointerGoes) {
    Clip* hand = board->child("hand");
    std::vector<std::string> got;
    const std::pair<PointerEvent, const char*> logged[] = {
        {PointerEvent::Over, "over"}, {PointerEvent::Out, "out"}, {PointerEvent::Move, "move"}};
    for (auto [ev, what] : logged)
        for (Clip* c : {hand, btn}) c->on(ev, "log", [&got, what](Clip& self) { got.push_back(self.name + " " + what); });
    int boardMoves = 0;
    board->on(PointerEvent::Move, "count", [&](Clip&) { ++boardMoves; });
    // Like a clock hand: only its own press turns it, to face the pointer. The
    // pointer is read in the hand's own coordinates, which turn with it.
    hand->on(PointerEvent::Move, "turn", [](Clip& self) {
        if (self.stage().pressTarget() != &self) return;
        Point q = self.pointer();
        self.rotation += degrees(std::atan2(q.y, q.x));
    });

    ctx.stage.pointerMove({950, 400});  // hovering over the hand moves it not
    EXPECT_DOUBLE_EQ(hand->rotation, 0);
    ctx.stage.pointerDown({1000, 400});
    EXPECT_EQ(ctx.stage.pressTarget(), hand);
    ctx.stage.pointerMove({900, 550});  // straight below the pivot, off the hand
    EXPECT_TRUE(sameAngle(hand->rotation, 90));
    ctx.stage.pointerMove({150, 110});  // across the stage onto the button
    EXPECT_TRUE(sameAngle(hand->rotation, degrees(std::atan2(110 - 400, 150 - 900))));
    ctx.stage.pointerUp({150, 110});
    EXPECT_EQ(ctx.stage.pressTarget(), nullptr);
    double turned = hand->rotation;
    ctx.stage.pointerMove({900, 250});
    ctx.stage.pointerMove(hand->localToGlobal({60, 0}));  // onto the turned hand, nothing held
    EXPECT_DOUBLE_EQ(hand->rotation, turned);

    EXPECT_EQ(got, (std::vector<std::string>{
                       "hand over", "hand move",  // hovering
                       "hand move",               // the pointer reaches the press point
                       "hand out", "hand move",   // the drag leaves the hand and keeps it
                       "btn over", "hand move",   // the button is crossed but the move is the hand's
                       "btn out",                 // released: moves go by what is under the pointer
                       "hand over", "hand move"}));
    EXPECT_EQ(boardMoves, 6) << "every move bubbles to the board: under the pointer or above the dragged hand";
}

TEST_F(Input, MovesAfterTheDraggedClipIsGoneStillReachItsAncestors) {
    int handMoves = 0, boardMoves = 0;
    board->child("hand")->on(PointerEvent::Move, "count", [&](Clip&) { ++handMoves; });
    board->on(PointerEvent::Move, "count", [&](Clip&) { ++boardMoves; });
    ctx.stage.pointerDown({1000, 400});
    board->removeChild(board->child("hand"));  // nothing else holds it: it is freed
    ctx.stage.pointerMove({700, 500});
    ctx.stage.pointerMove({1000, 400});
    EXPECT_EQ(handMoves, 1) << "only the move to the press point, before the hand went";
    EXPECT_EQ(boardMoves, 3);
    EXPECT_EQ(ctx.stage.pressTarget(), nullptr);
    ctx.stage.pointerUp({1000, 400});
}

TEST_F(Input, KeyListenersAreHeldWeakly) {
    auto owner = std::make_shared<int>(0);
    int backs = 0;
    ctx.stage.addKeyListener(owner, [&](KeyEvent& e) { if (e.key == Key::Back) { ++backs; e.preventDefault(); } });
    ctx.stage.addKeyListener(owner, [&](KeyEvent&) { ++backs; });  // same owner: once
    EXPECT_TRUE(ctx.stage.keyDown(Key::Back));
    EXPECT_EQ(backs, 1);
    owner.reset();
    EXPECT_FALSE(ctx.stage.keyDown(Key::Back));
    EXPECT_EQ(backs, 1);
}

TEST_F(Input, GeometryInScreenCoordinates) {
    Clip* round = board->child("round");
    round->scaleX = 2;
    Rect r = round->screenBounds();
    EXPECT_DOUBLE_EQ(r.left, 400);
    EXPECT_DOUBLE_EQ(r.right, 600);
    EXPECT_TRUE(round->hitTestObject(*board->child("glass")));
    EXPECT_FALSE(round->hitTestObject(*btn));
    ctx.stage.pointerMove({500, 150});
    EXPECT_NEAR(round->pointer().x, 50, 1e-9);
    EXPECT_NEAR(round->pointer().y, 50, 1e-9);
}

TEST_F(Input, PathsFindShownClipsAndExplainMisses) {
    std::string err;
    EXPECT_EQ(findOne(*board, "btn.label", err), btn->child("label"));
    EXPECT_EQ(findOne(*board, "board..label", err, {{"board", board}}), btn->child("label"));
    btn->visible = false;
    EXPECT_EQ(findOne(*board, "btn.label", err), nullptr);
    EXPECT_EQ(err, "no shown clip 'btn'");
    btn->visible = true;
    EXPECT_EQ(findOne(*board, "btn.nothing", err), nullptr);
    EXPECT_EQ(err, "no shown clip 'nothing' below 'btn'");
}

TEST_F(Input, TapFailsOffStage) {
    btn->x = 5000;
    std::string err;
    EXPECT_FALSE(tapClip(ctx.stage, *btn, err));
    EXPECT_NE(err.find("outside the stage"), std::string::npos) << err;
}

}  // namespace
}  // namespace esc
