// The module format's props at play: the test module of level 8 puts one prop
// of each kind on its main scene (a press that waits for a flag, a holder,
// numbered pieces, drags by angle and along a line, a timing game, a code with
// tones, frames and parts by condition, a choice on a press) and is in the hub
// form. Each test fetches it from the loopback server like any module level.
#include <cmath>

#include <gtest/gtest.h>

#include "modules/module_game.h"

namespace esc::test {
namespace {

constexpr const char* kLevel8Path = "/game/varnholt/level8.lvl";

class Facilities : public ::testing::Test {
protected:
    void SetUp() override {
        g.server.serve(kLevel8Path, {.body = readFile(std::string(ESCAPE_TEST_MODULES "/content") + kLevel8Path)});
        g.bootForModules();
        g.main().selectCnt = 8;
        g.toLevelSelect();
        for (int i = 0; i < 7 && g.main().cc != 3; ++i) {  // page 3 holds levels 7 to 12
            g.tap(g.main().cc < 3 ? "prevlevel" : "nextlevel");
            g.advance(1000);
        }
        g.startLevel(8);
        g.settle();
        ASSERT_EQ(g.module().state, Mainclass::ModuleState::InPlace) << g.module().error;
        g.advance(100);
        room = dynamic_cast<RoomBase*>(g.main().levelRoom());
        ASSERT_TRUE(room);
    }
    std::vector<std::string>& effects() { return g.fakes.sound.effects; }
    bool heard(const std::string& name) { return std::find(effects().begin(), effects().end(), name) != effects().end(); }
    int frameOf(const std::string& path) { return g.at("room." + path).currentFrame(); }
    // Presses the part, moves the finger to `to` (in the room's own units) over
    // two frames, and lifts it there.
    void drag(const std::string& path, Point to) {
        Rect b = g.at("room." + path).screenBounds();
        Point lift = room->localToGlobal(to);
        g.ctx.stage.pointerDown({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        g.ctx.stage.pointerMove(lift);
        g.advance(100);
        g.ctx.stage.pointerUp(lift);
        g.advance(100);
    }

    ModuleGame g;
    RoomBase* room = nullptr;
};

TEST_F(Facilities, APressWaitsForItsConditionAndSaysSoUntilThen) {
    const double x = g.at("room.box.lid").x;
    g.tap("room.box.lid");  // no key yet
    EXPECT_TRUE(heard("locked"));
    EXPECT_EQ(g.main().debugState()["room"]["caption"], "It's locked. A key would do.");
    g.advance(70);
    EXPECT_NE(g.at("room.box.lid").x, x);  // it shakes
    g.advance(300);
    EXPECT_EQ(g.at("room.box.lid").x, x);  // and stands where it stood
    EXPECT_EQ(frameOf("box"), 1);

    g.tap("room.cup.object1");  // the holder gives the key
    EXPECT_FALSE(g.shown("room.cup.object1"));
    EXPECT_TRUE(room->inv().holds(1));
    g.tap("room.box.lid");
    EXPECT_EQ(frameOf("box"), 2);
    EXPECT_TRUE(room->flag("boxopen"));
    EXPECT_TRUE(heard("open"));
    g.advance(RoomBase::kCaptionMs);
    EXPECT_EQ(g.main().debugState()["room"]["caption"], nullptr);
    EXPECT_TRUE(room->flag("boxdone"));  // its chain ran on to frame 3
}

// A room effect at the end of a chain is made even when the player left mid-way.
TEST_F(Facilities, ARoomEffectIsMadeAfterThePropHasGone) {
    g.tap("room.cup.object1");
    g.tap("room.box.lid");
    ASSERT_EQ(frameOf("box"), 2);
    g.tap("room.hit1");  // away before the step: the box is thrown away
    g.advance(400);
    EXPECT_TRUE(room->flag("boxdone"));
}

// A line of the room's table: said while its condition holds, and only then.
TEST_F(Facilities, ATableLineIsSaidWhileItsConditionHolds) {
    g.tap("room.sign");
    EXPECT_EQ(g.main().debugState()["room"]["caption"], "The sign is dark.");
    EXPECT_TRUE(g.shown("room.caption_mc"));
    EXPECT_EQ(g.at("room.caption_mc.line_txt").text, "The sign is dark.");
    g.advance(RoomBase::kCaptionMs);
    EXPECT_FALSE(g.shown("room.caption_mc"));
    room->setFlag("coded");
    g.tap("room.sign");
    EXPECT_EQ(g.main().debugState()["room"]["caption"], nullptr);
}

// A selected item pressed on bare art says it does not go there; on the band, nothing.
TEST_F(Facilities, AnItemPressedWhereNothingTakesItSaysSo) {
    g.tap("room.cup.object1");
    g.tap("room.inventory.obj1");
    ASSERT_EQ(room->selected(), 1);
    g.tapXY(room->localToGlobal({1000, 650}).x, room->localToGlobal({1000, 650}).y);  // bare floor
    EXPECT_EQ(g.main().debugState()["room"]["caption"], std::string(RoomBase::kNoUseHere));
    g.advance(RoomBase::kCaptionMs);
    g.tap("room.inventory.obj1");
    Point band = room->localToGlobal({1200, 600});
    g.tapXY(band.x, band.y);
    EXPECT_EQ(g.main().debugState()["room"]["caption"], nullptr);
}

TEST_F(Facilities, NumberedPiecesCountIntoOneItem) {
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(room->flag("allcoins"));
        g.tap("room.shelf.coin" + std::to_string(k));
        EXPECT_FALSE(g.shown("room.shelf.coin" + std::to_string(k)));
    }
    EXPECT_EQ(room->counter("coins"), 3);
    EXPECT_EQ(g.at("room.inventory.obj2").currentFrame(), 3);  // the icon draws the count
    EXPECT_TRUE(room->flag("allcoins"));
    EXPECT_TRUE(room->inv().holds(2));
}

// The wheel's spoke follows the finger round its pivot; only a release inside
// the target window (80..100 degrees: pointing down) sets the flag. The slider
// moves only along its groove, and counts at its far end only once the wheel is set.
TEST_F(Facilities, DragsSetTheirFlagOnlyWhenLetGoInsideTheirWindow) {
    const Point pivot{180, 360};
    drag("wheel.spoke", {pivot.x + 100, pivot.y});  // 0 degrees
    EXPECT_NEAR(g.at("room.wheel.spoke").rotation, 0, 1);
    EXPECT_FALSE(room->flag("wheelset"));

    drag("slider.knob", {420 + 300, 300 + 80});  // far past the end, and off the line
    g.advance(300);                               // the refusal's shake is over
    EXPECT_EQ(g.at("room.slider.knob").x, 200);  // held to the groove
    EXPECT_EQ(g.at("room.slider.knob").y, 0);
    EXPECT_FALSE(room->flag("slid"));  // the wheel is not set yet: refused
    EXPECT_TRUE(heard("locked"));

    drag("wheel.spoke", {pivot.x + 2, pivot.y + 100});  // about 89 degrees
    EXPECT_TRUE(room->flag("wheelset"));
    EXPECT_TRUE(heard("solve"));
    // The slider counts the moment it reaches its window, before the finger lifts.
    Rect b = g.at("room.slider.knob").screenBounds();
    g.ctx.stage.pointerDown({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    Point far = room->localToGlobal({420 + 195, 300});
    g.ctx.stage.pointerMove(far);
    g.advance(100);
    EXPECT_TRUE(room->flag("slid"));
    g.ctx.stage.pointerUp(far);
    EXPECT_NEAR(g.at("room.slider.knob").x, 195, 0.01);
}

TEST_F(Facilities, TheTimingGameCountsAPressOnlyWhileTheLampIsLit) {
    g.tap("room.meter.start");
    ASSERT_EQ(frameOf("meter"), 2);
    Clip& lamp = g.at("room.meter.lamp");
    for (int i = 0; i < 40 && lamp.currentFrame() <= 5; ++i) g.advance(1000.0 / 30);
    ASSERT_GT(lamp.currentFrame(), 5);
    g.tap("room.meter.b1");  // dark: missed
    EXPECT_TRUE(heard("wrong"));
    EXPECT_EQ(frameOf("meter.b1"), 1);
    for (int i = 0; i < 40 && lamp.currentFrame() > 5; ++i) g.advance(1000.0 / 30);
    ASSERT_LE(lamp.currentFrame(), 5);
    g.tap("room.meter.b1");
    EXPECT_EQ(frameOf("meter.b1"), 2);
    EXPECT_TRUE(room->flag("meterwon"));
    EXPECT_TRUE(heard("pick"));  // the catch's own steps: a sound, and the lamp stops
    const int stopped = lamp.currentFrame();
    g.advance(200);
    EXPECT_EQ(lamp.currentFrame(), stopped);
    g.advance(400);  // the won frame after its delay
    EXPECT_EQ(frameOf("meter"), 3);
}

TEST_F(Facilities, ACodePlaysEachKeysToneAndStartsAgainOnAWrongKey) {
    for (const char* key : {"k3", "k2"}) g.tap(std::string("room.keys.") + key);  // 3 then a wrong 2
    EXPECT_TRUE(heard("tone 784 200"));
    EXPECT_TRUE(heard("tone 659 200"));
    EXPECT_TRUE(heard("wrong"));
    EXPECT_FALSE(room->flag("coded"));
    room->setFlag("lit");  // the keys work only while the switch is off
    effects().clear();
    g.tap("room.keys.k3");
    EXPECT_EQ(effects(), (std::vector<std::string>{"locked"}));
    room->setFlag("lit", false);
    for (const char* key : {"k3", "k1", "k2"}) g.tap(std::string("room.keys.") + key);
    EXPECT_TRUE(room->flag("coded"));
    EXPECT_EQ(frameOf("keys"), 2);
    // The tune of success: its first tone at once, its second after the first and the gap.
    effects().clear();
    g.advance(100 + 50);
    EXPECT_EQ(effects(), (std::vector<std::string>{"tone 784 100"}));
}

TEST_F(Facilities, FramesAndPartsFollowTheFlagsWhenTheSceneIsShown) {
    room->setFlag("coded");
    room->setFlag("slid");
    g.tap("room.hit1");  // away and back: the scene is built again
    g.tap("room.backbtn");
    g.advance(100);
    EXPECT_EQ(frameOf("sign"), 2);
    EXPECT_FALSE(g.shown("room.sign.mark"));
}

TEST_F(Facilities, AChoiceOnAPressTakesTheBranchTheFlagsCallFor) {
    g.tap("room.switch.lever");
    EXPECT_TRUE(heard("locked"));  // the else branch refuses
    EXPECT_EQ(frameOf("switch"), 1);
    room->setFlag("wheelset");
    g.tap("room.switch.lever");
    EXPECT_TRUE(room->flag("lit"));
    EXPECT_EQ(frameOf("switch"), 2);
}

// The prop itself takes the press; its steps count and show or hide a clip of the room.
TEST_F(Facilities, StepsCountAndShowOrHideTheRoomsClips) {
    g.tap("room.counter");
    g.tap("room.counter");
    EXPECT_EQ(room->counter("taps"), 2);
    EXPECT_TRUE(g.shown("room.flagpole"));
    room->setFlag("lit");
    g.tap("room.counter");
    EXPECT_EQ(room->counter("taps"), 3);
    EXPECT_FALSE(g.shown("room.flagpole"));
}

// The hub form: a scene's back button leads to its parent, whatever way led there.
TEST_F(Facilities, TheHubFormGoesBackToTheParentAndKeepsNoStack) {
    g.tap("room.cup.object1");
    g.tap("room.inventory.obj1");
    g.tap("room.hit1");
    EXPECT_EQ(room->selected(), 0);  // s1 ends the selection
    g.tap("room.hita1");  // s1 leads to s2, whose parent is the page pg2
    EXPECT_EQ(g.main().debugState()["room"]["scene"], "s2");
    g.tap("room.backbtn");
    EXPECT_EQ(g.main().debugState()["room"]["scene"], "pg2");
    EXPECT_EQ(g.main().debugState()["room"]["backArray"], nlohmann::json::array());
    g.tap("room.hitb1");
    EXPECT_EQ(g.main().debugState()["room"]["scene"], "bg1");
}

}  // namespace
}  // namespace esc::test
