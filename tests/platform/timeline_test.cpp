// Timeline semantics: which children survive a frame change, and the order in
// which creation and hooks run. The first test doubles as a tour of Clip.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace esc {
namespace {

// A room-like clip: a panel on every frame, a prop on frames 1-2, a prop that
// stands on frame 3 only, and a two-frame lamp inside the prop.
const char* kScenes = R"({ "symbols": {
  "lamp":  { "frames": 2, "art": [ { "type": "rect", "w": 10, "h": 10 } ] },
  "prop":  { "frames": 3, "children": [ { "name": "lamp", "symbol": "lamp" } ] },
  "panel": { "frames": 2, "art": [ { "type": "rect", "w": 50, "h": 50 } ] },
  "scenes": { "frames": 4, "labels": { "bg1": 1, "s1": 2, "s2": 3 },
    "children": [
      { "name": "panel", "symbol": "panel" },
      { "name": "prop",  "symbol": "prop", "frames": ["bg1", "s1"], "x": 100 },
      { "name": "other", "symbol": "prop", "frames": [3] },
      { "name": "late",  "symbol": "prop", "frames": [[3, 4]] } ] }
} })";

class Timeline : public ::testing::Test, public test::Harness {
protected:
    void SetUp() override {
        loadAssetText(kScenes);
        checkLibrary();
    }
};

TEST_F(Timeline, Tour) {
    Clip& room = start("scenes");
    EXPECT_EQ(room.currentFrame(), 1);
    ASSERT_NE(room.currentLabel(), nullptr);
    EXPECT_EQ(*room.currentLabel(), "bg1");
    Clip* prop = room.child("prop");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->x, 100);            // placed where the asset puts it
    prop->gotoAndStop(3);               // the prop's own state...
    room.gotoAndStop("s1");
    EXPECT_EQ(room.child("prop"), prop);  // ...survives a move between frames that both hold it
    EXPECT_EQ(prop->currentFrame(), 3);
}

TEST_F(Timeline, ChildrenPersistOrRebuildAcrossFrames) {
    struct Case { const char* name; int from, to; bool same; };
    const Case cases[] = {
        {"prop", 1, 2, true},    // on both frames: the same instance
        {"panel", 1, 4, true},   // on every frame
        {"late", 3, 4, true},    // a range
        {"prop", 1, 3, false},   // leaves on 3...
        {"other", 3, 4, false},  // gone on 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.from) + "->" + std::to_string(c.to));
        Clip& room = start("scenes");
        room.gotoAndStop(c.from);
        std::weak_ptr<Clip> before = room.child(c.name)->weak_from_this();
        room.child(c.name)->gotoAndStop(2);
        room.gotoAndStop(c.to);
        Clip* after = room.child(c.name);
        if (c.same) {
            EXPECT_EQ(after, before.lock().get());
            EXPECT_EQ(after->currentFrame(), 2);
        } else {
            EXPECT_FALSE(before.lock() && before.lock()->alive());
        }
    }
}

TEST_F(Timeline, ComingBackBuildsAFreshChildOnFrameOne) {
    Clip& room = start("scenes");
    Clip* prop = room.child("prop");
    prop->child("lamp")->gotoAndStop(2);
    std::weak_ptr<Clip> old = prop->weak_from_this();
    room.gotoAndStop(3);
    EXPECT_EQ(room.child("prop"), nullptr);
    room.gotoAndStop(1);
    Clip* fresh = room.child("prop");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.lock().get());
    EXPECT_EQ(fresh->child("lamp")->currentFrame(), 1);
    EXPECT_FALSE(old.lock() && old.lock()->alive());
}

TEST_F(Timeline, DepthOrderFollowsPlacementOrder) {
    Clip& room = start("scenes");
    room.gotoAndStop(3);  // panel, other, late
    room.gotoAndStop(1);  // prop comes back between panel and the rest
    std::vector<std::string> names;
    for (auto& c : room.children()) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"panel", "prop"}));
    room.gotoAndStop(3);
    names.clear();
    for (auto& c : room.children()) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"panel", "other", "late"}));
}

// Bound classes log their hooks, so the order of creation and hooks shows.
std::vector<std::string> gLog;

class LoggingProp : public Clip {
protected:
    void onCreated() override {
        gLog.push_back("created " + name);
        for (int f = 1; f <= totalFrames(); ++f)
            setHook(f, [this, f] { gLog.push_back(name + " hook " + std::to_string(f)); });
    }
};

const char* kOrder = R"({ "symbols": {
  "prop":  { "class": "LoggingProp", "frames": 2 },
  "holder": { "class": "LoggingProp", "frames": 2, "children": [
      { "name": "a", "symbol": "prop", "frames": [2] },
      { "name": "b", "symbol": "prop", "frames": [2] } ] }
} })";

TEST(TimelineOrder, HooksRunAfterArrivingChildrenAndCanMoveThem) {
    test::Harness h;
    h.ctx.library.registerClass<LoggingProp>("LoggingProp");
    h.loadAssetText(kOrder);
    h.checkLibrary();
    gLog.clear();
    Clip& holder = h.start("holder");
    // The holder's frame-2 hook sends its just-created child a to frame 2.
    holder.setHook(2, [&] { gLog.push_back("holder hook 2"); holder.child("a")->gotoAndStop(2); });
    holder.gotoAndStop(2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"created holder", "holder hook 1", "created a", "a hook 1", "created b",
                                              "b hook 1", "holder hook 2", "a hook 2"}));
    EXPECT_EQ(holder.child("a")->currentFrame(), 2);
    // Showing the frame again runs its hook again, and keeps the children.
    Clip* b = holder.child("b");
    gLog.clear();
    holder.gotoAndStop(2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"holder hook 2", "a hook 2"}));
    EXPECT_EQ(holder.child("b"), b);
}

TEST(TimelineOrder, GotoInsideAHookTakesEffectAtOnce) {
    test::Harness h;
    h.loadAssetText(kScenes);
    Clip& room = h.start("scenes");
    std::vector<int> seen;
    // Frame 2's hook moves straight on to frame 3, whose children are built
    // before the frame-2 hook returns.
    room.setHook(2, [&] {
        seen.push_back(2);
        room.gotoAndStop(3);
        seen.push_back(room.currentFrame());
        seen.push_back(room.child("other") ? 1 : 0);
    });
    room.setHook(3, [&] { seen.push_back(30); });
    room.gotoAndStop(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 30, 3, 1}));
    EXPECT_EQ(room.currentFrame(), 3);
    EXPECT_EQ(room.child("prop"), nullptr);
}

// A prop whose first frame sends its parent back to frame 1, as a prop's last
// animation frame sends its room to another scene.
class Bouncer : public Clip {
protected:
    void onCreated() override { setHook(1, [this] { parent()->gotoAndStop(1); }); }
};

TEST(TimelineOrder, AChildHookThatMovesItsParentEndsTheOuterEntry) {
    test::Harness h;
    h.ctx.library.registerClass<Bouncer>("Bouncer");
    h.loadAssetText(R"({ "symbols": {
      "bouncer": { "class": "Bouncer" },
      "plain": { },
      "room": { "frames": 2, "children": [
        { "name": "home", "symbol": "plain", "frames": [1] },
        { "name": "bouncer", "symbol": "bouncer", "frames": [2] },
        { "name": "after", "symbol": "plain", "frames": [2] } ] } } })");
    h.checkLibrary();
    Clip& room = h.start("room");
    bool frame2Hook = false;
    room.setHook(2, [&] { frame2Hook = true; });
    room.gotoAndStop(2);
    EXPECT_EQ(room.currentFrame(), 1);
    EXPECT_FALSE(frame2Hook);               // the entry of frame 2 stopped where it was
    EXPECT_EQ(room.child("after"), nullptr);  // nothing of frame 2 was built after the move
    EXPECT_EQ(room.child("bouncer"), nullptr);
    EXPECT_NE(room.child("home"), nullptr);
}

TEST(TimelinePlay, PlaysToAFrameRunningHooksOnTheWay) {
    test::Harness h;
    h.loadAssetText(R"({ "symbols": { "reel": { "frames": 5 } } })");
    Clip& reel = h.start("reel");
    std::vector<std::pair<int, double>> hits;
    for (int f = 1; f <= 5; ++f) reel.setHook(f, [&, f] { hits.push_back({f, h.ctx.loop.now()}); });
    reel.setHook(4, [&] { hits.push_back({4, h.ctx.loop.now()}); reel.stop(); });
    reel.gotoAndPlay(2);
    h.advance(1000);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].first, 2);
    EXPECT_EQ(hits[1].first, 3);
    EXPECT_EQ(hits[2].first, 4);
    EXPECT_NEAR(hits[1].second, 1000.0 / kFrameRate, 0.01);  // one frame per tick
    EXPECT_NEAR(hits[2].second, 2000.0 / kFrameRate, 0.01);
    EXPECT_EQ(reel.currentFrame(), 4);
    EXPECT_FALSE(reel.isPlaying());
    EXPECT_FALSE(h.ctx.loop.animating());  // nothing asks for frame ticks any more
}

TEST(TimelinePlay, DeadClipsIgnoreNavigationAndTimers) {
    test::Harness h;
    h.loadAssetText(kScenes);
    Clip& room = h.start("scenes");
    auto prop = room.child("prop")->shared_from_this();
    bool ran = false;
    prop->after(100, [&] { ran = true; });
    room.gotoAndStop(3);
    prop->gotoAndStop(3);
    h.advance(200);
    EXPECT_FALSE(ran);
    EXPECT_EQ(prop->currentFrame(), 1);
}

}  // namespace
}  // namespace esc
